#include "QuorvelKit/Platform/Linux/Media/TesseractTextRecognizer.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFile>
#include <QThread>

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <dlfcn.h>
#include <exception>
#include <system_error>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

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
using Engine = std::unique_ptr<tesseract::TessBaseAPI, TessDeleter>;

Engine startTesseract(const QString& dataPath, const QString& languages)
{
    // Engines start one at a time: starting sets Tesseract's process-wide
    // parameters, which engines started side by side would set over each other.
    static std::mutex starting;
    static bool quiet = false;
    const std::lock_guard guard(starting);
    Engine api(new tesseract::TessBaseAPI);
    const QByteArray path = QFile::encodeName(dataPath);
    const QByteArray lang = languages.toLatin1();
    if (api->Init(dataPath.isEmpty() ? nullptr : path.constData(), lang.constData(), tesseract::OEM_LSTM_ONLY) != 0)
        return nullptr;
    // Its notes ("Estimating resolution as ...") are for its own command
    // line; the setting is process-wide, so it is made once.
    if (!std::exchange(quiet, true))
        api->SetVariable("debug_file", "/dev/null");
    return api;
}

// Tesseract's LSTM opens an OpenMP parallel region for every step of every
// line; on two cores those regions cost more than they give, and their
// threads spin while the machine is busy. With no active level allowed,
// every region of the calling thread runs on that thread alone. The setting
// belongs to the thread (libgomp keeps it per thread), so each thread that
// recognises makes it; without an OpenMP runtime loaded there is nothing to do.
void withoutOpenMPThreads()
{
    using SetMaxActiveLevels = void (*)(int);
    static const SetMaxActiveLevels setter = []() -> SetMaxActiveLevels {
        for (const char* runtime : {"libgomp.so.1", "libomp.so.5", "libomp.so"}) {
            // Only a runtime already loaded (by Tesseract itself) is looked at.
            if (void* handle = ::dlopen(runtime, RTLD_NOW | RTLD_NOLOAD)) {
                if (void* symbol = ::dlsym(handle, "omp_set_max_active_levels"))
                    return reinterpret_cast<SetMaxActiveLevels>(symbol);
            }
        }
        return nullptr;
    }();
    if (setter)
        setter(0);
}

// The end of one recognition, shared by its bands: Tesseract asks between
// words whether to go on.
struct Deadline {
    TesseractTextRecognizer::Clock::time_point end;
    const std::function<TesseractTextRecognizer::Clock::time_point()>& now;
    std::atomic<bool> passed{false};

    bool check()
    {
        if (!passed.load(std::memory_order_relaxed) && now() >= end)
            passed.store(true, std::memory_order_relaxed);
        return passed.load(std::memory_order_relaxed);
    }
    static bool cancel(void* self, int) { return static_cast<Deadline*>(self)->check(); }
};

// Whether each row is blank: its darkest and lightest pixels close together.
std::vector<bool> blankRows(const QImage& grey)
{
    std::vector<bool> blank(std::size_t(std::max(0, grey.height())));
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        const auto [darkest, lightest] = std::minmax_element(row, row + grey.width());
        blank[std::size_t(y)] = grey.width() == 0 || *lightest - *darkest <= TesseractTextRecognizer::blankRowRange;
    }
    return blank;
}

// The median height of the runs of rows that are not blank (text lines), or
// none when no such run of at least 4 rows lies between blank rows.
std::optional<int> medianLineHeight(const QImage& grey)
{
    const std::vector<bool> blank = blankRows(grey);
    std::vector<int> heights;
    int runStart = -1;
    for (int y = 0; y < int(blank.size()); ++y) {
        if (!blank[std::size_t(y)]) {
            if (runStart < 0)
                runStart = y;
        } else if (runStart >= 0) {
            if (runStart > 0 && y - runStart >= 4)
                heights.push_back(y - runStart);
            runStart = -1;
        }
    }
    if (heights.empty())
        return std::nullopt;
    std::nth_element(heights.begin(), heights.begin() + std::ptrdiff_t(heights.size() / 2), heights.end());
    return heights[heights.size() / 2];
}

