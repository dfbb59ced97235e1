// The startup items over a fixture configuration home and a fake systemd
// manager on a private bus: what is listed and how, what switching and
// removing write and call, and that the desktop's folders are never written.
#include "QuorvelKit/Cleaner/StartupItemsEngine.h"
#include "QuorvelKit/Foundation/TrashError.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/SystemdStartupServices.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/SystemdUnitFile.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Cleaner/FakeSystemdManager.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

using namespace quorvel;

namespace {

// A well-formed entry that is longer than 1 MiB because of its comment line. Since its Exec is
// valid, only its size can be the reason when the scan leaves it out.
const QByteArray bigEntry = "[Desktop Entry]\nExec=/opt/big/run\n# " + QByteArray(1024 * 1024, 'x') + "\n";

// A configuration home, the desktop's autostart folder and the system's
// unit folder, all inside one temporary folder.
class StartupFixture {
public:
    // Lays out one example for each rule of the scan. The entries differ on purpose in just the
    // detail a test looks at, so changing one here can change the counts and the order expected
    // below.
    StartupFixture()
    {
        for (const char* folder : {"home/.config/autostart", "home/.config/systemd/user/default.target.wants",
                                   "etc/xdg/autostart", "lib/systemd/system", "apps"})
            QDir().mkpath(path(folder));
        // The user's autostart entries.
        write("home/.config/autostart/org.example.Notes.desktop",
              "[Desktop Entry]\nType=Application\nName=Notes\nExec=/opt/notes/notes --tray\n");
        write("home/.config/autostart/chat.desktop",
              "[Desktop Entry]\nName=Chat\nExec=/opt/chat/chat\nHidden=true\n");
        // The program's path holds a space and is quoted, and a field code follows it: the scan
        // has to give /opt/mail client/mail. The entry is switched off by the GNOME key and not by
        // Hidden.
        write("home/.config/autostart/mail.desktop", "[Desktop Entry]\nName=Mail\nExec=\"/opt/mail client/mail\" %U\n"
                                                     "X-GNOME-Autostart-enabled=false\nX-GNOME-AutoRestart=true\n");
        // The suffix is in capitals, and the scan is expected to pass over it.
        write("home/.config/autostart/SHOUT.DESKTOP", "[Desktop Entry]\nExec=/opt/shout\n");
        write("home/.config/autostart/.secret.desktop", "[Desktop Entry]\nExec=/opt/secret\n");
        write("home/.config/autostart/big.desktop", bigEntry);
        // This entry and the next lie in the user's own folder, yet are expected to be marked as
        // protected. Being the user's file is thus not enough to make an entry changeable.
        write("home/.config/autostart/org.gnome.Shell.desktop", "[Desktop Entry]\nExec=/usr/bin/gnome-shell-helper\n");
        write("home/.config/autostart/quorvel.desktop", "[Desktop Entry]\nExec=/usr/bin/quorvel\n");
        write("apps/player.desktop", "[Desktop Entry]\nName=Player\nExec=/opt/player/player\n");
        // The entry is a link to a file outside the autostart folder. Switching it must not write
        // through the link into the application's own file.
        QFile::link(path("apps/player.desktop"), path("home/.config/autostart/player.desktop"));
        // Only switches off the desktop's entry of the same name.
        write("home/.config/autostart/updates.desktop", "[Desktop Entry]\nHidden=true\n");
        // The user's own units.
        write("home/.config/systemd/user/sync.service", "[Unit]\nDescription=Sync\n[Service]\n"
                                                        "ExecStart=-/opt/sync/syncd \\\n  --watch\nRestart=always\n"
                                                        "[Install]\nWantedBy=default.target\n");
        // This link is what makes the unit count as enabled. backup.service below has the same
        // WantedBy line but no link, and so counts as switched off.
        QFile::link(path("home/.config/systemd/user/sync.service"),
                    path("home/.config/systemd/user/default.target.wants/sync.service"));
        write("home/.config/systemd/user/backup.service",
              "[Service]\nExecStart=/opt/backup/run\n[Install]\nWantedBy=default.target\n");
        // The folder with the unit's overrides, which has to go along when the unit is removed.
        QDir().mkpath(path("home/.config/systemd/user/backup.service.d"));
        write("home/.config/systemd/user/backup.service.d/override.conf", "[Service]\nNice=5\n");
        // A template, which can't be started without an instance name and so is no item of its
        // own.
        write("home/.config/systemd/user/worker@.service", "[Service]\nExecStart=/opt/worker %i\n");
        // A link to /dev/null is how systemd marks a unit as masked.
        QFile::link(QStringLiteral("/dev/null"), path("home/.config/systemd/user/masked.service"));
        // The desktop's entries for every user.
        write("etc/xdg/autostart/updates.desktop",
              "[Desktop Entry]\nName=Updates\nExec=/usr/bin/update-notifier\n");
        write("etc/xdg/autostart/aardvark.desktop", "[Desktop Entry]\nName=Aardvark\nExec=/usr/bin/aardvark\n");
        // Has no Name, and its session phase marks it as part of the desktop.
        write("etc/xdg/autostart/gsd-power.desktop",
              "[Desktop Entry]\nExec=/usr/libexec/gsd-power\nX-GNOME-Autostart-Phase=Initialization\n");
        // The system's units.
        write("lib/systemd/system/cups.service", "[Service]\nExecStart=/usr/sbin/cupsd -l\n[Install]\nWantedBy=multi-user.target\n");
        write("lib/systemd/system/zebra.service", "[Service]\nExecStart=/usr/sbin/zebra\n[Install]\nWantedBy=multi-user.target\n");
        // Has no [Install] section, so it can't be enabled. The fake manager reports it as static.
        write("lib/systemd/system/helper.service", "[Service]\nExecStart=/usr/lib/helper\n");
    }

