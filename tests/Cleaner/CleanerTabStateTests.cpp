// The cleaner tab's state: its defaults, the section loader over every
// section, the category memory, the statistics line, the questions, and the
// actions over futures completed by hand (answers out of order, refusals,
// a tab gone before its answer).
#include "tests/Cleaner/CleanerTabFixture.h"
#include "QuorvelKit/Platform/DesktopSettingKeys.h"
#include "QuorvelKit/Platform/Settings.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/CleanerPaneFigures.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"
#include "Quorvel/Cleaner/CleanerTabState.h"
#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A desktop that has none of the settings keys asked for.
class NoSettingKeys final : public DesktopSettingKeys {
public:
    // Each method gives one fixed answer whatever it is asked. holds returns nullopt and not
    // false, which keeps a key that is absent apart from one that has another value, and write and
    // reset refuse, so nothing a test does can bring a key into being.
    bool hasKey(const QString&, const QString&) override { return false; }
    std::optional<bool> holds(const QString&, const QString&, const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&, const QString&) override { return false; }
    bool reset(const QString&, const QString&) override { return false; }
};

// A handler run in the first pass may post a further event, which the second pass then gets to.
// Two passes do not cover longer chains or work on another thread, so tests that depend on a
// result call this inside waitUntil.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(CleanerSection, EverySectionSitsInOneCategoryInGridOrder)
{
    QList<CleanerSection> seen;
    for (CleanerCategory category : allCases<CleanerCategory>()) {
        for (CleanerSection section : cleanerCategory::sections(category)) {
            // Checked before the append, so a section listed twice is reported at its second
            // place, by name.
            EXPECT_FALSE(seen.contains(section)) << rawValue(section).toStdString();
            seen.append(section);
            // The two mappings are kept separately, from category to sections and from section to
            // category, and must agree for every pair.
            EXPECT_EQ(cleanerSection::category(section), category);
        }
    }
    // A section that no category lists is never met by the loops, so the total is what reveals it.
    // Of the 15, developer has 3 and systemSecurity 7, which leaves 5 for the rest. Adding a
    // section means changing these numbers.
    EXPECT_EQ(seen.size(), 15);
    EXPECT_EQ(cleanerCategory::sections(CleanerCategory::developer).size(), 3);
    EXPECT_EQ(cleanerCategory::sections(CleanerCategory::systemSecurity).size(), 7);
    EXPECT_EQ(fromRaw<CleanerSection>(QStringLiteral("iCloud")), std::nullopt) << "Linux has no iCloud: not offered";
    // The raw value is the stored text, "Orphans", and not the enumerator's name, which the next
    // line shows is not understood.
    EXPECT_EQ(fromRaw<CleanerSection>(QStringLiteral("Orphans")), CleanerSection::orphanHunter);
    EXPECT_EQ(fromRaw<CleanerSection>(QStringLiteral("orphanHunter")), std::nullopt);
    EXPECT_EQ(cleanerSection::tileLabel(CleanerSection::devClean), QStringLiteral("DevClean"));
}

TEST(CleanerSection, TextsSpeakOfThisComputer)
{
    // What a user reads names this system's folders and tools.
    const QStringList foreign{QStringLiteral("macOS"), QStringLiteral("Finder"), QStringLiteral("~/Library"),
                              QStringLiteral("Apple"), QStringLiteral("tccutil"), QStringLiteral("Mac "),
                              QStringLiteral("LaunchAgents"), QStringLiteral("Xcode")};
    for (CleanerSection section : allCases<CleanerSection>()) {
        // All four texts are joined and searched at once, with case respected. "Mac " has its
        // trailing space so that a word such as "Machine" is not taken for it.
        const QString texts = cleanerSection::title(section) + cleanerSection::summary(section) + cleanerSection::detail(section)
            + cleanerSection::tileLabel(section);
        for (const QString& word : foreign)
            EXPECT_FALSE(texts.contains(word)) << rawValue(section).toStdString() << ": " << word.toStdString();
        EXPECT_FALSE(cleanerSection::summary(section).isEmpty());
    }
    // The question is put together from its own text and the app's name, so it needs the same
    // check as the section texts.
    const CleanerQuestion revoke = cleanerQuestions::revoke(PermissionService::camera, QStringLiteral("Cheese"));
    EXPECT_FALSE(revoke.message.contains(QLatin1String("tccutil")));
    EXPECT_FALSE(revoke.message.contains(QLatin1String("macOS")));
}

TEST(CleanerQuestions, TheLeftoverQuestionCountsItsItems)
{
    const OrphanLeftoverGroup one = orphanGroup("org.old.Tool", "Tool", 700, true);
    OrphanLeftoverGroup two = orphanGroup("org.old.Pad", "Pad", 300, true);
    // The second group now has two items. With the one in the first group that makes 3, while the
    // groups number 2, so the expected text shows that items are counted and not groups.
    two.items.append(two.items[0]);
    const struct {
        QList<OrphanLeftoverGroup> ticked;
        QString count;
    } cases[] = {
        {{one}, QStringLiteral(" in 1 item will be moved to the Trash, where you can put it back.")},
        {{one, two}, QStringLiteral(" in 3 items will be moved to the Trash, where you can put them back.")},
    };
    // The whole end of the sentence is compared, because the number changes two words: "item" with
    // "it" for one, "items" with "them" for more.
    for (const auto& c : cases)
        EXPECT_TRUE(cleanerQuestions::orphanClean(c.ticked, QStringLiteral("/home/u")).message.contains(c.count))
            << cleanerQuestions::orphanClean(c.ticked, QStringLiteral("/home/u")).message.toStdString();
}

TEST(CleanerTabState, AFreshTabHoldsItsDefaults)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    // Comparing whole structures with default-made ones also covers fields added later. The single
    // checks after them name the defaults that the panes depend on.
    EXPECT_EQ(state.shell(), CleanerShellData{});
    EXPECT_EQ(state.shell().activeSection, CleanerSection::systemJunk);
    EXPECT_TRUE(state.shell().lastSectionByCategory.isEmpty());
    EXPECT_EQ(state.junk().data(), CleanerJunkData{});
    EXPECT_EQ(state.orphans().data(), CleanerOrphanData{});
    EXPECT_EQ(state.junk().browsers(), CleanerBrowserData{});
    EXPECT_EQ(state.tweaks().data().currentScreenshotFormat, ScreenshotFormat::png);
    EXPECT_TRUE(state.permissions().data().hasFullDiskAccessForAudit);
    EXPECT_EQ(state.permissions().data().revokedPermissionsCount, 0);
    EXPECT_TRUE(state.other().hideSystemApps);
    EXPECT_EQ(state.statisticsText(), std::nullopt);
    // Nothing runs until a section is loaded.
    EXPECT_TRUE(f.junkScans.isEmpty());
}

