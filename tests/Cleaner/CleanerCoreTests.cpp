// The walker and the remover every cleaner shares, over the fixture catalogue
// and with the tree changing under them.
#include "QuorvelKit/Cleaner/TreeRemover.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "QuorvelKit/Platform/ParallelTreeWalker.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace quorvel;
using Call = test::ScriptedFsOps::Call;

namespace {

// Sizes the catalogue gives its regular files.
constexpr quint64 hardVictimBytes = 32; // "hard-linked from inside the home"
// These add up to 6822. A file with two names inside the tree appears here once, since the walkers
// count it once. Tests subtract single terms for what a walk must miss, so a size changed in the
// catalogue has to change here and in those sums.
constexpr quint64 visibleFileBytes = 1000 + 5000 + hardVictimBytes + 700 + 11 + 12 + 13 + 9 + 14 + 15 + 16;
// Comes on top of the visible sum when hidden items are walked: 6822 + 340 = 7162.
constexpr quint64 hiddenFileBytes = 40 + 300;

// Gives each test a fresh fake home with the catalogue built under "tree" and a victim folder that
// nothing may touch. The tests script failures and races through fs, run a walker or removeTree(),
// and then compare the victim's fingerprint with the one taken in SetUp().
class CoreFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    test::ScriptedFsOps fs;
    // This initialiser calls fake.path(), and members are initialised in the order they are
    // declared, so fake has to stay above it.
    QString tree = fake.path(QStringLiteral("tree"));
    // What removing the whole catalogue is expected to free. Tests that make some items stay
    // subtract those items' sizes from it.
    quint64 catalogueBytes = 0;
    QByteArray victimBefore;

    void SetUp() override
    {
        catalogueBytes = test::buildCatalogue(tree, fake.victim());
        victimBefore = fake.victimFingerprint();
    }

    // Opens through the scripted fs with the home as the boundary, so hooks that a test has
    // already set see these calls as well. It uses EXPECT because ASSERT can't be used in a
    // function that returns a value; after a failure the test goes on with a closed handle.
    DirectoryHandle open(const QString& path)
    {
        DirectoryHandle handle = cleaner::openDirectoryBeneath(fs, fake.home(), path);
        EXPECT_TRUE(handle.isOpen()) << path.toStdString();
        return handle;
    }

    // Removes every entry of the tree's top level through one remover.
    RemovalTotals removeTree(const CleanerSafetyPolicy& policy)
    {
        // The whole listing is read before the first removal. A name that first appears while
        // entries are being removed, such as the "-moved" folder of swapForLink(), is therefore
        // never handed to the remover. One remover serves every entry, so its totals cover the
        // whole tree.
        const DirectoryHandle folder = open(tree);
        QList<DirectoryEntry> entries;
        EXPECT_EQ(fs.readDirectory(folder.fd(), entries, 0), 0);
        TreeRemover remover(fs, policy);
        for (const DirectoryEntry& entry : entries)
            remover.removeEntry(folder.fd(), entry.name);
        return remover.totals();
    }

