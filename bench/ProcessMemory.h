#pragma once

// What a process holds, read from /proc: the kB figures of its memory rollup
// and its threads. Shared by the benchmarks that run the real program.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <map>

namespace quorvel::test {

// The kB figures of /proc/PID/smaps_rollup by name ("Rss", "Pss", ...).
inline std::map<QByteArray, qint64> memoryRollup(qint64 pid)
{
    std::map<QByteArray, qint64> figures;
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return figures;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !line.endsWith(" kB"))
            continue;
        figures[line.left(colon)] = line.mid(colon + 1).trimmed().split(' ').first().toLongLong();
    }
    return figures;
}

// One kB figure of a rollup, 0 when it has none.
inline qint64 rollupKiB(const std::map<QByteArray, qint64>& rollup, const char* key)
{
    const auto it = rollup.find(key);
    return it == rollup.end() ? 0 : it->second;
}

// The threads of the process (/proc/PID/status), -1 when it is gone.
inline qint64 threadCount(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toLongLong();
    return -1;
}

} // namespace quorvel::test