    QString path(const QString& relative) const { return m_root.path() + QLatin1Char('/') + relative; }
    QString home() const { return path(QStringLiteral("home")); }
    void write(const QString& relative, const QByteArray& bytes) const { test::writeFile(path(relative), bytes); }

    // The trash callback keeps a pointer to the fixture, so the fixture has to outlive the engine;
    // the tests declare it first. `services` may be null, which stands for a session without a
    // manager.
    StartupItemsEngine::Dependencies dependencies(std::shared_ptr<StartupServiceManager> services)
    {
        StartupItemsEngine::Dependencies dependencies;
        dependencies.home = home();
        dependencies.configHome = path(QStringLiteral("home/.config"));
        dependencies.systemAutostartFolders = {path(QStringLiteral("etc/xdg/autostart"))};
        dependencies.services = std::move(services);
        dependencies.applications = [] { return std::make_shared<const DesktopApplicationIndex>(); };
        dependencies.moveItemToTrash = [this](const QString& item, double timeout) {
            // The callback may be run from a thread other than the test's, so the list is guarded.
            // Tests read it only after the operation's future has finished.
            const QMutexLocker lock(&trashLock);
            // Noted before the refusal below, so this is a list of attempts: an item whose move is
            // refused appears in it as well.
            trashed.append(item);
            EXPECT_EQ(timeout, 8.0);
            if (refuseTrash)
                throw TrashError(item, QStringLiteral("refused"));
            // Moving into a folder of the fixture lets a test find the trashed file afterwards
            // under its old name.
            QDir().mkpath(path(QStringLiteral("Trash")));
            QFile::rename(item, path(QStringLiteral("Trash/")) + QFileInfo(item).fileName());
        };
        return dependencies;
    }

