// The cleaner tab's uninstaller actions over futures completed by hand: the
// files of the application picked (another picked during a search), the
// refusals while the list is not the selection's, and how a reset or an
// uninstall that freed nothing reads.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/CleanerTabState.h"

#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Foundation/Format.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Drives a CleanerTabState against engines whose futures the tests finish by hand, and checks what
// the uninstaller shows between the steps. The fixture records the calls as searches, scans,
// quits, resets and uninstalls, and a test answers an entry to let the state take its next step.
// An application has to be picked and its file search answered before a removal starts. From there
// control runs through the quit, the removal and a fresh scan of the applications, and the outcome
// is read from the uninstaller's data and the statistics text.
void settleUninstaller()
{
    // Several turns of the loop, because a continuation that runs in one turn may queue another
    // that has to run as well.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Picks `application` and answers its search with `files`.
void pickWithFiles(CleanerTabFixture& f, CleanerTabState& state, const InstalledAppEntry& application, QList<AssociatedFileEntry> files)
{
    // Selecting comes first because it starts the search that last() then refers to.
    state.selectUninstallerApp(application);
    CleanerTabFixture::answer(f.fileSearches.last().second, files);
    // A failed ASSERT here returns from this helper alone; the calling test carries on with
    // whatever the state holds by then.
    ASSERT_TRUE(waitUntil([&] { settleUninstaller(); return !state.uninstaller().isScanningAssociatedFiles; }));
}

} // namespace

// Searches are recorded in the order they start: index 0 is A's first, answered by the helper, 1
// is A's second and 2 is B's. Answering 1 before 2 produces the late result.
TEST(UninstallerActions, ALateSearchForAnotherApplicationIsDropped)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    const InstalledAppEntry a = installedApp("Alpha");
    const InstalledAppEntry b = installedApp("Beta");
    pickWithFiles(f, state, a, {associatedFile("/home/u/.config/alpha", 100)});
    EXPECT_EQ(state.uninstaller().associatedFilesAppID, a.id);

    // B picked: A's list goes at once; A's second search, ending late, is dropped.
    state.selectUninstallerApp(a);
    state.selectUninstallerApp(b);
    EXPECT_TRUE(state.uninstaller().appAssociatedFiles.isEmpty());
    // The owner's id is cleared along with the rows, so an empty list cannot be taken for the
    // finished result of either application.
    EXPECT_FALSE(state.uninstaller().associatedFilesAppID.has_value());
    EXPECT_TRUE(state.uninstaller().showsAppInspector);
    // Nothing is removed while B's own list is not in.
    state.uninstallSelectedApp();
    // Both removals would begin with a quit, so an empty quit list shows that each was refused
    // before it reached an engine.
    state.resetSelectedApp();
    EXPECT_TRUE(f.appQuits.isEmpty());
    EXPECT_FALSE(state.uninstaller().isUninstalling || state.uninstaller().isResettingApp);
    CleanerTabFixture::answer(f.fileSearches[1].second, QList<AssociatedFileEntry>{associatedFile("/home/u/.config/alpha", 100)});
    settleUninstaller();
    // The stale answer must neither fill the list nor end the search that is still open for B.
    EXPECT_TRUE(state.uninstaller().isScanningAssociatedFiles) << "B's search still runs";
    EXPECT_TRUE(state.uninstaller().appAssociatedFiles.isEmpty());
    CleanerTabFixture::answer(f.fileSearches[2].second, QList<AssociatedFileEntry>{associatedFile("/home/u/.config/beta", 200)});
    ASSERT_TRUE(waitUntil([&] { settleUninstaller(); return !state.uninstaller().isScanningAssociatedFiles; }));
    EXPECT_EQ(state.uninstaller().associatedFilesAppID, b.id);
    // Exactly B's row: the late answer for A has not been merged into it.
    EXPECT_EQ(state.uninstaller().appAssociatedFiles, QList<AssociatedFileEntry>{associatedFile("/home/u/.config/beta", 200)});
}

