/*
 * Runs the shredding engine on real files inside a throwaway home and checks what is left on disk,
 * what is answered and which steps are reported. The randomness is a counter, so the bytes of a
 * random pass can be predicted and the number of fills shows how many random chunks were drawn.
 * The fixture's engines share that counter and one settable storage answer, and the fixture
 * collects the progress calls. Targets that must be refused are placed beside a second home whose
 * fingerprint, taken before and after, has to stay equal.
 */
#include "QuorvelKit/Cleaner/SecureShredderEngine.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxStorageMediumSource.h"
#include "QuorvelKit/Platform/RandomSource.h"
#include "QuorvelKit/Platform/StorageMediumSource.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvel;

namespace {

// Bytes 1, 2, 3, ... wrapping, so every pass's contents are known; a hook
// runs before each fill (to look at the file between passes).
class FixedRandom final : public RandomSource {
public:
    // Hands out the next bytes of one running counter, so a second call continues where the first
    // stopped. The counter is eight bits wide: after 255 comes 0, and a fill of 256 bytes brings
    // it back to where it began.
    bool fill(char* data, qsizetype size) override
    {
        // The lock is held while the hook runs too, so a hook must not call fill on the same
        // object: the mutex is not recursive and the thread would wait for itself.
        const QMutexLocker lock(&m_lock);
        if (beforeFill)
            beforeFill(size);
        // The size is noted after the hook, so a hook that looks at this list sees only the
        // earlier fills.
        sizes.append(size);
        for (qsizetype i = 0; i < size; ++i)
            data[i] = char(m_next++);
        return true;
    }
    // What the next `size` bytes of fills starting from byte `first` are.
    static QByteArray expected(quint8 first, qsizetype size)
    {
        // `first` is a copy that wraps like the counter in fill: expected(255, 3) gives 255, 0, 1.
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(first++);
        return bytes;
    }

