#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "QuorvelKit/Foundation/TrashHelper.h"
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

constexpr double day = 86400.0;

class SystemCleanerFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    std::shared_ptr<test::ScriptedFsOps> fs = std::make_shared<test::ScriptedFsOps>();
    CleanerProfile profile = fake.profile();
    QList<RunningApplication> running;
    Date now = Date::fromUnixSeconds(1'700'000'000);
    QMutex trashedLock;
    QStringList trashed;

    std::unique_ptr<SystemCleanerEngine> engine()
    {
        SystemCleanerEngine::Dependencies dependencies;
        dependencies.fs = fs;
        dependencies.profile = [this] { return profile; };
        dependencies.runningApplications = [this] { return running; };
        dependencies.moveItemToTrash = [this](const QString& path, double timeout) {
            EXPECT_EQ(timeout, 8.0);
            const QMutexLocker lock(&trashedLock);
            trashed.append(path);
        };
        dependencies.now = [this] { return now; };
        return std::make_unique<SystemCleanerEngine>(std::move(dependencies));
    }

    QList<JunkCategory> scan() { return engine()->scanJunk().result(); }
    quint64 clean(const QSet<QString>& ids) { return engine()->cleanCategories(ids).result(); }

    static quint64 sizeOf(const QList<JunkCategory>& categories, const char* id)
    {
        for (const JunkCategory& category : categories) {
            if (category.id == QLatin1String(id))
                return category.sizeBytes;
        }
        ADD_FAILURE() << "no category " << id;
        return 0;
    }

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
        fake.write(QStringLiteral(".cache/.hidden-child/x"), QByteArray(30, 'h'));
        fake.write(QStringLiteral(".cache/thumbnails/.skipped-when-measured"), QByteArray(7, 's'));
        fake.write(QStringLiteral(".cache/Cookies/x"), QByteArray(100, 'c'));
        fake.write(QStringLiteral(".cache/data.db"), QByteArray(100, 'd'));
        fake.write(QStringLiteral(".cache/Foo.wal"), QByteArray(100, 'w'));
        fake.write(QStringLiteral(".cache/google-chrome/Default/Cache/x"), QByteArray(100, 'g'));
        fake.write(QStringLiteral(".cache/org.gnome.nautilus/thumbs"), QByteArray(100, 'n'));
        fake.write(QStringLiteral(".cache/history.sqlite-wal"), QByteArray(100, 'q'));
        fake.write(QStringLiteral(".local/share/Trash/files/a.txt"), QByteArray(400, 'a'));
        fake.write(QStringLiteral(".local/share/Trash/files/.hidden"), QByteArray(20, 'b'));
        fake.write(QStringLiteral(".local/share/Trash/info/a.txt.trashinfo"), trashInfo);
        fake.write(QStringLiteral(".local/share/Trash/info/.hidden.trashinfo"), trashInfo);
        fake.write(QStringLiteral(".local/share/Trash/info/gone.trashinfo"), trashInfo);
        fake.write(QStringLiteral(".local/share/Trash/directorysizes"), "0 0 a\n");
        test::writeFile(fake.temporary() + QStringLiteral("/mine.txt"), QByteArray(300, 'm'));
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
    EXPECT_EQ(sizeOf(categories, "trash"), 420u);
    if (canChown) {
        EXPECT_EQ(sizeOf(categories, "temporary_files"), 300u);
    }
    EXPECT_EQ(categories.at(0).title, QStringLiteral("Application Caches"));
    EXPECT_EQ(categories.at(0).icon, QStringLiteral("shippingbox.fill"));
    for (const JunkCategory& category : categories) {
        const bool unavailable = category.id == QLatin1String("app_logs") || category.id == QLatin1String("xcode_junk");
        EXPECT_EQ(category.isAvailable, !unavailable) << category.id.toStdString();
        if (unavailable) {
            EXPECT_EQ(category.sizeBytes, 0u);
            EXPECT_EQ(category.detail, QStringLiteral("Not available on Linux"));
        }
        EXPECT_EQ(category.isSelected, !unavailable && category.id != QLatin1String("temporary_files"))
            << category.id.toStdString();
    }
}

