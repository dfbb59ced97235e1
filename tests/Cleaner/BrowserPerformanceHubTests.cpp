/*
 * Checks how installed browsers are found, ordered and sent to their performance settings, and how
 * the desktop's default handler is worked out. The hub is driven twice: first over a scripted
 * workspace whose answers the test sets, then over the Linux workspace fed with desktop entries, a
 * process tree and a launch recorder made in a temporary folder. Hub calls return futures, whose
 * results are read on the spot. The last two tests leave the hub aside and cover the choice of a
 * handler from list contents and the order of the list files; the latter changes the process
 * environment and restores it before comparing.
 */
#include "QuorvelKit/Cleaner/BrowserPerformanceHub.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxBrowserWorkspace.h"
#include "QuorvelKit/Platform/Linux/Desktop/XdgDefaultApplication.h"
#include "tests/Cleaner/BrowserTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <unistd.h>

using namespace quorvel;

namespace {

// Keeps the order of the records, so one comparison checks both which browsers were found and how
// they were sorted.
QStringList names(const QList<InstalledBrowserInfo>& records)
{
    QStringList out;
    for (const InstalledBrowserInfo& record : records)
        out.append(rawValue(record.browser));
    return out;
}

// ASSERT_TRUE returns from this helper alone: a failed open marks the test as failed, but the
// caller goes on running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    // Opening a file for writing does not create its folders. The section drops the last part, so
    // "/r/proc/200/cgroup" makes "/r/proc/200".
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are flushed when file goes out of scope, so a reader finds them once the helper
    // has returned.
    file.write(bytes);
}

TEST(BrowserPerformanceHubTest, OrdersDefaultThenRunningThenTheRestByName)
{
    // The test keeps its own pointer to the workspace, so what it changes after the hub is built
    // shows in the next detection.
    auto workspace = std::make_shared<test::ScriptedBrowserWorkspace>();
    BrowserPerformanceHub hub(workspace);
    EXPECT_TRUE(hub.detectInstalledBrowsers().result().isEmpty());

    // The install order differs from the expected one, so insertion order alone cannot pass the
    // check below.
    for (const char* id : {"google-chrome", "com.brave.Browser", "microsoft-edge", "opera", "vivaldi-stable"})
        workspace->install(QLatin1String(id));
    // Chrome is marked before Brave, yet Brave must come first: running browsers are sorted by
    // name among themselves.
    workspace->setRunning(QStringLiteral("google-chrome"), true);
    workspace->setRunning(QStringLiteral("com.brave.Browser"), true);
    workspace->defaultId = QStringLiteral("vivaldi-stable");
    const QList<InstalledBrowserInfo> records = hub.detectInstalledBrowsers().result();
    // Vivaldi leads as the default although it is not running and is last by name. Brave and
    // Chrome follow as the running ones, then Edge and Opera as the rest.
    EXPECT_EQ(names(records), (QStringList{QStringLiteral("Vivaldi"), QStringLiteral("Brave Browser"),
                                           QStringLiteral("Google Chrome"), QStringLiteral("Microsoft Edge"),
                                           QStringLiteral("Opera")}));
    // The last two values are running, then default. Mixing them up would compile, as both are
    // bool.
    EXPECT_EQ(records.at(0), InstalledBrowserInfo(BrowserTargetApp::vivaldi,
                                                  QStringLiteral("/usr/share/applications/vivaldi-stable.desktop"), false, true));
    EXPECT_EQ(records.at(1).id, QStringLiteral("com.brave.Browser"));
    EXPECT_TRUE(records.at(1).isRunning);

    // A default browser not in the table marks none.
    workspace->defaultId = QStringLiteral("org.gnome.Epiphany");
    for (const InstalledBrowserInfo& record : hub.detectInstalledBrowsers().result())
        EXPECT_FALSE(record.isDefault);

    // A name comes before the longer names it begins.
    const QList<InstalledBrowserInfo> opera = BrowserPerformanceHub::ordered(
        {InstalledBrowserInfo(BrowserTargetApp::operaGX, {}, false, false), InstalledBrowserInfo(BrowserTargetApp::opera, {}, false, false)});
    // Neither record is running or default, so the name alone decides, and the input has Opera GX
    // first to make the sort do some work.
    EXPECT_EQ(names(opera), (QStringList{QStringLiteral("Opera"), QStringLiteral("Opera GX")}));
    // Comparing the two browsers with each other, not with a literal, lets their shared value
    // change but not drift apart.
    EXPECT_EQ(browserHub::settingsURLString(BrowserTargetApp::operaGX), browserHub::settingsURLString(BrowserTargetApp::opera));
    EXPECT_EQ(browserHub::recommendations(BrowserTargetApp::brave), browserHub::recommendations(BrowserTargetApp::chrome));
    // The arrow takes three bytes in UTF-8, so the text needs fromUtf8; a Latin-1 conversion would
    // make three characters of it.
    EXPECT_EQ(browserHub::recommendations(BrowserTargetApp::vivaldi),
              QStringList{QString::fromUtf8("Memory Saver \u2794 Enable 'Hibernate Background Tabs'")});
}

