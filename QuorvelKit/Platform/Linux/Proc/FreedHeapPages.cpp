/*
 * Has the C library trim its heaps, keeping no spare room on top.
 */
#include "QuorvelKit/Platform/Linux/Proc/FreedHeapPages.h"

#include <malloc.h>

namespace quorvel {

bool FreedHeapPages::giveBack()
{
    return ::malloc_trim(0) != 0;
}

} // namespace quorvel
