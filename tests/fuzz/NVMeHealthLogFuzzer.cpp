// The health log page an NVMe drive hands back.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/NVMeHealthLog.h"

#include <cmath>

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto log = NVMeHealthLog::parse(fuzz::bytesOf(data, size));
    // Bytes that give no log are an accepted outcome; the accessors below need a parsed one.
    if (!log)
        return 0;
    (void)log->bytesRead();
    (void)log->bytesWritten();
    // A log may lack a temperature, but one that is given must be finite.
    if (const auto celsius = log->temperatureCelsius())
        QUORVEL_FUZZ_CHECK(std::isfinite(*celsius));
    return 0;
}