// Each section is loaded three times: with no scan yet, while its scan runs, and after the scan
// has been answered. A new fixture and tab per section keep the counts from running together.
TEST(CleanerTabState, LoadingASectionStartsItsFirstScanOnce)
{
    for (CleanerSection section : allCases<CleanerSection>()) {
        CleanerTabFixture f;
        CleanerTabState state(f.services());
        // Adds up the lists that a first scan can land in. The unauditable read is left out, since
        // it follows a permission scan and would be counted as a second one. Tweaks show up
        // through the format read, because this fixture has no tweaks whose state would be read
        // before it.
        const auto calls = [&f] {
            return f.junkScans.size() + f.orphanScans.size() + f.extensionScans.size() + f.formatReads.size()
                + f.permissionScans.size() + f.allAppScans.size() + f.toolScans.size() + f.devScans.size()
                + f.brewScans.size();
        };
        state.loadSection(section);
        // The sections whose first scan the fixture records; maintenance runs
        // nothing by itself (the user starts each task).
        const bool scans = QList<CleanerSection>{CleanerSection::systemJunk, CleanerSection::orphanHunter,
                                                 CleanerSection::extensions, CleanerSection::tweaks,
                                                 CleanerSection::permissionsAudit, CleanerSection::xcodeGuard,
                                                 CleanerSection::devClean, CleanerSection::homebrew}
                               .contains(section);
        // Exactly one call for a section that scans, and none for the others, whose engines answer
        // at once or wait for the user.
        EXPECT_EQ(calls(), scans ? 1 : 0) << rawValue(section).toStdString();
        // Only a finished scan holds the next one back: loading while it
        // runs asks again (the newer answer is the one shown).
        state.loadSection(section);
        // The guard, the developer caches and Homebrew wait for their running scan.
        const int second = section == CleanerSection::xcodeGuard || section == CleanerSection::devClean
                || section == CleanerSection::homebrew
            ? 1
            : 2;
        // For systemJunk the second load makes 2 calls, as the first scan is still open. For
        // homebrew it stays at 1.
        EXPECT_EQ(calls(), scans ? second : 0) << rawValue(section).toStdString();
        // Every scan still open is completed, both of them where two were started. Lists that this
        // section did not use are empty, so the same loops serve every section.
        for (const auto& p : f.toolScans)
            CleanerTabFixture::answer(p, QList<XcodeToolProcess>{});
        for (const auto& p : f.devScans)
            CleanerTabFixture::answer(p, QList<DeveloperCleanCategory>{});
        for (const auto& p : f.brewScans)
            CleanerTabFixture::answer(p, HomebrewAuditSnapshot{});
        for (const auto& p : f.junkScans)
            CleanerTabFixture::answer(p, QList<JunkCategory>{});
        for (const auto& p : f.orphanScans)
            CleanerTabFixture::answer(p, OrphanScanResult{});
        for (const auto& p : f.extensionScans)
            CleanerTabFixture::answer(p, QList<SystemExtensionEntry>{});
        for (const auto& p : f.formatReads)
            CleanerTabFixture::answer(p, ScreenshotFormat::jpg);
        for (const auto& p : f.permissionScans)
            CleanerTabFixture::answer(p, QList<AppPermissionAudit>{});
        // The unauditable read is requested only once the permission scan's answer has been taken
        // up, so it has to be answered from within the wait. The isFinished check keeps a promise
        // from being completed twice when the wait goes round again.
        ASSERT_TRUE(waitUntil([&] {
            settle();
            for (const auto& p : f.unauditableReads)
                if (!p->future().isFinished())
                    CleanerTabFixture::answer(p, QList<PermissionService>{});
            return !state.junk().data().isScanningJunk && !state.orphans().data().isScanningOrphans
                && !state.extensions().data().isScanningExtensions && !state.tweaks().data().isLoadingTweaks
                && !state.permissions().data().isScanningPermissions && !state.toolGuard().data().isScanningXcode
                && !state.developerCaches().data().isScanningDev && !state.homebrew().data().isScanningBrew;
        }));
        // The third load comes after a finished scan and must add no call: systemJunk stays at 2,
        // homebrew at 1.
        state.loadSection(section);
        EXPECT_EQ(calls(), scans ? second : 0) << rawValue(section).toStdString();
    }
}

// The constructor has to notice the missing engine, so that a forgotten wiring shows when the tab
// is made and not when somebody opens that section. An unset function and an empty shared pointer
// both count as missing.
TEST(CleanerTabState, ASectionWithoutItsEngineFailsWhenTheTabIsMade)
{
    CleanerTabFixture f;
    const struct {
        const char* missing;
        std::function<void(CleanerTabServices&)> drop;
    } cases[] = {
        {"orphans", [](CleanerTabServices& s) { s.scanOrphans = nullptr; }},
        {"uninstaller", [](CleanerTabServices& s) { s.uninstaller.listInstalledApps = nullptr; }},
        {"startup items", [](CleanerTabServices& s) { s.startup.reset(); }},
        {"shredder", [](CleanerTabServices& s) { s.shredder.reset(); }},
        {"photos", [](CleanerTabServices& s) { s.photos.reset(); }},
        {"duplicate finder", [](CleanerTabServices& s) { s.showDuplicateFinder = nullptr; }},
    };
    for (const auto& c : cases) {
        // A new copy for each case, so what one case drops does not carry over into the next.
        CleanerTabServices services = f.services();
        c.drop(services);
        EXPECT_THROW(CleanerTabState{services}, std::logic_error) << c.missing;
    }
    // The untouched set is accepted, which shows that the exceptions above come from the dropped
    // engine alone.
    EXPECT_NO_THROW(CleanerTabState{f.services()});
}

TEST(CleanerTabState, EachCategoryRemembersItsSection)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    // Picking a section also loads it, which is why the first orphan scan can be answered on the
    // next line.
    state.pickSection(CleanerSection::orphanHunter);
    CleanerTabFixture::answer(f.orphanScans[0], OrphanScanResult{});
    // The scan has to be finished before the tab leaves the section. A scan still open would be
    // asked for again on the way back, and the count at the end would be 2.
    ASSERT_TRUE(waitUntil([&] { settle(); return state.orphans().data().hasScannedOrphans; }));
    state.switchCategory(CleanerCategory::developer);
    // A category not visited yet opens at its default section: devClean here, startup for
    // systemSecurity below.
    EXPECT_EQ(state.shell().activeSection, CleanerSection::devClean);
    state.switchCategory(CleanerCategory::systemSecurity);
    EXPECT_EQ(state.shell().activeSection, CleanerSection::startup);
    state.pickSection(CleanerSection::tweaks);
    state.switchCategory(CleanerCategory::cleanup);
    // Cleanup started at systemJunk, but orphanHunter was picked there last, so that is the
    // section it comes back to.
    EXPECT_EQ(state.shell().activeSection, CleanerSection::orphanHunter);
    state.switchCategory(CleanerCategory::systemSecurity);
    EXPECT_EQ(state.shell().activeSection, CleanerSection::tweaks);
    // The category already shown changes nothing; picking a tile writes no memory.
    const CleanerShellData before = state.shell();
    state.switchCategory(CleanerCategory::systemSecurity);
    EXPECT_EQ(state.shell(), before);
    // Coming back to the orphan hunter loaded it again without a second scan, because the first
    // had finished.
    EXPECT_EQ(f.orphanScans.size(), 1);
}

TEST(CleanerTabState, TheStatisticsLineFollowsTheActiveSection)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    // No section is picked first: systemJunk is active in a new tab, so its line is the one read
    // below.
    state.junk().scanJunk();
    CleanerTabFixture::answer(f.junkScans[0], QList<JunkCategory>{junkCategory("caches", 2048)});
    ASSERT_TRUE(waitUntil([&] { settle(); return state.junk().data().hasScannedJunk; }));
    // A finished scan alone gives no line. Only a clean does.
    EXPECT_EQ(state.statisticsText(), std::nullopt);
    state.junk().cleanSelectedJunk();
    CleanerTabFixture::answer(f.junkCleans[0].second, quint64(2048));
    // A completed clean asks for a new scan, and the cleaning flag stays up until that scan is
    // answered. Without an answer to junkScans[1] the next wait would run out.
    ASSERT_TRUE(waitUntil([&] { settle(); return f.junkScans.size() == 2; }));
    CleanerTabFixture::answer(f.junkScans[1], QList<JunkCategory>{});
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.junk().data().isCleaningJunk; }));
    // The amount is the 2048 that the clean reported, and it outlasts the rescan, which found
    // nothing.
    EXPECT_EQ(state.statisticsText(), QStringLiteral("Cleaned: ") + Format::bytes(2048));

    // The orphan hunter's line is its own, and a section without one shows none.
    state.pickSection(CleanerSection::orphanHunter);
    // The junk figure is still stored, but it belongs to another section and is not shown here.
    EXPECT_EQ(state.statisticsText(), std::nullopt);
    state.pickSection(CleanerSection::extensions);
    EXPECT_EQ(state.statisticsText(), std::nullopt);
    // Tweaks count the enabled ones once loaded, an empty table included.
    state.pickSection(CleanerSection::tweaks);
    EXPECT_EQ(state.statisticsText(), std::nullopt);
    // With no tweaks in the fixture, the format is the only thing left to read before the section
    // counts as loaded.
    CleanerTabFixture::answer(f.formatReads[0], ScreenshotFormat::png);
    ASSERT_TRUE(waitUntil([&] { settle(); return state.tweaks().data().hasLoadedTweaks; }));
    EXPECT_EQ(state.statisticsText(), QStringLiteral("0 Tweaks Enabled"));
    // A revoked count of 0 shows nothing.
    state.pickSection(CleanerSection::permissionsAudit);
    EXPECT_EQ(state.statisticsText(), std::nullopt);
}