    QMutex trashLock;
    QStringList trashed;
    // While set, each move throws instead of touching the file.
    bool refuseTrash = false;

private:
    QTemporaryDir m_root;
};

// The fake manager on a private bus, reached through the real client.
struct ManagerOnBus {
    // Declared first, because both connections below are opened with its address while the members
    // are being built.
    test::PrivateBus bus;
    QDBusConnection server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("systemd-fake"));
    // Server and client are separate connections under separate names, so calls really travel over
    // the bus.
    QDBusConnection client = QDBusConnection::connectToBus(bus.address(), QStringLiteral("systemd-client"));
    std::unique_ptr<test::FakeSystemdManager> manager;
    std::unique_ptr<LinuxDBusClient> dbus;

    // Answers false when there is no bus or one of the connections failed, and the tests then skip
    // themselves. Manager and client stay null in that case, so services() may be called only
    // after this has answered true.
    bool start()
    {
        if (bus.address().isEmpty() || !server.isConnected() || !client.isConnected())
            return false;
        manager = std::make_unique<test::FakeSystemdManager>(server);
        dbus = std::make_unique<LinuxDBusClient>(client);
        return true;
    }
    std::shared_ptr<StartupServiceManager> services() { return std::make_shared<SystemdStartupServices>(*dbus); }

    ~ManagerOnBus()
    {
        // Named connections outlive this bus unless closed: the next test's
        // would otherwise be handed the dead ones.
        manager.reset();
        dbus.reset();
        // The members hold on to their connections, and a connection isn't closed while such an
        // object refers to it. Both are therefore replaced by unconnected ones before the names
        // are dropped.
        server = QDBusConnection(QString());
        client = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(QStringLiteral("systemd-fake"));
        QDBusConnection::disconnectFromBus(QStringLiteral("systemd-client"));
    }
};

// Waits for up to a minute before taking the result. The fake manager was created in the test's
// thread and is served there, so blocking in result() straight away would keep it from answering
// the engine. The check is an EXPECT because an ASSERT can't be used in a function that returns a
// value.
template <typename T>
T await(QFuture<T> future)
{
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
    return future.result();
}

// Gives the first item with exactly this label, or null. Entries are labelled by their file name
// without .desktop, while units keep their .service. The pointer leads into the list, which has to
// stay alive and unchanged.
const StartupLaunchItem* findItem(const QList<StartupLaunchItem>& items, const QString& label)
{
    for (const StartupLaunchItem& item : items)
        if (item.label == label)
            return &item;
    return nullptr;
}

// Empty pieces are dropped before counting, so "org..acme.tool" has acme as its second piece. A
// label of a single piece has no vendor, and neither has one whose second piece is a single
// letter. The name comes back with a capital first letter.
TEST(StartupItems, VendorNamesComeFromTheSecondPieceOfADottedLabel)
{
    const QList<std::pair<const char*, std::optional<QString>>> cases{
        {"com.example.updater", QStringLiteral("Example")},
        {"org..acme.tool", QStringLiteral("Acme")},
        {"updater", std::nullopt},
        {"com.x.tool", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [label, vendor] : cases)
        EXPECT_EQ(StartupItemsEngine::vendorName(QString::fromUtf8(label)), vendor) << label;
}

// Works on bytes alone, without files. The key is changed where it stands, or added right below
// the group's header when it is missing, and the other lines keep their order.
TEST(StartupItems, SwitchingAnEntryRewritesOnlyItsHiddenKey)
{
    // The second case has a Hidden key in an action's group too, which must stay as it is. In the
    // third, switching on also turns the GNOME key to true, since an entry with that key at false
    // would stay off, and the missing last newline is added. The fourth has no header, so one is
    // put in front.
    const QList<std::tuple<const char*, bool, const char*>> cases{
        {"[Desktop Entry]\nExec=a\n", true, "[Desktop Entry]\nHidden=true\nExec=a\n"},
        {"# c\n[Desktop Entry]\nHidden=true\nExec=a\n[Desktop Action x]\nHidden=true\n", false,
         "# c\n[Desktop Entry]\nHidden=false\nExec=a\n[Desktop Action x]\nHidden=true\n"},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\nExec=a", false,
         "[Desktop Entry]\nHidden=false\nX-GNOME-Autostart-enabled=true\nExec=a\n"},
        {"Exec=a\n", true, "[Desktop Entry]\nHidden=true\nExec=a\n"},
    };
    for (const auto& [before, hidden, after] : cases)
        EXPECT_EQ(StartupItemsEngine::withHidden(QByteArray(before), hidden), QByteArray(after)) << before;
}

