/*
 * Walks the numeric folders of a proc tree on a background executor, hands the processes to the
 * application source there, and posts the resulting list back to the main thread. refresh() starts
 * a walk and takeIn() ends it; m_walking is set by the first and cleared by the second, so at most
 * one walk is pending. takeIn() swaps in the new list before it emits, so a slot that reads
 * runningApplications() sees the new state.
 */
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationMonitor.h"

#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcPidStat.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>

#include <sys/stat.h>

namespace quorvel {

namespace {

using ApplicationKey = std::pair<qint32, quint64>;

// The kernel reuses pids, so the start time is part of the key: pid 500 started at tick 100 and
// pid 500 started at tick 900 are reported as a quit followed by a launch.
ApplicationKey runningApplicationKey(const RunningApplication& application)
{
    return {application.pid, application.startTime.value_or(0)};
}

} // namespace

LinuxRunningApplicationMonitor::LinuxRunningApplicationMonitor(QString procRoot,
                                                               std::shared_ptr<RunningApplicationSource> source,
                                                               std::chrono::milliseconds interval, QObject* parent)
    : RunningApplicationMonitor(parent), m_procRoot(std::move(procRoot)), m_source(std::move(source)),
      m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.keepawake.apps"), QThread::LowPriority))
{
    m_executor->endThreadWhenIdle();
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &LinuxRunningApplicationMonitor::refresh);
    refresh();
}

void LinuxRunningApplicationMonitor::keptCurrentChanged(bool kept)
{
    // Stopping the timer leaves a walk in flight alone; its list is still taken in and compared.
    if (!kept) {
        m_timer.stop();
        return;
    }
    m_timer.start();
    refresh();
}

// The executor finishes a walk in flight; its answer then finds the monitor gone.
LinuxRunningApplicationMonitor::~LinuxRunningApplicationMonitor() = default;

QList<ProcessIdentity> LinuxRunningApplicationMonitor::walkProcesses(const QString& procRoot)
{
    QList<ProcessIdentity> processes;
    const QStringList names = QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool isPid = false;
        const qint32 pid = name.toInt(&isPid);
        if (!isPid || pid <= 0)
            continue;
        const QString folder = procRoot + QLatin1Char('/') + name;
        const auto line = kernelfs::read(folder + QStringLiteral("/stat"), 1024);
        const auto stat = line ? ProcPidStat::parse(*line) : std::nullopt;
        if (!stat)
            continue; // ended between the listing and the read
        ProcessIdentity process{pid, stat->ppid, stat->startTimeTicks, std::nullopt};
        // If the owner cannot be read, uid stays empty. LinuxRunningApplicationSource finds that
        // unequal to its user, so it neither looks up the unit of such a process nor takes it as a
        // helper.
        struct stat owner {};
        if (::stat(QFile::encodeName(folder).constData(), &owner) == 0)
            process.uid = owner.st_uid;
        processes.append(process);
    }
    return processes;
}

void LinuxRunningApplicationMonitor::refresh()
{
    if (m_walking)
        return; // one walk at a time; a slow one is not queued behind itself
    m_walking = true;
    // The walk works on copies of the path and the shared source and touches no member of the
    // monitor; the weak pointer is tested and followed on the main thread only.
    QPointer<LinuxRunningApplicationMonitor> self(this);
    m_executor->post([self, procRoot = m_procRoot, source = m_source] {
        // Without a source an empty list is still posted, because takeIn() has to run to clear
        // m_walking.
        const QList<RunningApplication> applications =
            source ? source->runningApplications(walkProcesses(procRoot)) : QList<RunningApplication>{};
        postToMain([self, applications] {
            if (self)
                self->takeIn(applications);
        });
    });
}

void LinuxRunningApplicationMonitor::takeIn(const QList<RunningApplication>& applications)
{
    m_walking = false;
    const QList<RunningApplication> previous = std::exchange(m_applications, applications);
    const bool first = !m_hasReading;
    m_hasReading = true;
    if (first)
        return; // what ran before we looked did not just launch
    QSet<ApplicationKey> before, now;
    for (const RunningApplication& application : previous)
        before.insert(runningApplicationKey(application));
    for (const RunningApplication& application : m_applications)
        now.insert(runningApplicationKey(application));
    for (const RunningApplication& application : previous)
        if (!now.contains(runningApplicationKey(application)))
            emit applicationTerminated(application);
    for (const RunningApplication& application : m_applications)
        if (!before.contains(runningApplicationKey(application)))
            emit applicationLaunched(application);
}

} // namespace quorvel