TEST(CleanerTabState, ACleanThatRemovedNothingSaysSoInOrange)
{
    // Each clean of the junk, the leftovers and the developer caches, once
    // freeing some bytes and once none (the engine refused as root, or every
    // item had gone): the second is not shown as a green "0 bytes".
    struct Case {
        CleanerSection section;
        const char* freedText;
    };
    const Case cases[] = {
        {CleanerSection::systemJunk, "Cleaned: "},
        {CleanerSection::orphanHunter, "Reclaimed: "},
        {CleanerSection::devClean, "Cleaned: "},
    };
    for (const Case& c : cases) {
        for (const quint64 freed : {quint64(2048), quint64(0)}) {
            SCOPED_TRACE(rawValue(c.section).toStdString() + " " + std::to_string(freed));
            CleanerTabFixture f;
            // Says yes to every question, so that each request goes straight on to its engine.
            f.defaultAnswer = true;
            CleanerTabState state(f.services());
            state.pickSection(c.section);
            // One check over the three flags serves all sections, because only the section under
            // test ever raises its own.
            const auto cleaning = [&] {
                return state.junk().data().isCleaningJunk || state.orphans().data().isCleaningOrphans || state.developerCaches().data().isCleaningDev;
            };
            // The three branches follow one path: answer the first scan, ask for the clean, answer
            // it with the freed bytes, then answer the rescan. Each list's size is asserted before
            // it is indexed, so a call that was never made ends the test there and does not read
            // past the end.
            switch (c.section) {
            case CleanerSection::systemJunk:
                CleanerTabFixture::answer(f.junkScans[0], QList<JunkCategory>{junkCategory("user_caches", 2048)});
                ASSERT_TRUE(waitUntil([&] { settle(); return state.junk().data().hasScannedJunk; }));
                state.junk().requestJunkClean();
                ASSERT_EQ(f.junkCleans.size(), 1);
                CleanerTabFixture::answer(f.junkCleans[0].second, freed);
                // The rescan is expected for 0 freed bytes as well, so an empty clean still
                // refreshes the list.
                ASSERT_TRUE(waitUntil([&] { settle(); return f.junkScans.size() == 2; }));
                CleanerTabFixture::answer(f.junkScans[1], QList<JunkCategory>{});
                break;
            case CleanerSection::orphanHunter:
                // The true after the groups says that the catalogue of installed applications
                // could be read.
                CleanerTabFixture::answer(f.orphanScans[0], OrphanScanResult{{orphanGroup("org.old.Tool", "Tool", 2048, true)}, true});
                ASSERT_TRUE(waitUntil([&] { settle(); return state.orphans().data().hasScannedOrphans; }));
                state.orphans().cleanSelectedOrphans();
                ASSERT_EQ(f.orphanCleans.size(), 1);
                CleanerTabFixture::answer(f.orphanCleans[0].second, freed);
                ASSERT_TRUE(waitUntil([&] { settle(); return f.orphanScans.size() == 2; }));
                CleanerTabFixture::answer(f.orphanScans[1], OrphanScanResult{{}, true});
                break;
            // Stands for devClean, the one section in the table without a case of its own.
            default:
                CleanerTabFixture::answer(f.devScans[0], QList<DeveloperCleanCategory>{devCategory("npm", 2048)});
                ASSERT_TRUE(waitUntil([&] { settle(); return state.developerCaches().data().hasScannedDev; }));
                state.developerCaches().requestDevClean();
                ASSERT_EQ(f.devCleans.size(), 1);
                CleanerTabFixture::answer(f.devCleans[0].second, freed);
                ASSERT_TRUE(waitUntil([&] { settle(); return f.devScans.size() == 2; }));
                CleanerTabFixture::answer(f.devScans[1], QList<DeveloperCleanCategory>{});
                break;
            }
            // The flag drops only after the rescan's answer, so the line is read when the whole
            // clean is over.
            ASSERT_TRUE(waitUntil([&] { settle(); return !cleaning(); }));
            if (freed > 0) {
                // The wording differs by section, "Reclaimed: " for leftovers and "Cleaned: " for
                // the other two, while the amount is formatted in the same way.
                EXPECT_EQ(state.statisticsText(), QLatin1String(c.freedText) + Format::bytes(freed));
                EXPECT_FALSE(state.statisticsIsWarning());
            } else {
                // A clean that freed 0 has still happened, so a line is shown, unlike before any
                // clean. The warning flag is what sets it apart from a success.
                EXPECT_EQ(state.statisticsText(), QStringLiteral("Nothing was removed"));
                EXPECT_TRUE(state.statisticsIsWarning());
            }
        }
    }
}

TEST(CleanerTabState, TheNewestScanDecidesTheListWhateverOrderAnswersComeIn)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    // Two scans are open at once, since junk does not wait for a running scan. The list index
    // gives their order: [0] is the older, [1] the newer.
    state.junk().scanJunk();
    state.junk().scanJunk();
    ASSERT_EQ(f.junkScans.size(), 2);
    CleanerTabFixture::answer(f.junkScans[1], QList<JunkCategory>{junkCategory("newer", 10)});
    // The scanning flag goes down with the newest scan's answer, although the older scan is still
    // open.
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.junk().data().isScanningJunk; }));
    CleanerTabFixture::answer(f.junkScans[0], QList<JunkCategory>{junkCategory("older", 20)});
    // Gives the late answer its chance to be taken up. Without these passes the check below could
    // succeed simply because nothing had been delivered yet.
    settle();
    ASSERT_TRUE(waitUntil([&] { settle(); return f.junkScans[0]->future().isFinished(); }));
    settle();
    ASSERT_EQ(state.junk().data().categories.size(), 1);
    // The older answer arrived last and still changed nothing: the list holds "newer" and not
    // "older".
    EXPECT_EQ(state.junk().data().categories[0].id, QStringLiteral("newer"));
    EXPECT_FALSE(state.junk().data().isScanningJunk);

    // The same for leftovers: a scan that ends after a clean's rescan was asked for writes nothing.
    state.orphans().scanOrphans();
    CleanerTabFixture::answer(f.orphanScans[0], OrphanScanResult{{orphanGroup("old.app", "Old", 500, true)}, true});
    ASSERT_TRUE(waitUntil([&] { settle(); return state.orphans().data().hasScannedOrphans; }));
    state.orphans().scanOrphans(); // [1], answered late
    f.defaultAnswer = true;
    state.orphans().cleanSelectedOrphans();
    ASSERT_EQ(f.orphanCleans.size(), 1);
    CleanerTabFixture::answer(f.orphanCleans[0].second, quint64(500));
    // The three scans are [0], answered at the start, [1], still open, and [2], the rescan that
    // the clean asked for.
    ASSERT_TRUE(waitUntil([&] { settle(); return f.orphanScans.size() == 3; }));
    CleanerTabFixture::answer(f.orphanScans[2], OrphanScanResult{});
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.orphans().data().isCleaningOrphans; }));
    // This answer was gathered before the clean and still lists the removed group. Writing it
    // would bring the group back on screen.
    CleanerTabFixture::answer(f.orphanScans[1], OrphanScanResult{{orphanGroup("old.app", "Old", 500)}, true});
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.orphans().data().isScanningOrphans; }));
    EXPECT_TRUE(state.orphans().data().orphanGroups.isEmpty());
    // The late scan leaves the freed amount alone too: it is still the 500 that the clean
    // reported.
    EXPECT_EQ(state.orphans().data().cleanedOrphanBytes, 500u);
}

