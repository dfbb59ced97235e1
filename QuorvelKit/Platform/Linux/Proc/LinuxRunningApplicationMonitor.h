#pragma once

#include "QuorvelKit/Platform/RunningApplicationMonitor.h"
#include "QuorvelKit/Platform/ProcessIdentity.h"
#include "QuorvelKit/Platform/RunningApplicationSource.h"

#include <QTimer>

#include <chrono>
#include <memory>

namespace quorvel {

class SerialExecutor;

// The running applications of the user's desktop, read off the main thread: a
// walk of /proc under `procRoot` handed to an application source (window
// owners and launch scopes). One walk at construction; after that a walk every
// `interval` only while the list is kept current (keepCurrent()), and one at
// once when that begins. Each new list is compared with the last one on the
// main thread, a process being the same while its pid and start time are;
// launches and quits are signalled in list order. Lives on the main thread.
class LinuxRunningApplicationMonitor final : public RunningApplicationMonitor {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultInterval{2000};

    // `source` is used on the monitor's own queue only.
    LinuxRunningApplicationMonitor(QString procRoot, std::shared_ptr<RunningApplicationSource> source,
                                   std::chrono::milliseconds interval = defaultInterval, QObject* parent = nullptr);
    ~LinuxRunningApplicationMonitor() override;

    QList<RunningApplication> runningApplications() const override { return m_applications; }
    // True once the first walk has been taken in.
    bool hasReading() const { return m_hasReading; }

    // Walks now instead of at the next tick.
    void refresh();
    // True while walks repeat on the interval.
    bool isPolling() const { return m_timer.isActive(); }

    // The processes of a /proc folder with their parent, start time and owner.
    static QList<ProcessIdentity> walkProcesses(const QString& procRoot);

protected:
    void keptCurrentChanged(bool kept) override;

private:
    void takeIn(const QList<RunningApplication>& applications);

    QString m_procRoot;
    std::shared_ptr<RunningApplicationSource> m_source;
    std::unique_ptr<SerialExecutor> m_executor;
    QTimer m_timer;
    bool m_walking = false;
    bool m_hasReading = false;
    QList<RunningApplication> m_applications;
};

} // namespace quorvel
