// The disk map: the squarified treemap layout and the folder-size engine.
#include "QuorvelKit/Cleaner/DiskMapEngine.h"
#include "QuorvelKit/Cleaner/SquarifiedTreemapLayout.h"
#include "QuorvelKit/Cleaner/UnreadableFolderError.h"
#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <fcntl.h>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvel;
using Layout = SquarifiedTreemapLayout;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Names the items by their place in the input, i0, i1 and so on. Weights that the layout drops use
// up a name too, so the ids in a result tell which inputs were kept.
QList<Layout::Item> itemsOf(std::initializer_list<double> values)
{
    QList<Layout::Item> items;
    int i = 0;
    for (double value : values)
        items.append({QStringLiteral("i%1").arg(i++), value});
    return items;
}

// Every rectangle inside the area, none negative, areas in proportion to the
// weights and together the whole area.
void expectTiling(const QList<Layout::LayoutResult>& results, const QList<Layout::Item>& items, const QRectF& area)
{
    // Weights relative to the largest, so their sum cannot overflow.
    double largest = 0;
    // If no weight is finite and positive this stays 0, and nothing is divided by it, since the
    // loop below then skips every item.
    for (const Layout::Item& item : items) {
        if (std::isfinite(item.value))
            largest = std::max(largest, item.value);
    }
    double weightSum = 0;
    QHash<QString, double> weights;
    // For two weights of 1e308 this adds 1 + 1 instead of overflowing to infinity. Ids have to be
    // unique, because the weights are looked up by id and a repeated one would replace the first.
    for (const Layout::Item& item : items) {
        if (std::isfinite(item.value) && item.value > 0) {
            weights.insert(item.id, item.value / largest);
            weightSum += item.value / largest;
        }
    }
    // Dropped weights get no rectangle at all, not an empty one. The ASSERT leaves just this
    // helper; the calling test goes on.
    ASSERT_EQ(results.size(), weights.size());
    const double whole = area.width() * area.height();
    // Rounding grows with the coordinates, so the tolerance does too: an area 1000 wide allows
    // 0.000001.
    const double slack = 1e-9 * std::max(area.width(), area.height());
    double covered = 0;
    for (const Layout::LayoutResult& result : results) {
        const QRectF& r = result.rect;
        EXPECT_TRUE(std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height()));
        EXPECT_GE(r.width(), 0);
        EXPECT_GE(r.height(), 0);
        EXPECT_GE(r.left(), area.left() - slack);
        EXPECT_GE(r.top(), area.top() - slack);
        EXPECT_LE(r.right(), area.right() + slack);
        EXPECT_LE(r.bottom(), area.bottom() + slack);
        // For a weight of 6 out of 24 in a 6 × 4 area, the relative weight is 1 and their sum 4,
        // so the rectangle should cover 24 × 1 / 4 = 6.
        EXPECT_NEAR(r.width() * r.height(), whole * weights.value(result.id) / weightSum, whole * 1e-9) << result.id.toStdString();
        covered += r.width() * r.height();
    }
    EXPECT_NEAR(covered, whole, whole * 1e-9);
}

} // namespace

TEST(SquarifiedTreemapLayout, NothingToLayOut)
{
    const QRectF area(0, 0, 10, 10);
    EXPECT_TRUE(Layout::layout({}, area).isEmpty());
    // None of these can be given an area: zero, negative, not a number, and infinite in both
    // directions.
    EXPECT_TRUE(Layout::layout(itemsOf({0, -3, test::nan, inf, -inf}), area).isEmpty());
    EXPECT_TRUE(Layout::layout(itemsOf({1, 2}), QRectF(0, 0, 0, 10)).isEmpty());
    EXPECT_TRUE(Layout::layout(itemsOf({1, 2}), QRectF(0, 0, 10, test::nan)).isEmpty());
    EXPECT_TRUE(Layout::layout(itemsOf({1, 2}), QRectF(0, 0, inf, 10)).isEmpty());
}

