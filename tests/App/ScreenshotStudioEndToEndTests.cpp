// The Screenshot Studio in the real program, on a virtual display with a tray
// host (trayer under openbox), driven with xdotool as a user drives it: the
// tray menu's "Take Screenshot ▸ Capture Area and Edit…", a drag over a
// window on the frozen screen, then in the Studio an arrow, a rectangle, a
// blur and a text note drawn with the pointer and the keys, a quarter turn
// taken back with Ctrl+Z, and a second capture, which asks before the edits
// are discarded. The pictures are kept in the build folder's screenshots.
// Every wait polls for what the program's log says.
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Where the toolbar's tool buttons sit in the Studio's window: 12 points in,
// 28-point squares 6 apart, a 5-point divider (with the row's spacing on
// either side) between the groups, all centred 22 points below the top.
int toolCentreX(int group, int index)
{
    constexpr int groupStarts[] = {12, 227, 374, 487};
    return groupStarts[group] + index * 34 + 14;
}
constexpr int toolCentreY = 22;

class StudioSession : public test::TraySession {
public:
    // The entry the menu's keys reached last, as the log names it.
    QString lastMenuEntry()
    {
        const QString any = QStringLiteral("menu entry: ");
        const QString& text = log();
        const qsizetype at = text.lastIndexOf(any);
        if (at < 0)
            return {};
        const qsizetype end = text.indexOf(QLatin1Char('\n'), at);
        return text.mid(at + any.size(), end < 0 ? -1 : end - at - any.size()).trimmed();
    }

    // Walks the keys down `steps` entries until the log names `wanted`.
    bool walkTo(const QString& wanted, const QString& key, int steps)
    {
        const QString any = QStringLiteral("menu entry: ");
        for (int step = 0; step < steps; ++step) {
            const qsizetype entries = logCount(any);
            this->key(key);
            if (waitForLog(any, entries + 1, 3000) && lastMenuEntry() == wanted)
                return true;
        }
        return false;
    }

    // Right-click on the icon, Down to "Take Screenshot", Right into it, Down
    // to "Capture Area and Edit…", Return; else Escape closes the menus.
    bool chooseCaptureAndEdit()
    {
        const QPoint icon = iconCentre();
        xdotool({QStringLiteral("mousemove"), QString::number(icon.x()), QString::number(icon.y()), QStringLiteral("click"),
                 QStringLiteral("3")});
        if (!walkTo(QStringLiteral("\"takeScreenshot\""), QStringLiteral("Down"), 12)
            || !walkTo(QStringLiteral("\"captureArea\""), QStringLiteral("Right"), 3)
            || !walkTo(QStringLiteral("\"captureAreaAndEdit\""), QStringLiteral("Down"), 6)) {
            for (int i = 0; i < 3; ++i)
                key(QStringLiteral("Escape"));
            return false;
        }
        key(QStringLiteral("Return"));
        return true;
    }

    // The capture's frozen screen: a window over the whole display.
    bool overlayShown()
    {
        for (const test::XWindow& w : test::xWindows(display()))
            if (w.frame == QRect(0, 0, 1280, 800) && test::isViewable(display(), w.id))
                return true;
        return false;
    }

    // A drag with the left button, in small steps as a hand moves.
    void dragOnScreen(QPoint from, QPoint to)
    {
        const auto move = [&](QPoint p) {
            xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        };
        move(from);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 4; ++step)
            move(from + (to - from) * step / 4);
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    // The tray entry, the drag over `area`, until the log shows `line` once more.
    bool captureAndEdit(QRect area, const QString& line)
    {
        const qsizetype before = logCount(line);
        return test::waitUntil([&] {
            if (!chooseCaptureAndEdit() || !test::waitUntil([&] { return overlayShown(); }, test::perClickMs))
                return false;
            dragOnScreen(area.topLeft(), area.bottomRight());
            return waitForLog(line, before + 1, test::perClickMs);
        }, test::startDeadlineMs);
    }

    // The Studio's window, once it is shown.
    std::optional<QString> studioWindow()
    {
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                         QStringLiteral("^Quorvel — Screenshot Studio$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (ids.size() != 1)
            return std::nullopt;
        return ids.first();
    }

    // Clicks a tool button until the log names the tool.
    bool chooseTool(const QString& window, int group, int index, const QString& title)
    {
        const QString line = QStringLiteral("studio tool: \"%1\"").arg(title);
        const qsizetype before = logCount(line);
        return test::waitUntil([&] {
            focus(window);
            test::clickAt(display(), clientArea(window).topLeft() + QPoint(toolCentreX(group, index), toolCentreY));
            return waitForLog(line, before + 1, test::perClickMs);
        }, test::actionDeadlineMs);
    }

    // How many notes the Studio last said it holds.
    int notes()
    {
        static const QRegularExpression count(QStringLiteral("studio notes: (\\d+)"));
        int last = 0;
        for (const QRegularExpressionMatch& m : count.globalMatch(log()))
            last = m.captured(1).toInt();
        return last;
    }

    // Draws on the canvas (window points) until the Studio holds `expected` notes.
    bool draw(const QString& window, QPoint from, QPoint to, int expected)
    {
        return test::waitUntil([&] {
            if (notes() >= expected)
                return true;
            focus(window);
            const QPoint origin = clientArea(window).topLeft();
            dragOnScreen(origin + from, origin + to);
            return test::waitUntil([&] { return notes() >= expected; }, test::perClickMs);
        }, test::actionDeadlineMs) && notes() == expected;
    }
};

TEST(ScreenshotStudioEndToEnd, CaptureAreaAndEditDrawsTurnsAndAsksBeforeDiscarding)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    StudioSession session;
    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    // A window for the capture to show: a field with a word in it, at (300, 400).
    test::SessionProcess probe;
    ASSERT_TRUE(probe.start(QStringLiteral(QUORVEL_PASTE_PROBE), {}, session.environment()));
    std::optional<test::XWindow> field;
    ASSERT_TRUE(test::waitUntil([&] {
        return (field = test::viewableWindow(session.display(), QStringLiteral("Paste Probe"), [](QSize) { return true; }))
            .has_value();
    }, test::startDeadlineMs));
    session.focus(field->id);
    session.xdotool({QStringLiteral("type"), QStringLiteral("Quorvel Studio")});
    ASSERT_TRUE(session.startProgram(why)) << why;

