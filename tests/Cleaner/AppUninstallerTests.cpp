// Leftover discovery, quit, uninstall and reset over a fake home, with a
// scripted catalogue, running list, quitter, package manager and Trash.
#include "QuorvelKit/Cleaner/AppUninstallerEngine.h"
#include "QuorvelKit/Cleaner/LeftoverDiscovery.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMutex>

#include <atomic>
#include <sys/stat.h>

using namespace quorvel;

namespace {

class ScriptedCatalogue final : public ApplicationCatalogueSource {
public:
    std::optional<ApplicationCatalogue> read() override
    {
        const QMutexLocker lock(&mutex);
        ++reads;
        return catalogue;
    }
    QMutex mutex;
    // Starts as an empty catalogue, which means a good read that found nothing. Resetting the
    // optional stands for a read that failed, and the engine has to tell the two apart.
    std::optional<ApplicationCatalogue> catalogue = ApplicationCatalogue{};
    int reads = 0;
};

// Running applications that go when asked, ignore the request, or go only
// when forced.
class ScriptedDesktop final : public ApplicationQuitter {
public:
    enum class Behaviour { quits, ignores };
    // One scripted process. It stays in the list after it ends, with running set to false, so a
    // test can still see what was there.
    struct Program {
        RunningApplication application;
        Behaviour behaviour = Behaviour::quits;
        bool running = true;
    };

    // Returns a snapshot made under the lock, so the engine can poll it while a quit request
    // changes the programs.
    QList<RunningApplication> running()
    {
        const QMutexLocker lock(&mutex);
        QList<RunningApplication> list;
        for (const Program& program : programs) {
            if (program.running)
                list.append(program.application);
        }
        return list;
    }
    bool requestQuit(const RunningApplication& application) override
    {
        const QMutexLocker lock(&mutex);
        // Noted before the behaviour is looked at, so a request that is ignored is recorded as
        // well.
        requested.append(application.pid);
        for (Program& program : programs) {
            if (program.application.pid == application.pid && program.behaviour == Behaviour::quits)
                program.running = false;
        }
        // True even for a program that ignores the request: it says that the request was
        // delivered, not that the program ended. The engine has to find that out from the running
        // list.
        return true;
    }
    // Ends the program whatever its behaviour, and notes the pid so that tests can prove when no
    // force was used.
    bool forceQuit(const RunningApplication& application) override
    {
        const QMutexLocker lock(&mutex);
        forced.append(application.pid);
        for (Program& program : programs) {
            if (program.application.pid == application.pid)
                program.running = false;
        }
        return true;
    }

    QMutex mutex;
    QList<Program> programs;
    QList<qint32> requested;
    QList<qint32> forced;
};

class ScriptedPackages final : public PackageRemover {
public:
    PackageRemovalResult remove(const InstalledAppEntry& application) override
    {
        // Records the attempt before the answer, so a declined removal can be told from one that
        // was never tried.
        removed.append(application.packageName);
        // The hook runs only for a successful removal and only when one is set, since calling an
        // empty std::function throws.
        if (result == PackageRemovalResult::removed && onRemoved)
            onRemoved();
        return result;
    }
    PackageRemovalResult result = PackageRemovalResult::removed;
    std::function<void()> onRemoved;
    QStringList removed;
};

// A null id or an empty path leaves that field unset, which lets a test offer just one of the two
// ways to match a program.
RunningApplication runningApp(qint32 pid, const char* id, const QString& executable, const char* name)
{
    RunningApplication application;
    application.pid = pid;
    if (id)
        application.bundleIdentifier = QLatin1String(id);
    if (!executable.isEmpty())
        application.executablePath = executable;
    application.localizedName = QLatin1String(name);
    return application;
}

class UninstallerFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    std::shared_ptr<test::ScriptedFsOps> fs = std::make_shared<test::ScriptedFsOps>();
    std::shared_ptr<ScriptedCatalogue> catalogue = std::make_shared<ScriptedCatalogue>();
    std::shared_ptr<ScriptedDesktop> desktop = std::make_shared<ScriptedDesktop>();
    std::shared_ptr<ScriptedPackages> packages = std::make_shared<ScriptedPackages>();
    CleanerProfile profile = fake.profile();
    QMutex trashLock;
    QStringList trashed;
    // A path listed here is recorded as tried and then refused with an exception, so it stays
    // where it is.
    QStringList refusedByTrash; // paths the Trash keeps refusing

