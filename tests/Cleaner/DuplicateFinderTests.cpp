#include "QuorvelKit/Cleaner/DuplicateFinderEngine.h"
#include "QuorvelKit/Foundation/TrashError.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvel;

namespace {

// Gives size bytes of fill, with the single byte at differAt raised by one: content('l', 9000,
// 6000) is all 'l' except an 'm' at index 6000. A negative differAt leaves the content plain;
// otherwise it must be below size.
QByteArray content(char fill, qsizetype size, qsizetype differAt = -1)
{
    QByteArray bytes(size, fill);
    if (differAt >= 0)
        bytes[differAt] = char(fill + 1);
    return bytes;
}

// Holds the state that the engines' callbacks reach through a captured this, so an engine must not
// outlive the fixture that built it. Member order matters too: profile is initialised from fake,
// which therefore has to be declared first.
class DuplicateFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    // Copied into an engine when engine() runs. A test that swaps in a new script must do so
    // before it scans, because an engine already built keeps the old one.
    std::shared_ptr<test::ScriptedFsOps> fs = std::make_shared<test::ScriptedFsOps>();
    CleanerProfile profile = fake.profile();
    // Taken by the move callback around refused, trashed and trashedCount, so moves may come from
    // another thread. The tests read these after result() has returned, and do so without the
    // lock.
    QMutex trashLock;
    QStringList trashed;     // paths moved, in order
    QSet<QString> refused;   // paths the Trash refuses
    // Numbers the rename targets. It goes up even when the rename then fails, and it is not reset
    // between the cases of one test, so target names are not reused.
    int trashedCount = 0;

    // Builds a fresh engine on every call, wired to the fixture's current file system. The profile
    // is fetched through a callback instead of being copied here, so the engine gets whatever the
    // member holds at the time it asks.
    std::unique_ptr<DuplicateFinderEngine> engine()
    {
        DuplicateFinderEngine::Dependencies dependencies;
        dependencies.fs = fs;
        dependencies.profile = [this] { return profile; };
        dependencies.moveItemToTrash = [this](const QString& path, double timeout) {
            // Pins the timeout that the engine hands to the Trash; a change of that value in the
            // engine fails here on each move.
            EXPECT_EQ(timeout, 8.0);
            const QMutexLocker lock(&trashLock);
            // A refusal throws before anything is renamed or recorded. The locker releases the
            // mutex as the exception leaves the callback, so the next move does not deadlock.
            if (refused.contains(path))
                throw TrashError(path, QStringLiteral("refused"));
            const QString target = fake.root() + QStringLiteral("/trashed-") + QString::number(trashedCount++);
            if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
                throw TrashError(path, QStringLiteral("gone"));
            // Reached after a successful rename, so trashed lists files that really left their
            // place, not mere attempts.
            trashed.append(path);
        };
        return std::make_unique<DuplicateFinderEngine>(std::move(dependencies));
    }

    // Runs one whole scan and waits for it. No value for roots means the engine's default folders,
    // whereas an empty list means no folders at all. With events null the progress callback stays
    // empty.
    QList<DuplicateGroup> scan(std::optional<QStringList> roots, QList<DuplicateScanProgress>* events = nullptr)
    {
        DuplicateFinderEngine::ProgressCallback progress;
        if (events)
            progress = [events](const DuplicateScanProgress& p) { events->append(p); };
        // The temporary engine lives until the end of this full expression, so it is still there
        // while result() blocks. Storing the future and returning from it later would destroy the
        // engine first.
        return engine()->scanForDuplicates(std::move(roots), progress).result();
    }
    QList<DuplicateGroup> scanHome() { return scan(QStringList{fake.home()}); }

    // Makes a second name for the same stored file, creating the parent folder first since link()
    // does not: for "Pictures/song-link.ogg" the section call drops the last part and leaves the
    // Pictures folder. The ASSERT leaves this helper alone, not the calling test.
    void hardLink(const QString& from, const QString& to)
    {
        QDir().mkpath(fake.path(to).section(QLatin1Char('/'), 0, -2));
        ASSERT_EQ(::link(QFile::encodeName(fake.path(from)).constData(), QFile::encodeName(fake.path(to)).constData()), 0);
    }

