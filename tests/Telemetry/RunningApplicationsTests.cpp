#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"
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
    EXPECT_TRUE(index.byId(QStringLiteral("org.gnome.Terminal"))->isTerminal) << "Categories holds TerminalEmulator";
    EXPECT_FALSE(index.byId(QStringLiteral("code"))->isTerminal);

    // Earlier folders hide later ones, a deleted (Hidden) entry included; links are no applications.
    EXPECT_FALSE(index.byId(QStringLiteral("removed")));
    EXPECT_FALSE(index.byId(QStringLiteral("website")));
    EXPECT_EQ(index.applications().size(), 7);
}

TEST(DesktopApplicationIndex, UndoesStringEscapesBeforeTheQuotingOfExec)
{
    // The string layer turns four backslashes into two, the quoting layer two into one.
    const auto app = DesktopApplicationIndex::parseEntry(
        "[Desktop Entry]\nType=Application\nName=My\\sEditor\\tPro\nIcon=accessories-text-editor \n"
        "Exec=\"/opt/back\\\\\\\\slash/My Editor\" --open \\\"%f\\\"\n",
        QStringLiteral("my-editor"), {}, QLocale::c());
    ASSERT_TRUE(app);
    EXPECT_EQ(app->name, QStringLiteral("My Editor\tPro"));
    EXPECT_EQ(app->executable, QStringLiteral("/opt/back\\slash/My Editor"));
    EXPECT_EQ(app->icon, QStringLiteral("accessories-text-editor"));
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

    // Firefox's helpers are the rest of its scope; the terminal collects nothing (its
    // shell runs in a scope of its own), nor does the zombie.
    EXPECT_EQ(apps[1].helpers, (QList<ProcessIdentity>{processes[3], processes[4]}));
    EXPECT_TRUE(apps[0].helpers.isEmpty());
    EXPECT_TRUE(apps[2].helpers.isEmpty());

    // Another user's processes are never looked at.
    LinuxRunningApplicationSource stranger(proc, user + 1, nullptr, [index] { return index; });
    EXPECT_TRUE(stranger.runningApplications(processes).isEmpty());
}

// An editor launched in its own scope runs helpers and a shell in its built-in
// terminal; a browser started from a terminal (no scope of its own) runs helpers
// of its own program and install folder, and opens a file with another program.
TEST(LinuxRunningApplicationSource, HelpersAreTheApplicationsOwnProcessesNeverAShellOrWhatItRuns)
{
    constexpr quint32 user = 1000;
    test::FixtureTree tree(QStringLiteral("engine"));
    const QString codeScope = QStringLiteral("0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
                                             "app-gnome-code-9100.scope\n");
    struct Process {
        ProcessIdentity identity;
        const char* executable;
        bool inCodeScope;
    };
    const QList<Process> added = {
        {{3100, 1000, 9100, user}, "/usr/share/code/code", true},      // the editor
        {{3101, 3100, 9101, user}, "/usr/share/code/code", true},      // its renderer
        {{3102, 3101, 9102, user}, "/usr/bin/node", true},             // an extension host
        {{3103, 3100, 9103, user}, "/usr/bin/bash", true},             // the built-in terminal's shell
        {{3104, 3103, 9104, user}, "/usr/bin/make", true},             // what the user runs there
        {{3105, 3104, 9105, user}, "/usr/bin/cc", true},
        {{3200, 1301, 9200, user}, "/opt/google/chrome/chrome", false}, // started from the terminal's shell
        {{3201, 3200, 9201, user}, "/opt/google/chrome/chrome", false},
        {{3202, 3201, 9202, user}, "/opt/google/chrome/chrome_crashpad_handler", false},
        {{3203, 3200, 9203, user}, "/usr/bin/evince", false},           // a downloaded file opened
        {{3204, 3203, 9204, user}, "/opt/google/chrome/chrome", false}, // below another program: not followed
        {{3205, 3200, 9205, 0}, "/opt/google/chrome/chrome", false},    // another user's
    };
    QList<ProcessIdentity> processes = {{1, 0, 1, 0}, {1000, 1, 900, user}, {1300, 1000, 6000, user},
                                        {1301, 1300, 6100, user}};
    for (const Process& p : added) {
        processes.append(p.identity);
        const QString folder = QStringLiteral("/proc/%1").arg(p.identity.pid);
        tree.link(folder + QStringLiteral("/exe"), QString::fromLatin1(p.executable));
        if (p.inCodeScope)
            tree.write(folder + QStringLiteral("/cgroup"), codeScope.toUtf8());
    }
    auto windows = std::make_shared<FixedWindows>();
    windows->owners = {{3200, QStringLiteral("Google-chrome"), QStringLiteral("google-chrome")}};
    auto index = std::make_shared<const DesktopApplicationIndex>(fixtureIndex());
    LinuxRunningApplicationSource source(tree.root() + QStringLiteral("/proc"), user, windows,
                                         [index] { return index; });
    const QList<RunningApplication> apps = source.runningApplications(processes);

    ASSERT_EQ(apps.size(), 2);
    EXPECT_EQ(apps[0].bundleIdentifier, QStringLiteral("google-chrome"));
    EXPECT_EQ(apps[0].helpers, (QList<ProcessIdentity>{added[7].identity, added[8].identity}));
    EXPECT_EQ(apps[1].bundleIdentifier, QStringLiteral("code"));
    EXPECT_EQ(apps[1].pid, 3100);
    EXPECT_EQ(apps[1].helpers, (QList<ProcessIdentity>{added[1].identity, added[2].identity}));
}

} // namespace
} // namespace quorvel
