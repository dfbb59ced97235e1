#include "QuorvelKit/Care/ProcessManager.h"

#include "QuorvelKit/Foundation/ProcessSafetyClassifier.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/ProcessControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace quorvel {

namespace {

// The state file's keys; its layout never changes meaning once written.
constexpr const char* pidKey = "pid";
constexpr const char* startKey = "startTime";
constexpr const char* childrenKey = "children";

} // namespace

ProcessManager::ProcessManager(std::shared_ptr<ProcessControl> processes, QString stateFile, QObject* parent)
    : QObject(parent), m_processes(std::move(processes)), m_stateFile(std::move(stateFile))
{
    Q_ASSERT(m_processes);
}

ProcessManager::~ProcessManager() = default;

ProcessManager& ProcessManager::shared()
{
    return SharedInstance<ProcessManager>::get("ProcessManager::shared()");
}

bool ProcessManager::isOutOfBounds(qint32 pid)
{
    return pid < 2 || pid == static_cast<qint32>(::getpid());
}

ProcessManager::Group ProcessManager::openGroup(const AggregatedProcessInfo& process) const
{
    Group group;
    std::unique_ptr<ControlledProcess> main = m_processes->open(process.mainPid, process.startTime);
    if (!main)
        return group; // children cannot be told from strangers without their parent
    const quint64 mainStart = main->startTime();
    group.push_back(std::move(main));
    for (const qint32 child : process.childPids) {
        if (isOutOfBounds(child) || child == process.mainPid)
            continue;
        // A child record carries no start time of its own: a pid that is still
        // a child of the listed main process, started after it, is a member of
        // this application whether or not it is the very process once listed.
        std::unique_ptr<ControlledProcess> handle = m_processes->open(child, std::nullopt);
        if (handle && handle->parentPid() == process.mainPid && handle->startTime() >= mainStart)
            group.push_back(std::move(handle));
    }
    return group;
}

int ProcessManager::signalGroup(const Group& group, int signal)
{
    int delivered = 0;
    for (const std::unique_ptr<ControlledProcess>& member : group)
        if (member->sendSignal(signal))
            ++delivered;
    return delivered;
}

bool ProcessManager::isProtected(const AggregatedProcessInfo& process, const Group& group)
{
    if (!ProcessSafetyClassifier::isActionPermitted(process.safetyLevel, QString()))
        return true;
    // The record may come from a list that did not grade the process (or graded
    // it under another name); the live main process is graded again.
    if (group.empty())
        return false;
    const ControlledProcess& main = *group.front();
    const bool systemUid = !main.uid() || *main.uid() == 0;
    const ProcessSafetyLevel live = ProcessSafetyClassifier::classify(
        main.pid(), QString::fromUtf8(main.name()), process.bundleIdentifier, systemUid, main.parentPid());
    return live == ProcessSafetyLevel::systemCritical;
}

void ProcessManager::setFrozen(QMap<qint32, AggregatedProcessInfo> frozen)
{
    if (frozen == m_frozen)
        return;
    m_frozen = std::move(frozen);
    m_frozenCount.store(static_cast<int>(m_frozen.size()), std::memory_order_relaxed);
    writeState();
    emit frozenProcessesChanged();
}

void ProcessManager::writeState() const
{
    if (m_stateFile.isEmpty())
        return;
    if (m_frozen.isEmpty()) {
        QFile::remove(m_stateFile);
        return;
    }
    QJsonArray entries;
    for (const AggregatedProcessInfo& p : m_frozen) {
        // A process without a start time cannot be told from a later one with its pid.
        if (!p.startTime)
            continue;
        QJsonArray children;
        for (const qint32 child : p.childPids)
            children.append(child);
        entries.append(QJsonObject{{QLatin1String(pidKey), p.mainPid},
                                   {QLatin1String(startKey), QString::number(*p.startTime)},
                                   {QLatin1String(childrenKey), children}});
    }
    QDir().mkpath(QFileInfo(m_stateFile).absolutePath());
    QSaveFile file(m_stateFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(entries).toJson(QJsonDocument::Compact));
    file.commit();
}

