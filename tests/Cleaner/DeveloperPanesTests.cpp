// The cleaner tab's developer panes: the developer caches' actions over
// futures completed by hand (the question before a clean, a stale scan, a
// failure), the pane's figures, its shortcuts, and a contact sheet of it.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/CleanerQuestions.h"
#include "Quorvel/Cleaner/CleanerTabState.h"
#include "Quorvel/Cleaner/DevCleanPane.h"
#include "Quorvel/Cleaner/HomebrewPane.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Foundation/Format.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Runs the event loop three times, since a handler run in one round can post events for the next.
// Deferred deletions are then sent by hand, because processEvents called outside a running event
// loop leaves them queued, and a lookup by name could still find a widget that is on its way out.
void settleDevPanes()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    // Widgets of earlier drawings go before the new ones are looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Searches all descendants of root by object name and type. It gives null when the name is absent
// and also when the widget has another type, so a caller that dereferences the result relies on
// the widget being drawn. Look a widget up again after settling, as a redraw may have replaced it.
template <typename T>
T* devChild(QWidget* root, const QString& name)
{
    return root->findChild<T*>(name);
}

// One scan result with three kinds of category: one this computer lacks, one found but not ticked
// (500 bytes), and one ticked (3000 bytes). A state that takes in this list therefore starts with
// 3000 bytes selected.
QList<DeveloperCleanCategory> foundDevCaches()
{
    // The 3000 is the sum of the two items below, 2000 + 1000. The question before a clean is
    // expected to show all three figures, so change them together.
    DeveloperCleanCategory packages = devCategory("package_managers_cache", 3000);
    packages.title = QStringLiteral("Package Manager Caches");
    packages.items = {DeveloperCleanItem(QStringLiteral("npm Cache"), QUrl::fromLocalFile(QStringLiteral("/home/u/.npm/_cacache")), 2000, true),
                      DeveloperCleanItem(QStringLiteral("Rust Cargo Registry Cache"),
                                         QUrl::fromLocalFile(QStringLiteral("/home/u/.cargo/registry/cache")), 1000, true)};
    // The order matters: the figures test expects homebrew_cache as row 0 and
    // package_managers_cache as row 1 once the unavailable category is left out.
    return {devCategory("xcode_derived_data", 0, false, false), devCategory("homebrew_cache", 500, false), packages};
}

} // namespace

