#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QtGlobal>

namespace quorvel {

// Why an update feed or a downloaded update was refused.
class UpdateFeedVerificationError : public Error {
public:
    enum class Kind {
        lengthMismatch,           // the archive's size differs from the announced length
        invalidXML,               // the feed is not well-formed XML
        invalidPublicKey,         // not Base64 of exactly 32 bytes, or no usable Ed25519 key
        invalidSignatureEncoding, // the item's signature is not Base64 of exactly 64 bytes
        insecureEnclosureURL,     // the download is not served over https
        missingRequiredFields,    // an item lacks its version, download, length or signature
        signatureInvalid,         // the signature does not match the archive under the key
    };

    explicit UpdateFeedVerificationError(Kind kind);
    static UpdateFeedVerificationError lengthMismatch(qint64 expected, qint64 actual);

    Kind kind() const { return m_kind; }
    // Both 0 unless kind() is lengthMismatch.
    qint64 expected() const { return m_expected; }
    qint64 actual() const { return m_actual; }

    // Same kind, and for a length mismatch the same two numbers.
    bool operator==(const UpdateFeedVerificationError& other) const;

private:
    UpdateFeedVerificationError(Kind kind, qint64 expected, qint64 actual);

    Kind m_kind;
    qint64 m_expected = 0;
    qint64 m_actual = 0;
};

} // namespace quorvel
