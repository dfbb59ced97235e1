// The System Data window: its rules (the bar's segments, the legend, the
// orange size, the search, the selection and what a reclaim sends), a scan
// overtaken by a newer one, and the window over the real engine in a fixture
// home with npm and Cargo caches: the caches listed with the other four
// categories greyed, a reclaim that asks first and empties only the ticked
// cache, and an outcome that names its errors.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Storage/StorageWindowsFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Storage/KeptWindow.h"
#include "QuorvelWidgets/Views/WindowCanvas.h"
#include "Quorvel/Storage/SystemDataXRayFigures.h"
#include "Quorvel/Storage/SystemDataXRayView.h"

#include "QuorvelKit/Cleaner/SystemDataXRayEngine.h"
#include "QuorvelKit/Foundation/Format.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The path serves as the item's id as well as its URL, so the selection tests can expect itemIDs()
// to hold plain paths such as "/a".
SystemDataItem item(const QString& path, const char* name, quint64 size, bool selected = true, const char* detail = "")
{
    SystemDataItem i;
    i.id = path;
    i.name = QLatin1String(name);
    i.detail = QLatin1String(detail);
    i.url = QUrl::fromLocalFile(path);
    i.sizeBytes = size;
    i.isSelected = selected;
    return i;
}

// The category's tick is set apart from its items' ticks, so a test can build a ticked item inside
// an unticked category. The size comes from the items and is never passed in.
SystemDataCategory category(SystemDataCategoryID id, const char* title, QList<SystemDataItem> items, bool selected = true)
{
    SystemDataCategory c(id, QLatin1String(title), std::nullopt, std::nullopt, std::nullopt);
    c.items = std::move(items);
    // Adds onto what the constructor left in sizeBytes. The totals expected below, such as 990 +
    // 10 = 1000, need that to start at 0.
    for (const SystemDataItem& i : c.items)
        c.sizeBytes += i.sizeBytes;
    c.isSelected = selected;
    return c;
}

// Keeps the order of the items, so a comparison with an expected list checks their order as well
// as which ones were found.
QStringList names(const QList<SystemDataItem>& items)
{
    QStringList out;
    for (const SystemDataItem& i : items)
        out.append(i.name);
    return out;
}

} // namespace

