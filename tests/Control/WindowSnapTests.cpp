/*
 * Checks window snapping as a whole, with fakes for the window system and the pointer. The engine
 * moves the focused window into a zone. The drag monitor watches presses, moves and releases,
 * decides whether a window is really being dragged, shows a preview and on release has the window
 * placed. Both share the fake placement, whose log records each restore and place, and the clock
 * is a plain number that moves only when a test advances it.
 */
#include "QuorvelKit/Control/SnapZonePreview.h"
#include "QuorvelKit/Control/WindowSnapDragMonitor.h"
#include "QuorvelKit/Control/WindowSnapEngine.h"

#include "tests/support/FakeWindowPlacement.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakePointerWatch;
using test::FakeWindowPlacement;

// The process that counts as this program. Windows made by windowAt get 999 by default and so
// belong to someone else.
constexpr qint64 ownPid = 4242;
constexpr quint32 editor = 7;

// Two monitors side by side, the first with a 28-pixel panel at its top.
const MonitorArea leftMonitor{{0, 0, 1280, 800}, {0, 28, 1280, 772}};
// Without a panel the work area equals the whole monitor. Together with the first one this shows
// whether code uses the work area or the full frame.
const MonitorArea rightMonitor{{1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}};

PlacedWindow windowAt(quint32 id, QRect frame, std::optional<qint64> pid = 999)
{
    PlacedWindow w;
    w.id = id;
    w.pid = pid;
    w.frame = frame;
    return w;
}