// Walks one state through scan, refused clean, agreed clean and rescan. The futures stay open
// until the test answers them, which lets it decide the order in which overlapping scans end.
TEST(DevCleanActions, CleaningAsksNamingTheCachesAndOnlyThenCleansAndRescans)
{
    CleanerTabFixture f;
    // Answers to the questions in the order they are asked: the first request to clean is refused,
    // the second agreed to.
    f.answers = {false, true};
    CleanerTabServices services = f.services();
    // The paths in foundDevCaches lie under this folder, which is why the question's details are
    // expected to show them shortened to start with a tilde.
    services.homeFolder = QStringLiteral("/home/u");
    CleanerTabState state(services);
    state.pickSection(CleanerSection::devClean);
    // The first scan's future is still open here, so this second pick has to notice a running
    // scan, not just a finished one.
    state.pickSection(CleanerSection::devClean);
    ASSERT_EQ(f.devScans.size(), 1) << "the section scans once";
    EXPECT_TRUE(state.developerCaches().data().isScanningDev);
    // Answering completes the future, but the state takes the result in through the event loop, so
    // the test waits for hasScannedDev before it reads any figure.
    CleanerTabFixture::answer(f.devScans[0], foundDevCaches());
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return state.developerCaches().data().hasScannedDev; }));
    EXPECT_EQ(state.developerCaches().selectedDevBytes(), 3000u);
    // Ticking the unselected Homebrew cache adds it; a category this computer lacks stays unticked.
    state.developerCaches().toggleDevCategory(QStringLiteral("homebrew_cache"));
    // This category has 0 bytes, so the sum below would look the same with it ticked. The set of
    // ids handed to the clean further down is what shows that it stayed out.
    state.developerCaches().toggleDevCategory(QStringLiteral("xcode_derived_data"));
    EXPECT_EQ(state.developerCaches().selectedDevBytes(), 3500u);

    // Cancel cleans nothing.
    state.developerCaches().requestDevClean();
    ASSERT_EQ(f.questions.size(), 1);
    // A reference into the fixture's list, so it is read only before the next request, which may
    // append another question and move the elements.
    const CleanerQuestion& question = f.questions[0];
    EXPECT_EQ(question.title, QStringLiteral("Clean Dev Caches?"));
    // A category with items is expected to list them below its own line with their sizes;
    // homebrew_cache has none and gets just its own line with 500 bytes.
    for (const QString& line : {QStringLiteral("• Package Manager Caches: ") + Format::bytes(3000),
                                QStringLiteral("npm Cache: ") + Format::bytes(2000),
                                QStringLiteral("Rust Cargo Registry Cache: ") + Format::bytes(1000),
                                QStringLiteral("• Caches of homebrew_cache: ") + Format::bytes(500), QStringLiteral("deleted for good")})
        EXPECT_TRUE(question.message.contains(line)) << line.toStdString() << " in " << question.message.toStdString();
    EXPECT_FALSE(question.message.contains(QLatin1String("xcode_derived_data")));
    EXPECT_TRUE(question.details.contains(QLatin1String("~/.cargo/registry/cache")));
    EXPECT_TRUE(f.devCleans.isEmpty());

    // Clean: the ticked ids, then a rescan; a scan started before it that ends late is dropped.
    state.developerCaches().scanDeveloperCaches();
    state.developerCaches().requestDevClean();
    ASSERT_EQ(f.devCleans.size(), 1);
    // Compared as a set, so the order in which the categories were ticked plays no part.
    EXPECT_EQ(f.devCleans[0].first, (QSet<QString>{QStringLiteral("homebrew_cache"), QStringLiteral("package_managers_cache")}));
    EXPECT_TRUE(state.developerCaches().data().isCleaningDev);
    // The clean reports 3500 bytes, the 3000 and 500 that were selected. Its end is what starts
    // the rescan awaited on the next line.
    CleanerTabFixture::answer(f.devCleans[0].second, quint64(3500));
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return f.devScans.size() == 3; }));
    CleanerTabFixture::answer(f.devScans[2], QList<DeveloperCleanCategory>{devCategory("package_managers_cache", 0)});
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return !state.developerCaches().data().isCleaningDev; }));
    // The old scan now ends with the list from before the clean. If it were taken in,
    // homebrew_cache would be back and the comparison below would fail. Nothing visible should
    // change, so there is no condition to wait for and settling has to do.
    CleanerTabFixture::answer(f.devScans[1], foundDevCaches());
    settleDevPanes();
    EXPECT_EQ(state.developerCaches().data().devCategories, QList<DeveloperCleanCategory>{devCategory("package_managers_cache", 0)});
    // Dropping the late scan must not leave the scanning flag set, nor may its start before the
    // clean keep it up.
    EXPECT_FALSE(state.developerCaches().data().isScanningDev);
    // The figure is what the clean reported, and it has to outlast the rescan, which found 0
    // bytes.
    EXPECT_EQ(state.developerCaches().data().cleanedDevBytes, std::optional<quint64>(3500));
    EXPECT_EQ(state.statisticsText(), QStringLiteral("Cleaned: ") + Format::bytes(3500));
}

