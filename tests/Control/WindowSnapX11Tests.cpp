// Window snapping on a virtual X display of its own with openbox, driven by
// XTest (xdotool) as a user drags: the real pointer watch (XInput 2), the
// real window placement (EWMH) and the drag monitor, with a preview that
// only records where it would show. Every wait polls for a condition until a
// generous deadline.
#include "QuorvelKit/Control/SnapZonePreview.h"
#include "QuorvelKit/Control/WindowSnapDragMonitor.h"
#include "QuorvelKit/Control/WindowSnapEngine.h"
#include "QuorvelKit/Platform/Linux/X11/XInputPointerWatch.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowPlacement.h"

#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

namespace quorvel {
namespace {

// Both deadlines are upper limits: a wait ends as soon as its condition holds, so a passing run
// does not spend this time. This one covers whole processes coming up, openbox and the probe
// windows; the next covers the reaction to a single input or request.
constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;

// Holds the list by reference and owns nothing, so the list must outlive each preview the monitor
// makes. show and hide land in one list, which keeps their order visible to the tests.
class LoggedPreview final : public SnapZonePreview {
public:
    explicit LoggedPreview(QStringList& log) : m_log(log) {}
    void show(const QRect& f) override
    {
        // The tests compare this text literally: QRect(0, 0, 640, 800) becomes "show 0,0 640x800".
        m_log.append(QStringLiteral("show %1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height()));
    }
    void hide() override { m_log.append(QStringLiteral("hide")); }

private:
    QStringList& m_log;
};

// Compares the four edges rather than position and size, each with one pixel of slack. Against {0,
// 0, 640, 800}, whose right edge is 639, a right edge of 640 passes and 641 does not. The width
// can therefore differ by two pixels when both sides are off outwards.
bool near(const QRect& a, const QRect& b)
{
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 && std::abs(a.right() - b.right()) <= 1
        && std::abs(a.bottom() - b.bottom()) <= 1;
}

std::string text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// A 1280 × 800 desktop under openbox, with snapping watching it.
class SnapDesktop {
public:
    // Brings the parts up in the order they depend on each other: display, window manager, the two
    // X clients, the engine, then the monitor that joins them. On failure it puts the cause in why
    // and returns false through a comma expression; a test must then not use the object further,
    // as the later members may still be null.
    bool start(std::string& why)
    {
        if (m_display.name().isEmpty())
            return (why = "no virtual display could be started"), false;
        // Reaches child processes only: openbox here and the probe windows in openWindow. The test
        // process keeps its own environment.
        m_env = test::sessionEnvironment(m_home.path(), m_display.name(), {});
        // The same path goes to startWindowManager and to windowManagerIsReady, so the poll looks
        // at the file agreed on at launch.
        const QString ready = m_home.filePath(QStringLiteral("window-manager-ready"));
        if (!test::startWindowManager(m_windowManager, m_env, ready)
            || !test::waitUntil([&] { return test::windowManagerIsReady(ready); }, startDeadlineMs))
            return (why = "openbox never came up"), false;
        // Passed explicitly to both X clients, because they live in this process and m_env does
        // not apply to them.
        const QByteArray display = m_display.name().toLatin1();
        placement = std::make_unique<XcbWindowPlacement>(false, display);
        pointer = std::make_unique<XInputPointerWatch>(false, display);
        // The engine is given this process's id as its own. The test of our own windows relies on
        // it: a probe that claims the same id must be refused.
        engine = std::make_unique<WindowSnapEngine>(
            WindowSnapEngine::Dependencies{placement.get(), [] { return true; }, QCoreApplication::applicationPid()});
        // Must run before the monitor can ask for the time: reading a QElapsedTimer that was never
        // started is undefined. The monitor's callback turns nanoseconds into seconds as a double.
        m_clock.start();
        // The monitor receives raw pointers and two callbacks that capture this, so the desktop
        // must stay where it is and its members must outlive the monitor.
        monitor = std::make_unique<WindowSnapDragMonitor>(WindowSnapDragMonitor::Dependencies{
            pointer.get(), placement.get(), engine.get(), [this] { return std::make_unique<LoggedPreview>(preview); },
            [this] { return m_clock.nsecsElapsed() / 1e9; }, [] { return true; }});
        // Asked only after openbox is known to be up, since the answer depends on a window manager
        // that takes the requests.
        if (placement->unavailableReason())
            return (why = "openbox does not take window requests: " + placement->unavailableReason()->toStdString()), false;
        if (!monitor->start())
            return (why = "the pointer cannot be watched: " + pointer->unavailableReason().value_or(QString()).toStdString()),
                   false;
        return true;
    }

    // A probe window managed by openbox; its id, or 0.
    quint32 openWindow(test::SessionProcess& process, const QString& title, QRect client, qint64 pid = 0,
                       bool desktop = false)
    {
        // The probe reads its arguments by position: title, x, y, width, height, then optionally a
        // process id and the word "desktop".
        QStringList arguments{title,
                              QString::number(client.x()),
                              QString::number(client.y()),
                              QString::number(client.width()),
                              QString::number(client.height())};
        // "desktop" has to stay the seventh argument, so a desktop window without a process id
        // gets 1 as a filler: openWindow(..., 0, true) appends "1" and "desktop". An ordinary
        // window without an id gets neither.
        if (pid || desktop)
            arguments << QString::number(pid ? pid : 1);
        if (desktop)
            arguments << QStringLiteral("desktop");
        if (!process.start(QStringLiteral(QUORVEL_SNAP_PROBE), arguments, m_env))
            return 0;
        quint32 id = 0;
        // Finding the title is not enough, because a window can be found before it is framed, and
        // a frame read then would give the tests wrong coordinates to press. A frame taller than
        // the client area shows that the title bar is there. Desktop windows skip this check.
        test::waitUntil([&] {
            // xdotool treats the name as a regular expression, so the anchors keep a longer title
            // from matching. Only the first line of the output is used if several windows match.
            const QString found = xdotool({QStringLiteral("search"), QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')})
                                      .section(QLatin1Char('\n'), 0, 0);
            // An empty result converts to 0, which keeps the poll going.
            id = found.toUInt();
            // Managed once the window manager has put its frame around it.
            return id && (desktop || frame(id).height() > client.height());
        }, startDeadlineMs);
        return id;
    }

    // Yields a null rectangle for a window the placement does not know. Its width and height are
    // 0, so the polls on size or position simply fail and try again.
    QRect frame(quint32 id)
    {
        const std::optional<PlacedWindow> w = placement->window(id);
        return w ? w->frame : QRect();
    }

    // Runs against the virtual display, so the user's own pointer and windows are left alone.
    QString xdotool(const QStringList& arguments) { return test::runXTool(m_display.name(), QStringLiteral("xdotool"), arguments); }
    QString tool(const QString& program, const QStringList& arguments) { return test::runXTool(m_display.name(), program, arguments); }

    // Moves and presses in one xdotool run, so the button goes down at that point. It stays down
    // over later runs until release, which is what makes moveTo a drag.
    void press(QPoint at)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("mousedown"),
                 QStringLiteral("1")});
    }
    // Moves in steps: relative ones (which bring raw motion events) and absolute ones (which do not).
    void moveTo(QPoint from, QPoint to, int steps = 8)
    {
        // Tracks where the pointer should be, since a relative step needs a difference. The caller
        // must pass the pointer's real position as from.
        QPoint at = from;
        for (int i = 1; i <= steps; ++i) {
            // Each point is computed from the start, so rounding does not add up and the last one
            // equals to. From 1100,700 to 1270,790 in 8 steps, the first point is 1121,711. With
            // an even number of steps the last move is absolute and lands exactly there, whatever
            // the relative ones did.
            const QPoint next = from + (to - from) * i / steps;
            // The "--" ends option parsing; without it a negative difference, as in a drag to the
            // left, would be read as an option.
            if (i % 2)
                xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QString::number(next.x() - at.x()),
                         QString::number(next.y() - at.y())});
            else
                xdotool({QStringLiteral("mousemove"), QString::number(next.x()), QString::number(next.y())});
            at = next;
            // Lets the watch and the monitor, which run in this thread's event loop, handle a step
            // before the next is sent, so that they see a drag and not one jump.
            QCoreApplication::processEvents();
        }
    }
    void release() { xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}); }
    // The pointer's first and third buttons swapped, as for a left-handed user.
    bool swapFirstAndThirdButtons()
    {
        // A connection of its own, closed on each path out. xcb_connect returns an object even
        // when it fails, so the error has to be asked for and the object still disconnected.
        xcb_connection_t* c = xcb_connect(m_display.name().toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return false;
        }
        // The map covers every button the pointer has.
        xcb_get_pointer_mapping_reply_t* current = xcb_get_pointer_mapping_reply(c, xcb_get_pointer_mapping(c), nullptr);
        // The map lies inside the reply, so it is copied before the reply is freed. A failed
        // request leaves an empty map, which the size check below turns into false.
        QByteArray map = current ? QByteArray(reinterpret_cast<const char*>(xcb_get_pointer_mapping_map(current)),
                                              xcb_get_pointer_mapping_map_length(current))
                                 : QByteArray();
        std::free(current);
        if (map.size() < 3) {
            xcb_disconnect(c);
            return false;
        }
        // An identity map 1, 2, 3 becomes 3, 2, 1: the device's first button now reports as button
        // 3 and its third as button 1.
        std::swap(map[0], map[2]);
        // X accepts only a map of the same length as the current one, hence the whole map goes
        // back and not just three entries.
        xcb_set_pointer_mapping_reply_t* reply = xcb_set_pointer_mapping_reply(
            c, xcb_set_pointer_mapping(c, static_cast<std::uint8_t>(map.size()), reinterpret_cast<const std::uint8_t*>(map.constData())),
            nullptr);
        // The server answers busy when a button to be changed is held down, so this must not be
        // called between press and release. Waiting for the reply also ensures the change has been
        // made before the connection closes.
        const bool done = reply && reply->status == XCB_MAPPING_STATUS_SUCCESS;
        std::free(reply);
        xcb_disconnect(c);
        return done;
    }

    // Members are destroyed in reverse order, so the monitor goes before the engine, pointer and
    // placement it points to, and before this list its previews write to. Keep the monitor last
    // among these five.
    QStringList preview;
    std::unique_ptr<XcbWindowPlacement> placement;
    std::unique_ptr<XInputPointerWatch> pointer;
    std::unique_ptr<WindowSnapEngine> engine;
    std::unique_ptr<WindowSnapDragMonitor> monitor;