    // The fake Trash has to exist beforehand because QFile::rename makes no folders.
    UninstallerFixture() { QDir().mkpath(fake.root() + QStringLiteral("/trash")); }

    std::unique_ptr<AppUninstallerEngine> engine()
    {
        AppUninstallerEngine::Dependencies dependencies;
        dependencies.fs = fs;
        // Asked through a callback, so a test that changes the profile later, for instance to a
        // privileged one, reaches engines made afterwards and before alike.
        dependencies.profile = [this] { return profile; };
        dependencies.catalogue = catalogue;
        dependencies.runningApplications = [this] { return desktop->running(); };
        dependencies.quitter = desktop;
        dependencies.packages = packages;
        dependencies.moveItemToTrash = [this](const QString& path, double timeout) {
            // The engine has to pass a limit of 8 with each item it moves, and a different value
            // fails whichever test moved the item.
            EXPECT_EQ(timeout, 8.0);
            const QMutexLocker lock(&trashLock);
            trashed.append(path);
            if (refusedByTrash.contains(path))
                throw std::runtime_error("refused");
            // Items are named by their running number in the Trash. Several leftovers share the
            // name com.x.editor, from .config and .cache for example, and would collide under
            // their own names.
            QFile::rename(path, fake.root() + QStringLiteral("/trash/") + QString::number(trashed.size()));
        };
        // Five polls of 1 ms keep the tests with programs that ignore the request short.
        dependencies.quitPollIntervalMs = 1;
        dependencies.quitPolls = 5;
        return std::make_unique<AppUninstallerEngine>(std::move(dependencies));
    }

    InstalledAppEntry editorApp() const
    {
        InstalledAppEntry app;
        app.name = QStringLiteral("My App");
        app.bundleIdentifier = QStringLiteral("com.x.editor");
        // The AppImage file is bundle and program in one, so its path serves as id, as the match
        // for running programs and as the target of an autostart entry. Its 300 bytes are what
        // fillLeftovers writes.
        app.bundleURL = QUrl::fromLocalFile(fake.path(QStringLiteral("Applications/MyApp.AppImage")));
        app.id = app.bundlePath();
        app.source = AppSource::appImage;
        app.binarySizeBytes = 300;
        app.totalSizeBytes = 300;
        app.executablePath = app.bundlePath();
        return app;
    }

    // Its bundle path lies outside the fake home and no such file is written. Only the package
    // manager can remove it, and binarySizeBytes is what a removal counts.
    InstalledAppEntry packagedApp() const
    {
        InstalledAppEntry app;
        app.name = QStringLiteral("Notes");
        app.bundleIdentifier = QStringLiteral("org.y.notes");
        app.bundleURL = QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/org.y.notes.desktop"));
        app.id = app.bundlePath();
        app.source = AppSource::package;
        app.packageName = QStringLiteral("notes-pkg");
        app.binarySizeBytes = 5000;
        return app;
    }

    QList<AssociatedFileEntry> discover(const InstalledAppEntry& app)
    {
        // The temporary engine lives until the end of this statement, and result() waits for the
        // search before that.
        return engine()->findAssociatedFiles(app).result();
    }

    static const AssociatedFileEntry* entryAt(const QList<AssociatedFileEntry>& entries, const QString& path)
    {
        for (const AssociatedFileEntry& entry : entries) {
            // A leftover's id is its path, so entries can be found by the path the test wrote.
            if (entry.id == path)
                return &entry;
        }
        return nullptr;
    }

