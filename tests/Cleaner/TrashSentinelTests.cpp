// The Trash watcher and the Trash sentinel over a fixture home: a watch fired
// by hand, a scripted catalogue, a recording notifier and a Trash that is a
// folder of the fixture; and one run of the real inotify watch.
#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"
#include "QuorvelKit/Cleaner/TrashWatcherEngine.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Linux/Storage/InotifyDirectoryWatch.h"
#include "QuorvelKit/Platform/Settings.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Cleaner/FakeDirectoryWatch.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <sys/stat.h>

using namespace quorvel;

namespace {

// The smallest amount of leftovers that raises an alert; the tests build their folders just at,
// below or above it.
constexpr quint64 mebibyte = 1024 * 1024;

// --- the Trash watcher ------------------------------------------------------

class WatcherFixture : public ::testing::Test {
protected:
    // Declared first because the path in trash is built from it when the members are initialised.
    test::FakeHome fake;
    // The engine owns the watch itself. This control block is shared with it, so the test can
    // still fire changes and read the state after the watch has been handed over.
    std::shared_ptr<test::FakeDirectoryWatch::Control> watch = std::make_shared<test::FakeDirectoryWatch::Control>();
    NotificationCenter center;
    QList<QVariantMap> posted;
    QString trash = fake.path(QStringLiteral(".local/share/Trash/files"));

    // Each call adds another observer that appends to posted, so a test calls this once; a second
    // engine would make every notification count twice.
    std::unique_ptr<TrashWatcherEngine> engine(int debounceMs = 600)
    {
        center.observe(QString::fromLatin1(TrashWatcherEngine::appMovedToTrash), &center,
                       [this](const QVariantMap& info) { posted.append(info); });
        TrashWatcherEngine::Dependencies d;
        d.fs = std::make_shared<PosixFsOps>();
        d.watch = std::make_unique<test::FakeDirectoryWatch>(watch);
        d.defaultFolder = trash;
        d.notifications = &center;
        d.now = [] { return Date(1000); };
        d.debounceMs = debounceMs;
        return std::make_unique<TrashWatcherEngine>(std::move(d));
    }
    void trashFile(const QString& name) { test::writeFile(trash + QLatin1Char('/') + name, "x"); }
};

TEST_F(WatcherFixture, MakesAMissingTrashPrivateAndAnnouncesOnlyNewApplicationsOnce)
{
    auto watcher = engine();
    watcher->startListening();
    ASSERT_TRUE(watcher->isListening());
    EXPECT_EQ(watch->folder, trash);
    struct stat status{};
    ASSERT_EQ(::stat(QFile::encodeName(trash).constData(), &status), 0);
    // The mask keeps the set-id and sticky bits besides the permissions, so the folder must have
    // exactly 0700. The folder above it is checked too, as it was missing as well.
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    EXPECT_EQ(::stat(QFile::encodeName(fake.path(QStringLiteral(".local/share/Trash"))).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700u);

    // Already there when a watch starts: never announced.
    watcher->stopListening();
    // Written between a stop and a start, so that the next start finds it already there and takes
    // it as known.
    trashFile(QStringLiteral("Old.AppImage"));
    watcher->startListening();

    QList<TrashWatcherEngine::TrashedAppInfo> called;
    watcher->onAppTrashed = [&](const TrashWatcherEngine::TrashedAppInfo& info) {
        EXPECT_EQ(watcher->lastDetectedApp(), info); // set before the call
        // Notifications may follow each call or come after all calls, but not ahead of their own
        // call. At the second call, for example, called holds one entry, so posted may hold none
        // or one, but not two.
        EXPECT_TRUE(posted.isEmpty() || posted.size() == called.size());
        called.append(info);
    };
    trashFile(QStringLiteral("My App-2.AppImage"));
    trashFile(QStringLiteral("Sketchpad-3.0.1-x86_64.AppImage"));
    // The suffix is matched with its case, so this file is not announced. Of the files written
    // here only My App-2, Sketchpad and the desktop entry are new applications.
    trashFile(QStringLiteral("Shouting.APPIMAGE"));
    trashFile(QStringLiteral(".Hidden.AppImage"));
    trashFile(QStringLiteral("notes.txt"));
    test::writeFile(trash + QStringLiteral("/org.example.Paint.desktop"), "[Desktop Entry]\nName=Paint Pro\nExec=paint\n");
    // Changing the content of a known file does not make it new, since what counts is its path.
    test::writeFile(trash + QStringLiteral("/Old.AppImage"), "touched");

    // A burst within the quiet time: one scan, after the last change.
    for (int i = 0; i < 5; ++i)
        watch->emitChange();
    EXPECT_TRUE(watcher->isScanPending());
    EXPECT_EQ(watcher->debounceIntervalMs(), 600);
    // A change only starts the timer; no scan runs inside emitChange().
    EXPECT_TRUE(called.isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return !watcher->isScanPending(); }));
    ASSERT_EQ(called.size(), 3);
    // Collected by name because the order in which a scan reports new applications is not part of
    // what is tested.
    QMap<QString, QString> identifiers;
    for (const auto& info : called)
        identifiers.insert(info.name, info.bundleIdentifier);
    // An AppImage carries no identifier, so one is made from its name: lower case, without spaces
    // and punctuation, after "unknown.". A version and architecture at the end, as in
    // Sketchpad-3.0.1-x86_64, are cut from the name first, while the plain -2 of My App-2 stays. A
    // desktop entry takes its identifier from the file name and its name from the Name line.
    EXPECT_EQ(identifiers.value(QStringLiteral("My App-2")), QStringLiteral("unknown.myapp2"));
    EXPECT_EQ(identifiers.value(QStringLiteral("Paint Pro")), QStringLiteral("org.example.Paint"));
    EXPECT_EQ(identifiers.value(QStringLiteral("Sketchpad")), QStringLiteral("unknown.sketchpad"));
    ASSERT_EQ(posted.size(), 3);
    for (const QVariantMap& info : posted) {
        // A QVariantMap is sorted by key, so this order is alphabetical. The url gives the place
        // inside the Trash, not the one the application came from.
        EXPECT_EQ(info.keys(), (QStringList{QStringLiteral("bundleIdentifier"), QStringLiteral("name"), QStringLiteral("trashURL")}));
        EXPECT_TRUE(info.value(QStringLiteral("trashURL")).toUrl().toLocalFile().startsWith(trash + QLatin1Char('/')));
    }

