/*
 * Builds the errors of a failed re-encode. Each factory pairs a Kind with the bare reason, if
 * there is one, and a translated sentence for the user; the constructor is private, so outside
 * code has to go through these factories.
 */
#include "QuorvelKit/Capture/MediaCompressionFailure.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

// The description goes to the base class; only the kind and the reason are kept here.
MediaCompressionFailure::MediaCompressionFailure(Kind kind, QString reason, QString description)
    : Error(std::move(description)), m_kind(kind), m_reason(std::move(reason))
{
}

MediaCompressionFailure MediaCompressionFailure::unreadableSource(const QString& fileName)
{
    // QT_TRANSLATE_NOOP only marks the text for extraction; kit::tr() receives it at run time
    // together with the file name, which also becomes reason().
    return {Kind::unreadableSource, fileName,
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "\u201c%@\u201d could not be read as a media file."), {fileName})};
}

MediaCompressionFailure MediaCompressionFailure::unsupportedSource(const QString& reason)
{
    return {Kind::unsupportedSource, reason, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This file was left alone: %@"), {reason})};
}

MediaCompressionFailure MediaCompressionFailure::encodeFailed(const QString& reason)
{
    return {Kind::encodeFailed, reason, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compression failed: %@"), {reason})};
}

MediaCompressionFailure MediaCompressionFailure::outputInvalid(const QString& reason)
{
    return {Kind::outputInvalid, reason,
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The compressed file failed verification and was discarded: %@"),
                    {reason})};
}

MediaCompressionFailure MediaCompressionFailure::timedOut()
{
    return {Kind::timedOut, {},
            kit::tr(QT_TRANSLATE_NOOP("Quorvel",
                                      "Compression did not finish in time and was abandoned. The original is untouched."))};
}

MediaCompressionFailure MediaCompressionFailure::cancelled()
{
    return {Kind::cancelled, {}, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compression was cancelled."))};
}

} // namespace quorvel