TEST(CleanerTabState, ARefusedCleanKeepsTheFiguresAndSaysWhy)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    state.junk().scanJunk();
    const QList<JunkCategory> found{junkCategory("user_caches", 4096), junkCategory("trash", 100)};
    CleanerTabFixture::answer(f.junkScans[0], found);
    ASSERT_TRUE(waitUntil([&] { settle(); return state.junk().data().hasScannedJunk; }));
    // cleanSelectedJunk sends the clean without a question. requestJunkClean is the one that asks
    // first.
    state.junk().cleanSelectedJunk();
    // The flag is up as soon as the call returns, before any event has run, so the pane shows the
    // clean from the start.
    EXPECT_TRUE(state.junk().data().isCleaningJunk);
    const CleanerError refusal(CleanerError::Reason::runningAsRoot);
    // The error travels through the future with its type kept, which is what lets the tab show the
    // description of a CleanerError.
    CleanerTabFixture::fail(f.junkCleans[0].second, std::make_exception_ptr(refusal));
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.junk().data().isCleaningJunk; }));
    // The whole list is compared, ticks and sizes included, since a refused clean has removed
    // nothing.
    EXPECT_EQ(state.junk().data().categories, found);
    EXPECT_EQ(state.junk().data().junkError, refusal.description());
    EXPECT_EQ(f.junkScans.size(), 1) << "no rescan after a refusal";
    // No amount, which is not the same as 0: a refusal must not be reported as a clean that found
    // nothing to remove.
    EXPECT_EQ(state.junk().data().cleanedJunkBytes, std::nullopt);

    // A failed scan clears its flag too; the next good scan clears the error.
    state.junk().scanJunk();
    // Index 1, because the refusal caused no rescan. An ordinary exception is used here, so the
    // flag is shown to drop for errors that are not a CleanerError as well.
    CleanerTabFixture::fail(f.junkScans[1], std::make_exception_ptr(std::runtime_error("gone")));
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.junk().data().isScanningJunk; }));
    // A failed scan keeps the last good list and does not empty the pane.
    EXPECT_EQ(state.junk().data().categories, found);
    state.junk().scanJunk();
    CleanerTabFixture::answer(f.junkScans[2], found);
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.junk().data().isScanningJunk; }));
    EXPECT_EQ(state.junk().data().junkError, std::nullopt);
}

TEST(CleanerTabState, AnAnswerForATabThatIsGoneIsDropped)
{
    CleanerTabFixture f;
    // Held by pointer so that the test can destroy the tab while the fixture and its promises live
    // on.
    auto state = std::make_unique<CleanerTabState>(f.services());
    state->junk().scanJunk();
    CleanerTabFixture::answer(f.junkScans[0], QList<JunkCategory>{junkCategory("user_caches", 4096)});
    ASSERT_TRUE(waitUntil([&] { settle(); return state->junk().data().hasScannedJunk; }));
    // Three kinds of call are left open here, a clean, a scan and a detection, so each one's way
    // of handling a late answer is tried.
    state->junk().cleanSelectedJunk();
    state->orphans().scanOrphans();
    state->junk().detectBrowsers();
    // The window closes mid-clean; the engines answer afterwards.
    state.reset();
    // The fixture still owns the promises, so they can be completed after the tab has gone. A
    // handler that touched the destroyed tab would do so in the settle below.
    CleanerTabFixture::answer(f.junkCleans[0].second, quint64(4096));
    CleanerTabFixture::answer(f.orphanScans[0], OrphanScanResult{});
    CleanerTabFixture::answer(f.browserDetections[0], QList<InstalledBrowserInfo>{});
    settle();
    // A clean that ends normally starts a rescan, so a second scan here would mean that its
    // handler had run.
    EXPECT_EQ(f.junkScans.size(), 1) << "no rescan for a tab that is gone";
}

TEST(CleanerTabState, CleanJunkAsksFirstNamingWhatGoes)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    state.junk().scanJunk();
    // One category for each case: two that are ticked, of which the Trash has a sentence of its
    // own, one that is not ticked, and one that is ticked but not available.
    CleanerTabFixture::answer(f.junkScans[0], QList<JunkCategory>{junkCategory("user_caches", 3 * 1024 * 1024),
                                                                 junkCategory("trash", 1024 * 1024),
                                                                 junkCategory("temporary_files", 5, false),
                                                                 junkCategory("app_logs", 0, true, false)});
    ASSERT_TRUE(waitUntil([&] { settle(); return state.junk().data().hasScannedJunk; }));
    f.answers = {false};
    // The question is asked and answered within this call, so it is already recorded on the next
    // line.
    state.junk().requestJunkClean();
    ASSERT_EQ(f.questions.size(), 1);
    // This refers into the list, so it is used only up to the next question, whose append may move
    // the elements.
    const CleanerQuestion& question = f.questions[0];
    // The line pairs the title, which the builder made by putting the id in capitals, with the
    // formatted size.
    EXPECT_TRUE(question.message.contains(QStringLiteral("• USER_CACHES: ") + Format::bytes(3 * 1024 * 1024)));
    EXPECT_TRUE(question.message.contains(QLatin1String("/home/u/.cache/user_caches")));
    EXPECT_TRUE(question.message.contains(QLatin1String("deleted for good")));
    EXPECT_TRUE(question.message.contains(QLatin1String("The Trash is emptied")));
    // The titles are in capitals, so this search cannot hit a path, where the id is in lower case.
    EXPECT_FALSE(question.message.contains(QLatin1String("TEMPORARY_FILES"))) << "not ticked";
    EXPECT_FALSE(question.message.contains(QLatin1String("APP_LOGS"))) << "not on this computer";
    EXPECT_EQ(question.confirmText, QStringLiteral("Clean"));
    EXPECT_TRUE(f.junkCleans.isEmpty()) << "Cancel cleans nothing";

    // Without the Trash ticked the question does not speak of it.
    state.junk().toggleJunkCategory(QStringLiteral("trash"));
    f.answers = {true};
    state.junk().requestJunkClean();
    EXPECT_FALSE(f.questions[1].message.contains(QLatin1String("Trash")));
    ASSERT_EQ(f.junkCleans.size(), 1);
    // The engine gets the ids of the ticked categories. app_logs is among them although the
    // question left it out as unavailable, and trash is missing because it was unticked above.
    EXPECT_EQ(f.junkCleans[0].first, (QSet<QString>{QStringLiteral("user_caches"), QStringLiteral("app_logs")}));
}

