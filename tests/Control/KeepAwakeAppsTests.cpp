/*
 * Checks the lists the keep-awake controller holds: apps added by hand, watched apps, apps offered
 * for choice and watched network names. Most tests build a KeepAwakeRig, call the controller and
 * compare its lists, in places also with what it saved in the rig's settings. The discovery test
 * calls KeepAwakeApps::discover directly with its own input lists. Differences of case do not make
 * a new entry, and the spelling stored first is the one that stays.
 */
#include "QuorvelKit/Control/KeepAwakeApps.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopEntryFile.h"
#include "tests/Control/KeepAwakeFakes.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeRunningApplications;
using test::KeepAwakeRig;

KeepAwakeAppTarget target(const char* id, const char* name)
{
    return {QString::fromUtf8(id), QString::fromUtf8(name)};
}

TEST(KeepAwakeApps, ManualEntriesAreTrimmedNamedAndKeptOnce)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    // With no identifier given, one is made from the trimmed name in lower case behind "custom.",
    // here "custom.my tool". The name itself keeps its capitals.
    EXPECT_EQ(c.addManualApp(QStringLiteral("  My Tool \n"), std::nullopt, false), target("custom.my tool", "My Tool"));
    // A blank identifier counts as none; in the next call an empty name is replaced by the
    // identifier.
    EXPECT_EQ(c.addManualApp(QStringLiteral("Editor"), QStringLiteral(" "), false), target("custom.editor", "Editor"));
    EXPECT_EQ(c.addManualApp(QStringLiteral(""), QStringLiteral("org.gnome.Calculator"), false),
              target("org.gnome.Calculator", "org.gnome.Calculator"));
    // With neither a name nor an identifier there is nothing to add, and asking to watch it
    // changes nothing.
    EXPECT_FALSE(c.addManualApp(QStringLiteral("  "), QStringLiteral(""), true));

    EXPECT_EQ(c.addManualApp(QStringLiteral("Viewer"), QStringLiteral("org.example.Viewer"), true),
              target("org.example.Viewer", "Viewer"));
    // The same identifier in other capitals: the call answers with what was passed in, but both
    // lists below keep the first entry and its name.
    EXPECT_EQ(c.addManualApp(QStringLiteral("Other Name"), QStringLiteral("ORG.EXAMPLE.VIEWER"), true),
              target("ORG.EXAMPLE.VIEWER", "Other Name"));
    // Sorted by name without regard to case; a plain comparison would put Viewer before
    // org.gnome.Calculator.
    EXPECT_EQ(c.manualApps(), (QList<KeepAwakeAppTarget>{target("custom.editor", "Editor"),
                                                          target("custom.my tool", "My Tool"),
                                                          target("org.gnome.Calculator", "org.gnome.Calculator"),
                                                          target("org.example.Viewer", "Viewer")}));
    EXPECT_EQ(c.watchedApps(), QList<KeepAwakeAppTarget>{target("org.example.Viewer", "Viewer")});
    EXPECT_EQ(json::fromBytes<QList<KeepAwakeAppTarget>>(
                  *rig.settings.data(QString::fromLatin1(KeepAwakeController::manualAppsKey))),
              c.manualApps());

    // Only the identifier decides what is removed, whatever its case; the name "x" does not match
    // and does not matter.
    c.removeManualApp(target("org.EXAMPLE.viewer", "x"));
    EXPECT_EQ(c.manualApps().size(), 3);
    EXPECT_EQ(c.watchedApps().size(), 1) << "removing a manual entry does not unwatch it";
    c.toggleWatchedApp(target("ORG.example.VIEWER", "Viewer"));
    EXPECT_TRUE(c.watchedApps().isEmpty());
    EXPECT_FALSE(c.isAppWatched(QStringLiteral("org.example.Viewer")));
}

TEST(KeepAwakeApps, ADesktopFileNamesTheApplication)
{
    QTemporaryDir folder;
    const QString entry = folder.filePath(QStringLiteral("org.example.Player.desktop"));
    test::writeFile(entry, "[Desktop Entry]\nType=Application\nName=Player\nName[de]=Abspieler\nExec=player %U\n");
    const QString notAnApp = folder.filePath(QStringLiteral("Readme.txt"));
    test::writeFile(notAnApp, "hello");

    KeepAwakeRig rig;
    auto dependencies = rig.dependencies();
    // The locale is fixed to English so that the entry's name is Player on every machine, and not
    // Abspieler on a German one.
    dependencies.readDesktopEntry = [](const QString& path) {
        return readDesktopEntryFile(path, {}, QLocale(QLocale::English));
    };
    // Built here and not with rig.make(), because the rig would fill in its own dependencies
    // without this reader.
    KeepAwakeController c(rig.settings, rig.notifications, dependencies);
    // The identifier is the file name without ".desktop", and the name comes from the entry.
    EXPECT_EQ(c.addManualApp(entry, true), target("org.example.Player", "Player"));
    // Any other file becomes a custom entry named after the file without its extension: Readme.txt
    // gives custom.readme.
    EXPECT_EQ(c.addManualApp(notAnApp, false), target("custom.readme", "Readme"));
    EXPECT_TRUE(c.isAppWatched(QStringLiteral("org.example.player")));
}

