#pragma once

// What a process holds, read from /proc: the kB figures of its memory rollup,
// of each of its mappings, and its threads. Shared by the benchmarks that run the real program.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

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

// Resident and private dirty kB of each mapped file (or "[heap]", "[stack]",
// "[anonymous]"...), summed over its mappings (/proc/PID/smaps).
struct MappingFigures {
    qint64 rss = 0;
    qint64 privateDirty = 0;
};

inline std::map<QString, MappingFigures> mappingFigures(qint64 pid)
{
    std::map<QString, MappingFigures> figures;
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return figures;
    MappingFigures* current = nullptr;
    const auto kB = [](const QByteArray& line, qsizetype from) { return line.mid(from).trimmed().split(' ').first().toLongLong(); };
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (std::isxdigit(static_cast<unsigned char>(line.at(0))) && !std::isupper(static_cast<unsigned char>(line.at(0)))) {
            // address perms offset device inode [name]
            const QList<QByteArray> fields = line.simplified().split(' ');
            const QString name = fields.size() > 5 ? QString::fromLocal8Bit(fields.mid(5).join(' '))
                                                   : QStringLiteral("[anonymous]");
            current = &figures[name.startsWith(QLatin1Char('/')) ? QFileInfo(name).fileName() : name];
        } else if (current && line.startsWith("Rss:")) {
            current->rss += kB(line, 4);
        } else if (current && line.startsWith("Private_Dirty:")) {
            current->privateDirty += kB(line, 14);
        }
    }
    return figures;
}

// The `count` mappings that hold the most of one figure, largest first.
inline void printLargestMappings(const std::map<QString, MappingFigures>& figures, const char* title,
                          qint64 MappingFigures::*figure, int count)
{
    std::vector<std::pair<qint64, QString>> sorted;
    for (const auto& [name, f] : figures)
        if (f.*figure > 0)
            sorted.emplace_back(f.*figure, name);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf("%-12s", title);
    for (int i = 0; i < count && i < static_cast<int>(sorted.size()); ++i)
        std::printf("%s%7lld kB  %s\n", i == 0 ? " " : "             ", static_cast<long long>(sorted[i].first),
                    qPrintable(sorted[i].second));
}

// How much more of a figure each mapping holds in `now` than in `before`: the
// `count` that grew most, largest first.
inline void printMappingsGrown(const std::map<QString, MappingFigures>& before,
                               const std::map<QString, MappingFigures>& now, const char* title,
                               qint64 MappingFigures::*figure, int count)
{
    std::map<QString, MappingFigures> grown;
    for (const auto& [name, f] : now) {
        const auto was = before.find(name);
        MappingFigures delta;
        delta.*figure = f.*figure - (was == before.end() ? 0 : was->second.*figure);
        grown[name] = delta;
    }
    printLargestMappings(grown, title, figure, count);
}

} // namespace quorvel::test