    // The capture: the window and the screen around it. A drag from one
    // point to another covers as many columns as it moves.
    const QRect area(field->frame.topLeft() - QPoint(60, 70), field->frame.bottomRight() + QPoint(60, 70));
    const QSize picture(area.right() - area.left(), area.bottom() - area.top());
    const QString shown = QStringLiteral("studio shown: %1x%2").arg(picture.width()).arg(picture.height());
    ASSERT_TRUE(session.captureAndEdit(area, shown)) << "the Studio never opened: " << session.log().toStdString();
    std::optional<QString> window;
    ASSERT_TRUE(test::waitUntil([&] { return (window = session.studioWindow()).has_value(); }, test::actionDeadlineMs));
    const QRect frame = session.clientArea(*window);
    ASSERT_GE(frame.width(), 820);
    ASSERT_GE(frame.height(), 560);
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*window, test::screenshotPath(QStringLiteral("studio-opened.png"))); },
                                test::actionDeadlineMs));

    // The canvas lies between the two rows of controls and the action bar.
    const QPoint centre(frame.width() / 2, (80 + frame.height() - 45) / 2);
    ASSERT_TRUE(session.chooseTool(*window, 0, 4, QStringLiteral("Arrow")))
        << "at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << ": "
        << session.log().toStdString();
    EXPECT_TRUE(session.draw(*window, centre + QPoint(-220, -130), centre + QPoint(-70, -40), 1)) << session.log().toStdString();
    ASSERT_TRUE(session.chooseTool(*window, 0, 1, QStringLiteral("Rectangle")));
    EXPECT_TRUE(session.draw(*window, centre + QPoint(40, -150), centre + QPoint(220, -50), 2)) << session.log().toStdString();
    ASSERT_TRUE(session.chooseTool(*window, 2, 0, QStringLiteral("Blur")));
    EXPECT_TRUE(session.draw(*window, centre + QPoint(40, 40), centre + QPoint(220, 140), 3)) << session.log().toStdString();
    ASSERT_TRUE(session.chooseTool(*window, 1, 3, QStringLiteral("Text")));
    const QString opened = QStringLiteral("studio text entry opened");
    ASSERT_TRUE(test::waitUntil([&] {
        if (session.logCount(opened) > 0)
            return true;
        session.focus(*window);
        test::clickAt(session.display(), frame.topLeft() + centre + QPoint(-200, 90));
        return session.waitForLog(opened, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("Hello Studio")});
    session.key(QStringLiteral("Return"));
    EXPECT_TRUE(test::waitUntil([&] { return session.notes() == 4; }, test::actionDeadlineMs)) << session.log().toStdString();
    const auto preview = [&](QSize size) {
        return QStringLiteral("studio preview: %1x%2, 4 notes").arg(size.width()).arg(size.height());
    };
    EXPECT_TRUE(session.waitForLog(preview(picture), 1, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*window, test::screenshotPath(QStringLiteral("studio-edited.png"))); },
                                test::actionDeadlineMs));

    // Ctrl+R turns the picture; Ctrl+Z turns it back with its notes.
    const QString turned = QStringLiteral("studio picture: %1x%2").arg(picture.height()).arg(picture.width());
    const QString back = QStringLiteral("studio picture: %1x%2").arg(picture.width()).arg(picture.height());
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(*window);
        session.key(QStringLiteral("ctrl+r"));
        return session.waitForLog(turned, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(session.waitForLog(preview(picture.transposed()), 1, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*window, test::screenshotPath(QStringLiteral("studio-rotated.png"))); },
                                test::actionDeadlineMs));
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(*window);
        session.key(QStringLiteral("ctrl+z"));
        return session.waitForLog(back, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_EQ(session.notes(), 4) << "the notes came back with the picture";

    // A second capture asks before the edits are lost; Escape keeps them.
    const QString asked = QStringLiteral("studio asks to discard the edits of");
    ASSERT_TRUE(session.captureAndEdit(area, asked)) << session.log().toStdString();
    std::optional<QString> question;
    ASSERT_TRUE(test::waitUntil([&] {
        const QStringList ids = session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                 QStringLiteral("^Discard Your Edits\\?$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!ids.isEmpty())
            question = ids.first();
        return question.has_value();
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] {
        return session.capture(*question, test::screenshotPath(QStringLiteral("studio-discard-ask.png")));
    }, test::actionDeadlineMs));
    EXPECT_TRUE(session.log().contains(QStringLiteral("studio asks to discard the edits of \"Quorvel Screenshot ")));
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(*question);
        session.key(QStringLiteral("Escape"));
        return session.waitForLog(QStringLiteral("studio edits kept"), 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_EQ(session.notes(), 4);
    EXPECT_EQ(session.logCount(shown), 1) << "the first editing stayed";
    EXPECT_TRUE(session.programRunning());
}

} // namespace
} // namespace quorvel