    QStringList leftInTree() const
    {
        // Hidden and System are needed to see dot files, pipes and dangling links; without them a
        // leftover of that kind would pass for an empty tree.
        return QDir(tree).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Swaps the folder `name` of the tree for a link to the victim, keeping
    // the real folder under another name.
    void swapForLink(const char* name)
    {
        // The rename comes first because the link needs the name to be free. A second swap of the
        // same name in one test would fail, since the "-moved" name is then taken, so a hook that
        // calls this must fire once.
        const QString path = tree + QLatin1Char('/') + QLatin1String(name);
        ASSERT_TRUE(QDir().rename(path, path + QStringLiteral("-moved")));
        ASSERT_TRUE(QFile::link(fake.victim(), path));
    }
};


// Walks the catalogue with default options, which skip hidden items, and again with everything
// included. The default result must be exact as well as complete: isLowerBound() is false only if
// nothing was missed or cut short.
TEST_F(CoreFixture, WalkCountsFilesOnceAndFollowsNoLink)
{
    const DirectoryHandle folder = open(tree);
    WalkOptions visible;
    const WalkResult walked = FileTreeWalker(fs).walk(folder.fd(), visible);
    EXPECT_EQ(walked.bytes, visibleFileBytes);
    EXPECT_TRUE(walked.complete);
    EXPECT_FALSE(walked.isLowerBound());

    WalkOptions all;
    all.skipHidden = false;
    // The callback below reads relativePath, so the walk is asked to supply paths.
    all.wantsPaths = true;
    QStringList files;
    all.onFile = [&files](const WalkedFile& file) { files.append(cleaner::nameText(file.relativePath.toByteArray())); };
    const WalkResult everything = FileTreeWalker(fs).walk(folder.fd(), all);
    EXPECT_EQ(everything.bytes, visibleFileBytes + hiddenFileBytes);
    EXPECT_TRUE(files.contains(QStringLiteral("nested/deeper/data.bin")));
    EXPECT_TRUE(files.contains(QStringLiteral("new\nline")));
    EXPECT_EQ(files.filter(QStringLiteral("pair-")).size(), 1); // two names, one file
    // No listed path may contain "secret": the victim holds secret.txt, which could be reached
    // only by following a link out of the tree.
    EXPECT_TRUE(files.filter(QStringLiteral("secret")).isEmpty());
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
}

// Runs the same open folder through two walks: one stopped by a cap, then one that meets an
// unreadable folder, a folder on another device and a folder swapped for a link. The hooks are set
// after the first walk so that it sees the plain catalogue.
TEST_F(CoreFixture, WalkCapsUnreadableFoldersOtherDevicesAndSwaps)
{
    const DirectoryHandle folder = open(tree);
    WalkOptions capped;
    capped.itemCap = 3;
    const WalkResult first = FileTreeWalker(fs).walk(folder.fd(), capped);
    EXPECT_TRUE(first.capped);
    EXPECT_EQ(first.itemsHandled, 3u);
    EXPECT_TRUE(first.isLowerBound());

    fs.fail(Call::openDirectory, "odd names", -EACCES);
    // Only the reported device number changes. The walker compares it with that of the tree, takes
    // "nested" for a mount and stays out of it, with no real mount needed.
    fs.adjustStatus = [](const QByteArray& name, struct stat& status) {
        if (name == "nested")
            status.st_dev += 1; // another file system mounted here
    };
    // Fires after the walker has seen a real folder and just before it opens that name, which is
    // the moment when an open that follows links would land in the victim.
    fs.before = [this](Call call, const QByteArray& name) {
        if (call == Call::openDirectory && name == "swap-to-link")
            swapForLink("swap-to-link");
    };
    const WalkResult walked = FileTreeWalker(fs).walk(folder.fd(), WalkOptions{});
    EXPECT_FALSE(walked.complete);
    // Lost are 11 bytes in "odd names", 5000 and the 700-byte pair in "nested", and 14 in the
    // swapped folder. The pair's other name lies outside "nested", so its 700 come back: 6822 -
    // 5725 + 700 = 1797.
    EXPECT_EQ(walked.bytes, visibleFileBytes - 11 - 5000 - 700 - 14 + 700); // pair-a still counts once
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
}

// The callback says yes from the first time it is asked. The test demands fewer than 600 items
// rather than none, because a walker may handle some items before it asks.
TEST_F(CoreFixture, WalkCanBeCancelled)
{
    for (int i = 0; i < 600; ++i)
        fake.write(QStringLiteral("many/f%1").arg(i), "x");
    const DirectoryHandle folder = open(fake.path(QStringLiteral("many")));
    WalkOptions options;
    options.isCancelled = [] { return true; };
    const WalkResult walked = FileTreeWalker(fs).walk(folder.fd(), options);
    EXPECT_TRUE(walked.cancelled);
    EXPECT_LT(walked.itemsHandled, 600u);
}

// The walk on several threads counts what the one-thread walk counts, and
// misses what it misses; with one thread too.
TEST_F(CoreFixture, ParallelWalkTotalsAreTheOneThreadWalks)
{
    // Wide and deep enough to be shared out: 30 folders of 40 one-byte files, and a nested chain.
    for (int folder = 0; folder < 30; ++folder)
        for (int file = 0; file < 40; ++file)
            fake.write(QStringLiteral("tree/wide/w%1/f%2").arg(folder).arg(file), "x");
    // A long thin chain beside the wide folders: its one file is found only if folders discovered
    // late are still handed out and waited for. The added files come to 30 * 40 + 70 = 1270 bytes,
    // so the visible total is 8092.
    fake.write(QStringLiteral("tree/wide/a/b/c/d/e/deep.bin"), QByteArray(70, 'd'));
    const quint64 wideBytes = 30 * 40 + 70;
    // One thread is included so that the parallel walker's own bookkeeping is checked without any
    // sharing of work.
    for (const int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        const DirectoryHandle folder = open(tree);
        ParallelWalkOptions visible;
        visible.threads = threads;
        const WalkResult walked = ParallelTreeWalker(fs).walk(folder.fd(), visible);
        EXPECT_EQ(walked.bytes, visibleFileBytes + wideBytes);
        // The one-thread walker runs over the same open folder as a second yardstick, so both
        // would have to go wrong alike to hide an error. The handle serves many walks in a row, so
        // no walk may depend on where an earlier one stopped reading.
        EXPECT_EQ(walked.bytes, FileTreeWalker(fs).walk(folder.fd(), WalkOptions{}).bytes);
        EXPECT_EQ(walked.files, FileTreeWalker(fs).walk(folder.fd(), WalkOptions{}).files);
        EXPECT_EQ(walked.itemsHandled, FileTreeWalker(fs).walk(folder.fd(), WalkOptions{}).itemsHandled);
        EXPECT_FALSE(walked.isLowerBound());

        ParallelWalkOptions all = visible;
        all.skipHidden = false;
        EXPECT_EQ(ParallelTreeWalker(fs).walk(folder.fd(), all).bytes, visibleFileBytes + hiddenFileBytes + wideBytes);

        // A cap stops at exactly that many items, whichever they are.
        ParallelWalkOptions capped = visible;
        // The wide folders alone hold 1200 files, so the cap is reached with any number of
        // threads. Threads must share one count: a cap kept by each of them would let more than
        // 500 items through.
        capped.itemCap = 500;
        const WalkResult first = ParallelTreeWalker(fs).walk(folder.fd(), capped);
        EXPECT_TRUE(first.capped);
        EXPECT_EQ(first.itemsHandled, 500u);
        EXPECT_TRUE(first.isLowerBound());
    }
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
}

// Repeats the one-thread walker's obstacles with four threads and adds a chain of folders that
// goes past the depth limit.
TEST_F(CoreFixture, ParallelWalkMissesUnreadableFoldersOtherDevicesSwapsAndDepth)
{
    QString deep = tree + QStringLiteral("/deep");
    // The chain runs five levels past the limit. The file at its bottom is larger than all the
    // others together, so counting it by mistake could not go unnoticed in the sum.
    for (int level = 0; level < ParallelTreeWalker::maxDepth + 5; ++level)
        deep += QStringLiteral("/d");
    ASSERT_TRUE(QDir().mkpath(deep));
    test::writeFile(deep + QStringLiteral("/bottom.txt"), QByteArray(100000, 'b')); // too deep to be counted
    test::writeFile(tree + QStringLiteral("/deep/top.txt"), QByteArray(3, 't'));

    fs.fail(Call::openDirectory, "odd names", -EACCES);
    fs.adjustStatus = [](const QByteArray& name, struct stat& status) {
        if (name == "nested")
            status.st_dev += 1; // another file system mounted here
    };
    // The change hangs on one name and not on timing, so the expected sum is the same whichever
    // thread opens that folder and whenever it does.
    fs.before = [this](Call call, const QByteArray& name) {
        if (call == Call::openDirectory && name == "swap-to-link")
            swapForLink("swap-to-link");
    };
    const DirectoryHandle folder = open(tree);
    ParallelWalkOptions options;
    options.threads = 4;
    const WalkResult walked = ParallelTreeWalker(fs).walk(folder.fd(), options);
    EXPECT_FALSE(walked.complete);
    // The 1797 bytes of the one-thread case plus the 3 of top.txt make 1800. The extra 3 show that
    // a chain that is too deep is still counted down to the limit.
    EXPECT_EQ(walked.bytes, visibleFileBytes - 11 - 5000 - 700 - 14 + 700 + 3);
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
}

// A walk told to stop ends on every thread, soon after it is told and
// without finishing the tree.
TEST_F(CoreFixture, ParallelWalkCanBeCancelled)
{
    for (int folder = 0; folder < 12; ++folder)
        for (int file = 0; file < 300; ++file)
            fake.write(QStringLiteral("many/m%1/f%2").arg(folder).arg(file), "x");
    const DirectoryHandle folder = open(fake.path(QStringLiteral("many")));
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        // Atomic because several threads ask through the same callback.
        std::atomic<int> asked{0};
        ParallelWalkOptions options;
        options.threads = threads;
        // fetch_add() returns the old value, so the first two asks see 0 and 1 and carry on, and
        // the third sees 2 and stops. The bound below allows those three and one more for each
        // thread: 4 asks with one thread, 7 with four.
        options.isCancelled = [&asked] { return asked.fetch_add(1) >= 2; };
        const WalkResult walked = ParallelTreeWalker(fs).walk(folder.fd(), options);
        EXPECT_TRUE(walked.cancelled);
        EXPECT_TRUE(walked.isLowerBound());
        EXPECT_LT(walked.itemsHandled, 12u * 300u);
        // Each thread asks every 256 items: a few asks past the one that stopped it.
        EXPECT_LE(asked.load(), 3 + threads);
    }
}