    // Put back and thrown away again under the same path, across a stop and a
    // start: announced once per run.
    QFile::remove(trash + QStringLiteral("/My App-2.AppImage"));
    watcher->stopListening();
    watcher->startListening();
    // The file was away when the watch started again, so it is not among those found at the start.
    // Only the memory of what was announced before, which survives a stop, keeps it silent.
    trashFile(QStringLiteral("My App-2.AppImage"));
    watch->emitChange();
    ASSERT_TRUE(test::waitUntil([&] { return !watcher->isScanPending(); }));
    EXPECT_EQ(called.size(), 3);
}

TEST_F(WatcherFixture, AStopBeforeTheQuietTimeEndsCancelsTheScanAndRepeatedCallsChangeNothing)
{
    auto watcher = engine();
    watcher->stopListening(); // idle: nothing
    EXPECT_FALSE(watcher->isListening());
    watcher->startListening();
    watcher->startListening();
    // The second start is ignored while the first is in force and does not set up another watch.
    EXPECT_EQ(watch->starts, 1);
    int announced = 0;
    watcher->onAppTrashed = [&](const TrashWatcherEngine::TrashedAppInfo&) { ++announced; };
    trashFile(QStringLiteral("Editor.AppImage"));
    watch->emitChange();
    // Makes sure that there is a scan to cancel; otherwise the checks below would hold without the
    // stop doing anything.
    ASSERT_TRUE(watcher->isScanPending());
    watcher->stopListening();
    EXPECT_FALSE(watcher->isScanPending());
    EXPECT_FALSE(watch->watching);
    EXPECT_EQ(announced, 0);
    // Neither the callback nor the last detected application changes, so the cancelled scan has
    // left no partial result.
    EXPECT_FALSE(watcher->lastDetectedApp().has_value());
}

TEST_F(WatcherFixture, AFolderThatCannotBeWatchedLeavesTheEngineIdle)
{
    watch->refusesToStart = true;
    auto watcher = engine();
    watcher->startListening(fake.path(QStringLiteral("elsewhere")));
    EXPECT_FALSE(watcher->isListening());
    // A refused start must not leave the engine half started: the same engine can be started again
    // once the watch works. The folder passed here takes the place of the default one.
    watch->refusesToStart = false;
    watcher->startListening(fake.path(QStringLiteral("elsewhere")));
    EXPECT_TRUE(watcher->isListening());
    EXPECT_EQ(watch->folder, fake.path(QStringLiteral("elsewhere")));
}