// Starts the clean directly instead of through requestDevClean, so no answer is queued in the
// fixture.
TEST(DevCleanActions, AFailedCleanKeepsTheListAndSaysWhy)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    state.developerCaches().scanDeveloperCaches();
    CleanerTabFixture::answer(f.devScans[0], foundDevCaches());
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return state.developerCaches().data().hasScannedDev; }));
    state.developerCaches().cleanSelectedDevCaches();
    // The error is stored in the future as an exception, so the state meets it when it reads the
    // clean's result, in place of a byte count.
    CleanerTabFixture::fail(f.devCleans[0].second, std::make_exception_ptr(CleanerError(CleanerError::Reason::runningAsRoot)));
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return !state.developerCaches().data().isCleaningDev; }));
    // The whole list is compared, ticks included, so after a failure the user can try again with
    // the same selection.
    EXPECT_EQ(state.developerCaches().data().devCategories, foundDevCaches());
    EXPECT_EQ(f.devScans.size(), 1) << "no rescan after a refusal";
    // An empty optional, not 0: a clean that failed has no figure at all to show.
    EXPECT_FALSE(state.developerCaches().data().cleanedDevBytes.has_value());
    ASSERT_TRUE(state.developerCaches().data().devError.has_value());
    EXPECT_FALSE(state.developerCaches().data().devError->isEmpty());
}