TEST(KeepAwakeApps, DiscoveryListsRunningManualAndInstalledApplications)
{
    // Each entry is one case: a plain app, the program itself (left out), one without an
    // identifier (left out), one without a name (shown by its identifier) and one that was also
    // added by hand.
    const QList<RunningApplication> running = {
        FakeRunningApplications::app(1, QStringLiteral("org.gnome.Nautilus"), QStringLiteral("Files")),
        FakeRunningApplications::app(2, QStringLiteral("quorvel"), QStringLiteral("Quorvel")),
        FakeRunningApplications::app(3, QString(), QStringLiteral("xterm")),
        FakeRunningApplications::app(4, QStringLiteral("org.example.Editor"), QString()),
        FakeRunningApplications::app(5, QStringLiteral("org.example.Chat"), QStringLiteral("chat")),
    };
    // The name given by hand wins over the running app's "chat", and the program's own entry is
    // dropped here too.
    const QList<KeepAwakeAppTarget> manual = {target("org.example.Chat", "Team Chat"), target("quorvel", "Me")};
    // For an app that is also running, the running name "Files" wins over the installed one. The
    // entry whose last field is true is not offered.
    const QList<DesktopApplication> installed = {
        {QStringLiteral("org.gnome.Nautilus"), QStringLiteral("Installed Files"), {}, {}, {}, false},
        {QStringLiteral("org.example.Hidden"), QStringLiteral("Helper"), {}, {}, {}, true},
        {QStringLiteral("org.example.alpha"), QStringLiteral("alpha"), {}, {}, {}, false},
        {QStringLiteral("org.example.Beta"), QStringLiteral("Beta"), {}, {}, {}, false},
    };
    // A null list of installed apps leaves just the running and the manual ones.
    EXPECT_EQ(KeepAwakeApps::discover(running, manual, nullptr, QStringLiteral("quorvel")),
              (QList<KeepAwakeAppTarget>{target("org.gnome.Nautilus", "Files"),
                                         target("org.example.Editor", "org.example.Editor"),
                                         target("org.example.Chat", "Team Chat")}));
    EXPECT_EQ(KeepAwakeApps::discover(running, manual, &installed, QStringLiteral("quorvel")),
              (QList<KeepAwakeAppTarget>{target("org.example.alpha", "alpha"), target("org.example.Beta", "Beta"),
                                         target("org.gnome.Nautilus", "Files"),
                                         target("org.example.Editor", "org.example.Editor"),
                                         target("org.example.Chat", "Team Chat")}));
}

TEST(KeepAwakeApps, TheOfferedListFollowsLaunchesQuitsAndManualChanges)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    int changes = 0;
    QObject::connect(&c, &KeepAwakeController::listsChanged, [&] { ++changes; });
    EXPECT_TRUE(c.availableRunningApps().isEmpty());
    rig.applications.launch(FakeRunningApplications::app(9, QStringLiteral("org.example.Game"), QStringLiteral("Game")));
    EXPECT_EQ(c.availableRunningApps(), QList<KeepAwakeAppTarget>{target("org.example.Game", "Game")});
    c.addManualApp(QStringLiteral("Tool"), std::nullopt, false);
    // An app added by hand is offered without running, and so it is still there after the game
    // quits.
    EXPECT_EQ(c.availableRunningApps().size(), 2);
    rig.applications.quit(9);
    EXPECT_EQ(c.availableRunningApps(), QList<KeepAwakeAppTarget>{target("custom.tool", "Tool")});
    EXPECT_GE(changes, 4);
}

TEST(KeepAwakeApps, NetworkNamesAreTrimmedKeptOnceAndSorted)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    c.addWatchedWiFiSSID(QStringLiteral(" gamma "));
    c.addWatchedWiFiSSID(QStringLiteral("Beta"));
    c.addWatchedWiFiSSID(QStringLiteral("alpha"));
    // Already present as Beta in other capitals, so it is not added, and neither is the blank name
    // after it.
    c.addWatchedWiFiSSID(QStringLiteral("BETA"));
    c.addWatchedWiFiSSID(QStringLiteral("   "));
    EXPECT_EQ(c.watchedWiFiSSIDs(), (QStringList{"alpha", "Beta", "gamma"}));
    EXPECT_EQ(rig.settings.stringList(QString::fromLatin1(KeepAwakeController::watchedWiFiSSIDsKey)),
              (QStringList{"alpha", "Beta", "gamma"}));
    c.removeWatchedWiFiSSID(QStringLiteral("bEtA"));
    EXPECT_EQ(c.watchedWiFiSSIDs(), (QStringList{"alpha", "gamma"}));

    // Not connected to a network yet: there is no name to add, and the result is empty.
    EXPECT_FALSE(c.addCurrentWiFiSSID());
    rig.ssid = QStringLiteral("Café  ");
    EXPECT_EQ(c.addCurrentWiFiSSID(), QStringLiteral("Café  ")) << "answered as read";
    // The list stores the trimmed name, although the call returned it with its trailing spaces.
    EXPECT_EQ(c.watchedWiFiSSIDs(), (QStringList{"alpha", QString::fromUtf8("Café"), "gamma"}));
}

} // namespace
} // namespace quorvel
