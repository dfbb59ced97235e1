// What the first-run window costs while it stands open in front: the real
// program starts on a virtual display of its own (openbox and trayer, a
// private session bus) with onboarding still to be done, so the welcome
// window opens at launch; once it is viewable and has settled (its logo has
// traced itself and breathes), the program's processor ticks (utime + stime,
// all threads) are counted over a stretch. Then another window (xmessage)
// takes the focus and the count is taken again: the animation stops while the
// window is behind. Last the welcome window is closed (as its close button
// does) and the program is counted at rest in the tray, so the window's own
// share is what it adds to that. Not part of the test suite. Printed: each
// stretch's share of one core, the window's own share and whether it meets
// the goal.
//
// Run it on a release build (the test build carries the sanitizers):
//   bench/welcome-window                   builds build/release, then runs this
//   build/release/bench/quorvel_welcome_window_bench
// QUORVEL_BENCH_SECONDS sets each stretch (default 30), QUORVEL_BENCH_SETTLE_SECONDS
// the wait after the window shows (default 4), QUORVEL_PROGRAM another build
// of the program to measure.
#include "bench/BenchWaits.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/XSession.h"
#include "bench/ProcessTicks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

using namespace quorvel::test;

// The share of one core the open welcome window may add at most, in front.
constexpr double goalCorePercent = 5.0;

// The share of one core `pid` uses over `seconds`; negative when it ended.
double corePercentOver(qint64 pid, int seconds)
{
    const qint64 before = processorTicks(pid);
    QThread::sleep(seconds);
    const qint64 after = processorTicks(pid);
    if (before < 0 || after < 0)
        return -1;
    return 100.0 * double(after - before) / (double(::sysconf(_SC_CLK_TCK)) * seconds);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = settingSeconds("QUORVEL_BENCH_SECONDS", 30);
    const int settleSeconds = settingSeconds("QUORVEL_BENCH_SETTLE_SECONDS", 4);
    const QString program = qEnvironmentVariableIsSet("QUORVEL_PROGRAM") ? qEnvironmentVariable("QUORVEL_PROGRAM")
                                                                         : QStringLiteral(QUORVEL_APP_PROGRAM);
    if (const auto missing = missingTool({QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("trayer"),
                                          QStringLiteral("xwininfo"), QStringLiteral("xdotool"), QStringLiteral("wmctrl"),
                                          QStringLiteral("xmessage"), QStringLiteral("dbus-daemon")})) {
        std::fprintf(stderr, "%s is not installed (scripts/install-deps.sh)\n", qPrintable(*missing));
        return 2;
    }
    VirtualDisplay display;
    PrivateBus bus;
    QTemporaryDir home;
    if (display.name().isEmpty() || bus.address().isEmpty() || !home.isValid()) {
        std::fprintf(stderr, "no virtual display, session bus or home folder\n");
        return 2;
    }
    const QProcessEnvironment env = sessionEnvironment(home.path(), display.name(), bus.address());
    withOnboardingToDo(home.path());
    SessionProcess windowManager;
    SessionProcess tray;
    SessionProcess quorvel;
    const QString windowManagerReady = home.filePath(QStringLiteral("window-manager-ready"));
    startWindowManager(windowManager, env, windowManagerReady);
    if (!waitFor([&] { return windowManagerIsReady(windowManagerReady); }, 60000)
        || !tray.start(QStringLiteral("trayer"), trayerArguments(), env)) {
        std::fprintf(stderr, "the tray host did not start\n");
        return 2;
    }
    if (!quorvel.start(program, {}, env)) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(program));
        return 2;
    }
    const QString title = QStringLiteral("Welcome to Quorvel");
    std::optional<XWindow> welcome;
    if (!waitFor([&] { return (welcome = viewableWindow(display.name(), title, [](QSize) { return true; })).has_value(); },
                 90000)) {
        std::fprintf(stderr, "the welcome window never showed\n");
        return 2;
    }
    QThread::sleep(settleSeconds);
    const qint64 pid = quorvel.processId();
    const double inFront = corePercentOver(pid, seconds);

    // Another window in front of it, with the focus.
    SessionProcess other;
    other.start(QStringLiteral("xmessage"), {QStringLiteral("-center"), QStringLiteral("another window")}, env);
    waitFor([&] { return viewableWindow(display.name(), QStringLiteral("xmessage"), [](QSize) { return true; }).has_value(); },
            30000);
    runXTool(display.name(), QStringLiteral("xdotool"),
             {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^xmessage$"), QStringLiteral("windowactivate")});
    QThread::sleep(settleSeconds);
    const double behind = corePercentOver(pid, seconds);

    // Closed as its close button closes it: the program at rest in the tray.
    runXTool(display.name(), QStringLiteral("wmctrl"), {QStringLiteral("-c"), title});
    if (!waitFor([&] { return !viewableWindow(display.name(), title, [](QSize) { return true; }).has_value(); }, 30000)) {
        std::fprintf(stderr, "the welcome window did not close\n");
        return 2;
    }
    QThread::sleep(settleSeconds);
    const double closed = corePercentOver(pid, seconds);
    if (inFront < 0 || behind < 0 || closed < 0) {
        std::fprintf(stderr, "the program ended while it was measured\n");
        return 2;
    }
    const double own = inFront - closed;
    std::printf("welcome window, %d s each\n", seconds);
    std::printf("in front     %.1f %% of a core\n", inFront);
    std::printf("behind       %.1f %% of a core (the focus on another window)\n", behind);
    std::printf("closed       %.1f %% of a core (the program at rest in the tray)\n", closed);
    std::printf("goal         the window adds at most %.0f %% of a core in front: %.1f %%, %s\n", goalCorePercent, own,
                own <= goalCorePercent ? "met" : "NOT met");
    return 0;
}
