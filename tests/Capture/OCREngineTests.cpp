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
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorvel {
namespace {

class FakeRecognizer final : public TextLineRecognizer {
public:
    QStringList supported{QStringLiteral("en-US"), QStringLiteral("de-DE"), QStringLiteral("tr-TR")};
    QList<RecognizedTextLine> lines;
    std::optional<QString> failure;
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
    QList<DetectedBarcode> found;
    QList<DetectedBarcode> detect(const QImage&) const override { return found; }
};

// Answers each capture on the next turn of the event loop, writing `picture` when it is set.
class FakeCaptureTool final : public CaptureTool {
public:
    CaptureOutcome answer{CaptureOutcome::Kind::written, {}};
    QImage picture;
    QString lastPath;
    void capture(CaptureMode, const QString& pngPath, std::function<void(CaptureOutcome)> done) override
    {
        lastPath = pngPath;
        QTimer::singleShot(0, [this, pngPath, done] {
            if (answer.kind == CaptureOutcome::Kind::written && !picture.isNull())
                picture.save(pngPath, "PNG");
            done(answer);
        });
    }
};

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

struct Rig {
    FakeRecognizer recognizer;
    FakeBarcodes barcodes;
    FakeCaptureTool tool;
    test::FakeClipboardSource clipboard;
    QTemporaryDir runtime;
    QStringList preferred{QStringLiteral("de-DE"), QStringLiteral("en-GB")};
    OCREngine engine{{recognizer, barcodes, tool, clipboard, [this] { return preferred; },
                      runtime.filePath(QStringLiteral("quorvel-capture"))}};
};

OCRFailure::Kind failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const OCRFailure& failure) {
        return failure.kind();
    }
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
    rig.recognizer.lines = {{QStringLiteral("word"), {0.1, 0.4, 0.2, 0.1}}};
    const QImage image = textPicture({});
    rig.engine.recognizeText(image);
    rig.engine.recognizeText(image, QStringList{QStringLiteral("xx-XX"), QStringLiteral("de-DE")});
    rig.engine.recognizeText(image, QStringList{QStringLiteral("xx-XX")});
    rig.engine.recognizeText(image, QStringList{});
    rig.preferred = {QStringLiteral("tr-TR")}; // the default list is kept once computed
    rig.engine.recognizeText(image);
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
    EXPECT_EQ(unknown.recognizer.requests, (QList<QStringList>{{}, {QStringLiteral("en-US")}}));
}

TEST(OCRText, OrderTrimAndFailures)
{
    Rig rig;
    const QImage image = textPicture({});
    rig.recognizer.lines = {
        {QStringLiteral("right"), {0.6, 0.51 - 0.05, 0.2, 0.1}},  // centre 0.51
        {QStringLiteral(" left\n"), {0.1, 0.50 - 0.05, 0.2, 0.1}}, // centre 0.50
        {QStringLiteral("   "), {0.0, 0.9, 0.1, 0.05}},
        {QStringLiteral("top"), {0.4, 0.80 - 0.05, 0.2, 0.1}},     // centre 0.80
    };
    EXPECT_EQ(rig.engine.recognizeText(image), QStringLiteral("top\nleft\nright"));

    rig.recognizer.lines = {{QStringLiteral(" \n "), {0, 0, 1, 1}}};
    EXPECT_EQ(failureOf([&] { rig.engine.recognizeText(image); }), OCRFailure::Kind::noTextFound);
    rig.recognizer.lines.clear();
    EXPECT_EQ(failureOf([&] { rig.engine.recognizeText(image); }), OCRFailure::Kind::noTextFound);
    rig.recognizer.failure = QStringLiteral("engine broke");
    try {
        rig.engine.recognizeText(image);
        ADD_FAILURE();
    } catch (const OCRFailure& failure) {
        EXPECT_EQ(failure.description(), QStringLiteral("Text recognition failed: engine broke"));
    }
    const QImage narrow(2, 100, QImage::Format_RGB32);
    EXPECT_EQ(failureOf([&] { rig.engine.recognizeText(narrow); }), OCRFailure::Kind::invalidImage);
    EXPECT_EQ(failureOf([&] { rig.engine.detectBarcodes(narrow); }), OCRFailure::Kind::invalidImage);
    EXPECT_EQ(failureOf([&] { rig.engine.detectBarcodes(image); }), OCRFailure::Kind::noBarcodesFound);

    rig.barcodes.found = {{QStringLiteral("A"), QStringLiteral("QRCode"), {0.1, 0.1, 0.2, 0.2}},
                          {QStringLiteral("A"), QStringLiteral("QRCode"), {0.1, 0.1, 0.2, 0.2}}};
    const QList<BarcodeResult> codes = rig.engine.detectBarcodes(image);
    ASSERT_EQ(codes.size(), 2); // duplicates are kept
    EXPECT_NE(codes[0].id(), codes[1].id());
}

struct CaptureRun {
    std::optional<OCREngine::TextCapture> outcome;
    int finishedCalls = 0;
};