// Works on plain data without a widget or event loop, as make derives the pane's texts, ring and
// rows from the data and the selected byte count alone.
TEST(DevCleanPaneFigures, FromItsState)
{
    CleanerDevData dev;
    // Before the first scan the headline is the pane's name, not a size of 0, so that nothing
    // looks measured yet.
    const DevCleanPaneFigures never = DevCleanPaneFigures::make(dev, 0);
    EXPECT_EQ(never.headline, QStringLiteral("Developer Clean"));
    EXPECT_EQ(never.ring, (CleanerRingFigures{0, false}));
    EXPECT_FALSE(never.showsClean);
    EXPECT_TRUE(never.rows.isEmpty());

    dev.hasScannedDev = true;
    dev.devCategories = foundDevCaches();
    // The ring is full at 10'000'000'000 bytes: 5'000'000'000 gives 0.5, and 30'000'000'000 would
    // give 3 but is held at 1. The Clean button goes with any selection above 0.
    const struct {
        quint64 selected;
        double fraction;
        bool showsClean;
    } rings[] = {{0, 0, false}, {5'000'000'000, 0.5, true}, {10'000'000'000, 1, true}, {30'000'000'000, 1, true}};
    for (const auto& ring : rings) {
        const DevCleanPaneFigures f = DevCleanPaneFigures::make(dev, ring.selected);
        EXPECT_DOUBLE_EQ(f.ring.fraction, ring.fraction) << ring.selected;
        EXPECT_EQ(f.showsClean, ring.showsClean) << ring.selected;
        // After a scan the headline is the selected size even when that is 0, unlike the name
        // shown before the first scan.
        EXPECT_EQ(f.headline, Format::bytes(ring.selected));
    }
    // Xcode's category, which Linux cannot have, is not offered.
    const DevCleanPaneFigures found = DevCleanPaneFigures::make(dev, 3000);
    // Three categories go in and two rows come out. This is an ASSERT because the lines below
    // index the rows.
    ASSERT_EQ(found.rows.size(), 2);
    EXPECT_EQ(found.rows[0].id, QStringLiteral("homebrew_cache"));
    EXPECT_EQ(found.rows[1].id, QStringLiteral("package_managers_cache"));
    EXPECT_TRUE(found.rows[1].available);
    dev.isScanningDev = true;
    const DevCleanPaneFigures scanning = DevCleanPaneFigures::make(dev, 3000);
    // 3000 selected bytes would give a fraction of 0.0000003, so the 0.75 does not come from the
    // selection. It is the arc shown during a scan, marked by the second value.
    EXPECT_EQ(scanning.ring, (CleanerRingFigures{0.75, true}));
    EXPECT_FALSE(scanning.buttonsEnabled);
    EXPECT_EQ(scanning.scanText, QStringLiteral("Scanning…"));
}

TEST(DevCleanPane, RowsTickShortcutsLeadOnAndItsContactSheet)
{
    struct Screen {
        const char* name;
        // Run after the pane has been built and placed in its shot, so the picture also depends on
        // the pane redrawing itself when the state changes.
        std::function<void(CleanerTabFixture&, CleanerTabState&)> drive;
    };
    // Builds a step that scans and answers with the given categories. The inner function copies
    // the list, since the parameter is gone by the time the step runs.
    const auto scanned = [](QList<DeveloperCleanCategory> categories) {
        return [categories](CleanerTabFixture& f, CleanerTabState& s) {
            // The answer goes to the newest scan, the one just started. The result is not in the
            // state when this returns; the caller has to wait for it.
            s.developerCaches().scanDeveloperCaches();
            CleanerTabFixture::answer(f.devScans.last(), categories);
        };
    };
    const Screen screens[] = {
        {"dev caches: never scanned", [](CleanerTabFixture&, CleanerTabState&) {}},
        {"dev caches: scanning", [](CleanerTabFixture&, CleanerTabState& s) { s.developerCaches().scanDeveloperCaches(); }},
        {"dev caches: 0 selected", scanned({devCategory("xcode_derived_data", 0, false, false), devCategory("homebrew_cache", 4096, false)})},
        {"dev caches: half ring", scanned({devCategory("xcode_derived_data", 0, false, false), devCategory("package_managers_cache", 5'000'000'000)})},
        {"dev caches: found", scanned(foundDevCaches())},
    };
    ContactSheet sheet;
    for (const Screen& screen : screens) {
        // A new fixture and state for each screen, so no earlier scan shows through. Locals go in
        // reverse order, which means the shot is destroyed before the state its pane was built on.
        CleanerTabFixture f;
        CleanerTabState state(f.services());
        auto* pane = new DevCleanPane(state);
        ViewShot shot(pane, {480, 560}, ColorScheme::dark);
        screen.drive(f, state);
        // The screens come to rest in different places: one starts no scan, one leaves its scan
        // open, and the others finish theirs. Waiting for a finished scan alone would time out on
        // the first two.
        ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return f.devScans.isEmpty() || state.developerCaches().data().hasScannedDev || state.developerCaches().data().isScanningDev; }));
        settleDevPanes();
        sheet.add(QString::fromLatin1(screen.name), shot);
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-dev-caches-pane.png")).isEmpty());

    // A row click ticks it; the shortcut to the guard scans it only the first time.
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    auto* pane = new DevCleanPane(state);
    ViewShot shot(pane, {480, 560}, ColorScheme::dark);
    scanned(foundDevCaches())(f, state);
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return state.developerCaches().data().hasScannedDev; }));
    EXPECT_EQ(pane->findChild<QWidget*>(QStringLiteral("devRow-xcode_derived_data")), nullptr) << "not offered";
    ASSERT_EQ(devChild<QAbstractButton>(pane, QStringLiteral("cleanDev")) != nullptr, true);
    // This category starts ticked, so the click unticks it and takes the selection from 3000 to 0.
    // homebrew_cache was not ticked and adds nothing.
    devChild<QAbstractButton>(pane, QStringLiteral("devRow-package_managers_cache"))->click();
    settleDevPanes();
    EXPECT_EQ(state.developerCaches().selectedDevBytes(), 0u);
    // Looked up again after settling instead of kept from before, because the button is expected
    // to be gone from the redrawn pane.
    EXPECT_EQ(devChild<QAbstractButton>(pane, QStringLiteral("cleanDev")), nullptr) << "nothing ticked: no Clean";
    EXPECT_EQ(devChild<StorageText>(pane, QStringLiteral("headline"))->text(), Format::bytes(0));

    devChild<QAbstractButton>(pane, QStringLiteral("toGuard"))->click();
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return state.shell().activeSection == CleanerSection::xcodeGuard; }));
    ASSERT_EQ(f.toolScans.size(), 1);
    // An empty answer still counts as a scan. hasScannedXcode has to become true without any
    // process found, or the second click below would scan again.
    CleanerTabFixture::answer(f.toolScans[0], QList<XcodeToolProcess>{});
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return state.toolGuard().data().hasScannedXcode; }));
    state.pickSection(CleanerSection::devClean);
    // The pane was created by the test and not by the tab, so it can still be clicked after the
    // active section has changed.
    devChild<QAbstractButton>(pane, QStringLiteral("toGuard"))->click();
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return state.shell().activeSection == CleanerSection::xcodeGuard; }));
    EXPECT_EQ(f.toolScans.size(), 1) << "an already scanned guard is only shown";
    state.pickSection(CleanerSection::devClean);
    devChild<QAbstractButton>(pane, QStringLiteral("toHomebrew"))->click();
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return state.shell().activeSection == CleanerSection::homebrew; }));
}

