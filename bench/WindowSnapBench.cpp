// Window snapping on a 1280 × 800 virtual display under openbox, with the
// pointer driven through XTest as a user's drag would drive it:
// - one evaluation of a drag (the window's frame and the pointer asked of the
//   server, the zone found): budget under 1 ms;
// - from the pointer entering the left band to the preview being mapped:
//   budget under 50 ms, for motion with raw events (a mouse) and without (a
//   remote desktop's absolute moves, caught by the 33 ms poll);
// - from the release to the window standing in the left half, beside moving
//   it with `wmctrl -r :ACTIVE: -e` (process start included) and with the
//   snap shortcuts' own call:
// build/test/bench/quorvel_window_snap_bench [rounds].
#include "Quorvel/WindowSnap/SnapZonePreviewWindow.h"

#include "QuorvelKit/Control/WindowSnapDragMonitor.h"
#include "QuorvelKit/Control/WindowSnapEngine.h"
#include "QuorvelKit/Platform/Linux/X11/XInputPointerWatch.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowPlacement.h"
#include "tests/support/XSession.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace quorvel;

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

void report(const char* what, const std::vector<double>& ms, double budgetMs)
{
    std::printf("%-58s median %7.3f ms  p95 %7.3f ms  max %7.3f ms%s\n", what, percentile(ms, 0.5), percentile(ms, 0.95),
                percentile(ms, 1.0), budgetMs > 0 ? (percentile(ms, 0.95) < budgetMs ? "  (within budget)" : "  (OVER BUDGET)") : "");
}

// Waits, handling events, until `done` or `deadlineMs`; the time it took in ms, or a negative number.
template <typename Done>
double timeUntil(Done done, int deadlineMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > deadlineMs)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return timer.nsecsElapsed() / 1e6;
}

class Input {
public:
    Input() : m_c(xcb_connect(nullptr, nullptr)), m_root(xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root) {}
    ~Input() { xcb_disconnect(m_c); }
    void moveTo(QPoint at) { fake(XCB_MOTION_NOTIFY, 0, 0, at); }
    // Relative motion brings raw events, as a mouse does.
    void moveBy(QPoint delta) { fake(XCB_MOTION_NOTIFY, 1, 0, delta); }
    void press() { fake(XCB_BUTTON_PRESS, 1, 0, {}); }
    void release() { fake(XCB_BUTTON_RELEASE, 1, 0, {}); }
    bool mapped(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return viewable;
    }

private:
    void fake(uint8_t type, uint8_t detail, int, QPoint at)
    {
        xcb_test_fake_input(m_c, type, type == XCB_MOTION_NOTIFY ? detail : 1, XCB_CURRENT_TIME,
                            type == XCB_MOTION_NOTIFY && detail == 0 ? m_root : XCB_NONE, static_cast<int16_t>(at.x()),
                            static_cast<int16_t>(at.y()), 0);
        xcb_flush(m_c);
        xcb_aux_sync();
    }
    void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c;
    xcb_window_t m_root;
};

