// Values in the sync folder come from the user's other machines.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/CloudValueCodec.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto value = CloudValueCodec::decode(fuzz::bytesOf(data, size));
    if (!value)
        return 0;
    // What decodes encodes, and that encoding decodes to the same value. The
    // encodings are compared rather than the values: NaN never equals itself.
    const auto encoded = CloudValueCodec::encode(*value);
    QUORVEL_FUZZ_CHECK(encoded.has_value());
    const auto again = CloudValueCodec::decode(*encoded);
    QUORVEL_FUZZ_CHECK(again.has_value());
    QUORVEL_FUZZ_CHECK(CloudValueCodec::encode(*again) == encoded);
    return 0;
}