// Chrome is the one browser installed here, so its address goes to the browser itself, while those
// of Edge and Arc go to the scheme handler.
TEST(BrowserPerformanceHubTest, OpensSettingsInTheBrowserOrThroughTheSchemeHandler)
{
    auto workspace = std::make_shared<test::ScriptedBrowserWorkspace>();
    BrowserPerformanceHub hub(workspace);
    workspace->install(QStringLiteral("com.google.Chrome"));

    EXPECT_TRUE(hub.openPerformanceSettings(BrowserTargetApp::chrome).result());
    EXPECT_FALSE(hub.openPerformanceSettings(BrowserTargetApp::safari).result()); // never here, nothing asked
    // The handler has not been told to succeed yet, so this returns false, but the attempt is
    // still recorded in opened.
    EXPECT_FALSE(hub.openPerformanceSettings(BrowserTargetApp::edge).result());
    workspace->schemeHandlerAnswer = true;
    EXPECT_TRUE(hub.openPerformanceSettings(BrowserTargetApp::arc).result());
    // Four calls leave three records: Safari is turned down before the workspace is asked to open
    // anything.
    EXPECT_EQ(workspace->opened,
              (QList<QPair<QString, QString>>{{QStringLiteral("com.google.Chrome"), QStringLiteral("chrome://settings/performance")},
                                              {QStringLiteral("scheme handler"), QStringLiteral("edge://settings/system")},
                                              {QStringLiteral("scheme handler"), QStringLiteral("arc://settings")}}));
}

