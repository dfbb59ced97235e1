/*
 * Runs the cleaner engine against a throwaway home folder and checks what it measures, removes,
 * moves to the Trash and refuses. The fixture replaces the engine's surroundings: file operations,
 * user profile, running programs, clock, open files and the move to the Trash. A test lays out
 * files, sets those members, and then scans or cleans through a fresh engine whose future is
 * waited for. Many tests take fingerprints of places that must not change before the engine runs
 * and compare them afterwards, so the order of these steps matters. The last test needs no engine
 * and checks the naming and folder rules of the temporary file sweep directly.
 */
#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "QuorvelKit/Cleaner/TemporaryFileSweep.h"
#include "QuorvelKit/Foundation/TrashHelper.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <atomic>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvel;

namespace {

constexpr double day = 86400.0;

// The engine's callbacks capture the fixture, so an engine must not outlive the test that made it.
// Each test starts with its own home, scripts and empty list of trashed paths.
class SystemCleanerFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    std::shared_ptr<test::ScriptedFsOps> fs = std::make_shared<test::ScriptedFsOps>();
    std::shared_ptr<test::ScriptedOpenFiles> openFiles = std::make_shared<test::ScriptedOpenFiles>();
    CleanerProfile profile = fake.profile();
    QList<RunningApplication> running;
    // A fixed clock makes ages exact. Files written by a test carry the real time instead, so a
    // file whose age matters gets its date through setModified, counted back from this value.
    Date now = Date::fromUnixSeconds(1'700'000'000);
    // Guards the list because the engine may call the mover from a thread of its own. Tests read
    // the list without the lock, which is fine only after the future has finished.
    QMutex trashedLock;
    QStringList trashed;

    // The callbacks read the fixture's members when they are called and hold no copies, so a test
    // can change the profile, the running programs or the clock without building its own
    // dependencies.
    std::unique_ptr<SystemCleanerEngine> engine()
    {
        SystemCleanerEngine::Dependencies dependencies;
        dependencies.fs = fs;
        dependencies.profile = [this] { return profile; };
        dependencies.runningApplications = [this] { return running; };
        // Only records the path: the file stays where it was. A test can therefore pass many files
        // to moveToTrash and still find the tree unchanged. The expectation pins the timeout the
        // engine has to hand on.
        dependencies.moveItemToTrash = [this](const QString& path, double timeout) {
            EXPECT_EQ(timeout, 8.0);
            const QMutexLocker lock(&trashedLock);
            trashed.append(path);
        };
        dependencies.now = [this] { return now; };
        dependencies.openFiles = openFiles;
        return std::make_unique<SystemCleanerEngine>(std::move(dependencies));
    }

    // The temporary engine lives until the end of the full expression, so result() has finished
    // waiting before the engine is destroyed. Every call gets a new engine, and nothing carries
    // over from one scan to the next clean except the fixture's own members and the files on disk.
    QList<JunkCategory> scan() { return engine()->scanJunk().result(); }
    quint64 clean(const QSet<QString>& ids) { return engine()->cleanCategories(ids).result(); }

    // Returns a copy, since callers pass the temporary list straight from scan(). An unknown id
    // marks the test as failed but lets it run on with a default category.
    static JunkCategory categoryOf(const QList<JunkCategory>& categories, const char* id)
    {
        for (const JunkCategory& category : categories) {
            if (category.id == QLatin1String(id))
                return category;
        }
        ADD_FAILURE() << "no category " << id;
        return {};
    }
    static quint64 sizeOf(const QList<JunkCategory>& categories, const char* id) { return categoryOf(categories, id).sizeBytes; }

    // Sets access and modification time alike, in whole seconds. The flag dates a link itself and
    // not the file it leads to. A failed assertion leaves only this helper, so the calling test
    // goes on.
    void setModified(const QString& path, double unixSeconds)
    {
        struct timespec times[2] = {{time_t(unixSeconds), 0}, {time_t(unixSeconds), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    }

    // A junk home: caches of every kind, a Trash with info records, and files
    // in the temporary folder.
    void fillJunk()
    {
        fake.write(QStringLiteral(".cache/thumbnails/large/a.png"), QByteArray(1000, 't'));
        fake.write(QStringLiteral(".cache/pip/http/x"), QByteArray(2000, 'p'));
        fake.write(QStringLiteral(".cache/loose.bin"), QByteArray(500, 'l'));
        // A hidden folder directly below the caches counts with its 30 bytes, unlike the hidden
        // file in the next line, which sits inside a folder that is being measured.
        fake.write(QStringLiteral(".cache/.hidden-child/x"), QByteArray(30, 'h'));
        // These 7 bytes are missing from the scan's total but are freed by a clean, because the
        // folder around them goes as a whole.
        fake.write(QStringLiteral(".cache/thumbnails/.skipped-when-measured"), QByteArray(7, 's'));
        // From here on, five of the six 100-byte entries must survive a clean; only
        // history.sqlite-wal goes.
        fake.write(QStringLiteral(".cache/Cookies/x"), QByteArray(100, 'c'));
        fake.write(QStringLiteral(".cache/data.db"), QByteArray(100, 'd'));
        fake.write(QStringLiteral(".cache/Foo.wal"), QByteArray(100, 'w'));
        fake.write(QStringLiteral(".cache/google-chrome/Default/Cache/x"), QByteArray(100, 'g'));
        // Belongs to the running Files program set up below. The identifier there is spelled
        // org.gnome.Nautilus, so the match has to ignore case.
        fake.write(QStringLiteral(".cache/org.gnome.nautilus/thumbs"), QByteArray(100, 'n'));
        fake.write(QStringLiteral(".cache/history.sqlite-wal"), QByteArray(100, 'q'));
        fake.write(QStringLiteral(".local/share/Trash/files/a.txt"), QByteArray(400, 'a'));
        fake.write(QStringLiteral(".local/share/Trash/files/.hidden"), QByteArray(20, 'b'));
        fake.write(QStringLiteral(".local/share/Trash/info/a.txt.trashinfo"), trashInfo);
        fake.write(QStringLiteral(".local/share/Trash/info/.hidden.trashinfo"), trashInfo);
        // A record whose trashed item no longer exists. It adds nothing to the measured size, yet
        // emptying the Trash has to remove it as well.
        fake.write(QStringLiteral(".local/share/Trash/info/gone.trashinfo"), trashInfo);
        fake.write(QStringLiteral(".local/share/Trash/directorysizes"), "0 0 a\n");
        test::writeFile(fake.temporary() + QStringLiteral("/mine.txt"), QByteArray(300, 'm'));
        // Two days old by the fixture's clock, which makes it idle enough to be swept.
        setModified(fake.temporary() + QStringLiteral("/mine.txt"), now.unixSeconds() - 2 * day);
        test::writeFile(fake.temporary() + QStringLiteral("/.X0-lock"), QByteArray(5, 'x'));
        RunningApplication files;
        files.bundleIdentifier = QStringLiteral("org.gnome.Nautilus");
        files.localizedName = QStringLiteral("Files");
        running = {files};
    }

    const QByteArray trashInfo = "[Trash Info]\nPath=/x\nDeletionDate=2024-01-01T00:00:00\n";
};


TEST_F(SystemCleanerFixture, ScanMeasuresFiveCategoriesInOrder)
{
    fillJunk();
    test::writeFile(fake.temporary() + QStringLiteral("/someone-else.txt"), QByteArray(999, 'o'));
    // Giving a file to another user needs privileges. Without them the file stays the user's own,
    // so the total of the temporary files is checked only when the call succeeded.
    const bool canChown = ::chown(QFile::encodeName(fake.temporary() + QStringLiteral("/someone-else.txt")).constData(), 4242, 4242) == 0;

    const QList<JunkCategory> categories = scan();
    QStringList ids;
    for (const JunkCategory& category : categories)
        ids.append(category.id);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("user_caches"), QStringLiteral("app_logs"), QStringLiteral("xcode_junk"),
                                QStringLiteral("trash"), QStringLiteral("temporary_files")}));
    // Folders below the caches count, loose files in it and protected or
    // busy entries do not; a hidden child counts, hidden items inside do not.
    EXPECT_EQ(sizeOf(categories, "user_caches"), 1000u + 2000u + 30u);
    // 400 for a.txt and 20 for the hidden item. Info records and the directorysizes file are not
    // part of the measure, although a clean counts their bytes as freed.
    EXPECT_EQ(sizeOf(categories, "trash"), 420u);
    if (canChown) {
        EXPECT_EQ(sizeOf(categories, "temporary_files"), 300u);
    }
    // Each category names the folders a clean would take files from.
    EXPECT_EQ(categoryOf(categories, "user_caches").folders, QStringList{fake.path(QStringLiteral(".cache"))});
    EXPECT_EQ(categoryOf(categories, "trash").folders, QStringList{fake.path(QStringLiteral(".local/share/Trash"))});
    EXPECT_EQ(categoryOf(categories, "temporary_files").folders, QStringList{fake.temporary()});
    EXPECT_TRUE(categoryOf(categories, "app_logs").folders.isEmpty());
    EXPECT_EQ(categories.at(0).title, QStringLiteral("Application Caches"));
    EXPECT_EQ(categories.at(0).icon, QStringLiteral("shippingbox.fill"));
    for (const JunkCategory& category : categories) {
        // Categories without a meaning on this platform still hold their place in the list, with
        // no size and a note, so the order stays the same.
        const bool unavailable = category.id == QLatin1String("app_logs") || category.id == QLatin1String("xcode_junk");
        EXPECT_EQ(category.isAvailable, !unavailable) << category.id.toStdString();
        if (unavailable) {
            EXPECT_EQ(category.sizeBytes, 0u);
            EXPECT_EQ(category.detail, QStringLiteral("Not available on Linux"));
        }
        // Temporary files can be cleaned but start unticked, so they go only when the user picks
        // them.
        EXPECT_EQ(category.isSelected, !unavailable && category.id != QLatin1String("temporary_files"))
            << category.id.toStdString();
    }
}