    // An application's home: full-identifier items, name-only look-alikes,
    // desktop parts and protected items.
    void fillLeftovers()
    {
        fake.write(QStringLiteral("Applications/MyApp.AppImage"), QByteArray(300, 'a'));
        fake.write(QStringLiteral(".var/app/com.x.editor/config/x"), QByteArray(10, 'v'));
        fake.write(QStringLiteral(".cache/com.x.editor/c"), QByteArray(20, 'c'));
        // The identifier followed by a dot and more still belongs to the application, as a
        // helper's folder does.
        fake.write(QStringLiteral(".cache/com.x.editor.helper/c"), QByteArray(5, 'c'));
        fake.write(QStringLiteral(".config/com.x.editor/settings.ini"), QByteArray(30, 's'));
        fake.write(QStringLiteral(".local/share/com.x.editor/db"), QByteArray(40, 'd'));
        fake.write(QStringLiteral(".local/state/com.x.editor/log"), QByteArray(50, 'l'));
        fake.write(QStringLiteral(".config/autostart/com.x.editor.desktop"), "[Desktop Entry]\nExec=x\n");
        // The file name says nothing about the application. It can be recognised only by the
        // program in its Exec line, which here has an argument after it.
        fake.write(QStringLiteral(".config/autostart/launcher.desktop"),
                   QStringLiteral("[Desktop Entry]\nType=Application\nExec=%1 --hidden\n")
                       .arg(fake.path(QStringLiteral("Applications/MyApp.AppImage")))
                       .toUtf8());
        // Neither its name nor its command belongs to the application, so it must be missing from
        // the results.
        fake.write(QStringLiteral(".config/autostart/unrelated.desktop"), "[Desktop Entry]\nExec=/usr/bin/other\n");
        fake.write(QStringLiteral(".config/systemd/user/com.x.editor.service"), "[Service]\n");
        // Look-alikes that only carry the name.
        for (const char* name : {"editor", "Editor", "my-app", "notes"}) {
            // The same names are put in three folders because they are treated differently: the
            // look-alikes in .cache are listed, those in .config and .local/share are not. "notes"
            // does not resemble the editor at all.
            fake.write(QStringLiteral(".cache/%1/x").arg(QLatin1String(name)), QByteArray(7, 'n'));
            fake.write(QStringLiteral(".config/%1/x").arg(QLatin1String(name)), QByteArray(7, 'n'));
            fake.write(QStringLiteral(".local/share/%1/x").arg(QLatin1String(name)), QByteArray(7, 'n'));
        }
        // Desktop parts and protected items.
        fake.write(QStringLiteral(".config/dconf/user"), "settings");
        fake.write(QStringLiteral(".local/share/keyrings/login.keyring"), "secret");
        fake.write(QStringLiteral(".cache/google-chrome/x"), "browser");
    }
};

TEST_F(UninstallerFixture, DiscoveryOffersWhatCarriesTheIdentifierAndListsLookAlikesUnselected)
{
    fillLeftovers();
    const QList<AssociatedFileEntry> found = discover(editorApp());
    struct Expected {
        const char* relative;
        AssociatedFileType type;
        int confidence;
        bool selected;
        quint64 size;
    };
    // The sizes follow from the files written: the autostart entry has 16 + 7 = 23 bytes and the
    // service 10. Size 0 means unchecked, since the launcher's length varies with the temporary
    // folder's path. The three look-alikes have the same confidence of 90 as the real caches, so
    // it is the selection, not the confidence, that holds them back.
    const Expected expected[] = {
        {"Applications/MyApp.AppImage", AssociatedFileType::appBinary, 100, true, 300},
        {".var/app/com.x.editor", AssociatedFileType::container, 95, true, 10},
        {".config/com.x.editor", AssociatedFileType::applicationSupport, 90, true, 30},
        {".local/share/com.x.editor", AssociatedFileType::applicationSupport, 90, true, 40},
        {".cache/com.x.editor", AssociatedFileType::caches, 90, true, 20},
        {".cache/com.x.editor.helper", AssociatedFileType::caches, 90, true, 5},
        {".cache/editor", AssociatedFileType::caches, 90, false, 7},
        {".cache/Editor", AssociatedFileType::caches, 90, false, 7},
        {".cache/my-app", AssociatedFileType::caches, 90, false, 7},
        {".local/state/com.x.editor", AssociatedFileType::logs, 90, true, 50},
        {".config/autostart/com.x.editor.desktop", AssociatedFileType::launchAgent, 100, true, 23},
        {".config/autostart/launcher.desktop", AssociatedFileType::launchAgent, 100, true, 0},
        {".config/systemd/user/com.x.editor.service", AssociatedFileType::launchAgent, 100, true, 10},
    };
    QStringList paths;
    for (const AssociatedFileEntry& entry : found)
        paths << entry.id;
    // With the number equal and each expected path found below, nothing else can be in the list.
    // That covers the keyring, the dconf settings and the browser's cache without naming them.
    ASSERT_EQ(found.size(), std::size(expected)) << paths.join(QLatin1Char('\n')).toStdString();
    for (const Expected& e : expected) {
        const AssociatedFileEntry* entry = entryAt(found, fake.path(QLatin1String(e.relative)));
        ASSERT_TRUE(entry) << e.relative;
        EXPECT_EQ(entry->type, e.type) << e.relative;
        EXPECT_EQ(entry->confidence, e.confidence) << e.relative;
        EXPECT_EQ(entry->isSelected, e.selected) << e.relative;
        if (e.size > 0) {
            EXPECT_EQ(entry->sizeBytes, e.size) << e.relative;
        }
    }
    // The program comes first in the list; other tests rely on that when they unselect it through
    // first().
    EXPECT_EQ(found.first().name, QStringLiteral("MyApp.AppImage"));
}

