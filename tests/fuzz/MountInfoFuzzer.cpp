// /proc/self/mountinfo: mount points and sources are names other programs chose.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/Linux/Storage/MountTable.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytesOf(data, size);
    const QList<MountEntry> mounts = MountTable::parse(text);
    for (qsizetype i = 0; i < mounts.size(); ++i) {
        (void)MountTable::isVisibleVolume(mounts, i);
        (void)MountTable::isUnderMediaFolder(mounts[i].mountPoint);
        (void)mounts[i].mayBlock();
    }
    // An escape never makes a field longer.
    QUORVEL_FUZZ_CHECK(MountTable::unescape(text).size() <= text.size());
    return 0;
}