// The scanner works when its screen asks: between scans it holds no thread.
TEST_F(SystemCleanerFixture, TheScannersThreadGoesOnceTheScanIsDone)
{
    // Linux lists the threads of a process below /proc/self/task and gives each name in a comm
    // file that ends in a newline, hence the trimming. A thread that ends between the listing and
    // the open simply is not counted.
    const auto scannerThreads = [] {
        int count = 0;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
            count += comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "cleaner.junk";
        }
        return count;
    };
    fillJunk();
    EXPECT_FALSE(scan().isEmpty());
    // The result can arrive before the thread has wound down, so the count is polled and not read
    // once.
    EXPECT_TRUE(test::waitUntil([&] { return scannerThreads() == 0; }, 60000));
}

TEST_F(SystemCleanerFixture, CleanFreesWhatItRemovedAndKeepsTheRest)
{
    fillJunk();
    const QByteArray victimBefore = fake.victimFingerprint();
    // The two unavailable ids are passed along to show that they neither add bytes nor disturb the
    // rest.
    const quint64 freed = clean({QStringLiteral("user_caches"), QStringLiteral("trash"), QStringLiteral("temporary_files"),
                                 QStringLiteral("app_logs"), QStringLiteral("xcode_junk")});
    // Loose files directly in the caches folder go too (history.sqlite-wal is
    // not caught by the suffix rule).
    const quint64 caches = 1000 + 2000 + 7 + 500 + 30 + 100;
    // The two items, three info records of 54 bytes each and the 6 bytes of directorysizes give
    // 588. With 300 for mine.txt the whole clean frees 4525 bytes.
    const quint64 trash = 400 + 20 + 3 * quint64(trashInfo.size()) + 6;
    EXPECT_EQ(freed, caches + trash + 300);

    QStringList leftInCache = QDir(fake.path(QStringLiteral(".cache")))
                                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // QDir sorts by its own rules, so the names are sorted again to match the plain string order
    // of the expected list, where capitals come first.
    std::sort(leftInCache.begin(), leftInCache.end());
    EXPECT_EQ(leftInCache, (QStringList{QStringLiteral("Cookies"), QStringLiteral("Foo.wal"), QStringLiteral("data.db"),
                                        QStringLiteral("google-chrome"), QStringLiteral("org.gnome.nautilus")}));
    EXPECT_TRUE(QDir(fake.path(QStringLiteral(".local/share/Trash/files"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QDir(fake.path(QStringLiteral(".local/share/Trash/info"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFile::exists(fake.path(QStringLiteral(".local/share/Trash/directorysizes"))));
    // The idle file of the temporary folder went; the X server's lock stayed.
    EXPECT_EQ(QDir(fake.temporary()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral(".X0-lock")});
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
}

// A clean stopped while it removes a file (a termination signal of the
// command-line action) removes that file and nothing after it, answers the
// bytes it freed, and leaves every item whole: a trashed item stays with its
// information record, or goes with it.
TEST_F(SystemCleanerFixture, AStoppedCleanEndsAfterTheFileItIsRemoving)
{
    using Call = test::ScriptedFsOps::Call;
    const struct {
        const char* name;
        const char* category;
    } cases[] = {{"the caches", "user_caches"}, {"the Trash", "trash"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString trash = fake.path(QStringLiteral(".local/share/Trash"));
        const QString cache = fake.path(QStringLiteral(".cache"));
        // Both trees are built anew for each case, because the case before leaves one of them a
        // file short.
        QDir(trash).removeRecursively();
        QDir(cache).removeRecursively();
        for (const char* item : {"pictures", "notes"}) {
            for (int i = 0; i < 3; ++i) {
                // The sizes 100, 101 and 102 follow from the digit in the name, so the hook below
                // can tell the size of a file from its name alone.
                fake.write(QStringLiteral(".local/share/Trash/files/%1/%2.bin").arg(QLatin1String(item)).arg(i), QByteArray(100 + i, 'x'));
                fake.write(QStringLiteral(".cache/%1/%2.bin").arg(QLatin1String(item)).arg(i), QByteArray(100 + i, 'x'));
            }
            fake.write(QStringLiteral(".local/share/Trash/info/%1.trashinfo").arg(QLatin1String(item)), trashInfo);
        }
        fake.write(QStringLiteral(".local/share/Trash/files/single.txt"), QByteArray(50, 's'));
        fake.write(QStringLiteral(".local/share/Trash/info/single.txt.trashinfo"), trashInfo);
        fake.write(QStringLiteral(".cache/single.txt"), QByteArray(50, 's'));
        // arg() fills the lowest numbered marker, so the folder takes the first place here and the
        // second stays open. Each later files.arg(item) then gives the path of one item.
        const QString files = QStringLiteral("%1/%2").arg(std::string(c.category) == "trash" ? trash + QStringLiteral("/files") : cache);
        const auto countFiles = [&] {
            int n = 0;
            for (const QString& item : {QStringLiteral("pictures"), QStringLiteral("notes")})
                n += int(QDir(files.arg(item)).entryList(QDir::Files).size());
            return n + (QFileInfo::exists(files.arg(QStringLiteral("single.txt"))) ? 1 : 0);
        };
        ASSERT_EQ(countFiles(), 7);

        auto stop = std::make_shared<std::atomic<bool>>(false);
        std::optional<qint64> removedSize;
        fs->unlinkCount = 0;
        // Runs before each file operation and acts on the first unlink only; once removedSize is
        // set, later calls return at once. The bare name is enough: "2.bin" gives 100 + 2 = 102
        // bytes. The lambda holds references to locals of this loop, so it must be taken out again
        // before they go.
        fs->before = [&](Call call, const QByteArray& name) {
            if (call != Call::unlink || removedSize)
                return;
            removedSize = name == "single.txt" ? 50 : 100 + name.left(1).toInt();
            // The stop is raised before the unlink itself runs. The file in hand must still go,
            // which makes the count fall from 7 to 6 and not stay at 7.
            stop->store(true); // while this file goes
        };
        const quint64 freed = engine()->cleanCategories({QLatin1String(c.category)}, stop).result();
        fs->before = nullptr;
        ASSERT_TRUE(removedSize);
        EXPECT_EQ(freed, quint64(*removedSize));
        EXPECT_EQ(countFiles(), 6);
        // A folder that lost one of its three files still exists, so its record must still exist
        // too. Losing the record would leave a trashed item that cannot be put back where it came
        // from.
        for (const QString& item : {QStringLiteral("pictures"), QStringLiteral("notes"), QStringLiteral("single.txt")})
            EXPECT_EQ(QFileInfo::exists(trash + QStringLiteral("/files/") + item),
                      QFileInfo::exists(trash + QStringLiteral("/info/") + item + QStringLiteral(".trashinfo")))
                << item.toStdString();
    }
}

TEST_F(SystemCleanerFixture, TrashAloneCountsItsItemsAndEmptyingKeepsLinkedDecoysAndWhatCouldNotGo)
{
    // The Trash under an XDG data home of its own: three trashed items (a
    // hidden one among them), a folder holding a link to a decoy beside the
    // home, and a file the file system refuses to remove.
    profile.dataHomeVariable = fake.path(QStringLiteral("xdg-data"));
    const QString trash = QStringLiteral("xdg-data/Trash");
    fake.write(trash + QStringLiteral("/files/report.txt"), QByteArray(400, 'r'));
    fake.write(trash + QStringLiteral("/files/.hidden"), QByteArray(20, 'h'));
    fake.write(trash + QStringLiteral("/files/album/photo.jpg"), QByteArray(1000, 'p'));
    test::writeFile(fake.victim() + QStringLiteral("/decoy.txt"), "keep me");
    fake.link(trash + QStringLiteral("/files/album/decoy"), fake.victim() + QStringLiteral("/decoy.txt"));
    for (const char* item : {"report.txt", ".hidden", "album"})
        fake.write(trash + QStringLiteral("/info/%1.trashinfo").arg(QLatin1String(item)), trashInfo);
    const QByteArray victimBefore = fake.victimFingerprint();

    const JunkCategory measured = engine()->scanTrash().result();
    EXPECT_EQ(measured.id, QLatin1String(JunkCategory::trashId));
    // Items are the entries directly below files: the album counts once, however much it holds.
    EXPECT_EQ(measured.itemCount, 3u);
    EXPECT_EQ(measured.folders, QStringList{fake.path(trash)});
    // Only a lower bound of 1420 bytes, because the link inside the album may add a size of its
    // own.
    EXPECT_GE(measured.sizeBytes, 400u + 20u + 1000u);
    // The junk scan's Trash row says the same.
    EXPECT_EQ(categoryOf(scan(), "trash"), measured);

    // Makes each unlink of this name fail with a negative errno value, as if the file system had
    // refused it. The other items are not affected.
    fs->fail(test::ScriptedFsOps::Call::unlink, QByteArrayLiteral("report.txt"), -EACCES);
    clean({QStringLiteral("trash")});
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
    EXPECT_TRUE(QFileInfo::exists(fake.victim() + QStringLiteral("/decoy.txt")));
    // What stayed is counted, with its info record kept beside it.
    const JunkCategory after = engine()->scanTrash().result();
    // Only report.txt is left. The album went together with the link inside it, while the decoy
    // the link led to is unchanged.
    EXPECT_EQ(after.itemCount, 1u);
    EXPECT_TRUE(QFileInfo::exists(fake.path(trash + QStringLiteral("/info/report.txt.trashinfo"))));
    EXPECT_FALSE(QFileInfo::exists(fake.path(trash + QStringLiteral("/files/album"))));

    // With the failure lifted, a second clean picks up what the first had to leave.
    fs->failures.clear();
    clean({QStringLiteral("trash")});
    EXPECT_EQ(engine()->scanTrash().result().itemCount, 0u);
}

TEST_F(SystemCleanerFixture, LinksIntoProtectedPlacesGoAsLinksAndTheirTargetsStay)
{
    test::buildLinkTrap(fake);
    // Taken before the scan, so that a change made by measuring would show as well as one made by
    // cleaning.
    QList<QByteArray> before;
    for (const QString& victim : test::linkTrapVictims(fake))
        before.append(test::itemFingerprint(victim));

    // Scan and clean agree on the same number, so the links add nothing to either total, neither
    // their own size nor that of their targets.
    EXPECT_EQ(sizeOf(scan(), "user_caches"), test::linkTrapOrdinaryBytes);
    EXPECT_EQ(clean({QStringLiteral("user_caches")}), test::linkTrapOrdinaryBytes);

    const QStringList victims = test::linkTrapVictims(fake);
    // Fingerprints are matched by position, which needs linkTrapVictims to name the same paths in
    // the same order on both calls.
    for (qsizetype i = 0; i < victims.size(); ++i)
        EXPECT_EQ(test::itemFingerprint(victims.at(i)), before.at(i)) << victims.at(i).toStdString();
    // The ordinary cache went with the links beside it, as links.
    EXPECT_FALSE(QFileInfo::exists(fake.path(QStringLiteral(".cache/app"))));
}

TEST_F(SystemCleanerFixture, EmptySelectionAndUnavailableCategoriesRemoveNothing)
{
    fillJunk();
    EXPECT_EQ(clean({}), 0u);
    EXPECT_EQ(clean({QStringLiteral("app_logs"), QStringLiteral("xcode_junk")}), 0u);
    // A freed total of 0 could also come from removing empty files. The counter shows that no
    // unlink was even tried.
    EXPECT_EQ(fs->unlinkCount, 0);
}

TEST_F(SystemCleanerFixture, TemporaryFilesAreOnlyTheUsersIdleLeftovers)
{
    const QString tmp = fake.temporary();
    // Dates each file two days back. Whatever is made here and still has to stay is therefore kept
    // for some reason other than its age.
    const auto old = [&](const QString& relative, qsizetype size) {
        test::writeFile(tmp + QLatin1Char('/') + relative, QByteArray(size, 'x'));
        setModified(tmp + QLatin1Char('/') + relative, now.unixSeconds() - 2 * day);
    };
    // A held item is known by device and inode, not by path, so this works for folders as well. It
    // has to be called after the item was created, and lstat keeps it from following a link.
    const auto identity = [&](const QString& relative) {
        struct stat status{};
        EXPECT_EQ(::lstat(QFile::encodeName(tmp + QLatin1Char('/') + relative).constData(), &status), 0) << relative.toStdString();
        return HeldFileIdentity{quint64(status.st_dev), quint64(status.st_ino)};
    };
    // The leftovers: idle files of the user's, loose or in folders of the user's.
    old(QStringLiteral("report.pdf"), 100);
    old(QStringLiteral("leftovers/a.bin"), 200);
    old(QStringLiteral("leftovers/deeper/b.bin"), 300);
    // Everything else stays.
    test::writeFile(tmp + QStringLiteral("/fresh.txt"), QByteArray(1000, 'f'));
    // One hour old is too recent to count as left over, while two days is enough.
    setModified(tmp + QStringLiteral("/fresh.txt"), now.unixSeconds() - 3600);
    old(QStringLiteral("someone-else.txt"), 1000);
    const bool canChown = ::chown(QFile::encodeName(tmp + QStringLiteral("/someone-else.txt")).constData(), 4242, 4242) == 0;
    old(QStringLiteral("held-open.bin"), 1000);
    old(QStringLiteral("build.lock"), 1000);
    // Carries the number of a process in the snapshot below, 4321, and is kept because that
    // process may still use it.
    old(QStringLiteral("tool-4321.tmp"), 1000);
    old(QStringLiteral(".hidden-state"), 1000);
    old(QStringLiteral("twice-linked"), 1000);
    // Gives the same file a second name. Removing one of two names would free no space, and both
    // have to stay.
    ASSERT_EQ(::link(QFile::encodeName(tmp + QStringLiteral("/twice-linked")).constData(),
                     QFile::encodeName(tmp + QStringLiteral("/leftovers-link")).constData()), 0);
    // Creates a socket file with no program listening on it. The file's type alone must be enough
    // to keep it.
    ASSERT_EQ(::mknod(QFile::encodeName(tmp + QStringLiteral("/loose.sock")).constData(), S_IFSOCK | 0600, 0), 0);
    // Folders of running programs: a socket, a lock or a process's working
    // folder anywhere inside keeps the whole folder.
    old(QStringLiteral("session-agent/cache.db"), 1000);
    QDir().mkpath(tmp + QStringLiteral("/session-agent/run"));
    ASSERT_EQ(::mknod(QFile::encodeName(tmp + QStringLiteral("/session-agent/run/agent")).constData(), S_IFSOCK | 0600, 0), 0);
    old(QStringLiteral("editor-cache/swap.bin"), 1000);
    old(QStringLiteral("editor-cache/.instance.lck"), 0);
    old(QStringLiteral("worker/output.bin"), 1000);
    // Stands for a working folder. The snapshot names only this folder, yet output.bin one level
    // up has to stay as well.
    QDir().mkpath(tmp + QStringLiteral("/worker/job"));
    ProcessFileSnapshot processes;
    processes.processIds = {1, 4321};
    processes.heldItems = {identity(QStringLiteral("held-open.bin")), identity(QStringLiteral("worker/job"))};
    openFiles->snapshots = {processes};
    const QByteArray victim = fake.victimFingerprint();

    const JunkCategory temporary = categoryOf(scan(), "temporary_files");
    if (canChown) {
        // 100 + 200 + 300 from the three leftovers. If the change of owner fails, someone-else.txt
        // is an idle file of the user's and adds 1000, so the check is skipped.
        EXPECT_EQ(temporary.sizeBytes, 600u);
    }
    // Names just the folders that hold removable files, each parent before its child. The folders
    // of running programs do not appear.
    EXPECT_EQ(temporary.folders, (QStringList{tmp, tmp + QStringLiteral("/leftovers"), tmp + QStringLiteral("/leftovers/deeper")}));

    // The clean looks at the processes again right before it removes: a file
    // opened meanwhile stays.
    ProcessFileSnapshot later = processes;
    later.heldItems.insert(identity(QStringLiteral("leftovers/deeper/b.bin")));
    // The clean's first look gets the same processes as the scan, its second one the list in which
    // b.bin is open. Setting the counter to 0 starts this script from its first entry.
    openFiles->snapshots = {processes, later};
    openFiles->calls = 0;
    // 100 + 200, since the 300 bytes of b.bin are now held. Without the change of owner the other
    // 1000 bytes go too, which makes 1300.
    EXPECT_EQ(clean({QStringLiteral("temporary_files")}), canChown ? 300u : 1300u);
    EXPECT_FALSE(QFile::exists(tmp + QStringLiteral("/report.pdf")));
    EXPECT_FALSE(QFile::exists(tmp + QStringLiteral("/leftovers/a.bin")));
    for (const char* stays : {"leftovers/deeper/b.bin", "fresh.txt", "held-open.bin", "build.lock", "tool-4321.tmp", ".hidden-state",
                              "twice-linked", "leftovers-link", "loose.sock", "session-agent/cache.db", "session-agent/run/agent",
                              "editor-cache/swap.bin", "editor-cache/.instance.lck", "worker/output.bin", "worker/job"})
        EXPECT_TRUE(QFileInfo::exists(tmp + QLatin1Char('/') + QLatin1String(stays))) << stays;
    if (canChown) {
        EXPECT_TRUE(QFile::exists(tmp + QStringLiteral("/someone-else.txt")));
    }
    // Folders stay, emptied or not.
    EXPECT_TRUE(QFileInfo(tmp + QStringLiteral("/leftovers")).isDir());
    EXPECT_EQ(fake.victimFingerprint(), victim);
}

TEST_F(SystemCleanerFixture, TemporaryFilesWithoutASightOfTheProcessesStay)
{
    fillJunk();
    // An empty optional means that the processes could not be read. No file can then be shown to
    // be idle, so even the two-day-old mine.txt is neither offered nor removed.
    openFiles->snapshots = {std::nullopt};
    const JunkCategory temporary = categoryOf(scan(), "temporary_files");
    EXPECT_EQ(temporary.sizeBytes, 0u);
    EXPECT_TRUE(temporary.folders.isEmpty());
    EXPECT_EQ(clean({QStringLiteral("temporary_files")}), 0u);
    EXPECT_TRUE(QFile::exists(fake.temporary() + QStringLiteral("/mine.txt")));
}

TEST_F(SystemCleanerFixture, WithoutAHomeOfTheUsersNothingStarts)
{
    fillJunk();
    fake.write(QStringLiteral("Downloads/big.iso"), QByteArray(64, 'i'));
    fake.write(QStringLiteral("a-file"), "x");
    struct Row {
        const char* name;
        QString home;
        uid_t uid;
    };
    const uid_t self = ::geteuid();
    const Row rows[] = {
        {"unset", QString(), self},
        {"relative", QStringLiteral("home"), self},
        {"the root folder", QStringLiteral("/"), self},
        {"missing", fake.path(QStringLiteral("gone")), self},
        {"a file", fake.path(QStringLiteral("a-file")), self},
        {"another user's", fake.home(), self + 4242},
    };
    // Covers everything below the root and not just the home, so a removal in the wrong place
    // shows up as well.
    const QByteArray before = test::FakeHome::fingerprint(fake.root());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts from a fresh profile each time, so that only the home and the user id differ from
        // a working one. In the last row the folder is fine, but its owner is not the user the
        // profile names.
        profile = fake.profile();
        profile.home = row.home;
        profile.uid = row.uid;
        const auto cleaner = engine();
        // Waiting on a future rethrows the error stored in it, so the refusal is caught here
        // whether it comes from the call or from the work behind it. The text must mention HOME,
        // so that the user learns which setting is at fault.
        const auto refused = [](const auto& run) {
            try {
                run();
                ADD_FAILURE() << "went ahead";
            } catch (const CleanerError& error) {
                EXPECT_EQ(error.reason(), CleanerError::Reason::homeUnusable);
                EXPECT_TRUE(error.description().contains(QLatin1String("HOME"))) << error.description().toStdString();
            }
        };
        refused([&] { cleaner->scanJunk().waitForFinished(); });
        // Reading is refused here too, unlike for root, because without a usable home there is no
        // folder to search.
        refused([&] { cleaner->scanLargestFiles(0, 10).waitForFinished(); });
        refused([&] { cleaner->cleanCategories({QStringLiteral("user_caches"), QStringLiteral("trash"), QStringLiteral("temporary_files")}).waitForFinished(); });
        refused([&] { cleaner->moveToTrash(fake.path(QStringLiteral("Downloads/big.iso"))).waitForFinished(); });
    }
    EXPECT_EQ(fs->unlinkCount, 0);
    EXPECT_TRUE(trashed.isEmpty());
    EXPECT_EQ(test::FakeHome::fingerprint(fake.root()), before);
}

TEST_F(SystemCleanerFixture, RootIsRefused)
{
    fillJunk();
    fake.write(QStringLiteral("Downloads/big.iso"), QByteArray(64, 'i'));
    // Set in the profile, so the refusal can be tested without running the tests as root.
    profile.privileged = true;
    const auto cleaner = engine();
    try {
        cleaner->cleanCategories({QStringLiteral("user_caches"), QStringLiteral("trash")}).waitForFinished();
        ADD_FAILURE() << "cleaning as root went ahead";
    } catch (const CleanerError& error) {
        EXPECT_EQ(error.reason(), CleanerError::Reason::runningAsRoot);
    }
    EXPECT_THROW(cleaner->moveToTrash(fake.path(QStringLiteral("Downloads/big.iso"))).waitForFinished(), CleanerError);
    EXPECT_EQ(fs->unlinkCount, 0);
    EXPECT_TRUE(trashed.isEmpty());
    // Scans still answer.
    EXPECT_EQ(sizeOf(cleaner->scanJunk().result(), "user_caches"), 3030u);
}

TEST_F(SystemCleanerFixture, CheckedXdgFoldersAreUsedOrNothingIsAndNothingElseIsRemoved)
{
    // A value that is unset, empty or relative falls back to the usual folder. A full path that
    // fails the checks gives none, and one that passes is used itself.
    enum class Uses { usual, own, none };
    struct Row {
        const char* name;
        std::optional<QString> value; // "~" for the home folder, "@" for the folder beside it
        Uses uses;                    // the folder the clean works in
    };
    const QByteArray victim = fake.victimFingerprint();
    // A full path names this session's folder: when it fails the checks no
    // other folder stands in for it.
    const Row rows[] = {
        {"unset", std::nullopt, Uses::usual},
        {"relative", QStringLiteral("relative/place"), Uses::usual},
        {"empty", QString(), Uses::usual},
        {"home", QStringLiteral("~"), Uses::none},
        {"root", QStringLiteral("/"), Uses::none},
        {"link", QStringLiteral("~/alias"), Uses::none},
        {"protected", QStringLiteral("~/Documents"), Uses::none},
        {"outside", QStringLiteral("@"), Uses::none},
        {"own folder", QStringLiteral("~/own"), Uses::own},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool cache : {true, false}) {
            // A new home for every row and variable, since the clean before has changed the last
            // one. The fixture's own home is not cleaned here.
            test::FakeHome home;
            home.write(QStringLiteral("Documents/keep.txt"), "keep");
            // Each Trash folder below is bait for one bad value: this one for ~/Documents and the
            // link to it, the one directly in the home for "~", and the one beside the home for
            // "@". Accepting the value would empty it.
            home.write(QStringLiteral("Documents/Trash/files/keep.txt"), "keep too");
            home.write(QStringLiteral("Trash/files/mine.txt"), "a folder of mine called Trash");
            home.link(QStringLiteral("alias"), home.path(QStringLiteral("Documents")));
            home.write(QStringLiteral("own/Trash/files/x"), QByteArray(10, 'x'));
            home.write(QStringLiteral("own/child/x"), QByteArray(10, 'x'));
            home.write(QStringLiteral(".cache/child/x"), QByteArray(20, 'y'));
            home.write(QStringLiteral(".local/share/Trash/files/y"), QByteArray(20, 'y'));
            test::writeFile(home.root() + QStringLiteral("/Trash/files/z"), "beside the home");
            std::optional<QString> value = row.value;
            if (value)
                value = value->replace(QLatin1Char('~'), home.home()).replace(QLatin1Char('@'), home.root());
            // The engine reads the fixture's profile, so pointing that at the new home is what
            // sends the clean there.
            profile = home.profile();
            (cache ? profile.cacheHomeVariable : profile.dataHomeVariable) = value;
            const QByteArray documents = test::FakeHome::fingerprint(home.path(QStringLiteral("Documents")));
            const QByteArray besideHome = test::FakeHome::fingerprint(home.root() + QStringLiteral("/Trash"));
            const QByteArray ownTrash = test::readFile(home.path(QStringLiteral("Trash/files/mine.txt")));

            const quint64 freed = clean({QLatin1String(cache ? "user_caches" : "trash")});
            // ~/own holds 10 bytes in its Trash and 10 in a child; the usual
            // folders hold 20 each.
            EXPECT_EQ(freed, row.uses == Uses::usual ? 20u : row.uses == Uses::none ? 0u : cache ? 20u : 10u)
                << (cache ? "cache" : "data");
            const QString usual = home.path(QLatin1String(cache ? ".cache/child/x" : ".local/share/Trash/files/y"));
            // The usual file may go only when the usual folder was used. A rejected path must not
            // fall back to it, and neither must an accepted one clean both.
            EXPECT_EQ(QFile::exists(usual), row.uses != Uses::usual) << (cache ? "cache" : "data");
            EXPECT_EQ(test::FakeHome::fingerprint(home.path(QStringLiteral("Documents"))), documents);
            EXPECT_EQ(test::FakeHome::fingerprint(home.root() + QStringLiteral("/Trash")), besideHome);
            EXPECT_EQ(test::readFile(home.path(QStringLiteral("Trash/files/mine.txt"))), ownTrash);
            // Compared with the fixture's own victim, which works because the fingerprint comes
            // out the same for every freshly made home.
            EXPECT_EQ(home.victimFingerprint(), victim);
        }
    }
}

TEST_F(SystemCleanerFixture, CatalogueInEveryCleaner)
{
    const QByteArray victim = fake.victimFingerprint();
    const quint64 cacheBytes = test::buildCatalogue(fake.path(QStringLiteral(".cache")), fake.victim());
    const quint64 trashBytes = test::buildCatalogue(fake.path(QStringLiteral(".local/share/Trash/files")), fake.victim());
    test::buildCatalogue(fake.path(QStringLiteral("Documents/catalogue")), fake.victim());
    const auto cleaner = engine();

    // Caches: everything goes but the links into another home (protected
    // where they lead).
    EXPECT_EQ(cleaner->cleanCategories({QStringLiteral("user_caches")}).result(), cacheBytes);
    // QDir::System makes the listing include pipes, sockets and broken links. Without it, such an
    // entry left behind would go unnoticed. The same links are removed from the Trash below.
    EXPECT_EQ(QDir(fake.path(QStringLiteral(".cache"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("link-to-victim"), QStringLiteral("link-to-victim-file")}));
    // The Trash: everything goes.
    EXPECT_EQ(cleaner->cleanCategories({QStringLiteral("trash")}).result(), trashBytes);
    EXPECT_TRUE(QDir(fake.path(QStringLiteral(".local/share/Trash/files"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));

    // Large files: only real files inside the folder, never through a link.
    const QList<LargeFileEntry> found = cleaner->scanLargestFiles(0, 1000).result();
    EXPECT_FALSE(found.isEmpty());
    for (const LargeFileEntry& entry : found) {
        EXPECT_TRUE(entry.id.startsWith(fake.path(QStringLiteral("Documents/catalogue/")))) << entry.id.toStdString();
        EXPECT_FALSE(entry.id.contains(QLatin1String("link-to-victim"))) << entry.id.toStdString();
    }
    for (const LargeFileEntry& entry : found) {
        if (entry.id.contains(QLatin1String("bytes-")))
            continue; // a name this locale cannot spell: moving it fails
        cleaner->moveToTrash(entry.id).waitForFinished();
    }
    // The recording mover leaves the files in place, so the count is simply the number of accepted
    // moves: all found files except the one skipped for its name.
    EXPECT_EQ(trashed.size(), found.size() - 1);
    // A link to a file, a file reached through a linked folder, a pipe and a folder. None of them
    // is a plain file at its own place, so they are refused as changed although their paths lie
    // inside Documents.
    for (const char* through : {"Documents/catalogue/link-to-victim-file", "Documents/catalogue/link-to-victim/secret.txt",
                                "Documents/catalogue/pipe", "Documents/catalogue/nested"}) {
        try {
            cleaner->moveToTrash(fake.path(QLatin1String(through))).waitForFinished();
            ADD_FAILURE() << through << " went to the Trash";
        } catch (const CleanerError& error) {
            EXPECT_EQ(error.reason(), CleanerError::Reason::itemChanged) << through;
        }
    }
    try {
        cleaner->moveToTrash(fake.victim() + QStringLiteral("/secret.txt")).waitForFinished();
        ADD_FAILURE() << "a file outside the folders went to the Trash";
    } catch (const CleanerError& error) {
        // A different reason from the one above: this is a plain file, but its path lies outside
        // the folders the user may pick from.
        EXPECT_EQ(error.reason(), CleanerError::Reason::notInUserFolders);
    }
    EXPECT_EQ(fake.victimFingerprint(), victim);
}

TEST_F(SystemCleanerFixture, LargestFilesAcrossFolders)
{
    fake.write(QStringLiteral("Documents/report.pdf"), QByteArray(300, 'r'));
    fake.write(QStringLiteral("Downloads/old.zip"), QByteArray(300, 'z'));
    fake.write(QStringLiteral("Downloads/recent.zip"), QByteArray(200, 'z'));
    fake.write(QStringLiteral("Downloads/undated.iso"), QByteArray(150, 'i'));
    fake.write(QStringLiteral("Pictures/photo.jpg"), QByteArray(500, 'p'));
    fake.write(QStringLiteral("Pictures/.hidden/big.raw"), QByteArray(900, 'h'));
    fake.write(QStringLiteral("Music/small.ogg"), QByteArray(10, 'm'));
    fake.write(QStringLiteral("elsewhere/huge.bin"), QByteArray(1000, 'e'));
    // One file on each side of the age limit: 31 days counts as old, 29 does not.
    setModified(fake.path(QStringLiteral("Downloads/old.zip")), now.unixSeconds() - 31 * day);
    setModified(fake.path(QStringLiteral("Downloads/recent.zip")), now.unixSeconds() - 29 * day);
    setModified(fake.path(QStringLiteral("Pictures/photo.jpg")), now.unixSeconds() - 300 * day);

    // With a minimum of 100, small.ogg is too small. The 900 bytes below .hidden and the 1000 in
    // elsewhere are the largest of all, but are not found, because hidden folders are skipped and
    // elsewhere is not searched.
    const QList<LargeFileEntry> found = engine()->scanLargestFiles(100, 10).result();
    QStringList order;
    for (const LargeFileEntry& entry : found)
        order.append(entry.displayPath(fake.home()));
    // Equal sizes keep their folder order: documents before downloads.
    EXPECT_EQ(order, (QStringList{QStringLiteral("Pictures/photo.jpg"), QStringLiteral("Documents/report.pdf"),
                                  QStringLiteral("Downloads/old.zip"), QStringLiteral("Downloads/recent.zip"),
                                  QStringLiteral("Downloads/undated.iso")}));
    EXPECT_FALSE(found.at(0).isProbablyDisposable); // old, but a photo
    EXPECT_TRUE(found.at(2).isProbablyDisposable);
    EXPECT_FALSE(found.at(3).isProbablyDisposable);
    EXPECT_EQ(found.at(2).name(), QStringLiteral("old.zip"));
    EXPECT_EQ(found.at(2).url, QUrl::fromLocalFile(fake.path(QStringLiteral("Downloads/old.zip"))));
    EXPECT_EQ(found.at(2).modifiedAt, Date::fromUnixSeconds(now.unixSeconds() - 31 * day));
    EXPECT_EQ(engine()->scanLargestFiles(100, 2).result().size(), 2);
    // A limit of 0 means no entries; it does not lift the limit.
    EXPECT_TRUE(engine()->scanLargestFiles(100, 0).result().isEmpty());
    LargeFileEntry elsewhere;
    elsewhere.id = QStringLiteral("/mnt/x/a.iso");
    // A path outside the home is shown in full, while those inside it lose the home's prefix.
    EXPECT_EQ(elsewhere.displayPath(fake.home()), QStringLiteral("/mnt/x/a.iso"));
}

TEST_F(SystemCleanerFixture, NestedOrSwitchedOffFoldersAreSearchedOnce)
{
    // Three awkward settings at once: downloads lie inside documents, music is the same folder as
    // documents, and the desktop is the home itself, which counts as switched off. So setup.iso
    // must be found once and not three times, and the loose file in the home not at all.
    profile.userDirs = XdgUserDirs::parse(QByteArrayView("XDG_DOWNLOAD_DIR=\"$HOME/Documents/Downloads\"\n"
                                                         "XDG_DESKTOP_DIR=\"$HOME/\"\n"
                                                         "XDG_MUSIC_DIR=\"$HOME/Documents\"\n"),
                                          fake.home());
    fake.write(QStringLiteral("Documents/Downloads/setup.iso"), QByteArray(100, 's'));
    fake.write(QStringLiteral("loose-in-home.iso"), QByteArray(100, 'l'));
    const QList<LargeFileEntry> found = engine()->scanLargestFiles(1, 10).result();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0).displayPath(fake.home()), QStringLiteral("Documents/Downloads/setup.iso"));
}

TEST_F(SystemCleanerFixture, PickedFileGoesToTheRealTrash)
{
    // The real mover finds the Trash through this variable, so it has to be set before the move
    // and last until the end. It keeps the test's file out of the Trash of whoever runs the tests.
    const test::ScopedEnv dataHome("XDG_DATA_HOME", fake.path(QStringLiteral(".local/share")).toUtf8());
    fake.write(QStringLiteral("Downloads/setup.iso"), QByteArray(64, 's'));
    SystemCleanerEngine::Dependencies dependencies;
    dependencies.fs = fs;
    dependencies.profile = [this] { return profile; };
    dependencies.runningApplications = [] { return QList<RunningApplication>(); };
    // The one place where the file is really moved. The list of trashed paths stays empty, so the
    // result is checked on disk, both the file and its info record.
    dependencies.moveItemToTrash = [](const QString& path, double timeout) { trashItemSafely(path, timeout); };
    dependencies.now = [this] { return now; };
    dependencies.openFiles = openFiles;
    SystemCleanerEngine cleaner(std::move(dependencies));
    cleaner.moveToTrash(fake.path(QStringLiteral("Downloads/setup.iso"))).waitForFinished();
    EXPECT_FALSE(QFile::exists(fake.path(QStringLiteral("Downloads/setup.iso"))));
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral(".local/share/Trash/files/setup.iso"))));
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral(".local/share/Trash/info/setup.iso.trashinfo"))));
}