TEST(StartupItems, UnitFilesReadAsSystemdReadsThem)
{
    // The empty ExecStart= clears the list collected so far, so /bin/a is gone and only the later
    // command remains. The line starting with a semicolon is a comment, and a backslash at the end
    // joins a line with the next.
    const SystemdUnitFile unit = SystemdUnitFile::parse("[Service]\nExecStart=/bin/a\nExecStart=\n"
                                                        "; a comment\nExecStart=@/opt/b b-name \\\n  --flag\n"
                                                        "[Install]\nWantedBy=default.target \\\n graphical.target\n");
    // The value keeps its leading @, since values() doesn't interpret commands. That is left to
    // execProgram.
    EXPECT_EQ(unit.values(QStringLiteral("Service"), QStringLiteral("ExecStart")),
              QStringList{QStringLiteral("@/opt/b b-name  --flag")});
    // words() splits a value at its spaces, also across a joined line, so the two targets come out
    // separately.
    EXPECT_EQ(unit.words(QStringLiteral("Install"), QStringLiteral("WantedBy")),
              (QStringList{QStringLiteral("default.target"), QStringLiteral("graphical.target")}));
    // The prefix characters - and ! are skipped, the quotes hold the path with its space together,
    // and the argument after it is dropped.
    EXPECT_EQ(SystemdUnitFile::execProgram(QStringLiteral("-!\"/opt/my tool/run\" x")), QStringLiteral("/opt/my tool/run"));
}