// The real inotify watch follows a Trash that is removed and made again.
TEST(InotifyTrashWatch, FollowsATrashRemovedAndMadeAgain)
{
    test::FakeHome fake;
    const QString trash = fake.path(QStringLiteral(".local/share/Trash/files"));
    NotificationCenter center;
    TrashWatcherEngine::Dependencies d;
    d.fs = std::make_shared<PosixFsOps>();
    d.watch = std::make_unique<InotifyDirectoryWatch>();
    d.defaultFolder = trash;
    d.notifications = &center;
    d.now = &Date::now;
    // Short, because this test waits for real events and real time.
    d.debounceMs = 50;
    // Declared after the notification center, whose address it holds, and therefore destroyed
    // before it.
    TrashWatcherEngine watcher(std::move(d));
    watcher.startListening();
    ASSERT_TRUE(watcher.isListening());

    test::writeFile(trash + QStringLiteral("/First.AppImage"), "1");
    ASSERT_TRUE(test::waitUntil([&] { return watcher.lastDetectedApp() && watcher.lastDetectedApp()->name == QLatin1String("First"); }));

    // An inotify watch belongs to the folder's inode and ends when that is deleted. The folder
    // made next has the same path but another inode, so the watch has to be set up anew.
    ASSERT_TRUE(QDir(trash).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(trash));
    // This may be written before the new watch is in place, in which case no event tells of it; it
    // must be found all the same.
    test::writeFile(trash + QStringLiteral("/Second.AppImage"), "2");
    ASSERT_TRUE(test::waitUntil([&] { return watcher.lastDetectedApp() && watcher.lastDetectedApp()->name == QLatin1String("Second"); }));
}

// --- the Trash sentinel -----------------------------------------------------

class SentinelFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    std::shared_ptr<test::FakeDirectoryWatch::Control> watch = std::make_shared<test::FakeDirectoryWatch::Control>();
    std::shared_ptr<FakeUserNotifier> notifier = std::make_shared<FakeUserNotifier>();
    QTemporaryDir settingsFolder;
    // Stored in a file of the fixture, so a second monitor in the same test reads what the first
    // one saved, as after a restart of the program.
    Settings settings{settingsFolder.path() + QStringLiteral("/settings.ini")};
    // Works on the real files of the fixture until a test scripts a failure.
    std::shared_ptr<test::ScriptedFsOps> fs = std::make_shared<test::ScriptedFsOps>();
    QString trash = fake.path(QStringLiteral(".local/share/Trash/files"));
    // Lies outside the watched Trash, so an item the monitor cleans away does not come back as
    // something newly trashed.
    QString userTrash = fake.root() + QStringLiteral("/moved");
    // Guards catalogue and moved inside the callbacks, which a search or a clean may run on
    // another thread. The tests touch both without it, but only while neither is running.
    QMutex lock;
    // An empty catalogue says that nothing is installed. Having no catalogue at all means that
    // this is unknown, and then no alert may be raised.
    std::optional<ApplicationCatalogue> catalogue = ApplicationCatalogue{};
    QStringList moved;

    SentinelFixture()
    {
        QDir().mkpath(trash);
        QDir().mkpath(userTrash);
    }

    std::unique_ptr<TrashSentinelMonitor> sentinel()
    {
        TrashSentinelMonitor::Dependencies d;
        d.fs = fs;
        d.watch = std::make_unique<test::FakeDirectoryWatch>(watch);
        d.trashFolder = trash;
        d.profile = [profile = fake.profile()] { return profile; };
        d.catalogue = [this] {
            const QMutexLocker locked(&lock);
            return catalogue;
        };
        // A move keeps a link a link (rename never follows one).
        d.moveItemToTrash = [this](const QString& path, double) {
            const QMutexLocker locked(&lock);
            moved.append(path);
            QFile::rename(path, userTrash + QLatin1Char('/') + QFileInfo(path).fileName());
        };
        d.notifier = notifier;
        d.settings = &settings;
        return std::make_unique<TrashSentinelMonitor>(std::move(d));
    }

    void trashFile(const QString& name, const QByteArray& content = "x") { test::writeFile(trash + QLatin1Char('/') + name, content); }
    // One change event, then the quiet time and every search it starts.
    static void settle(TrashSentinelMonitor& monitor, test::FakeDirectoryWatch::Control& control)
    {
        // The change must be followed by both waits: the scan is pending during the quiet time,
        // and the search for leftovers runs after it. The ASSERT leaves only this helper, so a
        // test that timed out here still continues with its own checks.
        control.emitChange();
        ASSERT_TRUE(test::waitUntil([&] { return !monitor.isScanPending() && !monitor.isSearching(); }));
    }
};

