// Runs one capture of the X11 capture layer on the display in $DISPLAY and
// prints how it ended: `capture_probe MODE OUTPUT.png`, MODE one of area,
// escape, window, full, hidden, or a colour pick: sample, sample-escape. A
// window of known pixels is shown first (green, a red square in its top-left
// corner); area drags, window clicks and picks are played with QTest on the
// overlay.
#include "QuorvelKit/Platform/CaptureTool.h"
#include "QuorvelKit/Platform/Linux/X11/CaptureOverlayWindow.h"
#include "QuorvelKit/Platform/Linux/X11/ColorSamplerOverlayWindow.h"
#include "QuorvelKit/Platform/Linux/X11/X11CaptureTool.h"
#include "QuorvelKit/Platform/Linux/X11/X11ColorSampler.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <functional>
#include <optional>

using namespace quorvel;

namespace {

class Swatch final : public QRasterWindow {
public:
    Swatch(QRect geometry, QColor fill, QColor corner)
        : m_fill(fill)
        , m_corner(corner)
    {
        setFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), m_fill);
        painter.fillRect(0, 0, 10, 10, m_corner);
    }

private:
    QColor m_fill;
    QColor m_corner;
};

// Waits on a condition for as long as it takes; the test's time limit ends a
// probe whose condition never holds.
bool waitFor(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return true;
}

QString hex(const QImage& image, QPoint p)
{
    return image.rect().contains(p) ? image.pixelColor(p).name() : QStringLiteral("none");
}

// The screen shows what a window drew once its pixels reach the root window.
bool onScreen(QPoint p, QColor colour)
{
    return waitFor([&] {
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage();
        return !shot.isNull() && shot.pixelColor(0, 0) == colour;
    });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLatin1(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile::remove(output);
    QFile reserved(output);
    if (!reserved.open(QIODevice::WriteOnly))
        return 3;
    reserved.close();

    Swatch target(QRect(40, 30, 200, 120), Qt::green, Qt::red);
    target.show();
    if (!onScreen(QPoint(100, 80), Qt::green) || !onScreen(QPoint(42, 32), Qt::red)) {
        std::printf("the test window never showed\n");
        return 4;
    }
    // A window of ours that captures must leave out.
    Swatch card(QRect(250, 180, 60, 40), Qt::blue, Qt::blue);
    if (mode == QLatin1String("hidden")) {
        card.setProperty(excludedFromCaptureProperty, true);
        card.show();
        if (!onScreen(QPoint(260, 190), Qt::blue))
            return 4;
    }

    if (mode.startsWith(QLatin1String("sample"))) {
        X11ColorSampler sampler;
        std::optional<ColorPick> pick;
        sampler.pick([&](ColorPick p) { pick = p; });
        waitFor([&] { return !sampler.overlays().isEmpty() && sampler.overlays().first()->isExposed(); });
        ColorSamplerOverlayWindow* overlay = sampler.overlays().first();
        // The loupe follows the pointer before the pick, as it does for a user.
        QTest::mouseMove(overlay, QPoint(60, 50));
        if (mode == QLatin1String("sample-escape"))
            QTest::keyClick(overlay, Qt::Key_Escape);
        else
            QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(42, 32));
        waitFor([&] { return pick.has_value(); });
        std::printf("color %s\n", pick->color ? qPrintable(pick->color->name()) : "none");
        std::printf("failure %s\n", pick->failure ? "yes" : "no");
        std::printf("overlays %d\n", static_cast<int>(sampler.overlays().size()));
        std::fflush(stdout);
        return 0;
    }

    X11CaptureTool tool;
    std::optional<CaptureOutcome> outcome;
    const CaptureMode captureMode = mode == QLatin1String("full") || mode == QLatin1String("hidden") ? CaptureMode::fullScreen
        : mode == QLatin1String("window")                                                       ? CaptureMode::window
                                                                                                : CaptureMode::interactiveSelection;
    tool.capture(captureMode, output, [&](CaptureOutcome o) { outcome = o; });

    if (captureMode != CaptureMode::fullScreen) {
        if (!waitFor([&] { return !tool.overlays().isEmpty() && tool.overlays().first()->isExposed(); })) {
            std::printf("no overlay\n");
            return 5;
        }
        CaptureOverlayWindow* overlay = tool.overlays().first();
        if (mode == QLatin1String("area")) {
            QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(45, 35));
            QTest::mouseMove(overlay, QPoint(100, 60));
            QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(145, 85));
        } else if (mode == QLatin1String("escape")) {
            QTest::keyClick(overlay, Qt::Key_Escape);
        } else {
            QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(100, 80));
        }
    }
    if (!waitFor([&] { return outcome.has_value(); })) {
        std::printf("no outcome\n");
        return 6;
    }
    const char* kind = outcome->kind == CaptureOutcome::Kind::written ? "written"
        : outcome->kind == CaptureOutcome::Kind::cancelled            ? "cancelled"
                                                                      : "failed";
    const QImage image(output);
    std::printf("outcome %s\n", kind);
    std::printf("bytes %lld\n", static_cast<long long>(QFileInfo(output).size()));
    std::printf("size %dx%d\n", image.width(), image.height());
    std::printf("corner %s\n", qPrintable(hex(image, {2, 2})));
    std::printf("inside %s\n", qPrintable(hex(image, {50, 40})));
    std::printf("card %s\n", qPrintable(hex(image, {260, 190})));
    std::printf("overlays %d\n", static_cast<int>(tool.overlays().size()));
    std::printf("card visible %d\n", card.isVisible() ? 1 : 0);
    std::fflush(stdout);
    return 0;
}