// The sizing walks' statx answers what fstatat answers in the fields they
// read, and the duplicate finder's statx with the birth time what fstatat
// and birthTimeAt answer, for every kind of item of the catalogue (links not
// followed, hard links, a pipe, odd names); both fail the same way for a
// missing name.
TEST_F(CoreFixture, SizeStatAnswersWhatStatAnswers)
{
    // Uses the real system calls and not the scripted ones, since the point is to compare what the
    // kernel answers.
    PosixFsOps real;
    int items = 0;
    QDirIterator it(tree, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray path = QFile::encodeName(it.next());
        SCOPED_TRACE(path.toStdString());
        // Declared and zeroed inside the loop, so a field that one call leaves unfilled can't
        // match by keeping the value of the item before.
        struct stat full{}, sized{}, withBirth{};
        ASSERT_EQ(real.statAt(AT_FDCWD, path, full, false), 0);
        ASSERT_EQ(real.sizeStatAt(AT_FDCWD, path, sized), 0);
        EXPECT_EQ(sized.st_mode, full.st_mode);
        EXPECT_EQ(sized.st_size, full.st_size);
        EXPECT_EQ(sized.st_nlink, full.st_nlink);
        EXPECT_TRUE(FileIdentity::of(sized) == FileIdentity::of(full));

        std::optional<struct timespec> birth;
        ASSERT_EQ(real.statWithBirthAt(AT_FDCWD, path, withBirth, birth), 0);
        EXPECT_EQ(withBirth.st_mode, full.st_mode);
        EXPECT_EQ(withBirth.st_size, full.st_size);
        EXPECT_EQ(withBirth.st_nlink, full.st_nlink);
        EXPECT_TRUE(FileIdentity::of(withBirth) == FileIdentity::of(full));
        EXPECT_EQ(withBirth.st_mtim.tv_sec, full.st_mtim.tv_sec);
        EXPECT_EQ(withBirth.st_mtim.tv_nsec, full.st_mtim.tv_nsec);
        struct timespec alone{};
        // Not every file system records a birth time. The test asks only that both ways agree on
        // whether there is one, so it holds on either kind.
        const bool kept = real.birthTimeAt(AT_FDCWD, path, alone) == 0;
        // This has to be an ASSERT: the lines below dereference birth whenever the separate call
        // succeeded.
        ASSERT_EQ(birth.has_value(), kept);
        if (kept) {
            EXPECT_EQ(birth->tv_sec, alone.tv_sec);
            EXPECT_EQ(birth->tv_nsec, alone.tv_nsec);
        }
        ++items;
    }
    // Guards the loop itself: with an empty or missing tree it would compare nothing and pass.
    EXPECT_GT(items, 10);
    struct stat missing{};
    std::optional<struct timespec> noBirth;
    const QByteArray gone = QFile::encodeName(tree + QStringLiteral("/no such item"));
    EXPECT_EQ(real.sizeStatAt(AT_FDCWD, gone, missing), -ENOENT);
    EXPECT_EQ(real.statWithBirthAt(AT_FDCWD, gone, missing, noBirth), -ENOENT);
    EXPECT_FALSE(noBirth);
}

