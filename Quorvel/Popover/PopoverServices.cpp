#include "Quorvel/Popover/PopoverServices.h"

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

} // namespace quorvel
