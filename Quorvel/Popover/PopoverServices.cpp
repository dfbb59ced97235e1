#include "Quorvel/Popover/PopoverServices.h"

namespace quorvel {

QFuture<std::optional<RAMPurgeController::Result>> PopoverServices::purgeInactiveMemory()
{
    return RAMPurgeController::run().then(QtFuture::Launch::Sync, [](RAMPurgeController::Result result) {
        return std::optional<RAMPurgeController::Result>(result);
    });
}

} // namespace quorvel
