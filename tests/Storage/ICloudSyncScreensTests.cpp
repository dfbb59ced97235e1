// The cloud-sync inspector's rules on made-up items and statuses (filter,
// search, daemon dots, counters, badge, the pane's header, the action line on
// an injected clock), and its sheet and the cleaner's section over the real
// engine, which on this system show only the drive's unavailable text.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/Storage/StorageWindowsFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/CleanerTabView.h"
#include "Quorvel/Cleaner/ICloudResuscitatorPane.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/DiskParts/ICloudSyncFigures.h"
#include "Quorvel/Storage/ICloudSyncInspectorSheet.h"
#include "Quorvel/Storage/KeptWindow.h"

#include "QuorvelKit/Cleaner/ICloudSyncResuscitatorEngine.h"
#include "QuorvelKit/Foundation/ToolRunner.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>

#include <atomic>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

using Kind = ICloudItemState::Kind;

// The url is derived from the path, so the two cannot disagree. The conflict flag is set apart
// from the state, which lets a test build a synced item that still has unresolved versions. Each
// call draws a new random id, so expectations compare names rather than ids.
ICloudSyncItem item(const char* name, const char* path, const char* container, ICloudItemState state, bool conflict = false)
{
    ICloudSyncItem i;
    i.id = QUuid::createUuid();
    i.displayName = QString::fromUtf8(name);
    i.path = QString::fromUtf8(path);
    i.url = QUrl::fromLocalFile(i.path);
    i.containerName = QString::fromUtf8(container);
    i.state = state;
    i.hasConflict = conflict;
    return i;
}

// Keeps the order of the items, so one comparison of the result checks both which items passed and
// how they are sorted.
QStringList names(const QList<ICloudSyncItem>& items)
{
    QStringList out;
    for (const ICloudSyncItem& i : items)
        out.append(i.displayName);
    return out;
}

// A tool runner that must never be asked: the engine runs nothing on this system.
class NoTools final : public ToolRunner {
public:
    // Atomic, so a call from a worker thread would be counted without a data race.
    std::atomic<int> runs = 0;
    ProcessTermination run(const QString&, const QStringList&, double) override
    {
        // A call is counted and answered with a default result instead of failing on the spot; a
        // test that keeps its pointer to the runner checks the count at its end.
        ++runs;
        return {};
    }
    CapturedProcessOutput runCapturingOutput(const QString&, const QStringList&, double) override
    {
        ++runs;
        return {};
    }
};

// Records the sheets a screen asks to show.
class RecordingSheets final : public SheetPresenter {
public:
    QList<QWidget*> shown;
    // Stores the bare pointer without showing the sheet, taking ownership of it or keeping the
    // callback. The test that receives a sheet has to delete it.
    void present(QWidget*, QWidget* sheet, std::function<void()>) override { shown.append(sheet); }
    void dismiss(QWidget*) override {}
};

} // namespace

