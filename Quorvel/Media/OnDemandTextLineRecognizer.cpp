/*
 * Passes text recognition to a recogniser made on first use, turning a failure to make it into a
 * recognition error or an empty language list.
 */
#include "Quorvel/Media/OnDemandTextLineRecognizer.h"

namespace quorvel {

QList<RecognizedTextLine> OnDemandTextLineRecognizer::recognizeLines(const QImage& image,
                                                                     const QStringList& languages) const
{
    const TextLineRecognizer* real = nullptr;
    try {
        // Only this step is translated; errors of the recognition itself pass unchanged.
        real = &m_real.get();
    } catch (const Error& error) {
        throw TextRecognitionError(error.description());
    }
    return real->recognizeLines(image, languages);
}

QStringList OnDemandTextLineRecognizer::supportedLanguages() const
{
    try {
        return m_real.get().supportedLanguages();
    } catch (const Error&) {
        return {};
    }
}

} // namespace quorvel
