// Window snapping and the display brightness view in the real program, on a
// virtual display with a tray host (trayer under openbox): a probe window
// dragged by its title bar into the left band (xdotool, as a user drags)
// shows the preview and takes the left half of the work area, and the
// top-right quarter's shortcut (Ctrl+Alt+I) then moves it there; the header's
// brightness button opens the sheet with what the X server reports for the
// virtual screen, and the tray's "Display Brightness…" opens the same view in
// a window, which, being this program's own, never snaps. The pictures are
// kept in the build folder's screenshots. Every wait polls for a condition
// until a generous deadline.
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::screenshotPath;

// A picture of `id` (the whole screen for "root") once it shows more than one
// colour; a screen of flat windows has few.
bool snapCapture(test::TraySession& session, const QString& id, const QString& path)
{
    QFile::remove(path);
    test::runXTool(session.display(), QStringLiteral("import"), {QStringLiteral("-window"), id, path});
    return test::runXTool(session.display(), QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%k"), path})
               .trimmed()
               .toInt()
        > 4;
}

// The cardinals of a window's property, as xprop prints them ("= 1, 1, 20, 5").
QList<int> cardinalsOf(test::TraySession& session, const QString& window, const char* property)
{
    QStringList arguments;
    if (window == QLatin1String("root"))
        arguments << QStringLiteral("-root");
    else
        arguments << QStringLiteral("-id") << window;
    const QString line = test::runXTool(session.display(), QStringLiteral("xprop"), arguments << QLatin1String(property));
    QList<int> values;
    if (!line.contains(QLatin1Char('=')))
        return values;
    for (const QString& part : line.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        values.append(part.trimmed().toInt());
    return values;
}

// Where a window is on the screen, as xwininfo says (xdotool's own answer
// counts a reparented window's offset in its frame twice).
QRect clientFrame(test::TraySession& session, const QString& window)
{
    QRect frame;
    const QString info = test::runXTool(session.display(), QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        if (line.contains(QLatin1String("Absolute upper-left X")))
            frame.moveLeft(value.toInt());
        else if (line.contains(QLatin1String("Absolute upper-left Y")))
            frame.moveTop(value.toInt());
        else if (line.trimmed().startsWith(QLatin1String("Width:")))
            frame.setWidth(value.toInt());
        else if (line.trimmed().startsWith(QLatin1String("Height:")))
            frame.setHeight(value.toInt());
    }
    return frame;
}

// What the user sees of a managed window: its own window grown by the manager's frame.
QRect visibleFrame(test::TraySession& session, const QString& window)
{
    const QRect client = clientFrame(session, window);
    const QList<int> e = cardinalsOf(session, window, "_NET_FRAME_EXTENTS");
    if (e.size() < 4)
        return client;
    return client.adjusted(-e[0], -e[2], e[1], e[3]);
}

bool within1(const QRect& a, const QRect& b)
{
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 && std::abs(a.right() - b.right()) <= 1
        && std::abs(a.bottom() - b.bottom()) <= 1;
}

std::string rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// A drag by the pointer: pressed at `from`, moved in steps to `to`, held there.
void dragTo(test::TraySession& session, QPoint from, QPoint to)
{
    session.xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                     QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= 10; ++i) {
        const QPoint at = from + (to - from) * i / 10;
        session.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }
}

std::optional<QString> missingDesktopTools()
{
    return test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                              QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop"),
                              QStringLiteral("import"), QStringLiteral("identify")});
}