TEST(ICloudSyncFigures, FilterAndSearchOnMadeUpItems)
{
    // The fourth item is synced but carries the conflict flag, the fifth has the conflict state
    // without the flag. "Markdown Pro" shares no word with its item's name or path, so a hit on it
    // can come from the container alone. The last item spells its é composed in the name and
    // decomposed in the path.
    const QList<ICloudSyncItem> items{
        item("Report.pages", "/home/ada/Cloud/Docs/Report.pages", "Documents", ICloudItemState::stuck(QStringLiteral("quota"))),
        item(" notes.txt", "/home/ada/Cloud/notes.txt", "TextEdit", ICloudItemState::uploading(40)),
        item("notes-old.txt", "/home/ada/Cloud/NOTES/old.txt", "TextEdit", ICloudItemState::error(QStringLiteral("denied"))),
        item("photo.heic", "/home/ada/Cloud/photo.heic", "Preview", ICloudItemState::of(Kind::synced), true),
        item("draft.md", "/home/ada/Cloud/draft.md", "Markdown Pro", ICloudItemState::of(Kind::conflict)),
        item("Café.key", "/home/ada/Cloud/Cafe\u0301.key", "Keynote", ICloudItemState::downloading(0)),
    };
    // The query is held as UTF-8 bytes and decoded at the call, because one row contains a
    // combining accent.
    struct Case {
        SyncFilter filter;
        const char* query;
        QStringList expected;
    };
    // Filter and search must both pass: in the last row "markdown" finds draft.md, but that item
    // is a conflict, so the stuck-or-error filter leaves nothing. The expected names stand in the
    // order of the items above.
    const Case cases[] = {
        {SyncFilter::all, "", {"Report.pages", " notes.txt", "notes-old.txt", "photo.heic", "draft.md", "Café.key"}},
        {SyncFilter::all, "  \t", {"Report.pages", " notes.txt", "notes-old.txt", "photo.heic", "draft.md", "Café.key"}},
        {SyncFilter::stuckOrError, "", {"Report.pages", "notes-old.txt"}},
        {SyncFilter::active, "", {" notes.txt", "Café.key"}},
        // A synced item whose flag says it has unresolved versions is a conflict too.
        {SyncFilter::conflicts, "", {"photo.heic", "draft.md"}},
        // The needle is not trimmed: a leading space finds only the name with one.
        {SyncFilter::all, " notes", {" notes.txt"}},
        {SyncFilter::all, "notes", {" notes.txt", "notes-old.txt"}},
        {SyncFilter::all, "NOTES/OLD", {"notes-old.txt"}}, // capitals, through the path
        {SyncFilter::all, "markdown", {"draft.md"}},       // the container name alone
        {SyncFilter::all, "cafe\u0301", {"Café.key"}},      // canonically equal to the composed é
        {SyncFilter::stuckOrError, "markdown", {}},
    };
    // A failed row does not stop the loop. The message puts the query in quotes because leading
    // and trailing blanks matter here.
    for (const Case& c : cases)
        EXPECT_EQ(names(iCloudSync::filteredItems(items, c.filter, QString::fromUtf8(c.query))), c.expected)
            << int(c.filter) << " \"" << c.query << '"';
    EXPECT_EQ(iCloudSync::filterLabel(SyncFilter::stuckOrError), QStringLiteral("Stuck & Errors"));
    EXPECT_EQ(iCloudSync::emptyText(SyncFilter::stuckOrError), QStringLiteral("No stuck uploads or sync errors found in iCloud Drive."));
    // The empty text depends on the filter: without active items the rest counts as in sync, while
    // the stuck filter reports that no trouble was found.
    EXPECT_EQ(iCloudSync::emptyText(SyncFilter::active), QStringLiteral("All tracked files are in sync."));
    EXPECT_EQ(iCloudSync::stateHue(ICloudItemState::of(Kind::pending)), StorageHue::secondary);
    // The hue follows the kind of state, so an error with an empty reason is still red.
    EXPECT_EQ(iCloudSync::stateHue(ICloudItemState::error(QString())), StorageHue::red);
}

