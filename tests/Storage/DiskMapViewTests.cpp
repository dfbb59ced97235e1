// The disk map: the treemap's tiles (labels, the 2-point tile, colours, the
// lookup among 20,000), the window's navigation over answers the test gives,
// and the real folder-size engine in a fixture home with a walk held half
// way while the user moves on.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Storage/StorageWindowsFixture.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Storage/KeptWindow.h"
#include "Quorvel/Storage/DiskMapTopTenList.h"
#include "Quorvel/Storage/DiskMapTreemap.h"
#include "Quorvel/Storage/DiskMapView.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Cleaner/DiskMapEngine.h"
#include "QuorvelKit/Cleaner/UnreadableFolderError.h"
#include "QuorvelKit/Foundation/Format.h"

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <random>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Tests the disk map at three depths. The treemap tests call the layout, lookup and colour
// functions directly on made-up nodes. The window tests open a DiskMapView over services whose
// answers the test holds back, so each page between request and answer can be checked, including
// answers that come too late. The held-walk tests put the real engine over a small fixture home
// and stop its walk at one folder while the user clicks elsewhere. In both window groups showing
// the view starts the home's measure, and its listing follows.
DiskMapNode node(const QString& path, quint64 size, bool folder = false)
{
    const QString name = path.section(QLatin1Char('/'), -1);
    // Only the last dot counts, and not one at the start: "backup.tar.gz" gives "gz", while
    // ".bashrc" would have no extension. Case is kept, so "photo.JPG" gives "JPG".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    std::optional<QString> extension;
    if (!folder && dot > 0)
        extension = name.mid(dot + 1);
    return DiskMapNode::make(path, size, folder, extension);
}

} // namespace

TEST(DiskMapTreemap, LabelsOnlyWhereTheyFitAndTheSmallestTilesStillTakeClicks)
{
    struct Case {
        QSizeF size;
        QRectF inset;
        bool labelled;
    };
    // The inset takes one point from each side, so 46 by 18 leaves 44 by 16. Width and height both
    // decide on the label: 45 by 17 has one, while 43 by 28 has none although it is higher.
    const Case cases[] = {
        {{46, 18}, {1, 1, 44, 16}, false},
        {{47, 19}, {1, 1, 45, 17}, true},
        {{45, 30}, {1, 1, 43, 28}, false},
    };
    for (const Case& c : cases) {
        // An only child fills the whole area, so the tile's size is exactly the case's size.
        const QList<DiskMapTile> tiles = diskmap::tiles({node(QStringLiteral("/h/only"), 10, true)}, c.size);
        ASSERT_EQ(tiles.size(), 1);
        EXPECT_EQ(tiles[0].rect, QRectF(QPointF(0, 0), c.size));
        EXPECT_EQ(tiles[0].inset, c.inset);
        EXPECT_TRUE(tiles[0].drawn);
        EXPECT_EQ(tiles[0].labelled, c.labelled) << c.size.width() << "x" << c.size.height();
    }

    // A tile 2 points wide insets to nothing: not drawn, yet it takes clicks.
    const QList<DiskMapNode> children{node(QStringLiteral("/h/big.bin"), 98), node(QStringLiteral("/h/thin.bin"), 2),
                                        node(QStringLiteral("/h/empty.bin"), 0)};
    // The sizes add up to 100 over a width of 100, so the tiles are 98 and 2 points wide. One
    // point off each side of the second leaves a width of 0.
    const QList<DiskMapTile> tiles = diskmap::tiles(children, QSizeF(100, 10));
    ASSERT_EQ(tiles.size(), 2) << "an entry of no size takes no tile";
    EXPECT_NEAR(tiles[1].rect.width(), 2.0, 1e-9);
    EXPECT_FALSE(tiles[1].drawn);
    // The answer is an index into the tiles, not into the children; the two drift apart once an
    // entry of no size is left out.
    EXPECT_EQ(diskmap::tileAt(tiles, tiles[1].rect.center()), 1);
    // With the far edge outside, a point on the border between two tiles belongs to just one of
    // them.
    EXPECT_EQ(diskmap::tileAt(tiles, QPointF(100, 5)), std::nullopt) << "the right edge is outside";

    DiskMapTreemap map;
    map.setChildren(children);
    map.resize(100, 10);
    map.show();
    QSignalSpy clicked(&map, &DiskMapTreemap::tileClicked);
    // The thin tile spans x from 98 to 100, so pixel 99 hits it although nothing is painted there.
    QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(99, 5));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].value<DiskMapNode>().name, QStringLiteral("thin.bin"));
    EXPECT_EQ(diskmap::tooltip(children[1]), QStringLiteral("thin.bin — 2 bytes"));
}

