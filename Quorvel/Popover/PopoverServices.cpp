#include "Quorvel/Popover/PopoverServices.h"

#include <QtConcurrent>

namespace quorvel {

PopoverServices::PopoverServices(std::optional<RAMPurgeController> purge, QObject* parent)
    : QObject(parent), m_purge(std::move(purge))
{
}

QFuture<std::optional<RAMPurgeController::Result>> PopoverServices::purgeInactiveMemory()
{
    if (!m_purge)
        return QtFuture::makeReadyFuture(std::optional<RAMPurgeController::Result>());
    return m_purge->run().then(QtFuture::Launch::Sync, [](RAMPurgeController::Result result) {
        return std::optional<RAMPurgeController::Result>(result);
    });
}

QFuture<std::optional<quint64>> PopoverServices::availableMemoryNow()
{
    if (!m_purge)
        return QtFuture::makeReadyFuture(std::optional<quint64>());
    return QtConcurrent::run(m_purge->environment().availableMemory);
}

} // namespace quorvel
