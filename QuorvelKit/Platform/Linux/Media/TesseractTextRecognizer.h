#pragma once

#include "QuorvelKit/Platform/TextLineRecognizer.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace quorvel {

// Text lines through Tesseract (LSTM engine). Languages are BCP-47 tags,
// mapped to the installed traineddata through one table. Tesseract corrects
// no words and detects no language.
//
// Speed: Tesseract's own OpenMP threads are switched off for every
// recognition (its per-step parallel regions cost more than they give, and
// spin on a busy machine); instead a tall picture is cut at blank rows into
// bands that are read side by side, one engine and one thread each. Engines
// are kept between calls (loading the language data costs a tenth of a
// second), at most `maxKeptEngines` of them. The picture is read in grey, at
// twice its size when its text is too small for Tesseract, and Tesseract is
// told the density of a screen (it would take 70 dots per inch otherwise, and
// read the gaps between letters as gaps between columns).
//
// A recognition that passes its deadline is ended and throws
// TextRecognitionError saying so. May be called from several threads at once.
class TesseractTextRecognizer final : public TextLineRecognizer {
public:
    using Clock = std::chrono::steady_clock;

    struct Options {
        QString dataPath;  // the tessdata folder; empty for Tesseract's own default
        int threads = 0;   // bands read side by side; 0: the processors this process may use, at most maxThreads
        std::chrono::milliseconds deadline{defaultDeadlineMs};
        std::function<Clock::time_point()> now; // the deadline's clock; empty: the steady clock
    };

    static constexpr int defaultDeadlineMs = 30000;
    static constexpr int maxThreads = 4;
    static constexpr int maxKeptEngines = 4;
    // A band is at least this tall (after preparation); shorter pictures are read whole.
    static constexpr int minBandHeight = 240;
    // Rows whose darkest and lightest pixels differ by no more than this are blank.
    static constexpr int blankRowRange = 24;
    // The density Tesseract is told a picture of the screen has, times the
    // picture's own scale and its enlargement.
    static constexpr double screenDotsPerInch = 96;
    // Text whose lines are lower than this (in pixels, ascenders to descenders) is read at twice its size.
    static constexpr int smallTextLineHeight = 20;

    // `dataPath`: the tessdata folder; empty for Tesseract's own default.
    explicit TesseractTextRecognizer(QString dataPath = {});
    explicit TesseractTextRecognizer(Options options);
    ~TesseractTextRecognizer() override;
    TesseractTextRecognizer(const TesseractTextRecognizer&) = delete;
    TesseractTextRecognizer& operator=(const TesseractTextRecognizer&) = delete;

    QList<RecognizedTextLine> recognizeLines(const QImage& image, const QStringList& languages = {}) const override;
    QStringList supportedLanguages() const override;

    // How many Tesseract engines this recogniser has started so far (each
    // loads its language data once); kept engines are reused.
    int enginesStarted() const;

    // "de-DE" or "de" ↔ "deu"; none for a language the table does not know.
    static std::optional<QString> tesseractCode(const QString& bcp47);
    static std::optional<QString> bcp47Tag(const QString& tesseractCode);

    // The grey picture prepared for reading: twice its size when the median
    // height of its text lines (runs of rows that are not blank) is below
    // smallTextLineHeight, or, when no line can be told apart, when it is
    // at most 1.5 million pixels.
    static QImage preparedPicture(const QImage& image);
    // Where to cut a grey picture into at most `bands` bands: rows in the
    // middle of the longest blank run near each even cut, at least
    // minBandHeight from the picture's edges and from each other, in order.
    // Fewer cuts where no blank run of at least 3 rows is near.
    static QList<int> bandCuts(const QImage& grey, int bands);

private:
    struct Engines;

    Options m_options;
    std::unique_ptr<Engines> m_engines;
    mutable std::once_flag m_supportedOnce;
    mutable QStringList m_supported;
};

} // namespace quorvel
