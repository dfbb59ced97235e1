// The startup items section: which entries show and what the header counts,
// a switch the engine refuses, the question before the Trash, a stale
// rescan, and the pane's rows and their contact sheet.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/Cleaner/ToolPanesFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "Quorvel/Cleaner/CleanerTabView.h"
#include "Quorvel/Cleaner/StartupPane.h"
#include "Quorvel/Parts/StorageParts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// One processed event can post another, so three passes let a chain of queued answers reach the
// state and the widgets. processEvents leaves deleteLater requests alone when no event loop is
// running, so they are flushed by hand. Without that, findChild could still meet rows that were
// already replaced.
void settleStartup()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A cleaner tab state whose startup section runs on the fake.
struct StartupSection {
    // Members are destroyed in reverse order, so the state goes before the two fakes whose
    // services it was built from. Keep it declared last.
    CleanerTabFixture tab;
    StartupFake startup;
    std::unique_ptr<CleanerTabState> state;

    // Takes the tab fixture's services and swaps in the startup fake before the state is built.
    // The home folder is pinned because the tests expect paths below /home/user to be shown with a
    // tilde.
    StartupSection()
    {
        CleanerTabServices services = tab.services();
        services.startup = startup.services();
        services.homeFolder = QStringLiteral("/home/user");
        state = std::make_unique<CleanerTabState>(std::move(services));
    }
    StartupPaneState& pane() { return state->startup(); }
    // Answers the newest request, so it can be called again after earlier scans. It relies on
    // scan() handing its request to the fake at once, since last() needs a list that is not empty.
    void scanned(const QList<StartupLaunchItem>& items)
    {
        pane().scan();
        answerWith(startup.scans.last(), items);
        settleStartup();
    }
};

// Labels run from agent0 to agent(count - 1), so no two entries share one. The cases below count
// on startupItem's defaults giving an enabled entry that is visible without "Show system".
QList<StartupLaunchItem> userAgents(int count)
{
    QList<StartupLaunchItem> items;
    for (int i = 0; i < count; ++i)
        items.append(startupItem(QByteArray("agent") + QByteArray::number(i)));
    return items;
}

} // namespace

// The ring is the number of visible entries over 25, capped at 1: two entries give 0.08, five give
// 0.2, and both 25 and 40 fill it. The enabled count in the subtitle leaves out hidden entries
// too.
TEST(StartupPane, HeaderAndListCountOnlyVisibleEntries)
{
    struct Case {
        const char* name;
        QList<StartupLaunchItem> items;
        bool showSystem;
        QString title;
        QString subtitle;
        double ring;
    };
    // The last argument marks a part of the desktop. Hiding those leaves syncthing and the
    // disabled backup, hence 2 items with 1 enabled; showing them gives 4 with 3 enabled. The
    // tracker has the user's own scope and is hidden all the same, so the mark decides and not the
    // scope.
    const QList<StartupLaunchItem> mixed{startupItem("syncthing"), startupItem("backup", StartupItemScope::userAgent, false),
                                         startupItem("gnome-keyring", StartupItemScope::systemAgent, true, true),
                                         startupItem("tracker", StartupItemScope::userAgent, true, true)};
    const Case cases[] = {
        {"desktop parts hidden", mixed, false, QStringLiteral("2 Startup Items"), QStringLiteral("1 enabled across login entries & services"), 2 / 25.0},
        {"desktop parts shown", mixed, true, QStringLiteral("4 Startup Items"), QStringLiteral("3 enabled across login entries & services"), 4 / 25.0},
        {"only desktop parts", {mixed[2], mixed[3]}, false, QStringLiteral("0 Startup Items"), QStringLiteral("0 enabled across login entries & services"), 0},
        {"five", userAgents(5), false, QStringLiteral("5 Startup Items"), QStringLiteral("5 enabled across login entries & services"), 0.2},
        {"twenty-five fill", userAgents(25), false, QStringLiteral("25 Startup Items"), QStringLiteral("25 enabled across login entries & services"), 1},
        {"forty fill", userAgents(40), false, QStringLiteral("40 Startup Items"), QStringLiteral("40 enabled across login entries & services"), 1},
    };
    for (const Case& c : cases) {
        StartupSection s;
        s.scanned(c.items);
        s.pane().setShowSystem(c.showSystem);
        const StartupHeaderFigures f = StartupHeaderFigures::make(s.pane().data(), s.pane().visibleItems());
        EXPECT_EQ(f.title, c.title) << c.name;
        EXPECT_EQ(f.subtitle, c.subtitle) << c.name;
        EXPECT_DOUBLE_EQ(f.ring.fraction, c.ring) << c.name;
        // Switching "Show system" changes the list without a rescan.
        EXPECT_EQ(s.startup.scans.size(), 1) << c.name;
    }
    // No scan yet and a scan that found nothing must look different: the first shows the section's
    // name, the second "0 Startup Items". While a scan runs the ring holds a fixed 0.75 with its
    // flag set, whatever the list contains.
    StartupSection never;
    const StartupHeaderFigures before = StartupHeaderFigures::make(never.pane().data(), {});
    EXPECT_EQ(before.title, QStringLiteral("Startup & Login Items"));
    never.pane().scan();
    EXPECT_EQ(StartupHeaderFigures::make(never.pane().data(), {}).ring, (CleanerRingFigures{0.75, true}));
}