TEST_F(SystemCleanerFixture, CleanFreesWhatItRemovedAndKeepsTheRest)
{
    fillJunk();
    const QByteArray temporaryBefore = test::FakeHome::fingerprint(fake.temporary());
    const QByteArray victimBefore = fake.victimFingerprint();
    const quint64 freed = clean({QStringLiteral("user_caches"), QStringLiteral("trash"), QStringLiteral("temporary_files"),
                                 QStringLiteral("app_logs"), QStringLiteral("xcode_junk")});
    // Loose files directly in the caches folder go too (history.sqlite-wal is
    // not caught by the suffix rule).
    const quint64 caches = 1000 + 2000 + 7 + 500 + 30 + 100;
    const quint64 trash = 400 + 20 + 3 * quint64(trashInfo.size()) + 6;
    EXPECT_EQ(freed, caches + trash);

    QStringList leftInCache = QDir(fake.path(QStringLiteral(".cache")))
                                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    std::sort(leftInCache.begin(), leftInCache.end());
    EXPECT_EQ(leftInCache, (QStringList{QStringLiteral("Cookies"), QStringLiteral("Foo.wal"), QStringLiteral("data.db"),
                                        QStringLiteral("google-chrome"), QStringLiteral("org.gnome.nautilus")}));
    EXPECT_TRUE(QDir(fake.path(QStringLiteral(".local/share/Trash/files"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QDir(fake.path(QStringLiteral(".local/share/Trash/info"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFile::exists(fake.path(QStringLiteral(".local/share/Trash/directorysizes"))));
    EXPECT_EQ(test::FakeHome::fingerprint(fake.temporary()), temporaryBefore);
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
}

TEST_F(SystemCleanerFixture, LinksIntoProtectedPlacesGoAsLinksAndTheirTargetsStay)
{
    test::buildLinkTrap(fake);
    QList<QByteArray> before;
    for (const QString& victim : test::linkTrapVictims(fake))
        before.append(test::itemFingerprint(victim));

    EXPECT_EQ(sizeOf(scan(), "user_caches"), test::linkTrapOrdinaryBytes);
    EXPECT_EQ(clean({QStringLiteral("user_caches")}), test::linkTrapOrdinaryBytes);

    const QStringList victims = test::linkTrapVictims(fake);
    for (qsizetype i = 0; i < victims.size(); ++i)
        EXPECT_EQ(test::itemFingerprint(victims.at(i)), before.at(i)) << victims.at(i).toStdString();
    // The ordinary cache went with the links beside it, as links.
    EXPECT_FALSE(QFileInfo::exists(fake.path(QStringLiteral(".cache/app"))));
}

TEST_F(SystemCleanerFixture, EmptySelectionAndTemporaryFilesRemoveNothing)
{
    fillJunk();
    EXPECT_EQ(clean({}), 0u);
    EXPECT_EQ(clean({QStringLiteral("temporary_files"), QStringLiteral("app_logs"), QStringLiteral("xcode_junk")}), 0u);
    EXPECT_EQ(fs->unlinkCount, 0);
}

TEST_F(SystemCleanerFixture, RootIsRefused)
{
    fillJunk();
    fake.write(QStringLiteral("Downloads/big.iso"), QByteArray(64, 'i'));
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

TEST_F(SystemCleanerFixture, CheckedXdgFoldersFallBackAndRemoveNothingElse)
{
    struct Row {
        const char* name;
        std::optional<QString> value; // "~" for the home folder
        bool usesOwnFolder;           // the variable's folder is taken
    };
    const QByteArray victim = fake.victimFingerprint();
    const Row rows[] = {
        {"unset", std::nullopt, false},
        {"relative", QStringLiteral("relative/place"), false},
        {"home", QStringLiteral("~"), false},
        {"root", QStringLiteral("/"), false},
        {"link", QStringLiteral("~/alias"), false},
        {"protected", QStringLiteral("~/Documents"), false},
        {"outside", QStringLiteral("@"), false},
        {"own folder", QStringLiteral("~/own"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool cache : {true, false}) {
            test::FakeHome home;
            home.write(QStringLiteral("Documents/keep.txt"), "keep");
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
            profile = home.profile();
            (cache ? profile.cacheHomeVariable : profile.dataHomeVariable) = value;
            const QByteArray documents = test::FakeHome::fingerprint(home.path(QStringLiteral("Documents")));
            const QByteArray besideHome = test::FakeHome::fingerprint(home.root() + QStringLiteral("/Trash"));
            const QByteArray ownTrash = test::readFile(home.path(QStringLiteral("Trash/files/mine.txt")));

            const quint64 freed = clean({QLatin1String(cache ? "user_caches" : "trash")});
            // ~/own holds 10 bytes in its Trash and 10 in a child; the usual
            // folders hold 20 each.
            EXPECT_EQ(freed, !row.usesOwnFolder ? 20u : cache ? 20u : 10u) << (cache ? "cache" : "data");
            const QString usual = home.path(QLatin1String(cache ? ".cache/child/x" : ".local/share/Trash/files/y"));
            EXPECT_EQ(QFile::exists(usual), row.usesOwnFolder) << (cache ? "cache" : "data");
            EXPECT_EQ(test::FakeHome::fingerprint(home.path(QStringLiteral("Documents"))), documents);
            EXPECT_EQ(test::FakeHome::fingerprint(home.root() + QStringLiteral("/Trash")), besideHome);
            EXPECT_EQ(test::readFile(home.path(QStringLiteral("Trash/files/mine.txt"))), ownTrash);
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
    EXPECT_EQ(trashed.size(), found.size() - 1);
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
    setModified(fake.path(QStringLiteral("Downloads/old.zip")), now.unixSeconds() - 31 * day);
    setModified(fake.path(QStringLiteral("Downloads/recent.zip")), now.unixSeconds() - 29 * day);
    setModified(fake.path(QStringLiteral("Pictures/photo.jpg")), now.unixSeconds() - 300 * day);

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
    EXPECT_TRUE(engine()->scanLargestFiles(100, 0).result().isEmpty());
    LargeFileEntry elsewhere;
    elsewhere.id = QStringLiteral("/mnt/x/a.iso");
    EXPECT_EQ(elsewhere.displayPath(fake.home()), QStringLiteral("/mnt/x/a.iso"));
}

TEST_F(SystemCleanerFixture, NestedOrSwitchedOffFoldersAreSearchedOnce)
{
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
    const test::ScopedEnv dataHome("XDG_DATA_HOME", fake.path(QStringLiteral(".local/share")).toUtf8());
    fake.write(QStringLiteral("Downloads/setup.iso"), QByteArray(64, 's'));
    SystemCleanerEngine::Dependencies dependencies;
    dependencies.fs = fs;
    dependencies.profile = [this] { return profile; };
    dependencies.runningApplications = [] { return QList<RunningApplication>(); };
    dependencies.moveItemToTrash = [](const QString& path, double timeout) { trashItemSafely(path, timeout); };
    dependencies.now = [this] { return now; };
    SystemCleanerEngine cleaner(std::move(dependencies));
    cleaner.moveToTrash(fake.path(QStringLiteral("Downloads/setup.iso"))).waitForFinished();
    EXPECT_FALSE(QFile::exists(fake.path(QStringLiteral("Downloads/setup.iso"))));
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral(".local/share/Trash/files/setup.iso"))));
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral(".local/share/Trash/info/setup.iso.trashinfo"))));
}

} // namespace
