/*
 * Fills a made-up home with caches of known sizes and checks what two engines measure, list and
 * remove there. One engine sorts the caches into cleaning categories, the other reports them as a
 * part of the system data and reclaims selected folders. Both work through one scripted file
 * layer, which counts unlinks and can be told to fail, and both read the profile when they need
 * it, so a test can swap the home first. Expected sizes come from the bytes written, and in places
 * from the find program as a second opinion. A victim folder reached through links is
 * fingerprinted before and after, to show that no removal went through a link.
 */
#include "QuorvelKit/Cleaner/DeveloperCleanEngine.h"
#include "QuorvelKit/Cleaner/SystemDataXRayEngine.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace quorvel;

namespace {

// Every cache folder of the home, with what lies in it.
const char* const homebrewCache = ".cache/Homebrew";
// The cache is one folder inside ~/.npm; the logs beside it have to survive a clean.
const char* const npmCache = ".npm/_cacache";
// One level below pnpm's own folder, which also holds the program, so emptying the parent would
// remove pnpm itself.
const char* const pnpmStore = ".local/share/pnpm/store";
const char* const bunCache = ".bun/install/cache";
const char* const cargoCache = ".cargo/registry/cache";
const char* const gradleCache = ".gradle/caches";

// GoogleTest builds a new fixture for each test, so the home, the unlink count and any scripted
// failure start afresh.
class DeveloperCachesFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    // Handed to both engines, so unlinkCount covers the removals of either.
    std::shared_ptr<test::ScriptedFsOps> fs = std::make_shared<test::ScriptedFsOps>();
    // Has to come after the home it is taken from, because members are initialised in order of
    // declaration.
    CleanerProfile profile = fake.profile();
    // Fixed, so scannedAt and completedAt can be compared exactly.
    Date now = Date::fromUnixSeconds(1'700'000'000);

    // The profile is passed as a function reading the member, not as a copy. The engine must not
    // outlive the fixture.
    std::unique_ptr<DeveloperCleanEngine> developer()
    {
        return std::make_unique<DeveloperCleanEngine>(
            DeveloperCleanEngine::Dependencies{fs, [this] { return profile; }});
    }
    std::unique_ptr<SystemDataXRayEngine> xray()
    {
        return std::make_unique<SystemDataXRayEngine>(
            SystemDataXRayEngine::Dependencies{fs, [this] { return profile; }, [this] { return now; }});
    }

    QString at(const char* relative) const { return fake.path(QLatin1String(relative)); }
    // The file's size is the whole point: it holds that many bytes, and the sums in the tests are
    // built from these numbers.
    void write(const char* folder, const char* relative, qsizetype size)
    {
        fake.write(QLatin1String(folder) + QLatin1Char('/') + QLatin1String(relative), QByteArray(size, 'x'));
    }
    // A folder that was removed does not pass, as a clean must keep the folder and take its
    // contents. Hidden entries count, and the System filter is what makes Qt list links whose
    // target is gone.
    static bool isEmptyFolder(const QString& path)
    {
        const QDir dir(path);
        return dir.exists() && dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Every folder filled: visible and hidden children, a child holding only
    // an empty file, and a child link to the victim folder.
    void fillAll()
    {
        // Homebrew adds up to 3000 + 100 + 40 = 3140 bytes, the figure used throughout; the empty
        // file and the link add nothing.
        write(homebrewCache, "downloads/wget.tar.gz", 3000);
        write(homebrewCache, "bottle.json", 100);
        write(homebrewCache, ".partial/half", 40);
        write(homebrewCache, "empty/nothing", 0);
        fake.link(QLatin1String(homebrewCache) + QStringLiteral("/victim-link"), fake.victim());
        write(".cache/org.swift.swiftpm", "repositories/a", 11);
        write(".cache/CocoaPods", "Pods/b", 12);
        write(npmCache, "content-v2/sha512/aa", 500);
        // A hidden folder inside the cache: it brings npm to 500 + 5 = 505 bytes, so skipping
        // hidden entries would show up in the sum.
        write(npmCache, "index-v5/.hidden/i", 5);
        fake.link(QLatin1String(npmCache) + QStringLiteral("/victim-link"), fake.victim());
        write(".cache/yarn", "v6/pkg", 13);
        write(pnpmStore, "v3/files/00/abc", 700);
        write(bunCache, "lodash@4/index.js", 14);
        write(cargoCache, "index.crates.io/serde.crate", 800);
        write(gradleCache, "modules-2/files/x.jar", 900);
        // pnpm's own program and global packages sit beside its store.
        write(".local/share/pnpm", "pnpm", 15);
        // Neighbours of the emptied folders stay.
        write(".npm", "_logs/debug.log", 16);
        write(".cargo", "bin/cargo", 17);
    }
};

// The eight package folders in the order fillAll() writes them, 2955 bytes in all. The neighbours
// of 15, 16 and 17 bytes are left out, so a total that includes them is wrong. Change this
// together with fillAll().
quint64 packagesSize() { return 11 + 12 + 505 + 13 + 700 + 14 + 800 + 900; }

// The sum `find -type f` prints for a folder (hidden files included, no link followed).
quint64 findSum(const QString& folder)
{
    QProcess find;
    // The backslash is escaped for C++, so find receives "\n" as two characters and turns it into
    // the line break itself.
    find.start(QStringLiteral("find"), {folder, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-printf"),
                                        QStringLiteral("%s\\n")});
    // If find cannot start or takes over a minute, the largest possible value comes back, which
    // matches no expected size; a 0 could pass for an emptied folder.
    if (!find.waitForFinished(60000))
        return ~quint64(0);
    quint64 sum = 0;
    for (const QByteArray& line : find.readAllStandardOutput().split('\n')) {
        // The output ends in a line break, so the last piece of the split is empty.
        if (!line.isEmpty())
            sum += line.toULongLong();
    }
    return sum;
}

} // namespace

TEST_F(DeveloperCachesFixture, ScanOfAHomeWithoutCachesListsTheSixCategories)
{
    const QList<DeveloperCleanCategory> categories = developer()->scanDeveloperJunk().result();
    // Stops the test on a wrong count, since the loop below reads by index.
    ASSERT_EQ(categories.size(), 6);
    const char* ids[] = {"xcode_derived_data", "device_support_symbols", "simulator_caches", "xcode_archives",
                         "homebrew_cache", "package_managers_cache"};
    for (int i = 0; i < 6; ++i) {
        const DeveloperCleanCategory& category = categories.at(i);
        EXPECT_EQ(category.id, QLatin1String(ids[i]));
        EXPECT_EQ(category.sizeBytes, 0u);
        EXPECT_TRUE(category.items.isEmpty());
        // The first four categories belong to Xcode and its simulators and are unavailable on
        // Linux. The last two stay available and selected even at 0 bytes.
        const bool available = i >= 4;
        EXPECT_EQ(category.isAvailable, available) << ids[i];
        EXPECT_EQ(category.isSelected, available) << ids[i];
        if (!available) {
            EXPECT_EQ(category.detail, QStringLiteral("Not available on Linux"));
        }
    }
    EXPECT_EQ(categories.at(4).title, QStringLiteral("Homebrew Bottle Cache"));
    EXPECT_EQ(categories.at(5).icon, QStringLiteral("cube.box.fill"));
}

TEST_F(DeveloperCachesFixture, ScanMeasuresEveryFolderAndListsVisibleChildren)
{
    fillAll();
    const QList<DeveloperCleanCategory> categories = developer()->scanDeveloperJunk().result();
    const DeveloperCleanCategory& homebrew = categories.at(4);
    // The hidden child counts but is not listed; a child of empty files is
    // neither; the link counts nothing.
    EXPECT_EQ(homebrew.sizeBytes, 3000u + 100u + 40u);
    // Of the five entries in the folder two are listed: the hidden one, the one with 0 bytes and
    // the link drop out. The total is still 3140 although the listed items make 3100.
    ASSERT_EQ(homebrew.items.size(), 2);
    EXPECT_EQ(homebrew.items.at(0).name, QStringLiteral("downloads"));
    EXPECT_EQ(homebrew.items.at(0).sizeBytes, 3000u);
    EXPECT_EQ(homebrew.items.at(0).displayPath(fake.home()), QStringLiteral("~/.cache/Homebrew/downloads"));
    EXPECT_EQ(homebrew.items.at(1).name, QStringLiteral("bottle.json"));

    const DeveloperCleanCategory& packages = categories.at(5);
    EXPECT_EQ(packages.sizeBytes, packagesSize());
    QStringList names;
    for (const DeveloperCleanItem& item : packages.items) {
        names.append(item.name);
        EXPECT_TRUE(item.isSelected);
        // The id is the folder's full path, which is also the form in which reclaim() takes its
        // selection.
        EXPECT_EQ(item.id, item.url.toLocalFile());
    }
    // Folder order; the Bun cache counts without an item of its own.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Swift Package Manager Cache"), QStringLiteral("CocoaPods Cache"),
                                  QStringLiteral("npm Cache"), QStringLiteral("Yarn Cache"), QStringLiteral("pnpm Store"),
                                  QStringLiteral("Rust Cargo Registry Cache"), QStringLiteral("Gradle Build Cache")}));
    EXPECT_EQ(packages.items.at(4).id, at(pnpmStore));
}