TEST_F(SentinelFixture, AlertsFromOneMebibyteOfLeftoversAndNotBelow)
{
    struct Case {
        const char* app;
        quint64 bytes;
        bool alerts;
    };
    // The limit is inclusive: 1048576 bytes raise an alert, 1048575 do not.
    const Case cases[] = {{"Exact", mebibyte, true}, {"Short", mebibyte - 1, false}};
    auto monitor = sentinel();
    monitor->start();
    ASSERT_TRUE(monitor->isStarted());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.app);
        const QString app = QString::fromLatin1(c.app);
        // Split over a cache folder and a Flatpak folder; an empty folder never counts.
        fake.write(QStringLiteral(".cache/") + app + QStringLiteral("/blob"), QByteArray(qsizetype(c.bytes - 100), 'b'));
        // Neither folder reaches the limit alone. For Exact, 1048476 bytes in the cache and 100
        // here add up to 1048576, so the alert depends on the sum.
        fake.write(QStringLiteral(".var/app/") + app + QStringLiteral("/config"), QByteArray(100, 'c'));
        fake.makeFolder(QStringLiteral("snap/") + app);
        // Clears the finding of the row before, so that the check below speaks only for this row.
        monitor->dismissDetectedLeftover();
        // The notifier is shared by all rows, so deliveries are counted from here.
        const int before = int(notifier->delivered.size());
        trashFile(app + QStringLiteral(".AppImage"));
        settle(*monitor, *watch);
        EXPECT_EQ(monitor->lastDetectedLeftover().has_value(), c.alerts);
        EXPECT_EQ(notifier->delivered.size(), before + (c.alerts ? 1 : 0));
        if (!c.alerts)
            continue;
        const TrashSentinelMonitor::DetectedLeftover& found = *monitor->lastDetectedLeftover();
        EXPECT_EQ(found.id, app);
        // The total is the sum of the file lengths, not of the blocks they take on disk, which is
        // why it can be compared exactly.
        EXPECT_EQ(found.totalBytes, c.bytes);
        // The cache folder and the Flatpak folder; the empty snap folder is not counted as an
        // item.
        EXPECT_EQ(found.itemCount, 2);
        const UserNotificationRequest& note = notifier->delivered.last();
        EXPECT_EQ(note.identifier, QStringLiteral("quorvel.sentinel.") + app);
        EXPECT_EQ(note.title, app + QStringLiteral(" Leftover Files Detected"));
        EXPECT_EQ(note.body, QStringLiteral("1 MiB (2 items) remain in your home folder. Open Quorvel Cleaner to remove."));
    }
}

TEST_F(SentinelFixture, MatchesTheIdentifierExactlyAndNeverAnApplicationStillInstalled)
{
    fake.write(QStringLiteral(".config/com.vendor.app/state"), QByteArray(qsizetype(mebibyte), 's'));
    // Begins with the identifier looked for but belongs to another application. If beginnings were
    // matched, its 3 MiB would be offered for removal too.
    fake.write(QStringLiteral(".config/com.vendor.app2/state"), QByteArray(qsizetype(3 * mebibyte), 's'));
    fake.write(QStringLiteral(".cache/vendorapp/blob"), QByteArray(qsizetype(2 * mebibyte), 'v'));
    auto monitor = sentinel();
    monitor->start();
    trashFile(QStringLiteral("com.vendor.app.desktop"), "[Desktop Entry]\nName=Vendor App\nExec=vendor\n");
    settle(*monitor, *watch);
    ASSERT_TRUE(monitor->lastDetectedLeftover().has_value());
    const auto& found = *monitor->lastDetectedLeftover();
    EXPECT_EQ(found.appName, QStringLiteral("Vendor App"));
    EXPECT_EQ(found.bundleID, QStringLiteral("com.vendor.app"));
    // The first folder matches the identifier. The second matches the name Vendor App written in
    // lower case without its space.
    EXPECT_EQ(found.urls, (QList<QUrl>{QUrl::fromLocalFile(fake.path(QStringLiteral(".config/com.vendor.app"))),
                                       QUrl::fromLocalFile(fake.path(QStringLiteral(".cache/vendorapp")))}));

    // The same kind of entry while the catalogue still lists it (another
    // copy installed): nothing; and without a catalogue: nothing either.
    monitor->dismissDetectedLeftover();
    InstalledAppEntry installed;
    // The name differs on purpose, so the entry can only be recognised by its identifier, and only
    // if case is ignored.
    installed.name = QStringLiteral("Other Name");
    installed.bundleIdentifier = QStringLiteral("COM.VENDOR.APP");
    catalogue->applications = {installed};
    QFile::remove(trash + QStringLiteral("/com.vendor.app.desktop"));
    // The monitor has to see the Trash without the file once. It then forgets the name, so the
    // same name put back below counts as new and is searched again.
    settle(*monitor, *watch);
    trashFile(QStringLiteral("com.vendor.app.desktop"), "[Desktop Entry]\nName=Vendor App\n");
    settle(*monitor, *watch);
    catalogue.reset();
    // Its 2 MiB in .cache/vendorapp are still there and would be enough for an alert, so the
    // silence comes from the missing catalogue.
    trashFile(QStringLiteral("Vendor App.AppImage"));
    settle(*monitor, *watch);
    EXPECT_FALSE(monitor->lastDetectedLeftover().has_value());
    EXPECT_EQ(notifier->delivered.size(), 1);
}