TEST(DiskMapTreemap, ColoursByKindWithFoldersFainter)
{
    const SystemColors colors = SystemColors::forScheme(ColorScheme::dark);
    // The hue for what has no kind of its own: a name without extension, and folders.
    const QColor gray(142, 142, 147);
    struct Case {
        DiskMapNode node;
        QColor hue;
        double opacity;
    };
    // "photo.JPG" shows that case does not matter, and "backup.tar.gz" that the last extension
    // decides.
    const Case cases[] = {
        {node(QStringLiteral("/h/photo.JPG"), 5), colors.purple, 0.8},
        {node(QStringLiteral("/h/backup.tar.gz"), 5), colors.orange, 0.8},
        {node(QStringLiteral("/h/README"), 5), gray, 0.8},
        {node(QStringLiteral("/h/clip.webm"), 5), colors.red, 0.8},
        {node(QStringLiteral("/h/main.rs"), 5), colors.cyan, 0.8},
        {node(QStringLiteral("/h/paper.pdf"), 5), colors.blue, 0.8},
        {node(QStringLiteral("/h/Pictures.jpg"), 5, true), gray, 0.55}, // a folder, whatever its name
    };
    for (const Case& c : cases) {
        // Each node is laid out alone, so the first tile is the one under test. Its size must not
        // be 0, or there would be no tile.
        const QList<DiskMapTile> tiles = diskmap::tiles({c.node}, QSizeF(50, 50));
        ASSERT_EQ(tiles.size(), 1);
        EXPECT_EQ(diskmap::tileColor(tiles[0].category, tiles[0].isFolder, colors), withOpacity(c.hue, c.opacity))
            << c.node.name.toStdString();
    }
}

TEST(DiskMapTreemap, LookupAmongTwentyThousandTilesAndOneLayoutPerSize)
{
    // A fixed seed, so a failure comes back with the same sizes on the next run.
    std::mt19937 random(7);
    // Sizes spread over many magnitudes around a median of about 163,000 (e to the 12th), which
    // gives large tiles next to tiny ones.
    std::lognormal_distribution<double> sizes(12, 3);
    QList<DiskMapNode> children;
    // The 1 added to each size keeps a draw below 1 from becoming 0; such an entry would get no
    // tile and the count of 20,000 would not hold.
    for (int i = 0; i < 20000; ++i)
        children.append(node(QStringLiteral("/h/f%1.bin").arg(i), quint64(sizes(random)) + 1));
    const QList<DiskMapTile> tiles = diskmap::tiles(children, QSizeF(1200, 800));
    ASSERT_EQ(tiles.size(), 20000);
    int found = 0;
    // Every 37th tile is tried, 541 in all, which spreads the checks over large and small tiles.
    for (qsizetype i = 0; i < tiles.size(); i += 37) {
        const QRectF& r = tiles[i].rect;
        // A very small tile can round to no width or height. It then holds no point, and a lookup
        // could not return it.
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        ++found;
        EXPECT_EQ(diskmap::tileAt(tiles, r.center()), i);
        EXPECT_EQ(diskmap::tileAt(tiles, r.topLeft()), i) << "a tile holds its top-left corner";
    }
    // Guards the loop itself: if most tiles were skipped as empty, the checks above would prove
    // little.
    EXPECT_GT(found, 400);
    EXPECT_EQ(diskmap::tileAt(tiles, QPointF(-0.5, 10)), std::nullopt);
    EXPECT_EQ(diskmap::tileAt(tiles, QPointF(10, 800.5)), std::nullopt);

    DiskMapTreemap map;
    map.setChildren(children);
    map.resize(1200, 800);
    QImage image(map.size(), QImage::Format_ARGB32_Premultiplied);
    // render() paints without the widget being shown. The second call has the same size and
    // children, so it has to reuse the first layout.
    map.render(&image);
    map.render(&image);
    EXPECT_EQ(map.layoutCount(), 1) << "the layout is kept between paints";
    // A new size makes the kept layout useless, so the next paint lays out once more.
    map.resize(600, 400);
    map.render(&image);
    EXPECT_EQ(map.layoutCount(), 2);
}