TEST(LeftoverNameMatch, WrongTargetTable)
{
    struct Case {
        const char* candidate;
        const char* identifier;
        const char* name;
        LeftoverDiscovery::NameMatch match;
    };
    using M = LeftoverDiscovery::NameMatch;
    // An identifier matches whole parts between dots and in any case, so com.x.editor.helper fits
    // and com.x.editorial does not. For a name match, the last part must be longer than 3
    // characters: editor fits, app does not. Separators are ignored in longer names, but a
    // two-letter name has to stand as it is, so a-b is no match for AB. Empty texts match nothing;
    // otherwise an empty identifier would claim any folder.
    const Case cases[] = {
        {"com.x.editor", "com.x.editor", "My App", M::identifier},
        {"COM.X.Editor", "com.x.editor", "My App", M::identifier},
        {"com.x.editor.helper", "com.x.editor", "My App", M::identifier},
        {"org.com.x.editor", "com.x.editor", "My App", M::identifier},
        {"editor", "com.x.editor", "My App", M::name},
        {"Editor", "com.x.editor", "My App", M::name},
        {"my-app", "com.x.editor", "My App", M::name},
        {"My_App", "com.x.editor", "My App", M::name},
        {"notes", "org.y.notes2", "Notes", M::name},
        {"app", "com.x.app", "Tool", M::none},     // a last part of 3 characters
        {"ab", "com.x.tool", "AB", M::name},       // a two-letter name only as it stands
        {"a-b", "com.x.tool", "AB", M::none},
        {"com.x.editorial", "com.x.editor", "My App", M::none},
        {"", "", "", M::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeftoverDiscovery::nameMatch(QLatin1String(c.candidate), QLatin1String(c.identifier), QLatin1String(c.name)),
                  c.match)
            << c.candidate << " for " << c.identifier << " / " << c.name;
    }
}

TEST_F(UninstallerFixture, DesktopPartsAndLinkedFoldersAreNeverOffered)
{
    InstalledAppEntry app = editorApp();
    // Here the application's identifier equals the name of a folder the desktop itself uses. A
    // full match would normally select that folder, so the protection has to win over the
    // identifier.
    for (const char* id : {"dconf", "pulse", "keyrings", "autostart"}) {
        fake.write(QStringLiteral(".config/%1/x").arg(QLatin1String(id)), "x");
        fake.write(QStringLiteral(".local/share/%1/x").arg(QLatin1String(id)), "x");
        app.bundleIdentifier = QLatin1String(id);
        for (const AssociatedFileEntry& entry : discover(app))
            EXPECT_EQ(entry.type, AssociatedFileType::appBinary) << entry.id.toStdString();
    }
    // An item of the application that is a link to a protected folder or
    // into one, and one whose folder is reached through a link.
    app.bundleIdentifier = QStringLiteral("com.x.editor");
    fake.write(QStringLiteral("Documents/Work/plan.txt"), "plan");
    // Three kinds of target: a protected folder, a folder inside it, and one outside the home. The
    // link's own name is a perfect match each time, so only looking at where it leads can rule it
    // out.
    for (const QString& target : {fake.path(QStringLiteral("Documents")), fake.path(QStringLiteral("Documents/Work")),
                                  fake.victim() + QStringLiteral("/sub")}) {
        fake.link(QStringLiteral(".config/com.x.editor"), target);
        for (const AssociatedFileEntry& entry : discover(app))
            EXPECT_EQ(entry.type, AssociatedFileType::appBinary) << entry.id.toStdString() << " to " << target.toStdString();
        // Makes room for the next link at the same path. QFile::remove deletes the link and leaves
        // its target alone.
        ASSERT_TRUE(QFile::remove(fake.path(QStringLiteral(".config/com.x.editor"))));
    }
    fake.write(QStringLiteral("elsewhere/com.x.editor/x"), "x");
    QDir().mkpath(fake.path(QStringLiteral(".local")));
    // The reverse case: com.x.editor is a real folder, but the .local/state above it is a link.
    // Checking just the last part of the path would miss this.
    fake.link(QStringLiteral(".local/state"), fake.path(QStringLiteral("elsewhere")));
    for (const AssociatedFileEntry& entry : discover(app))
        EXPECT_EQ(entry.type, AssociatedFileType::appBinary) << entry.id.toStdString();
}