// The desktop's own answers: entries in data folders, processes in a /proc
// tree, the default from a scripted handler, and a launch recorder.
TEST(LinuxBrowserWorkspaceTest, DetectsAndOpensOverEntriesAndProcesses)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // This one path appears in the entry's Exec line, behind the process's exe link and in the
    // launch check. The three have to agree for Chrome to be found, seen running and opened.
    const QString chromeProgram = root.path() + QStringLiteral("/opt/google/chrome/chrome");
    writeFile(chromeProgram, "#!/bin/sh\n");
    // A newly written file has no execute bit, and the launch recorder below answers by
    // isExecutable for programs other than flatpak.
    QFile::setPermissions(chromeProgram, QFile::permissions(chromeProgram) | QFile::ExeOwner);
    const QString native = root.path() + QStringLiteral("/share");
    const QString flatpak = root.path() + QStringLiteral("/flatpak/exports/share");
    writeFile(native + QStringLiteral("/applications/google-chrome.desktop"),
              "[Desktop Entry]\nType=Application\nName=Google Chrome\nExec=" + chromeProgram.toUtf8() + " %U\n");
    writeFile(flatpak + QStringLiteral("/applications/com.brave.Browser.desktop"),
              "[Desktop Entry]\nType=Application\nName=Brave\nExec=/usr/bin/flatpak run --branch=stable com.brave.Browser @@u %U @@\n");
    // The entry exists but its program does not: Vivaldi still counts as installed, and only
    // opening it fails.
    writeFile(native + QStringLiteral("/applications/vivaldi-stable.desktop"),
              "[Desktop Entry]\nType=Application\nName=Vivaldi\nExec=" + root.path().toUtf8() + "/missing/vivaldi %U\n");
    // Loaded once, so the entries must be written before this line. The C locale keeps the result
    // independent of the machine's language.
    const auto index = std::make_shared<const DesktopApplicationIndex>(
        DesktopApplicationIndex::load({native, flatpak}, {}, QLocale::c()));

    const QString proc = root.path() + QStringLiteral("/proc");
    // QFile::link does not create folders, so the process's folder has to be there first.
    QDir().mkpath(proc + QStringLiteral("/100"));
    ASSERT_TRUE(QFile::link(chromeProgram, proc + QStringLiteral("/100/exe")));
    // Process 200 has no exe link, so Brave has to be recognised by the scope name: the
    // application id stands between "app-flatpak-" and the final "-51234".
    writeFile(proc + QStringLiteral("/200/cgroup"),
              "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-com.brave.Browser-51234.scope\n");
    writeFile(proc + QStringLiteral("/self/cgroup"), "0::/app-flatpak-com.brave.Browser-1.scope\n"); // not a pid

    // Declared before the hub because the launch function holds a reference to it and must not
    // outlive it.
    QList<QPair<QString, QStringList>> launched;
    LinuxBrowserWorkspace::Dependencies dependencies;
    dependencies.procRoot = proc;
    // The made process folders belong to whoever runs the test, so the real user id is needed
    // here, not a fixed number.
    dependencies.user = ::getuid();
    dependencies.applicationIndex = [index] { return index; };
    dependencies.defaultHandler = [](const QString& type) -> std::optional<QString> {
        if (type == QLatin1String("x-scheme-handler/http"))
            return QStringLiteral("com.brave.Browser");
        return std::nullopt;
    };
    // Records before it judges, so a failed attempt is counted too. Any program path ending in
    // "/flatpak" succeeds, which frees the test from having Flatpak installed.
    dependencies.launch = [&launched](const QString& program, const QStringList& arguments) {
        launched.append({program, arguments});
        return program.endsWith(QLatin1String("/flatpak")) || QFileInfo(program).isExecutable();
    };
    BrowserPerformanceHub hub(std::make_shared<LinuxBrowserWorkspace>(dependencies));

    const QList<InstalledBrowserInfo> records = hub.detectInstalledBrowsers().result();
    // Brave is both default and running, Chrome is running through its exe link, and Vivaldi is
    // neither. Each path shows which data folder the entry came from.
    EXPECT_EQ(records, (QList<InstalledBrowserInfo>{
                           InstalledBrowserInfo(BrowserTargetApp::brave, flatpak + QStringLiteral("/applications/com.brave.Browser.desktop"), true, true),
                           InstalledBrowserInfo(BrowserTargetApp::chrome, native + QStringLiteral("/applications/google-chrome.desktop"), true, false),
                           InstalledBrowserInfo(BrowserTargetApp::vivaldi, native + QStringLiteral("/applications/vivaldi-stable.desktop"), false, false)}));

    EXPECT_TRUE(hub.openPerformanceSettings(BrowserTargetApp::chrome).result());
    EXPECT_TRUE(hub.openPerformanceSettings(BrowserTargetApp::brave).result());
    EXPECT_FALSE(hub.openPerformanceSettings(BrowserTargetApp::vivaldi).result()); // its program is gone
    EXPECT_FALSE(hub.openPerformanceSettings(BrowserTargetApp::edge).result());    // no handler for edge://
    // Chrome, Brave and the failed try at Vivaldi make three; Edge never gets as far as a launch.
    // The assert guards the indexing that follows.
    ASSERT_EQ(launched.size(), 3);
    EXPECT_EQ(launched.at(0), (QPair<QString, QStringList>{chromeProgram, {QStringLiteral("chrome://settings/performance")}}));
    // The address takes the place of "@@u %U @@" in the entry's command, and "--branch=stable" is
    // not passed on.
    EXPECT_EQ(launched.at(1).second,
              (QStringList{QStringLiteral("run"), QStringLiteral("com.brave.Browser"), QStringLiteral("brave://settings/system")}));

    // The "snap." prefix and the "-2c1a.scope" ending are dropped, and the dot between the two
    // names becomes an underscore. A scope without that prefix gives no id.
    EXPECT_EQ(LinuxBrowserWorkspace::snapDesktopId(u"snap.firefox.firefox-2c1a.scope"), QStringLiteral("firefox_firefox"));
    EXPECT_FALSE(LinuxBrowserWorkspace::snapDesktopId(u"app-gnome-firefox-1.scope"));
}