TEST_F(DeveloperCachesFixture, CleanEmptiesTheChosenFoldersAndNothingBeyondThem)
{
    fillAll();
    // Taken before the clean, so any change to the files behind the links shows up in the
    // comparison at the end.
    const QByteArray victim = fake.victimFingerprint();
    const auto engine = developer();
    // Links are removed as links: only the files inside count.
    EXPECT_EQ(engine->cleanCategories({QStringLiteral("homebrew_cache"), QStringLiteral("package_managers_cache"),
                                       QStringLiteral("xcode_archives"), QStringLiteral("nonsense")})
                  .result(),
              3000u + 100u + 40u + packagesSize());
    for (const char* folder : {".cache/org.swift.swiftpm", ".cache/CocoaPods", npmCache, ".cache/yarn", pnpmStore,
                               bunCache, cargoCache, gradleCache})
        EXPECT_TRUE(isEmptyFolder(at(folder))) << folder; // emptied, kept
    // The safety policy guards the Homebrew cache's children: a link to a
    // protected folder stays there (in the confined npm cache it went as a link).
    EXPECT_EQ(QDir(at(homebrewCache)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("victim-link")});
    EXPECT_EQ(fake.victimFingerprint(), victim);
    // These three lie right beside emptied folders, so they would go first if a clean started one
    // level too high.
    EXPECT_TRUE(QFile::exists(at(".local/share/pnpm/pnpm")));
    EXPECT_TRUE(QFile::exists(at(".npm/_logs/debug.log")));
    EXPECT_TRUE(QFile::exists(at(".cargo/bin/cargo")));
}