namespace {

// The disk map over answers the test gives: every root measure and listing
// waits until answered.
struct DiskMapWindowTest : ::testing::Test {
    // Answers are addressed by the order of the requests: answer(0, …) settles the first one,
    // whatever has been asked since.
    PendingAnswers<DiskMapNode> roots;
    // Grows in step with listings, so entry n is the folder that listing n was asked for.
    QList<QString> listed;
    PendingAnswers<QList<DiskMapNode>> listings;
    QStringList revealed;
    QSet<QString> folders; // the shortcut folders that are there
    QString home = QStringLiteral("/home/ada");

    DiskMapServices services()
    {
        DiskMapServices s;
        // The item cap is ignored here; the held-walk tests cover it with the real engine.
        s.rootNode = [this](quint64) { return roots.next(); };
        s.scanChildren = [this](const QString& folder, quint64) {
            listed.append(folder);
            return listings.next();
        };
        s.reveal = [this](const QString& path) { revealed.append(path); };
        // Decides which shortcut chips appear. With the set left empty none do, and the tests do
        // not depend on the machine's own folders.
        s.isFolder = [this](const QString& path) { return folders.contains(path); };
        s.home = home;
        return s;
    }

    static QStringList crumbs(const DiskMapModel& model)
    {
        QStringList names;
        for (const DiskMapCrumb& crumb : model.breadcrumb())
            names.append(crumb.node.name);
        return names;
    }
};

} // namespace

TEST_F(DiskMapWindowTest, FirstOpeningNamesTheHomeThenListsItWithItsTotal)
{
    DiskMapView view(services());
    view.resize(720, 560);
    view.show();
    // Only the measure has been asked for so far. The listing waits for its answer, which is why
    // the progress page can be checked here.
    ASSERT_EQ(roots.count(), 1);
    EXPECT_EQ(view.page(), QStringLiteral("progress"));
    EXPECT_EQ(shownText(&view, QStringLiteral("progressText")), QStringLiteral("Scanning ada…"));
    EXPECT_EQ(crumbs(view.model()), QStringList{QStringLiteral("ada")}) << "the home heads the breadcrumb at once";
    EXPECT_TRUE(view.footerText().isEmpty());

    // The last argument marks the size as a lower bound, which the footer shows as "≥". The other
    // tests leave it out and get a plain total.
    roots.answer(0, DiskMapNode::make(home, 3 * 1024 * 1024, true, std::nullopt, true));
    ASSERT_TRUE(waitUntil([&] { return listings.count() == 1; }));
    EXPECT_EQ(listed, QStringList{home});
    listings.answer(0, QList<DiskMapNode>{node(home + QStringLiteral("/Videos"), 2 * 1024 * 1024, true),
                                             node(home + QStringLiteral("/notes.md"), 1024 * 1024)});
    ASSERT_TRUE(waitUntil([&] { return view.page() == QLatin1String("treemap"); }));
    // The total is the home's measured size of 3 MiB, which the two entries of 2 and 1 MiB match
    // here.
    EXPECT_EQ(view.footerText(), QStringLiteral("2 items · ≥ 3 MiB total"));
    EXPECT_EQ(view.treemap()->children().size(), 2);
    EXPECT_TRUE(shownNamed(&view, QStringLiteral("systemDataStrip")).isEmpty()) << "no shortcut folder is there";
}

