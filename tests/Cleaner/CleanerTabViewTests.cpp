// The cleaner tab on screen: the shell's category control and tiles, the
// junk and leftover panes through their states, and a contact sheet of them.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/CleanerTabView.h"
#include "Quorvel/Cleaner/OrphanHunterPane.h"
#include "Quorvel/Cleaner/SystemJunkPane.h"
#include "Quorvel/Cleaner/XcodeGuardPane.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Foundation/Format.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// One pass can post new events, for example an answer that changes the state and then asks for a
// redraw, so a second pass delivers what the first one queued. Neither pass destroys widgets
// released with deleteLater, since processEvents leaves DeferredDelete events waiting.
void settlePanes()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Searches all descendants, not just direct children, and returns null when none has both this
// object name and type T. A name lookup can therefore fail because the widget's class changed as
// well as its name.
template <typename T>
T* child(QWidget* root, const QString& name)
{
    return root->findChild<T*>(name);
}

} // namespace

// Builds the figures straight from a data struct, with no widget or event loop. One junk value is
// changed step by step, so each block depends on the flags and categories left by the blocks above
// it.
TEST(CleanerPaneFigures, JunkPaneFromItsState)
{
    CleanerJunkData junk;
    // The second argument is the byte total that drives the ring and the Clean button. It is
    // passed apart from the categories, so the test can pair any total with any list.
    JunkPaneFigures never = JunkPaneFigures::make(junk, 0);
    EXPECT_EQ(never.headline, QStringLiteral("Ready to Scan"));
    EXPECT_FALSE(never.showsClean);
    EXPECT_FALSE(never.nothingToClean);
    // Categories without a finished scan never show the Clean button.
    junk.categories = {junkCategory("user_caches", 500000000), junkCategory("trash", 500000001)};
    // The total here is the sum of both categories, 500,000,000 + 500,000,001, so only the missing
    // finished scan can be what hides the button.
    EXPECT_FALSE(JunkPaneFigures::make(junk, 1000000001).showsClean);
    junk.hasScannedJunk = true;
    JunkPaneFigures found = JunkPaneFigures::make(junk, 1000000001);
    EXPECT_TRUE(found.showsClean);
    // The limit is strict: a row counts as large only above 500,000,000 bytes, so the two
    // neighbouring sizes fall on either side of it.
    EXPECT_FALSE(found.rows[0].large) << "exactly 500,000,000 bytes";
    EXPECT_TRUE(found.rows[1].large) << "500,000,001 bytes";
    // The ring is full at 5,000,000,000 bytes. 1,000,000,001 bytes fill about a fifth of it, and
    // the 7,000,000,000 of the next check would give 1.4 but are capped at 1.0.
    EXPECT_DOUBLE_EQ(found.ring.fraction, 1000000001.0 / 5e9);
    EXPECT_DOUBLE_EQ(JunkPaneFigures::make(junk, 7000000000).ring.fraction, 1.0);
    // A finished scan is not enough either: with a total of 0 there is nothing to remove and the
    // button stays hidden.
    EXPECT_EQ(JunkPaneFigures::make(junk, 0).showsClean, false);
    junk.isScanningJunk = true;
    // hasScannedJunk is still true, so this is a second scan over old results. A total of 0 would
    // put the ring at 0, so 0.75 shows that a running scan replaces the computed fraction with a
    // fixed one.
    const JunkPaneFigures scanning = JunkPaneFigures::make(junk, 0);
    EXPECT_EQ(scanning.ring, (CleanerRingFigures{0.75, true}));
    EXPECT_FALSE(scanning.buttonsEnabled);
    // Nothing found: "Nothing to clean"; a category this computer lacks is greyed.
    junk.isScanningJunk = false;
    // The last argument of junkCategory is what makes app_logs unavailable. Both sizes are 0, so
    // the clean result comes from the earlier finished scan together with the empty total.
    junk.categories = {junkCategory("user_caches", 0), junkCategory("app_logs", 0, true, false)};
    const JunkPaneFigures empty = JunkPaneFigures::make(junk, 0);
    EXPECT_TRUE(empty.nothingToClean);
    EXPECT_FALSE(empty.rows[1].available);
    EXPECT_EQ(empty.rows[1].detail, QStringLiteral("Not available on this computer"));
}

