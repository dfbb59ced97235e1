/*
 * Builds the plain English message for each media failure and hands it to the Error base. The kind
 * and text are kept beside it, so failures can be compared without parsing the message.
 */
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"

namespace quorvel {

namespace {

QString mediaFailureDescription(MediaCompressionFailure::Kind kind, const QString& text)
{
    using Kind = MediaCompressionFailure::Kind;
    switch (kind) {
    case Kind::unreadableSource: return u'"' + text + QStringLiteral("\" could not be read as a media file.");
    case Kind::unsupportedSource: return QStringLiteral("This file was left alone: ") + text;
    case Kind::encodeFailed: return QStringLiteral("Compression failed: ") + text;
    case Kind::outputInvalid:
        return QStringLiteral("The compressed file failed verification and was discarded: ") + text;
    case Kind::timedOut:
        return QStringLiteral("Compression did not finish in time and was abandoned. The original is untouched.");
    case Kind::cancelled: return QStringLiteral("Compression was cancelled.");
    }
    return {};
}

} // namespace

// The base is initialized before the members, so the message is built while `text` is still whole.
// Timed-out and cancelled failures drop it, so two of the same kind compare equal.
MediaCompressionFailure::MediaCompressionFailure(Kind kind, QString text)
    : Error(mediaFailureDescription(kind, text)), m_kind(kind),
      m_text(kind == Kind::timedOut || kind == Kind::cancelled ? QString() : std::move(text))
{
}

// The message copies the name before the move empties it.
MediaOperationTimedOutError::MediaOperationTimedOutError(QString operationName)
    : Error(operationName + QStringLiteral(" did not respond in time and was abandoned.")),
      m_operationName(std::move(operationName))
{
}

} // namespace quorvel