TEST(StartupPane, SwitchesRescanAndARefusedOneSaysSo)
{
    StartupSection s;
    const StartupLaunchItem syncthing = startupItem("syncthing");
    s.scanned({syncthing});
    // A switch request reaches the fake as a tuple of label, wanted state and the promise to
    // answer. Nothing rescans until that promise is answered.
    s.pane().setEnabled(syncthing, false);
    ASSERT_EQ(s.startup.switches.size(), 1);
    EXPECT_EQ(std::get<0>(s.startup.switches[0]), QStringLiteral("syncthing"));
    EXPECT_FALSE(std::get<1>(s.startup.switches[0]));
    answerWith(std::get<2>(s.startup.switches[0]), true);
    // The rescan starts only after the answer has travelled through the event loop, so each poll
    // pumps events first. Two scans means the first one plus exactly one rescan.
    ASSERT_TRUE(waitUntil([&] { settleStartup(); return s.startup.scans.size() == 2; }));
    EXPECT_EQ(s.state->statisticsText(), std::nullopt) << "the status line belongs to the active section";
    s.state->pickSection(CleanerSection::startup);
    EXPECT_EQ(s.state->statisticsText(), QStringLiteral("Disabled Syncthing"));
    EXPECT_EQ(s.startup.scans.size(), 2) << "picking a scanned section does not scan again";

    // A refusal: the feedback stays, the failure shows, and the rescan runs anyway.
    s.pane().setEnabled(syncthing, false);
    // Feedback and failure are kept apart: a false answer fills switchFailure but does not clear
    // the text in the status line, so both are checked.
    answerWith(std::get<2>(s.startup.switches[1]), false);
    ASSERT_TRUE(waitUntil([&] { settleStartup(); return s.startup.scans.size() == 3; }));
    EXPECT_EQ(s.pane().data().switchFailure, QStringLiteral("Syncthing could not be switched off."));
    EXPECT_EQ(s.state->statisticsText(), QStringLiteral("Disabled Syncthing"));
}

// Two scans overlap and the newer one is answered first. An answer has to be matched to the latest
// request; taking answers in order of arrival would put "stale" over "fresh".
TEST(StartupPane, AnOlderScanEndingLastIsDropped)
{
    StartupSection s;
    s.pane().scan();
    s.pane().scan();
    ASSERT_EQ(s.startup.scans.size(), 2);
    answerWith(s.startup.scans[1], QList<StartupLaunchItem>{startupItem("fresh")});
    settleStartup();
    // The scanning flag follows the newest scan, so it drops here although the first request is
    // still unanswered.
    EXPECT_FALSE(s.pane().data().isScanningStartup);
    answerWith(s.startup.scans[0], QList<StartupLaunchItem>{startupItem("stale")});
    settleStartup();
    ASSERT_EQ(s.pane().data().startupItems.size(), 1);
    EXPECT_EQ(s.pane().data().startupItems[0].label, QStringLiteral("fresh"));
}

