// How long grabbing a 3840 × 2160 screen takes (budget: under 150 ms), on a
// virtual display of that size: our shared-memory read, Qt's grab (a plain
// GetImage), and `xwd -root` when xwd is installed:
// build/test/bench/quorvel_grab_bench [rounds].
#include "QuorvelKit/Platform/Linux/X11/X11RootGrab.h"
#include "tests/support/XvfbServer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times full-screen grabs of a virtual display by running one executable in two roles. The parent
// starts the display, then launches itself with --child and the round count in an environment that
// points at that display; the child times Qt's grab, then the shared-memory read. After that the
// parent times xwd with the same environment, when it is installed. Each series is reduced to its
// median, which for an even count is the upper middle value: the sixth smallest of ten.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// In the child, on the virtual display: grab the whole screen `rounds` times.
int grabRounds(int argc, char** argv, int rounds)
{
    QGuiApplication app(argc, argv);
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The conversion to QImage is inside the timed span, so both methods are measured up to a
        // finished image.
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        // A grab of another size would time a different amount of work, so it ends the child with
        // 1.
        if (image.size() != QSize(3840, 2160)) {
            std::printf("unexpected grab size %dx%d\n", image.width(), image.height());
            return 1;
        }
    }
    std::printf("QScreen::grabWindow(0) 3840x2160: median %.1f ms over %d rounds\n", median(ms), rounds);
    ms.clear();
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        const auto image = quorvel::x11GrabRootThroughSharedMemory(QRect(0, 0, 3840, 2160));
        ms.push_back(timer.nsecsElapsed() / 1e6);
        if (!image) {
            std::printf("the shared-memory read is not available here\n");
            return 1;
        }
    }
    std::printf("shared-memory read 3840x2160: median %.1f ms over %d rounds\n", median(ms), rounds);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Zero, negative or non-numeric arguments become 1 round; no argument gives 10.
    const int rounds = argc > 1 && QByteArray(argv[1]) != "--child" ? std::max(1, atoi(argv[1])) : 10;
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return grabRounds(argc, argv, std::max(1, atoi(argv[2])));

    // The parent needs no display of its own, so a core application is enough here.
    QCoreApplication app(argc, argv);
    quorvel::test::XvfbServer server;
    if (!server.start(QStringLiteral("3840x2160x24"))) {
        std::printf("Xvfb is not available\n");
        return 0;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child's QGuiApplication connects while it is constructed, so the display has to be in
    // its environment before it starts.
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::number(rounds)});
    child.waitForFinished(300000);

    const QString xwd = QStandardPaths::findExecutable(QStringLiteral("xwd"));
    if (xwd.isEmpty()) {
        std::printf("xwd is not installed: no comparison\n");
        return child.exitCode();
    }
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QProcess run;
        run.setProcessEnvironment(env);
        run.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        run.start(xwd, {QStringLiteral("-root"), QStringLiteral("-silent")});
        run.waitForFinished(60000);
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("xwd -root 3840x2160 (process start included): median %.1f ms over %d rounds\n", median(ms), rounds);
    // The result is the child's alone; the xwd rounds do not affect it.
    return child.exitCode();
}
