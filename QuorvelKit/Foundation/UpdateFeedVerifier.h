#pragma once

#include "QuorvelKit/Foundation/Ed25519PublicKey.h"
#include "QuorvelKit/Foundation/UpdateFeedItem.h"
#include "QuorvelKit/Foundation/UpdateFeedVerificationError.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorvel {

// Reader and checker of update feeds (RSS: a channel of <item> elements, each
// with an <enclosure url=... length=... ondrel:edSignature=...>) and of the
// archives they announce. Keeps no state and touches no file or network: the
// caller hands in the feed bytes, the archive bytes and the public key. Every
// failure throws UpdateFeedVerificationError. Callable from any thread.
//
// Element and attribute names are compared as written (no namespace
// processing). The update vocabulary uses the "ondrel:" prefix: ondrel:version,
// ondrel:shortVersionString (element or enclosure attribute),
// ondrel:minimumSystemVersion, ondrel:fullReleaseNotesLink (elements) and
// ondrel:edSignature (enclosure attribute, Base64).
class UpdateFeedVerifier {
public:
    UpdateFeedVerifier() = delete;

    static constexpr const char* namespacePrefix = "ondrel";
    // Most characters that entity references in a feed may expand to; a feed
    // that goes past it is refused as invalid XML.
    static constexpr int entityExpansionLimit = 4096;

    // Base64 of the raw 32-byte key (surrounding whitespace allowed). Throws invalidPublicKey.
    static Ed25519PublicKey parsePublicKey(const QString& base64);

    // The feed's items in document order. The first item that lacks a required
    // field (missingRequiredFields) or is not served over https
    // (insecureEnclosureURL) fails the whole feed; anything that is not
    // well-formed XML is invalidXML.
    static QList<UpdateFeedItem> parseAppcast(const QByteArray& data);

    // Checks, in this order: https download (insecureEnclosureURL), the
    // archive's size when the item announces a positive length
    // (lengthMismatch), the key (invalidPublicKey), the signature's encoding
    // (invalidSignatureEncoding), and the Ed25519 signature over the whole
    // archive (signatureInvalid).
    static void verifyArchive(const QByteArray& archive, const UpdateFeedItem& item, const QString& publicKeyBase64);

    // Checks a detached Ed25519 signature (Base64 of 64 bytes) over the whole
    // of `data`, such as a feed signed by its publisher: the key
    // (invalidPublicKey), the signature's encoding (invalidSignatureEncoding)
    // and the signature itself (signatureInvalid).
    static void verifySignature(const QByteArray& data, const QString& signatureBase64, const QString& publicKeyBase64);
};

} // namespace quorvel