TEST(StartupPane, TrashAsksNamingTheEntryAndItsFile)
{
    StartupSection s;
    const StartupLaunchItem backup = startupItem("backup");
    s.scanned({backup, startupItem("gnome-keyring", StartupItemScope::systemAgent)});
    // Scripts the reply to the next question; false stands for Cancel.
    s.tab.answers = {false};
    s.pane().requestTrash(backup);
    ASSERT_EQ(s.tab.questions.size(), 1);
    EXPECT_EQ(s.tab.questions[0].title, QStringLiteral("Move Backup to the Trash?"));
    EXPECT_TRUE(s.tab.questions[0].message.contains(QStringLiteral("backup (~/.config/autostart/backup.desktop)")))
        << s.tab.questions[0].message.toStdString();
    EXPECT_TRUE(s.startup.removals.isEmpty()) << "Cancel moves nothing";

    s.tab.answers = {true};
    s.pane().requestTrash(backup);
    // Confirming only sends the request. The feedback text and the rescan wait for the engine's
    // answer to it.
    ASSERT_EQ(s.startup.removals.size(), 1);
    answerWith(s.startup.removals[0].second, true);
    ASSERT_TRUE(waitUntil([&] { settleStartup(); return s.startup.scans.size() == 2; }));
    EXPECT_EQ(s.pane().data().startupFeedback, QStringLiteral("Trashed Backup"));

    // A failed move says nothing and does not rescan; a system entry is never offered.
    s.tab.answers = {true, true};
    s.pane().requestTrash(backup);
    answerWith(s.startup.removals[1].second, false);
    settleStartup();
    EXPECT_EQ(s.startup.scans.size(), 2);
    s.pane().requestTrash(startupItem("gnome-keyring", StartupItemScope::systemAgent));
    EXPECT_EQ(s.startup.removals.size(), 2);
}

