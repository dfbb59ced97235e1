/*
 * Checks which paths, names and apps the cleaners must leave alone, and the system data those
 * decisions rest on. The path tests shape a CleanerProfile from a fake home, build a policy from
 * it and compare tables of paths with its answers, using real files and links where a path has to
 * be resolved. The static name rules are tested without a profile. The last tests cover how a
 * profile is gathered from variables and files, and how open files are read from /proc.
 */
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcOpenFileSource.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"
#include "tests/Cleaner/CleanerTestSupport.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvel;

namespace {

struct PathRow {
    const char* path; // "~" stands for the fake home, "@" for the folder holding it
    bool isProtected;
};

// Only the first character is looked at: "~/.ssh" becomes the home followed by "/.ssh", and a bare
// "~" the home itself. Other patterns pass unchanged.
QString expand(const test::FakeHome& fake, const char* pattern)
{
    QString path = QString::fromUtf8(pattern);
    if (path.startsWith(QLatin1Char('~')))
        path = fake.home() + path.mid(1);
    else if (path.startsWith(QLatin1Char('@')))
        path = fake.root() + path.mid(1);
    return path;
}

// Holds a fake home on disk and the real file calls, because the link tests need links that the
// system itself resolves. Each test builds its own policy, after it has changed the profile or
// created the files it needs.
class PolicyFixture : public ::testing::Test {
protected:
    test::FakeHome fake;
    PosixFsOps fs;

