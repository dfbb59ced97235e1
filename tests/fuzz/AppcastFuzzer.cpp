// Update feeds come from the network; the verifier is all that stands between
// them and an installed update.
#include "FuzzSupport.h"

#include "QuorvelKit/Foundation/UpdateFeedVerifier.h"

using namespace quorvel;

namespace {

// RFC 8032, section 7.1, test 1: the public key and its signature of the empty message.
const QString publicKey = QString::fromLatin1(
    QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a").toBase64());
const QByteArray signature = QByteArray::fromHex(
    "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QList<UpdateFeedItem> items;
    try {
        items = UpdateFeedVerifier::parseAppcast(fuzz::bytesOf(data, size));
    } catch (const UpdateFeedVerificationError&) {
        return 0;
    }
    for (const UpdateFeedItem& item : items) {
        // What the item type promises of every item of a feed that parsed.
        QUORVEL_FUZZ_CHECK(!item.buildVersion.isEmpty());
        QUORVEL_FUZZ_CHECK(!item.edSignatureBase64.isEmpty());
        QUORVEL_FUZZ_CHECK(item.enclosureURL.scheme() == QLatin1String("https"));
        QUORVEL_FUZZ_CHECK(item.enclosureLength >= 0);
        try {
            UpdateFeedVerifier::verifyArchive(QByteArray(), item, publicKey);
        } catch (const UpdateFeedVerificationError&) {
            continue;
        }
        // Only the real signature of the (empty) archive passes.
        QUORVEL_FUZZ_CHECK(QByteArray::fromBase64(item.edSignatureBase64.toLatin1()) == signature);
    }
    return 0;
}