private:
    QTemporaryDir m_home;
    test::VirtualDisplay m_display{QStringLiteral("1280x800x24")};
    QProcessEnvironment m_env;
    test::SessionProcess m_windowManager;
    QElapsedTimer m_clock;
};

// True means a tool is missing and which names it; the tests then skip instead of failing.
// Otherwise which is left untouched.
bool toolsMissing(std::string& which)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("openbox"), QStringLiteral("xdotool"),
                                                QStringLiteral("wmctrl")})) {
        which = missing->toStdString();
        return true;
    }
    return false;
}

TEST(WindowSnapOnX11, ATitleBarDraggedIntoTheLeftBandPreviewsThenTakesTheLeftHalf)
{
    std::string why;
    if (toolsMissing(why))
        GTEST_SKIP() << why << " is not installed (scripts/install-deps.sh)";
    SnapDesktop desktop;
    ASSERT_TRUE(desktop.start(why)) << why;
    test::SessionProcess probe;
    const quint32 id = desktop.openWindow(probe, QStringLiteral("Snap Probe"), {420, 300, 400, 260});
    ASSERT_NE(id, 0u);
    const QRect before = desktop.frame(id);
    // Created before the press, because a spy records only what is emitted after it exists.
    QSignalSpy armed(desktop.monitor.get(), &WindowSnapDragMonitor::armed);

    // Eight pixels below the frame's top, halfway across, is inside the title bar, where openbox
    // starts a move.
    const QPoint title(before.center().x(), before.top() + 8);
    desktop.press(title);
    // The drag starts only once the monitor has taken the press, so no motion comes before it
    // knows which window is held.
    ASSERT_TRUE(test::waitUntil([&] { return armed.count() == 1; }, actionDeadlineMs));
    EXPECT_EQ(armed.first().first().toUInt(), id);
    desktop.moveTo(title, {10, 400});
    // Half of the 1280 pixel width at the full 800 pixel height.
    const QString leftHalf = QStringLiteral("show 0,0 640x800");
    ASSERT_TRUE(test::waitUntil([&] { return desktop.preview.contains(leftHalf); }, actionDeadlineMs))
        << desktop.preview.join(QLatin1Char(' ')).toStdString();
    desktop.release();
    // The zone applies to the frame, borders and title bar included. openbox carries out the
    // request in its own time, hence the poll.
    ASSERT_TRUE(test::waitUntil([&] { return near(desktop.frame(id), {0, 0, 640, 800}); }, actionDeadlineMs))
        << text(desktop.frame(id));
    EXPECT_EQ(desktop.preview.last(), QStringLiteral("hide"));
    EXPECT_EQ(desktop.monitor->highlightedZone(), std::nullopt);
}

