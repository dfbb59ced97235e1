/*
 * Checks how application permissions are audited and revoked, with a fake permission store on a
 * private D-Bus and a shell script that plays the flatpak tool. StoreRig sets up both; a test
 * hands its client and tool path to a PortalFlatpakPermissions, and a PrivacyAuditEngine works on
 * that and answers through futures. The store is served from the rig's own thread, so the test
 * thread may block on a result while the store replies. Tests that need the bus skip themselves
 * when it has no address; the last one checks plain functions and needs no rig.
 */
#include "QuorvelKit/Privacy/PrivacyAuditEngine.h"

#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalFlatpakPermissions.h"
#include "tests/support/FakePermissionStore.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QDBusConnection>
#include <QFile>
#include <QMutex>
#include <QThread>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakePermissionStore;
using test::PrivateBus;

// The store on a private bus, served from a thread of its own.
struct StoreRig {
    PrivateBus bus;
    QThread thread;
    // Null means the bus did not start: the tests then skip, and the destructor has nothing to
    // undo. Otherwise the rig owns it and deletes it by hand.
    FakePermissionStore* store = nullptr;
    // Held by pointer so that it can go before its connection is closed, and so that a test can
    // swap in another.
    std::unique_ptr<LinuxDBusClient> client;
    QTemporaryDir dir;
    QString tool;

    StoreRig()
    {
        if (bus.address().isEmpty())
            return;
        thread.start();
        store = new FakePermissionStore;
        // Keyed by table, then entry, then application id. The tables are filled before
        // moveToThread(), while no other thread can reach the store, so the mutex is not needed
        // here.
        store->tables[QStringLiteral("devices")][QStringLiteral("camera")] = {
            {QStringLiteral("org.gnome.Cheese"), {QStringLiteral("yes")}},
            {QStringLiteral("com.example.Denied"), {QStringLiteral("no")}},
            {QString(), {QStringLiteral("yes")}}, // an unsandboxed program: never listed
        };
        store->tables[QStringLiteral("devices")][QStringLiteral("microphone")] = {
            {QStringLiteral("org.gnome.Cheese"), {QStringLiteral("yes")}},
        };
        // The first string decides: Maps counts as granted, while NONE is a refusal although a
        // second string follows it. Weather therefore shows up only in the list of all
        // applications.
        store->tables[QStringLiteral("location")][QStringLiteral("location")] = {
            {QStringLiteral("org.gnome.Maps"), {QStringLiteral("EXACT"), QStringLiteral("1700000000")}},
            {QStringLiteral("org.gnome.Weather"), {QStringLiteral("NONE"), QStringLiteral("1700000000")}},
        };
        // No "screenshot" table yet: nobody was asked.
        store->moveToThread(&thread);
        // Connection names are shared by the whole process. The destructor closes both, so that
        // the next rig can use the same names for a bus of its own.
        QDBusConnection server = QDBusConnection::connectToBus(bus.address(), QStringLiteral("audit-store"));
        server.registerService(QString::fromLatin1(PortalFlatpakPermissions::serviceName));
        server.registerObject(QString::fromLatin1(PortalFlatpakPermissions::objectPath), store,
                              QDBusConnection::ExportAdaptors);
        client = std::make_unique<LinuxDBusClient>(
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("audit-client")));

        // The flatpak tool: two applications, their permissions, and a log of overrides.
        tool = dir.filePath(QStringLiteral("flatpak"));
        // The script first logs its arguments as one line, then acts on the first. For "info" it
        // takes the application id from the third argument. VLC gets all devices and the sound
        // server; every other id gets only dri and a negated pulseaudio, which must give neither
        // camera nor microphone. The "-rf" line of the list is bait for the id check.
        test::writeFile(tool, QByteArray(R"(#!/bin/sh
log=")") + QFile::encodeName(dir.filePath(QStringLiteral("log"))) + QByteArray(R"("
echo "$*" >> "$log"
case "$1" in
list) printf 'org.gnome.Cheese\norg.videolan.VLC\n-rf\n' ;;
info)
  case "$3" in
  org.videolan.VLC) printf '[Context]\nshared=network;ipc;\nsockets=x11;pulseaudio;\ndevices=all;\n' ;;
  *) printf '[Context]\nsockets=wayland;!pulseaudio;\ndevices=dri;\n' ;;
  esac ;;