TEST(ICloudSyncFigures, DaemonDotsCountersBadgeAndArea)
{
    using iCloudSync::DaemonDot;
    // 80 itself is not hot; 80.1 is, with or without a process.
    EXPECT_EQ(iCloudSync::daemonDot(80, 412), (DaemonDot{StorageHue::green, StorageHue::green, false}));
    // At 80 without a process only the first hue falls back to secondary; the second judges the
    // load alone and stays green.
    EXPECT_EQ(iCloudSync::daemonDot(80, std::nullopt), (DaemonDot{StorageHue::secondary, StorageHue::green, false}));
    // Above 80 the load decides everything: this line and the next expect the same dot, though one
    // has a process and the other has none.
    EXPECT_EQ(iCloudSync::daemonDot(80.1, 412), (DaemonDot{StorageHue::red, StorageHue::red, true}));
    EXPECT_EQ(iCloudSync::daemonDot(80.1, std::nullopt), (DaemonDot{StorageHue::red, StorageHue::red, true}));
    EXPECT_EQ(iCloudSync::chipHue(80), StorageHue::green);
    EXPECT_EQ(iCloudSync::chipHue(80.1), StorageHue::red);
    // The figure is shown with one decimal, so 12.34 becomes 12.3 here and a whole 3 becomes 3.0
    // in the chip below.
    EXPECT_EQ(iCloudSync::cpuLine(12.34), QStringLiteral("• 12.3% CPU"));
    EXPECT_EQ(iCloudSync::chipText(QStringLiteral("bird"), 3), QStringLiteral("bird: 3.0% CPU"));

    ICloudSyncStatus status;
    status.stuckFilesCount = 0;
    status.errorFilesCount = 2;
    status.uploadingFilesCount = 1;
    status.downloadingFilesCount = 2;
    // Nine differs from the sum of the other counts (0 + 2 + 1 + 2 = 5), so the last counter has
    // to come from this field and cannot be added up.
    status.totalQueuedFilesCount = 9;
    const QList<iCloudSync::Counter> counters = iCloudSync::counters(status);
    // Fatal on purpose of the indexing below, which would read past the end of a shorter list.
    ASSERT_EQ(counters.size(), 4);
    // A count of zero keeps the primary hue; the two errors on the next line take orange.
    EXPECT_EQ(counters[0], (iCloudSync::Counter{QStringLiteral("Stuck"), 0, StorageHue::primary}));
    EXPECT_EQ(counters[1], (iCloudSync::Counter{QStringLiteral("Errors"), 2, StorageHue::orange}));
    // Uploads and downloads are joined into one counter: 1 + 2 = 3.
    EXPECT_EQ(counters[2], (iCloudSync::Counter{QStringLiteral("Syncing"), 3, StorageHue::blue}));
    EXPECT_EQ(counters[3], (iCloudSync::Counter{QStringLiteral("Total Inspected"), 9, StorageHue::primary}));
    // The stuck count is zero here, so the two errors alone are enough to raise this badge.
    EXPECT_EQ(iCloudSync::queueBadge(status).text, QStringLiteral("Stuck Queue Detected"));
    // The same status is reused with its three running transfers, so the healthy badge below also
    // shows that transfers do not count as trouble.
    status.errorFilesCount = 0;
    status.conflictFilesCount = 4;
    EXPECT_EQ(iCloudSync::queueBadge(status), (iCloudSync::Badge{QStringLiteral("Queue Healthy"), StorageHue::green}))
        << "conflicts alone leave the queue healthy";
    // This status also serves the item area and the pane's header further down.
    const ICloudSyncStatus none = ICloudSyncStatus::unavailable(Date());
    EXPECT_EQ(iCloudSync::queueBadge(none), (iCloudSync::Badge{QStringLiteral("Not Available"), StorageHue::secondary}));

    const QList<ICloudSyncItem> some{item("a", "/a", "c", ICloudItemState::of(Kind::synced))};
    using Area = iCloudSync::ItemArea;
    // A missing drive wins over a running scan: the next line passes the same flag and lists with
    // an available status and gets the scanning area.
    EXPECT_EQ(iCloudSync::itemArea(none, true, {}, {}), Area::unavailable);
    EXPECT_EQ(iCloudSync::itemArea(status, true, {}, {}), Area::scanning) << "whatever the search";
    // Items are known but none is left to show, so the area is empty although a scan is running.
    // The scanning area needs the item list itself to be empty.
    EXPECT_EQ(iCloudSync::itemArea(status, true, some, {}), Area::empty) << "a rescan keeps the old rows until they change";
    EXPECT_EQ(iCloudSync::itemArea(status, false, some, some), Area::list);
    // The same empty lists as in the scanning case; with the scan over, they mean that there is
    // nothing to show.
    EXPECT_EQ(iCloudSync::itemArea(status, false, {}, {}), Area::empty);

    // The pane's header: healthy, stuck, a negative count, the drive missing.
    ICloudSyncStatus pane;
    // The summary does not become the title, which is worked out from the stuck count.
    pane.lastDiagnosticSummary = QStringLiteral("Queue Idle");
    EXPECT_EQ(iCloudSync::paneHeader(pane, false).title, QStringLiteral("Queue Healthy"));
    EXPECT_DOUBLE_EQ(iCloudSync::paneHeader(pane, false).ringFraction, 0.2);
    pane.stuckFilesCount = 1;
    EXPECT_EQ(iCloudSync::paneHeader(pane, false).title, QStringLiteral("1 Stuck Files"));
    EXPECT_DOUBLE_EQ(iCloudSync::paneHeader(pane, false).ringFraction, 1.0);
    EXPECT_TRUE(iCloudSync::paneHeader(pane, false).stuck);
    // The second argument takes over the ring even with a stuck file: the fraction goes from 1.0
    // to 0.75 and the ring spins.
    EXPECT_DOUBLE_EQ(iCloudSync::paneHeader(pane, true).ringFraction, 0.75);
    EXPECT_TRUE(iCloudSync::paneHeader(pane, true).ringSpins);
    // Stuck means more than zero, not merely different from zero, so a count of -3 must not raise
    // the alarm.
    pane.stuckFilesCount = -3;
    EXPECT_FALSE(iCloudSync::paneHeader(pane, false).stuck);
    const iCloudSync::PaneHeader missing = iCloudSync::paneHeader(none, false);
    EXPECT_FALSE(missing.available);
    EXPECT_EQ(missing.title, ICloudSyncResuscitatorEngine::unavailableText());
    // The equality above would still hold if the engine's own text turned into the healthy title;
    // this line would catch that.
    EXPECT_NE(missing.title, QStringLiteral("Queue Healthy"));
}