TEST(CleanerTabState, BrowserLeftoversWarnBeforeTheyAreTouched)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    state.orphans().scanOrphans();
    // Both groups start unticked, so the toggles below tick them.
    CleanerTabFixture::answer(f.orphanScans[0], OrphanScanResult{{orphanGroup("com.google.Chrome", "Google Chrome", 9000),
                                                                  orphanGroup("org.old.Tool", "Tool", 700)},
                                                                 true});
    ASSERT_TRUE(waitUntil([&] { settle(); return state.orphans().data().hasScannedOrphans; }));
    // Ticking the browser's group warns at once, with nothing to run; it stays ticked.
    state.orphans().toggleOrphanGroup(QStringLiteral("com.google.Chrome"));
    // The fixture's answer here is false, and the group stays ticked all the same: this warning
    // informs and does not decide.
    ASSERT_EQ(f.questions.size(), 1);
    EXPECT_EQ(f.questions[0], cleanerQuestions::browserDataWarning());
    EXPECT_TRUE(state.orphans().data().orphanGroups[0].isSelected);
    // The flag has already been lowered, as the question was asked and answered inside the toggle.
    EXPECT_FALSE(state.orphans().data().showsBrowserDataWarning);
    // Unticking and ticking an ordinary group ask nothing.
    state.orphans().toggleOrphanGroup(QStringLiteral("org.old.Tool"));
    EXPECT_EQ(f.questions.size(), 1);

    // Cleaning warns again; Cancel leaves everything ticked and in place.
    f.answers = {false};
    state.orphans().cleanSelectedOrphans();
    // Only one question was added. Cancelling the browser warning ends the request before the
    // question that names the groups.
    EXPECT_EQ(f.questions.size(), 2);
    EXPECT_TRUE(f.orphanCleans.isEmpty());
    EXPECT_TRUE(state.orphans().data().orphanGroups[0].isSelected);
    EXPECT_FALSE(state.orphans().data().hasPendingOrphanClean);

    // Proceeding, then the question naming each group, then the clean of both ticked groups.
    f.answers = {true, true};
    state.orphans().cleanSelectedOrphans();
    // Two questions were added to the earlier two: index 2 is the browser warning and index 3 the
    // one that names the groups.
    ASSERT_EQ(f.questions.size(), 4);
    EXPECT_TRUE(f.questions[3].message.contains(QStringLiteral("• Google Chrome: ") + Format::bytes(9000)));
    EXPECT_TRUE(f.questions[3].message.contains(QStringLiteral("• Tool: ") + Format::bytes(700)));
    EXPECT_TRUE(f.questions[3].message.contains(QLatin1String("moved to the Trash")));
    EXPECT_TRUE(f.questions[3].details.contains(QLatin1String("/home/u/.cache/com.google.Chrome")));
    ASSERT_EQ(f.orphanCleans.size(), 1);
    // Compared with the tab's whole list, as both groups are ticked and nothing is to be left out.
    EXPECT_EQ(f.orphanCleans[0].first, state.orphans().data().orphanGroups);
    EXPECT_TRUE(state.orphans().data().isCleaningOrphans);

    // Cancelling the naming question cleans nothing either.
    CleanerTabFixture::answer(f.orphanCleans[0].second, quint64(9700));
    ASSERT_TRUE(waitUntil([&] { settle(); return f.orphanScans.size() == 2; }));
    // The rescan returns only the ordinary group, already ticked. With no browser group there is
    // no warning, so the single false below answers the naming question.
    CleanerTabFixture::answer(f.orphanScans[1], OrphanScanResult{{orphanGroup("org.old.Tool", "Tool", 700, true)}, true});
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.orphans().data().isCleaningOrphans; }));
    f.answers = {false};
    state.orphans().cleanSelectedOrphans();
    // Still the one clean from before. The cancelled request added none.
    EXPECT_EQ(f.orphanCleans.size(), 1);
}

TEST(CleanerTabState, AnUnreadableCatalogueIsNotAnEmptyHome)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    state.orphans().scanOrphans();
    // An empty list together with false: nothing was found because the installed applications
    // could not be read. The scan still counts as done, and the separate flag carries the
    // difference.
    CleanerTabFixture::answer(f.orphanScans[0], OrphanScanResult{{}, false});
    ASSERT_TRUE(waitUntil([&] { settle(); return state.orphans().data().hasScannedOrphans; }));
    EXPECT_TRUE(state.orphans().data().catalogueUnreadable);
}

TEST(CleanerTabState, TweaksStoreWhatTheSettingReadsBack)
{
    CleanerTabFixture f;
    // One tweak, so a load makes one state read, and a write one read-back.
    f.tweaks = {TweakDefinition{QStringLiteral("hidden-files"), TweakSection::finder, QStringLiteral("Show hidden files"), {}, {}, {}}};
    CleanerTabState state(f.services());
    state.tweaks().loadTweakStates();
    ASSERT_EQ(f.tweakReads.size(), 1);
    CleanerTabFixture::answer(f.tweakReads[0], false);
    // The format is read only after the tweak's state has been answered, so the two promises
    // cannot be completed in one go.
    ASSERT_TRUE(waitUntil([&] { settle(); return f.formatReads.size() == 1; }));
    CleanerTabFixture::answer(f.formatReads[0], ScreenshotFormat::jpg);
    ASSERT_TRUE(waitUntil([&] { settle(); return state.tweaks().data().hasLoadedTweaks; }));
    EXPECT_EQ(state.tweaks().data().tweakEnabledStates.value(QStringLiteral("hidden-files")), false);
    EXPECT_EQ(state.tweaks().data().currentScreenshotFormat, ScreenshotFormat::jpg);

    // The cases build on each other. The first stores the false it read back, although the write
    // succeeded. The second stores true. In the third the write fails and its false is ignored, so
    // the true from the second stays. Changing the order changes the expected values.
    struct Case {
        bool applied;
        bool readBack;
        bool expected;
    };
    // Success stores the read-back state, failure keeps the earlier one.
    for (const Case& c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        state.tweaks().toggleTweak(f.tweaks[0], true);
        // The id is set before the write is answered, so the row can show that it is busy.
        EXPECT_EQ(state.tweaks().data().applyingTweakID, QStringLiteral("hidden-files"));
        CleanerTabFixture::answer(f.tweakWrites.last(), c.applied);
        // One read from the load plus one for each write. The count also holds for the failed
        // write, so the setting is read back then too.
        ASSERT_TRUE(waitUntil([&] { settle(); return f.tweakReads.size() == f.tweakWrites.size() + 1; }));
        CleanerTabFixture::answer(f.tweakReads.last(), c.readBack);
        ASSERT_TRUE(waitUntil([&] { settle(); return !state.tweaks().data().applyingTweakID; }));
        EXPECT_EQ(state.tweaks().data().tweakEnabledStates.value(QStringLiteral("hidden-files")), c.expected);
    }
    // A refused format goes back to the one shown before.
    state.tweaks().applyScreenshotFormat(ScreenshotFormat::pdf);
    // The new format is shown at once, before the write has been answered.
    EXPECT_EQ(state.tweaks().data().currentScreenshotFormat, ScreenshotFormat::pdf);
    CleanerTabFixture::answer(f.formatWrites[0], false);
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.tweaks().data().isApplyingScreenshotFormat; }));
    // Back to the jpg that the load read, and not to the png a new tab starts with.
    EXPECT_EQ(state.tweaks().data().currentScreenshotFormat, ScreenshotFormat::jpg);
}

