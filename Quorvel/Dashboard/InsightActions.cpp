/*
 * Carries out the insight card's actions by passing process work to the manager, the purge to a
 * callable and service restarts to a worker thread. The purge and the service restarter may be
 * absent; their methods then answer with a future that is already finished, so callers handle both
 * cases alike.
 */
#include "Quorvel/Dashboard/InsightActions.h"

#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Platform/UserServiceRestarter.h"

#include <QtConcurrent>

namespace quorvel {

ProcessInsightActions::ProcessInsightActions(ProcessManager& manager, PurgeMemory purge,
                                             std::shared_ptr<UserServiceRestarter> services, QObject* parent)
    : InsightActions(parent), m_manager(manager), m_purge(std::move(purge)), m_services(std::move(services))
{
    connect(&m_manager, &ProcessManager::frozenProcessesChanged, this, &InsightActions::frozenChanged);
}

bool ProcessInsightActions::isFrozen(qint32 pid)
{
    return m_manager.isFrozen(pid);
}

bool ProcessInsightActions::freeze(const AggregatedProcessInfo& process)
{
    return m_manager.freeze(process);
}

bool ProcessInsightActions::resume(const AggregatedProcessInfo& process)
{
    return m_manager.resume(process);
}

bool ProcessInsightActions::terminate(const AggregatedProcessInfo& process)
{
    return m_manager.terminate(process, true);
}

int ProcessInsightActions::resumeAll()
{
    return m_manager.resumeAll();
}

QFuture<std::optional<RAMPurgeController::Result>> ProcessInsightActions::purgeMemory()
{
    // Calling an empty std::function would throw, so a missing purge gives an empty result
    // instead.
    if (!m_purge)
        return QtFuture::makeReadyFuture(std::optional<RAMPurgeController::Result>());
    return m_purge();
}

SyncClientRestart ProcessInsightActions::restartServiceOf(UserServiceRestarter& services, qint32 pid)
{
    // The pid is resolved to a service name first: no name means noService, while a failed restart
    // of a known service means refused.
    const std::optional<QString> service = services.serviceOf(pid);
    if (!service)
        return SyncClientRestart::noService;
    return services.restart(*service) ? SyncClientRestart::restarted : SyncClientRestart::refused;
}

QFuture<SyncClientRestart> ProcessInsightActions::restartSyncClient(const AggregatedProcessInfo& process)
{
    if (!m_services)
        return QtFuture::makeReadyFuture(SyncClientRestart::noService);
    // The job copies the shared pointer and the pid, so it needs neither this object nor the
    // process entry while it runs.
    return QtConcurrent::run([services = m_services, pid = process.mainPid] { return restartServiceOf(*services, pid); });
}

} // namespace quorvel
