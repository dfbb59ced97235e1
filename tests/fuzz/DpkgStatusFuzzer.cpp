// dpkg's status file, read by the application catalogue.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/Linux/Desktop/DpkgDatabase.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)DpkgDatabase::parseStatus(fuzz::bytesOf(data, size));
    return 0;
}