int childRun(int argc, char** argv, int rounds)
{
    QApplication app(argc, argv);
    // The program has shown windows (its tray icon) long before any drag:
    // so has this one, so the first preview does not pay for Qt's first paint.
    {
        QWidget warm(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        warm.setGeometry(0, 0, 64, 64);
        warm.show();
        timeUntil([&] { return warm.isVisible(); }, 200);
        timeUntil([] { return false; }, 100);
    }
    XcbWindowPlacement placement(false);
    XInputPointerWatch pointer(false);
    WindowSnapEngine engine({&placement, [] { return true; }, QCoreApplication::applicationPid()});
    QElapsedTimer clock;
    clock.start();
    double offset = 0;
    SnapZonePreviewWindow* preview = nullptr;
    WindowSnapDragMonitor monitor({&pointer, &placement, &engine,
                                   [&] {
                                       auto made = std::make_unique<SnapZonePreviewWindow>(placement.hasCompositor());
                                       preview = made.get();
                                       return made;
                                   },
                                   [&] { return clock.nsecsElapsed() / 1e9 + offset; }, [] { return true; }});
    if (!monitor.start()) {
        std::printf("the pointer cannot be watched here\n");
        return 1;
    }
    QProcess probe;
    probe.start(QStringLiteral(QUORVEL_SNAP_PROBE),
                {QStringLiteral("Bench Target"), QStringLiteral("420"), QStringLiteral("300"), QStringLiteral("400"),
                 QStringLiteral("260")});
    quint32 id = 0;
    if (timeUntil([&] {
            const auto active = placement.activeWindow();
            if (active && active->frame.height() > 260)
                id = active->id;
            return id != 0;
        }, 30000) < 0) {
        std::printf("the probe window was never managed\n");
        return 1;
    }
    Input input;
    const auto frame = [&] { return placement.window(id).value_or(PlacedWindow{}).frame; };

    // A drag under way: pressed on the title bar and moved a little.
    const auto startDrag = [&] {
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Past the manager's double-click time: two presses on a title bar maximize the window.
            timeUntil([] { return false; }, 400);
            const QRect f = frame();
            const QPoint title(f.center().x(), f.top() + 8);
            input.moveTo(title);
            input.press();
            timeUntil([] { return false; }, 50);
            // Right and down: a window pushed past a screen edge meets the manager's resistance.
            input.moveBy({30, 30});
            input.moveBy({30, 30});
            if (timeUntil([&] { return frame().topLeft() != f.topLeft(); }, 2000) >= 0)
                return true;
            input.release();
        }
        return false;
    };
    if (!startDrag()) {
        std::printf("the window did not follow the drag\n");
        return 1;
    }

    std::vector<double> evaluation;
    for (int i = 0; i < rounds * 10; ++i) {
        offset += 1; // past the interval: every call evaluates
        QElapsedTimer t;
        t.start();
        monitor.handleDrag();
        evaluation.push_back(t.nsecsElapsed() / 1e6);
    }
    report("one evaluation of a drag", evaluation, 1.0);

    std::vector<double> rawPreview;
    std::vector<double> polledPreview;
    for (int i = 0; i < rounds; ++i) {
        for (const bool raw : {true, false}) {
            input.moveTo({640, 400});
            timeUntil([&] { return !monitor.highlightedZone() && (!preview || !input.mapped(preview->window()->winId())); });
            timeUntil([] { return false; }, 40);
            QElapsedTimer t;
            t.start();
            double shownAt = -1;
            const auto c = QObject::connect(&monitor, &WindowSnapDragMonitor::previewShown, [&] { shownAt = t.nsecsElapsed() / 1e6; });
            if (raw)
                input.moveBy({-632, 0});
            else
                input.moveTo({8, 400});
            const double ms = timeUntil([&] { return preview && input.mapped(preview->window()->winId()); });
            if (ms >= 0)
                (raw ? rawPreview : polledPreview).push_back(t.nsecsElapsed() / 1e6);
            QObject::disconnect(c);
            if (qEnvironmentVariableIsSet("QUORVEL_BENCH_VERBOSE"))
                std::printf("  %s %.3f ms (shown after %.3f ms)\n", raw ? "raw" : "polled", ms, shownAt);
        }
    }
    report("band entered to preview mapped (motion with raw events)", rawPreview, 50);
    report("band entered to preview mapped (absolute moves, polled)", polledPreview, 50);

    // Released in the band: the window takes the left half.
    std::vector<double> snap;
    std::vector<double> shortcut;
    std::vector<double> wmctrl;
    const QRect leftHalf(0, 0, 640, 800);
    const QRect rightHalf(640, 0, 640, 800);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("wmctrl"));
    for (int i = 0; i < rounds; ++i) {
        if (i > 0 && !startDrag()) {
            std::printf("round %d: the window did not follow the drag (frame %d,%d %dx%d)\n", i, frame().x(), frame().y(),
                        frame().width(), frame().height());
            break;
        }
        input.moveBy({-2000, 0});
        timeUntil([&] { return monitor.highlightedZone() == SnapZone::leftHalf; });
        QElapsedTimer t;
        t.start();
        input.release();
        if (timeUntil([&] { return frame() == leftHalf; }) >= 0)
            snap.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        engine.snapFocusedWindow(SnapZone::rightHalf);
        if (timeUntil([&] { return frame() == rightHalf; }) >= 0)
            shortcut.push_back(t.nsecsElapsed() / 1e6);

        if (!tool.isEmpty()) {
            // wmctrl places the window's own area; the frame's title bar and borders come around it.
            const PlacedWindow w = placement.window(id).value_or(PlacedWindow{});
            t.restart();
            QProcess::execute(tool, {QStringLiteral("-r"), QStringLiteral(":ACTIVE:"), QStringLiteral("-e"),
                                     QStringLiteral("0,%1,%2,%3,%4").arg(0).arg(0).arg(640).arg(800)});
            if (timeUntil([&] { return frame().topLeft() != w.frame.topLeft(); }) >= 0)
                wmctrl.push_back(t.nsecsElapsed() / 1e6);
        }
        input.moveTo(frame().center());
    }
    report("release in the band to the window in the left half", snap, 0);
    report("snapFocusedWindow (the shortcuts) to the window in place", shortcut, 0);
    if (tool.isEmpty())
        std::printf("wmctrl is not installed: no comparison\n");
    else
        report("wmctrl -r :ACTIVE: -e (process start included)", wmctrl, 0);
    probe.kill();
    probe.waitForFinished(5000);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 && QByteArray(argv[1]) != "--child" ? std::max(1, atoi(argv[1])) : 20;
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return childRun(argc, argv, std::max(1, atoi(argv[2])));

    QCoreApplication app(argc, argv);
    quorvel::test::XvfbServer server;
    if (!server.start(QStringLiteral("1280x800x24"))) {
        std::printf("Xvfb is not available\n");
        return 0;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        std::printf("openbox is not installed\n");
        return 0;
    }
    QTemporaryDir home;
    const QProcessEnvironment env =
        quorvel::test::sessionEnvironment(home.path(), QString::fromLatin1(server.display()), {});
    quorvel::test::SessionProcess windowManager;
    const QString ready = home.filePath(QStringLiteral("window-manager-ready"));
    if (!quorvel::test::startWindowManager(windowManager, env, ready)
        || timeUntil([&] { return quorvel::test::windowManagerIsReady(ready); }, 60000) < 0) {
        std::printf("openbox did not come up\n");
        return 1;
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::number(rounds)});
    child.waitForFinished(600000);
    return child.exitCode();
}
