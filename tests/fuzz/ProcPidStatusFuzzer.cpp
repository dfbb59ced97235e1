// /proc/[pid]/status, read for the owner of each process.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/Linux/Proc/ProcProcessTable.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)ProcProcessTable::effectiveUidOfStatus(fuzz::bytesOf(data, size));
    return 0;
}