// The weights add up to 24, the same as 6 × 4, so each weight is also the area of its rectangle
// and the expected sides can be worked out by hand.
TEST(SquarifiedTreemapLayout, SixByFourCase)
{
    const QList<Layout::Item> items = itemsOf({6, 6, 4, 3, 2, 2, 1});
    const QRectF area(0, 0, 6, 4);
    const QList<Layout::LayoutResult> results = Layout::layout(items, area);
    expectTiling(results, items, area);
    ASSERT_EQ(results.size(), 7);
    // The two sixes: a column 3 wide at the left edge.
    EXPECT_EQ(results.at(0), (Layout::LayoutResult{QStringLiteral("i0"), QRectF(0, 0, 3, 2)}));
    EXPECT_EQ(results.at(1), (Layout::LayoutResult{QStringLiteral("i1"), QRectF(0, 2, 3, 2)}));
    // Four and three along the top of the remaining 3 × 4, 7/3 thick.
    EXPECT_EQ(results.at(2).id, QStringLiteral("i2"));
    EXPECT_DOUBLE_EQ(results.at(2).rect.x(), 3);
    EXPECT_DOUBLE_EQ(results.at(2).rect.y(), 0);
    EXPECT_DOUBLE_EQ(results.at(2).rect.height(), 7.0 / 3.0);
    // Its area of 4 divided by the thickness 7/3 gives 12/7; the item of 3 takes the other 9/7 of
    // the width of 3.
    EXPECT_DOUBLE_EQ(results.at(2).rect.width(), 12.0 / 7.0);
    EXPECT_EQ(results.at(3).id, QStringLiteral("i3"));
    EXPECT_DOUBLE_EQ(results.at(3).rect.x(), 3 + 12.0 / 7.0);
    EXPECT_DOUBLE_EQ(results.at(3).rect.height(), 7.0 / 3.0);
}

TEST(SquarifiedTreemapLayout, OrderTiesAndDroppedWeights)
{
    const QRectF area(0, 0, 5, 5);
    // Four equal weights with one to be dropped after each of them. Equal weights keep their input
    // order, so the ids left are those at the even places.
    const QList<Layout::Item> items = itemsOf({1, 0, 1, test::nan, 1, inf, 1, -2});
    const QList<Layout::LayoutResult> results = Layout::layout(items, area);
    expectTiling(results, items, area);
    QStringList ids;
    for (const auto& result : results)
        ids.append(result.id);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("i0"), QStringLiteral("i2"), QStringLiteral("i4"), QStringLiteral("i6")}));
    // A square starts with a column at the left edge.
    EXPECT_DOUBLE_EQ(results.at(0).rect.x(), 0);
    EXPECT_DOUBLE_EQ(results.at(0).rect.y(), 0);
    // Rules out a first row across the whole width, which would also start at the corner checked
    // above.
    EXPECT_LT(results.at(0).rect.width(), 5);

    // A single item takes the area exactly as given, with its offset of 1, 2 kept.
    const QList<Layout::LayoutResult> one = Layout::layout(itemsOf({42}), QRectF(1, 2, 3, 4));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.at(0).rect, QRectF(1, 2, 3, 4));
    // A rectangle given with negative sizes counts as its normalised form.
    const QList<Layout::LayoutResult> flipped = Layout::layout(itemsOf({42}), QRectF(4, 6, -3, -4));
    ASSERT_EQ(flipped.size(), 1);
    EXPECT_EQ(flipped.at(0).rect, QRectF(1, 2, 3, 4));
}

TEST(SquarifiedTreemapLayout, ExtremeWeightsStayInside)
{
    // A sum beyond the largest double.
    const QList<Layout::Item> huge = itemsOf({1e308, 1e308});
    expectTiling(Layout::layout(huge, QRectF(0, 0, 2, 1)), huge, QRectF(0, 0, 2, 1));

    // One weight dwarfs the rest: the free side rounds to nothing and the
    // others get empty rectangles at the free corner, not infinite ones.
    const QList<Layout::LayoutResult> dwarfed = Layout::layout(itemsOf({1e20, 1, 1, 1}), QRectF(0, 0, 1, 1));
    ASSERT_EQ(dwarfed.size(), 4);
    EXPECT_EQ(dwarfed.at(0).rect, QRectF(0, 0, 1, 1));
    for (qsizetype i = 1; i < dwarfed.size(); ++i) {
        EXPECT_EQ(dwarfed.at(i).rect.width(), 0);
        EXPECT_EQ(dwarfed.at(i).rect.height(), 0);
        EXPECT_LE(dwarfed.at(i).rect.x(), 1);
    }
}