TEST_F(UninstallerFixture, SystemApplicationsGetNoBundleEntryButTheirLeftovers)
{
    fillLeftovers();
    InstalledAppEntry app = editorApp();
    app.isSystemApp = true;
    const QList<AssociatedFileEntry> found = discover(app);
    // Without an entry for the program, there is nothing a caller could select to remove a system
    // application, while its caches can still be listed.
    EXPECT_FALSE(entryAt(found, app.bundlePath()));
    EXPECT_TRUE(entryAt(found, fake.path(QStringLiteral(".cache/com.x.editor"))));
    // A managed program's entry stands for its package, though its desktop
    // entry lies in a protected system folder.
    const QList<AssociatedFileEntry> packaged = discover(packagedApp());
    ASSERT_FALSE(packaged.isEmpty());
    EXPECT_EQ(packaged.first().type, AssociatedFileType::appBinary);
    EXPECT_EQ(packaged.first().id, packagedApp().id);
}

TEST_F(UninstallerFixture, QuitMatchesByIdOrProgramNeverByName)
{
    const InstalledAppEntry app = editorApp();
    // The first matches by identifier without a path, the second by path without an identifier.
    // The third shares only the display name "My App", which must not be enough.
    desktop->programs = {
        {runningApp(10, "com.x.editor", {}, "Editor"), ScriptedDesktop::Behaviour::quits},
        {runningApp(11, nullptr, app.executablePath, "editor-bin"), ScriptedDesktop::Behaviour::quits},
        {runningApp(12, "org.other.app", QStringLiteral("/usr/bin/other"), "My App"), ScriptedDesktop::Behaviour::ignores},
    };
    // True although the stranger still runs: success means that the matching programs are gone,
    // not that the list is empty.
    EXPECT_TRUE(engine()->gracefulQuitRunningApp(app).result());
    EXPECT_EQ(desktop->requested, (QList<qint32>{10, 11})) << "the same-named stranger is never asked";
    EXPECT_TRUE(desktop->forced.isEmpty());
    EXPECT_EQ(desktop->running().size(), 1);
}

TEST_F(UninstallerFixture, QuitForcesOnlyAfterTheUserAgrees)
{
    const InstalledAppEntry app = editorApp();
    // Nothing to quit counts as success at once, without a request being sent.
    EXPECT_TRUE(engine()->gracefulQuitRunningApp(app).result()) << "nothing running";
    EXPECT_TRUE(desktop->requested.isEmpty());

    desktop->programs = {{runningApp(20, "com.x.editor", {}, "Editor"), ScriptedDesktop::Behaviour::ignores}};
    // Without a question to ask, an ignored request is treated like a refusal, so a caller that
    // passes no callback can never cause a forced quit.
    EXPECT_FALSE(engine()->gracefulQuitRunningApp(app).result()) << "no one to ask: nothing forced";
    EXPECT_TRUE(desktop->forced.isEmpty());

    std::atomic_int asked = 0;
    EXPECT_FALSE(engine()->gracefulQuitRunningApp(app, [&] { ++asked; return false; }).result());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(desktop->forced.isEmpty());

    // The same program ignores the request again, the user now agrees, and the forced quit turns
    // the result to true.
    EXPECT_TRUE(engine()->gracefulQuitRunningApp(app, [&] { ++asked; return true; }).result());
    EXPECT_EQ(asked, 2);
    // One entry for all the calls above: only the agreed one used force.
    EXPECT_EQ(desktop->forced, QList<qint32>{20});
}