TEST_F(DiskMapWindowTest, CrumbsShortcutsAndTheTopTenList)
{
    // Filled before the view is made, so that the chips for these two folders are there from the
    // start.
    folders = {home + QStringLiteral("/.cache"), home + QStringLiteral("/.local/share/Trash")};
    DiskMapView view(services());
    view.resize(720, 560);
    view.show();
    QList<QAbstractButton*> chips;
    // Filters on visibility as well as name, as a button may exist but be hidden when its folder
    // is missing.
    for (QAbstractButton* b : view.findChildren<QAbstractButton*>())
        if (b->objectName().startsWith(QLatin1String("shortcut-")) && b->isVisibleTo(&view))
            chips.append(b);
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0]->objectName(), QStringLiteral("shortcut-caches"));
    EXPECT_EQ(chips[1]->objectName(), QStringLiteral("shortcut-trash"));

    roots.answer(0, DiskMapNode::make(home, 100, true, std::nullopt));
    ASSERT_TRUE(waitUntil([&] { return listings.count() == 1; }));
    // Ends up with twelve entries: eleven files of 9 bytes and, put in front, a folder of 5000.
    // That is two more than the list shows.
    QList<DiskMapNode> eleven;
    for (int i = 0; i < 11; ++i)
        eleven.append(node(home + QStringLiteral("/f%1.bin").arg(i), 9));
    eleven.prepend(node(home + QStringLiteral("/Projects"), 5000, true));
    listings.answer(0, eleven);
    ASSERT_TRUE(waitUntil([&] { return view.page() == QLatin1String("treemap"); }));

    // The toggle shows the ten largest, equal sizes in the engine's order.
    view.findChild<QAbstractButton*>(QStringLiteral("topTenToggle"))->click();
    EXPECT_EQ(view.page(), QStringLiteral("topTen"));
    const QList<DiskMapNode>& top = view.topTenList()->shown();
    ASSERT_EQ(top.size(), 10);
    EXPECT_EQ(top[0].name, QStringLiteral("Projects"));
    // Projects takes the first row and f0 to f8 the other nine, so f9 and f10 fall off. Equal
    // sizes must keep their order for this to hold.
    EXPECT_EQ(top[9].name, QStringLiteral("f8.bin"));
    const QList<QAbstractButton*> reveals = shownNamed<QAbstractButton>(&view, QStringLiteral("revealButton"));
    // Nine and not ten: the Projects row has an open button instead, so the first reveal button
    // belongs to f0.
    ASSERT_EQ(reveals.size(), 9);
    reveals[0]->click();
    EXPECT_EQ(revealed, QStringList{home + QStringLiteral("/f0.bin")});
    EXPECT_EQ(listings.count(), 1) << "revealing a file leaves the view as it is";

    // Open: a crumb more, and the progress names it; the toggle stays on.
    shownNamed<QAbstractButton>(&view, QStringLiteral("openButton")).at(0)->click();
    EXPECT_EQ(crumbs(view.model()), (QStringList{QStringLiteral("ada"), QStringLiteral("Projects")}));
    EXPECT_EQ(shownText(&view, QStringLiteral("progressText")), QStringLiteral("Scanning Projects…"));
    listings.answer(1, QList<DiskMapNode>{node(home + QStringLiteral("/Projects/src"), 4000, true)});
    ASSERT_TRUE(waitUntil([&] { return view.page() == QLatin1String("topTen"); }));
    // The total is the 5000 measured for Projects, not the 4000 of its only entry. A measured
    // folder keeps its own size.
    EXPECT_EQ(view.footerText(), QStringLiteral("1 item · %1 total").arg(Format::bytes(5000)));

    // Two levels more, then a shortcut: two crumbs, the shortcut's below the home.
    view.model().drillDown(node(home + QStringLiteral("/Projects/src"), 4000, true));
    // Answers the request for src. The one for lib, made next, is number 3 and stays open on
    // purpose.
    listings.answer(2, QList<DiskMapNode>{node(home + QStringLiteral("/Projects/src/lib"), 3000, true)});
    view.model().drillDown(node(home + QStringLiteral("/Projects/src/lib"), 3000, true));
    // The four are ada, Projects, src and lib.
    EXPECT_EQ(view.model().breadcrumb().size(), 4);
    // The Trash chip. Its request is number 4, made while number 3 for lib is still open; the
    // trail starts again from the home instead of growing to five.
    chips[1]->click();
    EXPECT_EQ(crumbs(view.model()), (QStringList{QStringLiteral("ada"), QStringLiteral("Trash")}));
    EXPECT_EQ(listed.last(), home + QStringLiteral("/.local/share/Trash"));
    // A stale answer (of lib, left meanwhile) writes nothing.
    listings.answer(3, QList<DiskMapNode>{node(home + QStringLiteral("/Projects/src/lib/x"), 1)});
    // Lets the late answer be delivered. Without this, the page check below would pass just
    // because nothing had arrived yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.page(), QStringLiteral("progress"));
    listings.answer(4, QList<DiskMapNode>{node(home + QStringLiteral("/.local/share/Trash/files"), 700, true),
                                             node(home + QStringLiteral("/.local/share/Trash/info"), 20, true)});
    ASSERT_TRUE(waitUntil([&] { return view.page() == QLatin1String("topTen"); }));
    // A shortcut folder comes without a measured size, so the footer adds up its entries: 700 + 20
    // = 720.
    EXPECT_EQ(view.footerText(), QStringLiteral("2 items · 720 bytes total")) << "an unmeasured folder totals its entries";

    // The last crumb does nothing; the first lists the home again.
    const qsizetype before = listings.count();
    // Two crumbs remain, ada and Trash, so crumb-1 is the folder already shown, and a click must
    // not ask for it again.
    view.findChild<QAbstractButton*>(QStringLiteral("crumb-1"))->click();
    EXPECT_EQ(listings.count(), before);
    view.findChild<QAbstractButton*>(QStringLiteral("crumb-0"))->click();
    EXPECT_EQ(crumbs(view.model()), QStringList{QStringLiteral("ada")});
    // Going back up asks for a new listing; the home's first answer is not reused.
    EXPECT_EQ(listings.count(), before + 1);
    EXPECT_EQ(listed.last(), home);
    // Taken while the home's listing is unanswered, so the picture shows the progress page.
    saveScreenshot(&view, QStringLiteral("disk-map-top-ten-loading"));
}

