// Lines of the LAN remote channel: anyone on the local network can send them.
#include "FuzzSupport.h"

#include "QuorvelKit/Sync/LANRemoteCrypto.h"
#include "QuorvelKit/Sync/LANRemoteFraming.h"
#include "QuorvelKit/Sync/LANSealedFrame.h"

using namespace quorvel;

namespace {

// The token the seeds of corpus/lan_frame were sealed with.
const QString lanFuzzToken = QStringLiteral("0123456789abcdef0123456789abcdef");
const QUuid lanFuzzCommand = QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    // A frame that decodes encodes to a line that decodes to the same frame.
    if (const auto frame = LANRemoteFraming::decodeLine<LANSealedFrame>(bytes)) {
        const auto line = LANRemoteFraming::encodeLine(*frame);
        QUORVEL_FUZZ_CHECK(line && LANRemoteFraming::decodeLine<LANSealedFrame>(*line) == frame);
    }
    // An envelope that opens seals and opens again to itself.
    if (const auto envelope = LANRemoteCrypto::openRequest(bytes, lanFuzzToken)) {
        const auto line = LANRemoteCrypto::sealRequest(*envelope, lanFuzzToken);
        QUORVEL_FUZZ_CHECK(line && LANRemoteCrypto::openRequest(*line, lanFuzzToken) == envelope);
    }
    (void)LANRemoteCrypto::openResponse(bytes, lanFuzzCommand, lanFuzzToken);
    return 0;
}