TEST(SyncActionToast, EqualAndDifferentLinesOnAnInjectedClock)
{
    // Different lines: the second stays its full two seconds.
    SyncActionToast toast;
    // Times are passed in as milliseconds, so nothing here waits. Each line gets its own clearing
    // two seconds after it is shown: this one at 2000, the next at 1500 + 2000 = 3500.
    toast.show({QStringLiteral("Evicted local cached copy"), false}, 0);
    toast.show({QStringLiteral("Triggered download from iCloud"), false}, 1500);
    // The clearing of the replaced line is still pending, so the next due time is 2000 and not
    // 3500.
    EXPECT_EQ(toast.nextDueMs(), 2000);
    // The result tells whether the line on show went away, not whether a clearing came due.
    EXPECT_FALSE(toast.advance(2000)) << "the first clearing finds another line";
    EXPECT_EQ(toast.current()->text, QStringLiteral("Triggered download from iCloud"));
    // One millisecond before the second line's own clearing, which must not act early.
    EXPECT_FALSE(toast.advance(3499));
    EXPECT_TRUE(toast.advance(3500));
    EXPECT_FALSE(toast.current().has_value());
    EXPECT_FALSE(toast.nextDueMs().has_value());

    // Equal lines: the first clearing takes the second one early.
    SyncActionToast same;
    same.show({QStringLiteral("Evicted local cached copy"), false}, 0);
    same.show({QStringLiteral("Evicted local cached copy"), false}, 1500);
    // A clearing recognises its line by content. At 2000 the one set for the first line finds an
    // equal line and removes it, after only 500 ms on show.
    EXPECT_TRUE(same.advance(2000));
    EXPECT_FALSE(same.current().has_value());
    // The second clearing finds nothing left to remove, so it reports no change.
    EXPECT_FALSE(same.advance(3500));

    // A refused eviction and download say why, never that they were done.
    ICloudSyncResuscitatorEngine engine(std::make_shared<NoTools>(), [] { return Date(); });
    const ICloudSyncItem one = item("a", "/a", "c", ICloudItemState::of(Kind::synced));
    for (bool download : {false, true}) {
        // The closure returns nothing, so a refusal can reach the line only as an exception from
        // the engine. The line then carries the reason, with its flag set to true.
        const SyncActionToast::Line line = SyncActionToast::afterItemAction(
            [&] { download ? engine.forceDownload(one) : engine.forceEvict(one); }, download);
        EXPECT_EQ(line, (SyncActionToast::Line{QStringLiteral("iCloud Drive is not available on this system"), true})) << download;
    }
    // An action that ends without an exception gets the wording for success; false selects the one
    // for an eviction.
    EXPECT_EQ(SyncActionToast::afterItemAction([] {}, false), (SyncActionToast::Line{QStringLiteral("Evicted local cached copy"), false}));
}