// With no obstacle set, everything must go, hidden and odd entries included, and the links must go
// as links while what they point to stays.
TEST_F(CoreFixture, RemovesTheCatalogueAndOnlyIt)
{
    const CleanerSafetyPolicy policy(fake.profile(), fs);
    const RemovalTotals totals = removeTree(policy);
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
    EXPECT_TRUE(leftInTree().isEmpty()) << leftInTree().join(QLatin1Char(',')).toStdString();
    // The hard link into the victim went as a name; its data stays with the victim.
    EXPECT_EQ(totals.bytesFreed, catalogueBytes);
    EXPECT_EQ(totals.itemsLeft, 0u);
    EXPECT_TRUE(QFile::exists(fake.victim() + QStringLiteral("/hard.txt")));
}

// Each hook changes an item between the remover's look at it and its action on it. The remover
// must notice, leave what took the item's place, and claim no bytes for it.
TEST_F(CoreFixture, ItemsChangingBeforeTheyGoAreLeftAndNotCounted)
{
    const CleanerSafetyPolicy policy(fake.profile(), fs);
    // Counts looks at one file only, as && reaches the increment just when call and name have
    // matched. The number 3 follows the remover's present sequence of looks; a stat added or
    // dropped there moves the swap to another moment, and the number must move with it.
    int turnsLooks = 0;
    fs.before = [&](Call call, const QByteArray& name) {
        if (call == Call::openDirectory && name == "swap-to-link")
            swapForLink("swap-to-link");
        // The file goes just before the remover's own unlink, which then finds nothing. Its bytes
        // were freed by someone else and must not be claimed.
        if (call == Call::unlink && name == "vanishing.txt")
            QFile::remove(tree + QStringLiteral("/vanishing.txt"));
        // The third look at the file is the one right before the unlink.
        if (call == Call::stat && name == "turns-to-link.txt" && ++turnsLooks == 3) {
            QFile::remove(tree + QStringLiteral("/turns-to-link.txt"));
            QFile::link(fake.victim() + QStringLiteral("/secret.txt"), tree + QStringLiteral("/turns-to-link.txt"));
        }
    };
    const RemovalTotals totals = removeTree(policy);
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
    // The 14 bytes are in the folder that was moved aside; 15 and 16 belong to the file that
    // vanished and the one that became a link.
    EXPECT_EQ(totals.bytesFreed, catalogueBytes - 14 - 15 - 16);
    const QStringList left = leftInTree();
    EXPECT_TRUE(left.contains(QStringLiteral("swap-to-link")));       // the link that took its place
    EXPECT_TRUE(left.contains(QStringLiteral("swap-to-link-moved"))); // the folder, never looked at
    EXPECT_TRUE(left.contains(QStringLiteral("turns-to-link.txt")));
    // It is gone because the hook deleted it, not through the remover, which is why its size is
    // missing from the total above.
    EXPECT_FALSE(left.contains(QStringLiteral("vanishing.txt")));
}

