#pragma once

#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

// Why re-encoding a picture or a movie failed. The description is the text
// the user reads; the reason (or file name) is kept apart for callers and tests.
class MediaCompressionFailure : public Error {
public:
    enum class Kind { unreadableSource, unsupportedSource, encodeFailed, outputInvalid, timedOut, cancelled };

    // `fileName` in quotation marks, then " could not be read as a media file."
    static MediaCompressionFailure unreadableSource(const QString& fileName);
    static MediaCompressionFailure unsupportedSource(const QString& reason);
    static MediaCompressionFailure encodeFailed(const QString& reason);
    static MediaCompressionFailure outputInvalid(const QString& reason);
    static MediaCompressionFailure timedOut();
    static MediaCompressionFailure cancelled();

    Kind kind() const { return m_kind; }
    // The file name or reason the failure carries; empty for timedOut and cancelled.
    const QString& reason() const { return m_reason; }

private:
    MediaCompressionFailure(Kind kind, QString reason, QString description);

    Kind m_kind;
    QString m_reason;
};

} // namespace quorvel
