/*
 * Takes a snapshot of the processes under a proc root and of what they hold open. The ids are
 * listed once, and that same list drives the walk over the held items, which are recorded without
 * the process that holds them.
 */
#include "QuorvelKit/Platform/Linux/Proc/ProcOpenFileSource.h"

#include "QuorvelKit/Platform/Linux/Proc/ProcDescriptorLinks.h"

namespace quorvel {

ProcOpenFileSource::ProcOpenFileSource(QString procRoot)
    : m_procRoot(std::move(procRoot))
{
}

std::optional<ProcessFileSnapshot> ProcOpenFileSource::snapshot()
{
    const std::optional<QList<qint32>> pids = procfd::processIds(m_procRoot);
    if (!pids)
        return std::nullopt;
    ProcessFileSnapshot snapshot;
    snapshot.processIds = QSet<qint32>(pids->cbegin(), pids->cend());
    procfd::forEachHeldItem(m_procRoot, *pids, [&snapshot](qint32, const procfd::HeldItem& item) {
        snapshot.heldItems.insert({static_cast<quint64>(item.device), static_cast<quint64>(item.inode)});
    });
    return snapshot;
}

} // namespace quorvel