TEST(WindowSnapEndToEnd, AWindowDraggedIntoTheLeftBandIsPreviewedThenSnappedToTheLeftHalfAndAShortcutSnapsItToAQuarter)
{
    if (const auto missing = missingDesktopTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session;
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    ASSERT_TRUE(session.waitForLog(QStringLiteral("window snapping watches the pointer"), 1, test::startDeadlineMs))
        << session.log().toStdString();

    test::SessionProcess probe;
    ASSERT_TRUE(probe.start(QStringLiteral(QUORVEL_SNAP_PROBE),
                            {QStringLiteral("Snap Target"), QStringLiteral("420"), QStringLiteral("300"),
                             QStringLiteral("400"), QStringLiteral("260")},
                            session.environment()));
    QString window;
    ASSERT_TRUE(test::waitUntil([&] {
        window = session.xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Snap Target$")})
                     .section(QLatin1Char('\n'), 0, 0)
                     .trimmed();
        return !window.isEmpty() && cardinalsOf(session, window, "_NET_FRAME_EXTENTS").size() == 4;
    }, test::startDeadlineMs)) << "the probe window was never managed";
    const QList<int> area = cardinalsOf(session, QStringLiteral("root"), "_NET_WORKAREA");
    ASSERT_GE(area.size(), 4);
    const QRect workArea(area[0], area[1], area[2], area[3]);
    const int half = static_cast<int>(std::lround(workArea.width() / 2.0));
    const QRect leftHalf(workArea.x(), workArea.y(), half, workArea.height());

    // Held in the band: the preview shows over the left half. A try that
    // showed nothing has moved the window: the next one starts from its
    // title bar where it is now (the part on the screen).
    const QString previewed = QStringLiteral("snap preview shown: leftHalf");
    ASSERT_TRUE(test::waitUntil([&] {
        const QRect shown = visibleFrame(session, window).intersected(workArea);
        if (shown.width() < 40)
            return false;
        dragTo(session, QPoint(shown.center().x(), shown.top() + 8), QPoint(workArea.left() + 8, workArea.center().y()));
        if (session.waitForLog(previewed, 1, test::perClickMs))
            return true;
        session.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return false;
    }, test::actionDeadlineMs)) << session.log().toStdString();
    std::optional<test::XWindow> preview;
    ASSERT_TRUE(test::waitUntil([&] {
        return (preview = test::viewableWindow(session.display(), QStringLiteral("Snap Preview"),
                                               [](QSize) { return true; }))
            .has_value();
    }, test::actionDeadlineMs)) << "the preview never mapped";
    EXPECT_EQ(preview->frame, leftHalf) << rectText(preview->frame);
    const QString previewShot = screenshotPath(QStringLiteral("snap-preview.png"));
    ASSERT_TRUE(test::waitUntil([&] { return snapCapture(session, QStringLiteral("root"), previewShot); },
                                test::actionDeadlineMs));

    // Released: the window takes the left half, and the preview goes.
    session.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(session.waitForLog(QStringLiteral("window snapped:"), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return within1(visibleFrame(session, window), leftHalf); }, test::actionDeadlineMs))
        << rectText(visibleFrame(session, window)) << " instead of " << rectText(leftHalf);
    EXPECT_TRUE(test::waitUntil([&] { return !test::isViewable(session.display(), preview->id); }, test::actionDeadlineMs));
    const QString snappedShot = screenshotPath(QStringLiteral("snap-left.png"));
    ASSERT_TRUE(test::waitUntil([&] { return snapCapture(session, QStringLiteral("root"), snappedShot); },
                                test::actionDeadlineMs));

    // Ctrl+Alt+I, the top-right quarter's shortcut, moves the focused window
    // there (openbox keeps Ctrl+Alt with the arrows for its desktops).
    const int halfHeight = static_cast<int>(std::lround(workArea.height() / 2.0));
    const QRect topRight(workArea.x() + half, workArea.y(), workArea.width() - half, halfHeight);
    const QString byKey = QStringLiteral("shortcut action: snapTopRightQuarter");
    ASSERT_TRUE(test::waitUntil([&] {
        if (session.logCount(byKey) == 0) {
            session.focus(window);
            session.key(QStringLiteral("ctrl+alt+i"));
        }
        return session.waitForLog(byKey, 1, test::perClickMs)
            && test::waitUntil([&] { return within1(visibleFrame(session, window), topRight); }, test::perClickMs);
    }, test::actionDeadlineMs)) << rectText(visibleFrame(session, window)) << " instead of " << rectText(topRight) << "\n"
                                << session.log().toStdString();
    for (const QString& shot : {previewShot, snappedShot})
        EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
}