TEST(WindowSnapOnX11, ALeftHandedMouseDragsWithTheButtonItsMappingMakesTheLeftOne)
{
    std::string why;
    if (toolsMissing(why))
        GTEST_SKIP() << why << " is not installed (scripts/install-deps.sh)";
    SnapDesktop desktop;
    ASSERT_TRUE(desktop.start(why)) << why;
    // These signals concern the logical left button, after the mapping, not a position on the
    // device.
    QSignalSpy pressed(desktop.pointer.get(), &GlobalPointerWatch::leftPressed);
    QSignalSpy released(desktop.pointer.get(), &GlobalPointerWatch::leftReleased);
    // Mapped once the pointer is watched: the watch hears of the change.
    ASSERT_TRUE(desktop.swapFirstAndThirdButtons());

    // The device's first button is the right one now, its third the left one.
    for (const char* step : {"mousedown", "mouseup"})
        desktop.xdotool({QLatin1String(step), QStringLiteral("1")});
    // Sent after the first button's press and release. Had those counted as left, a release would
    // already be recorded when the count is checked below.
    desktop.xdotool({QStringLiteral("mousedown"), QStringLiteral("3")});
    ASSERT_TRUE(test::waitUntil([&] { return pressed.count() == 1; }, actionDeadlineMs));
    EXPECT_EQ(released.count(), 0) << "the device's first button was taken for the left one";
    desktop.xdotool({QStringLiteral("mouseup"), QStringLiteral("3")});
    ASSERT_TRUE(test::waitUntil([&] { return released.count() == 1; }, actionDeadlineMs));
}