    // May stay empty, in which case fill skips it. It runs before the new bytes exist, so a file
    // read here still shows the result of the pass before.
    std::function<void(qsizetype)> beforeFill;
    // One entry for each fill, in call order. Tests read it as the list of random chunks and clear
    // it themselves between rounds.
    QList<qsizetype> sizes;

private:
    QMutex m_lock;
    quint8 m_next = 1;
};

class FixedStorage final : public StorageMediumSource {
public:
    // Empty until a test sets it. The same answer is given for every path, so a test changes the
    // storage by assigning here, even after an engine was built.
    std::optional<StorageMedium> medium;
    std::optional<StorageMedium> mediumOf(const QString&) override { return medium; }
};

// A file that can't be opened reads as empty, just like a file without content. Where that
// difference matters the tests ask exists() as well.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses lstat, which looks at the name itself: a link counts as existing even when its target is
// gone, and a link that was removed counts as gone even when its target is still there.
bool exists(const QString& path)
{
    struct stat status{};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

class ShredderFixture : public ::testing::Test {
protected:
    // The engine works on the real file system, so every file a test wants shredded has to lie in
    // here.
    test::FakeHome fake;
    std::shared_ptr<FixedRandom> random = std::make_shared<FixedRandom>();
    std::shared_ptr<FixedStorage> storage = std::make_shared<FixedStorage>();
    // Grows over all shred calls of one test and is not cleared between them, so a test with
    // several runs sees their steps one after another.
    QList<QPair<qint64, qint64>> progress;

    // Builds a new engine on each call, while the random source and the storage answer are shared.
    // What a test sets or reads on those two therefore holds across engines.
    std::unique_ptr<SecureShredderEngine> engine()
    {
        SecureShredderEngine::Dependencies dependencies;
        dependencies.fs = std::make_shared<PosixFsOps>();
        // The profile is taken once, when the engine is built, and copied into the lambda, which
        // hands out that same copy each time.
        dependencies.profile = [profile = fake.profile()] { return profile; };
        dependencies.random = random;
        dependencies.storage = storage;
        return std::make_unique<SecureShredderEngine>(std::move(dependencies));
    }

    // Shreds the paths as one run and blocks until it is over. Results come back in the order the
    // engine gives them, and `progress` is complete once this returns.
    QList<ShredResult> shred(const QStringList& paths, ShredPattern pattern = ShredPattern::quickSinglePass)
    {
        QList<ShredTarget> targets;
        for (const QString& path : paths)
            targets.append(ShredTarget::of(path));
        // The temporary engine lives until the end of the whole statement, and result() is part of
        // it, so the engine is destroyed only after the run has finished.
        return engine()->shred(targets, pattern, [this](qint64 done, qint64 total) { progress.append({done, total}); })
            .result();
    }
};

TEST(ShredPatternTest, PassesFollowEachPattern)
{
    using shredding::passKind;
    EXPECT_EQ(shredding::passCount(ShredPattern::quickSinglePass), 1);
    EXPECT_EQ(shredding::passCount(ShredPattern::dod5220), 3);
    EXPECT_EQ(shredding::passCount(ShredPattern::gutmann), 35);
    // The count-and-character constructor gives one zero byte. A string literal holding just that
    // byte would be read as an empty array.
    EXPECT_EQ(passKind(ShredPattern::dod5220, 0), ShredPassKind::fixed(QByteArray(1, '\x00')));
    EXPECT_EQ(passKind(ShredPattern::dod5220, 1), ShredPassKind::fixed(QByteArray(1, '\xFF')));
    EXPECT_EQ(passKind(ShredPattern::dod5220, 2), ShredPassKind::random());
    const QList<ShredPassKind>& gutmann = shredding::gutmannSequence();
    ASSERT_EQ(gutmann.size(), 35);
    // The random passes sit at both ends of the sequence: indexes 0 and 3 are the edges of the
    // opening group, 31 and 34 those of the closing one. The fixed patterns checked below start
    // right after it at 4 and end right before it at 30.
    for (int i : {0, 3, 31, 34})
        EXPECT_TRUE(gutmann.at(i).isRandom()) << i;
    EXPECT_EQ(gutmann.at(4), ShredPassKind::fixed(QByteArray("\x55\x55\x55", 3)));
    EXPECT_EQ(gutmann.at(6), ShredPassKind::fixed(QByteArray("\x92\x49\x24", 3)));
    EXPECT_EQ(gutmann.at(30), ShredPassKind::fixed(QByteArray("\xDB\x6D\xB6", 3)));
    // An index past the 35 passes answers with a random pass instead of reading outside the list.
    EXPECT_TRUE(passKind(ShredPattern::gutmann, 40).isRandom());
    // The raw value is the full text with its pass count, and a shortened name finds nothing.
    EXPECT_EQ(fromRaw<ShredPattern>(u"DoD 5220.22-M (3-pass)"), ShredPattern::dod5220);
    EXPECT_FALSE(fromRaw<ShredPattern>(u"Gutmann"));
}

// Calls writePass directly on an open descriptor, without the checks a whole shred makes first. An
// empty string is its answer for success, and the file stays in place so that its bytes can be
// read after each pass.
TEST_F(ShredderFixture, PassWritesRandomChunksAndRestartsFixedPatternsInEveryChunk)
{
    const QString path = fake.path(QStringLiteral("pass.bin"));
    fake.write(QStringLiteral("pass.bin"), QByteArray(2 * 1048576 + 5, 'x'));
    // Opened without O_TRUNC, so the old bytes stay until a pass overwrites them. Both passes
    // below use this one descriptor, which means a pass has to begin at the start of the file and
    // not where the previous one ended.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);

    // A random pass: chunks of 1 MiB and a short last one, each drawn anew.
    EXPECT_EQ(SecureShredderEngine::writePass(fd, 2 * 1048576 + 5, ShredPassKind::random(), *random), QString());
    EXPECT_EQ(random->sizes, (QList<qsizetype>{1048576, 1048576, 5}));
    // The counter starts at 1, and 1,048,576 is 4096 times 256, so it is back at 1 after each full
    // chunk: (1 + 1048576) % 256 = 1. The last five bytes are therefore 1, 2, 3, 4, 5.
    QByteArray expected = FixedRandom::expected(1, 1048576);
    expected += FixedRandom::expected(quint8((1 + 1048576) % 256), 1048576);
    expected += FixedRandom::expected(quint8((1 + 2 * 1048576) % 256), 5);
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print two arrays of 2 MiB each.
    EXPECT_TRUE(readAll(path) == expected);

    // A three-byte pattern starts again at its first byte after a full chunk
    // (1,048,576 is not a multiple of three).
    EXPECT_EQ(SecureShredderEngine::writePass(fd, 1048578, ShredPassKind::fixed(QByteArray("\x92\x49\x24", 3)), *random),
              QString());
    const QByteArray bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 2 * 1048576 + 5); // the length never changes
    EXPECT_EQ(quint8(bytes.at(1)), 0x49);
    // 1048575 is 3 times 349525, so the first chunk ends on the pattern's first byte. Had the
    // pattern run on, the next byte would be 0x49 and the one after it 0x24. Starting again gives
    // 0x92 and 0x49, which is what the next two lines tell apart.
    EXPECT_EQ(quint8(bytes.at(1048575)), 0x92);
    EXPECT_EQ(quint8(bytes.at(1048576)), 0x92);
    EXPECT_EQ(quint8(bytes.at(1048577)), 0x49);
    // The pass covered 1,048,578 bytes, indexes 0 to 1048577. The byte after them still holds the
    // 3 from the random pass, where the pattern would have put 0x24.
    EXPECT_EQ(bytes.at(1048578), expected.at(1048578)); // beyond the pass: untouched
    ::close(fd);
}

TEST_F(ShredderFixture, DoDOverwritesEachPassFullyThenRemovesTheFile)
{
    const QString path = fake.path(QStringLiteral("Documents/report.pdf"));
    // One byte more than a chunk, so each pass needs a full chunk and a rest of one byte.
    fake.write(QStringLiteral("Documents/report.pdf"), QByteArray(1048577, 'r'));
    // The random pass comes third: by then the file is 0xFF from end to end.
    QByteArray seen;
    // Only the first fill is looked at. By the second one the random pass has already replaced the
    // first chunk, and the file would no longer be of one value.
    random->beforeFill = [&](qsizetype) {
        if (seen.isEmpty())
            seen = readAll(path);
    };
    const QList<ShredResult> results = shred({path}, ShredPattern::dod5220);
    EXPECT_EQ(results, (QList<ShredResult>{{path, true, std::nullopt}}));
    EXPECT_TRUE(seen == QByteArray(1048577, '\xFF'));
    // Only the third pass draws random bytes. The two fixed passes leave no entry here.
    EXPECT_EQ(random->sizes, (QList<qsizetype>{1048576, 1}));
    EXPECT_FALSE(exists(path));
    EXPECT_TRUE(QDir(fake.path(QStringLiteral("Documents"))).isEmpty()); // no random-named file left
    // A step stands for a finished file and not for a pass: three passes over one file report
    // once.
    EXPECT_EQ(progress, (QList<QPair<qint64, qint64>>{{1, 1}}));
}

// Counts random passes through the fills they cause. A ten-byte file needs one fill per random
// pass and an empty file none, so the list holds as many tens as the pattern has random passes.
TEST_F(ShredderFixture, EveryPatternDrawsOneRandomChunkPerRandomPass)
{
    const struct {
        ShredPattern pattern;
        qsizetype randomPasses;
    } cases[] = {{ShredPattern::quickSinglePass, 1}, {ShredPattern::dod5220, 1}, {ShredPattern::gutmann, 8}};
    for (const auto& c : cases) {
        // The source is shared by all rounds, and the files are written anew because the round
        // before removed them.
        random->sizes.clear();
        fake.write(QStringLiteral("small.txt"), QByteArray(10, 's'));
        fake.write(QStringLiteral("empty.txt"), QByteArray());
        const QList<ShredResult> results =
            shred({fake.path(QStringLiteral("small.txt")), fake.path(QStringLiteral("empty.txt"))}, c.pattern);
        ASSERT_EQ(results.size(), 2);
        EXPECT_TRUE(results.at(0).succeeded && results.at(1).succeeded) << rawValue(c.pattern).toStdString();
        // Parentheses matter here: they build a list of `randomPasses` entries of ten each, while
        // braces would build a list of just those two numbers.
        EXPECT_EQ(random->sizes, QList<qsizetype>(c.randomPasses, 10)) << rawValue(c.pattern).toStdString();
    }
}

// Builds one example of each kind of target that must be refused, shreds each in a run of its own
// and compares the exact message. Afterwards it checks that nothing was opened, changed or
// removed.
TEST_F(ShredderFixture, RefusesWhatIsNotOneRegularFileBeforeOpeningIt)
{
    fake.write(QStringLiteral("../victim/target.txt"), "keep me");
    fake.link(QStringLiteral("link-out"), fake.victim() + QStringLiteral("/target.txt"));
    fake.write(QStringLiteral("plain.txt"), "plain");
    fake.link(QStringLiteral("link-in"), QStringLiteral("plain.txt"));
    fake.write(QStringLiteral("original.txt"), "two names");
    // Gives the file a second name, which raises the link count seen through either of them.
    // Overwriting one name would destroy what the other one shows.
    ASSERT_EQ(::link(QFile::encodeName(fake.path(QStringLiteral("original.txt"))).constData(),
                     QFile::encodeName(fake.path(QStringLiteral("second-name.txt"))).constData()),
              0);
    // Opening a pipe for writing without a reader would fail differently (ENXIO).
    ASSERT_EQ(::mkfifo(QFile::encodeName(fake.path(QStringLiteral("pipe"))).constData(), 0600), 0);
    fake.write(QStringLiteral(".ssh/id_ed25519"), "private key");
    fake.write(QStringLiteral("Passwords.kdbx"), "vault");
    // Taken after the victim's file is in place and before the first shred, so any later
    // difference comes from the shredder.
    const QByteArray victimBefore = fake.victimFingerprint();

    // The order of the checks shows in the messages: link-out is a link as well, yet is answered
    // as protected, so the path's protection is judged before the kind of file. Documents is
    // protected itself, though files inside it may be shredded.
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {fake.path(QStringLiteral("link-in")), "Not a regular file — refused to shred"},
        {fake.path(QStringLiteral("link-out")), "Protected path — refused to shred"}, // it leads into another home
        {fake.path(QStringLiteral("second-name.txt")), "The file has other hard links — refused to shred"},
        {fake.path(QStringLiteral("pipe")), "Not a regular file — refused to shred"},
        {fake.path(QStringLiteral(".ssh/id_ed25519")), "Protected path — refused to shred"},
        {fake.path(QStringLiteral("Passwords.kdbx")), "Protected path — refused to shred"},
        {fake.path(QStringLiteral("Documents")), "Protected path — refused to shred"},
        {fake.home(), "Protected path — refused to shred"},
        {fake.victim() + QStringLiteral("/target.txt"), "Protected path — refused to shred"},
        {QStringLiteral("/etc/hostname"), "Protected path — refused to shred"},
        {fake.path(QStringLiteral("missing.txt")), "File not found"},
    };
    for (const auto& c : cases) {
        const QList<ShredResult> results = shred({c.path});
        EXPECT_EQ(results, (QList<ShredResult>{{c.path, false, QString::fromUtf8(c.message)}})) << c.path.toStdString();
    }
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
    // Both names share one content, so reading the first shows that a refusal through the second
    // left the bytes alone.
    EXPECT_EQ(readAll(fake.path(QStringLiteral("original.txt"))), "two names");
    EXPECT_EQ(readAll(fake.path(QStringLiteral("plain.txt"))), "plain");
    EXPECT_TRUE(exists(fake.path(QStringLiteral("link-out"))) && exists(fake.path(QStringLiteral("link-in")))
                && exists(fake.path(QStringLiteral("pipe"))));
    // The quick pattern is a single random pass, so one file that got as far as being overwritten
    // would have left an entry here.
    EXPECT_TRUE(random->sizes.isEmpty());
    // Refused files count and report a step; protected and missing targets do not.
    EXPECT_EQ(progress, (QList<QPair<qint64, qint64>>{{1, 1}, {1, 1}, {1, 1}}));
}