// Four separate reasons to keep an item meet in one run: a failed unlink, a folder that can't be
// opened, a folder on another device and a protected file. Everything else must still go.
TEST_F(CoreFixture, FailuresOtherDevicesAndProtectedItemsStay)
{
    fake.write(QStringLiteral(".gitconfig"), "[user]\n");
    // The alias is a second name of .gitconfig under a path that looks like ordinary data. The
    // path gives no reason to keep it, so it has to be recognised by the file it leads to.
    ASSERT_EQ(::link(QFile::encodeName(fake.path(QStringLiteral(".gitconfig"))).constData(),
                     QFile::encodeName(tree + QStringLiteral("/nested/gitconfig-alias")).constData()),
              0);
    const CleanerSafetyPolicy policy(fake.profile(), fs);
    fs.fail(Call::unlink, "plain.txt", -EBUSY);
    fs.fail(Call::openDirectory, "deeper", -EIO);
    fs.adjustStatus = [](const QByteArray& name, struct stat& status) {
        if (name == "odd names")
            status.st_dev += 1;
    };
    const RemovalTotals totals = removeTree(policy);
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
    EXPECT_EQ(test::readFile(fake.path(QStringLiteral(".gitconfig"))), QByteArray("[user]\n"));
    // Kept are plain.txt with 1000 bytes, data.bin with 5000 and the "odd names" folder with 11.
    // The alias needs no term: it was made after the catalogue was summed.
    EXPECT_EQ(totals.bytesFreed, catalogueBytes - 1000 - 5000 - 11);
    EXPECT_TRUE(QFile::exists(tree + QStringLiteral("/plain.txt")));
    EXPECT_TRUE(QFile::exists(tree + QStringLiteral("/nested/deeper/data.bin")));
    EXPECT_TRUE(QFile::exists(tree + QStringLiteral("/nested/gitconfig-alias")));
    EXPECT_TRUE(QFile::exists(tree + QStringLiteral("/odd names/with space & ünïcødé.txt")));
    // A lower bound, because the folders around kept items have to stay too and may be counted
    // along with the four.
    EXPECT_GE(totals.itemsLeft, 4u);
}