TEST(SquarifiedTreemapLayout, RandomListsTileTheArea)
{
    // A fixed seed, so a round that fails comes back the same on the next run. The lognormal sizes
    // spread over several orders of magnitude, much as file sizes do.
    std::mt19937 random(7);
    std::lognormal_distribution<double> sizes(10, 3);
    for (int round = 0; round < 50; ++round) {
        QList<Layout::Item> items;
        const int count = 1 + int(random() % 300);
        for (int i = 0; i < count; ++i)
            items.append({QString::number(i), sizes(random)});
        // The area starts at 3, 5 and not at 0, 0, so a layout that forgot the offset would fail.
        const QRectF area(3, 5, 200 + random() % 800, 100 + random() % 600);
        expectTiling(Layout::layout(items, area), items, area);
    }
}

TEST(DiskMapNode, CategoriesAndSizeText)
{
    struct Row {
        std::optional<QString> extension;
        DiskMapExtensionCategory category;
    };
    // Upper case has to match as well, and an empty extension, a missing one and an unknown one
    // all end up in other.
    const Row rows[] = {
        {QStringLiteral("JPG"), DiskMapExtensionCategory::image},
        {QStringLiteral("mkv"), DiskMapExtensionCategory::video},
        {QStringLiteral("json"), DiskMapExtensionCategory::code},
        {QStringLiteral("dmg"), DiskMapExtensionCategory::archive},
        {QStringLiteral("key"), DiskMapExtensionCategory::document},
        {QStringLiteral("exe"), DiskMapExtensionCategory::other},
        {QString(), DiskMapExtensionCategory::other},
        {std::nullopt, DiskMapExtensionCategory::other},
    };
    for (const Row& row : rows)
        EXPECT_EQ(categorizeExtension(row.extension), row.category) << row.extension.value_or(QStringLiteral("(none)")).toStdString();

    // 1572864 is 1.5 × 1048576, hence 1.5 MiB. The last argument marks the size as a lower bound,
    // which puts the sign in front; the second node below leaves it out.
    const DiskMapNode node = DiskMapNode::make(QStringLiteral("/home/u/Videos"), 1572864, true, std::nullopt, true);
    EXPECT_EQ(node.name, QStringLiteral("Videos"));
    EXPECT_EQ(node.sizeText(), QStringLiteral("≥ 1.5 MiB"));
    EXPECT_EQ(DiskMapNode::make(QStringLiteral("/a/b.txt"), 1572864, false, QStringLiteral("txt")).sizeText(), QStringLiteral("1.5 MiB"));
}

namespace {

class DiskMapFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    std::shared_ptr<test::ScriptedFsOps> fs = std::make_shared<test::ScriptedFsOps>();
    // Declared last so that it is destroyed first, while the file operations and the fake home it
    // refers to still exist.
    std::unique_ptr<DiskMapEngine> engine = std::make_unique<DiskMapEngine>(
        DiskMapEngine::Dependencies{fs, [this] { return fake.home(); }});

    // Many one-byte files, made quickly.
    void makeFiles(const QString& relative, int count)
    {
        fake.makeFolder(relative);
        const QByteArray folder = QFile::encodeName(fake.path(relative));
        for (int i = 0; i < count; ++i) {
            const QByteArray name = folder + "/f" + QByteArray::number(i);
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            // ASSERT needs a function that returns void, and it leaves this helper alone, so the
            // calling test carries on after a failure.
            ASSERT_GE(fd, 0);
            // One byte per file makes a folder's size equal to the number of files counted, which
            // the test of capped walks relies on.
            ASSERT_EQ(::write(fd, "x", 1), 1);
            ::close(fd);
        }
    }

    QStringList names(const QList<DiskMapNode>& nodes)
    {
        QStringList list;
        for (const DiskMapNode& node : nodes)
            list.append(node.name);
        return list;
    }
};


