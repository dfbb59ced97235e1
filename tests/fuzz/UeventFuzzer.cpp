// KEY=VALUE files of sysfs and the udev database (uevent, udev data).
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytesOf(data, size);
    const auto values = kernelfs::parseKeyValueLines(text);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Every key and value comes from the text.
        QUORVEL_FUZZ_CHECK(text.contains(it.key()));
        QUORVEL_FUZZ_CHECK(text.contains(it.value()));
    }
    (void)kernelfs::parseInt64(text);
    (void)kernelfs::parseUInt64(text);
    return 0;
}