TEST_F(DeveloperCachesFixture, CleanOfOneCategoryLeavesTheOther)
{
    fillAll();
    EXPECT_EQ(developer()->cleanCategories({QStringLiteral("homebrew_cache")}).result(), 3140u);
    // The link to the victim may still be there: find counts plain files and does not follow it.
    EXPECT_EQ(findSum(at(homebrewCache)), 0u);
    EXPECT_EQ(findSum(at(npmCache)), 505u);
}

TEST_F(DeveloperCachesFixture, NothingChosenRemovesNothingAndRunsNoTool)
{
    fillAll();
    const auto engine = developer();
    EXPECT_EQ(engine->cleanCategories({}).result(), 0u);
    // Categories that are unavailable here and ids that do not exist come to the same as choosing
    // nothing.
    EXPECT_EQ(engine->cleanCategories({QStringLiteral("simulator_caches"), QStringLiteral("xcode_derived_data"),
                                       QStringLiteral("other")})
                  .result(),
              0u);
    EXPECT_FALSE(engine->deleteUnavailableSimulators().result());
    // Stronger than a result of 0 bytes, which removing empty files or links would also give.
    EXPECT_EQ(fs->unlinkCount, 0);
}

// A cache folder that is itself a link, or lies behind one, is never measured
// or entered, whatever it points at.
TEST_F(DeveloperCachesFixture, CacheRootsBehindLinksAreLeftAlone)
{
    struct Row {
        const char* linkAt;   // the link, relative to home
        const char* cleanId;
    };
    // Two ways to be behind a link: the npm and Homebrew folders are links themselves, while for
    // Cargo and pnpm a parent folder is the link and the cache below it looks like an ordinary
    // folder.
    const Row rows[] = {
        {npmCache, "package_managers_cache"},
        {".cargo", "package_managers_cache"},
        {homebrewCache, "homebrew_cache"},
        {".local/share/pnpm", "package_managers_cache"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.linkAt);
        // A new home for each row, so the link of one row cannot affect the next.
        test::FakeHome home;
        // The engines made below read this member, so they work on the row's home and not on the
        // fixture's own.
        profile = home.profile();
        // What each link would reach if it were followed.
        for (const char* inVictim : {"registry/cache/c.crate", "store/v3/s", "install/cache/b"})
            test::writeFile(home.victim() + QLatin1Char('/') + QLatin1String(inVictim), "victim");
        const QString linkPath = home.path(QLatin1String(row.linkAt));
        // The link needs its parent folder to exist, and nothing has been written to this home so
        // far.
        QDir().mkpath(QFileInfo(linkPath).path());
        home.link(QLatin1String(row.linkAt), home.victim());
        const QByteArray victim = home.victimFingerprint();
        const auto engine = developer();
        for (const DeveloperCleanCategory& category : engine->scanDeveloperJunk().result())
            EXPECT_EQ(category.sizeBytes, 0u) << category.id.toStdString();
        EXPECT_EQ(engine->cleanCategories({QLatin1String(row.cleanId)}).result(), 0u);
        EXPECT_EQ(home.victimFingerprint(), victim);
        // The other engine gets the same trial. All four folders are selected by path, which must
        // not be enough to reach through the link.
        const SystemDataReclaimResult result
            = xray()->reclaim({SystemDataCategoryID::developerCaches},
                              QSet<QString>{home.path(QLatin1String(npmCache)), home.path(QLatin1String(homebrewCache)),
                                            home.path(QLatin1String(cargoCache)), home.path(QLatin1String(pnpmStore))})
                  .result();
        EXPECT_EQ(result.totalReclaimedBytes, 0u);
        EXPECT_FALSE(result.errors.isEmpty()); // the folder left alone is named
        EXPECT_EQ(home.victimFingerprint(), victim);
    }
}

