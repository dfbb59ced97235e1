// Reading text and codes: language choice, line order and trimming over a
// fake recogniser, the area-capture flow over a fake capture layer, then real
// Tesseract on drawn lines and ZXing on codes its own writer made.
#include "QuorvelKit/Capture/OCREngine.h"
#include "QuorvelKit/Platform/BarcodeDetector.h"
#include "QuorvelKit/Platform/CaptureTool.h"
#include "QuorvelKit/Platform/Linux/Media/TesseractTextRecognizer.h"
#include "QuorvelKit/Platform/Linux/Media/ZXingBarcodeDetector.h"

#include "tests/support/FakeClipboard.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Exercises a text and barcode reading engine at two levels: first over fakes whose answers a test
// sets by hand, then over real Tesseract and ZXing on pictures drawn in memory. A Rig holds the
// fakes and hands them to one engine, so a test changes a fake's field, calls the engine and reads
// back what the fake recorded or what the engine threw. Capture tests also need a running event
// loop, because the fake tool answers on a later turn and runCapture spins until the result
// arrives. The macro has to stand before the ZXing includes, since the preprocessor applies it
// only to what follows.
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include <sys/stat.h>

namespace quorvel {
namespace {

// Ignores the picture and returns the prepared lines in the order they were given, so any
// reordering or trimming a test sees was done by the engine. The request is recorded before the
// failure check, which means a call that throws is still listed.
class FakeRecognizer final : public TextLineRecognizer {
public:
    QStringList supported{QStringLiteral("en-US"), QStringLiteral("de-DE"), QStringLiteral("tr-TR")};
    QList<RecognizedTextLine> lines;
    // While this is set, each recognition throws it as a TextRecognitionError. The error stays in
    // place until a test clears it.
    std::optional<QString> failure;
    // One entry per recognition, in call order. It is mutable because the interface's
    // recognizeLines is const.
    mutable QList<QStringList> requests;
    mutable int supportedAsked = 0;

    QList<RecognizedTextLine> recognizeLines(const QImage&, const QStringList& languages) const override
    {
        requests.append(languages);
        if (failure)
            throw TextRecognitionError(*failure);
        return lines;
    }
    QStringList supportedLanguages() const override
    {
        ++supportedAsked;
        return supported;
    }
};

class FakeBarcodes final : public BarcodeDetector {
public:
    // Empty by default, which the engine reports as noBarcodesFound.
    QList<DetectedBarcode> found;
    QList<DetectedBarcode> detect(const QImage&) const override { return found; }
};

// Answers each capture on the next turn of the event loop, writing `picture` when it is set.
class FakeCaptureTool final : public CaptureTool {
public:
    // The default answer claims success. Together with a null picture it gives the case of a tool
    // that reports a written file without having written one.
    CaptureOutcome answer{CaptureOutcome::Kind::written, {}};
    QImage picture;
    // Kept after the call so a test can look for the file once the engine has finished with it.
    QString lastPath;
    void capture(CaptureMode, const QString& pngPath, std::function<void(CaptureOutcome)> done) override
    {
        lastPath = pngPath;
        // The path and the callback are captured by copy because the timer fires after capture()
        // has returned and its parameters are gone. The fake itself is captured by pointer, so it
        // has to live until the event loop has run that turn.
        QTimer::singleShot(0, [this, pngPath, done] {
            if (answer.kind == CaptureOutcome::Kind::written && !picture.isNull())
                picture.save(pngPath, "PNG");
            done(answer);
        });
    }
};

// Baselines are 90 pixels apart starting at 80, so two lines sit at 80 and 170 in the default
// height of 260, and a third at 260 would touch the bottom edge. An empty list gives a plain white
// page, used where the fakes make the content irrelevant.
QImage textPicture(const QStringList& lines, QSize size = {900, 260})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPointF(30, 80 + i * 90), lines.at(i));
    return image;
}

// Member order matters: the engine is built last from the members above it and destroyed first.
// The lambda captures this, so a Rig must stay where it was constructed and cannot be copied or
// moved.
struct Rig {
    FakeRecognizer recognizer;
    FakeBarcodes barcodes;
    FakeCaptureTool tool;
    test::FakeClipboardSource clipboard;
    QTemporaryDir runtime;
    QStringList preferred{QStringLiteral("de-DE"), QStringLiteral("en-GB")};
    // The preferred languages are read through the lambda at call time, so a test may change them
    // after construction. The capture folder is a name inside a fresh temporary directory and does
    // not exist yet when the engine is built.
    OCREngine engine{{recognizer, barcodes, tool, clipboard, [this] { return preferred; },
                      runtime.filePath(QStringLiteral("quorvel-capture"))}};
};