TEST(WindowSnapOnX11, AResizeFromTheLeftEdgeShowsNothingAndMovesNothing)
{
    std::string why;
    if (toolsMissing(why))
        GTEST_SKIP() << why << " is not installed (scripts/install-deps.sh)";
    SnapDesktop desktop;
    ASSERT_TRUE(desktop.start(why)) << why;
    test::SessionProcess probe;
    const quint32 id = desktop.openWindow(probe, QStringLiteral("Snap Probe"), {420, 300, 400, 260});
    ASSERT_NE(id, 0u);
    const QRect before = desktop.frame(id);
    QSignalSpy armed(desktop.monitor.get(), &WindowSnapDragMonitor::armed);
    QSignalSpy resizing(desktop.monitor.get(), &WindowSnapDragMonitor::resizing);

    // The frame's left border, halfway down: the window manager resizes from there.
    const QPoint edge(before.left(), before.center().y());
    desktop.press(edge);
    ASSERT_TRUE(test::waitUntil([&] { return armed.count() == 1; }, actionDeadlineMs));
    desktop.moveTo(edge, {6, edge.y()});
    // The edge is dragged from about x 420 to 6, so the frame grows by roughly 410 pixels. Passing
    // 200 proves that openbox is really resizing, without which an empty preview would prove
    // nothing.
    ASSERT_TRUE(test::waitUntil([&] { return desktop.frame(id).width() > before.width() + 200; }, actionDeadlineMs))
        << "the window was not resized: " << text(desktop.frame(id));
    ASSERT_TRUE(test::waitUntil([&] { return resizing.count() == 1; }, actionDeadlineMs));
    // Both spies must exist before the release, the moment at which a snap would be made.
    QSignalSpy placed(desktop.engine.get(), &WindowSnapEngine::placed);
    QSignalSpy released(desktop.monitor.get(), &WindowSnapDragMonitor::released);
    desktop.release();
    // Once the release is seen, the window stays as the resize left it.
    ASSERT_TRUE(test::waitUntil([&] { return released.count() == 1; }, actionDeadlineMs));
    const QRect resized = desktop.frame(id);
    EXPECT_EQ(placed.count(), 0);
    EXPECT_TRUE(desktop.preview.isEmpty()) << desktop.preview.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(desktop.frame(id), resized);
    EXPECT_FALSE(near(resized, {0, 0, 640, 800}));
}