TEST(StartupPane, RowsOfferSwitchesOnlyForTheUsersOwnEntries)
{
    StartupSection s;
    auto* pane = new StartupPane(s.pane());
    // The header row ends with the section's info button.
    ASSERT_NE(pane->findChild<SectionInfoButton*>(), nullptr);
    EXPECT_EQ(pane->findChild<SectionInfoButton*>()->section(), CleanerSection::startup);
    ViewShot shot(pane, {480, 620}, ColorScheme::dark);
    ContactSheet sheet;
    sheet.add(QStringLiteral("startup: never scanned"), shot);
    s.pane().scan();
    settleStartup();
    sheet.add(QStringLiteral("startup: scanning"), shot);
    // One entry for each kind of row: two of the user's own, one on and one off, a desktop part in
    // the user's scope, a system daemon and a system agent.
    answerWith(s.startup.scans[0], QList<StartupLaunchItem>{startupItem("syncthing"), startupItem("backup", StartupItemScope::userAgent, false),
                                                            startupItem("tracker", StartupItemScope::userAgent, true, true),
                                                            startupItem("cups", StartupItemScope::systemDaemon, false),
                                                            startupItem("nm-applet", StartupItemScope::systemAgent)});
    settleStartup();
    s.pane().setShowSystem(true);
    settleStartup();
    sheet.add(QStringLiteral("startup: listed, system shown"), shot);

    // Rows are found by object name, built from the entry's label. A missing row comes back as
    // null, which is why all of them are asserted before has() looks inside them.
    const auto rowOf = [pane](const char* label) { return pane->findChild<QWidget*>(QStringLiteral("startupRow-") + QLatin1String(label)); };
    const auto has = [](QWidget* row, const char* name) { return row->findChild<QWidget*>(QLatin1String(name)) != nullptr; };
    ASSERT_TRUE(rowOf("syncthing") && rowOf("tracker") && rowOf("cups") && rowOf("nm-applet"));
    EXPECT_TRUE(has(rowOf("syncthing"), "enabledSwitch") && has(rowOf("syncthing"), "trashEntry"));
    for (const char* readOnly : {"tracker", "cups", "nm-applet"}) {
        EXPECT_FALSE(has(rowOf(readOnly), "enabledSwitch")) << readOnly;
        EXPECT_TRUE(has(rowOf(readOnly), "statusBadge")) << readOnly;
    }
    // Read-only rows differ in their reason, and the badge's tooltip tells which applies: the
    // tracker is a desktop part, while nm-applet is out of reach because of its system scope.
    EXPECT_EQ(rowOf("tracker")->findChild<QWidget*>(QStringLiteral("statusBadge"))->toolTip(), QStringLiteral("Part of the desktop or this program"));
    EXPECT_EQ(rowOf("nm-applet")->findChild<QWidget*>(QStringLiteral("statusBadge"))->toolTip(), QStringLiteral("Requires administrator rights"));
    EXPECT_EQ(rowOf("syncthing")->findChild<QWidget*>(QStringLiteral("revealEntry"))->toolTip(),
              QStringLiteral("Show in the file manager (~/.config/autostart/syncthing.desktop)"));

    // The switch asks the engine for the other state and keeps showing the scanned one.
    auto* toggle = rowOf("backup")->findChild<QAbstractButton*>(QStringLiteral("enabledSwitch"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    settleStartup();
    ASSERT_EQ(s.startup.switches.size(), 1);
    // The backup entry was scanned as disabled, so the click asks for true. The button must stay
    // unchecked until a scan reports the new state, otherwise a refused switch would look as if it
    // had worked.
    EXPECT_TRUE(std::get<1>(s.startup.switches[0]));
    EXPECT_FALSE(toggle->isChecked());
    QTest::mouseClick(rowOf("syncthing")->findChild<QAbstractButton*>(QStringLiteral("revealEntry")), Qt::LeftButton);
    EXPECT_EQ(s.startup.revealed, QStringList{QStringLiteral("/home/user/.config/autostart/syncthing.desktop")});

    answerWith(std::get<2>(s.startup.switches[0]), false);
    ASSERT_TRUE(waitUntil([&] { settleStartup(); return s.startup.scans.size() == 2; }));
    // Answering the rescan with the unchanged list finishes it, which shows that the failure
    // notice outlives the rescan that follows a refusal.
    answerWith(s.startup.scans[1], s.pane().data().startupItems);
    settleStartup();
    EXPECT_NE(pane->findChild<QWidget*>(QStringLiteral("switchFailure")), nullptr);
    sheet.add(QStringLiteral("startup: a switch refused"), shot);

    s.pane().scan();
    // The scan does return an entry, but it is a desktop part and those are hidden again. The
    // empty notice therefore depends on the visible entries and not on the scanned ones.
    answerWith(s.startup.scans[2], QList<StartupLaunchItem>{startupItem("tracker", StartupItemScope::userAgent, true, true)});
    s.pane().setShowSystem(false);
    settleStartup();
    EXPECT_NE(pane->findChild<QWidget*>(QStringLiteral("noStartupItems")), nullptr);
    sheet.add(QStringLiteral("startup: only desktop parts"), shot);
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-startup-pane.png")).isEmpty());
}

// Picking the section for the first time builds the pane and starts the scan. That scan is never
// answered here, so coming back also shows that no second one starts while the first is still out.
TEST(StartupPane, TheTabShowsThePaneAndScansOnce)
{
    CleanerTabFixture f;
    StartupFake startup;
    CleanerTabServices services = f.services();
    services.startup = startup.services();
    auto* tab = new CleanerTabView(std::move(services));
    ViewShot shot(tab, {520, 1200}, ColorScheme::dark);
    tab->state().pickSection(CleanerSection::startup);
    settleStartup();
    ASSERT_NE(qobject_cast<StartupPane*>(tab->pane()), nullptr) << rawValue(tab->state().shell().activeSection).toStdString();
    EXPECT_EQ(startup.scans.size(), 1);
    tab->state().pickSection(CleanerSection::systemJunk);
    tab->state().pickSection(CleanerSection::startup);
    settleStartup();
    EXPECT_EQ(startup.scans.size(), 1);
}