TEST_F(DiskMapFixture, ChildrenSizedLargestFirst)
{
    fake.write(QStringLiteral("Projects/src/main.cpp"), QByteArray(3000, 'c'));
    fake.write(QStringLiteral("Projects/.git/objects/big"), QByteArray(90000, 'g')); // hidden: not walked
    fake.write(QStringLiteral("Tool.app/Contents/MacOS/tool"), QByteArray(5000, 'b'));
    fake.write(QStringLiteral("movie.MKV"), QByteArray(4000, 'm'));
    fake.write(QStringLiteral("notes"), QByteArray(10, 'n'));
    fake.write(QStringLiteral("empty.txt"), QByteArray());
    fake.write(QStringLiteral(".hidden-big"), QByteArray(99999, 'h'));
    fake.write(QStringLiteral("OnlyHidden/.x"), QByteArray(100, 'h'));
    fake.makeFolder(QStringLiteral("EmptyFolder/Sub"));
    fake.link(QStringLiteral("to-victim"), fake.victim());
    ASSERT_EQ(::mkfifo(QFile::encodeName(fake.path(QStringLiteral("pipe"))).constData(), 0600), 0);

    // Entries with nothing to size are expected to be missing: the empty file, the folders without
    // visible content, the hidden file, the link and the pipe. The rest come by size, 5000, 4000,
    // 3000 and 10.
    const QList<DiskMapNode> nodes = engine->scanChildren(fake.home()).result();
    EXPECT_EQ(names(nodes), (QStringList{QStringLiteral("Tool.app"), QStringLiteral("movie.MKV"), QStringLiteral("Projects"),
                                         QStringLiteral("notes")}));
    EXPECT_TRUE(nodes.at(0).isDirectory);
    EXPECT_EQ(nodes.at(0).sizeBytes, 5000u);
    // A folder has no extension even when its name contains a dot.
    EXPECT_FALSE(nodes.at(0).fileExtension.has_value());
    // The case is kept as in the file name; ignoring it is left to categorizeExtension.
    EXPECT_EQ(nodes.at(1).fileExtension, QStringLiteral("MKV"));
    // Just main.cpp counts. With the 90000 bytes under .git this folder would have come first.
    EXPECT_EQ(nodes.at(2).sizeBytes, 3000u);
    EXPECT_FALSE(nodes.at(3).fileExtension.has_value());
    EXPECT_EQ(nodes.at(1).id, fake.path(QStringLiteral("movie.MKV")));
    EXPECT_FALSE(nodes.at(2).isSizeLowerBound);

    const DiskMapNode root = engine->rootNode().result();
    EXPECT_EQ(root.id, fake.home());
    // The root's size is the sum of the four listed children, 12010 bytes.
    EXPECT_EQ(root.sizeBytes, 5000u + 4000u + 3000u + 10u);
    EXPECT_TRUE(root.isDirectory);

    // A folder that cannot be listed is told apart from one with nothing sized in it.
    EXPECT_TRUE(engine->scanChildren(fake.path(QStringLiteral("OnlyHidden"))).result().isEmpty());
    EXPECT_THROW(engine->scanChildren(fake.path(QStringLiteral("missing"))).waitForFinished(), UnreadableFolderError);
    EXPECT_THROW(engine->scanChildren(QStringLiteral("relative/path")).waitForFinished(), UnreadableFolderError);
    EXPECT_THROW(engine->scanChildren(fake.path(QStringLiteral("to-victim"))).waitForFinished(), UnreadableFolderError); // never through a link
    EXPECT_THROW(engine->scanChildren(fake.path(QStringLiteral("notes"))).waitForFinished(), UnreadableFolderError); // a file
}

TEST_F(DiskMapFixture, EqualSizesKeepListingOrder)
{
    for (const char* name : {"b", "d", "a", "c", "e"})
        fake.write(QLatin1String(name), QByteArray(7, 'x'));
    // The order in which a folder lists its files depends on the file system, so the expected
    // order is read from the real folder and not written out here.
    PosixFsOps real;
    const int fd = real.openDirectoryAt(AT_FDCWD, QFile::encodeName(fake.home()), true);
    QList<DirectoryEntry> entries;
    ASSERT_EQ(real.readDirectory(fd, entries, 0), 0);
    real.closeDescriptor(fd);
    QStringList listed;
    for (const DirectoryEntry& entry : entries)
        listed.append(QString::fromUtf8(entry.name));
    // All sizes are 7, so sorting by size has to leave ties as they were listed.
    EXPECT_EQ(names(engine->scanChildren(fake.home()).result()), listed);
}

