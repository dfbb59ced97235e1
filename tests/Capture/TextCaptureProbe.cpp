// Reads the text of a screen area on the display in $DISPLAY and prints how it
// ended: `text_capture_probe MODE FOLDER`, MODE `area` (xdotool drags across a
// window showing two known lines) or `escape` (xdotool presses Escape). The
// clipboard holds "before" when the capture starts; the probe prints what it
// holds after, and whether the capture folder is empty again.
#include "QuorvelKit/Capture/OCREngine.h"
#include "QuorvelKit/Platform/Linux/Media/TesseractTextRecognizer.h"
#include "QuorvelKit/Platform/Linux/Media/ZXingBarcodeDetector.h"
#include "QuorvelKit/Platform/Linux/X11/CaptureOverlayWindow.h"
#include "QuorvelKit/Platform/Linux/X11/QtClipboardSource.h"
#include "QuorvelKit/Platform/Linux/X11/X11CaptureTool.h"

#include <QClipboard>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>

#include <cstdio>
#include <functional>

using namespace quorvel;

namespace {

class TextWindow final : public QRasterWindow {
public:
    TextWindow()
    {
        setFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(0, 0, 640, 240);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), Qt::white);
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setPixelSize(36);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(40, 90), QStringLiteral("Invoice 4711"));
        painter.drawText(QPointF(40, 170), QStringLiteral("Total due 99"));
    }
};

// Waits on a condition for as long as it takes; the test's time limit ends a
// probe whose condition never holds.
bool waitFor(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return true;
}

// xdotool plays the user; events keep flowing to our windows while it runs.
bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(-1))
        return false;
    return waitFor([&] { return process.state() == QProcess::NotRunning; }) && process.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString mode = QString::fromLatin1(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);

    TextWindow window;
    window.show();
    // The text is on the screen once its white page shows and some pixel of its lines is dark.
    if (!waitFor([&] {
            const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, 30, 50, 400, 140).toImage();
            if (shot.isNull() || shot.pixelColor(0, 0) != Qt::white)
                return false;
            for (int y = 0; y < shot.height(); y += 2)
                for (int x = 0; x < shot.width(); x += 2)
                    if (shot.pixelColor(x, y).lightness() < 100)
                        return true;
            return false;
        })) {
        std::printf("the text window never showed\n");
        return 4;
    }
    QtClipboardSource clipboard;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    X11CaptureTool tool;
    const TesseractTextRecognizer recognizer;
    const ZXingBarcodeDetector barcodes;
    OCREngine engine({recognizer, barcodes, tool, clipboard, [] { return QStringList{QStringLiteral("en-US")}; }, folder});

    std::optional<OCREngine::TextCapture> outcome;
    int captureFinished = 0;
    engine.captureAndExtractText([&] { ++captureFinished; }, [&](OCREngine::TextCapture o) { outcome = std::move(o); });
    if (!waitFor([&] { return !tool.overlays().isEmpty() && tool.overlays().first()->isExposed(); })) {
        std::printf("no overlay\n");
        return 5;
    }
    const bool played = mode == QLatin1String("escape")
        ? xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("120"), QStringLiteral("key"),
                   QStringLiteral("Escape")})
        : xdotool({QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("mousedown"),
                   QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("120"),
                   QStringLiteral("mousemove"), QStringLiteral("620"), QStringLiteral("220"), QStringLiteral("mouseup"),
                   QStringLiteral("1")});
    if (!played) {
        std::printf("xdotool failed\n");
        return 7;
    }
    if (!waitFor([&] { return outcome.has_value(); })) {
        std::printf("no outcome\n");
        return 6;
    }
    if (outcome->failure)
        std::printf("failure %d\n", int(outcome->failure->kind()));
    else
        std::printf("text %s\n", qPrintable(QString(outcome->text).replace(u'\n', u'|')));
    std::printf("finished calls %d\n", captureFinished);
    std::printf("clipboard %s\n", qPrintable(QGuiApplication::clipboard()->text().replace(u'\n', u'|')));
    std::printf("folder files %lld\n",
                static_cast<long long>(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).size()));
    return 0;
}
