// Pinned pictures offscreen: their arithmetic (first sizes, the cascade,
// zoom, keys with and without Ctrl, scrolling), the colour and text cards,
// what pinning the clipboard pins (over an in-memory clipboard, with a file
// whose header is too large), the manager's list and cascade, each pin's
// operations through its panel and view (toasts on a hand-driven clock,
// collapse, the resize handle, click-through with the Alt keys, the menu,
// the opacity popover, text recognition), and a contact sheet of the cards
// and the pin's looks.
#include "tests/Views/ContactSheet.h"
#include "tests/support/FakeAltKeyMonitor.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Capture/PinCards.h"
#include "Quorvel/Capture/PinGeometry.h"
#include "Quorvel/Capture/PinMenu.h"
#include "Quorvel/Capture/PinOpacityPopover.h"
#include "Quorvel/Capture/PinViewState.h"
#include "Quorvel/Capture/PinnedScreenshotManager.h"
#include "Quorvel/Capture/PinnedScreenshotPanel.h"
#include "Quorvel/Capture/PinnedScreenshotView.h"
#include "Quorvel/Capture/PinnedScreenshotWindowController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QPainter>
#include <QPromise>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>


namespace quorvel {
namespace {

using PinGeometry::KeyAction;
using PinGeometry::ScrollAction;

// Drives pinned pictures from two sides. Table tests call the geometry and card functions
// directly, while the Pins fixture builds a manager whose outside dependencies are fakes and
// lambdas that record into the fixture. Keys, clicks and controls go in through a pin's panel or
// view, and the result is read back from its state, its frame, the fake clipboard or the recorded
// calls. Time does not pass by itself: toasts clear when a test runs a pending entry, and closed
// pins are destroyed when settle() delivers the deferred deletions. The picture made here has one
// quarter in another colour, so turning and mirroring it can be seen.
QImage picture(QSize size, QColor color = QColor(40, 120, 200))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    QPainter p(&image);
    p.fillRect(QRect(QPoint(), size / 2), QColor(240, 180, 40));
    return image;
}

// The CRC-32 that PNG uses, worked out bit by bit without a table. Readers check it for each
// chunk, so the handmade file needs correct values for its header to be accepted.
quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        // The cast to an unsigned byte matters where char is signed: a byte such as 0x89 would
        // otherwise widen to 0xffffff89 and disturb the upper bits.
        crc ^= quint8(byte);
        // Subtracting the low bit from 0 gives a mask: a set bit becomes 0xffffffff and lets the
        // polynomial through, a clear bit becomes 0 and leaves a plain shift.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// A PNG whose header says `size` and holds no pixels: readers that look at
// the header first see a picture far too large to decode.
QByteArray pngHeaderOnly(QSize size)
{
    // A PNG chunk is its length, a four-letter type, the data and a checksum. The length counts
    // the data alone, while the checksum covers the type and the data, which is why body is built
    // first.
    const auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray body = QByteArray(type, 4) + data;
        QByteArray out;
        const quint32 length = quint32(data.size());
        // PNG numbers are stored with the highest byte first. A value of 30000 is 0x7530 and comes
        // out as 00 00 75 30.
        for (int shift : {24, 16, 8, 0})
            out.append(char((length >> shift) & 0xff));
        out += body;
        const quint32 crc = pngCrc(body);
        for (int shift : {24, 16, 8, 0})
            out.append(char((crc >> shift) & 0xff));
        return out;
    };
    // The header data is 13 bytes: four each for width and height, then five single-byte fields.
    QByteArray header;
    for (const quint32 value : {quint32(size.width()), quint32(size.height())})
        for (int shift : {24, 16, 8, 0})
            header.append(char((value >> shift) & 0xff));
    header.append(char(8)).append(char(6)).append(char(0)).append(char(0)).append(char(0)); // 8-bit RGBA
    // The signature is given with an explicit length of 8 so that it is taken as raw bytes. The
    // two zero bytes in IDAT are not a compressed stream, so the file is of use only for its
    // header.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", QByteArray(2, '\0'))
           + chunk("IEND", {});
}

// Runs the scheduled clears when the test says so, oldest first.
struct PinToastClock {
    // Work waits here in the order it was scheduled and runs only through runFirst, which needs at
    // least one entry.
    QList<std::function<void()>> pending;
    PinViewState::Schedule function()
    {
        // The delay and the context object are ignored, so nothing clears by itself during a test.
        // The function keeps a pointer to this clock, which has to outlive whatever schedules
        // through it.
        return [this](int, QObject*, std::function<void()> work) { pending.append(std::move(work)); };
    }
    void runFirst() { pending.takeFirst()(); }
};

// ---- arithmetic -------------------------------------------------------------

