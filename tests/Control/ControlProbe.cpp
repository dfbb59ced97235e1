// The screen preview through Qt's real grab on the X display it is given:
//   control_probe grab SETTINGS  shows a red window over the whole screen,
//       captures a preview of at most 640 pixels and prints its size, message
//       and middle colour; exit 0 when a preview came back.
#include "QuorvelKit/Control/ScreenPreviewCapture.h"
#include "QuorvelKit/Platform/Linux/X11/QtScreenGrabber.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    QApplication app(argc, argv);
    quorvel::Settings settings(QString::fromLocal8Bit(argv[2]));
    quorvel::QtScreenGrabber grabber;
    quorvel::ScreenPreviewCapture capture(settings, grabber);
    capture.setRemoteScreenPreviewEnabled(true);

    QWidget red;
    red.setWindowFlags(Qt::FramelessWindowHint);
    red.setAutoFillBackground(true);
    QPalette palette = red.palette();
    palette.setColor(QPalette::Window, Qt::red);
    red.setPalette(palette);
    red.setGeometry(app.primaryScreen()->geometry());
    red.show();
    // Until the window is on the screen, with a bound as a guard only.
    QElapsedTimer guard;
    guard.start();
    QImage screen;
    while (guard.elapsed() < 20000) {
        app.processEvents(QEventLoop::AllEvents, 50);
        screen = grabber.grabMainScreen().image;
        if (!screen.isNull() && QColor(screen.pixel(screen.width() / 2, screen.height() / 2)) == QColor(Qt::red))
            break;
    }

    const auto result = capture.captureCompressedScreenPreviewJPEG(640, 0.7, 200'000);
    QTextStream out(stdout);
    out << "message " << result.message << "\n";
    if (!result.data)
        return 1;
    const QImage preview = QImage::fromData(*result.data, "JPEG");
    out << "size " << preview.width() << "x" << preview.height() << "\n";
    const QColor middle(preview.pixel(preview.width() / 2, preview.height() / 2));
    const bool isRed = middle.red() > 200 && middle.green() < 60 && middle.blue() < 60;
    out << "colour " << (isRed ? "red" : middle.name()) << "\n";
    return 0;
}