// Every file is flushed to the device after each pass: the home of this
// test lies in memory (/dev/shm) where the machine has it, so 20,001 flushes
// stay cheap.
struct MemoryHomeShredder : ShredderFixture {
    // Members are built in the order they are declared, so the variable is set before memoryHome
    // picks its folder. The base class was built earlier still, which leaves `fake` in the
    // ordinary temporary folder. A missing or read-only /dev/shm keeps the present value.
    test::ScopedEnv temporary{"TMPDIR", QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QByteArray("/dev/shm")
                                                                                             : qgetenv("TMPDIR")};
    test::FakeHome memoryHome;
};

TEST_F(MemoryHomeShredder, FolderShredsHiddenFilesAndEveryEntryWithoutCap)
{
    // 20,001 files, one of them hidden, in a folder with a hidden subfolder,
    // a link out of the tree and a pipe.
    const QString folder = memoryHome.path(QStringLiteral("Projects/old"));
    memoryHome.makeFolder(QStringLiteral("Projects/old/.git"));
    memoryHome.write(QStringLiteral("Projects/old/.git/config"), "c");
    for (int i = 0; i < 20000; ++i)
        memoryHome.write(QStringLiteral("Projects/old/f%1").arg(i), "x");
    memoryHome.write(QStringLiteral("../victim/target.txt"), "keep me");
    memoryHome.link(QStringLiteral("Projects/old/link-out"), memoryHome.victim() + QStringLiteral("/target.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe")).constData(), 0600), 0);
    const QByteArray victimBefore = memoryHome.victimFingerprint();

    SecureShredderEngine::Dependencies dependencies;
    dependencies.fs = std::make_shared<PosixFsOps>();
    dependencies.profile = [profile = memoryHome.profile()] { return profile; };
    dependencies.random = random;
    // Built by hand because the fixture's engine() takes its profile from `fake`, and this tree
    // lies in the other home. The random source is still the shared one, so its fills can be
    // counted.
    SecureShredderEngine engine(std::move(dependencies));
    const QList<ShredResult> results =
        engine.shred({ShredTarget::of(folder)}, ShredPattern::quickSinglePass, [this](qint64 done, qint64 total) {
                  progress.append({done, total});
              }).result();
    // 20,000 numbered files, the hidden config and the folder itself. The link, the pipe and the
    // .git subfolder get no result of their own, yet they go with the folder.
    ASSERT_EQ(results.size(), 20002);
    // An ASSERT stops at the first failed entry, where an EXPECT could print thousands.
    for (const ShredResult& result : results)
        ASSERT_TRUE(result.succeeded) << result.url.toStdString() << " " << result.errorMessage.value_or(QString()).toStdString();
    // The folder comes last, since it can only be removed once it is empty.
    EXPECT_EQ(results.last().url, folder);
    EXPECT_EQ(random->sizes.size(), 20001); // the hidden file was overwritten too
    EXPECT_EQ(progress.size(), 20001);
    EXPECT_EQ(progress.last(), (QPair<qint64, qint64>{20001, 20001}));
    EXPECT_FALSE(exists(folder));
    // The link in the tree was removed as a name and not followed to the file it points at.
    EXPECT_EQ(memoryHome.victimFingerprint(), victimBefore);
}