// The policy's refusal must come before any action: the unlink count shows that no removal was
// even tried, and the fingerprint shows that the tree is unchanged.
TEST_F(CoreFixture, NothingIsRemovedForAPrivilegedUser)
{
    CleanerProfile profile = fake.profile();
    profile.privileged = true;
    const CleanerSafetyPolicy policy(profile, fs);
    const QByteArray before = test::FakeHome::fingerprint(tree);
    const RemovalTotals totals = removeTree(policy);
    EXPECT_EQ(totals.bytesFreed, 0u);
    EXPECT_EQ(totals.itemsRemoved, 0u);
    EXPECT_EQ(fs.unlinkCount, 0);
    EXPECT_EQ(test::FakeHome::fingerprint(tree), before);
}

TEST_F(CoreFixture, TreesDeeperThanTheLimitAreLeftNotHalfFollowed)
{
    QString deep = fake.path(QStringLiteral("deep"));
    // Twenty levels past the limit, so the bottom file lies well out of the remover's reach.
    for (int level = 0; level < TreeRemover::maxDepth + 20; ++level)
        deep += QStringLiteral("/d");
    ASSERT_TRUE(QDir().mkpath(deep));
    test::writeFile(deep + QStringLiteral("/bottom.txt"), "bottom");
    test::writeFile(fake.path(QStringLiteral("deep/top.txt")), "top");

    const CleanerSafetyPolicy policy(fake.profile(), fs);
    // removeEntry() takes the open parent and a name, so the home is opened here and "deep" is
    // removed as an entry of it.
    const DirectoryHandle home = open(fake.home());
    TreeRemover remover(fs, policy);
    // False reports that something was left. What lies within the limit goes all the same, as
    // top.txt shows, while the part below it stays whole.
    EXPECT_FALSE(remover.removeEntry(home.fd(), "deep"));
    EXPECT_FALSE(QFile::exists(fake.path(QStringLiteral("deep/top.txt"))));
    EXPECT_EQ(test::readFile(deep + QStringLiteral("/bottom.txt")), QByteArray("bottom"));
    EXPECT_GT(remover.totals().itemsLeft, 0u);
}

} // namespace
