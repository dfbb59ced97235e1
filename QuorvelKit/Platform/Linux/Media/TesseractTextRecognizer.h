#pragma once

#include "QuorvelKit/Platform/TextLineRecognizer.h"

#include <QStringList>

#include <mutex>
#include <optional>

namespace quorvel {

// Text lines through Tesseract (LSTM engine), one engine per call so calls
// may run on several threads. Languages are BCP-47 tags, mapped to the
// installed traineddata through one table; small pictures are read at twice
// their size, which suits on-screen text. Tesseract corrects no words and
// detects no language.
class TesseractTextRecognizer final : public TextLineRecognizer {
public:
    // `dataPath`: the tessdata folder; empty for Tesseract's own default.
    explicit TesseractTextRecognizer(QString dataPath = {});

    QList<RecognizedTextLine> recognizeLines(const QImage& image, const QStringList& languages = {}) const override;
    QStringList supportedLanguages() const override;

    // "de-DE" or "de" ↔ "deu"; none for a language the table does not know.
    static std::optional<QString> tesseractCode(const QString& bcp47);
    static std::optional<QString> bcp47Tag(const QString& tesseractCode);

private:
    QString m_dataPath;
    mutable std::once_flag m_supportedOnce;
    mutable QStringList m_supported;
};

} // namespace quorvel
