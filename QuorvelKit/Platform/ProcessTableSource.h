#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// One process of a walk of the machine's process table.
struct ProcessTableEntry {
    qint32 pid = 0;
    qint32 ppid = 0;
    quint64 startTime = 0;        // clock ticks since boot; with the pid, identifies the process
    QByteArray name;              // as the kernel keeps it (at most 15 bytes for tasks)
    quint64 cpuTimeNs = 0;        // user and system time together
    quint64 residentBytes = 0;
    char state = '?';             // the kernel's state letter ('R', 'S', 'T' when stopped, ...)
    std::optional<quint32> uid;   // the effective user; absent when unreadable

    bool operator==(const ProcessTableEntry&) const = default;
};

// The machine's processes. Used from one thread at a time (the telemetry
// executor); an implementation may keep files and facts between walks.
class ProcessTableSource {
public:
    // The kernel cuts a task's name at this many bytes.
    static constexpr qsizetype kernelNameLength = 15;

    virtual ~ProcessTableSource() = default;
    // Every process that could be read, lowest pid first; absent when the
    // table cannot be listed at all.
    virtual std::optional<QList<ProcessTableEntry>> processes() = 0;
    // The program a process runs; absent when unreadable (other users'
    // processes, kernel threads), in which case it is asked again next time.
    virtual std::optional<QString> executablePath(qint32 pid, quint64 startTime) = 0;
    // Forgets everything kept between walks.
    virtual void reset() = 0;
};

} // namespace quorvel