// The default application of a content type from the lists' contents and the
// installed entries: defaults list by list, then added associations, then the
// entries declaring the type, less removed associations.
TEST(XdgDefaultApplicationTest, ReadsDefaultsThenAssociationsThenDeclaredTypes)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString data = root.path() + QStringLiteral("/share");
    // These two declare no types, so they can be chosen only when a list names them.
    for (const char* id : {"alpha", "beta"})
        writeFile(data + QStringLiteral("/applications/%1.desktop").arg(QLatin1String(id)),
                  QByteArray("[Desktop Entry]\nType=Application\nName=") + id + "\nExec=" + id + "\n");
    // Gamma declares the http scheme itself, which makes it the fallback when no list decides.
    writeFile(data + QStringLiteral("/applications/org.example.Gamma.desktop"),
              "[Desktop Entry]\nType=Application\nName=Gamma\nExec=gamma\nMimeType=text/html;x-scheme-handler/http;\n");
    const DesktopApplicationIndex index = DesktopApplicationIndex::load({data}, {}, QLocale::c());
    const QString http = QStringLiteral("x-scheme-handler/http");

    // The lists run from most to least important; an expected nullopt means that no application is
    // found.
    struct Case {
        const char* what;
        QList<QByteArray> lists;
        std::optional<QString> expected;
    };
    // In the removal case alpha is added by the first list and removed by the second, less
    // important one, and the removal still holds. It takes out Gamma's declared type as well, so
    // nothing is left.
    const QList<Case> cases = {
        {"the first installed default of a list, past a missing one, written with spaces and without .desktop",
         {"[Default Applications]\nx-scheme-handler/http = gone.desktop; beta\n"}, QStringLiteral("beta")},
        {"the more important list's default wins",
         {"[Default Applications]\nx-scheme-handler/http=beta.desktop\n", "[Default Applications]\nx-scheme-handler/http=alpha.desktop\n"},
         QStringLiteral("beta")},
        {"a list without one gives way to the next",
         {"[Default Applications]\nx-scheme-handler/https=beta.desktop\n", "[Default Applications]\nx-scheme-handler/http=alpha.desktop;\n"},
         QStringLiteral("alpha")},
        {"a default of a group named alike does not count",
         {"[Default Applications Extra]\nx-scheme-handler/http=beta.desktop\n"}, QStringLiteral("org.example.Gamma")},
        {"an added association before an entry's own type",
         {"[Added Associations]\nx-scheme-handler/http=alpha.desktop;\n"}, QStringLiteral("alpha")},
        {"an entry declaring the type", {}, QStringLiteral("org.example.Gamma")},
        {"a removed association is not used",
         {"[Added Associations]\nx-scheme-handler/http=alpha.desktop;\n",
          "[Removed Associations]\nx-scheme-handler/http=alpha.desktop;org.example.Gamma.desktop;\n"},
         std::nullopt},
        {"a default wins over a removal", {"[Default Applications]\nx-scheme-handler/http=org.example.Gamma.desktop\n[Removed Associations]\nx-scheme-handler/http=org.example.Gamma.desktop\n"},
         QStringLiteral("org.example.Gamma")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XdgDefaultApplication::find(http, c.lists, index), c.expected) << c.what;
    // No list and no entry names this type, so the answer is empty instead of some other installed
    // application.
    EXPECT_EQ(XdgDefaultApplication::find(QStringLiteral("x-scheme-handler/mailto"), {}, index), std::nullopt);
}

TEST(XdgDefaultApplicationTest, OrdersTheListFilesAsTheDesktopReadsThem)
{
    const QList<QPair<const char*, QByteArray>> environment = {
        {"XDG_CONFIG_HOME", "/home/u/.config"}, {"XDG_CONFIG_DIRS", "/etc/xdg/xdg-ubuntu:/etc/xdg"},
        {"XDG_DATA_HOME", "/home/u/.local/share"}, {"XDG_DATA_DIRS", "/usr/share/ubuntu:/usr/share"},
        {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}};
    // The optional tells an unset variable from an empty one, since qgetenv returns an empty array
    // for both.
    QList<QPair<const char*, std::optional<QByteArray>>> saved;
    for (const auto& [name, value] : environment) {
        saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        qputenv(name, value);
    }
    // Has to run while the made environment is in place. The old values return right after it,
    // before any check.
    const QStringList files = XdgDefaultApplication::standardListFiles();
    for (const auto& [name, value] : saved)
        value ? qputenv(name, *value) : qunsetenv(name);

    QStringList expected;
    // Six folders with three lists each give 18 paths. Configuration folders come before data
    // folders, which get "/applications" added. Within a folder the desktop names keep their order
    // and turn to lower case, so "ubuntu:GNOME" gives the ubuntu list, the gnome list, then the
    // plain one.
    for (const char* folder : {"/home/u/.config", "/etc/xdg/xdg-ubuntu", "/etc/xdg", "/home/u/.local/share/applications",
                               "/usr/share/ubuntu/applications", "/usr/share/applications"})
        for (const char* list : {"ubuntu-mimeapps.list", "gnome-mimeapps.list", "mimeapps.list"})
            expected.append(QLatin1String(folder) + QLatin1Char('/') + QLatin1String(list));
    EXPECT_EQ(files, expected);
}

} // namespace
