// A sealed file with one bit flipped anywhere never opens: the fuzzer picks the
// file's clear members, its payload and the bit.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/SealedFile.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CloudSeal seal(QByteArray(CloudSeal::accountKeyBytes, '\x5a'));
    FuzzedDataProvider input(data, size);
    SealedFile file;
    file.kind = input.PickValueInArray({SealedFile::Kind::keyValue, SealedFile::Kind::record, SealedFile::Kind::asset});
    if (file.kind != SealedFile::Kind::keyValue)
        file.recordType = QString::fromStdString(input.ConsumeRandomLengthString(24));
    file.subject = QString::fromStdString(input.ConsumeRandomLengthString(64));
    file.writer = QString::fromStdString(input.ConsumeRandomLengthString(40));
    file.seq = input.ConsumeIntegral<qint64>();
    file.writtenAt = Date(input.ConsumeFloatingPoint<double>());
    const size_t bit = input.ConsumeIntegral<size_t>();
    const std::string payload = input.ConsumeRemainingBytesAsString();
    file.payload = QByteArray(payload.data(), static_cast<qsizetype>(payload.size()));

    QByteArray bytes = file.encode(seal);
    const auto opened = SealedFile::decode(bytes, file.kind, seal);
    // Text that is not valid UTF-8 does not survive the JSON wrapper, and a
    // time that is no finite number has no JSON form: such a file may fail to
    // open, but never opens as something else.
    if (opened)
        QUORVEL_FUZZ_CHECK(opened->payload == file.payload && opened->subject == file.subject
                           && opened->writer == file.writer && opened->seq == file.seq);
    else
        return 0;
    const size_t at = bit % (static_cast<size_t>(bytes.size()) * 8);
    bytes[static_cast<qsizetype>(at / 8)] = static_cast<char>(bytes[static_cast<qsizetype>(at / 8)] ^ (1 << (at % 8)));
    const bool flippedOpens = SealedFile::decode(bytes, file.kind, seal).has_value();
    if (flippedOpens)
        std::fprintf(stderr, "bit %zu of byte %zu flipped, still opens:\n%s\n", at % 8, at / 8, bytes.constData());
    QUORVEL_FUZZ_CHECK(!flippedOpens);
    return 0;
}