    // EXPECT lets the remaining rows run after a mismatch, and the row's own pattern is printed,
    // so a failure points to its line in the table.
    void expectRows(const CleanerSafetyPolicy& policy, std::initializer_list<PathRow> rows)
    {
        for (const PathRow& row : rows)
            EXPECT_EQ(policy.isProtected(expand(fake, row.path)), row.isProtected) << row.path;
    }
};


TEST_F(PolicyFixture, FixedPathRulesUnderTheHome)
{
    const CleanerSafetyPolicy policy(fake.profile(), fs);
    // The rules work on the text of a path: nothing under /Users has to exist here. Pairs of rows
    // mark the edges. "~/Documents/..." is protected and "~/documents/x" is not, so case counts.
    // The dot-dot row climbs two levels from ~/Library/Caches back to the home and so ends as
    // ~/.ssh/id.
    expectRows(policy, {
        {"/", true},
        {"~", true},
        {"/Users", true},
        {"/Users/Shared/old.zip", false},
        {"/usr/local/Cellar/x", true},
        {"/private/var/db/receipts/x", true},
        {"/private/var/folders/ab/T/x", false},
        {"~/Documents/a/b/c.txt", true},
        {"~/.ssh", true},
        {"~/documents/x", false},
        {"~/Library/Caches/com.example.app/x", false},
        {"~/Library/Caches/com.google.Chrome/x", true},
        {"~/Library/Application Support/Firefox/x", true},
        {"~/Library/Saved Application State/com.brave.Browser.savedState", true},
        {"~/Library/Caches/archive-tool", true}, // the arc pattern is a plain substring test
        {"~/Library/Preferences/com.apple.dock.plist", true},
        {"~/Library/Caches/Finder.db", true},
        {"~/Library/Keychains/x", true},
        {"~/library/keychains/x", false},
        {"~/somewhere/TCC.db", true},
        {"/srv-like/login.keychain", true},
        {"~/x/login.keychain-db", true},
        {"~/Library/Caches/../../.ssh/id", true}, // dot-dot resolved before the rules
    });
}

TEST_F(PolicyFixture, LinuxRowsOfThisMachine)
{
    CleanerProfile profile = fake.profile();
    // The mount is only named in the profile and nothing is mounted. The mount point itself is
    // protected, while its parent "~/mnt" stays free.
    profile.mountPoints = {fake.path(QStringLiteral("mnt/usb"))};
    // Only the documents folder is renamed here. Folders the text doesn't mention keep their
    // default names, which is why ~/Videos and ~/Templates are protected below.
    profile.userDirs = XdgUserDirs::parse(QByteArrayView("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"), fake.home());
    const CleanerSafetyPolicy policy(profile, fs);
    // Broad folders and their contents are judged apart: "~/.cache" is free while browser folders
    // inside it are protected, and under "~/.var/app" the answer depends on the app's id.
    expectRows(policy, {
        {"/etc/passwd", true},
        {"/var/lib/dpkg/status", true},
        {"/boot", true},
        {"/proc/1/environ", true},
        {"/run/user/1000/bus", true},
        {"/home", true},
        {"/home/someone/.cache/x", true},
        {"@", true},                    // the folder holding the home
        {"@/victim/secret.txt", true},  // another home beside this one
        {"/tmp", true},
        {"/var/tmp", true},
        {"~/mnt/usb", true},            // a mount point
        {"~/mnt", false},
        {"~/Dokumente/Steuer/2023.pdf", true}, // a named folder of user-dirs.dirs
        {"~/Videos/clip.mkv", true},
        {"~/Templates/letter.odt", true},
        {"~/.local/share/keyrings/login.keyring", true},
        {"~/.password-store/mail.gpg", true},
        {"~/.mozilla/firefox/profiles.ini", true},
        {"~/.cache/google-chrome/Default/Cache", true},
        {"~/.cache/chromium/Default", true},
        {"~/.config/BraveSoftware/Brave-Browser", true},
        {"~/.var/app/org.mozilla.firefox/cache", true},
        {"~/.var/app/com.example.Tool/cache", false},
        {"~/snap/firefox/common", true},
        {"~/Backups/vault.kdbx", true},
        {"~/.cache", false},
        {"~/.cache/thumbnails/large/x.png", false},
        {"~/.cache/pip/http", false},
        {"~/projects/build/out.o", false},
    });
}

// The aliases lie in the cache, where a path is normally free, and lead to protected places. The
// policy must judge them by where they lead, for the link itself as well as for a path that goes
// through it.
TEST_F(PolicyFixture, LinkAliasIsProtectedByIdentity)
{
    // Writing the file also creates Documents, so the links to it resolve and the stat() at the
    // end finds it.
    fake.write(QStringLiteral("Documents/taxes.pdf"), "pdf");
    fake.makeFolder(QStringLiteral(".cache/real"));
    fake.link(QStringLiteral(".cache/x"), fake.path(QStringLiteral("Documents")));
    // A relative target is resolved from the folder that holds the link: ~/.cache/../Documents is
    // ~/Documents.
    fake.link(QStringLiteral(".cache/relative"), QStringLiteral("../Documents"));
    fake.link(QStringLiteral(".cache/neighbour"), fake.victim());
    fake.link(QStringLiteral(".cache/system"), QStringLiteral("/etc"));
    fake.link(QStringLiteral(".cache/everything"), QStringLiteral("/"));
    const CleanerSafetyPolicy policy(fake.profile(), fs);
    // The plain folder "real" is the control: it shows that the cache has not become protected as
    // a whole.
    expectRows(policy, {
        {"~/.cache/x", true},
        {"~/.cache/x/taxes.pdf", true},
        {"~/.cache/relative", true},
        {"~/.cache/neighbour/secret.txt", true},
        {"~/.cache/system", true},
        {"~/.cache/everything", true},
        {"~/.cache/real", false},
    });
    // The folder's identity alone, with no path given, must be enough, so that another name for
    // Documents can't get past the rules.
    struct stat status{};
    ASSERT_EQ(::stat(QFile::encodeName(fake.path(QStringLiteral("Documents"))).constData(), &status), 0);
    EXPECT_TRUE(policy.isProtectedIdentity(FileIdentity::of(status)));
}

TEST_F(PolicyFixture, LinksIntoProtectedPlacesProtectAtEveryLevel)
{
    test::buildLinkTrap(fake);
    const CleanerSafetyPolicy policy(fake.profile(), fs);
    // Each path is put to both rules. The one for files a user picks is looser: in this table it
    // never protects something that isProtected() leaves free.
    struct Row {
        const char* path;
        bool forCleaners; // isProtected()
        bool forUserFiles; // isProtectedUserFile()
    };
    // The columns differ where a link ends among the user's documents, and agree on keys, browser
    // data, the neighbouring home and the home folder itself. What counts is where the whole path
    // ends: "up" is the protected home, yet up/.cache/app/ordinary.bin leads back into the cache
    // and is free. The "not-there-yet" row shows that a missing last part doesn't lift the
    // protection.
    const Row rows[] = {
        {"~/.cache/app/evil", true, true},
        {"~/.cache/app/evil/secret.txt", true, false}, // a file in Documents the user picks may go
        {"~/.cache/app/absolute", true, false},
        {"~/.cache/app/absolute/plan.txt", true, false},
        {"~/.cache/app/chain", true, false},
        {"~/.cache/app/chain-2", true, false},
        {"~/.cache/app/up", true, true},               // the home folder itself
        {"~/.cache/app/up/Documents/Work/plan.txt", true, false},
        {"~/.cache/app/up/.cache/app/evil/secret.txt", true, false},
        {"~/.cache/app/keys", true, true},
        {"~/.cache/app/keys/host.conf", true, true},
        {"~/.cache/app/up/.ssh/conf.d/host.conf", true, true},
        {"~/.cache/app/browser", true, true},
        {"~/.cache/app/browser/Preferences", true, true},
        {"~/.cache/app/neighbour/deep.txt", true, true},
        {"~/.cache/app/neighbour/not-there-yet", true, true},
        // What the links lead past stays free.
        {"~/.cache/app", false, false},
        {"~/.cache/app/ordinary.bin", false, false},
        {"~/.cache/app/up/.cache/app/ordinary.bin", false, false},
    };
    for (const Row& row : rows) {
        const QString path = expand(fake, row.path);
        EXPECT_EQ(policy.isProtected(path), row.forCleaners) << row.path;
        EXPECT_EQ(policy.isProtectedUserFile(path), row.forUserFiles) << row.path;
    }
}

// /var is a protected system folder, and this home lies inside it. The rule must give way for the
// inside of this home only: the home folder itself, its parent, the neighbours and the rest of
// /var stay protected.
TEST_F(PolicyFixture, HomeInsideASystemFolderKeepsTheRestOfIt)
{
    CleanerProfile profile = fake.profile();
    profile.home = QStringLiteral("/var/home/someone");
    // The named folders have to be worked out again for the new home; those from the fake profile
    // would still point into the old one. With no file text to parse, the defaults are used.
    profile.userDirs = XdgUserDirs::parse(std::nullopt, profile.home);
    const CleanerSafetyPolicy policy(profile, fs);
    EXPECT_FALSE(policy.isProtected(QStringLiteral("/var/home/someone/.cache/thumbnails")));
    EXPECT_TRUE(policy.isProtected(QStringLiteral("/var/home/someone")));
    EXPECT_TRUE(policy.isProtected(QStringLiteral("/var/home")));
    EXPECT_TRUE(policy.isProtected(QStringLiteral("/var/lib/dpkg")));
    EXPECT_TRUE(policy.isProtected(QStringLiteral("/var/home/other/.cache")));
}

// Without a home the policy can't tell the user's own files from the rest, so it refuses every
// path, including a cache path that would otherwise be free and a relative one.
TEST_F(PolicyFixture, WithoutAHomeEverythingIsProtected)
{
    CleanerProfile profile = fake.profile();
    profile.home.clear();
    const CleanerSafetyPolicy policy(profile, fs);
    EXPECT_TRUE(policy.isProtected(fake.path(QStringLiteral(".cache/x"))));
    EXPECT_TRUE(policy.isProtected(QStringLiteral("relative/path")));
}

TEST(CleanerSafetyPolicy, FixedSets)
{
    // The sizes pin the lists, so an entry lost or added by accident fails here. Whoever changes a
    // list on purpose has to change its number too.
    EXPECT_EQ(CleanerSafetyPolicy::protectedSystemPrefixes().size(), 28);
    EXPECT_EQ(CleanerSafetyPolicy::protectedHomePaths().size(), 35);
    EXPECT_EQ(CleanerSafetyPolicy::protectedVendorPrefixes().size(), 19);
    EXPECT_EQ(CleanerSafetyPolicy::protectedFileExtensions().size(), 10);
    EXPECT_TRUE(CleanerSafetyPolicy::protectedSystemPrefixes().contains(QStringLiteral("com.apple.Spotlight")));
}

TEST(CleanerSafetyPolicy, NameHelpers)
{
    // The helper lowercases and drops spaces, dots, dashes and underscores, so different spellings
    // of one name compare equal: "com.foo-bar_baz" becomes "comfoobarbaz".
    EXPECT_EQ(CleanerSafetyPolicy::normalizeForMatching(QStringLiteral("Google Chrome")), QStringLiteral("googlechrome"));
    EXPECT_EQ(CleanerSafetyPolicy::normalizeForMatching(QStringLiteral("com.foo-bar_baz")), QStringLiteral("comfoobarbaz"));
    // The last two parts are kept and lowercased. A name with a single part comes back whole, and
    // empty parts are dropped: "com..Acme..App" splits into com, Acme and App and gives
    // "acme.app".
    EXPECT_EQ(CleanerSafetyPolicy::bundleLastTwoComponents(QStringLiteral("com.google.Chrome")), QStringLiteral("google.chrome"));
    EXPECT_EQ(CleanerSafetyPolicy::bundleLastTwoComponents(QStringLiteral("Safari")), QStringLiteral("safari"));
    EXPECT_EQ(CleanerSafetyPolicy::bundleLastTwoComponents(QStringLiteral("com..Acme..App")), QStringLiteral("acme.app"));
    EXPECT_TRUE(CleanerSafetyPolicy::isBrowserOrSensitiveRemnant(QStringLiteral("1Password 7")));
    EXPECT_TRUE(CleanerSafetyPolicy::isBrowserOrSensitiveRemnant(QStringLiteral("Search"))); // through "arc"
    EXPECT_FALSE(CleanerSafetyPolicy::isBrowserOrSensitiveRemnant(QStringLiteral("thumbnails")));
    // A second, separate rule for names, which must catch browsers and secret stores without
    // catching an ordinary cache name such as "fontconfig".
    EXPECT_TRUE(CleanerSafetyPolicy::isBrowserOrSecretName(QStringLiteral("chromium")));
    EXPECT_TRUE(CleanerSafetyPolicy::isBrowserOrSecretName(QStringLiteral("gnome-keyring")));
    EXPECT_FALSE(CleanerSafetyPolicy::isBrowserOrSecretName(QStringLiteral("fontconfig")));
}

// Decides whether a leftover belongs to an app, by its bundle id, its name, or its team id
// together with its name. A wrong yes would hand another app's data to the cleaner.
TEST(CleanerSafetyPolicy, CandidateMatch)
{
    struct Row {
        const char* candidate;
        const char* bundle;
        const char* app;
        std::optional<QString> team;
        bool matches;
    };
    // "Editor" matches through the last part of the bundle id, but "ed" does not: so short a part
    // counts only when the app itself is called "ed". A team id matches in any case, yet only
    // together with the app's name, which is why "shared.other" fails. An empty team id matches
    // nothing.
    const Row rows[] = {
        {"com.acme.editor", "com.acme.editor", "Editor", std::nullopt, true},
        {"com.acme.editor.agent", "com.acme.editor", "Editor", std::nullopt, true},
        {"group.com.acme.editor", "com.acme.editor", "Editor", std::nullopt, true},
        {"Editor", "com.acme.editor", "Something", std::nullopt, true},
        {"ed", "com.acme.ed", "Other", std::nullopt, false},
        {"ed", "com.acme.ed", "ed", std::nullopt, true},
        {"my-app", "com.acme.x", "My App", std::nullopt, true},
        {"abcde12345.shared.myapp", "com.acme.x", "My App", QStringLiteral("ABCDE12345"), true},
        {"abcde12345.shared.other", "com.acme.x", "My App", QStringLiteral("ABCDE12345"), false},
        {"abcde12345.shared.myapp", "com.acme.x", "My App", QString(), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CleanerSafetyPolicy::isCandidateMatch(QString::fromUtf8(row.candidate), QString::fromUtf8(row.bundle),
                                                        QString::fromUtf8(row.app), row.team),
                  row.matches)
            << row.candidate << " / " << row.bundle;
    }
}

TEST(CleanerSafetyPolicy, ProtectedAppsAndBrowserTargets)
{
    // An app is protected by its id or by its folder: the first row lies in the ordinary
    // /Applications and is kept for its id, while the two org.x rows are kept for where they lie.
    // The last row shows that an id starting with "com.apple" is not enough.
    EXPECT_TRUE(CleanerSafetyPolicy::isProtectedApp(QStringLiteral("com.apple.Safari"), QStringLiteral("/Applications/Safari.app")));
    EXPECT_TRUE(CleanerSafetyPolicy::isProtectedApp(QStringLiteral("org.x"), QStringLiteral("/System/Applications/X.app")));
    EXPECT_TRUE(CleanerSafetyPolicy::isProtectedApp(QStringLiteral("org.x"), QStringLiteral("/Library/Apple/X.app")));
    EXPECT_TRUE(CleanerSafetyPolicy::isProtectedApp(QStringLiteral("com.quorvel.mac"), QStringLiteral("/opt/Quorvel")));
    EXPECT_FALSE(CleanerSafetyPolicy::isProtectedApp(QStringLiteral("com.apple.dt.Xcode"), QStringLiteral("/Applications/Xcode.app")));

    // Only the text of the path is judged, with no profile and no look at the disk. The history
    // files of the first two browsers are accepted as targets, while the same kind of file of the
    // third is not.
    EXPECT_TRUE(CleanerSafetyPolicy::isExplicitBrowserPrivacyTarget(QStringLiteral("/home/u/Library/Safari/History.db")));
    EXPECT_TRUE(CleanerSafetyPolicy::isExplicitBrowserPrivacyTarget(
        QStringLiteral("/home/u/Library/Application Support/Firefox/Profiles/a/places.sqlite")));
    EXPECT_FALSE(CleanerSafetyPolicy::isExplicitBrowserPrivacyTarget(
        QStringLiteral("/home/u/Library/Application Support/Google/Chrome/Profile 1/History")));
}

TEST(CleanerSafetyPolicy, VendorFolders)
{
    const QString chrome = QStringLiteral("com.google.Chrome");
    // The second argument is the app being removed and the third the ids known to be installed.
    // The vendor's folder may go when this app is the vendor's only one; a second id from the same
    // vendor, as in the next check, keeps it.
    EXPECT_TRUE(CleanerSafetyPolicy::isSafeToRemoveVendorDirectory(QStringLiteral("Google"), chrome, {chrome}));
    EXPECT_FALSE(CleanerSafetyPolicy::isSafeToRemoveVendorDirectory(QStringLiteral("Google"), chrome,
                                                                    {chrome, QStringLiteral("com.google.drivefs")}));
    // Nothing known about what is installed: a shared vendor folder stays.
    EXPECT_FALSE(CleanerSafetyPolicy::isSafeToRemoveVendorDirectory(QStringLiteral("Google"), chrome, {}));
    // This name is not treated as a shared vendor folder, so here an empty list doesn't hold the
    // removal back.
    EXPECT_TRUE(CleanerSafetyPolicy::isSafeToRemoveVendorDirectory(QStringLiteral("Acme Tools"), chrome, {}));
}

TEST(XdgUserDirs, ParsesDefaultsSwitchedOffAndOddValues)
{
    const QString home = QStringLiteral("/home/u");
    // Each line tries one form of value. "$HOME/../u/Filme" is tidied to /home/u/Filme and kept,
    // while "$HOME/.." comes out as /home, above the home, and is dropped. The unknown key adds no
    // folder.
    const QByteArray text = "# written by xdg-user-dirs-update\n"
                            "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                            "XDG_DOWNLOAD_DIR=\"$HOME/\"\n"           // switched off
                            "XDG_MUSIC_DIR=\"/srv/music\"\n"
                            "XDG_PICTURES_DIR=\"relative/pics\"\n"     // neither $HOME nor absolute
                            "XDG_VIDEOS_DIR=\"$HOME/../u/Filme\"\n"
                            "XDG_TEMPLATES_DIR=\"$HOME/..\"\n"         // a parent of the home
                            "XDG_UNKNOWN_DIR=\"$HOME/x\"\n";
    const QList<XdgUserDir> dirs = XdgUserDirs::parse(QByteArrayView(text), home);
    // Of the eight known folders, three are dropped here: the one switched off, the relative one
    // and the parent of the home. PUBLICSHARE and DOCUMENTS are not in the text and get their
    // defaults. The comparison includes order, and their place in the middle shows that the order
    // is the parser's own.
    const QList<XdgUserDir> expected{
        {QStringLiteral("DESKTOP"), QStringLiteral("/home/u/Schreibtisch")},
        {QStringLiteral("PUBLICSHARE"), QStringLiteral("/home/u/Public")},
        {QStringLiteral("DOCUMENTS"), QStringLiteral("/home/u/Documents")},
        {QStringLiteral("MUSIC"), QStringLiteral("/srv/music")},
        {QStringLiteral("VIDEOS"), QStringLiteral("/home/u/Filme")},
    };
    EXPECT_EQ(dirs, expected);
    // No file at all is not the same as folders switched off: all eight defaults apply.
    EXPECT_EQ(XdgUserDirs::parse(std::nullopt, home).size(), 8);
}

TEST(LinuxCleanerProfile, GathersVariablesNamedFoldersAndMounts)
{
    // Takes the place of the disk: the reader below knows just these two paths. The mount point is
    // the fifth field of a mountinfo line, and a space in it is written as \040, so the second
    // line must come out as "/media/usb stick".
    const QHash<QString, QByteArray> files{
        {QStringLiteral("/cfg/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"},
        {QStringLiteral("/proc/self/mountinfo"),
         "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
         "40 22 0:35 / /media/usb\\040stick rw - vfat /dev/sdb1 rw\n"},
    };
    const CleanerProfile profile = LinuxCleanerProfile::make(
        QStringLiteral("/home/u/"), 1000, false,
        [](const char* name) -> std::optional<QString> {
            // Moves the folder where user-dirs.dirs is looked for. The text exists only under
            // /cfg, so finding "Docs" below proves that the variable was followed.
            if (qstrcmp(name, "XDG_CONFIG_HOME") == 0)
                return QStringLiteral("/cfg");
            if (qstrcmp(name, "XDG_CACHE_HOME") == 0)
                return QStringLiteral("relative");
            return std::nullopt;
        },
        [&files](const QString& path) -> std::optional<QByteArray> {
            if (!files.contains(path))
                return std::nullopt;
            return files.value(path);
        });
    // The home was passed with a trailing slash and must come back without it, since other paths
    // are built on it and compared with it.
    EXPECT_EQ(profile.home, QStringLiteral("/home/u"));
    EXPECT_EQ(profile.uid, 1000u);
    // The value is stored just as it was set, even though it is relative. The next line shows that
    // a variable that isn't set stays empty as an optional and doesn't turn into an empty text.
    EXPECT_EQ(profile.cacheHomeVariable, QStringLiteral("relative"));
    EXPECT_FALSE(profile.dataHomeVariable.has_value());
    EXPECT_EQ(profile.userDir(QStringLiteral("DOCUMENTS")), QStringLiteral("/home/u/Docs"));
    EXPECT_EQ(profile.mountPoints, (QStringList{QStringLiteral("/"), QStringLiteral("/media/usb stick")}));
}

TEST(LinuxCleanerProfile, FollowsTheHomeAndFoldersThisProgramWasGiven)
{
    // The environment this program was given, not the account's entry in
    // the password database, names the folders (as for QStandardPaths).
    test::FakeHome fake;
    // These have to be set before read(), which asks the real environment of this process. The
    // trailing slash checks that read() tidies the home as make() does.
    const test::ScopedEnv home("HOME", (fake.home() + QStringLiteral("/")).toUtf8());
    const test::ScopedEnv cache("XDG_CACHE_HOME", fake.path(QStringLiteral("elsewhere")).toUtf8());
    const test::ScopedEnv temporary("TMPDIR", fake.temporary().toUtf8());
    const CleanerProfile profile = LinuxCleanerProfile::read();
    EXPECT_EQ(profile.home, fake.home());
    EXPECT_EQ(profile.uid, ::geteuid());
    EXPECT_EQ(profile.cacheHomeVariable, fake.path(QStringLiteral("elsewhere")));
    EXPECT_EQ(profile.temporaryRoot, fake.temporary());
    EXPECT_EQ(profile.userDir(QStringLiteral("DOWNLOAD")), fake.path(QStringLiteral("Downloads")));

    struct Row {
        const char* name;
        std::optional<QString> home;
        std::optional<QString> tmpdir;
        QString expectedHome;
        QString expectedTemporary;
    };
    // TMPDIR falls back to /tmp when unset or empty, but a relative value gives an empty result
    // and no fallback. The home has no fallback: unset, empty or relative, it ends up empty.
    // Trailing slashes are cut, also several of them: "/srv/u//" becomes "/srv/u".
    const Row rows[] = {
        {"unset", std::nullopt, std::nullopt, QString(), QStringLiteral("/tmp")},
        {"empty", QString(), QString(), QString(), QStringLiteral("/tmp")},
        {"relative", QStringLiteral("home/u"), QStringLiteral("tmp"), QString(), QString()},
        {"full", QStringLiteral("/srv/u//"), QStringLiteral("/run/user/1000/tmp/"), QStringLiteral("/srv/u"),
         QStringLiteral("/run/user/1000/tmp")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The home goes in both as the argument and as the HOME variable, so the two agree in each
        // row; an unset home becomes an empty argument. The file reader finds nothing, so only the
        // variables shape the result.
        const CleanerProfile made = LinuxCleanerProfile::make(
            row.home.value_or(QString()), 1000, false,
            [&row](const char* name) -> std::optional<QString> {
                if (qstrcmp(name, "HOME") == 0)
                    return row.home;
                if (qstrcmp(name, "TMPDIR") == 0)
                    return row.tmpdir;
                return std::nullopt;
            },
            [](const QString&) -> std::optional<QByteArray> { return std::nullopt; });
        EXPECT_EQ(made.home, row.expectedHome);
        EXPECT_EQ(made.temporaryRoot, row.expectedTemporary);
    }
}

TEST(ProcOpenFileSource, SeesTheFilesAndWorkingFolderOfThisProcess)
{
    test::FakeHome fake;
    const QString path = fake.temporary() + QStringLiteral("/open.bin");
    test::writeFile(path, "held");
    // The descriptor has to stay open until the snapshot is taken, because /proc lists a file only
    // while a process holds it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct stat file{};
    struct stat cwd{};
    ASSERT_EQ(::fstat(fd, &file), 0);
    // The test's working folder counts as held too, even though no descriptor was opened on it
    // here.
    ASSERT_EQ(::stat(".", &cwd), 0);

    const std::optional<ProcessFileSnapshot> snapshot = ProcOpenFileSource(QStringLiteral("/proc")).snapshot();
    ::close(fd);
    // Stops here if there is no snapshot, as the checks below dereference it.
    ASSERT_TRUE(snapshot.has_value());
    EXPECT_TRUE(snapshot->processIds.contains(::getpid()));
    // Files are looked up by device and inode and not by path, so a held file is found under any
    // of its names.
    EXPECT_TRUE(snapshot->holds(file.st_dev, file.st_ino));
    EXPECT_TRUE(snapshot->holds(cwd.st_dev, cwd.st_ino));
    // Without a readable proc folder the answer is no snapshot, not an empty one, so a caller can
    // tell "unknown" from "nothing is open".
    EXPECT_FALSE(ProcOpenFileSource(fake.path(QStringLiteral("no-proc"))).snapshot().has_value());
}

} // namespace