// The lines of rows [top, top + height) of the prepared picture, their boxes
// in its pixels (top-left origin).
struct BandLine {
    QString text;
    int left = 0, top = 0, right = 0, bottom = 0;
};

QList<BandLine> readBand(tesseract::TessBaseAPI& api, const QImage& grey, int top, int height, int dotsPerInch,
                         Deadline& deadline)
{
    api.SetPageSegMode(tesseract::PSM_AUTO);
    api.SetImage(grey.constScanLine(top), grey.width(), height, 1, static_cast<int>(grey.bytesPerLine()));
    // Pixels carry no density: left alone, Tesseract lays the page out as
    // 70 dots per inch, where the gaps between letters of on-screen text
    // pass for gaps between columns.
    api.SetSourceResolution(dotsPerInch);
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &Deadline::cancel;
    monitor.cancel_this = &deadline;
    const int status = deadline.check() ? -1 : api.Recognize(&monitor);
    if (status != 0 || deadline.passed.load()) {
        api.Clear();
        if (deadline.passed.load())
            return {}; // said by the caller, once for all bands
        throw TextRecognitionError(QStringLiteral("The text recogniser could not read the picture."));
    }
    QList<BandLine> lines;
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (it) {
        const auto level = tesseract::RIL_TEXTLINE;
        do {
            const std::unique_ptr<char[]> text(it->GetUTF8Text(level));
            int left = 0, lineTop = 0, right = 0, bottom = 0;
            if (!text || !it->BoundingBox(level, &left, &lineTop, &right, &bottom))
                continue;
            lines.append({QString::fromUtf8(text.get()), left, top + lineTop, right, top + bottom});
        } while (it->Next(level));
    }
    api.Clear(); // the results; the language data stays loaded
    return lines;
}

} // namespace

// Engines kept between calls, each with the languages it loaded; the oldest
// is let go first.
struct TesseractTextRecognizer::Engines {
    std::mutex lock;
    std::vector<std::pair<QString, Engine>> idle;
    int started = 0;

    Engine take(const QString& dataPath, const QString& languages)
    {
        {
            const std::lock_guard guard(lock);
            for (auto it = idle.rbegin(); it != idle.rend(); ++it) {
                if (it->first == languages) {
                    Engine engine = std::move(it->second);
                    idle.erase(std::next(it).base());
                    return engine;
                }
            }
            ++started;
        }
        return startTesseract(dataPath, languages);
    }
    void give(const QString& languages, Engine engine)
    {
        if (!engine)
            return;
        const std::lock_guard guard(lock);
        idle.emplace_back(languages, std::move(engine));
        if (idle.size() > std::size_t(maxKeptEngines))
            idle.erase(idle.begin());
    }
};

TesseractTextRecognizer::TesseractTextRecognizer(QString dataPath)
    : TesseractTextRecognizer([&dataPath] {
        Options options;
        options.dataPath = std::move(dataPath);
        return options;
    }())
{
}

TesseractTextRecognizer::TesseractTextRecognizer(Options options)
    : m_options(std::move(options))
    , m_engines(std::make_unique<Engines>())
{
    if (!m_options.now)
        m_options.now = [] { return Clock::now(); };
}

TesseractTextRecognizer::~TesseractTextRecognizer() = default;

int TesseractTextRecognizer::enginesStarted() const
{
    const std::lock_guard guard(m_engines->lock);
    return m_engines->started;
}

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
        const auto api = startTesseract(m_options.dataPath, QStringLiteral("eng"));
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