TEST(CleanerTabState, RevokingAsksAndKeepsTheAppWhenAllAreShown)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    // Takes one audit to its end: the scan's answer, then the unauditable services that are asked
    // for after it, then the flag. The index counts within the list chosen by all. An ASSERT in
    // here leaves only the lambda, so the test itself goes on after a failure.
    const auto audit = [&](int scan, QList<AppPermissionAudit> audits, bool all) {
        CleanerTabFixture::answer(all ? f.allAppScans[scan] : f.permissionScans[scan], audits);
        // The size is checked first because last() must not be called on an empty list. An earlier
        // audit's read is already finished, so the wait goes on until a new one is open.
        ASSERT_TRUE(waitUntil([&] { settle(); return f.unauditableReads.size() > 0 && !f.unauditableReads.last()->future().isFinished(); }));
        CleanerTabFixture::answer(f.unauditableReads.last(), QList<PermissionService>{});
        ASSERT_TRUE(waitUntil([&] { settle(); return !state.permissions().data().isScanningPermissions; }));
    };
    state.permissions().refreshPermissionsAudit();
    audit(0, {permissionAudit("org.gnome.Cheese", {PermissionService::camera}), permissionAudit("org.x.Maps", {PermissionService::location})}, false);
    ASSERT_EQ(state.permissions().data().permissionAudits.size(), 2);

    // Both the application and the service are needed for the question.
    state.permissions().requestRevoke(state.permissions().data().permissionAudits[0], std::nullopt);
    state.permissions().requestRevoke(std::nullopt, PermissionService::camera);
    EXPECT_TRUE(f.questions.isEmpty());
    f.answers = {false};
    state.permissions().requestRevoke(state.permissions().data().permissionAudits[0], PermissionService::camera);
    ASSERT_EQ(f.questions.size(), 1);
    // "Cheese" is the last part of the application's id, set as its name by the builder.
    EXPECT_EQ(f.questions[0].title, QStringLiteral("Revoke Camera for Cheese?"));
    EXPECT_TRUE(f.revokes.isEmpty());
    // Cancelling also clears the remembered application, so that a later request does not start
    // from it.
    EXPECT_EQ(state.permissions().data().pendingRevokeAudit, std::nullopt);

    // The last permission of an app removes it from the list...
    f.answers = {true};
    state.permissions().requestRevoke(state.permissions().data().permissionAudits[0], PermissionService::camera);
    ASSERT_EQ(f.revokes.size(), 1);
    CleanerTabFixture::answer(f.revokes[0].second, true);
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.permissions().data().isRevokingPermission; }));
    // Camera was the only permission Cheese had, so its row goes and Maps is the one left.
    EXPECT_EQ(state.permissions().data().permissionAudits.size(), 1);
    EXPECT_EQ(state.permissions().data().revokedPermissionsCount, 1);
    // ...unless every application is shown. A failed revoke changes nothing.
    state.permissions().setShowAllAppsInPermissionsAudit(true);
    state.permissions().refreshPermissionsAudit();
    // Index 0 again, because audits over all applications are recorded in a list of their own.
    audit(0, {permissionAudit("org.x.Maps", {PermissionService::location})}, true);
    // revokePermission sends the revoke without a question, so no answer has to be queued here.
    state.permissions().revokePermission(state.permissions().data().permissionAudits[0], PermissionService::location);
    CleanerTabFixture::answer(f.revokes[1].second, false);
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.permissions().data().isRevokingPermission; }));
    // After a refusal the permission is still listed, as the engine said it was not taken away.
    EXPECT_EQ(state.permissions().data().permissionAudits[0].grantedServices, QList<PermissionService>{PermissionService::location});
    state.permissions().revokePermission(state.permissions().data().permissionAudits[0], PermissionService::location);
    CleanerTabFixture::answer(f.revokes[2].second, true);
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.permissions().data().isRevokingPermission; }));
    // The row stays, now with no permissions, because all applications are being shown.
    ASSERT_EQ(state.permissions().data().permissionAudits.size(), 1);
    EXPECT_TRUE(state.permissions().data().permissionAudits[0].grantedServices.isEmpty());
    EXPECT_EQ(state.statisticsText(), std::nullopt) << "the junk section is active";
    state.pickSection(CleanerSection::permissionsAudit);
    // Three revokes were sent and the second one failed, so the count is 2.
    EXPECT_EQ(state.statisticsText(), QStringLiteral("Revoked: 2"));
}

TEST(CleanerTabState, EdgesOfTheSystemCleaningActions)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    // A clean with nothing ticked still goes to the engine, with no ids, and rescans.
    state.junk().scanJunk();
    CleanerTabFixture::answer(f.junkScans[0], QList<JunkCategory>{junkCategory("user_caches", 4096, false)});
    ASSERT_TRUE(waitUntil([&] { settle(); return state.junk().data().hasScannedJunk; }));
    state.junk().cleanSelectedJunk();
    ASSERT_EQ(f.junkCleans.size(), 1);
    EXPECT_TRUE(f.junkCleans[0].first.isEmpty());
    // Freeing 0 bytes is a completed clean and not a failure, so the rescan follows.
    CleanerTabFixture::answer(f.junkCleans[0].second, quint64(0));
    ASSERT_TRUE(waitUntil([&] { settle(); return f.junkScans.size() == 2; }));
    // The rescan's ticks replace the user's.
    CleanerTabFixture::answer(f.junkScans[1], QList<JunkCategory>{junkCategory("user_caches", 4096, true)});
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.junk().data().isCleaningJunk; }));
    // A stored 0 says that a clean ran. Before the first clean there is no value at all.
    EXPECT_EQ(state.junk().data().cleanedJunkBytes, quint64(0));
    EXPECT_TRUE(state.junk().data().categories[0].isSelected);

    // An audit without access empties the list and still counts as done.
    state.permissions().refreshPermissionsAudit();
    CleanerTabFixture::answer(f.permissionScans[0], QList<AppPermissionAudit>{permissionAudit("org.gnome.Cheese", {PermissionService::camera})});
    ASSERT_TRUE(waitUntil([&] { settle(); return !f.unauditableReads.isEmpty(); }));
    CleanerTabFixture::answer(f.unauditableReads[0], QList<PermissionService>{PermissionService::accessibility});
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.permissions().data().isScanningPermissions; }));
    // A copy, so it stays valid when the list it came from is emptied below.
    const AppPermissionAudit cheese = state.permissions().data().permissionAudits.value(0);
    state.permissions().revokePermission(cheese, PermissionService::camera); // answered after the list changed
    // The fixture's engine reads this on every call, so the next refresh finds the access gone.
    f.fullDiskAccess = false;
    state.permissions().refreshPermissionsAudit();
    EXPECT_EQ(f.permissionScans.size(), 1) << "no scan without access";
    EXPECT_TRUE(state.permissions().data().permissionAudits.isEmpty());
    // The earlier audit had stored accessibility here. It is cleared with the list, so that
    // nothing from the time with access remains.
    EXPECT_TRUE(state.permissions().data().unauditablePermissionServices.isEmpty());
    EXPECT_FALSE(state.permissions().data().hasFullDiskAccessForAudit);
    // Counted as done at once, since no scan was started that could finish later.
    EXPECT_TRUE(state.permissions().data().hasScannedPermissions);
    EXPECT_FALSE(state.permissions().data().isScanningPermissions);
    // A revoke that succeeds for an application no longer listed only ends its flag.
    CleanerTabFixture::answer(f.revokes[0].second, true);
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.permissions().data().isRevokingPermission; }));
    // The engine said yes, yet the count stays 0, because the application was no longer in the
    // list when the answer came.
    EXPECT_EQ(state.permissions().data().revokedPermissionsCount, 0);
}

TEST(CleanerQuestions, TextsOfTheQuestions)
{
    // Nothing selected reads so in the button and, lower-cased, in the message.
    const CleanerQuestion none = cleanerQuestions::eraseBrowserData(QStringLiteral("Firefox"), {}, PrivacyTimeRange::allTime);
    EXPECT_EQ(none.confirmText, QStringLiteral("Erase Nothing Selected"));
    EXPECT_TRUE(none.message.contains(QLatin1String("erases nothing selected for Firefox (All Time)")));
    // The set is given as cache and then history, and the text says "History & Cache": the wording
    // follows a fixed order and not the order of the call.
    const CleanerQuestion two = cleanerQuestions::eraseBrowserData(
        std::nullopt, {PrivacyDataCategory::cache, PrivacyDataCategory::history}, PrivacyTimeRange::lastDay);
    EXPECT_EQ(two.title, QStringLiteral("Erase Browser Data?"));
    EXPECT_EQ(two.confirmText, QStringLiteral("Erase History & Cache"));
    // The two threes are unrelated. The 3 in the title is the number of items passed in, the one
    // in the message is the number of passes of the pattern.
    const CleanerQuestion shred = cleanerQuestions::shred(3, ShredPattern::dod5220);
    EXPECT_EQ(shred.title, QStringLiteral("Permanently Destroy 3 Items?"));
    EXPECT_TRUE(shred.message.startsWith(QLatin1String("This overwrites each file 3 times using DoD 5220.22-M (3-pass)")));
    // With neither a service nor an application, the title falls back to "Access" and "this app",
    // so no gap is left in the sentence.
    const CleanerQuestion revoke = cleanerQuestions::revoke(std::nullopt, std::nullopt);
    EXPECT_EQ(revoke.title, QStringLiteral("Revoke Access for this app?"));
    // Every question puts Cancel first: the sheet makes it the default and the Escape button.
    for (const CleanerQuestion& q : {none, shred, revoke, cleanerQuestions::browserDataWarning()}) {
        // The box is made but not shown, so the test can look at its buttons and labels without
        // running a dialog.
        const auto box = cleanerQuestions::makeBox(q);
        ASSERT_NE(box->defaultButton(), nullptr);
        // One button has both roles, so Enter and Escape both cancel and nothing is confirmed by a
        // stray key.
        EXPECT_EQ(box->defaultButton(), box->escapeButton());
        EXPECT_EQ(box->defaultButton()->objectName(), QStringLiteral("cancel"));
        // Questions contain names and paths from the computer. As plain text these are shown
        // letter for letter and not read as markup.
        EXPECT_EQ(box->questionLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->detailLabel()->textFormat(), Qt::PlainText);
    }
}

