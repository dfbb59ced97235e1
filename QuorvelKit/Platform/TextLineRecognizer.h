#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace quorvel {

// One line of text read from a picture. `boundingBox` is normalised: each
// axis 0 to 1, origin at the picture's bottom-left corner, y growing upward.
struct RecognizedTextLine {
    QString text;
    QRectF boundingBox;

    bool operator==(const RecognizedTextLine&) const = default;
};

// The text recogniser failed; the description is its own readable message.
class TextRecognitionError : public Error {
public:
    using Error::Error;
};

// On-device text recognition: the lines of a picture in reading order (top to
// bottom, then left to right), none when it holds no text. Throws
// TextRecognitionError when recognition itself fails. May be called from any
// thread; it blocks while it reads.
class TextLineRecognizer {
public:
    virtual ~TextLineRecognizer() = default;
    virtual QList<RecognizedTextLine> recognizeLines(const QImage& image, const QStringList& languages = {}) const = 0;
    // The languages it reads, as BCP-47 tags ("en-US", "de-DE"); empty when
    // the list is unavailable (the recogniser then picks its own).
    virtual QStringList supportedLanguages() const { return {}; }
};

} // namespace quorvel