QImage TesseractTextRecognizer::preparedPicture(const QImage& image)
{
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        return grey;
    const qint64 pixels = qint64(grey.width()) * grey.height();
    const std::optional<int> lineHeight = medianLineHeight(grey);
    // Tesseract misses letters less than about ten pixels high; on-screen
    // text is often that small. A picture up to a 4K screen is enlarged.
    const bool small = lineHeight ? *lineHeight < smallTextLineHeight && pixels <= 3840 * 2160 : pixels <= 1'500'000;
    if (small)
        grey = grey.scaled(grey.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return grey;
}

QList<int> TesseractTextRecognizer::bandCuts(const QImage& grey, int bands)
{
    const int height = grey.height();
    bands = std::min(bands, height / minBandHeight);
    if (bands <= 1)
        return {};
    const std::vector<bool> blank = blankRows(grey);
    QList<int> cuts;
    int previous = 0;
    for (int k = 1; k < bands; ++k) {
        const int target = int(qint64(k) * height / bands);
        const int reach = height / (2 * bands);
        const int from = std::max(previous + minBandHeight, target - reach);
        const int to = std::min(height - minBandHeight, target + reach); // inclusive
        // The longest blank run in [from, to], the one nearest the target among equals.
        int bestStart = -1, bestLength = 0, bestDistance = 0;
        for (int y = from; y <= to;) {
            if (!blank[std::size_t(y)]) {
                ++y;
                continue;
            }
            const int start = y;
            while (y <= to && blank[std::size_t(y)])
                ++y;
            const int length = y - start;
            const int distance = std::abs(start + length / 2 - target);
            if (length > bestLength || (length == bestLength && distance < bestDistance)) {
                bestStart = start;
                bestLength = length;
                bestDistance = distance;
            }
        }
        if (bestLength < 3)
            continue;
        previous = bestStart + bestLength / 2;
        cuts.append(previous);
    }
    return cuts;
}

QList<RecognizedTextLine> TesseractTextRecognizer::recognizeLines(const QImage& image,
                                                                  const QStringList& languages) const
{
    QStringList codes;
    for (const QString& language : languages)
        if (const auto code = tesseractCode(language); code && !codes.contains(*code))
            codes.append(*code);
    const QString languageSet = codes.isEmpty() ? QStringLiteral("eng") : codes.join(u'+');
    Deadline deadline{m_options.now() + m_options.deadline, m_options.now};

    const QImage grey = preparedPicture(image);
    if (grey.isNull())
        throw TextRecognitionError(QStringLiteral("The picture could not be prepared for text recognition."));
    // A screen shows about 96 dots per inch (times its scale); so does a
    // picture of it, enlarged or not.
    const double scale = image.width() > 0 ? double(grey.width()) / image.width() : 1.0;
    const int dotsPerInch = std::clamp(int(std::lround(screenDotsPerInch * std::max(1.0, image.devicePixelRatio()) * scale)), 70, 2400);
    const int threads = m_options.threads > 0 ? m_options.threads : std::clamp(QThread::idealThreadCount(), 1, maxThreads);
    QList<int> edges = bandCuts(grey, threads);
    edges.prepend(0);
    edges.append(grey.height());

    // Each band on a thread of its own (the first on the caller's), with an
    // engine of its own.
    const qsizetype bandCount = edges.size() - 1;
    const auto bandSlots = static_cast<std::size_t>(bandCount);
    std::vector<QList<BandLine>> lines(bandSlots);
    std::vector<std::exception_ptr> failures(bandSlots);
    const auto readOne = [&](qsizetype band) {
        try {
            withoutOpenMPThreads();
            Engine engine = m_engines->take(m_options.dataPath, languageSet);
            if (!engine)
                throw TextRecognitionError(QStringLiteral("The text recogniser could not load its language data."));
            lines[std::size_t(band)] = readBand(*engine, grey, edges.at(band), edges.at(band + 1) - edges.at(band),
                                                dotsPerInch, deadline);
            m_engines->give(languageSet, std::move(engine));
        } catch (...) {
            failures[std::size_t(band)] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (qsizetype band = 1; band < bandCount; ++band) {
            try {
                helpers.emplace_back(readOne, band);
            } catch (const std::system_error&) {
                readOne(band); // no thread to be had: read on this one
            }
        }
        readOne(0);
    }
    if (deadline.passed.load()) {
        const qint64 seconds = std::max<qint64>(1, (m_options.deadline.count() + 999) / 1000);
        throw TextRecognitionError(
            kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Reading the text took longer than %n seconds and was stopped."), seconds));
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);

    const double width = grey.width();
    const double height = grey.height();
    QList<RecognizedTextLine> recognized;
    for (const QList<BandLine>& band : lines) {
        for (const BandLine& line : band)
            recognized.append({line.text, QRectF(line.left / width, 1.0 - line.bottom / height,
                                                 (line.right - line.left) / width, (line.bottom - line.top) / height)});
    }
    return recognized;
}

} // namespace quorvel
