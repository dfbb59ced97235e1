// /proc/stat as the processor sampler reads it.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/Linux/Proc/ProcStat.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytesOf(data, size);
    (void)ProcStat::parse(text);
    return 0;
}