TEST(CleanerTabState, ASettingsPageThatDoesNotOpenSaysSo)
{
    CleanerTabFixture f;
    CleanerTabServices services = f.services();
    int opened = 0;
    // Fails on the first call and succeeds on the second, as 1 > 1 is false and 2 > 1 is true. It
    // answers directly and not through a future, so the state can be checked right after the call.
    // The counter is declared before the tab and outlives it.
    services.openPermissionSettings = [&opened] { return ++opened > 1; };
    CleanerTabState state(services);
    state.permissions().openPermissionSettings();
    ASSERT_TRUE(state.permissions().data().settingsFailure.has_value());
    state.permissions().openPermissionSettings();
    // A page that opens takes away the message left by the earlier failure.
    EXPECT_EQ(state.permissions().data().settingsFailure, std::nullopt);

    state.junk().openBrowserSettings(BrowserTargetApp::brave);
    ASSERT_EQ(f.settingsOpens.size(), 1);
    EXPECT_EQ(f.settingsOpens[0].first, BrowserTargetApp::brave);
    CleanerTabFixture::answer(f.settingsOpens[0].second, false);
    ASSERT_TRUE(waitUntil([&] { settle(); return state.junk().browsers().openFailure.has_value(); }));
    // The message has the browser's display name, "Brave Browser", and not the enumerator.
    EXPECT_EQ(*state.junk().browsers().openFailure, QStringLiteral("The settings page of Brave Browser could not be opened."));
    // A detection that finds no browser says so; one that finds some lists them in its order.
    state.junk().detectBrowsers();
    // An empty answer still marks the detection as done, which is what separates "none found" from
    // "not looked yet".
    CleanerTabFixture::answer(f.browserDetections[0], QList<InstalledBrowserInfo>{});
    ASSERT_TRUE(waitUntil([&] { settle(); return state.junk().browsers().hasDetected; }));
    EXPECT_EQ(TunerCardFigures::make(state.junk().browsers()).emptyText, QStringLiteral("No supported browser found"));
}

TEST(CleanerTabOverEngines, LeftoversOfAFakeHomeGoOnlyAfterTheQuestionAndTweaksReadBack)
{
    FakeHome fake;
    // Three application folders, of which only one should be offered: this one belongs to no
    // installed application, the next is in the catalogue, and the third has a browser's name in
    // its id.
    fake.write(QStringLiteral(".var/app/net.leftover.GoneEditor/data/notes.txt"), QByteArray(5000, 'n'));
    fake.write(QStringLiteral(".var/app/com.example.Kept/data/keep.txt"), QByteArray(700, 'k'));
    // A removed tool whose name reads like a browser's: the engine holds it
    // back altogether, so the tab's warning never has it to warn about.
    fake.write(QStringLiteral(".var/app/net.leftover.FirefoxSync/data/sync.json"), QByteArray(300, 's'));
    // A link inside the folder that will be removed. Its target must stay as it is, so a
    // fingerprint is taken now and compared after the clean.
    fake.link(QStringLiteral(".var/app/net.leftover.GoneEditor/data/victim"), fake.victim());
    const QByteArray victim = fake.victimFingerprint();
    // A rename does not create the folder it moves into, so it has to be there before the first
    // item goes to the trash.
    QDir().mkpath(fake.root() + QStringLiteral("/trash"));
    QStringList trashed;
    OrphanHunterEngine::Dependencies orphanParts;
    orphanParts.fs = std::make_shared<PosixFsOps>();
    orphanParts.profile = [&fake] { return fake.profile(); };
    // Only com.example.Kept is installed, which makes the other two folders leftovers. The filled
    // optional says that the catalogue could be read.
    orphanParts.catalogue = [] {
        ApplicationCatalogue catalogue;
        catalogue.flatpakIds = {QStringLiteral("com.example.Kept")};
        return std::optional<ApplicationCatalogue>(catalogue);
    };
    // Stands in for the desktop's trash and records what it was given. The files get numbered
    // names, so two items with the same last name cannot collide. The path is appended first,
    // which makes the first name "1".
    orphanParts.moveItemToTrash = [&fake, &trashed](const QString& path, double) {
        trashed.append(path);
        QFile::rename(path, fake.root() + QStringLiteral("/trash/") + QString::number(trashed.size()));
    };
    OrphanHunterEngine orphans(std::move(orphanParts));
    // A desktop without any of the tweaks' settings, which cannot save JPEG.
    NoSettingKeys noKeys;
    // The settings live in a file under the fake root, so those of the person running the tests
    // are not touched.
    Settings tweakSettings(fake.root() + QStringLiteral("/quorvel.conf"));
    HiddenTweaksEngine tweaks(noKeys, tweakSettings,
                              {QStringLiteral("quorvel.screenshot.fileFormat"), [](const QString& format) { return format != QLatin1String("jpg"); }});

    CleanerTabFixture f;
    // Only the leftovers and tweaks engines are replaced by real ones. Everything else, the
    // questions included, still goes through the fixture.
    CleanerTabServices services = f.services();
    // With the home folder known, the question can shorten a path to "~/", which is checked
    // further down.
    services.homeFolder = fake.home();
    services.scanOrphans = [&orphans] { return orphans.scan(); };
    services.cleanOrphans = [&orphans](const QList<OrphanLeftoverGroup>& groups) { return orphans.cleanOrphans(groups); };
    services.allTweaks = [&tweaks] { return tweaks.availableTweaks(); };
    services.isTweakEnabled = [&tweaks](const TweakDefinition& tweak) { return tweaks.isEnabled(tweak); };
    services.setTweakEnabled = [&tweaks](bool on, const TweakDefinition& tweak) { return tweaks.setEnabled(on, tweak); };
    services.screenshotFormat = [&tweaks] { return tweaks.screenshotFormat(); };
    services.setScreenshotFormat = [&tweaks](ScreenshotFormat format) { return tweaks.setScreenshotFormat(format); };
    // Made after the engines its lambdas refer to, so it is destroyed before them.
    CleanerTabState state(services);

    state.pickSection(CleanerSection::orphanHunter);
    ASSERT_TRUE(waitUntil([&] { settle(); return state.orphans().data().hasScannedOrphans; }));
    // One of the three folders: Kept is installed, and the engine holds FirefoxSync back.
    ASSERT_EQ(state.orphans().data().orphanGroups.size(), 1);
    const OrphanLeftoverGroup group = state.orphans().data().orphanGroups[0];
    EXPECT_EQ(group.id, QStringLiteral("net.leftover.GoneEditor"));
    EXPECT_FALSE(state.orphans().data().catalogueUnreadable);
    state.orphans().toggleOrphanGroup(group.id);
    EXPECT_TRUE(f.questions.isEmpty()) << "no browser's leftovers: no warning";
    f.answers = {false};
    state.orphans().cleanSelectedOrphans();
    ASSERT_EQ(f.questions.size(), 1);
    EXPECT_TRUE(f.questions[0].details.contains(QLatin1String("~/.var/app/net.leftover.GoneEditor")))
        << f.questions[0].details.toStdString();
    // The question was cancelled, so nothing may have reached the trash yet.
    EXPECT_TRUE(trashed.isEmpty());
    f.answers = {true};
    state.orphans().cleanSelectedOrphans();
    // The freed amount alone is not enough to wait for: the flag stays up until the rescan ends,
    // and the list is read below.
    ASSERT_TRUE(waitUntil([&] { settle(); return state.orphans().data().cleanedOrphanBytes.has_value() && !state.orphans().data().isCleaningOrphans; }));
    // A single entry: the application's folder was moved as a whole and not file by file.
    EXPECT_EQ(trashed, QStringList{fake.path(QStringLiteral(".var/app/net.leftover.GoneEditor"))});
    // Only checked to be above 0, so the test does not depend on how the engine measures a folder.
    EXPECT_GT(*state.orphans().data().cleanedOrphanBytes, 0u);
    EXPECT_TRUE(state.orphans().data().orphanGroups.isEmpty());
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral(".var/app/net.leftover.FirefoxSync/data/sync.json"))));
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral(".var/app/com.example.Kept/data/keep.txt"))));
    // The folder was moved with the link in it, and the link's target outside has the same
    // fingerprint as before.
    EXPECT_EQ(fake.victimFingerprint(), victim);

    // This desktop has no hidden settings: loading marks them loaded with none
    // on, and a format the engine refuses goes back to the one it reads.
    state.pickSection(CleanerSection::tweaks);
    ASSERT_TRUE(waitUntil([&] { settle(); return state.tweaks().data().hasLoadedTweaks; }));
    EXPECT_TRUE(state.tweaks().data().tweakEnabledStates.isEmpty());
    EXPECT_EQ(state.statisticsText(), QStringLiteral("0 Tweaks Enabled"));
    state.tweaks().applyScreenshotFormat(ScreenshotFormat::jpg);
    ASSERT_TRUE(waitUntil([&] { settle(); return !state.tweaks().data().isApplyingScreenshotFormat; }));
    // The predicate given to the engine refuses "jpg", so the tab shows png again, the format the
    // engine reports.
    EXPECT_EQ(state.tweaks().data().currentScreenshotFormat, ScreenshotFormat::png);
}