// Scans the whole fixture once and checks the list in steps: how many items and which, their
// order, then the details of single ones. At the end it makes sure that the scan itself changed
// nothing.
TEST(StartupItems, AScanListsTheUsersEntriesAndUnitsTheDesktopsEntriesAndTheSystemsServices)
{
    StartupFixture fixture;
    ManagerOnBus bus;
    if (!bus.start())
        GTEST_SKIP() << "no dbus-daemon";
    // What the manager reports is only half of it: helper is static, which can't be switched, and
    // gone has no file behind it. Of the four only zebra and cups are expected in the list.
    bus.manager->unitFiles = {{fixture.path("lib/systemd/system/zebra.service"), "enabled"},
                              {fixture.path("lib/systemd/system/cups.service"), "disabled"},
                              {fixture.path("lib/systemd/system/helper.service"), "static"},
                              {fixture.path("lib/systemd/system/gone.service"), "enabled"}};
    const QByteArray etcBefore = test::FakeHome::fingerprint(fixture.path("etc"));
    StartupItemsEngine engine(fixture.dependencies(bus.services()));

    const QList<StartupLaunchItem> items = await(engine.scanItems());
    // Collected in list order, so positions in `labels` and `items` match.
    QStringList labels;
    for (const StartupLaunchItem& item : items)
        labels.append(item.label);
    // The user's items first in the order found, then the rest by owner name;
    // SHOUT.DESKTOP, hidden, oversized, template and masked files are not read.
    const qsizetype users = std::count_if(items.cbegin(), items.cend(), [](const StartupLaunchItem& item) {
        return item.scope == StartupItemScope::userAgent;
    });
    // Seven autostart entries (Notes, chat, mail, player, updates, Shell and quorvel) and two
    // units (sync and backup).
    EXPECT_EQ(users, 9);
    // Proves that the user's items form one block at the front: each index below the count is the
    // user's and no later one is.
    for (qsizetype i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].scope == StartupItemScope::userAgent, i < users) << labels[i].toStdString();
    for (const char* absent : {"SHOUT", ".secret", "big", "worker@.service", "masked.service", "helper.service"})
        EXPECT_FALSE(labels.contains(QLatin1String(absent))) << absent;
    // `updates` is missing here although the desktop has such an entry, because the user's file of
    // the same name takes its place. The comparison ignores the order, which is checked
    // separately.
    EXPECT_EQ(QSet<QString>(labels.cbegin() + users, labels.cend()),
              (QSet<QString>{"aardvark", "gsd-power", "cups.service", "zebra.service"}));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Begins one past the first of the rest, so that no pair reaches back into the user's block,
    // which is not sorted by name.
    for (qsizetype i = users + 1; i < items.size(); ++i)
        EXPECT_LE(collator.compare(items[i - 1].ownerName, items[i].ownerName), 0) << labels[i].toStdString();

    const StartupLaunchItem* notes = findItem(items, QStringLiteral("org.example.Notes"));
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->programPath, QStringLiteral("/opt/notes/notes"));
    EXPECT_EQ(notes->ownerName, QStringLiteral("Notes")) << "the entry's own name";
    EXPECT_TRUE(notes->isEnabled);
    EXPECT_TRUE(notes->runsAtLoad);
    EXPECT_EQ(notes->displayPath(fixture.home()), QStringLiteral("~/.config/autostart/org.example.Notes.desktop"));
    EXPECT_FALSE(findItem(items, QStringLiteral("chat"))->isEnabled) << "Hidden=true";
    // Not checked for null as `notes` was: the count and the labels above already depend on the
    // item.
    const StartupLaunchItem* mail = findItem(items, QStringLiteral("mail"));
    EXPECT_FALSE(mail->isEnabled) << "X-GNOME-Autostart-enabled=false";
    EXPECT_TRUE(mail->keepsAlive);
    EXPECT_EQ(mail->programPath, QStringLiteral("/opt/mail client/mail"));
    EXPECT_EQ(mail->ownerName, QStringLiteral("Mail")) << "the entry's own name";
    // Read through the link from the application's own entry.
    EXPECT_EQ(findItem(items, QStringLiteral("player"))->programPath, QStringLiteral("/opt/player/player"));
    // Protected although it is the user's file. The two protected ones here are told apart from
    // `notes`, which lies in the same folder.
    EXPECT_TRUE(findItem(items, QStringLiteral("org.gnome.Shell"))->isDesktopProtected);
    EXPECT_TRUE(findItem(items, QStringLiteral("quorvel"))->isDesktopProtected);
    EXPECT_FALSE(notes->isDesktopProtected);

    // The user's entry that switches off the desktop's one stands for it.
    const StartupLaunchItem* updates = findItem(items, QStringLiteral("updates"));
    EXPECT_EQ(updates->scope, StartupItemScope::userAgent);
    EXPECT_FALSE(updates->isEnabled);
    // The user's file has no Exec line, so the program is taken from the desktop's entry that it
    // switches off.
    EXPECT_EQ(updates->programPath, QStringLiteral("/usr/bin/update-notifier"));

    const StartupLaunchItem* sync = findItem(items, QStringLiteral("sync.service"));
    EXPECT_TRUE(sync->isEnabled) << "linked from default.target.wants";
    EXPECT_TRUE(sync->keepsAlive);
    // The leading - of the command and the arguments on the joined line are not part of the path.
    EXPECT_EQ(sync->programPath, QStringLiteral("/opt/sync/syncd"));
    EXPECT_FALSE(findItem(items, QStringLiteral("backup.service"))->isEnabled) << "WantedBy without its link";

    EXPECT_EQ(findItem(items, QStringLiteral("gsd-power"))->scope, StartupItemScope::systemAgent);
    EXPECT_TRUE(findItem(items, QStringLiteral("gsd-power"))->isDesktopProtected) << "a session phase";
    EXPECT_TRUE(findItem(items, QStringLiteral("zebra.service"))->isEnabled);
    EXPECT_FALSE(findItem(items, QStringLiteral("cups.service"))->isEnabled);
    EXPECT_EQ(findItem(items, QStringLiteral("cups.service"))->scope, StartupItemScope::systemDaemon);
    // The manager is asked once and only for services, so timers, sockets and the like are not
    // fetched.
    EXPECT_EQ(bus.manager->listedPatterns, QStringList{QStringLiteral("*.service")});
    EXPECT_TRUE(bus.manager->calls.isEmpty()) << "a scan switches nothing";
    EXPECT_EQ(test::FakeHome::fingerprint(fixture.path("etc")), etcBefore);
}