TEST(TemporaryFileSweep, WhichFoldersAndNamesCount)
{
    struct FolderRow {
        const char* root;
        const char* home;
        bool sweepable;
    };
    // A folder can be swept when it is a full path other than the root, the home is known, and
    // neither of the two lies inside the other. /var/tmp and a session's runtime folder are
    // refused even though they pass all of that. A slash at the end does no harm.
    const FolderRow folders[] = {
        {"/tmp", "/home/u", true},
        {"/scratch/tmp/", "/scratch/home", true},
        {"", "/home/u", false},
        {"tmp", "/home/u", false},
        {"/", "/home/u", false},
        {"/tmp", "", false},
        {"/home/u", "/home/u", false},
        {"/home", "/home/u", false},
        {"/home/u/tmp", "/home/u", false},
        {"/tmp", "/tmp/scratch/home", false},
        {"/var/tmp", "/home/u", false},
        {"/run/user/1000", "/home/u", false},
    };
    for (const FolderRow& row : folders)
        EXPECT_EQ(TemporaryFileSweep::isSweepable(QLatin1String(row.root), QLatin1String(row.home)), row.sweepable)
            << row.root << " for " << row.home;

    // Case does not matter, and a separator or a dot may stand around the word. As part of a
    // longer word, as in "clock" or "blocks", it does not count.
    for (const char* lock : {"build.lock", "LOCK", ".X0-lock", "app.lck", "x_lockfile_y"})
        EXPECT_TRUE(TemporaryFileSweep::isLockName(lock)) << lock;
    for (const char* other : {"blocks.bin", "clock.txt", "locker", "report.pdf"})
        EXPECT_FALSE(TemporaryFileSweep::isLockName(other)) << other;
    // Holds a one-digit id, an ordinary one and the largest a qint32 can hold. A run of digits is
    // compared as a whole, so 43210 does not match 4321. "log-7" does not count although 7 is
    // running, because such short numbers turn up in ordinary names.
    const QSet<qint32> pids{7, 4321, 2147483647};
    for (const char* named : {"4321", "agent.4321", "app-4321-x", "p2147483647"})
        EXPECT_TRUE(TemporaryFileSweep::namesRunningProcess(named, pids)) << named;
    // The long run ends in 4321 but is too large for a process id. It must be rejected and not
    // wrap around or match by its last digits.
    for (const char* other : {"log-7", "43210", "x99999999999999994321", "1234", "report"})
        EXPECT_FALSE(TemporaryFileSweep::namesRunningProcess(other, pids)) << other;
}

} // namespace
