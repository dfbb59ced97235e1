#include "QuorvelKit/Foundation/PopoverDismissGuard.h"

namespace quorvel {

PopoverDismissGuard& PopoverDismissGuard::shared()
{
    static auto* guard = new PopoverDismissGuard; // lives for the whole process
    return *guard;
}

} // namespace quorvel