// Checks which content the pane puts below its header. The flags are only ever added, never reset,
// so each step also shows which condition wins over those already set.
TEST(CleanerPaneFigures, OrphanPaneFromItsState)
{
    CleanerOrphanData orphans;
    EXPECT_EQ(OrphanPaneFigures::make(orphans, 0).below, OrphanPaneFigures::Below::nothing);
    EXPECT_EQ(OrphanPaneFigures::make(orphans, 0).headline, QStringLiteral("Orphan Leftovers"));
    orphans.hasScannedOrphans = true;
    OrphanPaneFigures empty = OrphanPaneFigures::make(orphans, 0);
    EXPECT_EQ(empty.below, OrphanPaneFigures::Below::emptyResult);
    EXPECT_EQ(empty.subline, QStringLiteral("0 abandoned app remnants found"));
    // The scan still counts as finished and empty here, so the unreadable catalogue takes
    // precedence over the plain empty result. Otherwise a failed reading would look like a
    // computer without leftovers.
    orphans.catalogueUnreadable = true;
    OrphanPaneFigures unreadable = OrphanPaneFigures::make(orphans, 0);
    EXPECT_EQ(unreadable.below, OrphanPaneFigures::Below::unreadableCatalogue);
    EXPECT_EQ(unreadable.belowText, QStringLiteral("The installed applications could not be read, so nothing is offered."));
    // catalogueUnreadable stays true from the step above, yet groups that are present win and the
    // list is shown. The ticked group has size 0 and the total passed is 0, which keeps the Clean
    // button away.
    orphans.orphanGroups = {orphanGroup("com.google.Chrome", "Google Chrome", 5), orphanGroup("org.old.Tool", "Tool", 0, true)};
    const OrphanPaneFigures list = OrphanPaneFigures::make(orphans, 0);
    EXPECT_EQ(list.below, OrphanPaneFigures::Below::list);
    EXPECT_TRUE(list.rows[0].sensitive);
    EXPECT_FALSE(list.rows[1].sensitive);
    EXPECT_FALSE(list.showsClean) << "ticked groups of size 0";
    EXPECT_EQ(list.subline, QStringLiteral("2 abandoned app remnants found"));
}