TEST(CleanerTabState, TheGuardFreezesResumesAndEndsOnlyAfterItsQuestion)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    state.pickSection(CleanerSection::xcodeGuard);
    // Picking the section already starts its scan, so no refresh is needed before the first
    // answer.
    ASSERT_EQ(f.toolScans.size(), 1);
    EXPECT_TRUE(state.toolGuard().data().isScanningXcode);
    // The pids 41 and 42 are what the signals are checked against. The second process is already
    // stopped, so toggling it has to resume it.
    const XcodeToolProcess clangd = toolProcess(41, "clangd", 1'500'000'000);
    const XcodeToolProcess frozen = toolProcess(42, "clang-17", 2000, true);
    CleanerTabFixture::answer(f.toolScans[0], QList<XcodeToolProcess>{clangd, frozen});
    ASSERT_TRUE(waitUntil([&] { settle(); return state.toolGuard().data().hasScannedXcode; }));
    EXPECT_FALSE(state.toolGuard().data().isScanningXcode);
    EXPECT_EQ(state.toolGuard().data().xcodeProcesses.size(), 2);

    // The direction comes from the process that is passed in: one that is not stopped is frozen, a
    // stopped one is resumed. The sent field is the engine's answer and decides between the two
    // kinds of feedback.
    struct Case {
        const char* label;
        XcodeToolProcess process;
        bool resume;
        bool sent;
        const char* feedback;
    };
    const Case cases[] = {
        {"freeze", clangd, false, true, "Frozen clangd"},
        {"resume", frozen, true, true, "Resumed clang-17"},
        {"refused", clangd, false, false, "Failed to signal clangd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Taken before the toggle, so that the rescan shows as exactly one more.
        const qsizetype scans = f.toolScans.size();
        state.toolGuard().toggleFreeze(c.process);
        ASSERT_FALSE(f.toolSignals.isEmpty());
        EXPECT_EQ(std::get<0>(f.toolSignals.last()), c.process.pid);
        EXPECT_EQ(std::get<1>(f.toolSignals.last()), c.resume);
        CleanerTabFixture::answer(std::get<2>(f.toolSignals.last()), c.sent);
        // The list is read again whatever the answer; the feedback comes with it.
        ASSERT_TRUE(waitUntil([&] { settle(); return f.toolScans.size() == scans + 1; }));
        CleanerTabFixture::answer(f.toolScans.last(), QList<XcodeToolProcess>{clangd});
        ASSERT_TRUE(waitUntil([&] { settle(); return state.toolGuard().data().xcodeFeedbackMessage.has_value(); }));
        EXPECT_EQ(*state.toolGuard().data().xcodeFeedbackMessage, QLatin1String(c.feedback));
        // The section is active, so its feedback is also the statistics line.
        EXPECT_EQ(state.statisticsText(), state.toolGuard().data().xcodeFeedbackMessage);
        state.toolGuard().refreshXcodeGuard(); // clears the feedback
        EXPECT_FALSE(state.toolGuard().data().xcodeFeedbackMessage);
        // The refresh started a scan of its own. It is answered here so that the next case does
        // not begin with a scan still open.
        CleanerTabFixture::answer(f.toolScans.last(), QList<XcodeToolProcess>{clangd});
        ASSERT_TRUE(waitUntil([&] { settle(); return !state.toolGuard().data().isScanningXcode; }));
    }

    // End asks first, naming the process, its pid and what is lost; Cancel ends nothing.
    f.answers = {false};
    state.toolGuard().requestTerminateToolProcess(clangd);
    ASSERT_EQ(f.questions.size(), 1);
    EXPECT_EQ(f.questions[0].title, QLatin1String("End clangd (pid 41)?"));
    EXPECT_TRUE(f.questions[0].message.contains(QLatin1String("not saved is lost")));
    EXPECT_EQ(f.questions[0].confirmText, QLatin1String("End"));
    // The question was cancelled, so the engine was never asked to end anything.
    EXPECT_TRUE(f.toolTerminations.isEmpty());

    for (const bool ended : {true, false}) {
        f.answers = {true};
        state.toolGuard().requestTerminateToolProcess(clangd);
        ASSERT_FALSE(f.toolTerminations.isEmpty());
        EXPECT_EQ(f.toolTerminations.last().first, 41);
        CleanerTabFixture::answer(f.toolTerminations.last().second, ended);
        // Counted after the answer but before any event has run. The tab takes the answer up only
        // inside settle, so the rescan it starts is not yet in this number.
        const qsizetype scans = f.toolScans.size();
        ASSERT_TRUE(waitUntil([&] { settle(); return f.toolScans.size() == scans + 1; }));
        // The answer matches what happened: a process that was ended is missing from the list, one
        // that could not be ended is still there.
        CleanerTabFixture::answer(f.toolScans.last(), ended ? QList<XcodeToolProcess>{} : QList<XcodeToolProcess>{clangd});
        ASSERT_TRUE(waitUntil([&] { settle(); return state.toolGuard().data().xcodeFeedbackMessage.has_value(); }));
        EXPECT_EQ(*state.toolGuard().data().xcodeFeedbackMessage,
                  ended ? QLatin1String("Terminated clangd (pid 41)") : QLatin1String("Failed to terminate clangd"));
        EXPECT_EQ(state.toolGuard().data().xcodeProcesses.size(), ended ? 0 : 1);
        // Clears the feedback, because the wait in the next round would otherwise be satisfied by
        // the old message.
        state.toolGuard().refreshXcodeGuard();
        CleanerTabFixture::answer(f.toolScans.last(), QList<XcodeToolProcess>{clangd});
        ASSERT_TRUE(waitUntil([&] { settle(); return !state.toolGuard().data().isScanningXcode; }));
    }
}
