#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace quorvel {

// One live process, opened only while its pid still names the process that
// was listed. Signals go to that process alone: a pid freed and handed to
// another process after the check is never hit. Usable on any thread.
class ControlledProcess {
public:
    virtual ~ControlledProcess() = default;

    virtual qint32 pid() const = 0;
    // Facts read when the process was opened.
    virtual qint32 parentPid() const = 0;
    virtual quint64 startTime() const = 0;         // clock ticks since boot
    virtual QByteArray name() const = 0;           // the system's short process name
    virtual std::optional<quint32> uid() const = 0; // none when unreadable

    // Sends `signal` (0 only tests that the process is there and may be
    // signalled). False when the process has gone, the caller lacks the
    // right, or the signal is invalid.
    virtual bool sendSignal(int signal) const = 0;
};

// Opens processes for signalling.
class ProcessControl {
public:
    virtual ~ProcessControl() = default;

    // None when no such process exists, its facts cannot be read, or
    // `expectedStartTime` is known and differs from the process's own (the
    // pid now names another process).
    virtual std::unique_ptr<ControlledProcess> open(qint32 pid, std::optional<quint64> expectedStartTime) = 0;
};

} // namespace quorvel