TEST(HomebrewActions, TheSectionLooksOnceAndTheNewestLookIsShown)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    state.pickSection(CleanerSection::homebrew);
    // Picked again while the first look is still open and there is no snapshot yet, so the running
    // look itself has to hold the second one back.
    state.pickSection(CleanerSection::homebrew);
    ASSERT_EQ(f.brewScans.size(), 1) << "no second look while the first runs";
    // Check again; the first look ends last and is dropped.
    state.homebrew().scanHomebrew();
    CleanerTabFixture::answer(f.brewScans[1], brewSnapshot({brewPackage("git")}));
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return !state.homebrew().data().isScanningBrew; }));
    // The late answer differs from the accepted one on purpose: no outdated package and one
    // orphan. Were it taken in, git would vanish from the list compared below.
    CleanerTabFixture::answer(f.brewScans[0], brewSnapshot({}, {QStringLiteral("libyaml")}));
    settleDevPanes();
    ASSERT_TRUE(state.homebrew().data().brewSnapshot.has_value());
    EXPECT_EQ(state.homebrew().data().brewSnapshot->outdatedPackages, QList<HomebrewOutdatedPackage>{brewPackage("git")});
    state.pickSection(CleanerSection::homebrew);
    EXPECT_EQ(f.brewScans.size(), 2) << "a section already looked at is only shown";
}

TEST(HomebrewActions, EachOutcomeReadsAsItWentAndTheListIsReadAgain)
{
    const HomebrewOutdatedPackage git = brewPackage("git");
    // The tone tells the outcomes apart beyond the text: an action whose end is not known yet is
    // pending, neither a success nor a warning.
    const struct {
        HomebrewActionOutcome outcome;
        const char* text;
        BrewFeedbackTone tone;
    } cases[] = {
        {HomebrewActionOutcome::succeeded, "Updated git to 2.0.", BrewFeedbackTone::success},
        {HomebrewActionOutcome::failed, "Failed to update git.", BrewFeedbackTone::warning},
        {HomebrewActionOutcome::notInstalled, "Homebrew is not installed", BrewFeedbackTone::warning},
        {HomebrewActionOutcome::stillRunning, "Still running in the background", BrewFeedbackTone::pending},
    };
    for (const auto& c : cases) {
        CleanerTabFixture f;
        CleanerTabState state(f.services());
        state.homebrew().upgradeBrewPackage(git);
        EXPECT_TRUE(state.homebrew().data().isRunningBrewAction);
        // The id joins the package's kind and name. It is set at once, before the event loop runs,
        // so the right row can show that it is busy.
        EXPECT_EQ(state.homebrew().data().upgradingBrewPackageID, QStringLiteral("Formula:git"));
        ASSERT_EQ(f.brewUpgrades.size(), 1);
        CleanerTabFixture::answer(f.brewUpgrades[0].second, c.outcome);
        // No look was taken before the upgrade, so the first entry here is the re-read that
        // follows it. It is expected for failures too, including the case where Homebrew is
        // missing.
        ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return f.brewScans.size() == 1; })) << c.text;
        CleanerTabFixture::answer(f.brewScans[0], brewSnapshot({}));
        ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return !state.homebrew().data().isRunningBrewAction; }));
        // Read after the new snapshot has arrived, which shows that re-reading the list does not
        // wipe the message about the action.
        EXPECT_EQ(state.homebrew().data().brewFeedbackMessage, QString::fromUtf8(c.text));
        EXPECT_EQ(state.homebrew().data().brewFeedbackTone, c.tone) << c.text;
        EXPECT_FALSE(state.homebrew().data().upgradingBrewPackageID.has_value());
        EXPECT_EQ(state.homebrew().data().brewSnapshot, brewSnapshot({}));
    }

    // Upgrade All leaves the row spinner alone and clears the old feedback at once.
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    state.homebrew().upgradeAllBrewPackages();
    EXPECT_FALSE(state.homebrew().data().upgradingBrewPackageID.has_value());
    CleanerTabFixture::answer(f.brewUpgradeAlls[0], HomebrewActionOutcome::failed);
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return f.brewScans.size() == 1; }));
    // git is still listed as outdated, as it would be after an upgrade that failed.
    CleanerTabFixture::answer(f.brewScans[0], brewSnapshot({git}));
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return !state.homebrew().data().isRunningBrewAction; }));
    EXPECT_EQ(state.homebrew().data().brewFeedbackMessage, QStringLiteral("Some packages failed to upgrade."));
    EXPECT_EQ(state.statisticsText(), std::nullopt) << "the line is the Homebrew section's, which is not shown";
    state.pickSection(CleanerSection::homebrew);
    // The re-read after the action gave the state its first snapshot, so picking the section for
    // the first time has no reason to look again.
    EXPECT_EQ(f.brewScans.size(), 1) << "the section was looked at already";
    EXPECT_EQ(state.statisticsText(), QStringLiteral("Some packages failed to upgrade."));
    EXPECT_TRUE(state.statisticsIsWarning()) << "a failure is not shown in green";
    state.homebrew().upgradeAllBrewPackages();
    // Checked without settling or answering the new action: the old message has to be gone as soon
    // as the action starts, or it would pass for the new result.
    EXPECT_FALSE(state.homebrew().data().brewFeedbackMessage.has_value());
}

