// The first bytes of an installed program, read for its architecture.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/AppFileFacts.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)AppFileFacts::architectureOfHeader(fuzz::bytesOf(data, size));
    return 0;
}