TEST_F(DiskMapWindowTest, UnreadableAndEmptyFoldersSaySo)
{
    DiskMapView view(services());
    view.show();
    roots.answer(0, DiskMapNode::make(home, 0, true, std::nullopt));
    ASSERT_TRUE(waitUntil([&] { return listings.count() == 1; }));
    // The error travels through the future like an answer, and the view picks its page by the kind
    // of error.
    listings.fail(0, UnreadableFolderError(home));
    ASSERT_TRUE(waitUntil([&] { return view.page() == QLatin1String("unreadable"); }));
    EXPECT_EQ(shownText(&view, QStringLiteral("unreadableTitle")), QStringLiteral("Cannot read this folder"));
    // No total is shown, since a count of 0 would look like an empty folder.
    EXPECT_TRUE(view.footerText().isEmpty());

    // A failure does not block the view: another folder can still be opened from the unreadable
    // page.
    view.model().drillDown(node(home + QStringLiteral("/Empty"), 0, true));
    // An empty list is a proper answer and leads to its own page, with a footer.
    listings.answer(1, QList<DiskMapNode>{});
    ASSERT_TRUE(waitUntil([&] { return view.page() == QLatin1String("empty"); }));
    EXPECT_EQ(shownText(&view, QStringLiteral("emptyTitle")), QStringLiteral("Nothing here"));
    EXPECT_EQ(view.footerText(), QStringLiteral("0 items · 0 bytes total"));
}

