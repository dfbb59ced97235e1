#include "Quorvel/Dashboard/InsightActions.h"

#include "QuorvelKit/Care/ProcessManager.h"

namespace quorvel {

ProcessInsightActions::ProcessInsightActions(ProcessManager& manager, PurgeMemory purge, QObject* parent)
    : InsightActions(parent), m_manager(manager), m_purge(std::move(purge))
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
    if (!m_purge)
        return QtFuture::makeReadyFuture(std::optional<RAMPurgeController::Result>());
    return m_purge();
}

} // namespace quorvel