// Each case runs the whole sequence with a new fixture and state: pick, first scan, quit,
// uninstall, second scan. The cases differ in how the uninstall future ends, and so in the warning
// and the statistics text.
TEST(UninstallerActions, AnUninstallThatFreedNothingSaysSo)
{
    const InstalledAppEntry editor = installedApp("Editor");
    const QList<AssociatedFileEntry> files{associatedFile("/home/u/.config/editor", 300), associatedFile("/home/u/.cache/editor", 50, false)};
    // With 350 freed, the sum of the 300 and 50 byte files, the statistics give the amount and
    // there is no warning. With 0 freed, or an error thrown, the warning and the statistics carry
    // the same sentence.
    const struct {
        const char* name;
        std::optional<quint64> freed; // none: the engine throws
        std::optional<QString> warning;
        QString statistics;
    } cases[] = {
        {"freed", 350, std::nullopt, QStringLiteral("Uninstalled: ") + Format::bytes(350)},
        {"nothing", 0, QStringLiteral("Nothing was removed"), QStringLiteral("Nothing was removed")},
        {"refused", std::nullopt, CleanerError(CleanerError::Reason::runningAsRoot).description(),
         CleanerError(CleanerError::Reason::runningAsRoot).description()},
    };
    for (const auto& c : cases) {
        CleanerTabFixture f;
        CleanerTabState state(f.services());
        state.uninstallSelectedApp();
        EXPECT_FALSE(state.uninstaller().isUninstalling) << "nothing picked: nothing happens";
        pickWithFiles(f, state, editor, files);
        state.pickSection(CleanerSection::uninstaller);
        // Opening the section started this first scan; picking the application before it had not.
        // The scan after the uninstall is therefore index 1.
        CleanerTabFixture::answer(f.appScans[0], QList<InstalledAppEntry>{editor});
        ASSERT_TRUE(waitUntil([&] { settleUninstaller(); return !state.uninstaller().isScanningApps; }));

        state.uninstallSelectedApp();
        EXPECT_TRUE(state.uninstaller().isUninstalling);
        ASSERT_EQ(f.appQuits.size(), 1) << c.name;
        // The quit's answer does not matter.
        CleanerTabFixture::answer(f.appQuits[0].second, false);
        ASSERT_TRUE(waitUntil([&] { settleUninstaller(); return f.appUninstalls.size() == 1; })) << c.name;
        // The 50 byte cache file is unticked and is still handed over; the engine gets the rows
        // with their ticks rather than a filtered list.
        EXPECT_EQ(std::get<1>(f.appUninstalls[0]), files) << "ticked and unticked alike";
        if (c.freed)
            CleanerTabFixture::answer(std::get<2>(f.appUninstalls[0]), *c.freed);
        else
            CleanerTabFixture::fail(std::get<2>(f.appUninstalls[0]), std::make_exception_ptr(CleanerError(CleanerError::Reason::runningAsRoot)));
        // A second scan follows in all three cases, the thrown error included.
        ASSERT_TRUE(waitUntil([&] { settleUninstaller(); return f.appScans.size() == 2; })) << c.name;
        CleanerTabFixture::answer(f.appScans[1], QList<InstalledAppEntry>{});
        ASSERT_TRUE(waitUntil([&] { settleUninstaller(); return !state.uninstaller().isUninstalling; })) << c.name;
        // A thrown error leaves no amount, so value_or(0) expects it to be recorded as 0 bytes,
        // the same as an uninstall that freed nothing.
        EXPECT_EQ(state.uninstaller().uninstalledBytes, std::optional<quint64>(c.freed.value_or(0))) << c.name;
        EXPECT_EQ(state.uninstaller().uninstallWarning, c.warning) << c.name;
        EXPECT_EQ(state.statisticsText(), c.statistics) << c.name;
        EXPECT_EQ(state.statisticsIsWarning(), c.warning.has_value()) << c.name;
        EXPECT_FALSE(state.uninstaller().showsAppInspector);
        EXPECT_FALSE(state.uninstaller().selectedApp.has_value());
        EXPECT_TRUE(state.uninstaller().installedApps.isEmpty());
    }
}

// Covers the order quit, reset, scan. Each future is held open until the step before it has been
// checked, so a step that started early would show up in the recorded calls.
TEST(UninstallerActions, AResetQuitsFirstAndClosesTheInspector)
{
    CleanerTabFixture f;
    CleanerTabState state(f.services());
    const InstalledAppEntry editor = installedApp("Editor");
    pickWithFiles(f, state, editor, {});
    state.resetSelectedApp();
    ASSERT_EQ(f.appQuits.size(), 1);
    EXPECT_TRUE(f.appResets.isEmpty()) << "the reset waits for the quit";
    CleanerTabFixture::answer(f.appQuits[0].second, true);
    ASSERT_TRUE(waitUntil([&] { settleUninstaller(); return f.appResets.size() == 1; }));
    EXPECT_EQ(f.appResets[0].first, editor.id);
    CleanerTabFixture::answer(f.appResets[0].second, quint64(4096));
    // The section has not been opened yet, so this first scan was started by the reset itself.
    ASSERT_TRUE(waitUntil([&] { settleUninstaller(); return f.appScans.size() == 1; }));
    CleanerTabFixture::answer(f.appScans[0], QList<InstalledAppEntry>{editor});
    ASSERT_TRUE(waitUntil([&] { settleUninstaller(); return !state.uninstaller().isResettingApp; }));
    EXPECT_EQ(state.uninstaller().resetBytesFeedback, std::optional<quint64>(4096));
    EXPECT_FALSE(state.uninstaller().uninstallWarning.has_value());
    EXPECT_FALSE(state.uninstaller().showsAppInspector);
    state.pickSection(CleanerSection::uninstaller);
    EXPECT_EQ(state.statisticsText(), QStringLiteral("Reset Reclaimed: ") + Format::bytes(4096));
    EXPECT_EQ(f.appScans.size(), 1) << "a list already read is not read again";
}
