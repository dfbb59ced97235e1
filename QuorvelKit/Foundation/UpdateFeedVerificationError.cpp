/*
 * Turns the kind of a refusal into the message that the base error carries, and keeps the kind and
 * the two sizes for callers to inspect. The public constructor and the length mismatch factory
 * both end in the private constructor, the one place that calls describe, so message and kind
 * cannot drift apart.
 */
#include "QuorvelKit/Foundation/UpdateFeedVerificationError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {
namespace {

QString describe(UpdateFeedVerificationError::Kind kind, qint64 expected, qint64 actual)
{
    using Kind = UpdateFeedVerificationError::Kind;
    switch (kind) {
    case Kind::lengthMismatch:
        // The announced size is the count that selects the plural form, and the actual size goes
        // in as text: for 1000 and 990, the 990 fills the first place.
        return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "The update's size is %@ bytes, but %n bytes were announced."), expected,
                        {QString::number(actual)});
    case Kind::invalidXML:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The update feed is not valid XML."));
    case Kind::invalidPublicKey:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The update signing key is not valid."));
    case Kind::invalidSignatureEncoding:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The update's signature is not readable."));
    case Kind::insecureEnclosureURL:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The update is not offered over a secure connection."));
    case Kind::missingRequiredFields:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The update feed lacks required information."));
    case Kind::signatureInvalid:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The update's signature does not match."));
    }
    // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
    // when a new kind has no message.
    return {};
}

} // namespace

UpdateFeedVerificationError::UpdateFeedVerificationError(Kind kind) : UpdateFeedVerificationError(kind, 0, 0) {}

UpdateFeedVerificationError::UpdateFeedVerificationError(Kind kind, qint64 expected, qint64 actual)
    : Error(describe(kind, expected, actual)), m_kind(kind), m_expected(expected), m_actual(actual)
{
}

UpdateFeedVerificationError UpdateFeedVerificationError::lengthMismatch(qint64 expected, qint64 actual)
{
    return UpdateFeedVerificationError(Kind::lengthMismatch, expected, actual);
}

bool UpdateFeedVerificationError::operator==(const UpdateFeedVerificationError& other) const
{
    if (m_kind != other.m_kind)
        return false;
    // The sizes count for a length mismatch only: 100 against 90 differs from 100 against 80,
    // while two invalidXML errors are equal.
    return m_kind != Kind::lengthMismatch || (m_expected == other.m_expected && m_actual == other.m_actual);
}

} // namespace quorvel