TEST(ICloudSyncScreens, WithTheRealEngineTheSheetAndTheSectionShowOnlyTheUnavailableCard)
{
    auto tools = std::make_shared<NoTools>();
    // Declared before the sheets and panes that refer to it, so it outlives them. The clock is
    // fixed, which keeps the pictures independent of the day of the run.
    ICloudSyncResuscitatorEngine engine(tools, [] { return Date::fromUnixSeconds(1'700'000'000); });
    ContactSheet pictures;
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        // Counted anew for each colour scheme, so each sheet has to report exactly one close.
        int closes = 0;
        auto* sheet = new ICloudSyncInspectorSheet(engine, {[&closes] { ++closes; }, {}, QStringLiteral("/home/ada")});
        ViewShot sheetShot(sheet, {640, 520}, scheme);
        ASSERT_TRUE(waitUntil([&] { return !shownText(sheet, QStringLiteral("unavailableText")).isEmpty(); }));
        EXPECT_EQ(shownText(sheet, QStringLiteral("unavailableText")), QStringLiteral("iCloud Drive is not available on this system"));
        EXPECT_EQ(shownText(sheet, QStringLiteral("queueBadgeText")), QStringLiteral("Not Available"));
        // No daemons at 0.0 %, no healthy queue, no list, no summary.
        EXPECT_TRUE(shownNamed(sheet, QStringLiteral("daemonStrip")).isEmpty());
        EXPECT_TRUE(shownNamed(sheet, QStringLiteral("queueList")).isEmpty());
        EXPECT_TRUE(shownNamed(sheet, QStringLiteral("diagnosticSummary")).isEmpty());
        // With the drive missing, neither a scan nor a restart can be started from the sheet, and
        // the search has nothing to work on.
        for (const char* button : {"scanQueueButton", "resuscitateButton"})
            EXPECT_FALSE(sheet->findChild<QAbstractButton*>(QLatin1String(button))->isEnabled()) << button;
        EXPECT_FALSE(sheet->findChild<QLineEdit*>(QStringLiteral("syncSearch"))->isEnabled());
        // Closing must keep working while the other controls are disabled.
        sheet->findChild<QAbstractButton*>(QStringLiteral("closeButton"))->click();
        ASSERT_TRUE(waitUntil([&] { return closes == 1; }));
        pictures.add(QStringLiteral("cloud inspector, %1").arg(scheme == ColorScheme::dark ? "dark" : "light"), sheetShot);

        // The pane needs a way to open the inspector, but nothing in this test presses that
        // button, so an empty function will do.
        std::function<void()> open = [] {};
        auto* pane = new ICloudResuscitatorPane(engine, open, QStringLiteral("/home/ada"));
        ViewShot paneShot(pane, {480, 220}, scheme);
        // Read without a wait, unlike the sheet's text: the headline has to be right as soon as
        // the shot has been set up.
        EXPECT_EQ(shownText(pane, QStringLiteral("headline")), QStringLiteral("iCloud Drive is not available on this system"));
        EXPECT_TRUE(shownNamed(pane, QStringLiteral("birdChip")).isEmpty());
        EXPECT_TRUE(shownNamed(pane, QStringLiteral("trackedItems")).isEmpty());
        for (const char* button : {"scanQueue", "forceResuscitate"})
            EXPECT_FALSE(pane->findChild<QAbstractButton*>(QLatin1String(button))->isEnabled()) << button;
        pictures.add(QStringLiteral("cloud section, %1").arg(scheme == ColorScheme::dark ? "dark" : "light"), paneShot);
    }
    // Has to come before the direct restart below, which does leave a result.
    EXPECT_FALSE(engine.lastResult().has_value()) << "no restart could be asked for";
    EXPECT_TRUE(QFileInfo::exists(pictures.save(QStringLiteral("cloud-sync-contact-sheet.png"))));

    // A restart asked for all the same (another screen may) is refused in orange, in the engine's words.
    auto* sheet = new ICloudSyncInspectorSheet(engine, {});
    ViewShot shot(sheet, {640, 520}, ColorScheme::light);
    // The sheet is already open at this point, so the message has to reach it as an update and
    // cannot come from its construction.
    engine.resuscitateICloudSync();
    ASSERT_TRUE(waitUntil([&] { return !shownText(sheet, QStringLiteral("resultMessage")).isEmpty(); }));
    EXPECT_EQ(shownText(sheet, QStringLiteral("resultMessage")), QStringLiteral("iCloud Drive is not available on this system"));
    const QList<StoragePlate*> banners = shownNamed<StoragePlate>(sheet, QStringLiteral("resultBanner"));
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners.first()->look().fill, StorageHue::orange);
    // Covers the whole test: two sheets, two panes and the direct restart, which is refused before
    // any tool is run.
    EXPECT_EQ(tools->runs, 0);
}

TEST(ICloudSyncScreens, TheCleanerSectionScansWhenPickedSaysNothingHealthyAndOpensTheSheet)
{
    ICloudSyncResuscitatorEngine engine(std::make_shared<NoTools>(), [] { return Date(); });
    // The services below keep a pointer to this recorder and the factory captures locals by
    // reference, so these are declared before the tab and outlive it.
    RecordingSheets sheets;
    CleanerTabServices services;
    services.iCloudSync = &engine;
    services.sheets = &sheets;
    int made = 0;
    services.makeSyncInspector = [&]() -> QWidget* {
        ++made;
        return new ICloudSyncInspectorSheet(engine, {});
    };
    test::addStorageTools(services);
    CleanerTabView tab(services);
    // Attached before the section is picked; later it would miss the signals of the scan.
    QSignalSpy scans(&engine, &ICloudSyncResuscitatorEngine::isScanningChanged);
    tab.state().pickSection(CleanerSection::iCloudResuscitator);
    // Checked straight after the pick, without a wait, so the scan has to begin and end within
    // that call. A second scan would make four signals.
    EXPECT_EQ(scans.size(), 2) << "one scan, on and off";
    ASSERT_TRUE(tab.pane());
    EXPECT_EQ(tab.pane()->objectName(), QStringLiteral("iCloudResuscitatorPane"));
    EXPECT_FALSE(tab.state().statisticsText().has_value()) << "no queue to call healthy";
    tab.pane()->findChild<QAbstractButton*>(QStringLiteral("openInspector"))->click();
    // The recorder receives the sheet in place of a real presenter, so the sheet is never put on
    // screen by it.
    ASSERT_TRUE(waitUntil([&] { return sheets.shown.size() == 1; }));
    EXPECT_EQ(made, 1);
    // The recorder does not own the sheet, so it is deleted here, while the engine it refers to is
    // still alive.
    delete sheets.shown.takeFirst();
}