TEST(HomebrewActions, OrphansGoOnlyAfterTheQuestionAndOnlyTheOnesShown)
{
    CleanerTabFixture f;
    // The first request is refused and must start nothing; the second is agreed to.
    f.answers = {false, true};
    CleanerTabState state(f.services());
    state.homebrew().scanHomebrew();
    // The same list feeds the snapshot and is later compared with what the removal was given, so
    // the names the user saw are the names that are passed on.
    const QStringList shown{QStringLiteral("gettext"), QStringLiteral("libyaml")};
    CleanerTabFixture::answer(f.brewScans[0], brewSnapshot({}, shown));
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return state.homebrew().data().brewSnapshot.has_value(); }));
    state.homebrew().requestAutoremoveBrewOrphans();
    ASSERT_EQ(f.questions.size(), 1);
    EXPECT_TRUE(f.questions[0].message.contains(QStringLiteral("• gettext\n• libyaml")));
    EXPECT_TRUE(f.brewAutoremoves.isEmpty());
    state.homebrew().requestAutoremoveBrewOrphans();
    ASSERT_EQ(f.brewAutoremoves.size(), 1);
    EXPECT_EQ(f.brewAutoremoves[0].first, shown);
    // The list changed meanwhile: nothing went, it says so and shows the new one.
    CleanerTabFixture::answer(f.brewAutoremoves[0].second, HomebrewActionOutcome::orphansChanged);
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return f.brewScans.size() == 2; }));
    CleanerTabFixture::answer(f.brewScans[1], brewSnapshot({}, {QStringLiteral("gettext")}));
    ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return !state.homebrew().data().isRunningBrewAction; }));
    EXPECT_EQ(state.homebrew().data().brewFeedbackTone, BrewFeedbackTone::warning);
    EXPECT_TRUE(state.homebrew().data().brewFeedbackMessage->contains(QLatin1String("nothing was removed")));
    EXPECT_EQ(state.homebrew().data().brewSnapshot->orphanFormulae, QStringList{QStringLiteral("gettext")});
}

