// Files of the sync folder: any program on any of the user's machines, and the
// sync engine itself, may have written them.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/SealedFile.h"

using namespace quorvel;

namespace {

const CloudSeal& fuzzSeal()
{
    // The key the seeds of corpus/sealed_file were sealed with: 32 bytes 0x00..0x1f.
    static const CloudSeal seal([] {
        QByteArray key;
        for (char c = 0; c < 32; ++c)
            key.append(c);
        return key;
    }());
    return seal;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    for (const auto kind : {SealedFile::Kind::keyValue, SealedFile::Kind::record, SealedFile::Kind::asset,
                            SealedFile::Kind::joinMarker}) {
        const auto file = SealedFile::decode(bytes, kind, fuzzSeal());
        if (!file)
            continue;
        QUORVEL_FUZZ_CHECK(file->kind == kind);
        // An opened file sealed again opens as the same file.
        QUORVEL_FUZZ_CHECK(SealedFile::decode(file->encode(fuzzSeal()), kind, fuzzSeal()) == file);
    }
    return 0;
}
