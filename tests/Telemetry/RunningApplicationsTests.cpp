#include "QuorvelKit/Platform/Linux/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/LinuxRunningApplicationSource.h"
#include "tests/Telemetry/FixtureTree.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>


namespace quorvel {
namespace {

DesktopApplicationIndex fixtureIndex(const QLocale& locale = QLocale::c())
{
    return DesktopApplicationIndex::load({test::dataPath(QStringLiteral("Telemetry/engine/share")),
                                          test::dataPath(QStringLiteral("Telemetry/engine/share2"))},
                                         {}, locale);
}

TEST(DesktopApplicationIndex, ReadsApplicationEntriesAsTheDesktopDoes)
{
    const DesktopApplicationIndex index = fixtureIndex(QLocale(QStringLiteral("de_DE")));

    const DesktopApplication* firefox = index.byId(QStringLiteral("firefox"));
    ASSERT_TRUE(firefox);
    EXPECT_EQ(firefox->name, QStringLiteral("Firefox-Webbrowser")) << "Name[de] for a German locale";
    EXPECT_EQ(firefox->executable, QStringLiteral("/usr/lib/firefox/firefox")) << "actions do not count";
    EXPECT_EQ(firefox->installFolder, QStringLiteral("/usr/lib/firefox"));
    EXPECT_EQ(index.byWindowClass(QStringLiteral("Firefox")), firefox);
    EXPECT_EQ(index.byInstallFolder(QStringLiteral("/usr/lib/firefox")), firefox);

    // An "env VAR=x" prefix and quotes around the program.
    const DesktopApplication* stuck = index.byId(QStringLiteral("stuck-app"));
    ASSERT_TRUE(stuck);
    EXPECT_EQ(stuck->executable, QStringLiteral("/opt/stuck/stuck-app"));
    EXPECT_EQ(index.byExecutable(QStringLiteral("/opt/stuck/stuck-app")), stuck);

    // A program not found on the search path has no executable, and /usr/bin is no install folder.
    EXPECT_FALSE(index.byId(QStringLiteral("org.gnome.Terminal"))->executable);
    EXPECT_EQ(index.byWindowClass(QStringLiteral("gnome-terminal")), index.byId(QStringLiteral("org.gnome.Terminal")));
    EXPECT_FALSE(index.byId(QStringLiteral("kde-konsole"))->installFolder) << "ids of subfolders join with '-'";
    EXPECT_TRUE(index.byId(QStringLiteral("tool"))->noDisplay);

    // Earlier folders hide later ones, a deleted (Hidden) entry included; links are no applications.
    EXPECT_FALSE(index.byId(QStringLiteral("removed")));
    EXPECT_FALSE(index.byId(QStringLiteral("website")));
    EXPECT_EQ(index.applications().size(), 6);
}

TEST(DesktopApplicationIndex, UndoesStringEscapesBeforeTheQuotingOfExec)
{
    // The string layer turns four backslashes into two, the quoting layer two into one.
    const auto app = DesktopApplicationIndex::parseEntry(
        "[Desktop Entry]\nType=Application\nName=My\\sEditor\\tPro\n"
        "Exec=\"/opt/back\\\\\\\\slash/My Editor\" --open \\\"%f\\\"\n",
        QStringLiteral("my-editor"), {}, QLocale::c());
    ASSERT_TRUE(app);
    EXPECT_EQ(app->name, QStringLiteral("My Editor\tPro"));
    EXPECT_EQ(app->executable, QStringLiteral("/opt/back\\slash/My Editor"));
}

TEST(LinuxRunningApplicationSource, ReadsUnitNamesOfLaunchScopes)
{
    struct Case {
        const char* unit;
        QStringList candidates;
    };
    const Case cases[] = {
        {"app-gnome-org.gnome.Nautilus-4242.scope", {"gnome-org.gnome.Nautilus", "org.gnome.Nautilus"}},
        {"app-org.kde.dolphin@8b2e.service", {"org.kde.dolphin"}},
        {"app-gnome-google\\x2dchrome-77.scope", {"gnome-google-chrome", "google-chrome"}},
        {"app-flatpak-org.gnome.Calculator-12.scope", {"flatpak-org.gnome.Calculator", "org.gnome.Calculator"}},
        {"vte-spawn-1a2b.scope", {}},
        {"session-2.scope", {}},
        {"app-4242.scope", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinuxRunningApplicationSource::desktopIdCandidates(QString::fromLatin1(c.unit)), c.candidates)
            << c.unit;

    EXPECT_EQ(LinuxRunningApplicationSource::unitOfCgroup("0::/user.slice/app.slice/app-gnome-x-1.scope\n"),
              QStringLiteral("app-gnome-x-1.scope"));
    EXPECT_EQ(LinuxRunningApplicationSource::unitOfCgroup("12:cpu:/x\n1:name=systemd:/user.slice/a.scope\n0::/\n"),
              QStringLiteral("a.scope"));
    EXPECT_FALSE(LinuxRunningApplicationSource::unitOfCgroup("0::/\n"));
}

class FixedWindows final : public WindowOwnerSource {
public:
    QList<WindowOwner> windowOwners() override { return owners; }
    QList<WindowOwner> owners;
};

TEST(LinuxRunningApplicationSource, JoinsWindowOwnersAndLaunchScopesWithDesktopEntries)
{
    constexpr quint32 user = 1000;
    const QList<ProcessIdentity> processes = {
        {1, 0, 1, 0},           {1000, 1, 900, user},    {1200, 1000, 5000, user}, {1201, 1200, 5100, user},
        {1202, 1200, 5200, user}, {1300, 1000, 6000, user}, {1301, 1300, 6100, user}, {1302, 1301, 7000, user},
        {1700, 1000, 8000, user}, {2000, 1000, 9000, user},
    };
    auto windows = std::make_shared<FixedWindows>();
    windows->owners = {{1300, QStringLiteral("Gnome-terminal"), QStringLiteral("gnome-terminal-server")},
                       {1300, QStringLiteral("Gnome-terminal"), QStringLiteral("gnome-terminal-server")},
                       {4242, QStringLiteral("Remote"), QStringLiteral("remote")}};
    auto index = std::make_shared<const DesktopApplicationIndex>(fixtureIndex());
    const QString proc = test::machineRoot(QStringLiteral("engine")) + QStringLiteral("/proc");
    LinuxRunningApplicationSource source(proc, user, windows, [index] { return index; });
    const QList<RunningApplication> apps = source.runningApplications(processes);

    // The terminal from its window (once), Firefox and the zombie from their scopes;
    // a window of a process that is not here is skipped.
    ASSERT_EQ(apps.size(), 3);
    EXPECT_EQ(apps[0].pid, 1300);
    EXPECT_EQ(apps[0].localizedName, QStringLiteral("Terminal"));
    EXPECT_EQ(apps[0].bundleIdentifier, QStringLiteral("org.gnome.Terminal"));
    EXPECT_EQ(apps[0].startTime, 6000u);
    EXPECT_EQ(apps[0].executablePath, QStringLiteral("/usr/libexec/gnome-terminal-server"));

    // Of Firefox's scope only its first process is the application; its helpers are not.
    EXPECT_EQ(apps[1].pid, 1200);
    EXPECT_EQ(apps[1].localizedName, QStringLiteral("Firefox"));
    EXPECT_EQ(apps[1].startTime, 5000u);
    EXPECT_TRUE(apps[1].isRegular);
    EXPECT_EQ(apps[2].pid, 1700);
    EXPECT_EQ(apps[2].bundleIdentifier, QStringLiteral("stuck-app")) << "the escaped '-' is undone";

    // Another user's processes are never looked at.
    LinuxRunningApplicationSource stranger(proc, user + 1, nullptr, [index] { return index; });
    EXPECT_TRUE(stranger.runningApplications(processes).isEmpty());
}

} // namespace
} // namespace quorvel
