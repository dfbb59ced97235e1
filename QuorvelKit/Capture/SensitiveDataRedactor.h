#pragma once

#include <QFuture>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace quorvel {

class TextLineRecognizer;

// Finds the lines of a screenshot that hold an e-mail address, a payment-card
// number, a password assignment or an access token, and covers each whole line
// (grown a little on every side) with a flat fill of its own mean colour.
// Pixellated text can be read back; a flat fill keeps nothing of it.
//
// Recognition runs on a worker thread; the futures finish there, so main-thread
// callers attach a continuation with a context object.
class SensitiveDataRedactor {
public:
    // A matched line's box, normalised (0…1 per axis, origin bottom-left, y up).
    struct Match {
        QRectF boundingBox;
        bool operator==(const Match&) const = default;
    };

    struct Failure {
        enum class Kind { recognitionFailed, invalidImage, noSensitiveDataFound };
        Kind kind;
        QString text; // the recogniser's message, for recognitionFailed

        bool operator==(const Failure&) const = default;
        QString description() const;
    };

    struct Redaction {
        QImage image;
        int matchCount = 0;
    };

    // Either a value or a failure.
    template <typename T>
    struct Outcome {
        std::optional<T> value;
        std::optional<Failure> failure;
    };

    explicit SensitiveDataRedactor(const TextLineRecognizer& recognizer);

    QFuture<Outcome<QList<Match>>> findSensitiveRegions(const QImage& image) const;
    QFuture<Outcome<Redaction>> redact(const QImage& image) const;

    // The blocking steps behind the futures (any thread).
    Outcome<QList<Match>> findSensitiveRegionsNow(const QImage& image) const;
    Outcome<Redaction> redactNow(const QImage& image) const;

    // Whether a recognised line holds anything sensitive.
    static bool isSensitive(const QString& line);
    // A match's box grown by 15 % of its width left and right and 60 % of its
    // height above and below, in pixels of a `size` picture with the origin at
    // the top-left, clipped to the picture (empty when it lies outside).
    static QRectF coveredPixels(const Match& match, QSize size);

private:
    const TextLineRecognizer& m_recognizer;
};

} // namespace quorvel
