#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QString>

namespace quorvel {

// Why a re-encode failed. The descriptions are plain English, shown as they stand.
class MediaCompressionFailure : public Error {
public:
    enum class Kind { unreadableSource, unsupportedSource, encodeFailed, outputInvalid, timedOut, cancelled };

    // `text`: the file name for unreadableSource, the reason for the three
    // cases with a reason, ignored for timedOut and cancelled.
    MediaCompressionFailure(Kind kind, QString text = {});

    static MediaCompressionFailure unreadableSource(const QString& fileName) { return {Kind::unreadableSource, fileName}; }
    static MediaCompressionFailure unsupportedSource(const QString& reason) { return {Kind::unsupportedSource, reason}; }
    static MediaCompressionFailure encodeFailed(const QString& reason) { return {Kind::encodeFailed, reason}; }
    static MediaCompressionFailure outputInvalid(const QString& reason) { return {Kind::outputInvalid, reason}; }
    static MediaCompressionFailure timedOut() { return {Kind::timedOut}; }
    static MediaCompressionFailure cancelled() { return {Kind::cancelled}; }

    Kind kind() const { return m_kind; }
    const QString& text() const { return m_text; }

    bool operator==(const MediaCompressionFailure& other) const
    {
        return m_kind == other.m_kind && m_text == other.m_text;
    }

private:
    Kind m_kind;
    QString m_text;
};

// A time-limited operation passed its deadline: "<operation name> did not
// respond in time and was abandoned."
class MediaOperationTimedOutError : public Error {
public:
    explicit MediaOperationTimedOutError(QString operationName);
    const QString& operationName() const { return m_operationName; }

private:
    QString m_operationName;
};

} // namespace quorvel