TEST_F(SentinelFixture, RaisesNothingForWhatWasThereOrWhatTheUninstallerNotedAndKeepsNamesWhenAListingFails)
{
    fake.write(QStringLiteral(".cache/Present/blob"), QByteArray(qsizetype(2 * mebibyte), 'p'));
    fake.write(QStringLiteral(".cache/Removed/blob"), QByteArray(qsizetype(2 * mebibyte), 'r'));
    fake.write(QStringLiteral(".cache/Later/blob"), QByteArray(qsizetype(2 * mebibyte), 'l'));
    trashFile(QStringLiteral("Present.AppImage"));
    auto monitor = sentinel();
    monitor->start();
    // Noted before the change is listed, so the name is already known when the scan meets it. Its
    // 2 MiB of leftovers would raise an alert otherwise.
    monitor->noteAppTrashedByUninstaller(QStringLiteral("Removed.AppImage"));
    trashFile(QStringLiteral("Removed.AppImage"));
    settle(*monitor, *watch);
    EXPECT_FALSE(monitor->lastDetectedLeftover().has_value());

    // A listing that fails forgets nothing: the next one finds only what is new.
    fs->fail(test::ScriptedFsOps::Call::readDirectory, QByteArray(), -EIO);
    settle(*monitor, *watch);
    fs->failures.clear();
    // If the failed listing had cleared the names, Present would look new in the next one and its
    // old leftovers would raise an alert.
    EXPECT_TRUE(monitor->knownTrashedAppNames().contains(QStringLiteral("Present.AppImage")));
    trashFile(QStringLiteral("Later.AppImage"));
    settle(*monitor, *watch);
    ASSERT_TRUE(monitor->lastDetectedLeftover().has_value());
    EXPECT_EQ(monitor->lastDetectedLeftover()->appName, QStringLiteral("Later"));
    // One alert in all, for Later: neither Present nor Removed has raised another.
    EXPECT_EQ(notifier->delivered.size(), 1);
}

TEST_F(SentinelFixture, TheSwitchIsOnUntilTurnedOffAndAWatchThatFailsStaysStopped)
{
    {
        // The block destroys this monitor before the next one is made, so the switch can only
        // carry over through the settings.
        auto monitor = sentinel();
        EXPECT_TRUE(monitor->isEnabled());
        monitor->start();
        EXPECT_TRUE(monitor->isStarted());
        monitor->setEnabled(false);
        EXPECT_FALSE(monitor->isStarted());
        EXPECT_FALSE(watch->watching);
    }
    auto relaunched = sentinel();
    EXPECT_FALSE(relaunched->isEnabled());
    // With the switch off, start() does nothing, so a caller need not ask first.
    relaunched->start();
    EXPECT_FALSE(relaunched->isStarted());
    watch->refusesToStart = true;
    // Turning the switch on also tries to start the watch. As that is refused, the monitor is
    // enabled but not started.
    relaunched->setEnabled(true);
    EXPECT_FALSE(relaunched->isStarted());
}