// With a null manager the scan still reads the folders. The user's unit is found as a file, while
// the system's services are known only through the manager and drop out.
TEST(StartupItems, WithoutAManagerTheFilesAreStillListed)
{
    StartupFixture fixture;
    auto dependencies = fixture.dependencies(nullptr);
    StartupItemsEngine engine(std::move(dependencies));
    const QList<StartupLaunchItem> items = await(engine.scanItems());
    EXPECT_TRUE(findItem(items, QStringLiteral("sync.service")));
    EXPECT_TRUE(findItem(items, QStringLiteral("aardvark")));
    EXPECT_FALSE(findItem(items, QStringLiteral("zebra.service")));
}

// Goes through the ways an item is switched: rewriting a file, replacing a link, removing a file,
// and asking the manager. Then it offers items that must be refused. The list is scanned once at
// the start, so the items passed later describe the state before any switching.
TEST(StartupItems, SwitchingWritesTheUsersEntriesAndAsksTheUsersManager)
{
    StartupFixture fixture;
    ManagerOnBus bus;
    if (!bus.start())
        GTEST_SKIP() << "no dbus-daemon";
    // The system's service has to be reported here, because it is needed as one of the refused
    // items at the end.
    bus.manager->unitFiles = {{fixture.path("lib/systemd/system/cups.service"), "disabled"}};
    const QByteArray etcBefore = test::FakeHome::fingerprint(fixture.path("etc"));
    const QByteArray appBefore = test::readFile(fixture.path("apps/player.desktop"));
    StartupItemsEngine engine(fixture.dependencies(bus.services()));
    const QList<StartupLaunchItem> items = await(engine.scanItems());

    EXPECT_TRUE(await(engine.setEnabled(false, *findItem(items, QStringLiteral("org.example.Notes")))));
    // The key was missing, so it is added directly below the header and the rest of the file is
    // unchanged.
    EXPECT_EQ(test::readFile(fixture.path("home/.config/autostart/org.example.Notes.desktop")),
              QByteArray("[Desktop Entry]\nHidden=true\nType=Application\nName=Notes\nExec=/opt/notes/notes --tray\n"));
    EXPECT_TRUE(await(engine.setEnabled(true, *findItem(items, QStringLiteral("chat")))));
    // Here the key existed, so it is changed at its place on the last line.
    EXPECT_EQ(test::readFile(fixture.path("home/.config/autostart/chat.desktop")),
              QByteArray("[Desktop Entry]\nName=Chat\nExec=/opt/chat/chat\nHidden=false\n"));

    // A link to an application's entry becomes the user's own file.
    EXPECT_TRUE(await(engine.setEnabled(false, *findItem(items, QStringLiteral("player")))));
    // The link is replaced and not written through, which keeps the application's own entry as it
    // was for everybody else who uses it.
    EXPECT_FALSE(QFileInfo(fixture.path("home/.config/autostart/player.desktop")).isSymLink());
    EXPECT_TRUE(test::readFile(fixture.path("home/.config/autostart/player.desktop")).contains("Hidden=true"));
    EXPECT_EQ(test::readFile(fixture.path("apps/player.desktop")), appBefore);

    // Switching on an entry that only switched off the desktop's one removes it.
    EXPECT_TRUE(await(engine.setEnabled(true, *findItem(items, QStringLiteral("updates")))));
    // The file held nothing but the switch. With it gone the desktop's entry of that name applies
    // again, so no Hidden=false needs to be left behind.
    EXPECT_FALSE(QFile::exists(fixture.path("home/.config/autostart/updates.desktop")));
    EXPECT_TRUE(bus.manager->calls.isEmpty()) << "autostart entries need no manager";

    // A copy from the first scan, used for switching on and off alike: its isEnabled stays false
    // throughout, and the direction comes from the argument alone.
    const StartupLaunchItem backup = *findItem(items, QStringLiteral("backup.service"));
    EXPECT_TRUE(await(engine.setEnabled(true, backup)));
    // The file is enabled first, then the manager reloads to learn of the new link, and only then
    // is the unit started.
    EXPECT_EQ(bus.manager->calls, (QStringList{"EnableUnitFiles backup.service,persistent,keep", "Reload ",
                                               "StartUnit backup.service,replace"}));
    bus.manager->calls.clear();
    EXPECT_TRUE(await(engine.setEnabled(false, backup)));
    // The same order for switching off: disable, reload, stop. Without the stop the unit would
    // keep running until the session ends.
    EXPECT_EQ(bus.manager->calls, (QStringList{"DisableUnitFiles backup.service,persistent", "Reload ",
                                               "StopUnit backup.service,replace"}));

    // A unit whose file was enabled but that fails to start is reported.
    bus.manager->calls.clear();
    bus.manager->failing = {QStringLiteral("StartUnit")};
    EXPECT_FALSE(await(engine.setEnabled(true, backup)));
    // All three calls were made: the failure came from the last one, after the unit had already
    // been enabled.
    EXPECT_EQ(bus.manager->calls.size(), 3);
    // A failure at the first step ends the operation, so neither the reload nor the start is
    // tried.
    bus.manager->failing = {QStringLiteral("EnableUnitFiles")};
    bus.manager->calls.clear();
    EXPECT_FALSE(await(engine.setEnabled(true, backup)));
    EXPECT_EQ(bus.manager->calls, QStringList{"EnableUnitFiles backup.service,persistent,keep"});
    bus.manager->failing.clear();
    bus.manager->calls.clear();

    // Items that are not the user's own, or are the desktop's, change nothing.
    StartupLaunchItem forged = *findItem(items, QStringLiteral("aardvark"));
    forged.scope = StartupItemScope::userAgent;
    // The same for a unit: label and scope are those of the user's backup, but the path is that of
    // a system unit.
    StartupLaunchItem forgedUnit = backup;
    forgedUnit.id = forgedUnit.entryPath = fixture.path("lib/systemd/system/zebra.service");
    StartupLaunchItem escaping = backup;
    escaping.id = escaping.entryPath = fixture.path("home/.config/systemd/user/../../../etc/xdg/autostart/aardvark.desktop");
    // Each one is refused for switching and for removing, and both must answer false without an
    // exception.
    for (const StartupLaunchItem& refused :
         {*findItem(items, QStringLiteral("aardvark")), *findItem(items, QStringLiteral("cups.service")),
          *findItem(items, QStringLiteral("org.gnome.Shell")), *findItem(items, QStringLiteral("quorvel")), forged,
          forgedUnit, escaping}) {
        EXPECT_FALSE(await(engine.setEnabled(false, refused))) << refused.label.toStdString();
        EXPECT_FALSE(await(engine.removeUserAgent(refused))) << refused.label.toStdString();
    }
    // The refusal has to come before the manager or the trash is involved, not after a first step.
    EXPECT_TRUE(bus.manager->calls.isEmpty());
    EXPECT_TRUE(fixture.trashed.isEmpty());
    EXPECT_EQ(test::readFile(fixture.path("home/.config/autostart/quorvel.desktop")),
              QByteArray("[Desktop Entry]\nExec=/usr/bin/quorvel\n"));
    EXPECT_EQ(test::FakeHome::fingerprint(fixture.path("etc")), etcBefore);
}

