// /proc/diskstats, summed over the whole disks.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/Linux/Storage/LinuxDiskSource.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytesOf(data, size);
    // Which names are whole disks comes from sysfs; here every other name is one.
    bool whole = false;
    (void)LinuxDiskSource::sumDiskStats(text, [&whole](const QString&) { return whole = !whole; });
    return 0;
}