// Follows one tab through its sections. The fixture collects each requested scan and leaves it
// open until the test answers it, so the sizes of those lists tell how often a section asked for
// work.
TEST(CleanerTabView, ShowingTheTabScansTheJunkOnceAndClicksMoveBetweenSections)
{
    CleanerTabFixture f;
    auto* tab = new CleanerTabView(f.services());
    ViewShot shot(tab, {520, 1400}, ColorScheme::dark);
    // Nothing in the test asks for this scan: putting the tab on screen starts it. The pane shown
    // first is the junk pane.
    ASSERT_EQ(f.junkScans.size(), 1);
    ASSERT_NE(qobject_cast<SystemJunkPane*>(tab->pane()), nullptr);
    // Five tiles of the cleanup category.
    EXPECT_EQ(tab->findChild<QWidget*>(QStringLiteral("sectionGrid"))->findChildren<QAbstractButton*>().size(), 5);

    auto* orphans = child<QAbstractButton>(tab, QStringLiteral("tile-Orphans"));
    ASSERT_NE(orphans, nullptr);
    orphans->click();
    // The click takes effect through the event loop, so the pane is polled until its class
    // changes. The lambda settles the panes on each try because the switch itself needs events to
    // be delivered.
    ASSERT_TRUE(waitUntil([&] { settlePanes(); return qobject_cast<OrphanHunterPane*>(tab->pane()) != nullptr; }));
    EXPECT_EQ(f.orphanScans.size(), 1);
    // The empty answer has to reach the state before the test leaves this section. The later check
    // for a single orphan scan relies on a finished scan with no results still counting as
    // scanned.
    CleanerTabFixture::answer(f.orphanScans[0], OrphanScanResult{});
    ASSERT_TRUE(waitUntil([&] { settlePanes(); return tab->state().orphans().data().hasScannedOrphans; }));
    child<QAbstractButton>(tab, QStringLiteral("category-developer"))->click();
    // Choosing a category also opens a section in it: developer leads to devClean, whose scan then
    // starts without a further click.
    ASSERT_TRUE(waitUntil([&] { settlePanes(); return tab->state().shell().activeSection == CleanerSection::devClean; }));
    EXPECT_NE(child<QWidget>(tab, QStringLiteral("devCleanPane")), nullptr);
    EXPECT_EQ(f.devScans.size(), 1);
    EXPECT_EQ(tab->findChild<QWidget*>(QStringLiteral("sectionGrid"))->findChildren<QAbstractButton*>().size(), 3);
    child<QAbstractButton>(tab, QStringLiteral("category-cleanup"))->click();
    // Going back to cleanup returns to the orphan section that was open before, not to the junk
    // pane the tab started with.
    ASSERT_TRUE(waitUntil([&] { settlePanes(); return tab->state().shell().activeSection == CleanerSection::orphanHunter; }));
    // Still one scan: a section whose scan has finished is not scanned again when it is reopened.
    EXPECT_EQ(f.orphanScans.size(), 1);

    // The links open the storage windows.
    child<QAbstractButton>(tab, QStringLiteral("duplicatesLink"))->click();
    EXPECT_EQ(*f.toolsShown, QStringList{QStringLiteral("duplicates")});
    tab->showSectionInfo();
    ASSERT_NE(tab->infoPopover(), nullptr);
    EXPECT_EQ(tab->infoPopover()->width(), 260);
}