// A removal is the switching off, followed by moving the files to the trash. Autostart entries
// take the same two steps but without the manager.
TEST(StartupItems, RemovingSwitchesOffThenTrashesTheEntryAndItsOverrides)
{
    StartupFixture fixture;
    ManagerOnBus bus;
    if (!bus.start())
        GTEST_SKIP() << "no dbus-daemon";
    StartupItemsEngine engine(fixture.dependencies(bus.services()));
    const QList<StartupLaunchItem> items = await(engine.scanItems());

    EXPECT_TRUE(await(engine.removeUserAgent(*findItem(items, QStringLiteral("backup.service")))));
    // The first three calls are those of switching off. The last reload follows so that the
    // manager also forgets the unit's file.
    EXPECT_EQ(bus.manager->calls, (QStringList{"DisableUnitFiles backup.service,persistent", "Reload ",
                                               "StopUnit backup.service,replace", "Reload "}));
    // The unit goes first and its overrides folder second, as two separate moves.
    EXPECT_EQ(fixture.trashed, (QStringList{fixture.path("home/.config/systemd/user/backup.service"),
                                            fixture.path("home/.config/systemd/user/backup.service.d")}));
    EXPECT_FALSE(QFile::exists(fixture.path("home/.config/systemd/user/backup.service.d")));

    // A refused move answers false and leaves the entry switched off.
    fixture.refuseTrash = true;
    // Switching off happens before the move, so the entry no longer starts at login even though
    // its file could not be removed.
    EXPECT_FALSE(await(engine.removeUserAgent(*findItem(items, QStringLiteral("org.example.Notes")))));
    EXPECT_TRUE(test::readFile(fixture.path("home/.config/autostart/org.example.Notes.desktop")).contains("Hidden=true"));
    fixture.refuseTrash = false;
    // The refused removal leaves the engine usable, and the next one succeeds.
    EXPECT_TRUE(await(engine.removeUserAgent(*findItem(items, QStringLiteral("mail")))));
    EXPECT_FALSE(QFile::exists(fixture.path("home/.config/autostart/mail.desktop")));
    EXPECT_TRUE(QFile::exists(fixture.path("Trash/mail.desktop")));
}