// Checks the figures on hand-built data first, then brings a real state to the same screens
// through its actions and compares the drawn subtitle.
TEST(HomebrewPane, FromItsStateAndItsContactSheet)
{
    // Left as constructed, which the pane is expected to read as Homebrew not being installed.
    // That differs from having no snapshot at all, which means never checked.
    HomebrewAuditSnapshot absent;
    HomebrewAuditSnapshot late = brewSnapshot({});
    // Its counts are the same as in the all clear case, 0 and 0. The flag alone has to keep the
    // pane from saying that all is well.
    late.reportTimedOut = true;
    struct Screen {
        const char* name;
        CleanerBrewData data;
        QString subtitle;
        bool allClear;
    };
    CleanerBrewData never;
    CleanerBrewData missing;
    missing.brewSnapshot = absent;
    CleanerBrewData clear;
    clear.brewSnapshot = brewSnapshot({});
    // Differs from clear just by the running check, during which the old counts stay but all clear
    // is withdrawn.
    CleanerBrewData checking = clear;
    checking.isScanningBrew = true;
    CleanerBrewData orphansOnly;
    orphansOnly.brewSnapshot = brewSnapshot({}, {QStringLiteral("libyaml")});
    CleanerBrewData pinned;
    // One pinned formula, one free formula and one cask, in this order. The row checks below and
    // the upgrade of entry 1 depend on it.
    pinned.brewSnapshot = brewSnapshot({brewPackage("git", true), brewPackage("wget"), brewPackage("firefox", false, HomebrewPackageKind::cask)},
                                       {QStringLiteral("gettext"), QStringLiteral("libyaml")});
    CleanerBrewData running = pinned;
    running.isRunningBrewAction = true;
    // Has to match the id of the wget row, kind included, for that row to be the one shown as
    // upgrading.
    running.upgradingBrewPackageID = QStringLiteral("Formula:wget");
    CleanerBrewData stillRunning = clear;
    stillRunning.brewFeedbackMessage = QStringLiteral("Still running in the background");
    stillRunning.brewFeedbackTone = BrewFeedbackTone::pending;
    CleanerBrewData failed = pinned;
    failed.brewFeedbackMessage = QStringLiteral("Some packages failed to upgrade.");
    failed.brewFeedbackTone = BrewFeedbackTone::warning;
    CleanerBrewData timedOut;
    timedOut.brewSnapshot = late;
    const Screen screens[] = {
        {"homebrew: never checked", never, QStringLiteral("Check outdated formulae/casks & unused dependencies"), false},
        {"homebrew: not installed", missing, QStringLiteral("Homebrew is not installed"), false},
        {"homebrew: all clear", clear, QStringLiteral("0 outdated · 0 orphan formulae"), true},
        {"homebrew: checking again", checking, QStringLiteral("0 outdated · 0 orphan formulae"), false},
        {"homebrew: orphans only", orphansOnly, QStringLiteral("0 outdated · 1 orphan formulae"), false},
        {"homebrew: pinned", pinned, QStringLiteral("3 outdated · 2 orphan formulae"), false},
        {"homebrew: upgrading one", running, QStringLiteral("3 outdated · 2 orphan formulae"), false},
        {"homebrew: still running", stillRunning, QStringLiteral("0 outdated · 0 orphan formulae"), true},
        {"homebrew: a failure", failed, QStringLiteral("3 outdated · 2 orphan formulae"), false},
        {"homebrew: too late", timedOut, QStringLiteral("0 outdated · 0 orphan formulae"), false},
    };
    for (const Screen& screen : screens) {
        const HomebrewPaneFigures f = HomebrewPaneFigures::make(screen.data);
        EXPECT_EQ(f.subtitle, screen.subtitle) << screen.name;
        EXPECT_EQ(f.allClear, screen.allClear) << screen.name;
    }
    const HomebrewPaneFigures orphans = HomebrewPaneFigures::make(orphansOnly.brewSnapshot ? orphansOnly : never);
    EXPECT_TRUE(orphans.showsAutoremove);
    // The two buttons depend on separate lists: one orphan brings Autoremove, and with no outdated
    // package there is no Upgrade All.
    EXPECT_FALSE(orphans.showsUpgradeAll);
    EXPECT_EQ(orphans.autoremoveText, QStringLiteral("Autoremove 1 Orphan"));
    const HomebrewPaneFigures withPin = HomebrewPaneFigures::make(pinned);
    // The count covers all outdated packages, the pinned git too, although git's own update button
    // is disabled.
    EXPECT_EQ(withPin.upgradeAllText, QStringLiteral("Upgrade All (3)"));
    EXPECT_FALSE(withPin.rows[0].updateEnabled) << "pinned";
    EXPECT_TRUE(withPin.rows[1].updateEnabled);
    EXPECT_TRUE(withPin.actionsEnabled);
    EXPECT_TRUE(withPin.rows[2].cask);
    const HomebrewPaneFigures upgrading = HomebrewPaneFigures::make(running);
    EXPECT_TRUE(upgrading.rows[1].upgrading);
    EXPECT_FALSE(upgrading.rows[0].upgrading || upgrading.rows[2].upgrading);
    // Row 2 is not pinned and would be enabled at rest, so it is the running action that disables
    // it.
    EXPECT_FALSE(upgrading.actionsEnabled || upgrading.rows[2].updateEnabled);
    EXPECT_EQ(HomebrewPaneFigures::make(timedOut).warning, QStringLiteral("Homebrew did not answer in time"));

    // Drawn through the tab's state, as the pane sees it.
    ContactSheet sheet;
    for (const Screen& screen : screens) {
        CleanerTabFixture f;
        CleanerTabState state(f.services());
        auto* pane = new HomebrewPane(state.homebrew());
        ViewShot shot(pane, {480, 300}, ColorScheme::dark);
        // The never checked screen has no snapshot and skips this, leaving the state as it was
        // created.
        if (screen.data.brewSnapshot) {
            state.homebrew().scanHomebrew();
            CleanerTabFixture::answer(f.brewScans[0], *screen.data.brewSnapshot);
            ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return state.homebrew().data().brewSnapshot.has_value(); }));
        }
        // This second look is left unanswered so that the pane is drawn while checking.
        if (screen.data.isScanningBrew)
            state.homebrew().scanHomebrew();
        // Entry 1 is wget in the pinned list, the one list used with an upgrading id, so the
        // snapshot is there to be read. The upgrade stays open to keep the row busy.
        if (screen.data.upgradingBrewPackageID)
            state.homebrew().upgradeBrewPackage(screen.data.brewSnapshot->outdatedPackages[1]);
        // Feedback comes from finishing an Upgrade All. The re-read is look 1 because look 0
        // brought the snapshot and no feedback screen also checks again or upgrades one package; a
        // screen that combined them would need other indexes. The same snapshot is answered so
        // that the counts stay.
        if (screen.data.brewFeedbackMessage) {
            state.homebrew().upgradeAllBrewPackages();
            CleanerTabFixture::answer(f.brewUpgradeAlls[0], screen.data.brewFeedbackTone == BrewFeedbackTone::pending
                                                                ? HomebrewActionOutcome::stillRunning
                                                                : HomebrewActionOutcome::failed);
            ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return f.brewScans.size() == 2; }));
            CleanerTabFixture::answer(f.brewScans[1], *screen.data.brewSnapshot);
            ASSERT_TRUE(waitUntil([&] { settleDevPanes(); return !state.homebrew().data().isRunningBrewAction; }));
        }
        settleDevPanes();
        EXPECT_EQ(HomebrewPaneFigures::make(state.homebrew().data()).subtitle, screen.subtitle) << screen.name;
        EXPECT_EQ(devChild<StorageText>(pane, QStringLiteral("brewSubtitle"))->text(), screen.subtitle) << screen.name;
        sheet.add(QString::fromLatin1(screen.name), shot);
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-homebrew-pane.png")).isEmpty());
}