override) exit 0 ;;
esac
)"));
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~StoreRig()
    {
        // The constructor returned before it started the thread, so there is nothing to stop.
        if (!store)
            return;
        // The order matters: the client goes before its connection, and the thread has ended
        // before the store that lives on it is deleted. Otherwise a call could still be running in
        // the deleted object.
        client.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("audit-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("audit-store"));
        thread.quit();
        thread.wait();
        delete store;
    }
    QStringList toolLog() const
    {
        return QString::fromUtf8(test::readFile(dir.filePath(QStringLiteral("log")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

// The two ids differ: bundleIdentifier is the application id, while id is the path of the desktop
// file made from it.
InstalledAppEntry installedApp(const char* id, const char* name)
{
    InstalledAppEntry app;
    app.bundleIdentifier = QString::fromUtf8(id);
    app.name = QString::fromUtf8(name);
    app.bundleURL = QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/%1.desktop").arg(app.bundleIdentifier));
    app.id = app.bundleURL.toLocalFile();
    return app;
}

TEST(PrivacyAudit, ListsSandboxedGrantsFromTheStoreAndTheSandbox)
{
    StoreRig rig;
    if (!rig.store)
        GTEST_SKIP() << "dbus-daemon is not available";
    PortalFlatpakPermissions source(*rig.client, rig.tool);
    SerialExecutor executor(QStringLiteral("com.quorvel.test.audit"), "audit");
    // The own id is given in lower case, but the installed list spells it com.quorvel.Quorvel. The
    // program must still be left out, so the match ignores case.
    PrivacyAuditEngine engine({source, executor,
                               [] {
                                   return QList<InstalledAppEntry>{installedApp("org.gnome.Cheese", "Cheese"),
                                                                   installedApp("org.gnome.TextEditor", "Text Editor"),
                                                                   installedApp("com.quorvel.Quorvel", "Quorvel")};
                               },
                               QStringLiteral("com.quorvel.quorvel")});
    EXPECT_TRUE(engine.hasFullDiskAccess());
    // The missing "screenshot" table does not make screen recording unauditable; it only means
    // that there are no answers.
    EXPECT_TRUE(engine.unauditableServices().result().isEmpty());

    const QList<AppPermissionAudit> granted = engine.scanPermissions().result();
    QStringList names;
    for (const AppPermissionAudit& app : granted)
        names.append(app.appName);
    // Cheese and Maps come from the store and VLC from the tool. Cheese is in two store entries
    // and in the tool's list, yet gives one row. This asserts because the lines below index the
    // list.
    ASSERT_EQ(granted.size(), 3) << names.join(QStringLiteral(", ")).toStdString();
    // By name: Cheese, org.gnome.Maps (not installed: its id is its name), VLC.
    EXPECT_EQ(granted[0].appName, QStringLiteral("Cheese"));
    // Both grants come from the store, since the sandbox of Cheese gives neither. The extra
    // parentheses keep the macro from splitting its arguments at the comma.
    EXPECT_EQ(granted[0].grantedServices, (QList<PermissionService>{PermissionService::camera, PermissionService::microphone}));
    EXPECT_TRUE(granted[0].isSandboxed);
    EXPECT_TRUE(granted[0].appURL);
    EXPECT_EQ(granted[1].bundleIdentifier, QStringLiteral("org.gnome.Maps"));
    EXPECT_EQ(granted[1].appName, QStringLiteral("org.gnome.Maps"));
    EXPECT_EQ(granted[1].guessedDisplayName(), QStringLiteral("Maps"));
    EXPECT_EQ(granted[1].grantedServices, QList<PermissionService>{PermissionService::location});
    // The sandbox gives every device (the camera) and the sound server (the microphone).
    EXPECT_EQ(granted[2].bundleIdentifier, QStringLiteral("org.videolan.VLC"));
    EXPECT_EQ(granted[2].grantedServices, (QList<PermissionService>{PermissionService::camera, PermissionService::microphone}));

    // All applications: the unsandboxed editor is listed as not restricted, this program never.
    const QList<AppPermissionAudit> all = engine.scanAllAppsWithPermissionStatus().result();
    QStringList ids;
    for (const AppPermissionAudit& audit : all)
        ids.append(audit.bundleIdentifier);
    // The order fits display names compared without case: "Text Editor" follows
    // "org.videolan.VLC", while by bytes the capital T would come first. Denied and Weather are
    // listed without a grant.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("org.gnome.Cheese"), QStringLiteral("com.example.Denied"),
                                QStringLiteral("org.gnome.Maps"), QStringLiteral("org.gnome.Weather"),
                                QStringLiteral("org.videolan.VLC"), QStringLiteral("org.gnome.TextEditor")}));
    const AppPermissionAudit& editor = all[5];
    EXPECT_FALSE(editor.isSandboxed);
    EXPECT_TRUE(editor.grantedServices.isEmpty());
    EXPECT_TRUE(all[1].isSandboxed); // asked and refused: sandboxed, no grant
    EXPECT_TRUE(all[1].grantedServices.isEmpty());
    // A line that is no application id never reaches the tool again.
    for (const QString& line : rig.toolLog())
        EXPECT_FALSE(line.contains(QStringLiteral("-rf"))) << line.toStdString();
}

TEST(PrivacyAudit, RevokingForgetsTheAnswerAndOverridesTheSandbox)
{
    StoreRig rig;
    if (!rig.store)
        GTEST_SKIP() << "dbus-daemon is not available";
    PortalFlatpakPermissions source(*rig.client, rig.tool);
    SerialExecutor executor(QStringLiteral("com.quorvel.test.audit"), "audit");
    PrivacyAuditEngine engine({source, executor, [] { return QList<InstalledAppEntry>{}; }, {}});

    EXPECT_TRUE(engine.revoke(PermissionService::camera, QStringLiteral("org.gnome.Cheese")).result());
    EXPECT_TRUE(engine.revoke(PermissionService::location, QStringLiteral("org.gnome.Maps")).result());
    {
        // The store's thread fills this list. The block ends the lock before the next revoke(): a
        // store call wanting the mutex would wait for this thread, which itself waits for the
        // result.
        QMutexLocker lock(&rig.store->mutex);
        EXPECT_EQ(rig.store->deleted, (QStringList{QStringLiteral("devices/camera/org.gnome.Cheese"),
                                                    QStringLiteral("location/location/org.gnome.Maps")}));
    }
    // VLC has no answer in the store; its microphone comes from the pulseaudio socket alone, so
    // revoking it has to go through the tool.
    EXPECT_TRUE(engine.revoke(PermissionService::microphone, QStringLiteral("org.videolan.VLC")).result());
    EXPECT_TRUE(rig.toolLog().contains(QStringLiteral("override --user --nosocket=pulseaudio org.videolan.VLC")));

    // Nothing to take: no answer stored, no sandbox, or no such permission here.
    EXPECT_FALSE(engine.revoke(PermissionService::screenRecording, QStringLiteral("org.gnome.Cheese")).result());
    EXPECT_FALSE(engine.revoke(PermissionService::camera, QStringLiteral("org.gnome.TextEditor")).result());
    EXPECT_FALSE(engine.revoke(PermissionService::accessibility, QStringLiteral("org.gnome.Cheese")).result());

    // Without the store, its permissions cannot be audited.
    rig.client.reset();
    // Closing the server's connection takes the service name off the bus. The store object itself
    // lives on until the rig ends.
    QDBusConnection::disconnectFromBus(QStringLiteral("audit-store"));
    rig.client = std::make_unique<LinuxDBusClient>(
        QDBusConnection::connectToBus(rig.bus.address(), QStringLiteral("audit-client")));
    // Nothing creates this file, so the second source is missing as well as the store.
    PortalFlatpakPermissions orphan(*rig.client, rig.dir.filePath(QStringLiteral("missing-tool")));
    PrivacyAuditEngine blind({orphan, executor, {}, {}});
    EXPECT_EQ(blind.unauditableServices().result(),
              (QList<PermissionService>{PermissionService::camera, PermissionService::microphone,
                                        PermissionService::screenRecording, PermissionService::location}));
    EXPECT_TRUE(blind.scanPermissions().result().isEmpty());
}

TEST(PrivacyAudit, NamesAndAnswersReadAsExpected)
{
    struct NameCase {
        const char* id;
        const char* guessed;
    };
    // A capital after a small letter starts a word, as do '-' and '_'. In "iOSApp" only the O
    // follows a small letter, so "OSApp" stays whole. An id without a dot is used entirely.
    for (const NameCase& row : {NameCase{"com.example.myCoolApp", "My Cool App"},
                                NameCase{"com.example.some-tool_v2", "Some Tool V2"},
                                NameCase{"com.example.iOSApp", "I OSApp"}, NameCase{"plain", "Plain"}}) {
        const AppPermissionAudit audit{QString::fromUtf8(row.id), QString::fromUtf8(row.id), std::nullopt, {}, true};
        EXPECT_EQ(audit.guessedDisplayName(), QString::fromUtf8(row.guessed)) << row.id;
    }
    EXPECT_TRUE(PrivacyAuditEngine::grants({QStringLiteral("yes")}));
    EXPECT_TRUE(PrivacyAuditEngine::grants({QStringLiteral("CITY"), QStringLiteral("0")}));
    EXPECT_FALSE(PrivacyAuditEngine::grants({QStringLiteral("no")}));
    EXPECT_FALSE(PrivacyAuditEngine::grants({QStringLiteral("NONE")}));
    EXPECT_FALSE(PrivacyAuditEngine::grants({}));
    // The ids become arguments of the tool, where a leading dash would read as an option.
    // "--user.x" shows that having a dot is not enough, and "firefox" that lacking a dash is not
    // enough either.
    EXPECT_TRUE(PortalFlatpakPermissions::isApplicationId(QStringLiteral("org.mozilla.firefox")));
    EXPECT_FALSE(PortalFlatpakPermissions::isApplicationId(QStringLiteral("-rf")));
    EXPECT_FALSE(PortalFlatpakPermissions::isApplicationId(QStringLiteral("--user.x")));
    EXPECT_FALSE(PortalFlatpakPermissions::isApplicationId(QStringLiteral("firefox")));
}

} // namespace
} // namespace quorvel