TEST_F(DiskMapWindowTest, TheKeptWindowComesBackWithItsFolderWithoutScanningAgain)
{
    DiskMapView* view = nullptr;
    int made = 0;
    // The controller calls this when it needs a window, so view is null until the first show().
    // The counter shows whether a second window is ever made.
    KeptWindowController controller([&] {
        ++made;
        view = new DiskMapView(services());
        return new KeptWindow({QStringLiteral("diskMapWindow"), QStringLiteral("Disk Map"), QSize(720, 560), QSize(480, 360)}, view,
                              nullptr);
    });
    controller.show();
    roots.answer(0, DiskMapNode::make(home, 10, true, std::nullopt));
    ASSERT_TRUE(waitUntil([&] { return listings.count() == 1; }));
    listings.answer(0, QList<DiskMapNode>{node(home + QStringLiteral("/Music"), 10, true)});
    ASSERT_TRUE(waitUntil([&] { return view->page() == QLatin1String("treemap"); }));
    // Changes the page away from the one a fresh view would open with, so the check after
    // reopening can tell a kept view from a new one.
    view->findChild<QAbstractButton*>(QStringLiteral("topTenToggle"))->click();
    // Escape goes to the window and only hides it; the window and the view in it live on.
    QTest::keyClick(controller.window(), Qt::Key_Escape);
    EXPECT_FALSE(controller.window()->isVisible());
    controller.show();
    EXPECT_EQ(made, 1);
    // No new measure and no new listing: reopening shows what was loaded before.
    EXPECT_EQ(roots.count(), 1);
    EXPECT_EQ(listings.count(), 1);
    EXPECT_EQ(view->page(), QStringLiteral("topTen"));
    EXPECT_EQ(controller.window()->size(), QSize(720, 560));
}

namespace {

// The real engine over a fixture home; a walk can be held as it opens the
// folder named "Held" until the test lets it go on.
struct DiskMapHeldWalk : ::testing::Test {
    FakeHome fake;
    // Shared by the engine and the fixture, so a hook set after the engine was built still reaches
    // its walks.
    std::shared_ptr<ScriptedFsOps> fs = std::make_shared<ScriptedFsOps>();
    DiskMapEngine engine{DiskMapEngine::Dependencies{fs, [this] { return fake.home(); }}};
    // Atomic because the hook runs in the walk while the test goes on in its own thread. A walk on
    // the test's thread would block the very code that lets it go.
    std::atomic<bool> armed = false;
    // The walk releases this when it has stopped, so the test acts at a known point and not after
    // a guessed delay.
    QSemaphore reached;
    QSemaphore go;

    DiskMapHeldWalk()
    {
        // Projects holds 3000 + 200 = 3200 bytes, Music 5000 and .cache 700 + 900 = 1600. The
        // home's total is expected as 8200: the hidden .cache is neither listed nor counted there,
        // but can be opened through its shortcut.
        fake.write(QStringLiteral("Projects/Held/a.bin"), QByteArray(3000, 'a'));
        fake.write(QStringLiteral("Projects/readme.md"), QByteArray(200, 'r'));
        fake.write(QStringLiteral("Music/song.flac"), QByteArray(5000, 's'));
        fake.write(QStringLiteral(".cache/thumbs/t.png"), QByteArray(700, 't'));
        fake.write(QStringLiteral(".cache/pip/wheel.whl"), QByteArray(900, 'w'));
        fs->before = [this](ScriptedFsOps::Call call, const QByteArray& name) {
            bool expected = true;
            // The exchange comes last, so only an opening of "Held" uses up the arming. It also
            // disarms, so one arming holds one walk and later walks pass the same folder freely.
            if (call == ScriptedFsOps::Call::openDirectory && name == "Held" && armed.compare_exchange_strong(expected, false)) {
                reached.release();
                go.acquire();
            }
        };
    }
    // Lets go a walk that is still held when an assertion ended the test early; it would otherwise
    // wait for good.
    ~DiskMapHeldWalk() override { go.release(); }

