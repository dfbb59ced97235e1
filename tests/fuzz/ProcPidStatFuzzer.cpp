// /proc/[pid]/stat: the name between the parentheses is whatever the process
// calls itself.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/Linux/Proc/ProcPidStat.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray line = fuzz::bytesOf(data, size);
    if (const auto stat = ProcPidStat::parse(line)) {
        // The name is cut from the line itself.
        QUORVEL_FUZZ_CHECK(line.contains(stat->comm));
    }
    return 0;
}