void runCapture(Rig& rig, CaptureRun& run)
{
    rig.engine.captureAndExtractText([&run] { ++run.finishedCalls; },
                                     [&run](OCREngine::TextCapture outcome) { run.outcome = std::move(outcome); });
    QTRY_VERIFY_WITH_TIMEOUT(run.outcome.has_value(), 30000);
}

TEST(OCRCapture, AreaTextReachesTheClipboardAndTheFileGoes)
{
    Rig rig;
    rig.tool.picture = textPicture({QStringLiteral("x")});
    rig.recognizer.lines = {{QStringLiteral("Invoice 42"), {0.1, 0.5, 0.3, 0.1}}};
    CaptureRun run;
    runCapture(rig, run);
    ASSERT_TRUE(run.outcome);
    ASSERT_FALSE(run.outcome->failure) << run.outcome->failure->what();
    EXPECT_EQ(run.outcome->text, QStringLiteral("Invoice 42"));
    EXPECT_EQ(run.finishedCalls, 1);
    ASSERT_EQ(rig.clipboard.writes.size(), 1);
    EXPECT_EQ(rig.clipboard.writes.first().plainText, QStringLiteral("Invoice 42"));
    EXPECT_FALSE(QFileInfo::exists(rig.tool.lastPath));
    EXPECT_TRUE(QFileInfo(rig.tool.lastPath).fileName().startsWith(QStringLiteral("quorvel_")));
    struct stat info {};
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
    const Case cases[] = {
        {{CaptureOutcome::Kind::cancelled, {}}, false, OCRFailure::Kind::cancelled, 0},
        {{CaptureOutcome::Kind::written, {}}, false, OCRFailure::Kind::cancelled, 0}, // written but empty
        {{CaptureOutcome::Kind::launchFailed, QStringLiteral("no display")}, false, OCRFailure::Kind::captureFailed, 0},
        {{CaptureOutcome::Kind::written, {}}, true, OCRFailure::Kind::noTextFound, 1},
    };
    for (const Case& c : cases) {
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
    if (!tesseract.supportedLanguages().contains(QStringLiteral("en-US")))
        GTEST_SKIP() << "no English data for Tesseract";
    FakeBarcodes barcodes;
    FakeCaptureTool tool;
    test::FakeClipboardSource clipboard;
    OCREngine engine{{tesseract, barcodes, tool, clipboard, [] { return QStringList{QStringLiteral("en-US")}; }, {}}};
    // Recognition depends on the engine and the font: the words are what is checked.
    const QString text = engine.recognizeText(textPicture({QStringLiteral("Quarterly report"), QStringLiteral("Total 1234")}));
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.size(), 2) << text.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Quarterly"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("1234"))) << text.toStdString();

    QImage blank(64, 32, QImage::Format_RGBA8888_Premultiplied);
    blank.fill(Qt::white);
    EXPECT_EQ(failureOf([&] { engine.recognizeText(blank); }), OCRFailure::Kind::noTextFound);
    const auto lineBoxes = tesseract.recognizeLines(textPicture({QStringLiteral("Quarterly report")}), {QStringLiteral("en-US")});
    ASSERT_FALSE(lineBoxes.isEmpty());
    const QRectF box = lineBoxes.first().boundingBox; // normalised, origin at the bottom left
    EXPECT_GT(box.y(), 0.5);
    EXPECT_LT(box.y() + box.height(), 1.0);
    EXPECT_LT(box.x(), 0.1);
}

QImage codePicture(ZXing::BarcodeFormat format, const std::string& payload, int width, int height)
{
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
        EXPECT_GE(box.left(), 0);
        EXPECT_LE(box.right(), 1);
        EXPECT_GT(box.width(), 0);
    }
    QImage empty(200, 200, QImage::Format_Grayscale8);
    empty.fill(255);
    EXPECT_TRUE(detector.detect(empty).isEmpty());
}

// A linear code tall enough to be read on many scan lines, beside a matrix
// code and another linear code, in one picture: every code once, nothing else.
TEST(OCRReal, ZXingReadsEveryCodeOfOnePicture)
{
    QImage picture(2400, 1400, QImage::Format_Grayscale8);
    picture.fill(255);
    QPainter painter(&picture);
    painter.drawImage(100, 100, codePicture(ZXing::BarcodeFormat::QRCode, "https://example.org/quorvel", 500, 500));
    painter.drawImage(1000, 200, codePicture(ZXing::BarcodeFormat::EAN13, "4006381333931", 700, 250));
    painter.drawImage(900, 900, codePicture(ZXing::BarcodeFormat::Code128, "QUORVEL-128", 900, 300));
    painter.end();
    QStringList payloads;
    for (const DetectedBarcode& code : ZXingBarcodeDetector().detect(picture))
        payloads.append(code.payload);
    payloads.sort();
    EXPECT_EQ(payloads, (QStringList{QStringLiteral("4006381333931"), QStringLiteral("QUORVEL-128"),
                                     QStringLiteral("https://example.org/quorvel")}));
}

} // namespace
} // namespace quorvel
