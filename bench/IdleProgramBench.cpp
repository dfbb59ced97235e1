// What the application costs when it sits in the tray: its resident memory and
// processor time over a stretch with the popover closed, then over one with it
// open, measured from /proc while the real program runs on a virtual display
// of its own (with a window manager and a tray). Not part of the test suite.
//
//   quorvel_idle_bench [seconds per phase, default 60]
//
// QUORVEL_PROGRAM names another build of the program to measure (a release
// build gives the figures users see; the test build carries the sanitizers).
#include "bench/BenchWaits.h"
#include "tests/support/XSession.h"
#include "bench/ProcessTicks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

using namespace quorvel::test;

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

struct Phase {
    double cpuPercent = 0;
    qint64 rssMinKiB = 0;
    qint64 rssMaxKiB = 0;
    double rssMeanKiB = 0;
};

// Samples the program once a second for `seconds`.
Phase measure(qint64 pid, int seconds)
{
    Phase phase;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const qint64 startTicks = processorTicks(pid);
    QElapsedTimer clock;
    clock.start();
    qint64 sum = 0;
    int samples = 0;
    phase.rssMinKiB = std::numeric_limits<qint64>::max();
    while (clock.elapsed() < seconds * 1000LL) {
        QThread::msleep(1000);
        const qint64 rss = residentKiB(pid);
        if (rss < 0)
            break;
        phase.rssMinKiB = std::min(phase.rssMinKiB, rss);
        phase.rssMaxKiB = std::max(phase.rssMaxKiB, rss);
        sum += rss;
        ++samples;
    }
    const double elapsed = static_cast<double>(clock.elapsed()) / 1000.0;
    phase.cpuPercent = 100.0 * static_cast<double>(processorTicks(pid) - startTicks)
        / static_cast<double>(ticksPerSecond) / elapsed;
    phase.rssMeanKiB = samples ? static_cast<double>(sum) / samples : 0;
    return phase;
}

void report(const char* name, const Phase& phase)
{
    std::printf("%-16s cpu %6.2f %%   rss min %7.1f MiB  mean %7.1f MiB  max %7.1f MiB\n", name, phase.cpuPercent,
                phase.rssMinKiB / 1024.0, phase.rssMeanKiB / 1024.0, phase.rssMaxKiB / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 60;
    const QString program = qEnvironmentVariableIsSet("QUORVEL_PROGRAM") ? qEnvironmentVariable("QUORVEL_PROGRAM")
                                                                         : QStringLiteral(QUORVEL_APP_PROGRAM);
    if (const auto missing = missingTool({QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("trayer"),
                                          QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop")})) {
        std::fprintf(stderr, "%s is not installed (scripts/install-deps.sh)\n", qPrintable(*missing));
        return 2;
    }
    VirtualDisplay display;
    QTemporaryDir home;
    if (display.name().isEmpty() || !home.isValid()) {
        std::fprintf(stderr, "no virtual display or home folder\n");
        return 2;
    }
    withoutClipboardTrayIcon(home.path());
    const QProcessEnvironment env = sessionEnvironment(home.path(), display.name(), {});
    SessionProcess windowManager;
    SessionProcess tray;
    SessionProcess quorvel;
    const QString windowManagerReady = home.filePath(QStringLiteral("window-manager-ready"));
    startWindowManager(windowManager, env, windowManagerReady);
    if (!waitFor([&] { return windowManagerIsReady(windowManagerReady); }, 60000)
        || !tray.start(QStringLiteral("trayer"), trayerArguments(), env)
        || !quorvel.start(program, {}, env)) {
        std::fprintf(stderr, "the session did not start\n");
        return 1;
    }
    const auto iconFits = [](QSize s) { return s.width() > 4 && s.width() <= 64 && s.height() <= 64; };
    std::optional<XWindow> icon;
    if (!waitFor([&] { return (icon = viewableWindow(display.name(), QStringLiteral("Quorvel"), iconFits)).has_value(); },
                 120000)) {
        std::fprintf(stderr, "the tray icon never appeared\n");
        return 1;
    }
    // Let start-up work (first samples, stores opening) finish before measuring.
    QThread::msleep(5000);
    std::printf("%s, %d s per phase\n", qPrintable(program), seconds);
    report("popover closed", measure(quorvel.processId(), seconds));

    // The tray may have moved the icon since it appeared.
    if (auto moved = viewableWindow(display.name(), QStringLiteral("Quorvel"), iconFits))
        icon = moved;
    clickAt(display.name(), icon->frame.center());
    const auto popoverFits = [](QSize s) { return s == QSize(520, 680); };
    if (!waitFor([&] { return viewableWindow(display.name(), QStringLiteral("Quorvel"), popoverFits).has_value(); }, 30000)) {
        std::fprintf(stderr, "the popover did not open\n");
        return 1;
    }
    report("popover open", measure(quorvel.processId(), seconds));
    return 0;
}