TEST_F(DeveloperCachesFixture, ReportHasOnlyTheDeveloperCachesHere)
{
    fillAll();
    const SystemDataScanReport report = xray()->scanSystemData().result();
    // Five categories are listed even though one of them has anything to offer on Linux.
    ASSERT_EQ(report.categories.size(), 5);
    EXPECT_EQ(report.scannedAt, now);
    for (const SystemDataCategory& category : report.categories) {
        if (category.id == SystemDataCategoryID::developerCaches)
            continue;
        SCOPED_TRACE(rawValue(category.id).toStdString());
        EXPECT_FALSE(category.isAvailable);
        EXPECT_FALSE(category.isSelected);
        EXPECT_EQ(category.sizeBytes, 0u);
        EXPECT_TRUE(category.items.isEmpty());
        EXPECT_EQ(category.detail, QStringLiteral("Not available on Linux"));
    }
    // From here on the name hides the fixture's developer() method.
    const SystemDataCategory& developer = report.categories.at(3);
    EXPECT_EQ(developer.id, SystemDataCategoryID::developerCaches);
    EXPECT_TRUE(developer.isSelected);
    EXPECT_EQ(developer.colorHex, QStringLiteral("007AFF"));
    // One item per folder that holds something, each measured as find sums it.
    ASSERT_EQ(developer.items.size(), 9);
    for (const SystemDataItem& item : developer.items) {
        ASSERT_TRUE(item.url.has_value());
        EXPECT_EQ(item.id, item.url->toLocalFile());
        EXPECT_EQ(item.sizeBytes, findSum(item.id)) << item.name.toStdString();
    }
    EXPECT_EQ(developer.sizeBytes, 3140u + packagesSize());
    EXPECT_EQ(report.totalSizeBytes, developer.sizeBytes);
    EXPECT_EQ(report.selectedReclaimableBytes(), developer.sizeBytes);
    // Homebrew, Swift and CocoaPods come before it, so npm is at index 3.
    EXPECT_EQ(developer.items.at(3).displayPath(fake.home()), QStringLiteral("~/.npm/_cacache"));

    // Unselecting an item or the category takes it out of the reclaimable figure.
    SystemDataScanReport edited = report;
    edited.categories[3].items[0].isSelected = false;
    // Item 0 is Homebrew, so 6095 - 3140 = 2955 remains.
    EXPECT_EQ(edited.selectedReclaimableBytes(), developer.sizeBytes - 3140u);
    edited.categories[3].isSelected = false;
    // An unselected category counts for nothing, even though its other items are still selected.
    EXPECT_EQ(edited.selectedReclaimableBytes(), 0u);
}

TEST_F(DeveloperCachesFixture, ReclaimWithoutCategoriesOrSelectionRemovesNothing)
{
    fillAll();
    const auto engine = xray();
    // A selected path without its category removes nothing, and no category gets an entry in the
    // result.
    const SystemDataReclaimResult none = engine->reclaim({}, QSet<QString>{at(npmCache)}).result();
    EXPECT_TRUE(none.reclaimedPerCategory.isEmpty());
    EXPECT_EQ(none.totalReclaimedBytes, 0u);
    EXPECT_EQ(none.completedAt, now);

    const QList<SystemDataCategoryID> cases = allCases<SystemDataCategoryID>();
    const QSet<SystemDataCategoryID> all(cases.cbegin(), cases.cend());
    // No selection at all and an empty one have to act alike: a missing selection must not be read
    // as "take everything".
    for (const std::optional<QSet<QString>>& selection : {std::optional<QSet<QString>>(), std::optional(QSet<QString>())}) {
        const SystemDataReclaimResult result = engine->reclaim(all, selection).result();
        // Each requested category gets its entry, here with 0 bytes, in contrast to the empty
        // request above.
        EXPECT_EQ(result.reclaimedPerCategory.size(), 5);
        EXPECT_EQ(result.totalReclaimedBytes, 0u);
        EXPECT_TRUE(result.errors.isEmpty());
    }
    EXPECT_EQ(fs->unlinkCount, 0);
}