TEST(DisplayBrightnessEndToEnd, TheHeaderButtonOpensTheSheetAndTheTrayOpensTheSameViewInAWindow)
{
    if (const auto missing = missingDesktopTools())
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session;
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;

    // The header's brightness button, where the popover says it is.
    static const QRegularExpression place(QStringLiteral("brightnessButton@(\\d+),(\\d+)"));
    const QString shown = QStringLiteral("brightness sheet shown");
    ASSERT_TRUE(test::waitUntil([&] {
        if (!session.reopen())
            return false;
        QRegularExpressionMatch m;
        for (auto it = place.globalMatch(session.log()); it.hasNext();)
            m = it.next();
        if (!m.hasMatch())
            return false;
        test::clickAt(session.display(), session.popover().frame.topLeft() + QPoint(m.captured(1).toInt(), m.captured(2).toInt()));
        return session.waitForLog(shown, 1, test::perClickMs);
    }, test::startDeadlineMs)) << session.log().toStdString();
    // What the X server reports for the virtual screen, once the monitors have been asked.
    static const QRegularExpression listed(QStringLiteral("brightness view: (\\d+) external: ([^\\n]*)"));
    ASSERT_TRUE(test::waitUntil([&] { return listed.match(session.log()).hasMatch(); }, test::actionDeadlineMs))
        << session.log().toStdString();
    const QRegularExpressionMatch sheet = listed.match(session.log());
    const int externals = sheet.captured(1).toInt();
    // Xvfb's one output is no laptop panel: it is listed, dimmed by its ramp (it has no DDC/CI).
    if (externals > 0)
        EXPECT_TRUE(sheet.captured(2).contains(QLatin1String("software dimming"))) << sheet.captured(0).toStdString();
    // Pictured once the monitors have answered (every time the view shows, it
    // asks them again) and the picture has come to rest: two in a row agree.
    const QString asking = QStringLiteral("brightness view: asking the monitors");
    const auto settled = [&] { return session.logCount(asking) == session.log().count(listed); };
    const auto restingPicture = [&](const QString& id, const QString& path) {
        QString previous;
        return test::waitUntil([&] {
            if (!settled() || !session.capture(id, path))
                return false;
            const QString now = session.signature(path);
            const bool same = now == previous;
            previous = now;
            return same && settled();
        }, test::perClickMs);
    };
    const QString sheetShot = screenshotPath(QStringLiteral("brightness-sheet.png"));
    ASSERT_TRUE(test::waitUntil([&] { return session.reopen() && restingPicture(session.popover().id, sheetShot); },
                                test::actionDeadlineMs));

    // The tray's "Quick Tools ▸ Display Brightness…", reached with the keys.
    const QString tools = QStringLiteral("menu entry: \"quickTools\"");
    const QString entry = QStringLiteral("menu entry: \"brightness\"");
    QString window;
    const auto windowShown = [&] {
        const QStringList ids = session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                 QStringLiteral("^Display Brightness & DDC/CI$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        window = ids.value(0);
        return ids.size() == 1;
    };
    ASSERT_TRUE(test::waitUntil([&] {
        if (windowShown())
            return true;
        const qsizetype toolsBefore = session.logCount(tools);
        const qsizetype entryBefore = session.logCount(entry);
        const QPoint at = session.iconCentre();
        session.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                         QStringLiteral("click"), QStringLiteral("3")});
        for (int step = 0; step < 40 && session.logCount(tools) == toolsBefore; ++step) {
            session.key(QStringLiteral("Down"));
            test::waitUntil([&] { return session.logCount(tools) > toolsBefore; }, 300);
        }
        session.key(QStringLiteral("Right"));
        for (int step = 0; step < 20 && session.logCount(entry) == entryBefore; ++step) {
            test::waitUntil([&] { return session.logCount(entry) > entryBefore; }, 300);
            if (session.logCount(entry) == entryBefore)
                session.key(QStringLiteral("Down"));
        }
        if (session.logCount(entry) == entryBefore) {
            for (int i = 0; i < 3; ++i)
                session.key(QStringLiteral("Escape"));
            return false;
        }
        session.key(QStringLiteral("Return"));
        return test::waitUntil(windowShown, test::perClickMs);
    }, test::startDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return session.log().count(listed) >= 2; }, test::actionDeadlineMs))
        << "the window's view never listed the displays: " << session.log().toStdString();
    EXPECT_EQ(clientFrame(session, window).size(), QSize(350, 320));
    const QString windowShot = screenshotPath(QStringLiteral("brightness-window.png"));
    ASSERT_TRUE(test::waitUntil([&] { return restingPicture(window, windowShot); }, test::actionDeadlineMs));

    // The window is this program's own: dragged into the band it is moved by
    // the window manager, but never armed, previewed or snapped.
    const QRect before = visibleFrame(session, window);
    const QString passed = QStringLiteral("drag passed over window %1").arg(window.toULongLong(), 0, 16);
    const QString released = QStringLiteral("drag released");
    const qsizetype releasedBefore = session.logCount(released);
    dragTo(session, QPoint(before.center().x(), before.top() + 8), QPoint(8, 400));
    ASSERT_TRUE(test::waitUntil([&] { return visibleFrame(session, window).left() < before.left() - 50; },
                                test::actionDeadlineMs));
    session.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(session.waitForLog(passed, 1, test::actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return session.logCount(released) > releasedBefore; }, test::actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_FALSE(session.log().contains(QLatin1String("drag armed"))) << session.log().toStdString();
    EXPECT_EQ(session.logCount(QStringLiteral("window snapped:")), 0);
    // Escape closes it.
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(window);
        session.key(QStringLiteral("Escape"));
        return test::waitUntil([&] { return !test::isViewable(session.display(), window); }, test::perClickMs);
    }, test::actionDeadlineMs));
    for (const QString& shot : {sheetShot, windowShot})
        EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
}

} // namespace
} // namespace quorvel
