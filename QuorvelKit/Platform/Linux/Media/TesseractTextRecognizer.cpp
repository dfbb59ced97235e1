#include "QuorvelKit/Platform/Linux/Media/TesseractTextRecognizer.h"

#include <QFile>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>

namespace quorvel {

namespace {

struct LanguagePair {
    const char* tag;   // BCP-47, as offered in the supported list
    const char* code;  // Tesseract's traineddata name
};

// The languages Tesseract ships data for that people commonly read on screen.
constexpr LanguagePair tesseractLanguages[] = {
    {"en-US", "eng"}, {"de-DE", "deu"}, {"fr-FR", "fra"},     {"es-ES", "spa"},     {"it-IT", "ita"},
    {"pt-BR", "por"}, {"nl-NL", "nld"}, {"tr-TR", "tur"},     {"ru-RU", "rus"},     {"uk-UA", "ukr"},
    {"pl-PL", "pol"}, {"cs-CZ", "ces"}, {"sv-SE", "swe"},     {"da-DK", "dan"},     {"nb-NO", "nor"},
    {"fi-FI", "fin"}, {"el-GR", "ell"}, {"hu-HU", "hun"},     {"ro-RO", "ron"},     {"ja-JP", "jpn"},
    {"ko-KR", "kor"}, {"zh-Hans", "chi_sim"}, {"zh-Hant", "chi_tra"}, {"ar-SA", "ara"}, {"he-IL", "heb"},
    {"hi-IN", "hin"}, {"th-TH", "tha"}, {"vi-VN", "vie"},     {"id-ID", "ind"},
};

struct TessDeleter {
    void operator()(tesseract::TessBaseAPI* api) const
    {
        api->End();
        delete api;
    }
};

std::unique_ptr<tesseract::TessBaseAPI, TessDeleter> startTesseract(const QString& dataPath, const QString& languages)
{
    std::unique_ptr<tesseract::TessBaseAPI, TessDeleter> api(new tesseract::TessBaseAPI);
    const QByteArray path = QFile::encodeName(dataPath);
    const QByteArray lang = languages.toLatin1();
    if (api->Init(dataPath.isEmpty() ? nullptr : path.constData(), lang.constData(), tesseract::OEM_LSTM_ONLY) != 0)
        return nullptr;
    return api;
}

} // namespace

TesseractTextRecognizer::TesseractTextRecognizer(QString dataPath) : m_dataPath(std::move(dataPath)) {}

std::optional<QString> TesseractTextRecognizer::tesseractCode(const QString& bcp47)
{
    const QString tag = QString(bcp47).replace(u'_', u'-');
    for (const LanguagePair& pair : tesseractLanguages)
        if (tag.compare(QLatin1String(pair.tag), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(pair.code);
    // A tag of another region ("en-GB", "de") reads with its language's data.
    const QString language = tag.section(u'-', 0, 0);
    for (const LanguagePair& pair : tesseractLanguages)
        if (QString::fromLatin1(pair.tag).section(u'-', 0, 0).compare(language, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(pair.code);
    return std::nullopt;
}

std::optional<QString> TesseractTextRecognizer::bcp47Tag(const QString& tesseractCode)
{
    for (const LanguagePair& pair : tesseractLanguages)
        if (tesseractCode == QLatin1String(pair.code))
            return QString::fromLatin1(pair.tag);
    return std::nullopt;
}

QStringList TesseractTextRecognizer::supportedLanguages() const
{
    // The installed data does not change while the program runs: asked once.
    std::call_once(m_supportedOnce, [this] {
        const auto api = startTesseract(m_dataPath, QStringLiteral("eng"));
        if (!api)
            return;
        std::vector<std::string> installed;
        api->GetAvailableLanguagesAsVector(&installed);
        for (const std::string& code : installed)
            if (const auto tag = bcp47Tag(QString::fromStdString(code)); tag && !m_supported.contains(*tag))
                m_supported.append(*tag);
    });
    return m_supported;
}

QList<RecognizedTextLine> TesseractTextRecognizer::recognizeLines(const QImage& image,
                                                                  const QStringList& languages) const
{
    QStringList codes;
    for (const QString& language : languages)
        if (const auto code = tesseractCode(language); code && !codes.contains(*code))
            codes.append(*code);
    const auto api = startTesseract(m_dataPath, codes.isEmpty() ? QStringLiteral("eng") : codes.join(u'+'));
    if (!api)
        throw TextRecognitionError(QStringLiteral("The text recogniser could not load its language data."));

    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // On-screen text is small for Tesseract: read small pictures at twice their size.
    if (qint64(grey.width()) * grey.height() <= 1'500'000)
        grey = grey.scaled(grey.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (grey.isNull())
        throw TextRecognitionError(QStringLiteral("The picture could not be prepared for text recognition."));
    api->SetPageSegMode(tesseract::PSM_AUTO);
    api->SetImage(grey.constBits(), grey.width(), grey.height(), 1, static_cast<int>(grey.bytesPerLine()));
    if (api->Recognize(nullptr) != 0)
        throw TextRecognitionError(QStringLiteral("The text recogniser could not read the picture."));

    const double width = grey.width();
    const double height = grey.height();
    QList<RecognizedTextLine> lines;
    std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (!it)
        return lines;
    const auto level = tesseract::RIL_TEXTLINE;
    do {
        const std::unique_ptr<char[]> text(it->GetUTF8Text(level));
        int left = 0, top = 0, right = 0, bottom = 0;
        if (!text || !it->BoundingBox(level, &left, &top, &right, &bottom))
            continue;
        lines.append({QString::fromUtf8(text.get()),
                      QRectF(left / width, 1.0 - bottom / height, (right - left) / width, (bottom - top) / height)});
    } while (it->Next(level));
    return lines;
}

} // namespace quorvel