    void setModified(const QString& relative, time_t unixSeconds)
    {
        // Set outright: a rewrite within one clock tick of the file system keeps the old time.
        struct timespec times[2] = {{unixSeconds, 0}, {unixSeconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(fake.path(relative)).constData(), times, 0), 0);
    }

    // The group's paths relative to the home folder, in their order, "*" marking selected ones.
    QStringList describe(const DuplicateGroup& group) const
    {
        QStringList out;
        // Cuts the home path and the slash after it, so the entries must lie below the home
        // folder. A selected copy in Downloads comes out as "*Downloads/report.pdf".
        for (const DuplicateFileEntry& file : group.files)
            out.append((file.isSelected ? QStringLiteral("*") : QString()) + file.id.mid(fake.home().size() + 1));
        return out;
    }
    // Returns a pointer into the caller's list, or null if no group holds the path. The list must
    // be a named one that stays unchanged while the pointer is used; a temporary would leave it
    // dangling.
    const DuplicateGroup* groupWith(const QList<DuplicateGroup>& groups, const QString& relative) const
    {
        for (const DuplicateGroup& group : groups) {
            for (const DuplicateFileEntry& file : group.files) {
                if (file.id == fake.path(relative))
                    return &group;
            }
        }
        return nullptr;
    }
};

