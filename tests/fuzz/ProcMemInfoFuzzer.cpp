// /proc/meminfo and /proc/pressure/memory.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"

using namespace quorvel;

// Gives the same bytes to both parsers and discards the results, so only a crash or sanitizer
// report fails.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytesOf(data, size);
    (void)ProcMemorySource::parseMemInfo(text);
    (void)ProcMemorySource::parsePressure(text);
    return 0;
}