// Shows where the preview is, as a log.
class RecordingPreview final : public SnapZonePreview {
public:
    // Keeps a reference, so the log must outlive the preview. In SnapRig it does: the log is
    // declared before the monitor that owns the preview.
    explicit RecordingPreview(QStringList& log) : m_log(log) {}
    void show(const QRect& frame) override
    {
        m_log.append(QStringLiteral("show %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
    }
    void hide() override { m_log.append(QStringLiteral("hide")); }

private:
    QStringList& m_log;
};

// The members are declared in the order of their dependencies: fakes and state first, then the
// engine that uses them, and the monitor, which uses them all, last. The lambdas read enabled and
// now at each call, so a test can change either in the middle of a drag.
struct SnapRig {
    FakeWindowPlacement placement;
    FakePointerWatch pointer;
    bool enabled = true;
    double now = 1000;
    QStringList preview;
    int previewsMade = 0;
    WindowSnapEngine engine{{&placement, [this] { return enabled; }, ownPid}};
    WindowSnapDragMonitor monitor{{&pointer, &placement, &engine,
                                   [this] {
                                       // Counts how often the monitor asks for a preview, which
                                       // shows whether one object is reused.
                                       ++previewsMade;
                                       return std::make_unique<RecordingPreview>(preview);
                                   },
                                   [this] { return now; }, [this] { return enabled; }}};

    SnapRig()
    {
        placement.monitorList = {leftMonitor, rightMonitor};
        // The window covers x 400 to 900 and y 300 to 700, well inside the first monitor. A press
        // at (600, 310) lands on it, 10 pixels below its top.
        placement.windows = {windowAt(editor, {400, 300, 500, 400})};
        placement.active = editor;
        monitor.start();
    }

    // A drag by the title bar: the window follows the pointer, 40 ms between steps.
    void dragTo(QPoint at)
    {
        // 40 ms is longer than the throttle's thirtieth of a second, so every step is evaluated.
        // Shorter steps would be dropped and put off.
        now += 0.040;
        const QPoint delta = at - pointer.at;
        // The window is moved before the pointer reports, because the monitor compares the frame
        // while it handles the move. The other way round it would see a window that stayed behind.
        if (PlacedWindow* w = placement.find(editor))
            w->frame.translate(delta);
        pointer.moveTo(at);
    }
};

TEST(WindowSnapEngine, SnapsTheFocusedWindowOnTheMonitorItsFrameMeetsFirst)
{
    SnapRig rig;
    EXPECT_EQ(rig.engine.snapFocusedWindow(SnapZone::leftHalf), (WindowSnapResult{true, std::nullopt}));
    // Half of the 1280 x 772 work area, starting below the panel at 28.
    EXPECT_EQ(rig.placement.log, QStringList{QStringLiteral("place 7 0,28 640x772")});
    // Across both monitors: the first in the list.
    rig.placement.find(editor)->frame = {1200, 100, 600, 300};
    rig.engine.snapFocusedWindow(SnapZone::maximize);
    EXPECT_EQ(rig.placement.log.last(), QStringLiteral("place 7 0,28 1280x772"));
    // Off every monitor: the first one.
    rig.placement.find(editor)->frame = {5000, 5000, 100, 100};
    rig.engine.snapFocusedWindow(SnapZone::bottomRightQuarter);
    EXPECT_EQ(rig.placement.log.last(), QStringLiteral("place 7 640,414 640x386"));
    rig.placement.find(editor)->frame = {1500, 100, 600, 300};
    rig.engine.snapFocusedWindow(SnapZone::rightHalf);
    // The frame now starts at 1500 and meets only the second monitor, whose right half starts at
    // 1280 + 960 = 2240.
    EXPECT_EQ(rig.placement.log.last(), QStringLiteral("place 7 2240,0 960x1080"));
}

TEST(WindowSnapEngine, WhatIsNeverMovedAndWhatTheUserIsTold)
{
    // The first four cases end silently, with an empty result. The last two carry a message,
    // because there the user can learn why nothing happened.
    const struct {
        const char* what;
        std::function<void(SnapRig&)> arrange;
        WindowSnapResult result;
    } rows[] = {
        {"this program's own window", [](SnapRig& r) { r.placement.find(editor)->pid = ownPid; }, {}},
        {"the desktop or a panel", [](SnapRig& r) { r.placement.find(editor)->isDesktopOrDock = true; }, {}},
        {"no focused window", [](SnapRig& r) { r.placement.active.reset(); }, {}},
        {"no monitor", [](SnapRig& r) { r.placement.monitorList.clear(); }, {}},
        {"the module switched off", [](SnapRig& r) { r.enabled = false; },
         {false, QStringLiteral("Window Snapping is switched off in Preferences.")}},
        {"a Wayland session",
         [](SnapRig& r) { r.placement.unavailable = QStringLiteral("Window snapping needs an X11 session"); },
         {false, QStringLiteral("Window snapping needs an X11 session")}},
    };
    for (const auto& row : rows) {
        // A fresh rig for each row, as the arrangements would otherwise add up.
        SnapRig rig;
        row.arrange(rig);
        EXPECT_EQ(rig.engine.snapFocusedWindow(SnapZone::leftHalf), row.result) << row.what;
        EXPECT_TRUE(rig.placement.log.isEmpty()) << row.what;
    }
}

TEST(WindowSnapEngine, AMaximizedWindowLeavesThatStateBeforeItIsPlaced)
{
    SnapRig rig;
    rig.placement.find(editor)->isMaximized = true;
    // The fake reports the window as still maximized for a few looks, like a window manager that
    // takes its time.
    rig.placement.restoreLooks = 3;
    QSignalSpy placed(&rig.engine, &WindowSnapEngine::placed);
    EXPECT_TRUE(rig.engine.snapFocusedWindow(SnapZone::leftHalf).moved);
    // The call has returned with moved set, yet only the restore has been asked for. The placing
    // follows from the event loop and is announced by placed().
    EXPECT_EQ(rig.placement.log, QStringList{QStringLiteral("restore 7")});
    ASSERT_TRUE(test::waitUntil([&] { return placed.count() == 1; }, 60000));
    EXPECT_EQ(rig.placement.log, (QStringList{QStringLiteral("restore 7"), QStringLiteral("place 7 0,28 640x772")}));
    EXPECT_GE(rig.placement.looks, 3) << "placed only once it was out of the maximized state";

    // A manager that never says so still gets the window placed, after the deadline.
    rig.placement.find(editor)->isMaximized = true;
    // -1 stands for a window that stays maximized for good, so only the deadline can lead to the
    // placing.
    rig.placement.restoreLooks = -1;
    rig.engine.snapFocusedWindow(SnapZone::rightHalf);
    ASSERT_TRUE(test::waitUntil([&] { return placed.count() == 2; }, 60000));
    EXPECT_EQ(rig.placement.log.last(), QStringLiteral("place 7 640,28 640x772"));
}

TEST(WindowSnapDragMonitor, ATitleBarDragIntoTheLeftBandPreviewsAndSnaps)
{
    SnapRig rig;
    QSignalSpy shown(&rig.monitor, &WindowSnapDragMonitor::previewShown);
    rig.pointer.press({600, 310});
    // Still where it was: nothing to preview, however near an edge.
    rig.now += 0.040;
    // (10, 310) is within the 24-pixel left band, but the window's frame has not changed. Pointer
    // movement alone, such as selecting text, is not a drag.
    rig.pointer.moveTo({10, 310});
    EXPECT_TRUE(rig.preview.isEmpty());
    // Puts the pointer back without an event. dragTo works from the last position, so the window
    // would otherwise be shifted by the wrong amount.
    rig.pointer.at = {600, 310};
    // The window moves along by (-300, 90), which makes this a drag, but x = 300 is in no band
    // yet.
    rig.dragTo({300, 400});
    EXPECT_TRUE(rig.preview.isEmpty());
    rig.dragTo({10, 400});
    EXPECT_EQ(rig.preview, QStringList{QStringLiteral("show 0,28 640x772")});
    EXPECT_EQ(rig.monitor.highlightedZone(), SnapZone::leftHalf);
    // The same zone again: the preview stays as it is.
    rig.dragTo({12, 420});
    // No second show for an unchanged target, which would only repeat the same frame.
    EXPECT_EQ(rig.preview.size(), 1);
    rig.pointer.release();
    EXPECT_EQ(rig.preview.last(), QStringLiteral("hide"));
    EXPECT_EQ(rig.placement.log, QStringList{QStringLiteral("place 7 0,28 640x772")});
    // The release also clears the state, so the next drag starts with no zone.
    EXPECT_EQ(rig.monitor.highlightedZone(), std::nullopt);
    EXPECT_EQ(rig.previewsMade, 1);
    EXPECT_EQ(shown.count(), 1);
}

TEST(WindowSnapDragMonitor, ZonesChangeAlongTheDragAndTheMiddleSnapsNothing)
{
    SnapRig rig;
    rig.pointer.press({600, 310});
    rig.dragTo({10, 35});    // top-left corner
    rig.dragTo({640, 35});   // the top: maximize
    // The first work area ends at x 1280 and y 800, so its bands begin at 1256 and 776. Both are
    // passed, and a corner comes before an edge.
    rig.dragTo({1275, 790}); // bottom-right corner
    rig.dragTo({1500, 5});   // the second monitor's top
    rig.dragTo({640, 400});  // the middle
    EXPECT_EQ(rig.preview, (QStringList{QStringLiteral("show 0,28 640x386"), QStringLiteral("show 0,28 1280x772"),
                                        QStringLiteral("show 640,414 640x386"), QStringLiteral("show 1280,0 1920x1080"),
                                        QStringLiteral("hide")}));
    rig.pointer.release();
    // The release counts for the zone at the end of the drag, not for one passed on the way. The
    // preview was hidden in the middle, so nothing is placed.
    EXPECT_TRUE(rig.placement.log.isEmpty());
}

TEST(WindowSnapDragMonitor, TheSameZoneOnAnotherMonitorMovesThePreviewAndTheSnap)
{
    SnapRig rig;
    rig.pointer.press({600, 310});
    // y = 10 is over the panel, outside the work area, and still counts as the top.
    rig.dragTo({640, 10});
    rig.dragTo({1500, 10});
    // Both steps give the zone maximize. The monitor must be part of the comparison, or the
    // preview would stay on the first screen.
    EXPECT_EQ(rig.preview, (QStringList{QStringLiteral("show 0,28 1280x772"), QStringLiteral("show 1280,0 1920x1080")}));
    // The window still mostly on the first monitor: the release goes where the preview is.
    rig.placement.find(editor)->frame = {900, 0, 500, 400};
    rig.pointer.release();
    EXPECT_EQ(rig.placement.log, QStringList{QStringLiteral("place 7 1280,0 1920x1080")});
}

TEST(WindowSnapDragMonitor, AResizeFromTheLeftEdgeNeverSnaps)
{
    SnapRig rig;
    QSignalSpy resizing(&rig.monitor, &WindowSnapDragMonitor::resizing);
    rig.pointer.press({401, 500});
    // The left edge follows the pointer: the window moves and grows.
    rig.now += 0.040;
    // The left edge goes from 400 to 10 while the right one stays at 900 (10 + 890). A changed
    // size is what tells a resize from a drag.
    rig.placement.find(editor)->frame = {10, 300, 890, 400};
    rig.pointer.moveTo({10, 500});
    EXPECT_EQ(resizing.count(), 1);
    // This step moves the window without changing its size. The press has already been judged a
    // resize and stays one until the release.
    rig.dragTo({5, 500});
    rig.pointer.release();
    EXPECT_TRUE(rig.preview.isEmpty());
    EXPECT_TRUE(rig.placement.log.isEmpty());
}

TEST(WindowSnapDragMonitor, PressesThatArmNothing)
{
    // Each press says what it passed over (0: nothing to drag).
    const struct {
        // A window that was found but must not be snapped is reported by its id. With 0 the press
        // had no candidate at all.
        const char* what;
        std::function<void(SnapRig&)> arrange;
        quint32 passedOver;
    } rows[] = {
        {"this program's window", [](SnapRig& r) { r.placement.find(editor)->pid = ownPid; }, editor},
        {"the desktop", [](SnapRig& r) { r.placement.find(editor)->isDesktopOrDock = true; }, editor},
        {"the module switched off", [](SnapRig& r) { r.enabled = false; }, 0},
        {"no window under the pointer", [](SnapRig& r) { r.placement.find(editor)->frame.moveTo(2000, 900); }, 0},
        {"a session without window placement", [](SnapRig& r) { r.placement.unavailable = QStringLiteral("no"); }, 0},
    };
    for (const auto& row : rows) {
        SnapRig rig;
        QSignalSpy armed(&rig.monitor, &WindowSnapDragMonitor::armed);
        QSignalSpy passed(&rig.monitor, &WindowSnapDragMonitor::passed);
        QSignalSpy released(&rig.monitor, &WindowSnapDragMonitor::released);
        row.arrange(rig);
        // The same full drag into the left band that snaps elsewhere, so only the refusal at the
        // press can keep the preview and the log empty.
        rig.pointer.press({600, 310});
        rig.dragTo({300, 400});
        rig.dragTo({10, 400});
        rig.pointer.release();
        EXPECT_EQ(armed.count(), 0) << row.what;
        // Has to stop the test here, since first() on an empty spy would be invalid.
        ASSERT_EQ(passed.count(), 1) << row.what;
        EXPECT_EQ(passed.first().first().toUInt(), row.passedOver) << row.what;
        EXPECT_EQ(released.count(), 1) << row.what;
        EXPECT_TRUE(rig.preview.isEmpty()) << row.what;
        EXPECT_TRUE(rig.placement.log.isEmpty()) << row.what;
    }
}

TEST(WindowSnapDragMonitor, EventsTooCloseTogetherWaitForTheIntervalButTheLastIsSeen)
{
    SnapRig rig;
    rig.pointer.press({600, 310});
    rig.dragTo({300, 400});
    // Looks are counted by the fake, so an unchanged number proves that a dropped event asks
    // nothing of the window system.
    const int looks = rig.placement.looks;
    // 10 ms later, already in the band: dropped for now.
    rig.now += 0.010;
    // Moved by hand, because dragTo would advance the clock by 40 ms and defeat the purpose.
    rig.placement.find(editor)->frame.translate(-290, 0);
    rig.pointer.moveTo({10, 400});
    EXPECT_EQ(rig.placement.looks, looks) << "no work for a dropped event";
    EXPECT_TRUE(rig.preview.isEmpty());
    // Once the interval has passed, the position the pointer rests at is looked at.
    rig.now += 0.030;
    // Now 40 ms have passed since the last evaluation. No further pointer event is sent: waiting
    // runs the event loop, and the evaluation left pending does the rest.
    ASSERT_TRUE(test::waitUntil([&] { return !rig.preview.isEmpty(); }, 60000));
    EXPECT_EQ(rig.preview, QStringList{QStringLiteral("show 0,28 640x772")});
}

TEST(WindowSnapDragMonitor, AMaximizedWindowTheManagerRestoresAsItIsDraggedStillSnaps)
{
    SnapRig rig;
    // The reference stays valid because the test changes only the window itself and not the list
    // that holds it.
    PlacedWindow& window = *rig.placement.find(editor);
    window.frame = leftMonitor.workArea;
    window.isMaximized = true;
    QSignalSpy resizing(&rig.monitor, &WindowSnapDragMonitor::resizing);
    rig.pointer.press({600, 40});
    // Dragged by its title bar, it comes out of the maximized state at its former size.
    window.isMaximized = false;
    // The size falls from 1280 x 772 to 500 x 400, which would otherwise count as a resize. Since
    // the window was maximized at the press, the change is accepted as part of the drag.
    window.frame = {350, 30, 500, 400};
    rig.dragTo({300, 300});
    rig.dragTo({10, 300});
    EXPECT_EQ(resizing.count(), 0);
    EXPECT_EQ(rig.preview, QStringList{QStringLiteral("show 0,28 640x772")});
    rig.pointer.release();
    EXPECT_EQ(rig.placement.log, QStringList{QStringLiteral("place 7 0,28 640x772")});
}

TEST(WindowSnapDragMonitor, AWindowMovedLateUnderAPointerRestingInABandIsPreviewed)
{
    SnapRig rig;
    rig.pointer.press({600, 310});
    // The pointer is in the band before a busy window manager has moved the window.
    rig.now += 0.040;
    rig.pointer.moveTo({10, 400});
    EXPECT_TRUE(rig.preview.isEmpty());
    // It moves the window later; the pointer sends nothing more.
    rig.placement.find(editor)->frame.translate(-590, 90);
    rig.now += 0.040;
    // A look that finds the window unmoved can't be the last word while the button is down. The
    // monitor has to look again by itself, or a pointer at rest would never bring up a preview.
    ASSERT_TRUE(test::waitUntil([&] { return !rig.preview.isEmpty(); }, 60000));
    EXPECT_EQ(rig.preview, QStringList{QStringLiteral("show 0,28 640x772")});
    rig.pointer.release();
    EXPECT_EQ(rig.placement.log, QStringList{QStringLiteral("place 7 0,28 640x772")});
}

TEST(WindowSnapDragMonitor, StartedTwiceItWatchesOnceAndStopsHidingThePreview)
{
    SnapRig rig;
    QSignalSpy armed(&rig.monitor, &WindowSnapDragMonitor::armed);
    EXPECT_TRUE(rig.monitor.start());
    // The second start succeeds but must not subscribe again, or each press would be handled
    // twice.
    EXPECT_EQ(rig.pointer.starts, 1);
    rig.pointer.press({600, 310});
    EXPECT_EQ(armed.count(), 1);
    rig.dragTo({10, 400});
    // Stopping in the middle of a drag takes the preview down and forgets the drag, so the release
    // that follows places nothing.
    rig.monitor.stop();
    EXPECT_EQ(rig.preview.last(), QStringLiteral("hide"));
    EXPECT_FALSE(rig.monitor.isWatching());
    rig.pointer.release();
    EXPECT_TRUE(rig.placement.log.isEmpty());
    rig.pointer.unavailable = QStringLiteral("Window snapping needs an X11 session");
    // The failure shows only because the monitor was stopped before; a running one simply answers
    // true, as above.
    EXPECT_FALSE(rig.monitor.start());
}

} // namespace
} // namespace quorvel