TEST_F(ShredderFixture, FolderStaysWhenOneOfItsFilesIsRefused)
{
    const QString folder = fake.path(QStringLiteral("Music/mix"));
    fake.write(QStringLiteral("Music/mix/a.ogg"), "a");
    fake.write(QStringLiteral("Music/mix/b.ogg"), "b");
    ASSERT_EQ(::link(QFile::encodeName(folder + QStringLiteral("/b.ogg")).constData(),
                     QFile::encodeName(fake.path(QStringLiteral("b-elsewhere.ogg"))).constData()),
              0);
    fake.makeFolder(QStringLiteral("Music/empty"));

    // The first folder gives one result for each file and none for itself, because the refused
    // file keeps it from being removed. The empty folder has no files and answers for itself,
    // which makes three.
    const QList<ShredResult> results = shred({folder, fake.path(QStringLiteral("Music/empty"))});
    ASSERT_EQ(results.size(), 3);
    const QString hardLink = folder + QStringLiteral("/b.ogg");
    // Searched with contains, since the order of two files in a folder depends on the directory
    // listing. The second target's result has a fixed place after them.
    EXPECT_TRUE(results.contains(ShredResult{folder + QStringLiteral("/a.ogg"), true, std::nullopt}));
    EXPECT_TRUE(results.contains(
        ShredResult{hardLink, false, QStringLiteral("The file has other hard links — refused to shred")}));
    EXPECT_EQ(results.at(2), (ShredResult{fake.path(QStringLiteral("Music/empty")), true, std::nullopt}));
    EXPECT_EQ(readAll(hardLink), "b");
    EXPECT_FALSE(exists(folder + QStringLiteral("/a.ogg")));
    EXPECT_FALSE(exists(fake.path(QStringLiteral("Music/empty"))));
    // Two files, and the empty folder's one unit (which reports no step).
    EXPECT_EQ(progress, (QList<QPair<qint64, qint64>>{{1, 3}, {2, 3}}));
}