TEST_F(UninstallerFixture, UninstallCountsOnlyWhatIsGone)
{
    fillLeftovers();
    const InstalledAppEntry app = editorApp();
    // The application ignores the request to quit. The uninstall goes on all the same and must not
    // force it, as there is nobody to ask.
    desktop->programs = {{runningApp(30, "com.x.editor", {}, "Editor"), ScriptedDesktop::Behaviour::ignores}};
    QList<AssociatedFileEntry> selection = discover(app);
    // The Trash refuses one item; one vanished since the discovery; one was
    // left unselected; one is a desktop part a caller slipped in.
    refusedByTrash << fake.path(QStringLiteral(".local/share/com.x.editor"));
    // Removed after the discovery, so the selection still holds its 50 bytes. An engine that added
    // up the selection would count them.
    QDir(fake.path(QStringLiteral(".local/state/com.x.editor"))).removeRecursively();
    // Marked as selected with a confidence of 90, just like a genuine find. The engine must check
    // each path again and not rely on the caller's list; the 8 bytes are those of the dconf file.
    selection.append(AssociatedFileEntry(QUrl::fromLocalFile(fake.path(QStringLiteral(".config/dconf"))), std::nullopt,
                                         AssociatedFileType::applicationSupport, 8, 90, true));
    quint64 expected = 0;
    for (const AssociatedFileEntry& entry : selection) {
        // Cuts off the home and the slash after it, so /home/.cache/x would become .cache/x.
        const QString relative = entry.id.mid(fake.home().size() + 1);
        // Leaves out the refused 40, the vanished 50 and the protected 8 bytes. What remains is
        // 300 + 10 + 30 + 20 + 5 + 23 + 10 = 398 plus the launcher entry.
        if (entry.isSelected && relative != QLatin1String(".local/share/com.x.editor")
            && relative != QLatin1String(".local/state/com.x.editor") && relative != QLatin1String(".config/dconf"))
            expected += entry.sizeBytes;
    }
    EXPECT_EQ(engine()->uninstallApp(app, selection).result(), expected);
    EXPECT_EQ(desktop->requested, QList<qint32>{30}) << "asked to quit, never forced";
    EXPECT_TRUE(desktop->forced.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(app.bundlePath()));
    EXPECT_TRUE(QFileInfo::exists(fake.path(QStringLiteral(".local/share/com.x.editor/db"))));
    EXPECT_TRUE(QFileInfo::exists(fake.path(QStringLiteral(".cache/editor/x")))) << "unselected";
    EXPECT_TRUE(QFileInfo::exists(fake.path(QStringLiteral(".config/dconf/user"))));
    // The fake Trash records refused paths too, so this shows that the protected folder was not
    // even tried.
    EXPECT_FALSE(trashed.contains(fake.path(QStringLiteral(".config/dconf"))));
    EXPECT_TRUE(packages->removed.isEmpty()) << "an AppImage has no manager";
}

TEST_F(UninstallerFixture, AManagedProgramGoesByItsManagerAndARefusalCountsNothing)
{
    InstalledAppEntry app = packagedApp();
    fake.write(QStringLiteral(".cache/org.y.notes/c"), QByteArray(70, 'c'));
    ApplicationCatalogue installed;
    installed.applications = {app};
    catalogue->catalogue = installed;

    packages->result = PackageRemovalResult::declined;
    QList<AssociatedFileEntry> selection = discover(app);
    // Only the 70 bytes of cache count. Declining the package does not stop the leftovers from
    // going, and its 5000 bytes must not be added.
    EXPECT_EQ(engine()->uninstallApp(app, selection).result(), 70u) << "the cache went, the package stayed";
    EXPECT_EQ(packages->removed, QStringList{"notes-pkg"});

    // Removed, and gone from the catalogue afterwards.
    packages->result = PackageRemovalResult::removed;
    // Plays the effect of a real removal: the application is missing when the catalogue is read
    // again after the manager's answer.
    packages->onRemoved = [this] { catalogue->catalogue = ApplicationCatalogue{}; };
    // 5000 and not 5070, because the cache already went in the first round and the new discovery
    // no longer finds it.
    EXPECT_EQ(engine()->uninstallApp(app, discover(app)).result(), 5000u);

    // The manager says removed, but the catalogue still lists it.
    catalogue->catalogue = installed;
    packages->onRemoved = nullptr;
    // The manager's word is not enough. While the catalogue still lists the application, its 5000
    // bytes are not counted as freed.
    EXPECT_EQ(engine()->uninstallApp(app, discover(app)).result(), 0u);

    // The program's entry unselected: its manager is not asked.
    packages->removed.clear();
    selection = discover(app);
    // The first entry stands for the program itself, so unselecting it leaves the package out of
    // the uninstall.
    selection.first().isSelected = false;
    engine()->uninstallApp(app, selection).result();
    EXPECT_TRUE(packages->removed.isEmpty());
}