// Draws the junk and orphan panes in each of their states for a person to look at. The assertions
// cover little more than the size colours and that both pictures were saved.
TEST(CleanerTabView, ContactSheetOfThePanes)
{
    // Each pane over a state driven as the screen would be, in the popover's width.
    struct Screen {
        const char* name;
        // Chooses OrphanHunterPane when true and SystemJunkPane when false. The first true entry
        // also starts the second row of the sheet, so the orphan screens have to stay together at
        // the end of the list.
        bool orphans;
        // Runs after the pane is on screen, so it acts on a live pane as the user or a finished
        // scan would. It may return with its answer still queued; the settling loop below delivers
        // it.
        std::function<void(CleanerTabFixture&, CleanerTabState&)> drive;
    };
    // Makes a drive function for a scan that ends with the given categories. The inner lambda
    // captures the list by copy because the outer parameter is gone by the time the screen is
    // drawn.
    const auto scanned = [](QList<JunkCategory> categories) {
        return [categories](CleanerTabFixture& f, CleanerTabState& s) {
            s.junk().scanJunk();
            CleanerTabFixture::answer(f.junkScans.last(), categories);
        };
    };
    // The four categories cover both sides of the large limit, one entry with the third argument
    // false and one that is unavailable. The colour check further down recognises this list by its
    // four rows.
    const QList<JunkCategory> found{junkCategory("user_caches", 500000000), junkCategory("trash", 500000001),
                                    junkCategory("temporary_files", 12000, false), junkCategory("app_logs", 0, true, false)};
    const InstalledBrowserInfo chrome(BrowserTargetApp::chrome, QStringLiteral("google-chrome.desktop"), true, true);
    const InstalledBrowserInfo brave(BrowserTargetApp::brave, QStringLiteral("brave-browser.desktop"), false, false);
    const Screen screens[] = {
        {"junk: never scanned", false, [](CleanerTabFixture&, CleanerTabState&) {}},
        {"junk: scanning", false, [](CleanerTabFixture&, CleanerTabState& s) { s.junk().scanJunk(); }},
        {"junk: 500,000,000 vs 500,000,001 bytes", false, scanned(found)},
        {"junk: clean refused", false,
         [found](CleanerTabFixture& f, CleanerTabState& s) {
             s.junk().scanJunk();
             CleanerTabFixture::answer(f.junkScans[0], found);
             // The answer has to arrive before cleaning starts, since the categories to clean come
             // from it. Only then is there a junkCleans entry for the next step to fail.
             waitUntil([&] { settlePanes(); return s.junk().data().hasScannedJunk; });
             s.junk().cleanSelectedJunk();
             CleanerTabFixture::fail(f.junkCleans[0].second,
                                     std::make_exception_ptr(CleanerError(CleanerError::Reason::runningAsRoot)));
         }},
        {"junk: nothing to clean", false, scanned({junkCategory("user_caches", 0)})},
        {"tuner: no browser", false,
         [](CleanerTabFixture& f, CleanerTabState&) { CleanerTabFixture::answer(f.browserDetections[0], QList<InstalledBrowserInfo>{}); }},
        {"tuner: default and running", false,
         [chrome, brave](CleanerTabFixture& f, CleanerTabState&) {
             // Nothing in this function starts a detection, so it relies on one being already
             // pending once the pane is shown. The first browser is the default and running, the
             // second is neither.
             CleanerTabFixture::answer(f.browserDetections[0], QList<InstalledBrowserInfo>{chrome, brave});
         }},
        {"orphans: never scanned", true, [](CleanerTabFixture&, CleanerTabState&) {}},
        {"orphans: a sensitive row", true,
         [](CleanerTabFixture& f, CleanerTabState& s) {
             s.orphans().scanOrphans();
             CleanerTabFixture::answer(f.orphanScans[0], OrphanScanResult{{orphanGroup("com.google.Chrome", "Google Chrome", 90000000, true),
                                                                          orphanGroup("org.old.Tool", "Tool", 7000)},
                                                                         true});
         }},
        {"orphans: nothing found", true,
         [](CleanerTabFixture& f, CleanerTabState& s) {
             s.orphans().scanOrphans();
             CleanerTabFixture::answer(f.orphanScans[0], OrphanScanResult{});
         }},
        {"orphans: unreadable catalogue", true,
         [](CleanerTabFixture& f, CleanerTabState& s) {
             s.orphans().scanOrphans();
             // The second member says whether the catalogue could be read. With false, the same
             // empty group list gives the warning instead of the "nothing found" screen above it.
             CleanerTabFixture::answer(f.orphanScans[0], OrphanScanResult{{}, false});
         }},
    };
    ContactSheet sheet;
    bool orphanRow = false;
    for (const Screen& screen : screens) {
        // Each screen gets its own fixture and state, so index 0 in the drive functions means this
        // screen's first request. Locals are destroyed in reverse order: the shot goes first, then
        // the state, then the fixture whose services the state was built on.
        CleanerTabFixture f;
        CleanerTabState state(f.services());
        // The cast gives both branches of the conditional a common type; two pointers to different
        // pane classes would not compile.
        QWidget* pane = screen.orphans ? static_cast<QWidget*>(new OrphanHunterPane(state.orphans())) : new SystemJunkPane(state.junk());
        ViewShot shot(pane, {480, 900}, ColorScheme::dark);
        screen.drive(f, state);
        for (int i = 0; i < 5; ++i)
            settlePanes();
        if (auto* junk = qobject_cast<SystemJunkPane*>(pane); junk && junk->figures().rows.size() == 4) {
            QWidget* trashRow = child<QWidget>(pane, QStringLiteral("junkRow-trash"));
            QWidget* cachesRow = child<QWidget>(pane, QStringLiteral("junkRow-user_caches"));
            ASSERT_TRUE(trashRow && cachesRow);
            // The same boundary as in the figures test, seen in the drawn rows: 500,000,001 bytes
            // turn orange and exactly 500,000,000 keep the normal colour.
            EXPECT_EQ(child<StorageText>(trashRow, QStringLiteral("size"))->hue(), StorageHue::orange);
            EXPECT_EQ(child<StorageText>(cachesRow, QStringLiteral("size"))->hue(), StorageHue::primary);
        }
        if (screen.orphans && !orphanRow) {
            sheet.newRow();
            orphanRow = true;
        }
        sheet.add(QString::fromLatin1(screen.name), shot);
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-panes.png")).isEmpty());

    // The whole tab once, as the popover shows it.
    CleanerTabFixture f;
    auto* tab = new CleanerTabView(f.services());
    ViewShot shot(tab, {520, 1100}, ColorScheme::dark);
    // Showing the tab has already requested the junk scan, so its first entry can be answered at
    // once.
    CleanerTabFixture::answer(f.junkScans[0], found);
    waitUntil([&] { settlePanes(); return tab->state().junk().data().hasScannedJunk; });
    ContactSheet whole;
    whole.add(QStringLiteral("cleaner tab"), shot);
    EXPECT_FALSE(whole.save(QStringLiteral("cleaner-tab-offscreen.png")).isEmpty());
}

TEST(CleanerTabView, RowsKeepTheirHeightWhenAnswersArriveInThePopoversScrollArea)
{
    // As the popover holds its pages: at the top of a resizable scroll area.
    CleanerTabFixture f;
    // Declared after the fixture so that it is destroyed first. setWidget hands area to the scroll
    // area and the layout makes the tab a child of area, so all of them are gone before the
    // fixture is.
    QScrollArea scroll;
    scroll.setWidgetResizable(true);
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    auto* tab = new CleanerTabView(f.services());
    // AlignTop gives the tab its own preferred height. Stretched over the viewport instead, the
    // rows could get spare room that hides a height set too small.
    column->addWidget(tab, 0, Qt::AlignTop);
    scroll.setWidget(area);
    scroll.resize(520, 680);
    scroll.show();
    // The answers must come after the first layout, because the test is about rows that grow or
    // appear in a tab already on screen. Waiting for the scan request shows that the tab is up.
    ASSERT_TRUE(waitUntil([&] { settlePanes(); return f.junkScans.size() == 1; }));
    CleanerTabFixture::answer(f.junkScans[0], QList<JunkCategory>{junkCategory("user_caches", 4096), junkCategory("trash", 100)});
    CleanerTabFixture::answer(f.browserDetections[0], QList<InstalledBrowserInfo>{});
    // A changed row posts a layout request to its parent, which may post another one further up,
    // so several rounds are run before heights are measured.
    for (int i = 0; i < 10; ++i)
        settlePanes();
    for (const char* name : {"junkRow-trash", "browserTuner", "junkHeader"}) {
        QWidget* row = child<QWidget>(tab, QString::fromLatin1(name));
        ASSERT_NE(row, nullptr) << name;
        // Wrapped text needs more height the narrower it gets, so such rows are measured at their
        // actual width. The others have no such relation and are held to their size hint.
        const int wanted = row->hasHeightForWidth() ? row->heightForWidth(row->width()) : row->sizeHint().height();
        EXPECT_GE(row->height(), wanted) << name;
    }
}

// Draws the guard pane before a scan, after an empty scan and with four tools, and checks title,
// badges and buttons for each. The last screen also clicks a button and looks at the request that
// results.
TEST(CleanerTabView, GuardPaneBadgesRowsAndItsContactSheet)
{
    struct Screen {
        const char* name;
        std::optional<QList<XcodeToolProcess>> found; // none: never scanned
    };
    // The sizes sit on the badge limit: 1,500,000,000 bytes earn the runaway badge, one byte less
    // does not. simctl is expected to have it at only 4096 bytes, so size is not the only ground
    // for that badge.
    const QList<XcodeToolProcess> tools{
        toolProcess(4101, "clangd", 1'500'000'000, true),   // runaway and frozen: both badges
        toolProcess(4102, "clang-17", 1'499'999'999),
        toolProcess(4103, "simctl", 4096),
        toolProcess(4104, "swift-frontend", 0),             // size unreadable
    };
    const Screen screens[] = {
        {"guard: never scanned", std::nullopt},
        {"guard: none running", QList<XcodeToolProcess>{}},
        {"guard: badges", tools},
    };
    ContactSheet sheet;
    for (const Screen& screen : screens) {
        CleanerTabFixture f;
        CleanerTabState state(f.services());
        auto* pane = new XcodeGuardPane(state.toolGuard());
        ViewShot shot(pane, {480, 520}, ColorScheme::dark);
        // An empty list still counts as a scan, only nullopt skips it. The refresh comes first
        // because it creates the toolScans entry that is answered next.
        if (screen.found) {
            state.toolGuard().refreshXcodeGuard();
            CleanerTabFixture::answer(f.toolScans[0], *screen.found);
            ASSERT_TRUE(waitUntil([&] { settlePanes(); return state.toolGuard().data().hasScannedXcode; }));
        }
        // Delivers the redraws but not the deletion of rows they replaced, which processEvents
        // leaves pending. Old and new rows share object names, so a lookup could otherwise find an
        // outdated one.
        for (int i = 0; i < 3; ++i)
            settlePanes();
        // The rows of earlier drawings go before the new ones are looked up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* title = child<StorageText>(pane, QStringLiteral("guardTitle"));
        ASSERT_TRUE(title);
        if (!screen.found) {
            EXPECT_EQ(title->text(), QLatin1String("Compiler & Indexer Guard"));
        } else if (screen.found->isEmpty()) {
            EXPECT_EQ(title->text(), QStringLiteral("0 Active Tools \u2022 ") + Format::bytes(0));
            EXPECT_EQ(child<StorageText>(pane, QStringLiteral("noToolProcesses"))->text(),
                      QLatin1String("No compiler or language server is running"));
        } else {
            // The sum is 1,500,000,000 + 1,499,999,999 + 4096 + 0 = 3,000,004,095. The tool with
            // the unreadable size adds nothing to the bytes but is counted among the four.
            EXPECT_EQ(title->text(), QStringLiteral("4 Active Tools \u2022 ") + Format::bytes(3'000'004'095));
            // Reads a row's badges as a pair, runaway first and frozen second. A badge that does
            // not apply is expected to be missing from the row altogether, not just hidden.
            const auto badgesOf = [pane](qint32 pid) {
                QWidget* row = child<QWidget>(pane, QStringLiteral("toolRow-%1").arg(pid));
                return std::pair{row->findChild<QWidget*>(QStringLiteral("runawayBadge")) != nullptr,
                                 row->findChild<QWidget*>(QStringLiteral("frozenBadge")) != nullptr};
            };
            EXPECT_EQ(badgesOf(4101), std::pair(true, true));
            EXPECT_EQ(badgesOf(4102), std::pair(false, false));
            EXPECT_EQ(badgesOf(4103), std::pair(true, false));
            QWidget* frozenRow = child<QWidget>(pane, QStringLiteral("toolRow-4101"));
            // The button keeps its object name in both states; for a frozen process only its
            // accessible name changes to Resume.
            EXPECT_EQ(frozenRow->findChild<QAbstractButton*>(QStringLiteral("freezeTool"))->accessibleName(), QLatin1String("Resume"));
            QWidget* unreadable = child<QWidget>(pane, QStringLiteral("toolRow-4104"));
            // A size of 0 stands for unreadable and is shown as a dash, so it is not mistaken for
            // a measured value.
            EXPECT_EQ(unreadable->findChild<StorageText*>(QStringLiteral("toolDetail"))->text(), QStringLiteral("pid 4104 \u00b7 \u2014"));

            // Freeze on a row goes to the state with that process.
            QTest::mouseClick(child<QWidget>(pane, QStringLiteral("toolRow-4102"))->findChild<QAbstractButton*>(QStringLiteral("freezeTool")),
                              Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { settlePanes(); return !f.toolSignals.isEmpty(); }));
            // The recorded request carries the pid of the clicked row, not of the first one, and a
            // flag that is false for this tool, which was not frozen.
            EXPECT_EQ(std::get<0>(f.toolSignals[0]), 4102);
            EXPECT_FALSE(std::get<1>(f.toolSignals[0]));
        }
        sheet.add(QString::fromLatin1(screen.name), shot);
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-guard-pane.png")).isEmpty());
}

// The cleaner tab with scanned junk in three languages of different widths and
// scripts: a contact sheet to look at, and no label cut off.
TEST(CleanerTabView, ContactSheetInGermanJapaneseAndFrench)
{
    ContactSheet sheet;
    for (const char* code : {"de", "ja", "fr"}) {
        // Set before the tab is built so that texts made in its constructor are already in this
        // language. As the first local of the loop it also outlives the tab's shot and the
        // fixture.
        const test::InterfaceLanguage language(QString::fromLatin1(code));
        CleanerTabFixture f;
        auto* tab = new CleanerTabView(f.services());
        ViewShot shot(tab, {520, 1100}, ColorScheme::dark);
        // Stops here if showing the tab requested no scan, because last() must not be called on an
        // empty list.
        ASSERT_FALSE(f.junkScans.isEmpty());
        CleanerTabFixture::answer(f.junkScans.last(), QList<JunkCategory>{junkCategory("user_caches", 500000000),
                                                                         junkCategory("trash", 500000001),
                                                                         junkCategory("temporary_files", 12000, false)});
        for (int i = 0; i < 5; ++i)
            settlePanes();
        // Comparing with an empty list instead of testing for emptiness makes a failure print the
        // texts that were cut off, along with the language code.
        EXPECT_EQ(test::clippedTexts(tab), QStringList()) << code;
        sheet.add(QString::fromLatin1(code), shot);
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-tab-languages.png")).isEmpty());
}

// Switched to each language, the screen shows none of these texts in English.
TEST(CleanerTabView, NoTextIsLeftInEnglishInAnyLanguage)
{
    // The English wording as it appears on screen, including arrows and ellipses. A text reworded
    // in the view has to be changed here too, or it is no longer looked for.
    static const char* const english[] = {
        "Browser RAM & Energy Tuner", "CLEANER & UNINSTALLER", "Cleanup", "Contacts", "Developer",
        "Energy Saver ➔ 'Turn on when computer is unplugged'", "Find Duplicate Files…", "Largest Files on Disk…",
        "Memory Saver ➔ Select 'Maximum' (Fast idle tab memory discard)", "Orphans", "Photos",
        "Preload Pages ➔ Set to 'Off' to conserve battery & bandwidth",
        "Quick 1-click deep-link tuning guide to activate fast inactive tab memory discarding (Maximum) and automatic battery saver across your browsers.",
        "Safe caches, idle temporary files & Trash items your apps recreate automatically.", "System & Security",
        "System Data (Other Storage) X-Ray…", "System Junk", "Uninstaller", "Zero Risk",
    };
    CleanerTabFixture f;
    // A factory rather than one tab, so the helper can build the screen itself whenever it needs
    // one. The caller owns each tab, while all of them share the fixture, which therefore has to
    // outlive them.
    const auto cleaner = [&f] {
        auto tab = std::make_unique<CleanerTabView>(f.services());
        tab->resize(420, 1400);
        tab->show();
        return tab;
    };
    EXPECT_EQ(test::untranslatedAnywhere(cleaner, english), QStringList());
}