TEST_F(DiskMapFixture, CappedWalksAreLowerBounds)
{
    makeFiles(QStringLiteral("Many"), int(DiskMapEngine::walkItemCap) + 5);
    const QList<DiskMapNode> nodes = engine->scanChildren(fake.home()).result();
    ASSERT_EQ(nodes.size(), 1);
    // The folder holds walkItemCap + 5 files of one byte, so a size equal to the cap shows that
    // the walk stopped there and left five uncounted.
    EXPECT_EQ(nodes.at(0).sizeBytes, DiskMapEngine::walkItemCap);
    EXPECT_TRUE(nodes.at(0).isSizeLowerBound);
    EXPECT_TRUE(nodes.at(0).sizeText().startsWith(QStringLiteral("≥ ")));
    // One child with a lower bound makes the sum above it a lower bound too.
    EXPECT_TRUE(engine->rootNode().result().isSizeLowerBound);

    const QList<DiskMapNode> files = engine->scanChildren(fake.path(QStringLiteral("Many"))).result();
    // Listing a folder has its own cap, apart from the one on walking into it.
    EXPECT_EQ(files.size(), DiskMapEngine::listingCap);
}

TEST_F(DiskMapFixture, CatalogueIsReadWithoutFollowingLinks)
{
    const QByteArray victim = fake.victimFingerprint();
    test::buildCatalogue(fake.path(QStringLiteral("catalogue")), fake.victim());
    const QList<DiskMapNode> nodes = engine->scanChildren(fake.path(QStringLiteral("catalogue"))).result();
    QHash<QString, quint64> sizes;
    for (const DiskMapNode& node : nodes)
        sizes.insert(node.name, node.sizeBytes);
    // A name that is missing from the hash would read as 0, so these comparisons also show that
    // the entries are there.
    EXPECT_EQ(sizes.value(QStringLiteral("nested")), 5000u + 700u);
    EXPECT_EQ(sizes.value(QStringLiteral("plain.txt")), 1000u);
    // A hard link is an ordinary directory entry of the file, so it is sized like one; the
    // symbolic links in the list below are left out.
    EXPECT_EQ(sizes.value(QStringLiteral("victim-hard-link")), 32u);
    for (const char* absent : {"link-to-victim", "link-to-victim-file", "dangling", "loop-a", "pipe", "empty-folder", ".hidden-file"})
        EXPECT_FALSE(sizes.contains(QLatin1String(absent))) << absent;
    EXPECT_EQ(fake.victimFingerprint(), victim);
}

TEST_F(DiskMapFixture, ANewFolderCancelsTheRunningWalk)
{
    makeFiles(QStringLiteral("Big/Inside"), 600);
    fake.write(QStringLiteral("Small/one.txt"), "one");
    int listings = 0;
    QFuture<QList<DiskMapNode>> second;
    // While the first request walks Big/Inside, the user opens Small.
    fs->before = [&](test::ScriptedFsOps::Call call, const QByteArray&) {
        if (call == test::ScriptedFsOps::Call::readDirectory && ++listings == 2)
            second = engine->scanChildren(fake.path(QStringLiteral("Small")));
    };
    QFuture<QList<DiskMapNode>> first = engine->scanChildren(fake.path(QStringLiteral("Big")));
    // The replaced request ends with an exception and not with a partial list that could pass for
    // a full one.
    EXPECT_THROW(first.waitForFinished(), CancellationError);
    // A default-constructed future is not valid, so this also covers the hook never having started
    // the second request.
    ASSERT_TRUE(test::waitUntil([&] { return second.isValid() && second.isFinished(); }));
    ASSERT_EQ(second.result().size(), 1);
    EXPECT_EQ(second.result().at(0).name, QStringLiteral("one.txt"));
}

} // namespace