TEST_F(DeveloperCachesFixture, ReclaimEmptiesTheSelectedFoldersAndNamesWhatStayed)
{
    fillAll();
    const QByteArray victim = fake.victimFingerprint();
    // One file of the Cargo cache cannot go.
    fs->fail(test::ScriptedFsOps::Call::unlink, "serde.crate", -EACCES);
    const SystemDataReclaimResult result
        = xray()->reclaim({SystemDataCategoryID::developerCaches, SystemDataCategoryID::apfsSnapshots},
                          QSet<QString>{at(npmCache), at(cargoCache), at(pnpmStore), at(".cache/yarn/v6")})
              .result();
    // The protected ~/.npm and ~/.local hold caches that really go.
    EXPECT_TRUE(isEmptyFolder(at(npmCache)));
    EXPECT_TRUE(isEmptyFolder(at(pnpmStore)));
    // The selection named the child v6, not the folder; with its one child gone the folder is
    // empty but kept.
    EXPECT_TRUE(isEmptyFolder(at(".cache/yarn"))); // a selected child
    EXPECT_EQ(findSum(at(gradleCache)), 900u);     // not selected
    EXPECT_EQ(findSum(at(homebrewCache)), 3140u);
    // 505 + 700 + 13 = 1218. Cargo was selected too, but its 800 bytes stayed on disk and are not
    // counted.
    EXPECT_EQ(result.reclaimedPerCategory.value(SystemDataCategoryID::developerCaches), 505u + 700u + 13u);
    // The default of 99 tells an entry that holds 0 from an entry that is absent.
    EXPECT_EQ(result.reclaimedPerCategory.value(SystemDataCategoryID::apfsSnapshots, 99), 0u);
    EXPECT_EQ(result.totalReclaimedBytes, 505u + 700u + 13u);
    // The message names the child of the cache folder that could not go, not the file deep inside
    // it, and shortens the home to "~". The snapshots category, unavailable here, adds no error.
    EXPECT_EQ(result.errors, QStringList{QStringLiteral("Could not delete ~/.cargo/registry/cache/index.crates.io.")});
    EXPECT_EQ(fake.victimFingerprint(), victim);
}

TEST(SystemDataRecords, ItemJsonLeavesAbsentMembersOutAndReadsBack)
{
    // An item with no location, which is known by its identifier instead. Both optional members
    // take a turn at being absent: the url first, the identifier further down.
    SystemDataItem item;
    item.id = QStringLiteral("apfs_snapshot_0_x");
    item.name = QStringLiteral("Snapshot");
    item.detail = QStringLiteral("x");
    item.category = SystemDataCategoryID::apfsSnapshots;
    item.isDeletableDirectly = false;
    item.snapshotIdentifier = QStringLiteral("x");
    const QJsonObject json = item.toJson();
    EXPECT_FALSE(json.contains(QStringLiteral("url")));
    EXPECT_EQ(json.value(QStringLiteral("category")).toString(), QStringLiteral("apfs_snapshots"));
    EXPECT_EQ(SystemDataItem::fromJson(json), item);
    // Without a url there is no path to show, so the name takes its place.
    EXPECT_EQ(item.displayPath(QStringLiteral("/home/ann")), QStringLiteral("Snapshot"));

    item.url = QUrl::fromLocalFile(QStringLiteral("/home/ann/.cache/Homebrew"));
    item.snapshotIdentifier.reset();
    EXPECT_EQ(SystemDataItem::fromJson(item.toJson()), item);
    EXPECT_EQ(item.displayPath(QStringLiteral("/home/ann")), QStringLiteral("~/.cache/Homebrew"));
    // "/home/an" is a prefix of the text but not a parent folder, so the path must stay whole;
    // comparing characters alone would shorten it wrongly.
    EXPECT_EQ(item.displayPath(QStringLiteral("/home/an")), QStringLiteral("/home/ann/.cache/Homebrew"));
}
