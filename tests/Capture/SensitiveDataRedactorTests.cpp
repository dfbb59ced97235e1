// The redactor over a recogniser that answers fixed lines: which lines count
// as sensitive, how their boxes are covered, and its failures.
#include "QuorvelKit/Capture/ImageKernels.h"
#include "QuorvelKit/Capture/SensitiveDataRedactor.h"
#include "QuorvelKit/Platform/TextLineRecognizer.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <atomic>

namespace quorvel {
namespace {

class FakeRecognizer final : public TextLineRecognizer {
public:
    QList<RecognizedTextLine> lines;
    std::optional<QString> failure;
    mutable std::atomic<int> calls{0};

    QList<RecognizedTextLine> recognizeLines(const QImage&, const QStringList&) const override
    {
        ++calls;
        if (failure)
            throw TextRecognitionError(*failure);
        return lines;
    }
};

using Kind = SensitiveDataRedactor::Failure::Kind;

TEST(SensitiveDataRedactor, WhichLinesAreSensitive)
{
    const QString longWords = QStringLiteral("lorem ipsum ").repeated(100'000 / 12);
    const struct {
        QString line;
        bool sensitive;
    } rows[] = {
        {QStringLiteral("Contact: jane.doe+work@example.co.uk"), true},
        {QStringLiteral("4111 1111 1111 1111"), true},
        {QStringLiteral("1234-5678-9012-3456"), true},
        {QStringLiteral("Order 123456789012"), false},
        {QStringLiteral("PASSWORD = hunter2"), true},
        {QStringLiteral("pwd:x"), true},
        {QStringLiteral("Forgot your password?"), false},
        {QStringLiteral("password ="), false},
        {QStringLiteral("id a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P6"), true},
        {QStringLiteral("id a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P"), false},
        {QStringLiteral("key sk-abcdefghij0123456789"), true},
        {QStringLiteral("ghp_abcdefghij0123456789AB"), true},
        {QStringLiteral("AKIAABCDEFGHIJ012345"), true},
        {QStringLiteral("xoxb-12345-abcde"), true},
        {QStringLiteral("Meeting at 10:30 in room 4"), false},
        {QString(), false},
        {longWords, false},
        {longWords + QStringLiteral(" mail me at a@b.io"), true},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SensitiveDataRedactor::isSensitive(row.line), row.sensitive) << row.line.left(60).toStdString();
}

TEST(SensitiveDataRedactor, GrownBoxesInPixels)
{
    // A line in the middle of a 1000 × 500 picture, 0.4 wide and 0.1 high.
    const SensitiveDataRedactor::Match match{QRectF(0.3, 0.45, 0.4, 0.1)};
    const QRectF covered = SensitiveDataRedactor::coveredPixels(match, {1000, 500});
    EXPECT_NEAR(covered.width(), 520, 1e-9);  // 1.3 times as wide
    EXPECT_NEAR(covered.height(), 110, 1e-9); // 2.2 times as high
    EXPECT_NEAR(covered.center().x(), 500, 1e-9);
    EXPECT_NEAR(covered.center().y(), 250, 1e-9);
    // Grown past an edge, a box stops at it: at the top, at the right, wholly outside.
    const QRectF top = SensitiveDataRedactor::coveredPixels({QRectF(0.1, 0.9, 0.5, 0.1)}, {1000, 500});
    EXPECT_EQ(top.top(), 0);
    EXPECT_NEAR(top.bottom(), 500 * (0.1 + 0.06), 1e-9);
    const QRectF right = SensitiveDataRedactor::coveredPixels({QRectF(0.8, 0.4, 0.2, 0.1)}, {1000, 500});
    EXPECT_EQ(right.right(), 1000);
    EXPECT_NEAR(right.left(), 1000 * (0.8 - 0.03), 1e-9);
    EXPECT_TRUE(QRectF(0, 0, 1000, 500).contains(right));
    EXPECT_TRUE(SensitiveDataRedactor::coveredPixels({QRectF(1.5, 0.4, 0.2, 0.1)}, {1000, 500}).isEmpty());
    // Bottom-left boxes land top-left: a box at the bottom is low in the picture.
    EXPECT_GT(SensitiveDataRedactor::coveredPixels({QRectF(0.1, 0.0, 0.5, 0.1)}, {1000, 500}).top(), 400);
}

// A 200 × 100 picture with dark "text" strokes on white along two lines.
QImage twoLinePicture()
{
    QImage image(200, 100, kernels::workingFormat);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x = 20; x < 180; x += 6) {
        painter.fillRect(x, 2, 3, 8, Qt::black);  // line one, at the top edge
        painter.fillRect(x, 60, 3, 10, Qt::black); // line two
    }
    return image;
}

TEST(SensitiveDataRedactor, CoversEachMatchedLineWithAFlatFill)
{
    FakeRecognizer recognizer;
    // Line one: y 2..10 of 100 (normalised from the bottom: 0.90..0.98).
    recognizer.lines = {
        {QStringLiteral("To: jane@example.com password=x"), QRectF(0.1, 0.90, 0.8, 0.08)},
        {QStringLiteral("Nothing to see"), QRectF(0.1, 0.3, 0.8, 0.1)},
    };
    SensitiveDataRedactor redactor(recognizer);
    const QImage original = twoLinePicture();
    auto found = redactor.findSensitiveRegions(original);
    found.waitForFinished();
    ASSERT_TRUE(found.result().value);
    EXPECT_EQ(*found.result().value, (QList<SensitiveDataRedactor::Match>{{QRectF(0.1, 0.90, 0.8, 0.08)}}));

    auto redacted = redactor.redact(original);
    redacted.waitForFinished();
    const auto outcome = redacted.result();
    ASSERT_TRUE(outcome.value) << outcome.failure->description().toStdString();
    EXPECT_EQ(outcome.value->matchCount, 1); // one line, however many patterns it matches
    const QImage out = outcome.value->image.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(out.size(), original.size());
    // Grown: x 20 − 24 .. 180 + 24, y 2 − 4.8 .. 10 + 4.8, past the top edge.
    const QRgb fill = out.pixel(100, 5);
    for (QPoint p : {QPoint(0, 0), QPoint(20, 3), QPoint(50, 6), QPoint(178, 9), QPoint(199, 14)})
        EXPECT_EQ(out.pixel(p), fill) << p.x() << "," << p.y();
    EXPECT_NE(fill, qRgb(255, 255, 255));
    EXPECT_NE(fill, qRgb(0, 0, 0));
    // The other line and the rest are untouched.
    EXPECT_EQ(out.pixel(20, 65), qRgb(0, 0, 0));
    EXPECT_EQ(out.pixel(23, 65), qRgb(255, 255, 255));
    EXPECT_EQ(out.pixel(100, 40), qRgb(255, 255, 255));
}

TEST(SensitiveDataRedactor, Failures)
{
    FakeRecognizer recognizer;
    SensitiveDataRedactor redactor(recognizer);

    // Too small: refused before any recognition.
    const QImage thin(2, 100, kernels::workingFormat);
    EXPECT_EQ(redactor.redactNow(thin).failure, (SensitiveDataRedactor::Failure{Kind::invalidImage, {}}));
    EXPECT_EQ(redactor.findSensitiveRegionsNow(QImage()).failure->kind, Kind::invalidImage);
    EXPECT_EQ(recognizer.calls, 0);

    recognizer.lines = {{QStringLiteral("Hello there"), QRectF(0, 0, 1, 1)}};
    const auto none = redactor.redactNow(twoLinePicture());
    ASSERT_TRUE(none.failure);
    EXPECT_EQ(none.failure->kind, Kind::noSensitiveDataFound);
    EXPECT_EQ(none.failure->description(), QStringLiteral("No emails, cards, passwords, or tokens were found."));
    recognizer.lines.clear();
    EXPECT_EQ(redactor.redactNow(twoLinePicture()).failure->kind, Kind::noSensitiveDataFound);
    EXPECT_TRUE(redactor.findSensitiveRegionsNow(twoLinePicture()).value->isEmpty());

    recognizer.failure = QStringLiteral("the language data is missing");
    const auto failed = redactor.redactNow(twoLinePicture());
    ASSERT_TRUE(failed.failure);
    EXPECT_EQ(failed.failure->description(), QStringLiteral("Text recognition failed: the language data is missing"));
    EXPECT_FALSE(failed.value);
}

} // namespace
} // namespace quorvel