// A burst of changes gives one listing; a stop before the quiet time ends gives none.
TEST_F(SentinelFixture, GathersChangesForTheQuietTime)
{
    // Large enough for an alert, so a scan that ran in spite of the stop would leave a finding.
    fake.write(QStringLiteral(".cache/Burst/blob"), QByteArray(qsizetype(2 * mebibyte), 'b'));
    auto monitor = sentinel();
    monitor->start();
    EXPECT_EQ(monitor->debounceIntervalMs(), 600);
    trashFile(QStringLiteral("Burst.AppImage"));
    watch->emitChange();
    watch->emitChange();
    ASSERT_TRUE(monitor->isScanPending());
    monitor->stop();
    EXPECT_FALSE(monitor->isScanPending());
    EXPECT_FALSE(monitor->isSearching());
    EXPECT_FALSE(monitor->lastDetectedLeftover().has_value());
    // The name was never listed, so it is not known either; the stop has not marked the
    // application as dealt with.
    EXPECT_FALSE(monitor->knownTrashedAppNames().contains(QStringLiteral("Burst.AppImage")));
}

// The clean moves each item as it is, a link inside as a link; an item
// swapped for a link after it was found stays where it is, and so does what
// the link leads to.
TEST_F(SentinelFixture, CleansEachItemAsFoundAndSkipsOneSwappedForALink)
{
    fake.write(QStringLiteral(".cache/Linked/blob"), QByteArray(qsizetype(mebibyte), 'b'));
    fake.link(QStringLiteral(".cache/Linked/etc"), fake.victim());
    fake.write(QStringLiteral(".var/app/Linked/data"), QByteArray(4096, 'd'));
    // Taken before anything runs and compared at the end, to show that what the links lead to was
    // not changed.
    const QByteArray victimBefore = fake.victimFingerprint();
    auto monitor = sentinel();
    monitor->start();
    trashFile(QStringLiteral("Linked.AppImage"));
    settle(*monitor, *watch);
    ASSERT_TRUE(monitor->lastDetectedLeftover().has_value());
    ASSERT_EQ(monitor->lastDetectedLeftover()->itemCount, 2);

    // Swapped for a link to the victim between the finding and the clean.
    const QString flatpak = fake.path(QStringLiteral(".var/app/Linked"));
    // The path stays the same and only its kind changes, so a clean that relied on the earlier
    // finding would now move the link.
    ASSERT_TRUE(QDir(flatpak).removeRecursively());
    fake.link(QStringLiteral(".var/app/Linked"), fake.victim());

    QFuture<quint64> freed = monitor->cleanDetectedLeftover();
    ASSERT_TRUE(test::waitUntil([&] { return freed.isFinished(); }));
    // Only the blob of 1 MiB counts. The link beside it adds nothing, and the 4096 bytes of the
    // swapped folder are left out because that item was not moved.
    EXPECT_EQ(freed.result(), mebibyte);
    // The finding is cleared although one of its items was skipped, so it is not offered a second
    // time.
    EXPECT_FALSE(monitor->lastDetectedLeftover().has_value());
    EXPECT_EQ(moved, QStringList{fake.path(QStringLiteral(".cache/Linked"))});
    // The cache folder was moved as a whole, so the link now lies inside it and still has its old
    // target.
    const QFileInfo link(userTrash + QStringLiteral("/Linked/etc"));
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.symLinkTarget(), fake.victim());
    EXPECT_TRUE(QFileInfo(flatpak).isSymLink());
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);

    // Nothing found: 0, nothing touched.
    QFuture<quint64> none = monitor->cleanDetectedLeftover();
    // With nothing to clean the future is already finished on return, so no wait is needed.
    ASSERT_TRUE(none.isFinished());
    EXPECT_EQ(none.result(), 0u);
    EXPECT_EQ(moved.size(), 1);
}

TEST_F(SentinelFixture, ANameTooShortToMatchIsNotSearched)
{
    fake.write(QStringLiteral(".cache/ab/blob"), QByteArray(qsizetype(2 * mebibyte), 'b'));
    fake.write(QStringLiteral(".cache/abc/blob"), QByteArray(qsizetype(2 * mebibyte), 'b'));
    // Both folders above hold 2 MiB, so it is the length of the name that prevents a match. Three
    // letters are still too few, and a-b has three characters of which only two are letters.
    for (const char* name : {"ab", "abc", "a-b"}) {
        SCOPED_TRACE(name);
        // There is no identifier, so the name is all that could be matched. The search is called
        // directly, without a monitor or a watch.
        TrashedApplication application{QString::fromLatin1(name) + QStringLiteral(".AppImage"), QString::fromLatin1(name), std::nullopt};
        EXPECT_FALSE(TrashSentinelMonitor::findLeftovers(application, fake.profile(), *fs, ApplicationCatalogue{}));
    }
}

} // namespace