TEST(WindowSnapOnX11, AMaximizedWindowIsRestoredThenSnapped)
{
    std::string why;
    if (toolsMissing(why))
        GTEST_SKIP() << why << " is not installed (scripts/install-deps.sh)";
    SnapDesktop desktop;
    ASSERT_TRUE(desktop.start(why)) << why;
    test::SessionProcess probe;
    const quint32 id = desktop.openWindow(probe, QStringLiteral("Snap Probe"), {420, 300, 400, 260});
    ASSERT_NE(id, 0u);
    // wmctrl takes a numeric window with -i; id 4194307 is written as 0x400003.
    const QString hexId = QStringLiteral("0x%1").arg(id, 0, 16);
    desktop.tool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), hexId, QStringLiteral("-b"),
                                            QStringLiteral("add,maximized_vert,maximized_horz")});
    // Waits for the state and the size, as the two need not change together. The width limit
    // leaves 10 pixels of slack below 1280.
    ASSERT_TRUE(test::waitUntil([&] {
        const auto w = desktop.placement->window(id);
        return w && w->isMaximized && w->frame.width() >= 1270;
    }, actionDeadlineMs));
    // snapFocusedWindow takes no id, so the probe must be active, and the placement must see it as
    // active, before the engine is called.
    desktop.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(id)});
    ASSERT_TRUE(test::waitUntil([&] {
        const auto active = desktop.placement->activeWindow();
        return active && active->id == id;
    }, actionDeadlineMs));

    // The result tells at once that a move was made; the new frame and the cleared maximized state
    // are polled for afterwards.
    EXPECT_TRUE(desktop.engine->snapFocusedWindow(SnapZone::rightHalf).moved);
    ASSERT_TRUE(test::waitUntil([&] {
        const auto w = desktop.placement->window(id);
        return w && !w->isMaximized && near(w->frame, {640, 0, 640, 800});
    }, actionDeadlineMs))
        << text(desktop.frame(id));
}

TEST(WindowSnapOnX11, OurOwnWindowsAndTheDesktopNeverMove)
{
    std::string why;
    if (toolsMissing(why))
        GTEST_SKIP() << why << " is not installed (scripts/install-deps.sh)";
    SnapDesktop desktop;
    ASSERT_TRUE(desktop.start(why)) << why;
    test::SessionProcess background;
    const quint32 desk = desktop.openWindow(background, QStringLiteral("Snap Desktop"), {0, 0, 1280, 800}, 0, true);
    ASSERT_NE(desk, 0u);
    test::SessionProcess ours;
    // The probe is a separate process but states this process's id, which makes it one of our own
    // windows to the engine.
    const quint32 own = desktop.openWindow(ours, QStringLiteral("Snap Ours"), {420, 300, 400, 260},
                                           QCoreApplication::applicationPid());
    ASSERT_NE(own, 0u);
    QSignalSpy armed(desktop.monitor.get(), &WindowSnapDragMonitor::armed);
    QSignalSpy passed(desktop.monitor.get(), &WindowSnapDragMonitor::passed);
    QSignalSpy released(desktop.monitor.get(), &WindowSnapDragMonitor::released);
    QSignalSpy placed(desktop.engine.get(), &WindowSnapEngine::placed);

    // This program's window, dragged to the band: the window manager moves it, nothing snaps it.
    const QRect before = desktop.frame(own);
    const QPoint title(before.center().x(), before.top() + 8);
    desktop.press(title);
    desktop.moveTo(title, {10, 400});
    // Shows that the drag itself worked, so the missing snap is a refusal and not a press that
    // missed the title bar.
    ASSERT_TRUE(test::waitUntil([&] { return desktop.frame(own).left() < before.left() - 100; }, actionDeadlineMs));
    desktop.release();
    // And the desktop's background, pressed and dragged.
    desktop.press({1100, 700});
    desktop.moveTo({1100, 700}, {1270, 790});
    desktop.release();
    const QRect desk0 = desktop.frame(desk);
    // Both presses were seen and passed over, both releases snapped nothing.
    ASSERT_TRUE(test::waitUntil([&] { return released.count() == 2; }, actionDeadlineMs));
    // The spies record in order: the first entry belongs to our own window, the second to the
    // desktop, matching the two drags above.
    ASSERT_EQ(passed.count(), 2);
    EXPECT_EQ(passed.at(0).first().toUInt(), own);
    EXPECT_EQ(passed.at(1).first().toUInt(), desk);
    EXPECT_EQ(armed.count(), 0);
    EXPECT_TRUE(desktop.preview.isEmpty()) << desktop.preview.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(placed.count(), 0);
    EXPECT_FALSE(near(desktop.frame(own), {0, 0, 640, 800}));
    EXPECT_EQ(desktop.frame(desk), desk0);

    // The snap shortcuts leave them alone too.
    for (const quint32 id : {own, desk}) {
        const auto w = desktop.placement->window(id);
        ASSERT_TRUE(w);
        EXPECT_FALSE(desktop.engine->isSnappable(*w));
        // Calls the engine directly, without a drag. A default result means that nothing was done,
        // and the count of placed below confirms it for both windows.
        EXPECT_EQ(desktop.engine->snapWindow(id, SnapZone::leftHalf, desktop.placement->monitors().value(0)),
                  WindowSnapResult{});
    }
    EXPECT_EQ(placed.count(), 0);
}

} // namespace
} // namespace quorvel