// The raw values are matched letter by letter, including case, and differ from the titles shown to
// the user, so "global agent" finds nothing.
TEST(StartupItems, ScopesHaveStableRawValuesAndOnlyTheUsersAreEditable)
{
    EXPECT_EQ(allCases<StartupItemScope>(), (QList<StartupItemScope>{StartupItemScope::userAgent, StartupItemScope::systemAgent,
                                                                       StartupItemScope::systemDaemon}));
    EXPECT_EQ(fromRaw<StartupItemScope>(u"Global Agent"), StartupItemScope::systemAgent);
    EXPECT_EQ(fromRaw<StartupItemScope>(u"global agent"), std::nullopt);
    EXPECT_EQ(localizedTitle(StartupItemScope::systemDaemon), QStringLiteral("System Daemon"));
    EXPECT_TRUE(isUserEditable(StartupItemScope::userAgent));
    EXPECT_FALSE(isUserEditable(StartupItemScope::systemAgent));
    StartupLaunchItem item;
    item.entryPath = QStringLiteral("/home/alice/x");
    // The home is a prefix of the text but not a parent folder: /home/al must not match
    // /home/alice. The path is shortened only where the home ends at a slash, as in the next line.
    EXPECT_EQ(item.displayPath(QStringLiteral("/home/al")), QStringLiteral("/home/alice/x"));
    EXPECT_EQ(item.displayPath(QStringLiteral("/home/alice")), QStringLiteral("~/x"));
}

} // namespace