TEST_F(ShredderFixture, SameFileTwiceIsNotFoundTheSecondTime)
{
    fake.write(QStringLiteral("twice.txt"), "t");
    const QString path = fake.path(QStringLiteral("twice.txt"));
    // The first mention removes the file, so the second meets a path that is gone. It is a failed
    // result of its own and doesn't stop the run.
    EXPECT_EQ(shred({path, path}), (QList<ShredResult>{{path, true, std::nullopt}, {path, false, QStringLiteral("File not found")}}));
    EXPECT_TRUE(shred({}).isEmpty());
}

TEST_F(ShredderFixture, CaveatNamesCopyOnWriteAndSolidStateStorage)
{
    // Asks a new engine each time. All of them hold the same storage object, so the assignments
    // below take effect at once.
    const auto caveat = [this] { return engine()->storageCaveat(fake.home()); };
    storage->medium = StorageMedium{QStringLiteral("btrfs"), true, false};
    EXPECT_TRUE(caveat().value_or(QString()).contains(QLatin1String("btrfs")));
    storage->medium = StorageMedium{QStringLiteral("ext4"), false, true};
    EXPECT_TRUE(caveat().value_or(QString()).contains(QLatin1String("solid-state")));
    storage->medium = StorageMedium{QStringLiteral("ext4"), false, false};
    // Storage that is neither copy-on-write nor solid-state gives no caveat at all, not an empty
    // text.
    EXPECT_FALSE(caveat());

    EXPECT_TRUE(LinuxStorageMediumSource::fileSystemOf(0x9123683EUL).copyOnWrite);
    EXPECT_FALSE(LinuxStorageMediumSource::fileSystemOf(0xEF53UL).copyOnWrite);
    // A partition asks its disk's queue.
    const QString sys = fake.root() + QStringLiteral("/sys");
    // The partition's folder has no queue of its own, only its parent has one. The answer for
    // 259:2 is therefore found by following the link in dev/block and then stepping up to the
    // disk.
    QDir().mkpath(sys + QStringLiteral("/devices/nvme0n1/nvme0n1p2"));
    QDir().mkpath(sys + QStringLiteral("/devices/nvme0n1/queue"));
    QDir().mkpath(sys + QStringLiteral("/dev/block"));
    QFile rotational(sys + QStringLiteral("/devices/nvme0n1/queue/rotational"));
    ASSERT_TRUE(rotational.open(QIODevice::WriteOnly));
    rotational.write("0\n");
    // Closing writes the buffered text out. Before that a reader could find the file empty.
    rotational.close();
    ASSERT_TRUE(QFile::link(sys + QStringLiteral("/devices/nvme0n1/nvme0n1p2"), sys + QStringLiteral("/dev/block/259:2")));
    EXPECT_EQ(LinuxStorageMediumSource::isSolidState(sys, 259, 2), true);
    // No link exists for 8:0, and an unknown device is answered with no value, which is different
    // from "not solid-state".
    EXPECT_EQ(LinuxStorageMediumSource::isSolidState(sys, 8, 0), std::nullopt);
}

} // namespace
