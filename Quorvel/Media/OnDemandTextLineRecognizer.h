#pragma once

#include "Quorvel/Media/OnFirstUse.h"
#include "QuorvelKit/Platform/TextLineRecognizer.h"

namespace quorvel {

// The text recogniser, made on the first request (opening the media module
// and loading its language data). While it cannot be made, recognition
// throws TextRecognitionError saying why and no language is listed.
class OnDemandTextLineRecognizer final : public TextLineRecognizer {
public:
    explicit OnDemandTextLineRecognizer(OnFirstUse<TextLineRecognizer>::Maker maker) : m_real(std::move(maker)) {}

    QList<RecognizedTextLine> recognizeLines(const QImage& image, const QStringList& languages = {}) const override;
    QStringList supportedLanguages() const override;

private:
    OnFirstUse<TextLineRecognizer> m_real;
};

} // namespace quorvel