int ProcessManager::resumeLeftFrozen()
{
    if (m_stateFile.isEmpty())
        return 0;
    QFile file(m_stateFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QJsonArray entries = QJsonDocument::fromJson(file.read(64 * 1024)).array();
    file.close();
    int resumed = 0;
    const quint32 self = ::getuid();
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        AggregatedProcessInfo process;
        process.mainPid = entry.value(QLatin1String(pidKey)).toInt();
        bool validStart = false;
        const quint64 start = entry.value(QLatin1String(startKey)).toString().toULongLong(&validStart);
        if (!validStart || isOutOfBounds(process.mainPid) || m_frozen.contains(process.mainPid))
            continue;
        process.startTime = start;
        for (const QJsonValue& child : entry.value(QLatin1String(childrenKey)).toArray())
            process.childPids.append(child.toInt());
        const Group group = openGroup(process);
        // Only what this user owns: the file may have been written by
        // someone else, and another user's stopped process is not ours to start.
        const bool ours = !group.empty() && std::all_of(group.cbegin(), group.cend(), [self](const auto& member) {
            return member->uid() && *member->uid() == self;
        });
        if (ours && signalGroup(group, SIGCONT) > 0)
            ++resumed;
    }
    // The set held now (none at a start) is what the file says from here on.
    if (m_frozen.isEmpty())
        QFile::remove(m_stateFile);
    else
        writeState();
    return resumed;
}

void ProcessManager::dropDeadEntries()
{
    QMap<qint32, AggregatedProcessInfo> alive;
    for (auto it = m_frozen.cbegin(); it != m_frozen.cend(); ++it) {
        const std::unique_ptr<ControlledProcess> main = m_processes->open(it.key(), it->startTime);
        if (main && main->sendSignal(0))
            alive.insert(it.key(), it.value());
    }
    setFrozen(std::move(alive));
}

bool ProcessManager::isFrozen(qint32 pid)
{
    dropDeadEntries();
    return m_frozen.contains(pid);
}

bool ProcessManager::freeze(const AggregatedProcessInfo& process)
{
    if (isOutOfBounds(process.mainPid))
        return false;
    const Group group = openGroup(process);
    if (group.empty() || !group.front()->sendSignal(0) || isProtected(process, group))
        return false;
    // Recorded before the stop: a program that ends right after stopping it
    // still leaves the record its next start resumes from. The live main
    // process's start time tells it from a later process with its pid.
    AggregatedProcessInfo record = process.withFrozenState(true);
    if (!record.startTime)
        record.startTime = group.front()->startTime();
    const QMap<qint32, AggregatedProcessInfo> before = m_frozen;
    QMap<qint32, AggregatedProcessInfo> frozen = m_frozen;
    frozen.insert(process.mainPid, record);
    setFrozen(std::move(frozen));
    if (signalGroup(group, SIGSTOP) == 0) {
        setFrozen(before);
        return false;
    }
    return true;
}

bool ProcessManager::resume(const AggregatedProcessInfo& process)
{
    if (isOutOfBounds(process.mainPid))
        return false;
    const bool delivered = signalGroup(openGroup(process), SIGCONT) > 0;
    QMap<qint32, AggregatedProcessInfo> frozen = m_frozen;
    frozen.remove(process.mainPid);
    setFrozen(std::move(frozen));
    return delivered;
}

int ProcessManager::resumeAll()
{
    dropDeadEntries();
    int resumed = 0;
    for (const AggregatedProcessInfo& process : m_frozen) {
        if (isOutOfBounds(process.mainPid))
            continue;
        if (signalGroup(openGroup(process), SIGCONT) > 0)
            ++resumed;
    }
    setFrozen({});
    return resumed;
}

bool ProcessManager::terminate(const AggregatedProcessInfo& process, bool force)
{
    if (isOutOfBounds(process.mainPid))
        return false;
    const Group group = openGroup(process);
    if (isProtected(process, group))
        return false;
    // A stopped process would keep a termination request pending until it is
    // continued, so a frozen application is resumed first.
    if (isFrozen(process.mainPid))
        signalGroup(group, SIGCONT);
    const bool delivered = signalGroup(group, force ? SIGKILL : SIGTERM) > 0;
    QMap<qint32, AggregatedProcessInfo> frozen = m_frozen;
    frozen.remove(process.mainPid);
    setFrozen(std::move(frozen));
    return delivered;
}

} // namespace quorvel
