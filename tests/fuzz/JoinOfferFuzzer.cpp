// Join offers of the sync folder: any computer writing there may have put one
// in, of any form.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/JoinOfferKey.h"

using namespace quorvel;

namespace {

// The key the seeds of corpus/join_offer were sealed under: the code
// "QRSTU-VWXYZ-234HR" with the salt 0x00..0x0f. Derived once: it takes an scrypt.
const JoinOfferKey& fuzzKey()
{
    static const JoinOfferKey key = JoinOfferKey::derive(QStringLiteral("QRSTU-VWXYZ-234HR"), [] {
        QByteArray salt;
        for (char c = 0; c < 16; ++c)
            salt.append(c);
        return salt;
    }());
    return key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const std::optional<JoinOfferKey::Clear> clear = JoinOfferKey::readClear(bytes);
    const std::optional<JoinOffer> offer = fuzzKey().open(bytes);
    // Only what reads as an offer opens, and as what its clear part says.
    QUORVEL_FUZZ_CHECK(!offer || (clear && clear->offerID == offer->offerID && clear->state == offer->state));
    if (offer) {
        // An open offer holds a whole key, a used one none; sealed again it opens as itself.
        QUORVEL_FUZZ_CHECK(offer->accountKey.size() == (offer->state == JoinOffer::State::open ? 32 : 0));
        QUORVEL_FUZZ_CHECK(fuzzKey().open(fuzzKey().seal(*offer)) == offer);
    }
    return 0;
}