TEST(PinGeometry, FirstSizesFitTheLongerSideAndKeepTheMinimums)
{
    // The longer side is brought down to 460, then each side is raised to at least 160 x 120. So
    // 920 x 920 halves to 460 x 460, whereas 100 x 50 is not scaled up in proportion but simply
    // raised to the minimum. An empty picture gets the minimum as well.
    const struct {
        QSizeF picture, expected;
    } rows[] = {
        {{4000, 1000}, {460, 120}}, // 115 raised to 120
        {{100, 50}, {160, 120}},
        {{460, 300}, {460, 300}},
        {{920, 920}, {460, 460}},
        {{0, 0}, {160, 120}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PinGeometry::contentSize(row.picture), row.expected) << row.picture.width() << "x" << row.picture.height();
}

TEST(PinGeometry, PinsCascadeEightStepsAndTheNinthStartsAgain)
{
    const QRectF area(0, 28, 1280, 772);
    const QSizeF panel(460, 120);
    // The first pin sits 40 in from the top right corner of the area, here at x = 780 and y = 68.
    // The area begins at y = 28, and that offset has to be kept.
    EXPECT_EQ(PinGeometry::cascadeOrigin(area, panel, 0), QPointF(1280 - 460 - 40, 28 + 40));
    // Each further pin goes 28 to the left and 28 down, so number 7 lands at 584, 264 before
    // number 8 returns to the start.
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(PinGeometry::cascadeOrigin(area, panel, i), PinGeometry::cascadeOrigin(area, panel, 0) + QPointF(-28 * i, 28 * i));
    EXPECT_EQ(PinGeometry::cascadeOrigin(area, panel, 8), PinGeometry::cascadeOrigin(area, panel, 0));
    // Without a known screen area, a width of 1440 starting at 0, 0 is assumed.
    EXPECT_EQ(PinGeometry::cascadeOrigin(std::nullopt, panel, 0), QPointF(1440 - 460 - 40, 40));
}

TEST(PinGeometry, FramesForScaleCollapseAndTheResizeHandle)
{
    // Scaling keeps the centre: 4000 x 1000 at 0.2 is 800 x 200, and the old centre 330, 160 puts
    // the new corner at -70, 60. The next line shows the minimum of 120 x 80 applied around the
    // centre too, as 50 x 50 at 0.2 would be just 10 x 10.
    EXPECT_EQ(PinGeometry::scaledFrame(QRectF(100, 100, 460, 120), {4000, 1000}, 0.2), QRectF(-70, 60, 800, 200));
    EXPECT_EQ(PinGeometry::scaledFrame(QRectF(0, 0, 200, 200), {50, 50}, 0.2), QRectF(40, 60, 120, 80));
    EXPECT_EQ(PinGeometry::clampScale(9), 5.0);
    EXPECT_EQ(PinGeometry::clampScale(0.01), 0.2);
    // A step multiplies the scale now shown, not the one last asked for, and stops at 5 above. The
    // lower limit is 0.2, or the scale that fits 460 wide where that is smaller. For 800 wide,
    // 0.125 is raised to 0.2, but for 4000 wide the limit is 460 / 4000 = 0.115, so 0.15 is
    // allowed.
    const struct {
        QSizeF picture;
        double shown, factor, scale;
    } steps[] = {
        {{800, 400}, 1, 1.25, 1.25},
        {{800, 400}, 0.25, 0.5, 0.2},
        {{800, 400}, 4.5, 1.25, 5.0},
        {{4000, 1000}, 0.115, 1.25, 0.14375}, // fitted to 460 wide: + from there
        {{4000, 1000}, 0.14375, 0.8, 0.115},
        {{4000, 1000}, 0.115, 0.8, 0.115}, // − stops at the fitted width
        {{4000, 1000}, 0.3, 0.5, 0.15},
        {{50, 50}, 2.4, 1.25, 3.0},
    };
    for (const auto& step : steps)
        EXPECT_NEAR(PinGeometry::stepScale(step.picture, step.shown, step.factor), step.scale, 1e-12)
            << step.picture.width() << " at " << step.shown << " × " << step.factor;
    // Collapsing and resizing both hold the top left corner, unlike scaling, which holds the
    // centre.
    EXPECT_EQ(PinGeometry::collapsedFrame(QRectF(300, 90, 460, 120)), QRectF(300, 90, 210, 38));
    // Dragging far past the corner would make both sides negative. The frame stops at 100 x 80, a
    // smaller limit than the one scaling uses.
    EXPECT_EQ(PinGeometry::resizedFrame(QRectF(300, 90, 460, 120), {-1000, -1000}), QRectF(300, 90, 100, 80));
    EXPECT_EQ(PinGeometry::resizedFrame(QRectF(300, 90, 460, 120), {40, 30}), QRectF(300, 90, 500, 150));
    double angle = 0;
    for (int i = 0; i < 4; ++i)
        angle = PinGeometry::turned(angle, true);
    // Four quarter turns must come back to exactly 0 and not 360, and a turn the other way from 0
    // must give 270 rather than -90.
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(PinGeometry::turned(0, false), 270);
    // Percentages are cut off, not rounded: 14.375 shows as 14 and 99.9 as 99.
    EXPECT_EQ(PinGeometry::percent(460.0 / 4000 * 1.25), 14);
    EXPECT_EQ(PinGeometry::percent(0.999), 99);
}

TEST(PinGeometry, KeysWithAndWithoutCtrl)
{
    using Kind = KeyAction::Kind;
    const Qt::KeyboardModifiers none;
    // With Ctrl held the text is a control character, so those rows can only be told apart by the
    // key code. Ctrl also changes the meaning of a key: C alone collapses, Ctrl+C copies, and Ctrl
    // with 1, minus or R is left to standard handling. Among the digits 5 means 0.5 and 0 means
    // full opacity. The character ½ is numeric without being such a digit, and it is swallowed
    // without an effect.
    const struct {
        int key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        KeyAction expected;
    } rows[] = {
        {Qt::Key_Escape, "\x1b", Qt::ShiftModifier, {Kind::close}},
        {Qt::Key_W, "\x17", Qt::ControlModifier, {Kind::close}},
        {Qt::Key_Space, " ", Qt::ControlModifier, {Kind::edit}},
        {Qt::Key_E, "\x05", Qt::ControlModifier, {Kind::edit}},
        {Qt::Key_C, "\x03", Qt::ControlModifier, {Kind::copy}},
        {Qt::Key_0, "0", none, {Kind::opacity, 1.0}},
        {Qt::Key_5, "5", none, {Kind::opacity, 0.5}},
        {Qt::Key_1, "1", Qt::ControlModifier, {Kind::standard}},
        {0, "½", none, {Kind::consumed}},
        {Qt::Key_Plus, "+", none, {Kind::scaleBy, 1.25}},
        {Qt::Key_Equal, "=", none, {Kind::scaleBy, 1.25}},
        {Qt::Key_Minus, "-", none, {Kind::scaleBy, 0.8}},
        {Qt::Key_Minus, "-", Qt::ControlModifier, {Kind::standard}},
        {Qt::Key_R, "r", none, {Kind::rotate, 0, true}},
        {Qt::Key_R, "R", Qt::ShiftModifier, {Kind::rotate, 0, false}},
        {Qt::Key_R, "\x12", Qt::ControlModifier, {Kind::standard}},
        {Qt::Key_H, "h", none, {Kind::flipHorizontal}},
        {Qt::Key_V, "V", Qt::ShiftModifier, {Kind::flipVertical}},
        {Qt::Key_C, "c", none, {Kind::collapse}},
        {Qt::Key_Q, "q", none, {Kind::standard}},
        {Qt::Key_Shift, "", Qt::ShiftModifier, {Kind::standard}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PinGeometry::keyAction(row.key, QString::fromUtf8(row.text), row.modifiers), row.expected)
            << row.key << " " << row.text;
}

TEST(PinGeometry, ScrollingFadesWithAltAndZoomsWithTheWheel)
{
    using Kind = ScrollAction::Kind;
    // One wheel notch changes the opacity by 0.02, so 0.5 goes to 0.52.
    EXPECT_EQ(PinGeometry::scrollAction(1, 0, false, Qt::AltModifier, 0.5), (ScrollAction{Kind::opacity, 0.52}));
    // Alt turns a wheel sideways on X11: the sideways delta counts then.
    EXPECT_EQ(PinGeometry::scrollAction(0, -1, false, Qt::AltModifier, 0.5), (ScrollAction{Kind::opacity, 0.48}));
    // Opacity is held between 0.1 and 1, so a pin cannot be scrolled out of sight. The Meta key
    // works like Alt here.
    EXPECT_EQ(PinGeometry::scrollAction(-100, 0, true, Qt::AltModifier, 0.5), (ScrollAction{Kind::opacity, 0.1}));
    EXPECT_EQ(PinGeometry::scrollAction(100, 0, true, Qt::MetaModifier, 0.5), (ScrollAction{Kind::opacity, 1.0}));
    // The zoom factor depends on the direction alone: a delta of 1 and, further down, a delta of 3
    // with Ctrl both give 1.05.
    EXPECT_EQ(PinGeometry::scrollAction(1, 0, false, {}, 1), (ScrollAction{Kind::scaleBy, 1.05}));
    EXPECT_EQ(PinGeometry::scrollAction(-1, 0, false, {}, 1), (ScrollAction{Kind::scaleBy, 0.95}));
    // A tiny movement must neither zoom nor fade, hence ignored.
    EXPECT_EQ(PinGeometry::scrollAction(0.01, 0, false, {}, 1).kind, Kind::ignored);
    EXPECT_EQ(PinGeometry::scrollAction(3, 0, true, Qt::ControlModifier, 1), (ScrollAction{Kind::scaleBy, 1.05}));
    // When the third argument is true, scrolling without a modifier is passed on instead of
    // zooming, which is the difference from the wheel rows above.
    EXPECT_EQ(PinGeometry::scrollAction(3, 0, true, {}, 1).kind, Kind::passOn);
}

// ---- cards ------------------------------------------------------------------

TEST(PinCards, TextCardSizesAndHeaders)
{
    // Exactly 100 characters is the last length that gets the narrow card; one more makes it 520
    // wide.
    const QString hundred(100, QLatin1Char('a'));
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty << QStringLiteral("line %1").arg(i);
    QStringList forty = thirty;
    for (int i = 30; i < 40; ++i)
        forty << QStringLiteral("line %1").arg(i);
    // The heights agree with 19 per line plus 68: four lines give 144 and 24 lines give 524. A
    // single line would come to 87 and gets the minimum of 120. Thirty and forty lines stay at
    // 524, so the card does not grow beyond that. In the last row the blank line counts as one of
    // the four.
    const struct {
        QString text;
        QSize size;
    } rows[] = {
        {QStringLiteral("Quorvel"), {380, 120}},
        {hundred, {380, 120}},
        {hundred + QLatin1Char('b'), {520, 120}},
        {thirty.join(QLatin1Char('\n')), {520, 524}},
        {forty.join(QLatin1Char('\n')), {520, 524}},
        {thirty.mid(0, 24).join(QLatin1Char('\n')), {520, 524}},
        {QStringLiteral("a\n\nb\nc"), {380, 144}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PinCards::textCardSize(row.text), row.size) << row.text.left(20).toStdString();
        // The drawn card must have the computed size, since both are compared with the same
        // expected value.
        EXPECT_EQ(PinCards::makeTextCard(row.text).size(), row.size);
    }
    // A reader counts "é" made of two code points as one character.
    EXPECT_EQ(PinCards::characterCount(QStringLiteral("e\u0301") + QString(99, QLatin1Char('x'))), 100);
    EXPECT_EQ(PinCards::makeColorSwatchCard(AnnotationColor::Named::red).size(), QSize(280, 180));
}

TEST(PinCards, CodeTestAndLineColours)
{
    // The test for code is deliberately loose: the word "let" inside a sentence is enough.
    // Capitalised "Letters" and "Var" do not count, and a brace needs its closing partner.
    EXPECT_TRUE(PinCards::isCodeSnippet(QStringLiteral("Then let it be.")));
    EXPECT_TRUE(PinCards::isCodeSnippet(QStringLiteral("if a == b")));
    EXPECT_TRUE(PinCards::isCodeSnippet(QStringLiteral("{ x }")));
    EXPECT_FALSE(PinCards::isCodeSnippet(QStringLiteral("{ open only")));
    EXPECT_FALSE(PinCards::isCodeSnippet(QStringLiteral("Letters to Var")));
    const QColor comment = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
    // Leading spaces and tabs are skipped before the start of the line decides its colour.
    EXPECT_EQ(PinCards::syntaxColor(QStringLiteral("  // note")), comment);
    EXPECT_EQ(PinCards::syntaxColor(QStringLiteral("\t# heading")), comment);
    EXPECT_EQ(PinCards::syntaxColor(QStringLiteral("import os")), QColor::fromRgbF(0.95f, 0.55f, 0.75f, 1));
    EXPECT_EQ(PinCards::syntaxColor(QStringLiteral("def run():")), QColor::fromRgbF(0.45f, 0.85f, 1.0f, 1));
    EXPECT_EQ(PinCards::syntaxColor(QStringLiteral("x = 1")), QColor::fromRgbF(0.92f, 0.92f, 0.92f, 1));
}

TEST(PinCards, TheSwatchIsFilledWithItsColourAndLabelledInContrast)
{
    // Returns the number of nearly white and nearly black pixels in the label's area. The limits
    // leave out the swatch colours tested below: qGray gives 215 for pure yellow, under 235, and
    // 39 for pure blue, over 20, so what is counted comes from the label and not from its
    // background.
    const auto labelInk = [](const AnnotationColor& colour) {
        // The hexadecimal label sits in the swatch's middle: count its light and dark pixels there.
        const QImage card = PinCards::makeColorSwatchCard(colour);
        int light = 0;
        int dark = 0;
        for (int y = 50; y < 82; ++y)
            for (int x = 80; x < 200; ++x) {
                const int grey = qGray(card.pixel(x, y));
                // Each comparison adds 1 or 0, so the two sums are pixel counts.
                light += grey > 235;
                dark += grey < 20;
            }
        return std::pair(light, dark);
    };
    const QImage yellow = PinCards::makeColorSwatchCard(AnnotationColor(1, 1, 0, 1));
    // The point 30, 40 lies inside the swatch but outside the area where the label is counted.
    EXPECT_EQ(QColor(yellow.pixel(30, 40)), QColor(255, 255, 0)) << "filled with the colour";
    EXPECT_GT(labelInk(AnnotationColor(1, 1, 0, 1)).second, 20) << "yellow: black label";
    EXPECT_GT(labelInk(AnnotationColor(0, 0, 1, 1)).first, 20) << "blue: white label";
    // Half transparent: the dark card shows through the swatch.
    const QImage half = PinCards::makeColorSwatchCard(AnnotationColor(1, 0, 0, 0.5));
    // An opaque swatch would have a red value of 255 here. At half opacity the dark card pulls it
    // well below that.
    EXPECT_LT(qRed(half.pixel(30, 40)), 200);
}

// ---- the manager and the clipboard ---------------------------------------

class Pins : public ::testing::Test {
protected:
    Pins() { make(); }

    // May be called again within a test to rebuild the manager with other conditions. Passing
    // false leaves the fake Alt monitor unavailable for the rest of that test.
    void make(bool altOffered = true)
    {
        // The old manager goes first, because it was given the address of the fake Alt monitor and
        // callbacks into this fixture, and the fake is changed next.
        manager.reset();
        if (!altOffered)
            alt.unavailable = QStringLiteral("no Alt here");
        PinnedScreenshotManager::Dependencies d{clipboard};
        // Stands in for text recognition with a future that is already finished on return. It
        // holds recognizedText if that is set and an exception otherwise. The member is read at
        // each call, so a test can change the answer between two calls.
        d.recognizeText = [this](const QImage&) {
            ++recognitions;
            QPromise<QString> promise;
            QFuture<QString> future = promise.future();
            promise.start();
            if (recognizedText)
                promise.addResult(*recognizedText);
            else
                promise.setException(std::make_exception_ptr(QUnhandledException()));
            promise.finish();
            return future;
        };
        // Keeps the update callback so that a test can play the editor and send a picture back
        // whenever it likes, even after the pin has closed.
        d.openInEditor = [this](const QImage& image, const QString& title, std::function<void(const QImage&)> onUpdate) {
            edited.append(image);
            editorTitles.append(title);
            update = std::move(onUpdate);
        };
        d.altKeys = &alt;
        // A fixed area makes the pins' positions independent of the screen the test runs on.
        d.visibleArea = [] { return std::optional<QRect>(QRect(0, 28, 1280, 772)); };
        d.confirmCloseAll = [this](QWidget*, int count) {
            askedCounts.append(count);
            return closeAllAnswer;
        };
        d.schedule = schedule.function();
        // Without animation a frame has its final value as soon as the call returns, so tests can
        // compare it at once.
        d.animationMs = 0;
        manager = std::make_unique<PinnedScreenshotManager>(std::move(d));
    }

    // The reference belongs to the manager. After the pin is closed it stays usable only until
    // settle() has run.
    PinnedScreenshotWindowController& pin(QSize size)
    {
        return *manager->pin(picture(size));
    }
    // Lets the pins a close gave up go.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    test::FakeClipboardSource clipboard;
    test::FakeAltKeyMonitor alt;
    PinToastClock schedule;
    // Left unset, the recognition future fails with an exception instead of giving text.
    std::optional<QString> recognizedText;
    int recognitions = 0;
    QList<QImage> edited;
    QStringList editorTitles;
    // The callback last handed to the editor; empty until a pin has been opened for editing.
    std::function<void(const QImage&)> update;
    QList<int> askedCounts;
    bool closeAllAnswer = true;
    QTemporaryDir files;
    // Declared last so that it is destroyed first, while the fakes and lists its callbacks refer
    // to still exist.
    std::unique_ptr<PinnedScreenshotManager> manager;
};

TEST_F(Pins, PinningTheClipboardPicksPictureThenFileThenColourThenText)
{
    const QString file = files.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(picture({300, 200}).save(file));
    const QString huge = files.filePath(QStringLiteral("huge.png"));
    test::writeFile(huge, pngHeaderOnly({30000, 30000}));
    // The row for the huge file depends on this: the size has to be readable from the header
    // alone. At four bytes a pixel, 30000 x 30000 would need about 3.6 GB once decoded.
    ASSERT_EQ(QImageReader(huge).size(), QSize(30000, 30000)) << "the header is read as it says";
    const QImage image = picture({64, 48});

    // Puts in a decoder that returns the pixels on demand and leaves the encoder empty. The
    // picture is captured by copy because the content outlives this call.
    const auto withImage = [&](ClipboardContent content, QImage pixels) {
        content.image = ClipboardImage{pixels.size(), {}, [pixels] { return pixels; }};
        return content;
    };
    const auto text = [](const QString& t) {
        ClipboardContent content;
        content.plainText = t;
        return content;
    };
    const auto urls = [](const QList<QUrl>& list, std::optional<QString> plain = std::nullopt) {
        ClipboardContent content;
        content.urls = list;
        content.plainText = plain;
        return content;
    };
    // An empty expected size means that nothing may be pinned. The rows fix the order of choice: a
    // picture wins over the text beside it, and an address that yields no picture falls back to
    // its text if it has any. The last file row but one names a folder, so a path that exists is
    // not enough.
    const struct {
        const char* what;
        ClipboardContent content;
        std::optional<QSize> pinned;
    } rows[] = {
        {"a picture beside text", withImage(text(QStringLiteral("ignored")), image), QSize(64, 48)},
        {"a colour's text", text(QStringLiteral("  #ff8800\n")), PinCards::swatchSize},
        {"a word of hex letters is a colour", text(QStringLiteral("bad")), PinCards::swatchSize},
        {"rgb() text", text(QStringLiteral("rgb(10, 20, 30)")), PinCards::swatchSize},
        {"plain text", text(QStringLiteral("\n\nHello pins\n\n")), QSize(380, 120)},
        {"blank text", text(QStringLiteral(" \n\t ")), std::nullopt},
        {"nothing", ClipboardContent{}, std::nullopt},
        {"a picture file", urls({QUrl::fromLocalFile(file)}), QSize(300, 200)},
        {"a web address is never fetched", urls({QUrl(QStringLiteral("http://127.0.0.1:9/x.png"))}), std::nullopt},
        {"a web address with its text", urls({QUrl(QStringLiteral("https://example.org/x.png"))},
                                               QStringLiteral("https://example.org/x.png")),
         QSize(380, 120)},
        {"a file that is no picture", urls({QUrl::fromLocalFile(files.path())}), std::nullopt},
        {"a 30000 x 30000 header", urls({QUrl::fromLocalFile(huge)}), std::nullopt},
    };
    for (const auto& row : rows) {
        clipboard.copy(row.content);
        PinnedScreenshotWindowController* pinned = manager->pinFromClipboard();
        // No pin is reported as a null pointer, so these rows must leave the loop before the
        // pointer is used.
        if (!row.pinned) {
            EXPECT_EQ(pinned, nullptr) << row.what;
            continue;
        }
        ASSERT_NE(pinned, nullptr) << row.what;
        EXPECT_EQ(pinned->currentImage().size(), *row.pinned) << row.what;
    }
    // A picture above the limit on the clipboard itself is refused too.
    ClipboardContent tooLarge;
    tooLarge.image = ClipboardImage{QSize(30000, 30000), [] { return std::optional<QByteArray>(); }, {}};
    EXPECT_FALSE(PinnedScreenshotManager::pinnablePicture(tooLarge, nullptr));
    // The encoder stands in where the clipboard has no decoded pixels.
    ClipboardContent encoded;
    // The PNG is made only when the encoder is called, and the decoder is left empty, so a picture
    // of 10 x 10 can come from nowhere but these bytes.
    encoded.image = ClipboardImage{QSize(10, 10), [] {
                                       QByteArray png;
                                       QBuffer buffer(&png);
                                       buffer.open(QIODevice::WriteOnly);
                                       picture({10, 10}).save(&buffer, "PNG");
                                       return std::optional<QByteArray>(png);
                                   },
                                   {}};
    EXPECT_EQ(PinnedScreenshotManager::pinnablePicture(encoded, nullptr)->size(), QSize(10, 10));
}

TEST_F(Pins, TheListKeepsOpenPinsAndTheCascadeOnlyGrows)
{
    QList<QPoint> places;
    for (int i = 0; i < 9; ++i)
        places.append(pin({400, 300}).frame().topLeft());
    // The nine pins have the numbers 0 to 8, and number 8 wraps round to the first place.
    EXPECT_EQ(places[8], places[0]) << "the ninth takes the first one's place";
    EXPECT_EQ(places[1], places[0] + QPoint(-28, 28));
    EXPECT_EQ(manager->activePinCount(), 9);

    manager->closeAll();
    settle();
    EXPECT_EQ(manager->activePinCount(), 0);
    // Closing does not reset the numbering. This pin is number 9, and 9 modulo 8 is 1, so it takes
    // the second place.
    EXPECT_EQ(pin({400, 300}).frame().topLeft(), places[1]) << "after closing all, the cascade goes on";
    manager->closeAll();
    manager->closeAll(); // with none open
    EXPECT_TRUE(manager->pinned().isEmpty());

    PinnedScreenshotWindowController* a = &pin({100, 100});
    PinnedScreenshotWindowController* b = &pin({100, 100});
    PinnedScreenshotWindowController* c = &pin({100, 100});
    // The spy is attached after the three pins were made, so it sees the signal of the close
    // alone.
    QSignalSpy counts(manager.get(), &PinnedScreenshotManager::activePinCountChanged);
    b->close();
    // The list is right as soon as close() returns, before the closed pin is actually deleted, and
    // the others keep their order.
    EXPECT_EQ(manager->pinned(), (QList<PinnedScreenshotWindowController*>{a, c}));
    EXPECT_EQ(counts.size(), 1);
    EXPECT_EQ(counts.last().first().toInt(), 2);
    settle();
}

TEST_F(Pins, CloseAllPinsFromAPinAsksWhenMoreThanOneIsOpen)
{
    PinnedScreenshotWindowController& only = pin({200, 200});
    only.closeAllPins();
    EXPECT_TRUE(askedCounts.isEmpty()) << "one pin closes without a question";
    EXPECT_EQ(manager->activePinCount(), 0);
    settle();

    PinnedScreenshotWindowController& first = pin({200, 200});
    pin({200, 200});
    pin({200, 200});
    // The answer is set to no first, so the same pins can be used again for the yes case.
    closeAllAnswer = false;
    first.closeAllPins();
    EXPECT_EQ(askedCounts, QList<int>{3});
    EXPECT_EQ(manager->activePinCount(), 3) << "kept when the answer is no";
    closeAllAnswer = true;
    // From the context menu of any pin, the one whose menu it is included.
    for (const PinMenu::Entry& entry : PinMenu::entries(first))
        if (entry.text == QStringLiteral("Close All Pins"))
            entry.run();
    // The second 3 shows that the menu entry asks the same question as the direct call, and that
    // the refusal before it had left the three pins open.
    EXPECT_EQ(askedCounts, (QList<int>{3, 3}));
    EXPECT_EQ(manager->activePinCount(), 0);
    settle();
}

// ---- one pin ------------------------------------------------------------------

TEST_F(Pins, ZoomStepsFromTheWidthThePanelShows)
{
    PinnedScreenshotWindowController& wide = pin({4000, 1000});
    EXPECT_EQ(wide.frame().size(), QSize(460, 120));
    // The state reports 1.0 until the first zoom, although the panel shows 4000 pixels in 460.
    // Zooming therefore has to start from the frame's width and not from this value.
    EXPECT_EQ(wide.state().zoomScale(), 1.0);
    wide.scaleBy(PinGeometry::zoomInFactor);
    EXPECT_DOUBLE_EQ(wide.state().zoomScale(), 460.0 / 4000 * 1.25);
    EXPECT_EQ(wide.state().toastMessage(), QStringLiteral("Zoom: 14%"));
    // The new scale 0.14375 times 4000 gives 575, which is also 460 x 1.25.
    EXPECT_EQ(wide.frame().width(), 575) << "+ grows the pin it shows by a quarter, not up to 0.2";
    wide.scaleBy(PinGeometry::zoomOutFactor);
    wide.scaleBy(PinGeometry::zoomOutFactor);
    // The first step back gives 0.115. The second would give 0.092 but is held at the fitted
    // width.
    EXPECT_NEAR(wide.state().zoomScale(), 460.0 / 4000, 1e-12) << "− goes back to the fitted width, never up to 0.2";
    EXPECT_EQ(wide.frame().width(), 460);

    PinnedScreenshotWindowController& tiny = pin({40, 30});
    for (int i = 0; i < 20; ++i)
        tiny.scaleBy(PinGeometry::zoomInFactor);
    // The pin starts 160 wide, four times the picture, so a single step already reaches 5. The
    // frame is then 40 x 5 by 30 x 5.
    EXPECT_EQ(tiny.state().zoomScale(), 5.0) << "repeated + stops at 5";
    EXPECT_EQ(tiny.frame().size(), QSize(200, 150));

    PinnedScreenshotWindowController& small = pin({50, 50});
    small.setScale(0.2, false);
    // At 0.2 the picture would be 10 wide, so the frame stops at its minimum while the state still
    // keeps 0.2.
    EXPECT_EQ(small.frame().size(), QSize(120, 80));
    EXPECT_EQ(small.state().zoomScale(), 0.2);
    small.scaleBy(PinGeometry::zoomInFactor);
    EXPECT_DOUBLE_EQ(small.state().zoomScale(), 3.0) << "120 ÷ 50 × 1.25: the factor goes by the panel's width";
    // Zoom out on a narrow picture: the 120-point width holds, each step asks the same.
    for (int i = 0; i < 10; ++i)
        small.scaleBy(PinGeometry::zoomOutFactor);
    // From 3.0 the first step gives 2.4, a width of 120. Each later step asks for 2.4 x 0.8 =
    // 1.92, or 96 wide, but the frame stays at 120, so the next step starts from 2.4 again and the
    // value does not sink further.
    EXPECT_DOUBLE_EQ(small.state().zoomScale(), 120.0 / 50 * 0.8);

    // The toolbar's zoom buttons do the same: 800 wide showing 800, out then in.
    PinnedScreenshotWindowController& even = pin({800, 400});
    // The pin opens 460 wide, so it is first set to its full 800 to make the steps come out even.
    // Out gives 640, which is 0.8, and 640 x 1.25 is 800 again.
    even.setScale(1, false);
    ASSERT_EQ(even.frame().width(), 800);
    even.panel()->view()->trigger(PinControl::zoomOut);
    EXPECT_DOUBLE_EQ(even.state().zoomScale(), 0.8);
    even.panel()->view()->trigger(PinControl::zoomIn);
    EXPECT_DOUBLE_EQ(even.state().zoomScale(), 1.0);
}

TEST_F(Pins, KeysReachThePinThroughItsPanel)
{
    PinnedScreenshotWindowController& p = pin({300, 200});
    QWidget* panel = p.panel();
    QTest::keyClick(panel, Qt::Key_5);
    EXPECT_EQ(p.state().opacity(), 0.5);
    EXPECT_EQ(p.state().toastMessage(), QStringLiteral("Opacity: 50%"));
    QTest::keyClick(panel, Qt::Key_0);
    EXPECT_EQ(p.state().opacity(), 1.0);
    QTest::keyClick(panel, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(p.state().opacity(), 1.0) << "Ctrl+1 is not the pin's";
    QTest::keyClick(panel, Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(p.state().rotationAngle(), 270);
    QTest::keyClick(panel, Qt::Key_H);
    EXPECT_TRUE(p.state().isFlippedHorizontal());
    QTest::keyClick(panel, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(clipboard.writes.size(), 1);
    EXPECT_TRUE(clipboard.writes.last().pngImage);
    EXPECT_FALSE(p.state().isCollapsed()) << "Ctrl+C copies, it does not collapse";
    // The pin has been turned and mirrored by now. A copy with the turn applied would measure 200
    // x 300.
    EXPECT_EQ(QImage::fromData(*clipboard.writes.last().pngImage).size(), QSize(300, 200))
        << "the stored picture, not turned or mirrored";
    QTest::keyClick(panel, Qt::Key_Space);
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(editorTitles.last(), QStringLiteral("Quorvel — Edit Pinned Screenshot"));
    // The Studio's picture comes back into the pin, which keeps its frame.
    const QRect frame = p.frame();
    // Calls the callback the pin gave to the editor, as saving there would. The size changes while
    // the frame does not, so the new picture is shown in the old frame.
    update(picture({120, 90}, Qt::red));
    EXPECT_EQ(p.currentImage().size(), QSize(120, 90));
    EXPECT_EQ(p.state().currentImage().size(), QSize(120, 90));
    EXPECT_EQ(p.state().toastMessage(), QStringLiteral("Pin Updated!"));
    EXPECT_EQ(p.frame(), frame);
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_EQ(manager->activePinCount(), 0);
    // The deletion has to be carried out before the next line, because the point is a callback
    // that outlives its pin.
    settle();
    update(picture({10, 10})); // the pin is gone: dropped
}

TEST_F(Pins, ToastsClearOnlyTheirOwnText)
{
    // The state is built on its own, without a manager, but with the fixture's clock, so the two
    // clears wait in the order the toasts were shown.
    PinViewState state(picture({10, 10}), schedule.function());
    state.showToast(QStringLiteral("first"));
    state.showToast(QStringLiteral("second"));
    // This is the clear that belongs to "first". It compares the text and finds another one
    // showing.
    schedule.runFirst();
    EXPECT_EQ(state.toastMessage(), QStringLiteral("second")) << "an older clear leaves a newer toast";
    schedule.runFirst();
    EXPECT_FALSE(state.toastMessage());
    state.showToast(QStringLiteral("same"));
    state.showToast(QStringLiteral("same"));
    schedule.runFirst();
    // Clears are matched by text and not by a number, so the first one removes the toast even
    // though it was shown again. The second clear is still waiting at this point.
    EXPECT_FALSE(state.toastMessage()) << "the same text shown again goes with the first clear";
}

TEST_F(Pins, CollapseKeepsTheCornerAndExpandingRestoresTheFrame)
{
    PinnedScreenshotWindowController& p = pin({400, 300});
    const QRect expanded = p.frame();
    QTest::keyClick(p.panel(), Qt::Key_C);
    EXPECT_TRUE(p.state().isCollapsed());
    // The expected bar keeps the top left corner of the open frame and has a fixed size.
    EXPECT_EQ(p.frame(), QRect(expanded.topLeft(), QSize(210, 38)));
    PinnedScreenshotView* view = p.panel()->view();
    EXPECT_TRUE(view->isControlShown(PinControl::pillExpand));
    EXPECT_FALSE(view->isControlShown(PinControl::compactClose));
    EXPECT_TRUE(view->contextMenuTexts().contains(QStringLiteral("Expand to Full Size")));
    view->trigger(PinControl::pillExpand);
    // The whole frame from before the collapse has to come back, position and size, not a newly
    // computed one.
    EXPECT_EQ(p.frame(), expanded);
    EXPECT_FALSE(p.state().isCollapsed());
    // A tap on the bar (outside its buttons) expands it too.
    p.toggleCollapse();
    // The bar is 38 high, so y = 19 is its middle, and x = 60 lies between the controls at its
    // ends.
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(60, 19));
    EXPECT_FALSE(p.state().isCollapsed());
}

TEST_F(Pins, TheResizeHandleKeepsTheTopLeftCornerAndStopsAtTheSmallestFrame)
{
    PinnedScreenshotWindowController& p = pin({400, 300});
    PinnedScreenshotView* view = p.panel()->view();
    // The handle is shown only while hovering, so without this the lookup below would not find it.
    p.state().setHovering(true);
    const QRect before = p.frame();
    const QPoint handle = view->rect().bottomRight() - QPoint(12, 12);
    // Confirms that the point 12 in from the corner really is the handle, so the drag below
    // resizes and does not act on something else.
    ASSERT_EQ(view->controlAt(handle), PinControl::resizeHandle);
    QTest::mousePress(view, Qt::LeftButton, {}, handle);
    QTest::mouseMove(view, handle - QPoint(1000, 1000));
    // The frame already follows during the drag, before the button is released, and stops at its
    // smallest size.
    EXPECT_EQ(p.frame(), QRect(before.topLeft(), QSize(100, 80)));
    QTest::mouseRelease(view, Qt::LeftButton, {}, handle - QPoint(1000, 1000));
    // After the release the zoom is derived from the new width: 100 of 400 is 0.25. The height has
    // no part in it.
    EXPECT_DOUBLE_EQ(p.state().zoomScale(), 100.0 / 400);
    EXPECT_EQ(p.state().toastMessage(), QStringLiteral("Size: 25%"));
}

TEST_F(Pins, WhatTheViewShowsFollowsHoverClickThroughAndCollapse)
{
    PinnedScreenshotWindowController& p = pin({400, 300});
    PinnedScreenshotView* view = p.panel()->view();
    // Gives the close button, the resize handle and the small close button, in this order, so one
    // comparison covers the three.
    const auto shown = [&] {
        return std::tuple(view->isControlShown(PinControl::close), view->isControlShown(PinControl::resizeHandle),
                          view->isControlShown(PinControl::compactClose));
    };
    EXPECT_EQ(shown(), std::tuple(false, false, true)) << "not hovering";
    p.state().setHovering(true);
    EXPECT_EQ(shown(), std::tuple(true, true, false)) << "hovering";
    EXPECT_EQ(view->toolbarOpacity(), 1.0);
    p.setClickThrough(true);
    EXPECT_EQ(shown(), std::tuple(false, false, false)) << "click-through hides the bar while hovering";
    EXPECT_EQ(view->toolbarOpacity(), 0.0);
    QEvent leave(QEvent::Leave);
    // A leave event would normally end the hover. A window that lets clicks through may be left at
    // any time, so the state must ignore the event until click-through is off again.
    QCoreApplication::sendEvent(view, &leave);
    EXPECT_TRUE(p.state().isHovering()) << "click-through freezes the hover";
    p.setClickThrough(false);
    EXPECT_EQ(shown(), std::tuple(true, true, false)) << "back at once while still hovering";
    // A narrow pin leaves out the buttons that would run into its close button.
    const PinViewLayout narrow = PinViewLayout::make({160, 120}, true);
    EXPECT_TRUE(narrow.rectOf(PinControl::close));
    EXPECT_TRUE(narrow.rectOf(PinControl::edit));
    EXPECT_FALSE(narrow.rectOf(PinControl::clickThrough));
    const PinViewLayout full = PinViewLayout::make({460, 120}, true);
    // The full set of 13 controls fits at 460 wide. At 160 the row is cut short, but the close
    // button keeps its place.
    EXPECT_EQ(full.toolbarControls.size(), 13);
    EXPECT_LT(full.rectOf(PinControl::clickThrough)->right(), full.rectOf(PinControl::close)->left());
    // With the second argument false, as when Alt cannot be watched, the button is left out
    // however much room there is.
    EXPECT_FALSE(PinViewLayout::make({460, 120}, false).rectOf(PinControl::clickThrough));
    // Tooltips say what each control does, with this computer's keys.
    p.setOpacity(0.25);
    EXPECT_EQ(view->helpText(PinControl::opacity), QStringLiteral("Opacity & Translucency (25%)"));
    EXPECT_EQ(view->helpText(PinControl::copy), QStringLiteral("Copy Image (Ctrl+C)"));
}

TEST_F(Pins, ClickThroughPassesClicksUntilAltIsHeld)
{
    PinnedScreenshotWindowController& p = pin({400, 300});
    PinnedScreenshotWindowController& other = pin({200, 100});
    QWindow* window = p.panel()->windowHandle();
    // The input flag lives on the native window, so the panel must already have one before its
    // flags can be read.
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(alt.watching) << "Alt is watched only while a pin lets clicks through";
    p.setClickThrough(true);
    EXPECT_TRUE(alt.watching);
    EXPECT_TRUE(p.passesClicks());
    // The pin's own answer and the window flag are checked side by side, because the flag is what
    // actually sends clicks to the window below.
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_EQ(p.state().toastMessage(), QStringLiteral("Click-Through ON · Hold Alt to interact"));
    EXPECT_FALSE(other.passesClicks());
    alt.press();
    // Holding Alt suspends click-through without switching it off, which is why letting go brings
    // it back without another call.
    EXPECT_FALSE(p.passesClicks()) << "Alt held: the pin takes clicks";
    EXPECT_FALSE(window->flags().testFlag(Qt::WindowTransparentForInput));
    alt.release();
    EXPECT_TRUE(p.passesClicks());
    EXPECT_TRUE(p.panel()->view()->contextMenuTexts().contains(QStringLiteral("Disable Click-Through")));
    p.setClickThrough(false);
    // Turning it off on the only pin that used it ends the watching, since the other pin never
    // asked for it.
    EXPECT_FALSE(alt.watching);
    EXPECT_FALSE(window->flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(p.panel()->view()->contextMenuTexts().contains(QStringLiteral("Enable Click-Through (Hold Alt)")));
}

TEST_F(Pins, WithoutTheAltKeysClickThroughIsNotOffered)
{
    // Rebuilds the manager after the monitor was marked unavailable, as the constructor had
    // already made one with Alt on offer.
    make(false);
    PinnedScreenshotWindowController& p = pin({400, 300});
    EXPECT_FALSE(p.canClickThrough());
    p.setClickThrough(true);
    // The request is refused and the state stays off. The toast gives the monitor's own reason, so
    // the user learns why.
    EXPECT_FALSE(p.state().isClickThrough());
    EXPECT_EQ(p.state().toastMessage(), QStringLiteral("no Alt here"));
    const QStringList menu = p.panel()->view()->contextMenuTexts();
    EXPECT_FALSE(menu.contains(QStringLiteral("Enable Click-Through (Hold Alt)")));
    EXPECT_EQ(menu.first(), QStringLiteral("Close Pin (Double-Click / Esc)"));
    EXPECT_EQ(menu.last(), QStringLiteral("Close All Pins"));
}

TEST_F(Pins, MenuPresetsAndTheOpacityPopoverGoThroughTheController)
{
    PinnedScreenshotWindowController& p = pin({800, 400});
    const QList<PinMenu::Entry> scales = PinMenu::scalePresets(p);
    ASSERT_EQ(scales.size(), 9);
    // The entries are picked by position, so changing the order of the presets changes what this
    // runs.
    scales.at(1).run(); // 50 %
    EXPECT_EQ(p.state().zoomScale(), 0.5);
    EXPECT_EQ(p.frame().size(), QSize(400, 200));
    PinMenu::opacityPresets(p).at(4).run();
    EXPECT_EQ(p.state().opacity(), 0.2);

    p.state().setHovering(true);
    PinnedScreenshotView* view = p.panel()->view();
    view->trigger(PinControl::opacity);
    PinOpacityPopover* popover = view->opacityPopover();
    EXPECT_TRUE(p.state().showsOpacityPopover());
    EXPECT_TRUE(popover->isVisible());
    EXPECT_EQ(popover->percentLabel()->text(), QStringLiteral("20%"));
    // One slider step is 5 percent, so 7 stands for 35 percent. The change goes through the
    // controller, which is why the toast appears as well.
    popover->slider()->setValue(7); // 35 %
    EXPECT_DOUBLE_EQ(p.state().opacity(), 0.35);
    EXPECT_EQ(p.state().toastMessage(), QStringLiteral("Opacity: 35%"));
    popover->chips().at(3)->click();
    EXPECT_DOUBLE_EQ(p.state().opacity(), 0.8);
    popover->hide();
    // Hiding the popover itself must report back to the state, or the pin would go on believing
    // that it is open.
    EXPECT_FALSE(p.state().showsOpacityPopover());

    p.resetTransforms();
    EXPECT_EQ(p.state().opacity(), 1.0);
    EXPECT_EQ(p.state().zoomScale(), 1.0);
    EXPECT_EQ(p.state().toastMessage(), QStringLiteral("Transforms Reset"));
}

TEST_F(Pins, ExtractTextCopiesWhatItReadsOrSaysNoneWasFound)
{
    PinnedScreenshotWindowController& p = pin({300, 200});
    recognizedText = QStringLiteral("read text");
    p.extractText();
    // The result is delivered through the event loop even though the fake's future is already
    // finished, so the test has to wait for the toast.
    ASSERT_TRUE(test::waitUntil([&] { return p.state().toastMessage() == QStringLiteral("Copied OCR text!"); }));
    EXPECT_EQ(clipboard.writes.last().plainText, QStringLiteral("read text"));
    // From here the fake's future carries an exception. The user sees the same message as for a
    // picture without text.
    recognizedText.reset();
    const qsizetype writes = clipboard.writes.size();
    p.extractText();
    ASSERT_TRUE(test::waitUntil([&] { return p.state().toastMessage() == QStringLiteral("No text found"); }));
    EXPECT_EQ(clipboard.writes.size(), writes) << "the clipboard is left alone";
    // A picture without pixels is not read at all.
    PinnedScreenshotWindowController& empty = *manager->pin(QImage());
    empty.extractText();
    EXPECT_EQ(empty.state().toastMessage(), QStringLiteral("Could not process image"));
    // The two calls on the first pin are the only ones counted, so the empty picture was turned
    // away before the recogniser.
    EXPECT_EQ(recognitions, 2);
}

// The cards and the pin's looks on one sheet in the build folder.
TEST_F(Pins, ContactSheetOfCardsAndPinStates)
{
    test::ContactSheet sheet;
    sheet.add(QStringLiteral("colour swatch"), PinCards::makeColorSwatchCard(AnnotationColor(0.2, 0.68, 0.9, 1)));
    sheet.add(QStringLiteral("half-transparent swatch"), PinCards::makeColorSwatchCard(AnnotationColor(1, 0.8, 0, 0.5)));
    sheet.add(QStringLiteral("code"), PinCards::makeTextCard(QStringLiteral(
                                          "import os\n// the entry\nfunc main() {\n    let x = 1\n    return x == 1\n}")));
    QStringList many;
    for (int i = 1; i <= 30; ++i)
        many << QStringLiteral("- item %1").arg(i);
    sheet.add(QStringLiteral("markdown, 30 lines"),
              PinCards::makeTextCard(QStringLiteral("# Notes ## on pins\n") + many.join(QLatin1Char('\n'))));
    sheet.newRow();

    PinnedScreenshotWindowController& p = pin({640, 400});
    PinnedScreenshotView* view = p.panel()->view();
    // Pending events are handled first, so that repaints and layout changes have happened before
    // the view is drawn onto the sheet.
    const auto shot = [&](const QString& caption) {
        QCoreApplication::processEvents();
        sheet.add(caption, view);
    };
    shot(QStringLiteral("resting"));
    p.state().setHovering(true);
    shot(QStringLiteral("hover: toolbar and handle"));
    // These three changes are made in one go, so the shot shows them together. The toast in it is
    // the last one shown, and it stays because the fixture's clock never clears it here.
    p.setOpacity(0.3);
    p.rotate(true);
    p.flipHorizontal();
    shot(QStringLiteral("30 %, turned, mirrored, toast"));
    p.setClickThrough(true);
    shot(QStringLiteral("click-through"));
    // Click-through has to end before the collapsed shot, which would otherwise show both states
    // at once.
    p.setClickThrough(false);
    sheet.newRow();
    p.toggleCollapse();
    shot(QStringLiteral("collapsed"));
    PinnedScreenshotWindowController& narrow = pin({160, 120});
    narrow.state().setHovering(true);
    QCoreApplication::processEvents();
    sheet.add(QStringLiteral("narrow pin"), narrow.panel()->view()->grab().toImage());
    const QString path = sheet.save(QStringLiteral("pinned-screenshots.png"));
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace
} // namespace quorvel
