// The keyboard alone in the real program, on a virtual display with a tray
// host, read back as a screen reader reads it (the desktop's accessibility
// bus): Tab, pressed in the open popover, comes to every control it shows
// (header buttons, each tab of the tab bar, shortcut chips, cards) before it
// comes round again, stops at nothing hidden, and each stop has a name to be
// read out; the same holds for the rows of the settings window's first tab.
#include "tests/support/AccessibilityBus.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::AccessibilityBus;
using test::AccessibleRef;
using test::actionDeadlineMs;
using test::perClickMs;

struct Walk {
    // What took the focus, in order, each once.
    QList<AccessibleRef> reached;
    // What each press read out: the name of what had the focus after it (a
    // tab bar keeps the focus from tab to tab, and changes its name).
    QStringList heard;
};

// Presses Tab until the focus comes back to the first object it reached, or
// nothing was announced for a dozen presses, or `limit` presses. Each press is
// followed by what it announced (a new focus, or a tab bar's new name) before
// the next.
Walk tabRound(test::TraySession& session, AccessibilityBus& a11y, int limit)
{
    Walk walk;
    int quiet = 0;
    for (int presses = 0; presses < limit && quiet < 12; ++presses) {
        const qsizetype before = a11y.focused().size();
        const qsizetype told = a11y.announcements();
        session.key(QStringLiteral("Tab"));
        if (!test::waitUntil([&] { return a11y.announcements() > told; }, perClickMs)) {
            ++quiet;
            continue;
        }
        quiet = 0;
        walk.heard.append(a11y.name(a11y.focused().last()));
        bool round = false;
        for (const AccessibleRef& now : a11y.focused().mid(before)) {
            round = round || (!walk.reached.isEmpty() && now == walk.reached.first());
            if (!walk.reached.contains(now))
                walk.reached.append(now);
        }
        if (round)
            break;
    }
    return walk;
}

QString describe(AccessibilityBus& a11y, const QList<AccessibleRef>& objects)
{
    QStringList lines;
    for (const AccessibleRef& object : objects)
        lines.append(a11y.roleName(object) + QStringLiteral(" \"") + a11y.name(object) + QLatin1Char('"'));
    return lines.join(QStringLiteral(", "));
}

// What is wrong with a round: a control the window of the walk shows that
// was not reached (nor is an item of one that was), a stop at what is not
// shown, a stop without a name; empty when nothing is.
QString faultsOf(AccessibilityBus& a11y, const Walk& walk)
{
    if (walk.reached.isEmpty())
        return QStringLiteral("Tab gave nothing the focus");
    const QList<AccessibleRef> shown = a11y.descendants(
        a11y.windowOf(walk.reached.first()), AccessibilityBus::focusable | AccessibilityBus::sensitive | AccessibilityBus::visible);
    QList<AccessibleRef> skipped, hidden, unnamed;
    // The items of a list that Tab reached are the arrow keys' to go through.
    const auto reachedOrInside = [&](const AccessibleRef& object) {
        std::optional<AccessibleRef> at = object;
        for (int depth = 0; at && depth < 64; ++depth, at = a11y.parent(*at))
            if (walk.reached.contains(*at))
                return true;
        return false;
    };
    for (const AccessibleRef& object : shown)
        if (!reachedOrInside(object))
            skipped.append(object);
    for (const AccessibleRef& object : walk.reached) {
        if (!shown.contains(object))
            hidden.append(object);
        else if (a11y.name(object).trimmed().isEmpty())
            unnamed.append(object);
    }
    QStringList faults;
    if (!skipped.isEmpty())
        faults.append(QStringLiteral("Tab never came to: ") + describe(a11y, skipped));
    if (!hidden.isEmpty())
        faults.append(QStringLiteral("Tab stopped at what is not shown: ") + describe(a11y, hidden));
    if (!unnamed.isEmpty())
        faults.append(QStringLiteral("a screen reader finds no name for: ") + describe(a11y, unnamed));
    return faults.join(QStringLiteral("; "));
}

// Rounds of Tab until one finds nothing wrong, or the third: a window still
// filling in (cards made as their figures come, on a slow machine) changes
// under the first. The walk of the last round, and its faults.
std::pair<Walk, QString> wholeRound(test::TraySession& session, AccessibilityBus& a11y, int limit)
{
    std::pair<Walk, QString> last;
    for (int attempt = 0; attempt < 3; ++attempt) {
        last.first = tabRound(session, a11y, limit);
        last.second = faultsOf(a11y, last.first);
        if (last.second.isEmpty())
            break;
    }
    return last;
}

TEST(KeyboardEndToEnd, TabReachesEveryControlOfThePopoverAndOfASettingsTabAndEachHasAName)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    if (AccessibilityBus::launcher().isEmpty())
        GTEST_SKIP() << "at-spi-bus-launcher is not installed (scripts/install-deps.sh)";
    test::TraySession session({}, QStringLiteral("1440x900x24"));
    session.environment().insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    AccessibilityBus a11y;
    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    ASSERT_TRUE(a11y.start(session.environment(), why)) << why;
    ASSERT_TRUE(session.startProgram(why)) << why;

    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    session.focus(popover->id);
    const auto [round, popoverFaults] = wholeRound(session, a11y, 150);
    EXPECT_TRUE(popoverFaults.isEmpty()) << "in the popover: " << popoverFaults.toStdString();
    // The tab bar is one stop that Tab goes through tab by tab.
    const QStringList tabs{QStringLiteral("Overview"), QStringLiteral("Quick Toggles"), QStringLiteral("Cleaner")};
    // (A name can be read out twice when its news comes with the focus's.)
    QStringList heard;
    for (const QString& name : round.heard)
        if (heard.isEmpty() || heard.last() != name)
            heard.append(name);
    const qsizetype first = heard.indexOf(tabs.first());
    ASSERT_GE(first, 0) << heard.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(heard.mid(first, tabs.size()), tabs) << heard.join(QStringLiteral(" | ")).toStdString();

    // Settings, by its shortcut, comes up with the focus; Tab goes down its rows.
    session.key(QStringLiteral("ctrl+comma"));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("settings window shown"), 1, actionDeadlineMs)) << session.log().toStdString();
    const QString settingsFaults = wholeRound(session, a11y, 200).second;
    EXPECT_TRUE(settingsFaults.isEmpty()) << "in the settings window: " << settingsFaults.toStdString();
}

} // namespace
} // namespace quorvel