// Turns a thrown OCRFailure into its kind so a test can compare it in one line. An exception of
// another type passes through to the test framework.
OCRFailure::Kind failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const OCRFailure& failure) {
        return failure.kind();
    }
    // The return value below only satisfies the signature. A test that expects captureFailed still
    // fails here when nothing was thrown.
    ADD_FAILURE() << "no failure";
    return OCRFailure::Kind::captureFailed;
}

TEST(OCRLanguages, DefaultList)
{
    struct Case {
        QStringList preferred;
        QStringList supported;
        QStringList expected;
    };
    const QStringList usual{QStringLiteral("en-US"), QStringLiteral("de-DE"), QStringLiteral("tr-TR")};
    // In the first row en-GB is not supported, so en-US takes its second place ahead of Turkish.
    // In the second, pt_BR with an underscore has to match pt-BR. In the third, fr-CA settles for
    // fr-FR, and the fr-FR that follows must not be listed twice.
    const Case cases[] = {
        {{QStringLiteral("de-DE"), QStringLiteral("en-GB")}, usual,
         {QStringLiteral("de-DE"), QStringLiteral("en-US"), QStringLiteral("tr-TR")}},
        {{QStringLiteral("pt_BR")}, {QStringLiteral("pt-BR"), QStringLiteral("en-GB")},
         {QStringLiteral("pt-BR"), QStringLiteral("en-GB")}},
        {{QStringLiteral("fr-CA"), QStringLiteral("fr-FR")}, {QStringLiteral("fr-FR"), QStringLiteral("en-US")},
         {QStringLiteral("fr-FR"), QStringLiteral("en-US")}},
        // Three preferred languages fill the list: the Turkish and English fallbacks are cut.
        {{QStringLiteral("de-DE"), QStringLiteral("fr-FR"), QStringLiteral("it-IT")},
         {QStringLiteral("de-DE"), QStringLiteral("fr-FR"), QStringLiteral("it-IT"), QStringLiteral("tr-TR"),
          QStringLiteral("en-US")},
         {QStringLiteral("de-DE"), QStringLiteral("fr-FR"), QStringLiteral("it-IT")}},
        {{}, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OCREngine::defaultLanguagesFor(c.preferred, c.supported), c.expected) << c.preferred.join(u',').toStdString();
}

TEST(OCRLanguages, RequestLanguagesAndCache)
{
    Rig rig;
    // One line with real text is needed, because a result without text would make each call below
    // throw noTextFound.
    rig.recognizer.lines = {{QStringLiteral("word"), {0.1, 0.4, 0.2, 0.1}}};
    const QImage image = textPicture({});
    rig.engine.recognizeText(image);
    // The unsupported tag is dropped and the supported one goes through alone.
    rig.engine.recognizeText(image, QStringList{QStringLiteral("xx-XX"), QStringLiteral("de-DE")});
    // When no requested tag is supported, the recogniser gets an empty list rather than the
    // default one. An explicitly empty request behaves the same, and both differ from passing no
    // list at all.
    rig.engine.recognizeText(image, QStringList{QStringLiteral("xx-XX")});
    rig.engine.recognizeText(image, QStringList{});
    rig.preferred = {QStringLiteral("tr-TR")}; // the default list is kept once computed
    rig.engine.recognizeText(image);
    // The fifth request equals the first even though Turkish became the preferred language in
    // between.
    EXPECT_EQ(rig.recognizer.requests,
              (QList<QStringList>{{QStringLiteral("de-DE"), QStringLiteral("en-US"), QStringLiteral("tr-TR")},
                                  {QStringLiteral("de-DE")}, {}, {},
                                  {QStringLiteral("de-DE"), QStringLiteral("en-US"), QStringLiteral("tr-TR")}}));

    Rig unknown; // an unavailable list is not kept: it is asked again next time
    unknown.recognizer.supported.clear();
    unknown.recognizer.lines = rig.recognizer.lines;
    unknown.engine.recognizeText(image);
    unknown.recognizer.supported = {QStringLiteral("en-US")};
    unknown.engine.recognizeText(image);
    // The first call finds no supported languages and sends an empty list. The second asks again
    // and gets English alone, since neither German nor Turkish is supported now.
    EXPECT_EQ(unknown.recognizer.requests, (QList<QStringList>{{}, {QStringLiteral("en-US")}}));
}

TEST(OCRText, OrderTrimAndFailures)
{
    Rig rig;
    const QImage image = textPicture({});
    // Boxes have their origin at the bottom left, so a larger centre means higher on the page and
    // comes first. The centres 0.51 and 0.50 are close enough to count as one row, which is then
    // ordered by x: 0.1 before 0.6, although "right" is slightly higher. The blank line has the
    // highest centre, 0.925, and would lead the text if it were not dropped.
    rig.recognizer.lines = {
        {QStringLiteral("right"), {0.6, 0.51 - 0.05, 0.2, 0.1}},  // centre 0.51
        {QStringLiteral(" left\n"), {0.1, 0.50 - 0.05, 0.2, 0.1}}, // centre 0.50
        {QStringLiteral("   "), {0.0, 0.9, 0.1, 0.05}},
        {QStringLiteral("top"), {0.4, 0.80 - 0.05, 0.2, 0.1}},     // centre 0.80
    };
    EXPECT_EQ(rig.engine.recognizeText(image), QStringLiteral("top\nleft\nright"));

    // Text made only of white space counts as no text, the same as an empty list of lines.
    rig.recognizer.lines = {{QStringLiteral(" \n "), {0, 0, 1, 1}}};
    EXPECT_EQ(failureOf([&] { rig.engine.recognizeText(image); }), OCRFailure::Kind::noTextFound);
    rig.recognizer.lines.clear();
    EXPECT_EQ(failureOf([&] { rig.engine.recognizeText(image); }), OCRFailure::Kind::noTextFound);
    // The failure stays set for the rest of the test, which matters for the narrow picture further
    // down.
    rig.recognizer.failure = QStringLiteral("engine broke");
    try {
        rig.engine.recognizeText(image);
        ADD_FAILURE();
    } catch (const OCRFailure& failure) {
        EXPECT_EQ(failure.description(), QStringLiteral("Text recognition failed: engine broke"));
    }
    const QImage narrow(2, 100, QImage::Format_RGB32);
    // The size check has to come before recognition: the fake still holds its failure, so a
    // picture that reached it would give a recognition failure instead of invalidImage. In the
    // same way, detection would answer noBarcodesFound if it got as far as the empty fake.
    EXPECT_EQ(failureOf([&] { rig.engine.recognizeText(narrow); }), OCRFailure::Kind::invalidImage);
    EXPECT_EQ(failureOf([&] { rig.engine.detectBarcodes(narrow); }), OCRFailure::Kind::invalidImage);
    EXPECT_EQ(failureOf([&] { rig.engine.detectBarcodes(image); }), OCRFailure::Kind::noBarcodesFound);

    // Both entries agree in payload, symbology and box, so differing ids show that the id does not
    // follow from those three values.
    rig.barcodes.found = {{QStringLiteral("A"), QStringLiteral("QRCode"), {0.1, 0.1, 0.2, 0.2}},
                          {QStringLiteral("A"), QStringLiteral("QRCode"), {0.1, 0.1, 0.2, 0.2}}};
    const QList<BarcodeResult> codes = rig.engine.detectBarcodes(image);
    ASSERT_EQ(codes.size(), 2); // duplicates are kept
    EXPECT_NE(codes[0].id(), codes[1].id());
}

// Filled by callbacks that hold references to it, so it has to outlive the wait in runCapture. An
// empty outcome means the result callback has not run.
struct CaptureRun {
    std::optional<OCREngine::TextCapture> outcome;
    int finishedCalls = 0;
};

// The wait macro processes events until the outcome is there, which is what lets the fake tool's
// timer fire. On a timeout it returns from this function, so it has to be void, and callers check
// the outcome again before they dereference it.
void runCapture(Rig& rig, CaptureRun& run)
{
    rig.engine.captureAndExtractText([&run] { ++run.finishedCalls; },
                                     [&run](OCREngine::TextCapture outcome) { run.outcome = std::move(outcome); });
    QTRY_VERIFY_WITH_TIMEOUT(run.outcome.has_value(), 30000);
}

TEST(OCRCapture, AreaTextReachesTheClipboardAndTheFileGoes)
{
    Rig rig;
    // Any picture that is not null will do, since it makes the fake tool write a file. The text
    // comes from the fake recogniser, not from these pixels.
    rig.tool.picture = textPicture({QStringLiteral("x")});
    rig.recognizer.lines = {{QStringLiteral("Invoice 42"), {0.1, 0.5, 0.3, 0.1}}};
    CaptureRun run;
    runCapture(rig, run);
    ASSERT_TRUE(run.outcome);
    // The message dereferences failure, which works because a streamed message is evaluated only
    // when the assertion fails, and then there is a failure to read.
    ASSERT_FALSE(run.outcome->failure) << run.outcome->failure->what();
    EXPECT_EQ(run.outcome->text, QStringLiteral("Invoice 42"));
    EXPECT_EQ(run.finishedCalls, 1);
    ASSERT_EQ(rig.clipboard.writes.size(), 1);
    EXPECT_EQ(rig.clipboard.writes.first().plainText, QStringLiteral("Invoice 42"));
    EXPECT_FALSE(QFileInfo::exists(rig.tool.lastPath));
    EXPECT_TRUE(QFileInfo(rig.tool.lastPath).fileName().startsWith(QStringLiteral("quorvel_")));
    struct stat info {};
    // The mode is read from the file's folder, which outlives the deleted file. Masking with 0777
    // leaves out the file type bits, so the comparison is with the permissions alone: full access
    // for the owner and none for others.
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(rig.tool.lastPath).path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(OCRCapture, CancelFailureAndUnreadableLeaveTheClipboardAlone)
{
    struct Case {
        CaptureOutcome answer;
        bool writesPicture;
        OCRFailure::Kind expected;
        int finishedCalls;
    };
    // The last column counts the callback that marks the end of capturing. It stays 0 where no
    // picture came back and is 1 in the last row, where a blank picture was read and held no text,
    // so it fires on a successful capture even if recognition then fails.
    const Case cases[] = {
        {{CaptureOutcome::Kind::cancelled, {}}, false, OCRFailure::Kind::cancelled, 0},
        {{CaptureOutcome::Kind::written, {}}, false, OCRFailure::Kind::cancelled, 0}, // written but empty
        {{CaptureOutcome::Kind::launchFailed, QStringLiteral("no display")}, false, OCRFailure::Kind::captureFailed, 0},
        {{CaptureOutcome::Kind::written, {}}, true, OCRFailure::Kind::noTextFound, 1},
    };
    for (const Case& c : cases) {
        // A fresh rig per row keeps clipboard writes and the saved path from carrying over.
        Rig rig;
        rig.tool.answer = c.answer;
        if (c.writesPicture)
            rig.tool.picture = textPicture({});
        CaptureRun run;
        runCapture(rig, run);
        ASSERT_TRUE(run.outcome);
        ASSERT_TRUE(run.outcome->failure);
        EXPECT_EQ(run.outcome->failure->kind(), c.expected);
        EXPECT_EQ(run.finishedCalls, c.finishedCalls);
        EXPECT_TRUE(rig.clipboard.writes.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(rig.tool.lastPath));
    }
}

// ---- the real engines ------------------------------------------------------

TEST(OCRReal, TesseractReadsTwoDrawnLines)
{
    const TesseractTextRecognizer tesseract;
    // Language data is installed separately from the library, so a machine without it skips the
    // test instead of failing.
    if (!tesseract.supportedLanguages().contains(QStringLiteral("en-US")))
        GTEST_SKIP() << "no English data for Tesseract";
    FakeBarcodes barcodes;
    FakeCaptureTool tool;
    test::FakeClipboardSource clipboard;
    // The last argument, the capture folder, stays empty because this engine is never asked to
    // capture.
    OCREngine engine{{tesseract, barcodes, tool, clipboard, [] { return QStringList{QStringLiteral("en-US")}; }, {}}};
    // Recognition depends on the engine and the font: the words are what is checked.
    const QString text = engine.recognizeText(textPicture({QStringLiteral("Quarterly report"), QStringLiteral("Total 1234")}));
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.size(), 2) << text.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Quarterly"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("1234"))) << text.toStdString();

    // This picture is small but large enough to pass the size check: the expected answer is
    // noTextFound, not invalidImage. It also brings in a different pixel format.
    QImage blank(64, 32, QImage::Format_RGBA8888_Premultiplied);
    blank.fill(Qt::white);
    EXPECT_EQ(failureOf([&] { engine.recognizeText(blank); }), OCRFailure::Kind::noTextFound);
    const auto lineBoxes = tesseract.recognizeLines(textPicture({QStringLiteral("Quarterly report")}), {QStringLiteral("en-US")});
    ASSERT_FALSE(lineBoxes.isEmpty());
    const QRectF box = lineBoxes.first().boundingBox; // normalised, origin at the bottom left
    // The baseline is drawn 80 pixels from the top of 260, which is 180 / 260 or about 0.69 from
    // the bottom. The text starts at 30 of 900 pixels, about 0.03, hence the bound of 0.1 for x.
    EXPECT_GT(box.y(), 0.5);
    EXPECT_LT(box.y() + box.height(), 1.0);
    EXPECT_LT(box.x(), 0.1);
}

// A page of numbered lines, `pixelSize` high, `gap` pixels of white between them.
QImage linesPicture(int lines, int pixelSize, int gap, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Baselines are a multiple of pixelSize + gap. With 30 and 30, twelve lines sit at 60, 120 and
    // so on to 720 and fit a height of 760. The numbers run upwards from 4700, so each line can be
    // told apart by its number.
    for (int i = 0; i < lines; ++i)
        painter.drawText(QPointF(40, (i + 1) * (pixelSize + gap)), QStringLiteral("Invoice %1 total due").arg(4700 + i));
    return image;
}

// Sorting makes two readings comparable whatever their line order or spacing. Repeated words are
// kept, so a line read twice by neighbouring bands would show as a difference.
QStringList sortedWords(const QList<RecognizedTextLine>& lines)
{
    QStringList words;
    for (const RecognizedTextLine& line : lines)
        words.append(line.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
    words.sort();
    return words;
}

TEST(OCRReal, TesseractKeepsItsEnginesAndReadsBandsSideBySide)
{
    // A single thread reads the page whole with one engine, which gives the reference for the
    // banded reading below.
    TesseractTextRecognizer::Options one;
    one.threads = 1;
    const TesseractTextRecognizer whole(one);
    if (!whole.supportedLanguages().contains(QStringLiteral("en-US")))
        GTEST_SKIP() << "no English data for Tesseract";
    const QImage page = linesPicture(12, 30, 30, {900, 760});
    const QList<RecognizedTextLine> first = whole.recognizeLines(page, {QStringLiteral("en-US")});
    EXPECT_EQ(whole.enginesStarted(), 1);
    EXPECT_EQ(whole.recognizeLines(page, {QStringLiteral("en-US")}), first);
    EXPECT_EQ(whole.recognizeLines(page), first); // no language asked: English, the same engine
    EXPECT_EQ(whole.enginesStarted(), 1); // the engine was kept, not started again

    // Read in three bands on three threads: the same lines, in the same places.
    TesseractTextRecognizer::Options three;
    three.threads = 3;
    const TesseractTextRecognizer banded(three);
    const QList<RecognizedTextLine> inBands = banded.recognizeLines(page, {QStringLiteral("en-US")});
    EXPECT_EQ(banded.enginesStarted(), 3);
    EXPECT_EQ(sortedWords(inBands), sortedWords(first));
    // The loop indexes both lists by the same number, so unequal sizes have to stop the test here.
    ASSERT_EQ(inBands.size(), first.size());
    for (qsizetype i = 0; i < first.size(); ++i) {
        // Boxes found inside a band must be mapped back to the whole page. The tolerance of 0.01
        // is about 8 pixels of 760, while neighbouring lines are 60 pixels apart, about 0.08, so a
        // line matched with its neighbour would not pass.
        EXPECT_NEAR(inBands.at(i).boundingBox.top(), first.at(i).boundingBox.top(), 0.01) << i;
        EXPECT_NEAR(inBands.at(i).boundingBox.left(), first.at(i).boundingBox.left(), 0.01) << i;
    }
    // The twelfth line carries 4700 + 11, so finding 4711 shows the bottom of the page was read.
    EXPECT_TRUE(sortedWords(first).contains(QStringLiteral("4711"))) << sortedWords(first).join(u' ').toStdString();
}

TEST(OCRReal, TesseractEndsARecognitionThatPassesItsDeadline)
{
    // The clock stands still for the start and each band's first look, then
    // every look is an hour later: the deadline passes while Tesseract reads.
    auto looks = std::make_shared<std::atomic<int>>(0);
    TesseractTextRecognizer::Options options;
    options.threads = 2;
    options.deadline = std::chrono::milliseconds(5000);
    // The counter is shared and atomic because the clock may be read from several recognition
    // threads. Looks 0, 1 and 2 return hour 0, one for the start and one for each of the two
    // bands; look 3 returns hour 3, far beyond the deadline of 5 seconds.
    options.now = [looks] {
        const int look = looks->fetch_add(1);
        return TesseractTextRecognizer::Clock::time_point(std::chrono::hours(look < 3 ? 0 : look));
    };
    const TesseractTextRecognizer late(options);
    if (!late.supportedLanguages().contains(QStringLiteral("en-US")))
        GTEST_SKIP() << "no English data for Tesseract";
    FakeBarcodes barcodes;
    FakeCaptureTool tool;
    test::FakeClipboardSource clipboard;
    OCREngine engine{{late, barcodes, tool, clipboard, [] { return QStringList{QStringLiteral("en-US")}; }, {}}};
    try {
        engine.recognizeText(linesPicture(12, 30, 30, {900, 760}));
        ADD_FAILURE() << "a recognition past its deadline gave text";
    } catch (const OCRFailure& failure) {
        // The recogniser's own exception has to arrive as an OCRFailure, with the 5000
        // milliseconds worded as 5 seconds.
        EXPECT_EQ(failure.kind(), OCRFailure::Kind::recognitionFailed);
        EXPECT_EQ(failure.text(), QStringLiteral("Reading the text took longer than 5 seconds and was stopped."));
    }
    EXPECT_GT(looks->load(), 3); // Tesseract itself asked
    // Its engines were handed back and serve the next call.
    const int started = late.enginesStarted();
    // The clock now moves an hour per look, so this call passes its deadline as well. It goes
    // straight to the recogniser and therefore throws the recogniser's own type. An unchanged
    // engine count shows that the timeout did not cost the engines already started.
    EXPECT_THROW(late.recognizeLines(linesPicture(2, 30, 30, {600, 200})), TextRecognitionError);
    EXPECT_EQ(late.enginesStarted(), started);
}

TEST(OCRPicture, SmallTextIsEnlargedAndTallPagesCutAtBlankRows)
{
    // Lines 14 pixels high are read at twice the size; 40 pixels high as they are.
    EXPECT_EQ(TesseractTextRecognizer::preparedPicture(linesPicture(6, 12, 20, {2400, 900})).size(), QSize(4800, 1800));
    // This picture has the same 2400 x 900 size as the one before, so the height of the text
    // decides here and not the size of the picture.
    EXPECT_EQ(TesseractTextRecognizer::preparedPicture(linesPicture(6, 40, 20, {2400, 900})).size(), QSize(2400, 900));
    // No line to measure (no blank row): by the picture's size.
    QImage noise(800, 600, QImage::Format_Grayscale8);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.scanLine(y)[x] = uchar((x * 7 + y * 13) % 256);
    // Each row is wider than 256 pixels and steps by 7, which has no common factor with 256, so it
    // runs through all grey values. No row is blank, which leaves neither a line to measure nor a
    // place to cut.
    EXPECT_EQ(TesseractTextRecognizer::preparedPicture(noise).size(), QSize(1600, 1200));
    EXPECT_TRUE(TesseractTextRecognizer::bandCuts(noise, 2).isEmpty());

    const QImage page = TesseractTextRecognizer::preparedPicture(linesPicture(20, 30, 30, {900, 1240}));
    for (int bands : {1, 2, 3, 4, 9}) {
        const QList<int> cuts = TesseractTextRecognizer::bandCuts(page, bands);
        // As many bands as asked while each can be tall enough; where the
        // last cut has little room left, one fewer.
        const int most = std::min(bands, page.height() / TesseractTextRecognizer::minBandHeight) - 1;
        if (bands <= 4)
            EXPECT_EQ(cuts.size(), most) << bands;
        else
            EXPECT_GE(cuts.size(), most - 1) << bands;
        EXPECT_LE(cuts.size(), most) << bands;
        // Starting from the top edge makes the first band subject to the same minimum height. The
        // check also proves that the cuts come in rising order.
        int previous = 0;
        for (const int cut : cuts) {
            EXPECT_GE(cut - previous, TesseractTextRecognizer::minBandHeight) << bands;
            previous = cut;
            // A cut lies inside white space: a few rows above and below it are white too.
            for (int y = cut - 1; y <= cut + 1; ++y) {
                const uchar* row = page.constScanLine(y);
                // The prepared picture is read as one byte per pixel. If the darkest byte of a row
                // is 255, the whole row is white.
                EXPECT_EQ(*std::min_element(row, row + page.width()), 255) << bands << " at " << y;
            }
        }
        // The part below the last cut is a band too, or the whole page when there are no cuts.
        EXPECT_GE(page.height() - previous, TesseractTextRecognizer::minBandHeight) << bands;
    }
}

QImage codePicture(ZXing::BarcodeFormat format, const std::string& payload, int width, int height)
{
    // The margin leaves a white border around the code, which readers need to find its edges. The
    // picture then takes its size from the matrix rather than from the width and height asked for.
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(format).setMargin(10).encode(payload, width, height);
    QImage image(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            image.scanLine(y)[x] = matrix.get(x, y) ? 0 : 255;
    return image;
}

TEST(OCRReal, ZXingReadsBackItsOwnCodes)
{
    const ZXingBarcodeDetector detector;
    const struct {
        ZXing::BarcodeFormat format;
        std::string payload;
        const char* symbology;
        int width, height;
    } rows[] = {
        {ZXing::BarcodeFormat::QRCode, "https://example.org/ä", "QRCode", 300, 300},
        {ZXing::BarcodeFormat::EAN13, "4006381333931", "EAN-13", 400, 120},
        {ZXing::BarcodeFormat::Code128, "QUORVEL-128", "Code128", 400, 120},
    };
    for (const auto& row : rows) {
        const QList<DetectedBarcode> found = detector.detect(codePicture(row.format, row.payload, row.width, row.height));
        ASSERT_EQ(found.size(), 1) << row.symbology;
        EXPECT_EQ(found.first().payload, QString::fromStdString(row.payload));
        EXPECT_EQ(found.first().symbology, QLatin1String(row.symbology));
        const QRectF box = found.first().boundingBox;
        // The box is in fractions of the picture, so its edges must stay between 0 and 1.
        EXPECT_GE(box.left(), 0);
        EXPECT_LE(box.right(), 1);
        EXPECT_GT(box.width(), 0);
    }
    QImage empty(200, 200, QImage::Format_Grayscale8);
    empty.fill(255);
    // A blank picture gives an empty list, not an exception. Turning that into a failure is the
    // engine's part.
    EXPECT_TRUE(detector.detect(empty).isEmpty());
}

// A linear code tall enough to be read on many scan lines, beside a matrix
// code and another linear code, in one picture: every code once, nothing else.
TEST(OCRReal, ZXingReadsEveryCodeOfOnePicture)
{
    QImage picture(2400, 1400, QImage::Format_Grayscale8);
    picture.fill(255);
    QPainter painter(&picture);
    // The three codes are placed apart, so each keeps its own white border: the first ends near x
    // = 600, the second starts at x = 1000, and the third begins at y = 900, well below both.
    painter.drawImage(100, 100, codePicture(ZXing::BarcodeFormat::QRCode, "https://example.org/quorvel", 500, 500));
    painter.drawImage(1000, 200, codePicture(ZXing::BarcodeFormat::EAN13, "4006381333931", 700, 250));
    painter.drawImage(900, 900, codePicture(ZXing::BarcodeFormat::Code128, "QUORVEL-128", 900, 300));
    painter.end();
    QStringList payloads;
    for (const DetectedBarcode& code : ZXingBarcodeDetector().detect(picture))
        payloads.append(code.payload);
    payloads.sort();
    // Comparing whole lists also catches a code reported twice. Sorting goes by character code, so
    // digits come before capitals and capitals before small letters.
    EXPECT_EQ(payloads, (QStringList{QStringLiteral("4006381333931"), QStringLiteral("QUORVEL-128"),
                                     QStringLiteral("https://example.org/quorvel")}));
}

} // namespace
} // namespace quorvel