// One scan covers all the cases below, so the group count and the progress numbers at the end
// depend on every file written here. Adding or removing one means recounting them.
TEST_F(DuplicateFixture, GroupsOnlyWholeContentCopiesAndTellsHardLinks)
{
    // Copies in the preferred folders: Documents is kept over Downloads and Desktop.
    fake.write(QStringLiteral("Downloads/report.pdf"), content('r', 5000));
    fake.write(QStringLiteral("Documents/report.pdf"), content('r', 5000));
    fake.write(QStringLiteral("Desktop/report copy.pdf"), content('r', 5000));
    // The same first 4 KiB, then different in the last 4 KiB: no group.
    fake.write(QStringLiteral("Documents/late-a.bin"), content('l', 9000));
    // The last 4 KiB of 9000 bytes start at 4904, so the changed byte at 6000 falls inside them.
    fake.write(QStringLiteral("Documents/late-b.bin"), content('l', 9000, 6000));
    // The same first and last 4 KiB, different in the middle: no group.
    fake.write(QStringLiteral("Documents/middle-a.bin"), content('i', 20000));
    // Byte 10000 lies beyond the first 4096 bytes and before 15904, where the last 4 KiB begin, so
    // neither edge shows the difference and the whole content has to be compared.
    fake.write(QStringLiteral("Documents/middle-b.bin"), content('i', 20000, 10000));
    // The same first 4 KiB, different sizes: no group.
    fake.write(QStringLiteral("Documents/long.bin"), content('s', 8192));
    fake.write(QStringLiteral("Documents/longer.bin"), content('s', 8193));
    // Empty files, hidden files and anything in hidden folders never take part.
    fake.write(QStringLiteral("Documents/empty-1"), {});
    fake.write(QStringLiteral("Documents/empty-2"), {});
    fake.write(QStringLiteral("Documents/.hidden.pdf"), content('r', 5000));
    fake.write(QStringLiteral(".secret/report.pdf"), content('r', 5000));
    // Two paths of one stored file: already hard-linked, nothing to free.
    fake.write(QStringLiteral("Music/song.ogg"), content('m', 3000));
    hardLink(QStringLiteral("Music/song.ogg"), QStringLiteral("Pictures/song-link.ogg"));
    // Two hard links and a separate copy.
    fake.write(QStringLiteral("Documents/photo.jpg"), content('p', 7000));
    hardLink(QStringLiteral("Documents/photo.jpg"), QStringLiteral("Downloads/photo-link.jpg"));
    fake.write(QStringLiteral("Downloads/photo-copy.jpg"), content('p', 7000));
    // Files inside a program's folder tree count like any other.
    fake.write(QStringLiteral("Applications/Tool.AppImage.d/data.bin"), content('d', 100));
    fake.write(QStringLiteral("data-copy.bin"), content('d', 100));

    QList<DuplicateScanProgress> events;
    const QList<DuplicateGroup> groups = scan(QStringList{fake.home()}, &events);
    // The groups are report, song, photo and data. The fully hard-linked song pair is still
    // listed, though it frees nothing.
    ASSERT_EQ(groups.size(), 4);

    const DuplicateGroup* report = groupWith(groups, QStringLiteral("Documents/report.pdf"));
    ASSERT_TRUE(report);
    EXPECT_EQ(describe(*report), (QStringList{QStringLiteral("Documents/report.pdf"), QStringLiteral("*Desktop/report copy.pdf"),
                                              QStringLiteral("*Downloads/report.pdf")}));
    EXPECT_EQ(report->sizeBytes, 5000u);
    EXPECT_FALSE(report->alreadyHardlinked);
    // Two selected copies of 5000 bytes each; the kept one in Documents is not counted.
    EXPECT_EQ(report->reclaimableBytes(), 10000u);
    // A SHA-256 written in hexadecimal has 64 digits, and the next check requires them in lower
    // case.
    EXPECT_EQ(report->id.size(), 64);
    EXPECT_EQ(report->id, report->id.toLower());

    const DuplicateGroup* song = groupWith(groups, QStringLiteral("Music/song.ogg"));
    ASSERT_TRUE(song);
    EXPECT_TRUE(song->alreadyHardlinked);
    EXPECT_EQ(song->reclaimableBytes(), 0u);
    for (const DuplicateFileEntry& file : song->files)
        EXPECT_FALSE(file.isSelected);

    // The kept copy's own hard link frees nothing; only the separate copy counts.
    const DuplicateGroup* photo = groupWith(groups, QStringLiteral("Documents/photo.jpg"));
    ASSERT_TRUE(photo);
    EXPECT_FALSE(photo->alreadyHardlinked);
    EXPECT_EQ(describe(*photo).first(), QStringLiteral("Documents/photo.jpg"));
    // Both other paths are selected, the hard link included, yet the sum below is 7000 and not
    // 14000, because that link shares its stored file with the kept copy.
    EXPECT_EQ(photo->files.at(1).isSelected && photo->files.at(2).isSelected, true);
    EXPECT_EQ(photo->reclaimableBytes(), 7000u);

    EXPECT_TRUE(groupWith(groups, QStringLiteral("data-copy.bin")));
    // Largest reclaimable first.
    EXPECT_EQ(groups.first().id, report->id);
    EXPECT_EQ(groups.last().reclaimableBytes(), 0u);

    // Size buckets: report ×3, late ×2, middle ×2, song ×2, photo ×3, data ×2 (long/longer differ in size).
    // The first and last 4 KiB drop the late pair; the whole content drops the middle pair.
    const QList<DuplicateScanProgress> expected{
        {DuplicateScanStage::sizeGrouping, 14, 14},
        {DuplicateScanStage::partialHash, 12, 12},
        {DuplicateScanStage::fullHash, 10, 10},
        {DuplicateScanStage::done, 10, 4},
    };
    // Compares the complete list, so an extra, missing or reordered event fails as well. The ten
    // files that remain are 3 reports, 2 songs, 3 photos and 2 data files, in four groups.
    EXPECT_EQ(events, expected);

    // Shown relative to the home folder; a path outside it whole.
    EXPECT_EQ(report->files.first().displayPath(fake.home()), QStringLiteral("~/Documents/report.pdf"));
    // Home without its last character is still a prefix of the path as text, but not a folder
    // above it. A plain prefix test would shorten the path wrongly here.
    EXPECT_EQ(report->files.first().displayPath(fake.home().chopped(1)), report->files.first().id);
}