    // Leaves reveal and isFolder as DiskMapServices has them, so the caches chip depends on the
    // .cache folder written above.
    DiskMapServices services()
    {
        DiskMapServices s;
        s.rootNode = [this](quint64 cap) { return engine.rootNode(cap); };
        s.scanChildren = [this](const QString& folder, quint64 cap) { return engine.scanChildren(folder, cap); };
        s.home = fake.home();
        return s;
    }
    // Waits (turning the event loop) until the walk is held.
    bool held() { return waitUntil([&] { return reached.tryAcquire(); }); }
    static QStringList names(const QList<DiskMapNode>& nodes)
    {
        QStringList list;
        for (const DiskMapNode& n : nodes)
            list.append(n.name);
        return list;
    }
};

} // namespace

TEST_F(DiskMapHeldWalk, AShortcutDuringTheFirstLoadSitsBelowTheHome)
{
    // Armed before the view is shown, because showing starts the home's measure, the walk to be
    // held.
    armed = true;
    DiskMapView view(services());
    view.resize(720, 560);
    view.show();
    ASSERT_TRUE(held()) << "the home's measure reaches the held folder";
    QAbstractButton* caches = view.findChild<QAbstractButton*>(QStringLiteral("shortcut-caches"));
    ASSERT_TRUE(caches && caches->isVisibleTo(&view));
    // The home has no size and no listing yet at this point, but it must still head the trail to
    // .cache.
    caches->click();
    EXPECT_EQ(shownText(&view, QStringLiteral("progressText")), QStringLiteral("Scanning .cache…"));
    go.release();
    ASSERT_TRUE(waitUntil([&] { return view.model().listing() == DiskMapListing::loaded; }));
    QStringList crumbs;
    for (const DiskMapCrumb& crumb : view.model().breadcrumb())
        crumbs.append(crumb.node.id);
    // Compares full paths, so a folder of the same name elsewhere would not pass.
    EXPECT_EQ(crumbs, (QStringList{fake.home(), fake.path(QStringLiteral(".cache"))}));
    // Largest first: pip with 900 bytes, then thumbs with 700.
    EXPECT_EQ(names(view.model().children()), (QStringList{QStringLiteral("pip"), QStringLiteral("thumbs")}));
    EXPECT_EQ(view.footerText(), QStringLiteral("2 items · %1 total").arg(Format::bytes(1600)));
}

