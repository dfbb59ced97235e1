// Programs removed by their managers: PackageKit (a fake daemon on a private
// bus) gets the installed package's id and a refusal counts nothing; flatpak
// and snap (stand-in tools) get one argument each.
#include "QuorvelKit/Cleaner/AppUninstallerEngine.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxPackageRemover.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Cleaner/FakePackageKit.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMutex>

using namespace quorvel;

namespace {

// A catalogue that can change while an engine uses it: the fake daemon's callback replaces it
// through set(), so each access takes the lock.
class RemovalCatalogue final : public ApplicationCatalogueSource {
public:
    // Hands out a copy made under the lock, so a later set() does not alter what a caller already
    // holds.
    std::optional<ApplicationCatalogue> read() override
    {
        const QMutexLocker lock(&mutex);
        return catalogue;
    }
    void set(const ApplicationCatalogue& value)
    {
        const QMutexLocker lock(&mutex);
        catalogue = value;
    }
    QMutex mutex;
    ApplicationCatalogue catalogue;
};

InstalledAppEntry managedApp(AppSource source, const char* package)
{
    InstalledAppEntry app;
    app.name = QStringLiteral("Notes");
    app.bundleIdentifier = QStringLiteral("org.y.notes");
    app.bundleURL = QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/org.y.notes.desktop"));
    // The id is derived from the bundle's path, so the URL has to be set first.
    app.id = app.bundlePath();
    app.source = source;
    app.packageName = QLatin1String(package);
    app.binarySizeBytes = 5000;
    return app;
}

TEST(PackageKitRemoval, TheDaemonGetsTheInstalledIdAndARefusalCountsNothing)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "no dbus-daemon";
    // Two connections with names of their own: connecting twice under one name would give the same
    // connection, and the daemon and its client would not be separate peers on the bus.
    QDBusConnection server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("packagekit-fake"));
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("packagekit-client"));
    ASSERT_TRUE(server.isConnected() && client.isConnected());
    test::FakePackageKit daemon(server);
    // One name begins the other, so a loose match would pick up the data package too. Only the
    // first id may be removed.
    daemon.installedIds = {QStringLiteral("notes-pkg;1.0-2;amd64;installed:debian"),
                           QStringLiteral("notes-pkg-data;1.0-2;all;installed:debian")};

    test::FakeHome fake;
    const InstalledAppEntry app = managedApp(AppSource::package, "notes-pkg");
    auto catalogue = std::make_shared<RemovalCatalogue>();
    ApplicationCatalogue installed;
    installed.applications = {app};
    catalogue->set(installed);
    // Acts out a real removal: once the daemon has removed the package, the next read of the
    // catalogue no longer lists the application. The callback holds its own reference to the
    // catalogue.
    daemon.onRemoved = [catalogue] { catalogue->set({}); };

    LinuxPackageRemover::Options options;
    options.bus = client;
    options.deadlineSeconds = 60;
    AppUninstallerEngine::Dependencies dependencies;
    dependencies.fs = std::make_shared<PosixFsOps>();
    dependencies.profile = [&fake] { return fake.profile(); };
    dependencies.catalogue = catalogue;
    dependencies.packages = std::make_shared<LinuxPackageRemover>(options);
    // Moves nothing, so the test does not touch the desktop file under /usr/share.
    dependencies.moveItemToTrash = [](const QString&, double) {};
    AppUninstallerEngine engine(std::move(dependencies));
    const QList<AssociatedFileEntry> selection = {
        AssociatedFileEntry(app.bundleURL, app.name, AssociatedFileType::appBinary, app.binarySizeBytes, 100, true)};

    // Refused: nothing removed, nothing counted.
    daemon.refuse = true;
    QFuture<quint64> refused = engine.uninstallApp(app, selection);
    // The daemon object lives on this thread, so blocking in result() before the work is done
    // could keep it from answering. The wait comes first, and result() is then immediate.
    ASSERT_TRUE(test::waitUntil([&] { return refused.isFinished(); }, 60000));
    EXPECT_EQ(refused.result(), 0u);
    EXPECT_TRUE(daemon.removedIds.isEmpty());

    daemon.refuse = false;
    QFuture<quint64> removed = engine.uninstallApp(app, selection);
    ASSERT_TRUE(test::waitUntil([&] { return removed.isFinished(); }, 60000));
    // The bytes counted are the 5000 of the selected binary entry, and only now that the daemon
    // has agreed.
    EXPECT_EQ(removed.result(), 5000u);
    EXPECT_EQ(daemon.removedIds, QStringList{"notes-pkg;1.0-2;amd64;installed:debian"});
    // One lookup for each attempt: the refused one also resolved its name, so the refusal came at
    // the removal itself. The list of dependents flags has two entries for the same reason.
    EXPECT_EQ(daemon.resolved, (QStringList{"notes-pkg", "notes-pkg"}));
    EXPECT_TRUE(daemon.hints.contains(QStringLiteral("interactive=true")));
    EXPECT_EQ(daemon.removalAllowedDependents, (QList<bool>{false, false})) << "never takes dependents along";
}

TEST(PackageKitRemoval, NamesOutsideThePackageSyntaxNeverReachAManager)
{
    QTemporaryDir folder;
    const QString tool = folder.filePath(QStringLiteral("tool"));
    test::writeFile(tool, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit 0\n");
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    LinuxPackageRemover::Options options;
    options.flatpakProgram = tool;
    options.snapProgram = tool;
    LinuxPackageRemover remover(options);

    InstalledAppEntry flatpak = managedApp(AppSource::flatpak, "org.y.Notes");
    // This is what puts --user among the arguments below.
    flatpak.isUserInstallation = true;
    EXPECT_EQ(remover.remove(flatpak), PackageRemovalResult::removed);
    EXPECT_EQ(test::readFile(tool + QStringLiteral(".args")),
              QByteArray("uninstall\n--noninteractive\n--assumeyes\n--user\norg.y.Notes\n"));
    EXPECT_EQ(remover.remove(managedApp(AppSource::snap, "paint")), PackageRemovalResult::removed);
    EXPECT_EQ(test::readFile(tool + QStringLiteral(".args")), QByteArray("remove\npaint\n"));

    // With the old record gone, a file found after the loop would prove that one of the names
    // reached the tool.
    QFile::remove(tool + QStringLiteral(".args"));
    // An empty name, one that reads as an option, a shell command, a space and a path: each must
    // fail before any process starts.
    for (const char* name : {"", "--all", "paint; rm -rf ~", "a b", "../x"})
        EXPECT_EQ(remover.remove(managedApp(AppSource::snap, name)), PackageRemovalResult::failed) << name;
    EXPECT_FALSE(QFile::exists(tool + QStringLiteral(".args")));
    // An AppImage has no package manager, and the last case names a tool that does not exist. Both
    // are unavailable, which is kept apart from a failed removal.
    EXPECT_EQ(remover.remove(managedApp(AppSource::appImage, "x")), PackageRemovalResult::unavailable);
    options.snapProgram = folder.filePath(QStringLiteral("missing"));
    EXPECT_EQ(LinuxPackageRemover(options).remove(managedApp(AppSource::snap, "paint")), PackageRemovalResult::unavailable);
}

} // namespace