// Checks the figures as plain functions, with no window: the sizes 990 and 10 are chosen so that
// on a bar of 100 points the shares come out as round numbers.
TEST(SystemDataXRayFigures, SegmentsLegendAndTheOrangeSize)
{
    using namespace systemDataXRay;
    const QList<SystemDataCategory> categories{
        category(SystemDataCategoryID::apfsSnapshots, "APFS Local Time Machine Snapshots", {item("/s", "s", 990)}),
        category(SystemDataCategoryID::simulatorRuntimes, "iOS & watchOS Simulator Runtimes", {}),
        category(SystemDataCategoryID::developerCaches, "  Homebrew & Package Manager Caches", {item("/t", "t", 10)}),
    };
    // Widths by share, the empty category left out, a tiny one held at 4
    // points: together they run past the bar (99 + 4 + the gap > 100).
    const QList<Segment> bar = segments(categories, 100);
    // Fatal on purpose: the lines below index both segments.
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0].id, SystemDataCategoryID::apfsSnapshots);
    EXPECT_DOUBLE_EQ(bar[0].width, 99);
    // The true share is 10 / 1000 of 100, which is 1 point; the minimum width raises it to 4.
    EXPECT_DOUBLE_EQ(bar[1].width, 4);
    // The help text keeps the title's leading blanks, unlike the legend word below, which skips
    // them.
    EXPECT_EQ(bar[1].help, QStringLiteral("  Homebrew & Package Manager Caches: %1").arg(Format::bytes(10)));
    // A category without items totals 0, so there is nothing to take a share of and the bar has no
    // segments at all.
    EXPECT_TRUE(segments({category(SystemDataCategoryID::developerCaches, "x", {})}, 300).isEmpty());
    EXPECT_EQ(identifiedTotalBytes(categories), 1000u);

    // The legend takes the first word after any leading blanks. A title of blanks alone has no
    // word and comes back unchanged, not emptied.
    const std::pair<const char*, const char*> words[] = {
        {"APFS Local Time Machine Snapshots", "APFS"}, {"iOS & watchOS Simulator Runtimes", "iOS"},
        {"  Homebrew  Caches", "Homebrew"},            {"   ", "   "},
        {"", ""},
    };
    for (const auto& [title, word] : words)
        EXPECT_EQ(legendWord(QLatin1String(title)), QLatin1String(word)) << '"' << title << '"';

    // The limit itself is not large; one byte more is.
    EXPECT_FALSE(isLarge(10'000'000'000ULL));
    EXPECT_TRUE(isLarge(10'000'000'001ULL));
    EXPECT_EQ(hue(SystemDataCategoryID::developerCaches), StorageHue::blue);
    EXPECT_EQ(hue(SystemDataCategoryID::systemLogsDiagnostics), StorageHue::pink);
}

// Each query is aimed at one field: the name, the detail, the raw path or the path with home
// shortened. The items' texts are picked so that a hit through the wrong field would show as a
// wrong list.
TEST(SystemDataXRayFigures, SearchTrimsSpacesAndTabsAndFindsThroughThePathAlone)
{
    const QString home = QStringLiteral("/home/ada");
    // The capital R in "Registry" stands in the path while the query is typed in lower case. The
    // item's name has a blank between "Registry" and "Cache", so "registry/cache" can match
    // through the path only. "Build" has no "gradle" in its name or detail, and its path lies
    // outside home.
    const SystemDataCategory caches = category(
        SystemDataCategoryID::developerCaches, "Caches",
        {item(home + "/.npm/_cacache", "npm Cache", 10, true, "Node package manager downloaded tarball stores"),
         item(home + "/.cargo/Registry/cache", "Rust Cargo Registry Cache", 20, true, "Downloaded Rust crate archives"),
         item("/srv/Gradle/caches", "Build", 30, true, "Java builds")});
    struct Case {
        const char* query;
        QStringList expected;
    };
    const Case cases[] = {
        {"", {"npm Cache", "Rust Cargo Registry Cache", "Build"}},
        {"  \t ", {"npm Cache", "Rust Cargo Registry Cache", "Build"}}, // only blanks: every item
        {"NPM", {"npm Cache"}},
        {" tarball ", {"npm Cache"}},                  // the detail
        {"registry/cache", {"Rust Cargo Registry Cache"}}, // the path, in another case than typed
        {"~/.cargo", {"Rust Cargo Registry Cache"}},   // the path as shown, home written "~"
        {"gradle", {"Build"}},                         // found through the path alone
        {"\nnpm", {}},                                 // a line break is not trimmed
        {"pip", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(systemDataXRay::filteredItems(caches, QLatin1String(c.query), home)), c.expected) << '"' << c.query << '"';
}

// Follows one list of categories through a chain of toggles, so each step starts from the ticks
// the step before left behind. Moving or removing a step changes the totals expected after it.
TEST(SystemDataXRayFigures, TheSelectionSendsOnlyTickedItemsOfTickedCategories)
{
    using namespace systemDataXRay;
    QList<SystemDataCategory> categories{
        category(SystemDataCategoryID::developerCaches, "Caches", {item("/a", "a", 100), item("/b", "b", 200)}),
        category(SystemDataCategoryID::systemLogsDiagnostics, "Logs", {item("/l", "l", 5, true)}, false),
    };
    // A ticked item in an unticked category neither counts nor goes.
    Selection s = selection(categories);
    // 100 + 200; the 5 bytes of the ticked log item stay out because its category is unticked.
    EXPECT_EQ(s.totalBytes, 300u);
    EXPECT_EQ(s.categoryIDs(), QSet<SystemDataCategoryID>{SystemDataCategoryID::developerCaches});
    EXPECT_EQ(s.itemIDs(), (QSet<QString>{"/a", "/b"}));

    // Unticking every item of a ticked category sends nothing at all.
    toggleItem(categories, SystemDataCategoryID::developerCaches, "/a");
    toggleItem(categories, SystemDataCategoryID::developerCaches, "/b");
    EXPECT_TRUE(categories[0].isSelected) << "an item never changes its category";
    s = selection(categories);
    // The category is still ticked here, so the selection has to leave out a ticked category that
    // has no ticked item; otherwise its id would go to the reclaim with no items beside it.
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.totalBytes, 0u);

    // One item back: only it goes.
    toggleItem(categories, SystemDataCategoryID::developerCaches, "/b");
    s = selection(categories);
    EXPECT_EQ(s.itemIDs(), QSet<QString>{"/b"});
    EXPECT_EQ(s.totalBytes, 200u);

    // A category toggle overwrites its items' own ticks, both ways.
    toggleCategory(categories, SystemDataCategoryID::developerCaches);
    // Before this toggle "/a" was unticked and "/b" ticked. The category's new state is written to
    // both.
    EXPECT_FALSE(categories[0].isSelected);
    EXPECT_FALSE(categories[0].items[0].isSelected || categories[0].items[1].isSelected);
    toggleCategory(categories, SystemDataCategoryID::developerCaches);
    // "/a" comes back ticked although it was unticked before the first toggle: the items' earlier
    // ticks are not remembered.
    EXPECT_TRUE(categories[0].items[0].isSelected && categories[0].items[1].isSelected);
    toggleCategory(categories, SystemDataCategoryID::systemLogsDiagnostics);
    s = selection(categories);
    // 100 + 200 from the caches and now the 5 of the logs, whose category has just been ticked.
    EXPECT_EQ(s.totalBytes, 305u);
    EXPECT_EQ(s.categories.size(), 2);

    // The question names every item with its size, the total and that they go for good.
    const CleanerQuestion q = reclaimQuestion(s, QStringLiteral("/home/ada"));
    EXPECT_EQ(q.title, QStringLiteral("Purge & Reclaim %1?").arg(Format::bytes(305)));
    EXPECT_TRUE(q.message.contains(QStringLiteral("• b: %1").arg(Format::bytes(200))));
    EXPECT_TRUE(q.message.contains(QStringLiteral("deleted for good")));
    EXPECT_FALSE(q.message.contains(QStringLiteral("APFS")));
    EXPECT_EQ(q.confirmText, QStringLiteral("Delete for Good"));

    // The outcome: bytes when all went, orange with the errors when not, and
    // never "0 bytes" as a success.
    SystemDataReclaimResult result;
    result.totalReclaimedBytes = 4096;
    EXPECT_EQ(outcome(result), (Outcome{QStringLiteral("Reclaimed %1").arg(Format::bytes(4096)), false, {}}));
    result.errors = {QStringLiteral("Could not delete x: busy")};
    // The 4096 bytes are still in the result; one error is enough to turn it into a warning.
    EXPECT_TRUE(outcome(result).warning);
    EXPECT_EQ(outcome(result).errors, result.errors);
    // A default result has no bytes and no errors, and still counts as a warning.
    EXPECT_EQ(outcome(SystemDataReclaimResult{}).text, QStringLiteral("Nothing was removed"));
    EXPECT_TRUE(outcome(SystemDataReclaimResult{}).warning);

    // The first argument says whether a scan is running, the second whether one has finished
    // before. An empty list therefore reads as an empty report before any scan and as "clear" only
    // after one.
    EXPECT_EQ(form(false, false, {}), Form::report) << "before any scan: an empty report";
    EXPECT_EQ(form(true, false, {}), Form::scanning);
    EXPECT_EQ(form(true, true, categories), Form::report) << "a rescan keeps the list";
    EXPECT_EQ(form(false, true, {}), Form::clear);
}

// Starts two scans, answers the second first and the first last, then checks that the late answer
// did not replace the newer list.
TEST(SystemDataXRayState, AScanOvertakenByANewerOneIsDropped)
{
    PendingAnswers<SystemDataScanReport> scans;
    // Copies of a QFuture share one result, so keeping a copy of each lets the test watch the same
    // scan as the state does. This list and the promises are declared before the state because the
    // scan callback refers to both.
    QList<QFuture<SystemDataScanReport>> handedOut;
    SystemDataXRayServices services;
    services.scan = [&] { return handedOut.emplace_back(scans.next()); };
    SystemDataXRayState state(services);
    state.startScan();
    state.startScan();
    // The second start asks for a scan of its own although the first is unanswered; index 1 below
    // is that newer one.
    ASSERT_EQ(scans.count(), 2);
    const SystemDataScanReport newer({category(SystemDataCategoryID::developerCaches, "Newer", {item("/n", "n", 1)})}, Date());
    const SystemDataScanReport older({category(SystemDataCategoryID::developerCaches, "Older", {item("/o", "o", 1)})}, Date());
    scans.answer(1, newer);
    ASSERT_TRUE(waitUntil([&] { return state.data().hasScanned; }));
    EXPECT_FALSE(state.data().isScanning);
    // A watcher made after the state's own hears of the older answer after it does.
    QFutureWatcher<SystemDataScanReport> after;
    bool heard = false;
    // Connected before setFuture, so the finished signal cannot be missed.
    QObject::connect(&after, &QFutureWatcherBase::finished, [&] { heard = true; });
    after.setFuture(handedOut[0]);
    scans.answer(0, older);
    ASSERT_TRUE(waitUntil([&] { return heard; }));
    // Runs what is still queued, so that a late change to the state would have happened before the
    // checks.
    QCoreApplication::processEvents();
    ASSERT_EQ(state.data().categories.size(), 1);
    EXPECT_EQ(state.data().categories[0].title, QStringLiteral("Newer"));
}

namespace {

// The real engine over a fixture home holding npm's and Cargo's caches, the
// catalogue's hard cases among npm's, linked into the victim folder.
class SystemDataWindowTest : public ::testing::Test {
protected:
    // The engine's profile callback and the services read this home through the fixture, so it is
    // declared before the engine and outlives it.
    FakeHome fake;
    QList<CleanerQuestion> asked;
    // The answer the ask callback gives; a test sets it to false to play a cancelled question.
    bool confirm = true;
    // Counts the reclaims that reach the engine, so a test can tell a refused request from one
    // that ran and removed nothing.
    int reclaims = 0;
    QStringList revealed;
    // The profile is asked for when the engine needs it, not copied here, and the clock stands
    // still at one fixed second, so no result depends on the time of the run.
    std::unique_ptr<SystemDataXRayEngine> engine = std::make_unique<SystemDataXRayEngine>(SystemDataXRayEngine::Dependencies{
        std::make_shared<PosixFsOps>(), [this] { return fake.profile(); }, [] { return Date::fromUnixSeconds(1'700'000'000); }});

    QString npm() const { return fake.path(QStringLiteral(".npm/_cacache")); }
    QString cargo() const { return fake.path(QStringLiteral(".cargo/registry/cache")); }

    // The plain files alone come to 300000 + 2000 bytes for npm and 200000 for Cargo, 502000
    // together; the lower bounds in the tests rest on these numbers. The catalogue adds more,
    // which is why those checks are not exact.
    void fill()
    {
        fake.write(QStringLiteral(".npm/_cacache/content-v2/sha512/ab/blob"), QByteArray(300000, 'n'));
        fake.write(QStringLiteral(".npm/_cacache/index-v5/cd/entry"), QByteArray(2000, 'i'));
        fake.write(QStringLiteral(".cargo/registry/cache/index.crates.io-1949cf8c6b5b557f/serde-1.0.0.crate"), QByteArray(200000, 'c'));
        buildCatalogue(npm() + QStringLiteral("/catalogue"), fake.victim());
    }

    SystemDataXRayServices services()
    {
        SystemDataXRayServices s;
        s.scan = [this] { return engine->scanSystemData(); };
        s.reclaim = [this](const QSet<SystemDataCategoryID>& categories, const QSet<QString>& items) {
            ++reclaims;
            return engine->reclaim(categories, items);
        };
        // QFileInfo::exists follows links and answers false for one whose target is gone; the
        // second test makes such a link count as present.
        s.exists = [](const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); };
        s.reveal = [this](const QString& path) { revealed.append(path); };
        // The question is recorded before it is answered, so a cancelled one is counted in asked
        // too.
        s.ask = [this](const CleanerQuestion& question) {
            asked.append(question);
            return confirm;
        };
        s.home = fake.home();
        return s;
    }

    static QList<QWidget*> cards(const SystemDataXRayView& view) { return shownNamed(&view, QStringLiteral("categoryCard")); }
    // Finds the card by its "category" property among the visible ones, or gives null. It searches
    // afresh on each call, so callers need not hold on to a widget while the list changes.
    static QWidget* card(const SystemDataXRayView& view, SystemDataCategoryID id)
    {
        for (QWidget* c : cards(view))
            if (c->property("category").toString() == rawValue(id))
                return c;
        return nullptr;
    }
    static QWidget* row(const SystemDataXRayView& view, const QString& itemID)
    {
        for (QWidget* r : shownNamed(&view, QStringLiteral("itemRow")))
            if (r->property("itemID").toString() == itemID)
                return r;
        return nullptr;
    }
    // ASSERT_TRUE can stand only in a function returning void, and it leaves this function alone:
    // after a null widget the test is marked failed but runs on.
    static void click(QWidget* inside, const char* name)
    {
        ASSERT_TRUE(inside);
        inside->findChild<QAbstractButton*>(QLatin1String(name))->click();
    }
    // Waits for the data and for the widgets. The state can be ready before the cards are laid
    // out, hence the comparison of card and category counts; hasScanned keeps the wait from ending
    // on the empty report that stands before the first scan.
    static bool waitForReport(SystemDataXRayView& view)
    {
        return waitUntil([&] {
            const SystemDataXRayData& data = view.state().data();
            return data.hasScanned && !data.isScanning && !data.isReclaiming && cards(view).size() == data.categories.size();
        });
    }
};

} // namespace

// Takes one window through its whole course: first scan, report, an empty selection, a cancelled
// question, a confirmed reclaim and a rescan. The steps build on each other's ticks and on the
// growing list of questions asked.
TEST_F(SystemDataWindowTest, ListsTheCachesWithTheOtherCategoriesGreyedAndReclaimsOnlyTheTickedOne)
{
    fill();
    // Both fingerprints are taken before the window exists, to be compared once the reclaim is
    // over.
    const QByteArray victim = fake.victimFingerprint();
    const QByteArray cargoBefore = FakeHome::fingerprint(cargo());
    SystemDataXRayView view(services());
    view.resize(SystemDataXRayView::defaultWidth, SystemDataXRayView::defaultHeight);
    EXPECT_EQ(view.form(), QStringLiteral("report")) << "before the first scan";
    view.show();
    // No wait in between: showing the view starts the scan at once.
    EXPECT_EQ(view.form(), QStringLiteral("scanning"));
    EXPECT_FALSE(shownNamed(&view, QStringLiteral("barPlaceholder")).isEmpty());
    ASSERT_TRUE(waitForReport(view));
    EXPECT_EQ(view.form(), QStringLiteral("report"));

    // Five cards; four greyed as not on this system, without boxes or sizes.
    ASSERT_EQ(cards(view).size(), 5);
    for (QWidget* c : cards(view)) {
        const bool developer = c->property("category").toString() == rawValue(SystemDataCategoryID::developerCaches);
        EXPECT_EQ(c->property("available").toBool(), developer);
        // Compares two booleans, so it fails both when a greyed card lacks the text and when the
        // developer caches' card carries it.
        EXPECT_EQ(shownText(c, QStringLiteral("categoryDetail")) == QLatin1String("Not available on this system"), !developer);
        EXPECT_EQ(shownNamed(c, QStringLiteral("categorySize")).isEmpty(), !developer);
    }
    QWidget* caches = card(view, SystemDataCategoryID::developerCaches);
    // Index 3 is the developer caches' place in the report; npm is its first item and Cargo its
    // second, as the sizes below assume.
    const SystemDataCategory& developer = view.state().data().categories[3];
    ASSERT_EQ(developer.items.size(), 2);
    EXPECT_EQ(shownText(caches, QStringLiteral("categorySize")), Format::bytes(developer.sizeBytes));
    QWidget* npmRow = row(view, npm());
    QWidget* cargoRow = row(view, cargo());
    ASSERT_TRUE(npmRow && cargoRow);
    // Asks for the full text, since the label may show it shortened.
    EXPECT_EQ(npmRow->findChild<StorageElidedText*>(QStringLiteral("itemName"))->fullText(), QStringLiteral("npm Cache"));
    EXPECT_EQ(shownText(cargoRow, QStringLiteral("itemSize")), Format::bytes(developer.items[1].sizeBytes));
    // One legend word only, because a category with no size gets no segment.
    EXPECT_EQ(shownNamed(&view, QStringLiteral("legendWord")).size(), 1);
    // Everything starts ticked, so the selected total equals the category's size.
    EXPECT_EQ(view.footerText(), QStringLiteral("5 Categories · %1 selected").arg(Format::bytes(developer.sizeBytes)));
    EXPECT_EQ(shownText(&view, QStringLiteral("readyToReclaim")), Format::bytes(developer.sizeBytes));
    click(npmRow, "revealButton");
    EXPECT_EQ(revealed, QStringList{npm()});
    saveScreenshot(&view, QStringLiteral("system-data-xray-report"));

    // Both items unticked, the category still ticked: Reclaim sends nothing.
    click(npmRow, "itemToggle");
    // The row is looked up again instead of using cargoRow, so this step does not depend on that
    // widget outliving the first toggle.
    click(row(view, cargo()), "itemToggle");
    ASSERT_TRUE(waitUntil([&] { return view.state().selectedTotalBytes() == 0; }));
    EXPECT_TRUE(view.state().data().categories[3].isSelected);
    auto* reclaim = view.findChild<QAbstractButton*>(QStringLiteral("reclaimButton"));
    EXPECT_FALSE(reclaim->isEnabled());
    // Goes past the disabled button straight to the state, which must refuse an empty selection by
    // itself: no question and no call to the engine.
    view.state().requestReclaim();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(reclaims, 0);
    EXPECT_EQ(view.footerText(), QStringLiteral("5 Categories · %1 selected").arg(Format::bytes(0)));

    // The npm cache ticked: the question names it alone; Cancel changes nothing.
    ASSERT_TRUE(waitUntil([&] { return row(view, npm()) != nullptr; }));
    click(row(view, npm()), "itemToggle");
    ASSERT_TRUE(waitUntil([&] { return reclaim->isEnabled(); }));
    confirm = false;
    reclaim->click();
    ASSERT_TRUE(waitUntil([&] { return asked.size() == 1; }));
    EXPECT_TRUE(asked[0].message.contains(QStringLiteral("npm Cache: ")));
    // Cargo is still unticked although it shares the ticked category.
    EXPECT_FALSE(asked[0].message.contains(QStringLiteral("Cargo")));
    EXPECT_EQ(asked[0].details, QStringLiteral("~/.npm/_cacache"));
    // The question was asked, but its refusal stopped the request before the engine.
    EXPECT_EQ(reclaims, 0);

    confirm = true;
    reclaim->click();
    ASSERT_TRUE(waitUntil([&] { return asked.size() == 2 && view.state().data().reclaimOutcome.has_value(); }));
    ASSERT_TRUE(waitForReport(view));
    const SystemDataReclaimResult outcome = *view.state().data().reclaimOutcome;
    EXPECT_GT(outcome.totalReclaimedBytes, 300000u);
    EXPECT_EQ(outcome.reclaimedPerCategory.keys(), QList<SystemDataCategoryID>{SystemDataCategoryID::developerCaches});
    EXPECT_FALSE(QFile::exists(npm() + QStringLiteral("/content-v2/sha512/ab/blob")));
    EXPECT_FALSE(QFile::exists(npm() + QStringLiteral("/index-v5/cd/entry")));
    // The category id sent to the engine covers Cargo as well; only the item ids keep its cache
    // out of the reclaim.
    EXPECT_EQ(FakeHome::fingerprint(cargo()), cargoBefore);
    // The catalogue inside the npm cache links to this folder, so an unchanged fingerprint shows
    // that the links were not followed while deleting.
    EXPECT_EQ(fake.victimFingerprint(), victim);
    EXPECT_EQ(shownText(&view, QStringLiteral("outcomeText")), systemDataXRay::outcome(outcome).text);
    // Comparing with outcome() alone would also pass for "Nothing was removed"; the prefix rules
    // that out.
    EXPECT_TRUE(shownText(&view, QStringLiteral("outcomeText")).startsWith(QStringLiteral("Reclaimed ")));
    saveScreenshot(&view, QStringLiteral("system-data-xray-reclaimed"));

    // Rescan takes the outcome away as it starts.
    click(&view, "rescanButton");
    EXPECT_FALSE(view.state().data().reclaimOutcome.has_value());
    ASSERT_TRUE(waitForReport(view));
    EXPECT_TRUE(shownText(&view, QStringLiteral("outcomeText")).isEmpty());
}

// Begins with an empty home, since fill() is not called until later, and uses the controller to
// show, close and show again one and the same window.
TEST_F(SystemDataWindowTest, WithoutCachesTheCardSaysSoAndTheKeptWindowComesBackAsItWas)
{
    int made = 0;
    int scans = 0;
    SystemDataXRayView* view = nullptr;
    // The factory runs when the controller needs a window. Counting its calls shows whether a
    // window was kept or built anew, and the view pointer is set as a side effect for the checks
    // below.
    KeptWindowController controller([&] {
        ++made;
        SystemDataXRayServices s = services();
        // Replaces only the scan, adding a count; the real engine still answers.
        s.scan = [this, &scans] {
            ++scans;
            return engine->scanSystemData();
        };
        view = new SystemDataXRayView(s);
        return new KeptWindow({QStringLiteral("systemDataWindow"), QStringLiteral("System Data"), QSize(720, 600), QSize(580, 480)}, view,
                              nullptr);
    });
    controller.show();
    ASSERT_TRUE(waitForReport(*view));
    QWidget* caches = card(*view, SystemDataCategoryID::developerCaches);
    EXPECT_EQ(shownText(caches, QStringLiteral("noRows")), QStringLiteral("No developer caches found"));
    EXPECT_FALSE(view->findChild<QAbstractButton*>(QStringLiteral("reclaimButton"))->isEnabled());
    EXPECT_TRUE(shownNamed(view, QStringLiteral("distributionBar")).isEmpty()) << "no bar for a total of 0";

    // A search text and a collapsed card stay across closing and showing again.
    auto* search = view->findChild<QLineEdit*>(QStringLiteral("systemDataSearch"));
    QTest::keyClicks(search, QStringLiteral("npm"));
    click(caches, "chevron");
    ASSERT_TRUE(waitUntil([&] { return !view->state().data().expandedCategoryIDs.contains(SystemDataCategoryID::developerCaches); }));
    // Escape is pressed inside the search field while it holds text, to show that it closes the
    // window and does not just clear the search.
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_FALSE(controller.window()->isVisible());

    // Caches made while the window was closed are in the figures of the next
    // opening: it scans again, the old list staying while Rescan shows the progress.
    fill();
    controller.show();
    EXPECT_EQ(made, 1);
    // Read straight after show() without a wait, so the second scan has to start within that call.
    EXPECT_EQ(scans, 2);
    EXPECT_TRUE(view->state().data().isScanning);
    // A scan is running, yet the form is the report and not "scanning", because an earlier scan
    // has finished.
    EXPECT_EQ(view->form(), QStringLiteral("report"));
    EXPECT_EQ(view->findChild<QAbstractButton*>(QStringLiteral("rescanButton"))->isEnabled(), false);
    ASSERT_TRUE(waitForReport(*view));
    // 302000 + 200000 is already past the bound. The total covers all items found, whatever the
    // search text or the collapsed card hides.
    EXPECT_GT(systemDataXRay::identifiedTotalBytes(view->state().data().categories), 500000u);
    EXPECT_EQ(search->text(), QStringLiteral("npm"));
    EXPECT_FALSE(view->state().data().expandedCategoryIDs.contains(SystemDataCategoryID::developerCaches));
    view->findChild<QAbstractButton*>(QStringLiteral("closeButton"))->click();
    EXPECT_FALSE(controller.window()->isVisible());
}

// Swaps the engine's reclaim for a fixed answer with both bytes and an error, since a busy file is
// hard to bring about on a real disk. No file is touched.
TEST_F(SystemDataWindowTest, AnOutcomeWithErrorsTurnsOrangeAndListsThem)
{
    fill();
    SystemDataXRayServices s = services();
    s.reclaim = [](const QSet<SystemDataCategoryID>& categories, const QSet<QString>&) {
        SystemDataReclaimResult result;
        result.totalReclaimedBytes = 2000;
        // The total of 2000 is set by hand, so it agrees with the per-category figures only while
        // one category is sent, as it is here.
        for (SystemDataCategoryID id : categories)
            result.reclaimedPerCategory.insert(id, 2000);
        result.errors = {QStringLiteral("Could not delete blob: Device or resource busy")};
        return readyFuture(result);
    };
    SystemDataXRayView view(s);
    view.resize(SystemDataXRayView::defaultWidth, SystemDataXRayView::defaultHeight);
    view.show();
    ASSERT_TRUE(waitForReport(view));
    view.findChild<QAbstractButton*>(QStringLiteral("reclaimButton"))->click();
    ASSERT_TRUE(waitUntil([&] { return view.state().data().reclaimOutcome.has_value() && !view.state().data().isReclaiming; }));
    // A wait of its own: the state holds the outcome before the labels are sure to show it.
    ASSERT_TRUE(waitUntil([&] { return !shownText(&view, QStringLiteral("reclaimError")).isEmpty(); }));
    EXPECT_EQ(shownText(&view, QStringLiteral("reclaimError")), QStringLiteral("Could not delete blob: Device or resource busy"));
    EXPECT_EQ(shownNamed<StorageText>(&view, QStringLiteral("outcomeText")).first()->hue(), StorageHue::orange);
    // The bytes are still named as reclaimed; only the colour and the list tell that something
    // failed.
    EXPECT_EQ(shownText(&view, QStringLiteral("outcomeText")), QStringLiteral("Reclaimed %1").arg(Format::bytes(2000)));
}

// Draws three pictures for each language and colour scheme and saves them as one sheet. It checks
// that each state is reached and that the file is written, not what the pictures look like.
TEST(SystemDataXRayScreens, ContactSheetOfTheScanTheReportAndAnOutcomeWithErrors)
{
    const QString home = QStringLiteral("/home/ada");
    QList<SystemDataCategory> categories;
    for (SystemDataCategoryID id : allCases<SystemDataCategoryID>()) {
        // All categories but the developer caches are made unavailable and unticked, the same
        // picture the real engine gives in the window test above.
        if (id != SystemDataCategoryID::developerCaches) {
            SystemDataCategory missing(id, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
            missing.isAvailable = false;
            missing.isSelected = false;
            categories.append(missing);
            continue;
        }
        // The ticked items come to 1.9 + 9.2 = 11.1 billion bytes, the amount the reclaim below
        // reports; the unticked Cargo item stays out. With it the category holds 11.74 billion,
        // past the limit of isLarge, while each item alone is below it.
        categories.append(category(id, "Homebrew & Package Manager Caches",
                                   {item(home + "/.npm/_cacache", "npm Cache", 1'900'000'000, true, "Node package manager downloaded tarball stores"),
                                    item(home + "/.cargo/registry/cache", "Rust Cargo Registry Cache", 640'000'000, false, "Downloaded Rust crate archives"),
                                    item(home + "/.gradle/caches", "Gradle Build Cache", 9'200'000'000, true, "Java / Kotlin build caches")}));
    }
    const SystemDataScanReport report(categories, Date());
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            const QString schemeName = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
            const QSize size(SystemDataXRayView::defaultWidth, SystemDataXRayView::defaultHeight + 200);

            PendingAnswers<SystemDataScanReport> never;
            SystemDataXRayServices scanning;
            // These promises are never answered, so the view stays in its first scan for as long
            // as the picture needs.
            scanning.scan = [&] { return never.next(); };
            auto* first = new SystemDataXRayView(scanning);
            ViewShot firstShot(new WindowCanvas(first), size, scheme);
            ASSERT_TRUE(waitUntil([&] { return first->form() == QLatin1String("scanning"); }));
            sheet.add(QStringLiteral("first scan, %1").arg(schemeName), firstShot);

            SystemDataXRayServices listed;
            listed.scan = [&] { return readyFuture(report); };
            listed.reclaim = [](const QSet<SystemDataCategoryID>&, const QSet<QString>&) {
                SystemDataReclaimResult result;
                result.totalReclaimedBytes = 11'100'000'000;
                result.reclaimedPerCategory.insert(SystemDataCategoryID::developerCaches, result.totalReclaimedBytes);
                result.errors = {QStringLiteral("Could not delete index-v5: Permission denied"),
                                 QStringLiteral("Could not delete lock: Device or resource busy")};
                return readyFuture(result);
            };
            // The Gradle path counts as gone and the other two as present, so the sheet has rows
            // of both kinds without any real files.
            listed.exists = [](const QString& path) { return !path.contains(QLatin1String("gradle")); };
            // Agrees at once, so requestReclaim() below runs through with no dialog to wait for.
            listed.ask = [](const CleanerQuestion&) { return true; };
            listed.home = home;
            auto* view = new SystemDataXRayView(listed);
            ViewShot shot(new WindowCanvas(view), size, scheme);
            // Waits for a visible row too, as hasScanned can be true before the rows are built.
            ASSERT_TRUE(waitUntil([&] { return view->state().data().hasScanned && !shownNamed(view, QStringLiteral("itemRow")).isEmpty(); }));
            // Added before the reclaim is requested: the same shot is used again for the outcome,
            // so a later call would lose the plain report.
            sheet.add(QStringLiteral("report, %1").arg(schemeName), shot);
            view->state().requestReclaim();
            ASSERT_TRUE(waitUntil([&] { return !shownText(view, QStringLiteral("reclaimError")).isEmpty() && !view->state().data().isReclaiming; }));
            sheet.add(QStringLiteral("outcome with errors, %1").arg(schemeName), shot);
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("system-data-contact-sheet.png"))));
}