TEST_F(DiskMapHeldWalk, ACrumbClickedWhileAFolderLoadsShowsOnlyTheCrumbsFolder)
{
    DiskMapView view(services());
    view.resize(720, 560);
    view.show();
    // The first load has to end before the walk is armed below, or it would be the home's walk
    // that is held.
    ASSERT_TRUE(waitUntil([&] { return view.model().listing() == DiskMapListing::loaded; }));
    EXPECT_EQ(names(view.model().children()), (QStringList{QStringLiteral("Music"), QStringLiteral("Projects")}));
    const QString homeTotal = view.footerText();
    EXPECT_EQ(homeTotal, QStringLiteral("2 items · %1 total").arg(Format::bytes(8200)));

    armed = true;
    // A copy, taken before drillDown() changes the model's children. Index 1 is Projects, as Music
    // with 5000 bytes comes before its 3200.
    const DiskMapNode projects = view.model().children().at(1);
    view.model().drillDown(projects);
    ASSERT_TRUE(held());
    // Goes back up while the walk of Projects stands still, so its result can only come after the
    // user has left.
    view.findChild<QAbstractButton*>(QStringLiteral("crumb-0"))->click();
    EXPECT_EQ(shownText(&view, QStringLiteral("progressText")), QStringLiteral("Scanning home…"));
    go.release();
    ASSERT_TRUE(waitUntil([&] { return view.model().listing() == DiskMapListing::loaded; }));
    EXPECT_EQ(names(view.model().children()), (QStringList{QStringLiteral("Music"), QStringLiteral("Projects")}))
        << "the folder left never shows";
    EXPECT_EQ(view.model().breadcrumb().size(), 1);
    // The model has to tell a walk ended because nobody wants it from a folder that cannot be
    // read.
    EXPECT_NE(view.page(), QStringLiteral("unreadable")) << "the walk the engine ended is no failure";
    // The home's total of 8200 comes back unchanged, with nothing taken over from Projects.
    EXPECT_EQ(view.footerText(), homeTotal);
}

// A walk cut at its item cap says so in words, not only with "≥", and the
// user can have it go on until the sizes are whole.
TEST_F(DiskMapHeldWalk, AWalkStoppedAtItsCapSaysSoAndGoesOn)
{
    // Adds 12 × 1000 bytes, which lifts Projects from 3200 to 15200 and puts it before Music.
    for (int i = 0; i < 12; ++i)
        fake.write(QStringLiteral("Projects/src/file%1.cpp").arg(i), QByteArray(1000, 'c'));
    DiskMapServices s = services();
    // Fewer items than the home holds, so the first walk is sure to stop early.
    s.itemCap = 5;
    DiskMapView view(s);
    view.resize(720, 560);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.model().listing() == DiskMapListing::loaded; }));
    // Checked by its start and end only, since the size between them depends on which items the
    // walk met first.
    const QString stopped = shownText(&view, QStringLiteral("stoppedText"));
    // The home folder's own walk stopped, after what it met first.
    EXPECT_TRUE(stopped.startsWith(QStringLiteral("home: at least "))) << stopped.toStdString();
    EXPECT_TRUE(stopped.endsWith(QStringLiteral(", stopped after 5 items"))) << stopped.toStdString();
    auto* goOn = view.findChild<QAbstractButton*>(QStringLiteral("goOnButton"));
    ASSERT_TRUE(goOn && goOn->isVisibleTo(&view));
    EXPECT_FALSE(saveScreenshot(&view, QStringLiteral("disk-map-stopped-walk")).isEmpty());

    goOn->click();
    // Asks for isLoading() too, because the listing from the stopped walk may still count as
    // loaded while the longer walk runs.
    ASSERT_TRUE(waitUntil([&] { return view.model().listing() == DiskMapListing::loaded && !view.model().isLoading(); }));
    // Going on raises the cap from 5 to 50, and the fixture has 24 entries below the home.
    EXPECT_TRUE(view.model().stoppedText().isEmpty()) << "50 items reach every file";
    EXPECT_FALSE(goOn->isVisibleTo(&view));
    // Now whole and without "≥": the 8200 bytes of the fixture and the 12000 added above.
    EXPECT_EQ(view.footerText(), QStringLiteral("2 items · %1 total").arg(Format::bytes(8200 + 12000)));

    // The next folder opened starts again at the first cap.
    view.model().drillDown(view.model().children().at(0));
    ASSERT_TRUE(waitUntil([&] { return view.model().listing() == DiskMapListing::loaded && !view.model().isLoading(); }));
    // Projects is open, and the walk of its src folder stops after 5 of the 12 files: 5 × 1000 =
    // 5000 bytes. Had the cap of 50 been kept, nothing would have stopped here.
    EXPECT_EQ(view.model().stoppedText(), QStringLiteral("src: at least %1, stopped after 5 items").arg(Format::bytes(5000)));
}