TEST_F(UninstallerFixture, ResetKeepsTheApplicationAndRefusesSystemOnes)
{
    fillLeftovers();
    InstalledAppEntry app = editorApp();
    quint64 expected = 0;
    // Added up before the reset, because the reset removes the very files this discovery measures.
    for (const AssociatedFileEntry& entry : discover(app)) {
        if (entry.isSelected && entry.type != AssociatedFileType::appBinary)
            expected += entry.sizeBytes;
    }
    const quint64 freed = engine()->resetApp(app).result();
    EXPECT_TRUE(QFileInfo::exists(app.bundlePath()));
    EXPECT_FALSE(QFileInfo::exists(fake.path(QStringLiteral(".cache/com.x.editor"))));
    EXPECT_TRUE(QFileInfo::exists(fake.path(QStringLiteral(".cache/editor")))) << "a look-alike starts unselected";
    EXPECT_EQ(freed, expected);
    // Keeps the comparison from passing on zero: the fixed sizes alone come to 10 + 30 + 40 + 20 +
    // 5 + 50 + 23 + 10 = 188 bytes.
    EXPECT_GT(expected, 150u);

    // Puts the files back, so the 0 below means a refusal and not that nothing was left to remove.
    fillLeftovers();
    app.isSystemApp = true;
    EXPECT_EQ(engine()->resetApp(app).result(), 0u);
    EXPECT_TRUE(QFileInfo::exists(fake.path(QStringLiteral(".cache/com.x.editor"))));

    // Cleared first, so that the privileged profile alone is the reason for the refusals that
    // follow.
    app.isSystemApp = false;
    profile.privileged = true;
    EXPECT_EQ(engine()->resetApp(app).result(), 0u);
    EXPECT_EQ(engine()->uninstallApp(app, discover(app)).result(), 0u);
    EXPECT_TRUE(QFileInfo::exists(app.bundlePath()));
}

TEST_F(UninstallerFixture, ScanMarksRunningApplicationsAndSortsByName)
{
    InstalledAppEntry zeta = editorApp();
    zeta.name = QStringLiteral("zeta");
    InstalledAppEntry alpha = packagedApp();
    alpha.name = QStringLiteral("Alpha 10");
    InstalledAppEntry alpha2 = packagedApp();
    alpha2.name = QStringLiteral("Alpha 9");
    // A different identifier from the other packaged copy, so the running program can mark only
    // one of the two.
    alpha2.bundleIdentifier = QStringLiteral("org.alpha9");
    ApplicationCatalogue installed;
    installed.applications = {zeta, alpha, alpha2};
    catalogue->catalogue = installed;
    // The identifier is in capitals while the entry has org.y.notes, so matching has to ignore
    // case.
    desktop->programs = {{runningApp(40, "ORG.Y.NOTES", {}, "x"), ScriptedDesktop::Behaviour::quits}};
    const QList<InstalledAppEntry> scanned = engine()->scanInstalledApps().result();
    ASSERT_EQ(scanned.size(), 3);
    // Numbers in names are compared by value: 9 comes before 10. A plain text comparison would put
    // "Alpha 10" first.
    EXPECT_EQ(scanned[0].name, QStringLiteral("Alpha 9"));
    EXPECT_EQ(scanned[1].name, QStringLiteral("Alpha 10"));
    EXPECT_EQ(scanned[2].name, QStringLiteral("zeta"));
    EXPECT_TRUE(scanned[1].isRunning);
    EXPECT_FALSE(scanned[0].isRunning);

    catalogue->catalogue.reset();
    // After a failed read the scan gives an empty list, just as a machine without applications
    // would. A caller that needs to know the difference has to use readCatalogue, whose result is
    // then empty.
    EXPECT_TRUE(engine()->scanInstalledApps().result().isEmpty());
    EXPECT_FALSE(engine()->readCatalogue().result());
}

} // namespace