// Files whose first and last 4 KiB agree are told apart by the rest: the
// copies compared side by side, and in a bucket too large for that, by their
// SHA-256 alone. Each group is named by its content's SHA-256 either way.
TEST_F(DuplicateFixture, TheSameEdgesNeverMakeCopiesOfDifferentFiles)
{
    struct Family {
        const char* name;
        int copies;
        qsizetype differAt; // -1: the plain content
    };
    struct Case {
        const char* what;
        qsizetype size;
        QList<Family> families;
    };
    // Sizes and offsets are built from the engine's own read chunk, so the differences stay on the
    // intended side of a chunk boundary if that size changes.
    const qsizetype mib = DuplicateFinderEngine::readChunkBytes;
    // The offsets avoid both edges. In 20000 bytes the last 4 KiB start at 15904, and "last"
    // differs at 15903, the byte just before them. In the second case c departs at the first byte
    // of the second chunk and b seven bytes into the third. The third case puts 18 files of equal
    // size and edges into one bucket.
    const QList<Case> cases{
        {"side by side", 20000, {{"same", 2, -1}, {"other", 2, 10000}, {"single", 1, 15000}, {"last", 2, 19999 - 4096}}},
        {"a class splits off past the first piece", 3 * mib, {{"a", 3, -1}, {"b", 2, 2 * mib + 7}, {"c", 1, mib}}},
        {"too many to compare side by side", 30000, {{"x", 9, -1}, {"y", 9, 12345}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's files, which would otherwise form groups of their own in this
        // scan.
        QDir(fake.path(QStringLiteral("Documents"))).removeRecursively();
        QHash<QString, QString> digestOf; // family name to its content's SHA-256
        for (const Family& family : c.families) {
            const QByteArray bytes = content('e', c.size, family.differAt);
            digestOf.insert(QLatin1String(family.name),
                            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
            for (int copy = 0; copy < family.copies; ++copy)
                fake.write(QStringLiteral("Documents/%1-%2").arg(QLatin1String(family.name)).arg(copy), bytes);
        }
        QHash<QString, QStringList> found; // SHA-256 to the names in its group
        for (const DuplicateGroup& group : scanHome()) {
            QStringList names;
            for (const DuplicateFileEntry& file : group.files)
                names.append(file.id.section(u'/', -1));
            // Sorted because the engine orders a group by its keep-first rules, which may depend
            // on creation dates, while this test is about membership.
            names.sort();
            found.insert(group.id, names);
        }
        QHash<QString, QStringList> expected;
        for (const Family& family : c.families) {
            // A family with one copy must not appear at all, either alone or merged into another
            // family's group.
            if (family.copies < 2)
                continue;
            QStringList names;
            // These names are already in sorted order while the copy number has one digit. A
            // number of 10 would sort before 2, and this list would then need sorting too.
            for (int copy = 0; copy < family.copies; ++copy)
                names.append(QStringLiteral("%1-%2").arg(QLatin1String(family.name)).arg(copy));
            expected.insert(digestOf.value(QLatin1String(family.name)), names);
        }
        EXPECT_EQ(found, expected);
    }
}

// An empty list of roots must not be taken for the default folders: the two equal files in
// Documents would show up as a group if it were. A root that does not exist gives an empty result,
// not an error.
TEST_F(DuplicateFixture, NoRootsScansNothingButStillReportsEveryStage)
{
    fake.write(QStringLiteral("Documents/a"), "same");
    fake.write(QStringLiteral("Documents/b"), "same");
    QList<DuplicateScanProgress> events;
    EXPECT_TRUE(scan(QStringList{}, &events).isEmpty());
    const QList<DuplicateScanProgress> expected{{DuplicateScanStage::sizeGrouping, 0, 0},
                                                {DuplicateScanStage::partialHash, 0, 0},
                                                {DuplicateScanStage::fullHash, 0, 0},
                                                {DuplicateScanStage::done, 0, 0}};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(scan(QStringList{fake.path(QStringLiteral("missing"))}).isEmpty());
}

TEST_F(DuplicateFixture, NestedRepeatedAndLinkedRootsListEachFileOnce)
{
    fake.write(QStringLiteral("Documents/a.txt"), "one content");
    fake.write(QStringLiteral("Documents/sub/b.txt"), "one content");
    fake.link(QStringLiteral("docs-link"), fake.path(QStringLiteral("Documents/sub")));
    // The roots reach b.txt four ways: directly, through its parent, through the parent with a
    // trailing slash, and through the symbolic link. The group must still hold two entries, or one
    // file would pass for its own duplicate.
    const QList<DuplicateGroup> groups = scan(QStringList{
        fake.path(QStringLiteral("Documents/sub")), fake.path(QStringLiteral("Documents")),
        fake.path(QStringLiteral("Documents/")), fake.path(QStringLiteral("docs-link"))});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(describe(groups.first()),
              (QStringList{QStringLiteral("Documents/a.txt"), QStringLiteral("*Documents/sub/b.txt")}));

    // The rule without any scan: /x/y is covered by /x, "/x/" repeats it, "/z/../w" is reduced to
    // /w, and a relative path is dropped. The remaining roots keep the order they were given in.
    EXPECT_EQ(DuplicateFinderEngine::walkedRoots({QStringLiteral("/x/y"), QStringLiteral("/x"), QStringLiteral("/x/"),
                                                  QStringLiteral("/z/../w"), QStringLiteral("relative")}),
              (QStringList{QStringLiteral("/x"), QStringLiteral("/w")}));
}

// The roots are walked side by side, yet met in the order they are given:
// among groups that free as much, the one whose first copy lies in the root
// named first comes first, and a stored file reached from two roots is one
// stored file, already hard-linked.
TEST_F(DuplicateFixture, RootsWalkedSideBySideAreMetInTheirOrder)
{
    // Each frees 600 bytes: two copies of 600 in one root, three of 300 in the other.
    fake.write(QStringLiteral("one/wide-a"), content('w', 600));
    fake.write(QStringLiteral("one/wide-b"), content('w', 600));
    fake.write(QStringLiteral("two/narrow-a"), content('n', 300));
    fake.write(QStringLiteral("two/narrow-b"), content('n', 300));
    fake.write(QStringLiteral("two/narrow-c"), content('n', 300));
    fake.write(QStringLiteral("one/song.ogg"), content('s', 500));
    hardLink(QStringLiteral("one/song.ogg"), QStringLiteral("two/song-link.ogg"));
    const QString one = fake.path(QStringLiteral("one"));
    const QString two = fake.path(QStringLiteral("two"));
    // Each pair holds the root order and the fill letter of the group expected first. Swapping the
    // roots over the same files must swap the first two groups.
    for (const auto& [roots, first] : {std::pair{QStringList{one, two}, 'w'}, std::pair{QStringList{two, one}, 'n'}}) {
        SCOPED_TRACE(roots.first().toStdString());
        const QList<DuplicateGroup> groups = scan(roots);
        ASSERT_EQ(groups.size(), 3);
        EXPECT_EQ(groups.at(0).reclaimableBytes(), 600u);
        EXPECT_EQ(groups.at(1).reclaimableBytes(), 600u);
        // Both leading groups free 600 bytes, so the file size tells them apart: 600 for the 'w'
        // pair, 300 for the three 'n' files.
        EXPECT_EQ(groups.at(0).sizeBytes, first == 'w' ? 600u : 300u);
        // The linked pair frees nothing and so comes last for either root order. Its two paths lie
        // in different roots and still end up in one group.
        EXPECT_TRUE(groups.at(2).alreadyHardlinked);
        EXPECT_EQ(groups.at(2).files.size(), 2);
    }
}

TEST_F(DuplicateFixture, DefaultRootsAreTheUserFoldersWithoutTheHomeFolderItself)
{
    // A folder switched off by pointing it at the home folder (Desktop here)
    // must not make the whole home a root.
    profile.userDirs = XdgUserDirs::parse(QByteArrayView("XDG_DESKTOP_DIR=\"$HOME/\"\n"
                                                         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                                         "XDG_VIDEOS_DIR=\"$HOME/Dokumente/Filme\"\n"),
                                          fake.home());
    // Two equal files directly in the home folder: if home itself became a root, they would form a
    // second group and break the count below.
    fake.write(QStringLiteral("loose-a"), "at the top of home");
    fake.write(QStringLiteral("loose-b"), "at the top of home");
    fake.write(QStringLiteral("Downloads/x.iso"), content('i', 4097));
    fake.write(QStringLiteral("Dokumente/x.iso"), content('i', 4097));
    fake.write(QStringLiteral("Dokumente/Filme/x.iso"), content('i', 4097));
    const QList<DuplicateGroup> groups = scan(std::nullopt);
    ASSERT_EQ(groups.size(), 1);
    // Localised folder names rank by what they are; the nested videos folder is walked once.
    EXPECT_EQ(describe(groups.first()),
              (QStringList{QStringLiteral("Dokumente/x.iso"), QStringLiteral("*Dokumente/Filme/x.iso"),
                           QStringLiteral("*Downloads/x.iso")}));
}

// A file whose read fails partway must leave its group without disturbing the others, so a and b
// are still expected together after each failure of c.
TEST_F(DuplicateFixture, AFileThatCannotBeReadInFullDropsOut)
{
    struct Case {
        const char* what;
        bool failsOpen;
        qint64 offset;  // of the scripted read
        qint64 answer;  // -errno, or the bytes a short read gives
    };
    const qint64 mib = DuplicateFinderEngine::readChunkBytes;
    // An answer of 100 at offset 0 is a first read that stops short, and 0 at the second chunk is
    // an end of file long before the size promised. The first case fails the open, so its offset
    // is not used.
    const Case cases[] = {
        {"open refused", true, 0, -EACCES},
        {"first read fails", false, 0, -EIO},
        {"partial read comes up short", false, 0, 100},
        {"read fails past the first chunk", false, mib, -EIO},
        {"file ends early", false, mib, 0},
    };
    // Three copies of 2.5 MiB whose later chunks differ only in c: a digest
    // of what was read before a failure would wrongly match.
    fake.write(QStringLiteral("Documents/a"), content('x', 2 * mib + mib / 2));
    fake.write(QStringLiteral("Documents/b"), content('x', 2 * mib + mib / 2));
    fake.write(QStringLiteral("Documents/c"), content('x', 2 * mib + mib / 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new script for each case, so that failures from earlier cases do not add up. It has to
        // be in place before scanHome(), which builds the engine.
        fs = std::make_shared<test::ScriptedFsOps>();
        if (c.failsOpen)
            fs->fail(test::ScriptedFsOps::Call::openFile, "c", int(c.answer));
        else
            fs->failRead("c", c.offset, c.answer);
        const QList<DuplicateGroup> groups = scanHome();
        ASSERT_EQ(groups.size(), 1);
        // All three files are written with identical bytes, so c is absent because of its scripted
        // failure and not because of its content.
        EXPECT_EQ(describe(groups.first()), (QStringList{QStringLiteral("Documents/a"), QStringLiteral("*Documents/b")}));
    }
    // A short read in the middle is only a short read: the rest is read on.
    fs = std::make_shared<test::ScriptedFsOps>();
    // The read at the second chunk gives 10 bytes, and the engine has to go on from there instead
    // of dropping the file, so all three copies stay together.
    fs->failRead("c", mib, 10);
    ASSERT_EQ(scanHome().size(), 1);
    EXPECT_EQ(scanHome().first().files.size(), 3);
}

// Checks the order that decides which copy is kept, since the first entry of a group is the one
// that stays. The paths are plain text; no files are created.
TEST(DuplicateRules, KeepFirstOrder)
{
    const QList<XdgUserDir> dirs = XdgUserDirs::parse(std::nullopt, QStringLiteral("/home/u"));
    // Builds an entry with just a path and, if given, a creation time; without one, createdAt is
    // left as the entry's default.
    auto entry = [](const char* path, std::optional<double> created) {
        DuplicateFileEntry e;
        e.id = QString::fromUtf8(path);
        if (created)
            e.createdAt = Date(*created);
        return e;
    };
    struct Case {
        const char* what;
        QList<DuplicateFileEntry> files;
        QStringList expected;
    };
    // In the first case the ranks run exactly against the ages: Documents is the newest at 10 and
    // still leads, while /elsewhere at 0 is the oldest and comes last. Plain path order goes by
    // character code, so "/o/B" precedes "/o/a".
    const QList<Case> cases{
        {"folder rank beats age",
         {entry("/home/u/Downloads/a", 1), entry("/home/u/Music/a", 5), entry("/home/u/Desktop/a", 9),
          entry("/home/u/Documents/a", 10), entry("/elsewhere/a", 0)},
         {"/home/u/Documents/a", "/home/u/Desktop/a", "/home/u/Music/a", "/home/u/Downloads/a", "/elsewhere/a"}},
        {"same rank: older first, dated before undated",
         {entry("/home/u/Videos/b", std::nullopt), entry("/home/u/Pictures/b", 20), entry("/home/u/Music/b", 10)},
         {"/home/u/Music/b", "/home/u/Pictures/b", "/home/u/Videos/b"}},
        {"no dates: plain path order",
         {entry("/o/b", std::nullopt), entry("/o/B", std::nullopt), entry("/o/a", std::nullopt)},
         {"/o/B", "/o/a", "/o/b"}},
        {"names in other places rank by their folder word",
         {entry("/mnt/x/downloads/f", std::nullopt), entry("/mnt/x/DOCUMENTS/f", std::nullopt)},
         {"/mnt/x/DOCUMENTS/f", "/mnt/x/downloads/f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sort works in place and the case is const, so it gets a copy.
        QList<DuplicateFileEntry> files = c.files;
        DuplicateFinderEngine::sortKeepFirst(files, dirs);
        QStringList order;
        for (const DuplicateFileEntry& file : files)
            order.append(file.id);
        EXPECT_EQ(order, c.expected);
    }
}

TEST(DuplicateRules, ReclaimableBytesCountsEachStoredFileOnceAndNeverTheKeptOne)
{
    // The device is the same throughout, so entries with equal inode numbers stand for links of
    // one stored file.
    auto file = [](quint64 inode, bool selected) {
        DuplicateFileEntry e;
        e.id = QStringLiteral("/f") + QString::number(inode) + (selected ? QStringLiteral("s") : QString());
        e.inode = inode;
        e.deviceID = 1;
        e.isSelected = selected;
        return e;
    };
    struct Case {
        const char* what;
        QList<DuplicateFileEntry> files;
        quint64 expected;
    };
    // With 100 bytes per file the expected value is 100 times the stored files freed. In the
    // second case inode 1 is kept, so its selected link adds nothing and inode 2 gives 100. In the
    // third, two selected links of inode 2 count once.
    const QList<Case> cases{
        {"two separate copies selected", {file(1, false), file(2, true), file(3, true)}, 200},
        {"a link of the kept copy frees nothing", {file(1, false), file(1, true), file(2, true)}, 100},
        {"two links of one other file free it once", {file(1, false), file(2, true), file(2, true)}, 100},
        {"everything selected: the first stays", {file(1, true), file(2, true), file(3, true)}, 200},
        {"nothing selected", {file(1, false), file(2, false)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuplicateGroup group;
        group.sizeBytes = 100;
        group.files = c.files;
        EXPECT_EQ(group.reclaimableBytes(), c.expected);
    }
    DuplicateGroup linked;
    linked.sizeBytes = 100;
    linked.alreadyHardlinked = true;
    linked.files = {file(1, false), file(1, true)};
    EXPECT_EQ(linked.reclaimableBytes(), 0u);
}

// Selects every path, which a caller may do, and checks that deletion still leaves a copy behind
// and leaves hard-linked groups alone.
TEST_F(DuplicateFixture, DeletingMovesSelectedCopiesAndAlwaysKeepsOne)
{
    fake.write(QStringLiteral("Documents/a"), content('a', 1000));
    fake.write(QStringLiteral("Downloads/a"), content('a', 1000));
    fake.write(QStringLiteral("Downloads/a2"), content('a', 1000));
    fake.write(QStringLiteral("Music/s"), content('s', 300));
    hardLink(QStringLiteral("Music/s"), QStringLiteral("Music/s-link"));
    QList<DuplicateGroup> groups = scanHome();
    ASSERT_EQ(groups.size(), 2);

    // Every copy selected: the first stays.
    for (DuplicateGroup& group : groups) {
        for (DuplicateFileEntry& file : group.files)
            file.isSelected = true;
    }
    const std::unique_ptr<DuplicateFinderEngine> finder = engine();
    // Of three copies of 1000 bytes the first stays, which gives 2000. The linked pair adds
    // nothing to the sum although both of its paths are selected.
    EXPECT_EQ(finder->deleteDuplicates(groups).result(), 2000u);
    EXPECT_EQ(trashed, (QStringList{fake.path(QStringLiteral("Downloads/a")), fake.path(QStringLiteral("Downloads/a2"))}));
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral("Documents/a"))));
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral("Music/s-link")))); // already hard-linked: untouched
    EXPECT_EQ(finder->deleteDuplicates(QList<DuplicateGroup>{}).result(), 0u);
}

// Each case changes the disk between the scan and the deletion. Trouble with the kept copy must
// stop the whole group, since moving the others could lose the last good copy; trouble with a
// selected copy skips that one alone.
TEST_F(DuplicateFixture, DeletingRechecksEachFileAndTheKeptCopyRightBeforeItsMove)
{
    struct Case {
        const char* what;
        std::function<void()> afterScan;
        QStringList expectedTrashed;
        quint64 expectedBytes;
    };
    const QList<Case> cases{
        {"as scanned", [] {}, {"Downloads/a", "Downloads/b"}, 2000},
        {"the kept copy is gone",
         [this] { QFile::remove(fake.path(QStringLiteral("Documents/a"))); }, {}, 0},
        {"the kept copy was rewritten in place",
         [this] {
             // The new content has the same 1000 bytes in length, so the size does not give the
             // rewrite away. The modification time is set explicitly to make sure that it differs
             // from the scanned one.
             fake.write(QStringLiteral("Documents/a"), content('z', 1000));
             setModified(QStringLiteral("Documents/a"), 1'600'000'000);
         },
         {}, 0},
        {"a selected copy was replaced by a link to the kept one",
         [this] {
             // On this platform QFile::link makes a symbolic link. Followed, it would show the
             // kept copy's own content and look like a perfect duplicate, though it holds no
             // second copy to free.
             QFile::remove(fake.path(QStringLiteral("Downloads/a")));
             QFile::link(fake.path(QStringLiteral("Documents/a")), fake.path(QStringLiteral("Downloads/a")));
         },
         {"Downloads/b"}, 1000},
        {"a selected copy changed size",
         [this] { fake.write(QStringLiteral("Downloads/a"), content('a', 1001)); }, {"Downloads/b"}, 1000},
        {"a selected copy is gone",
         [this] { QFile::remove(fake.path(QStringLiteral("Downloads/b"))); }, {"Downloads/a"}, 1000},
        {"the Trash refuses one",
         [this] { refused.insert(fake.path(QStringLiteral("Downloads/a"))); }, {"Downloads/b"}, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from an empty home, because the cases remove, rewrite or move the
        // files.
        QDir(fake.home()).removeRecursively();
        trashed.clear();
        refused.clear();
        fake.write(QStringLiteral("Documents/a"), content('a', 1000));
        fake.write(QStringLiteral("Downloads/a"), content('a', 1000));
        fake.write(QStringLiteral("Downloads/b"), content('a', 1000));
        const QList<DuplicateGroup> groups = scanHome();
        ASSERT_EQ(groups.size(), 1);
        c.afterScan();
        // This engine is not the one that scanned, so the group passed in has to carry what the
        // scan found. The selection is the scan's own: Documents/a kept, the two in Downloads
        // selected.
        EXPECT_EQ(engine()->deleteDuplicates(groups.first()).result(), c.expectedBytes);
        QStringList expected;
        for (const QString& relative : c.expectedTrashed)
            expected.append(fake.path(relative));
        EXPECT_EQ(trashed, expected);
    }
}

} // namespace
