/*
 * Decides whether a path may be removed, by text rules on names and places and by the identities
 * of protected items. The constructor builds two sets of roots, one for the cleaners and one for
 * files the user picked, and records the identities of what lies there. A query first tests the
 * path as written, then follows its links on the live file system and tests every place passed.
 * Deep roots cover their contents, exact roots only themselves. When the policy cannot judge, as
 * with a relative path or no home folder, the answer is protected.
 */
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include "QuorvelKit/Platform/CleanerPaths.h"

#include <QDir>
#include <QHash>

#include <fcntl.h>

namespace quorvel {
namespace {

// Names compare under canonical equivalence: both sides in composed form.
QString composed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QString lastComponent(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

// The name without its extension: "a.tar.gz" gives "a.tar"; a name whose only
// dot leads (".bashrc") or ends it has no extension.
QString withoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return name;
    return name.left(dot);
}

// isProtectedPath compares these with the start of the last path component. Some entries have
// capitals, so both sides are lowered there.
const QStringList& systemPrefixList()
{
    static const QStringList list{
        QStringLiteral("com.apple.dock"), QStringLiteral("com.apple.launchservices"), QStringLiteral("com.apple.iconservices"),
        QStringLiteral("com.apple.finder"), QStringLiteral("com.apple.hitoolbox"), QStringLiteral("com.apple.coreservices"),
        QStringLiteral("com.apple.bird"), QStringLiteral("com.apple.cloudkit"), QStringLiteral("com.apple.accountsd"),
        QStringLiteral("com.apple.security"), QStringLiteral("com.apple.tcc"), QStringLiteral("com.apple.spaces"),
        QStringLiteral("com.apple.windowserver"), QStringLiteral("com.apple.keychainaccess"),
        QStringLiteral("com.apple.systempreferences"), QStringLiteral("com.apple.systemsettings"),
        QStringLiteral("com.apple.inputmethod"), QStringLiteral("com.apple.quicklook"), QStringLiteral("com.apple.sharedfilelist"),
        QStringLiteral("com.apple.servicesmenu"), QStringLiteral("com.apple.safari"), QStringLiteral("com.apple.Spotlight"),
        QStringLiteral("com.apple.loginwindow"), QStringLiteral("com.apple.Siri"), QStringLiteral("com.apple.archiveutility"),
        QStringLiteral("com.apple.controlcenter"), QStringLiteral("com.apple.notificationcenterui"),
        QStringLiteral("com.apple.screencapture")};
    return list;
}

// Used in two ways: isProtectedPath looks up the first component below the home here, with case
// kept, and buildRoots makes each entry a deep root for the cleaners. Entries must stay single
// components for the first use to find them.
const QStringList& homePathList()
{
    static const QStringList list{
        QStringLiteral(".ssh"), QStringLiteral(".aws"), QStringLiteral(".kube"), QStringLiteral(".gnupg"),
        QStringLiteral(".claude"), QStringLiteral(".config"), QStringLiteral(".gitconfig"), QStringLiteral(".gitignore"),
        QStringLiteral(".zshrc"), QStringLiteral(".bashrc"), QStringLiteral(".bash_profile"), QStringLiteral(".profile"),
        QStringLiteral(".zshenv"), QStringLiteral(".zprofile"), QStringLiteral(".local"), QStringLiteral(".cargo"),
        QStringLiteral(".rustup"), QStringLiteral(".npm"), QStringLiteral(".nvm"), QStringLiteral(".pnpm"),
        QStringLiteral(".docker"), QStringLiteral(".terraform.d"), QStringLiteral(".gem"), QStringLiteral(".bundle"),
        QStringLiteral(".gradle"), QStringLiteral(".android"), QStringLiteral(".cocoapods"), QStringLiteral(".swiftpm"),
        QStringLiteral("Documents"), QStringLiteral("Downloads"), QStringLiteral("Desktop"), QStringLiteral("Movies"),
        QStringLiteral("Pictures"), QStringLiteral("Music"), QStringLiteral("Public")};
    return list;
}

// Entries must be lower case: they are searched for in lowered text without being lowered
// themselves.
const QStringList& vendorPrefixList()
{
    static const QStringList list{
        QStringLiteral("google"), QStringLiteral("google chrome"), QStringLiteral("googleupdater"),
        QStringLiteral("bravesoftware"), QStringLiteral("brave"), QStringLiteral("arc"), QStringLiteral("microsoft edge"),
        QStringLiteral("microsoft"), QStringLiteral("operasoftware"), QStringLiteral("opera"), QStringLiteral("vivaldi"),
        QStringLiteral("firefox"), QStringLiteral("mozilla"), QStringLiteral("thunderbird"), QStringLiteral("1password"),
        QStringLiteral("bitwarden"), QStringLiteral("keepassxc"), QStringLiteral("safari"), QStringLiteral("webkit")};
    return list;
}

const QStringList& fileExtensionList()
{
    static const QStringList list{
        QStringLiteral("db"), QStringLiteral("sqlite"), QStringLiteral("sqlite-wal"), QStringLiteral("sqlite-shm"),
        QStringLiteral("wal"), QStringLiteral("shm"), QStringLiteral("sock"), QStringLiteral("lock"),
        QStringLiteral("keychain"), QStringLiteral("keychain-db")};
    return list;
}

// Lower case, because the path is lowered before the search. The last entry ends in a slash and
// cleaning drops a trailing one, so that folder itself does not match, only what lies inside it.
const QStringList& browserPrivacyTargets()
{
    static const QStringList list{
        QStringLiteral("/library/safari/history.db"),
        QStringLiteral("/library/cookies/cookies.binarycookies"),
        QStringLiteral("/library/caches/com.apple.safari"),
        QStringLiteral("/library/application support/google/chrome/default/history"),
        QStringLiteral("/library/application support/google/chrome/default/cookies"),
        QStringLiteral("/library/caches/google/chrome/default/cache"),
        QStringLiteral("/library/application support/bravesoftware/brave-browser/default/history"),
        QStringLiteral("/library/application support/bravesoftware/brave-browser/default/cookies"),
        QStringLiteral("/library/caches/bravesoftware/brave-browser/default/cache"),
        QStringLiteral("/library/application support/firefox/")};
    return list;
}

// Names of vendors whose folder may serve several applications. A folder that carries one of them
// is checked against the installed applications before it may go.
const QStringList& sharedVendorWords()
{
    static const QStringList list{
        QStringLiteral("google"), QStringLiteral("adobe"), QStringLiteral("microsoft"), QStringLiteral("jetbrains"),
        QStringLiteral("apple"), QStringLiteral("valvesoftware"), QStringLiteral("oracle"), QStringLiteral("vmware")};
    return list;
}

// Folders whose direct children are named after the application that owns
// them: where a browser's or password manager's folder sits on Linux.
const QStringList& linuxVendorParents()
{
    static const QStringList list{
        QStringLiteral("/.config/"), QStringLiteral("/.cache/"), QStringLiteral("/.local/share/"),
        QStringLiteral("/.var/app/com."), QStringLiteral("/.var/app/org."), QStringLiteral("/.var/app/io."),
        QStringLiteral("/.var/app/net."), QStringLiteral("/snap/")};
    return list;
}

// Secret stores kept below the home folder, protected with their contents.
const QStringList& linuxSecretStores()
{
    static const QStringList list{
        QStringLiteral(".local/share/keyrings"), QStringLiteral(".local/share/kwalletd"),
        QStringLiteral(".local/share/password-store")};
    return list;
}

// Items directly in the home folder that hold keys and credentials, kept with
// their contents even from a file the user picks.
const QStringList& userSecretItems()
{
    static const QStringList list{
        QStringLiteral(".ssh"), QStringLiteral(".gnupg"), QStringLiteral(".aws"), QStringLiteral(".kube"),
        QStringLiteral(".docker"), QStringLiteral(".config/google-chrome"), QStringLiteral(".config/chromium"),
        QStringLiteral(".config/BraveSoftware"), QStringLiteral(".var/app/com.google.Chrome"),
        QStringLiteral(".var/app/com.brave.Browser"), QStringLiteral(".var/app/org.mozilla.firefox"),
        QStringLiteral("snap/firefox")};
    return list;
}

// Places of the home folder that only themselves stay when the user picks
// files: emptying them whole would undo the desktop's and programs' settings.
const QStringList& userPlaceItems()
{
    static const QStringList list{
        QStringLiteral(".config"), QStringLiteral(".local"), QStringLiteral(".local/share"),
        QStringLiteral(".local/state"), QStringLiteral(".cache"), QStringLiteral(".var"), QStringLiteral(".var/app"),
        QStringLiteral("snap"), QStringLiteral("Documents"), QStringLiteral("Downloads"), QStringLiteral("Desktop"),
        QStringLiteral("Movies"), QStringLiteral("Videos"), QStringLiteral("Pictures"), QStringLiteral("Music"),
        QStringLiteral("Public"), QStringLiteral("Templates")};
    return list;
}

// Names of single files that hold secrets wherever they lie.
bool isSecretFileName(const QString& lowerName)
{
    for (const char* suffix : {".kdbx", ".kdb", ".keyring", ".keystore"}) {
        if (lowerName.endsWith(QLatin1String(suffix)))
            return true;
    }
    return false;
}

QSet<QString> setOf(const QStringList& list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

// How many entries of a folder the identity snapshot reads at most (the
// other homes beside this one).
constexpr std::size_t siblingListingCap = 4096;

// As many links as the kernel follows in one lookup.
constexpr int maxLinkHops = 40;

// A path as the kernel resolves it.
struct Resolution {
    QString path;                       // the whole path, every link resolved
    QStringList prefixes;               // what each prefix as written resolves to; the last is `path`
    QList<FileIdentity> items;          // every item met on the way, link targets included
    std::optional<FileIdentity> target; // the item `path` names, when it exists
};

// Follows an absolute path component by component, reading each link and
// going on from its target, with ".." taken from the folder reached (as the
// kernel does, not from the text). Where an item is missing or cannot be
// read, or the links go round, the rest of the path is taken as written:
// nothing more can be reached through it.
Resolution resolveLinks(FsOps& fs, const QString& path)
{
    Resolution result;
    QString current; // empty: the root folder
    bool lost = false;
    int hops = 0;
    for (const QString& component : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // A stack of components still to walk. A link's target is pushed onto it, so the parts of
        // the target are dealt with before the next component of the path as written.
        QStringList pending{component}; // taken from the back
        while (!pending.isEmpty()) {
            const QString part = pending.takeLast();
            if (part == QLatin1String("."))
                continue;
            if (part == QLatin1String("..")) {
                // Goes up one folder: "/home/u" becomes "/home" and "/home" becomes the empty text
                // that stands for the root. At the root lastIndexOf gives -1, which the lower
                // bound turns into 0, so ".." stays there as it does in the kernel.
                current.truncate(std::max<qsizetype>(0, current.lastIndexOf(QLatin1Char('/'))));
                continue;
            }
            const QString next = current + QLatin1Char('/') + part;
            struct stat status{};
            // Once an item could not be read, the rest is joined as text without asking the file
            // system again. The links are not followed here, or a link could not be told from its
            // target.
            if (lost || fs.statAt(AT_FDCWD, cleaner::nameBytes(next), status, false) != 0) {
                lost = true;
                current = next;
                continue;
            }
            if (!S_ISLNK(status.st_mode)) {
                result.items.append(FileIdentity::of(status));
                current = next;
                continue;
            }
            QByteArray target;
            // The count runs over the whole path, not one component, so a loop of links ends: the
            // fortieth link is still followed and the next one gives up.
            if (++hops > maxLinkHops || fs.readLinkAt(AT_FDCWD, cleaner::nameBytes(next), target) != 0 || target.isEmpty()) {
                lost = true;
                current = next;
                continue;
            }
            const QString text = cleaner::nameText(target);
            // An absolute target starts again at the root. A relative one goes on from `current`,
            // which is still the folder that holds the link, because it has not been moved on to
            // `next`.
            if (text.startsWith(QLatin1Char('/')))
                current.clear();
            const QStringList parts = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            // Pushed in reverse, since the stack is taken from the back: for the target "../x/y"
            // the order of the walk is "..", "x", "y".
            for (auto it = parts.crbegin(); it != parts.crend(); ++it)
                pending.append(*it);
        }
        // One entry for each component as written, added after its links are used up.
        // leadsIntoProtection relies on the last entry being the whole path.
        result.prefixes.append(current.isEmpty() ? QStringLiteral("/") : current);
    }
    result.path = current.isEmpty() ? QStringLiteral("/") : current;
    struct stat status{};
    // Read again rather than taken from `items`, because a path that ends in ".." or is the root
    // itself reaches a folder that added no last item.
    if (!lost && fs.statAt(AT_FDCWD, cleaner::nameBytes(result.path), status, false) == 0)
        result.target = FileIdentity::of(status);
    return result;
}

} // namespace

// --- the fixed rules ------------------------------------------------------

const QSet<QString>& CleanerSafetyPolicy::protectedSystemPrefixes()
{
    static const QSet<QString> set = setOf(systemPrefixList());
    return set;
}

const QSet<QString>& CleanerSafetyPolicy::protectedHomePaths()
{
    static const QSet<QString> set = setOf(homePathList());
    return set;
}

const QSet<QString>& CleanerSafetyPolicy::protectedVendorPrefixes()
{
    static const QSet<QString> set = setOf(vendorPrefixList());
    return set;
}

const QSet<QString>& CleanerSafetyPolicy::protectedFileExtensions()
{
    static const QSet<QString> set = setOf(fileExtensionList());
    return set;
}

// Makes spellings of one name equal: "My_App 2.0" and "my-app 20" both give "myapp20". Other
// characters stay as they are.
QString CleanerSafetyPolicy::normalizeForMatching(const QString& value)
{
    QString text = value.toLower();
    for (QLatin1Char c : {QLatin1Char(' '), QLatin1Char('-'), QLatin1Char('_'), QLatin1Char('.')})
        text.remove(c);
    return text;
}

QString CleanerSafetyPolicy::bundleLastTwoComponents(const QString& bundleIdentifier)
{
    // "org.mozilla.firefox" gives "mozilla.firefox"; an identifier with a single piece comes back
    // whole, in lower case.
    const QStringList pieces = bundleIdentifier.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return bundleIdentifier.toLower();
    return (pieces.at(pieces.size() - 2) + QLatin1Char('.') + pieces.last()).toLower();
}

// Judges by text alone and does not touch the file system, so links are left to
// leadsIntoProtection. An empty `home` switches off the rules for items below the home;
// isProtectedApplicationData depends on that.
bool CleanerSafetyPolicy::isProtectedPath(const QString& path, const QString& home)
{
    // Only an absolute path is cleaned. Both sides are composed, so a home folder with an accented
    // name matches however the accent was encoded.
    const QString p = composed(path.startsWith(QLatin1Char('/')) ? QDir::cleanPath(path) : path);
    const QString h = composed(home);
    if (p == QLatin1String("/") || p == h || p == QLatin1String("/Users"))
        return true;
    // Plain text prefixes without a closing slash, so "/usr" covers "/usr/share" and also a
    // neighbour such as "/usr-old".
    for (const char* prefix : {"/System", "/usr", "/bin", "/sbin", "/private/var/db"}) {
        if (p.startsWith(QLatin1String(prefix)))
            return true;
    }
    if (!h.isEmpty() && p.startsWith(h)) {
        QString rest = p.mid(h.size());
        while (rest.startsWith(QLatin1Char('/')))
            rest.remove(0, 1);
        while (rest.endsWith(QLatin1Char('/')))
            rest.chop(1);
        // Only the first component below the home decides: "/home/u/.config/app/x" gives
        // ".config", which protects everything under it. For a sibling such as "/home/u2/x" the
        // remainder is "2/x", and "2" is in no list.
        const QString first = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts).value(0);
        if (protectedHomePaths().contains(first))
            return true;
    }
    const QString l = p.toLower();
    for (const QString& v : vendorPrefixList()) {
        // Each word has to start right after one of these parents, or after "com." in it:
        // "/Library/Caches/com.google.Chrome" is caught by "/caches/com." with "google". The word
        // need not end there, so longer names that begin with it are caught as well.
        if (l.contains(QLatin1String("/application support/") + v) || l.contains(QLatin1String("/caches/") + v)
            || l.contains(QLatin1String("/caches/com.") + v) || l.contains(QLatin1String("/containers/com.") + v)
            || l.contains(QLatin1String("/httpstorages/com.") + v)
            || l.contains(QLatin1String("/saved application state/com.") + v))
            return true;
    }
    if (l.contains(QLatin1String("/library/safari")) || l.contains(QLatin1String("/library/webkit"))
        || l.contains(QLatin1String("/library/cookies")))
        return true;
    const QString last = lastComponent(p);
    const QString n = last.toLower();
    const QString s = withoutExtension(last).toLower();
    if (p.contains(QLatin1String("/Keychains/")))
        return true;
    if (n == QLatin1String("tcc.db") || n == QLatin1String("login.keychain") || n == QLatin1String("login.keychain-db"))
        return true;
    for (const QString& prefix : systemPrefixList()) {
        const QString a = prefix.toLower();
        // Besides the prefix itself, the last piece of an entry counts as a full name:
        // "com.apple.dock" gives "dock", so "Dock.plist" is protected because its name without the
        // extension is "dock".
        if (n == a || n.startsWith(a) || s == a || s == a.section(QLatin1Char('.'), -1))
            return true;
    }
    return false;
}

// Tries the strictest evidence first and stops at the first hit: identifier, last piece of the
// identifier, application name, name without separators, and at last the team. Only the team test
// needs two things to agree.
bool CleanerSafetyPolicy::isCandidateMatch(const QString& candidateName, const QString& targetBundleID,
                                           const QString& targetAppName, const std::optional<QString>& targetTeamID)
{
    const QString c = composed(candidateName.toLower());
    const QString b = composed(targetBundleID.toLower());
    const QString n = composed(targetAppName.toLower());
    // The dots keep the match to whole pieces: for "com.foo.bar" both "com.foo.bar.helper" and
    // "group.com.foo.bar" match, but "com.foo.barista" does not.
    if (c == b || c.startsWith(b + QLatin1Char('.')) || c.endsWith(QLatin1Char('.') + b))
        return true;
    const QStringList pieces = targetBundleID.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    const QString t = pieces.isEmpty() ? QString() : pieces.last().toLower();
    // Under four characters the last piece says too little: "com.foo.app" would otherwise claim
    // any item called "app".
    if (t.size() >= 4 && c == composed(t))
        return true;
    if (c == n)
        return true;
    const QString nc = normalizeForMatching(c);
    const QString na = normalizeForMatching(n);
    // Here "Foo-Bar" and "foo bar" meet as "foobar". The same minimum of four applies, while the
    // exact comparison above takes names of any length.
    if (na.size() >= 4 && nc == na)
        return true;
    if (targetTeamID) {
        const QString team = composed(targetTeamID->toLower());
        // One team can own several applications, so its prefix alone is no match. With team "AB12"
        // and application "Notes", "ab12.notes-cache" matches and "ab12.mail" does not.
        if (!team.isEmpty() && c.startsWith(team + QLatin1Char('.')))
            return c.contains(na);
    }
    return false;
}

bool CleanerSafetyPolicy::isBrowserOrSensitiveRemnant(const QString& name)
{
    const QString l = name.toLower();
    for (const QString& v : vendorPrefixList()) {
        // The word may stand anywhere in the name, so short ones reach far: "arc" also catches
        // "search". For a name this only means that more is kept.
        if (l.contains(v))
            return true;
    }
    return false;
}

bool CleanerSafetyPolicy::isExplicitBrowserPrivacyTarget(const QString& path)
{
    const QString l = composed(path.startsWith(QLatin1Char('/')) ? QDir::cleanPath(path) : path).toLower();
    // A target may lie anywhere in the path, so the rule needs no home folder and also covers the
    // files beside a database whose names go on from it, such as "history.db-wal".
    for (const QString& target : browserPrivacyTargets()) {
        if (l.contains(target))
            return true;
    }
    return false;
}

bool CleanerSafetyPolicy::isProtectedApp(const QString& bundleID, const QString& bundlePath)
{
    // The place of the application is tested before its identifier, and with case kept, so a
    // system application is protected even when its identifier is unknown.
    if (bundlePath.startsWith(QLatin1String("/System")) || bundlePath.startsWith(QLatin1String("/Library/Apple")))
        return true;
    if (bundlePath.contains(QLatin1String("CoreServices")))
        return true;
    const QString id = bundleID.toLower();
    for (const char* prefix : {"com.apple.finder", "com.apple.safari", "com.apple.terminal", "com.apple.systempreferences",
                               "com.apple.systemsettings", "com.apple.dock", "com.apple.appstore"}) {
        if (id.startsWith(QLatin1String(prefix)))
            return true;
    }
    // The program's own identifiers.
    return id.contains(QLatin1String("quorvel"));
}

bool CleanerSafetyPolicy::isSafeToRemoveVendorDirectory(const QString& vendorDirName, const QString& targetBundleID,
                                                        const QStringList& installedBundleIDs)
{
    const QString d = vendorDirName.toLower();
    const QString b = targetBundleID.toLower();
    bool shared = false;
    for (const QString& word : sharedVendorWords())
        shared = shared || d.contains(word);
    // Without a shared vendor's word in its name the folder is taken to belong to the target
    // alone, and the installed applications do not matter.
    if (!shared)
        return true;
    // An empty list cannot show that nobody else uses the folder, so a shared one stays.
    if (installedBundleIDs.isEmpty())
        return false;
    for (const QString& installed : installedBundleIDs) {
        const QString i = installed.toLower();
        // The target is on its way out, so its own entry is no reason to keep the folder.
        if (i == b)
            continue;
        for (const QString& word : sharedVendorWords()) {
            // The same word must be in both: with target "com.google.chrome", an installed
            // "com.google.earth" keeps the folder "Google", while "com.adobe.reader" does not.
            if (d.contains(word) && i.contains(word))
                return false;
        }
    }
    return true;
}

// --- this machine's rules -------------------------------------------------

const QStringList& CleanerSafetyPolicy::linuxSystemRoots()
{
    // Used twice: buildRoots makes each a deep root unless the home lies inside it, and
    // isInsideProtectedPlace goes back to this list for the roots that were left out for that
    // reason.
    static const QStringList list{
        QStringLiteral("/usr"), QStringLiteral("/bin"), QStringLiteral("/sbin"), QStringLiteral("/lib"),
        QStringLiteral("/lib32"), QStringLiteral("/lib64"), QStringLiteral("/libx32"), QStringLiteral("/etc"),
        QStringLiteral("/boot"), QStringLiteral("/dev"), QStringLiteral("/proc"), QStringLiteral("/sys"),
        QStringLiteral("/run"), QStringLiteral("/var"), QStringLiteral("/opt"), QStringLiteral("/srv"),
        QStringLiteral("/snap"), QStringLiteral("/root"), QStringLiteral("/media"), QStringLiteral("/mnt"),
        QStringLiteral("/lost+found")};
    return list;
}

const QStringList& CleanerSafetyPolicy::linuxHomeItems()
{
    // Relative to the home and deep for both scopes. Unlike homePathList an entry may have several
    // components, because these are only joined to the home and not looked up as a first
    // component.
    static const QStringList list{
        QStringLiteral(".password-store"), QStringLiteral(".pki"), QStringLiteral(".mozilla"),
        QStringLiteral(".thunderbird"), QStringLiteral(".netrc"), QStringLiteral(".pgpass"),
        QStringLiteral(".git-credentials"), QStringLiteral(".azure"), QStringLiteral(".gcloud"),
        QStringLiteral(".electrum"), QStringLiteral(".bitcoin"), QStringLiteral(".var/app/org.keepassxc.KeePassXC")};
    return list;
}

const QStringList& CleanerSafetyPolicy::linuxVendorWords()
{
    // Must be lower case like the other word list. isBrowserOrSecretName finds them anywhere in a
    // name; isInsideProtectedPlace only where a folder's name starts with one.
    static const QStringList list{
        QStringLiteral("chromium"), QStringLiteral("chrome"), QStringLiteral("epiphany"), QStringLiteral("falkon"),
        QStringLiteral("librewolf"), QStringLiteral("waterfox"), QStringLiteral("floorp"), QStringLiteral("qutebrowser"),
        QStringLiteral("midori"), QStringLiteral("torbrowser"), QStringLiteral("tor-browser"), QStringLiteral("keepass"),
        QStringLiteral("enpass"), QStringLiteral("lastpass"), QStringLiteral("dashlane"), QStringLiteral("protonpass"),
        QStringLiteral("kwallet"), QStringLiteral("keyring"), QStringLiteral("seahorse"), QStringLiteral("password")};
    return list;
}

bool CleanerSafetyPolicy::isBrowserOrSecretName(const QString& name)
{
    if (isBrowserOrSensitiveRemnant(name))
        return true;
    const QString l = name.toLower();
    for (const QString& word : linuxVendorWords()) {
        if (l.contains(word))
            return true;
    }
    return isSecretFileName(l);
}

// `fs` is kept as a pointer for later queries, so it must outlive the policy. m_home is made from
// m_profile because the parameter is moved from, which requires m_profile to be declared before
// it. The home values come first in the body, then the roots that use them, then the identities of
// those roots.
CleanerSafetyPolicy::CleanerSafetyPolicy(CleanerProfile profile, FsOps& fs)
    : m_profile(std::move(profile))
    , m_fs(&fs)
    , m_home(cleaner::cleanAbsolutePath(m_profile.home))
{
    if (!m_home.isEmpty() && m_home != QLatin1String("/")) {
        // "/home/u" gives "/home". For a home directly below the root, such as "/u", the slash is
        // at 0 and the lower bound of 1 keeps "/" instead of an empty text.
        m_homeParent = m_home.left(std::max<qsizetype>(1, m_home.lastIndexOf(QLatin1Char('/'))));
        m_resolvedHome = resolveLinks(fs, m_home).path;
    }
    m_cleanerRoots = buildRoots(Scope::cleaners);
    m_userFileRoots = buildRoots(Scope::userFiles);
    recordIdentities(fs);
}

CleanerSafetyPolicy::Roots CleanerSafetyPolicy::buildRoots(Scope scope) const
{
    Roots roots;
    // These folders stay, but being listed as exact says nothing about their contents; otherwise
    // nothing in "/tmp" or in any home could be removed.
    roots.exact = QStringList{QStringLiteral("/"), QStringLiteral("/home"), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")};
    if (!m_home.isEmpty())
        roots.exact << m_home;
    if (!m_homeParent.isEmpty())
        roots.exact << m_homeParent;
    const QString temporary = cleaner::cleanAbsolutePath(m_profile.temporaryRoot);
    if (!temporary.isEmpty())
        roots.exact << temporary;
    for (const QString& root : linuxSystemRoots()) {
        // A home inside a system folder (/var/home/u) keeps that folder
        // protected only itself, or nothing in the home could ever go.
        if (m_home.isEmpty() || !cleaner::isSameOrInside(m_home, root))
            roots.deep.append(root);
        else
            roots.exact.append(root);
    }
    // A mount point cannot go itself, but what is on the mounted volume is judged by the other
    // rules.
    for (const QString& mount : m_profile.mountPoints) {
        const QString path = cleaner::cleanAbsolutePath(mount);
        if (!path.isEmpty())
            roots.exact.append(path);
    }
    // The rest is joined to the home. With no home isProtectedOnLinux refuses everything anyway.
    if (m_home.isEmpty() || m_home == QLatin1String("/"))
        return roots;
    const bool userFiles = scope == Scope::userFiles;
    auto inHome = [this](const QStringList& items, QStringList& into) {
        for (const QString& item : items)
            into.append(m_home + QLatin1Char('/') + item);
    };
    // Secrets stay with their contents for both. The cleaners also keep the
    // settings, tool and named folders whole; of those, a file the user picks
    // may go, but the folders themselves stay.
    inHome(userFiles ? userSecretItems() : homePathList(), roots.deep);
    // These two lists do not depend on the scope: picking a file by hand does not open a password
    // store or a keyring.
    inHome(linuxHomeItems(), roots.deep);
    inHome(linuxSecretStores(), roots.deep);
    if (userFiles)
        inHome(userPlaceItems(), roots.exact);
    for (const XdgUserDir& dir : m_profile.userDirs) {
        const QString path = cleaner::cleanAbsolutePath(dir.path);
        if (path.isEmpty())
            continue;
        // For picked files the named folder stays and its contents may go. For the cleaners it is
        // deep, unless it holds the home: a folder set to "/home" would then protect everything
        // the user has.
        if (userFiles)
            roots.exact.append(path);
        else if (!cleaner::isSameOrInside(m_home, path))
            roots.deep.append(path);
    }
    return roots;
}

const CleanerSafetyPolicy::Roots& CleanerSafetyPolicy::rootsOf(Scope scope) const
{
    return scope == Scope::userFiles ? m_userFileRoots : m_cleanerRoots;
}

// Lets a protected place be recognised under another name, as when a link or a second mount leads
// to it. The identities are a snapshot from construction: a root created or replaced later is
// still guarded by its path, but not by these sets.
void CleanerSafetyPolicy::recordIdentities(FsOps& fs)
{
    // The user-file roots mostly repeat the cleaners' own: each path is looked at once.
    QHash<QString, std::optional<FileIdentity>> seen;
    auto record = [&](const QStringList& paths, QSet<FileIdentity>& identities) {
        for (const QString& root : paths) {
            auto found = seen.constFind(root);
            if (found == seen.constEnd()) {
                struct stat status{};
                // Links are followed, so the identity is that of the real folder behind a linked
                // root. A root that does not exist is remembered as absent, so it is not looked up
                // again for the second scope.
                found = seen.insert(root, fs.statAt(AT_FDCWD, cleaner::nameBytes(root), status, true) == 0
                                              ? std::optional<FileIdentity>(FileIdentity::of(status))
                                              : std::nullopt);
            }
            if (*found)
                identities.insert(**found);
        }
    };
    for (Roots* roots : {&m_cleanerRoots, &m_userFileRoots}) {
        record(roots->deep, roots->deepIdentities);
        record(roots->exact, roots->exactIdentities);
    }
    // The other homes: whatever sits beside this home, and in /home.
    if (m_home.isEmpty() || m_home == QLatin1String("/"))
        return;
    QStringList parents{m_homeParent};
    // When the home sits in "/home" both parents are the same folder, and it would be read twice.
    if (m_homeParent != QLatin1String("/home"))
        parents << QStringLiteral("/home");
    for (const QString& parent : parents) {
        const int fd = fs.openDirectoryAt(AT_FDCWD, cleaner::nameBytes(parent), true);
        // A parent that cannot be opened or listed adds no identities; the path test in
        // isInsideProtectedPlace still covers what lies in it.
        if (fd < 0)
            continue;
        DirectoryHandle folder(fs, fd);
        QList<DirectoryEntry> entries;
        if (fs.readDirectory(folder.fd(), entries, siblingListingCap) != 0)
            continue;
        for (const DirectoryEntry& entry : entries) {
            const QString path = cleaner::cleanAbsolutePath(parent + QLatin1Char('/') + cleaner::nameText(entry.name));
            // Skips this home and any folder that holds it. With the home "/home/staff/u", the
            // entry "staff" of "/home" must not become deep, or every path in the home would pass
            // through a protected folder.
            if (cleaner::isSameOrInside(m_home, path))
                continue;
            struct stat status{};
            if (fs.statAt(folder.fd(), entry.name, status, true) == 0) {
                // Another user's home is off limits in both scopes, with its contents.
                m_cleanerRoots.deepIdentities.insert(FileIdentity::of(status));
                m_userFileRoots.deepIdentities.insert(FileIdentity::of(status));
            }
        }
    }
}

// Compares with the cleaners' sets only, deep and exact alike: the question is about the item
// itself, not about what lies below it.
bool CleanerSafetyPolicy::isProtectedIdentity(const FileIdentity& identity) const
{
    return m_cleanerRoots.deepIdentities.contains(identity) || m_cleanerRoots.exactIdentities.contains(identity);
}

bool CleanerSafetyPolicy::isProtected(const QString& path) const
{
    const QString clean = cleaner::cleanAbsolutePath(path);
    if (clean.isEmpty())
        return true; // not a full path: nothing to reason about, so nothing to touch
    // The cleaned text goes to the name rules, but the path as given to the link walk. Cleaning
    // drops "link/.." as text, while the kernel goes to the parent of the link's target, and the
    // two may be different folders.
    return isProtectedItself(clean, Scope::cleaners) || leadsIntoProtection(path, Scope::cleaners);
}

bool CleanerSafetyPolicy::isProtectedItself(const QString& path, Scope scope) const
{
    // The cleaners add the fixed rules to the ones for this machine. Picked files skip
    // isProtectedPath, since it would refuse everything in Documents or Downloads.
    if (scope == Scope::cleaners)
        return isProtectedPath(path, m_home) || isProtectedOnLinux(path, m_cleanerRoots);
    // The same places as every cleaner guards, with the user-file roots, and
    // keychains wherever they lie.
    if (isProtectedOnLinux(path, m_userFileRoots))
        return true;
    const QString lower = path.toLower();
    const QString name = lastComponent(lower);
    return name == QLatin1String("login.keychain") || name == QLatin1String("login.keychain-db")
           || lower.contains(QLatin1String("/keychains/"));
}

bool CleanerSafetyPolicy::isProtectedOnLinux(const QString& path, const Roots& roots) const
{
    // Every folder that holds the home folder, the home folder itself, and
    // the folders that are protected only themselves.
    if (m_home.isEmpty() || cleaner::isSameOrInside(m_home, path))
        return true;
    // Whole paths are compared, so a child of an exact root passes here and goes on to the next
    // tests.
    if (roots.exact.contains(path))
        return true;
    // Only the last component is tested for a secret file's ending, so "a.kdbx" is kept wherever
    // it lies, in either scope.
    return isInsideProtectedPlace(path, roots) || isSecretFileName(lastComponent(path.toLower()));
}

// Answers for contents, so it can also be asked about a folder on the way to an item. Exact roots
// are left out for that reason: the home and its parents lie on the way to almost everything.
bool CleanerSafetyPolicy::isInsideProtectedPlace(const QString& path, const Roots& roots) const
{
    // A deep root counts itself too, so its folder stays along with its contents.
    for (const QString& root : roots.deep) {
        if (cleaner::isSameOrInside(path, root))
            return true;
    }
    // Other users' homes, and the rest of a system folder the home lies in
    // (the folders that hold the home are protected only themselves).
    if (!cleaner::isSameOrInside(path, m_home) && !cleaner::isInside(m_home, path)) {
        // With the home "/home/u", the path "/home/v/x" neither lies in the home nor holds it, and
        // being in "/home" it is taken as another user's.
        if (cleaner::isInside(path, m_homeParent) || cleaner::isInside(path, QStringLiteral("/home")))
            return true;
        // Needed when a system folder became exact because the home is in it: with the home
        // "/var/home/u", "/var" is no deep root, and "/var/lib/x" is caught here.
        for (const QString& root : linuxSystemRoots()) {
            if (cleaner::isInside(path, root))
                return true;
        }
    }
    // Each vendor's word under each folder that holds vendors' data, joined
    // once: this runs for every item a cleaner or the shredder touches.
    static const QStringList vendorFolders = [] {
        QStringList joined;
        for (const QString& parent : linuxVendorParents()) {
            // Parents that end in the middle of a name are completed by the word: "/.var/app/org."
            // and "mozilla" make "/.var/app/org.mozilla".
            for (const QString& word : vendorPrefixList())
                joined.append(parent + word);
            for (const QString& word : linuxVendorWords())
                joined.append(parent + word);
        }
        return joined;
    }();
    const QString lower = path.toLower();
    for (const QString& folder : vendorFolders) {
        // The folder may stand anywhere in the path and its name may go on after the word, so
        // "/home/u/.config/google-chrome/x" is caught by "/.config/google".
        if (lower.contains(folder))
            return true;
    }
    return false;
}

// Catches a harmless-looking path whose links end in a protected place. The path is resolved anew
// for each question, since links may have changed since the last one, and compared with the
// identities recorded at construction.
bool CleanerSafetyPolicy::leadsIntoProtection(const QString& path, Scope scope) const
{
    const Roots& roots = rootsOf(scope);
    const Resolution resolution = resolveLinks(*m_fs, path);
    // Each hop adds a check: any folder passed is a protected one, any
    // prefix resolves into a protected place, the whole resolves to a
    // protected item.
    for (const FileIdentity& identity : resolution.items) {
        // Only deep identities are compared for items on the way. The home and its parents are
        // exact, and with those included any path in the home would be refused.
        if (roots.deepIdentities.contains(identity))
            return true;
    }
    // The item finally reached may not be an exact root either, so a link to the home folder is
    // refused although the link's own path is harmless.
    if (resolution.target && roots.exactIdentities.contains(*resolution.target))
        return true;
    // Stops before the last prefix, which is the whole path and gets the full test below. The
    // folders before it get only the test for contents, because passing through "/tmp" or the home
    // is no offence.
    for (qsizetype i = 0; i + 1 < resolution.prefixes.size(); ++i) {
        if (isInsideProtectedPlace(inHomeSpelling(resolution.prefixes.at(i)), roots))
            return true;
    }
    return isProtectedItself(inHomeSpelling(resolution.path), scope);
}

QString CleanerSafetyPolicy::inHomeSpelling(const QString& resolved) const
{
    // The text rules are written in terms of m_home, but a resolved path may name the home
    // differently. If "/home/u" is a link to "/data/u", then "/data/u/.ssh" is turned back into
    // "/home/u/.ssh" and the rules find it.
    if (m_resolvedHome.isEmpty() || m_resolvedHome == m_home || !cleaner::isSameOrInside(resolved, m_resolvedHome))
        return resolved;
    return m_home + resolved.mid(m_resolvedHome.size());
}

// --- application data -----------------------------------------------------

const QStringList& CleanerSafetyPolicy::applicationDataFolders()
{
    // Only direct children of these folders are treated as an application's data. Some lie inside
    // others, so the entry "autostart" of ".config" is itself a candidate; desktopComponentNames
    // keeps that one.
    static const QStringList list{
        QStringLiteral(".config"), QStringLiteral(".local/share"), QStringLiteral(".local/state"),
        QStringLiteral(".config/autostart"), QStringLiteral(".config/systemd/user"),
        QStringLiteral(".local/share/applications")};
    return list;
}

const QSet<QString>& CleanerSafetyPolicy::desktopComponentNames()
{
    // Entries must be lower case, because the item's name is lowered before the lookup. Whole
    // names are compared, so "fonts" does not cover "fonts-extra".
    static const QSet<QString> set = setOf({
        // settings and session services
        QStringLiteral("dconf"), QStringLiteral("pulse"), QStringLiteral("pipewire"), QStringLiteral("wireplumber"),
        QStringLiteral("systemd"), QStringLiteral("environment.d"), QStringLiteral("autostart"),
        QStringLiteral("user-dirs.dirs"), QStringLiteral("user-dirs.locale"), QStringLiteral("mimeapps.list"),
        QStringLiteral("menus"), QStringLiteral("dbus-1"), QStringLiteral("ibus"), QStringLiteral("fcitx"),
        QStringLiteral("fcitx5"), QStringLiteral("gnome-session"), QStringLiteral("xsettingsd"),
        QStringLiteral("session"), QStringLiteral("xdg-desktop-portal"), QStringLiteral("gvfs-metadata"),
        QStringLiteral("tracker"), QStringLiteral("tracker3"), QStringLiteral("goa-1.0"), QStringLiteral("gnome-shell"),
        QStringLiteral("evolution"), QStringLiteral("kdeglobals"), QStringLiteral("kwinrc"), QStringLiteral("plasma-workspace"),
        QStringLiteral("kded5"), QStringLiteral("kded6"), QStringLiteral("xfce4"), QStringLiteral("lxsession"),
        QStringLiteral("openbox"), QStringLiteral("monitors.xml"), QStringLiteral("upstart"),
        // secrets and identities
        QStringLiteral("keyrings"), QStringLiteral("kwalletd"), QStringLiteral("password-store"),
        QStringLiteral("gnupg"), QStringLiteral("pki"), QStringLiteral("nssdb"),
        // looks, fonts and shared data of every program
        QStringLiteral("gtk-2.0"), QStringLiteral("gtk-3.0"), QStringLiteral("gtk-4.0"), QStringLiteral("qt5ct"),
        QStringLiteral("qt6ct"), QStringLiteral("kvantum"), QStringLiteral("fontconfig"), QStringLiteral("fonts"),
        QStringLiteral("icons"), QStringLiteral("themes"), QStringLiteral("sounds"), QStringLiteral("mime"),
        QStringLiteral("applications"), QStringLiteral("desktop-directories"), QStringLiteral("recently-used.xbel"),
        QStringLiteral("trash"), QStringLiteral("flatpak"), QStringLiteral("containers"), QStringLiteral("nautilus"),
        QStringLiteral("backgrounds"), QStringLiteral("gnome-background-properties"), QStringLiteral("thumbnails"),
        QStringLiteral("xorg"), QStringLiteral("wayland-sessions"), QStringLiteral("xsessions"),
    });
    return set;
}

QString CleanerSafetyPolicy::applicationDataFolderOf(const QString& path) const
{
    const QString clean = cleaner::cleanAbsolutePath(path);
    if (clean.isEmpty() || m_home.isEmpty() || m_home == QLatin1String("/"))
        return {};
    // For "/home/u/.config/app" the parent is "/home/u/.config", which is in the list; for
    // "/home/u/.config/app/x" it is "/home/u/.config/app", which is not. Deeper items therefore
    // fall under isProtected in isProtectedLeftover.
    const QString parent = clean.left(std::max<qsizetype>(0, clean.lastIndexOf(QLatin1Char('/'))));
    for (const QString& folder : applicationDataFolders()) {
        if (parent == m_home + QLatin1Char('/') + folder)
            return parent;
    }
    return {};
}

// Replaces isProtected for the direct children of the application data folders, which would be
// refused as parts of ".config" and ".local". To make up for dropping those two roots it checks
// the name, every other root, the folders on the way, the identity and the link target, and any
// single doubt protects the item.
bool CleanerSafetyPolicy::isProtectedApplicationData(const QString& path) const
{
    const QString folder = applicationDataFolderOf(path);
    // Anything that is not a direct child of such a folder is refused, so calling this with an
    // arbitrary path cannot free it.
    if (folder.isEmpty())
        return true;
    const QString clean = cleaner::cleanAbsolutePath(path);
    const QString name = lastComponent(clean);
    // A hidden entry does not carry an application's plain name, so there is nothing to match it
    // by and it stays.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return true;
    if (desktopComponentNames().contains(name.toLower()) || isBrowserOrSecretName(name))
        return true;
    // The fixed rules without the one that keeps ~/.config and ~/.local whole.
    if (isProtectedPath(clean, QString()))
        return true;
    const QString config = m_home + QStringLiteral("/.config");
    const QString local = m_home + QStringLiteral("/.local");
    for (const QString& root : m_cleanerRoots.deep) {
        // Every candidate lies inside one of these two, so testing them would refuse all of them.
        // The narrower roots below them, such as ".local/share/keyrings", are still tested.
        if (root == config || root == local)
            continue;
        // Also looks the other way: if a named folder is set to "~/.local/share/app/docs", then
        // removing "app" would take it along, so "app" stays.
        if (cleaner::isSameOrInside(clean, root) || cleaner::isInside(root, clean))
            return true;
    }
    // Reached from the home folder through real folders only, and not itself
    // one of the protected items (by identity, links followed).
    const QStringList parts = cleaner::components(folder.mid(m_home.size()));
    // Builds the path one folder at a time from the home: for ".local/share" first "~/.local",
    // then "~/.local/share". The home itself is not tested.
    QString prefix = m_home;
    for (const QString& part : parts) {
        prefix += QLatin1Char('/') + part;
        struct stat status{};
        // Links are not followed, so if "~/.config" is a link all its entries are protected. A
        // folder that is missing or cannot be read counts the same way.
        if (m_fs->statAt(AT_FDCWD, cleaner::nameBytes(prefix), status, false) != 0 || !S_ISDIR(status.st_mode))
            return true;
    }
    struct stat status{};
    // Here the link is followed, so an entry that leads straight to a protected item is recognised
    // by what it is. An item that cannot be read simply gets no answer from this test.
    if (m_fs->statAt(AT_FDCWD, cleaner::nameBytes(clean), status, true) == 0
        && isProtectedIdentity(FileIdentity::of(status)))
        return true;
    // A link stays when what it leads to is protected.
    const QString resolved = resolveLinks(*m_fs, clean).path;
    // isProtected is asked only when the path leads somewhere else. For an unchanged path it would
    // say yes each time, because the item lies in ".config" or ".local".
    return resolved != clean && isProtected(resolved);
}

bool CleanerSafetyPolicy::isProtectedLeftover(const QString& path) const
{
    // The place decides which rules apply: "~/.config/app" gets the ones for application data,
    // while "~/.cache/app" or a file deeper in "~/.config/app" gets the cleaners' full rules.
    return applicationDataFolderOf(path).isEmpty() ? isProtected(path) : isProtectedApplicationData(path);
}

// --- files the user picked ------------------------------------------------

bool CleanerSafetyPolicy::isProtectedUserFile(const QString& path) const
{
    const QString clean = cleaner::cleanAbsolutePath(path);
    // Without a usable home there is no telling the user's files from the system's, so nothing may
    // go.
    if (clean.isEmpty() || m_home.isEmpty() || m_home == QLatin1String("/"))
        return true;
    // Same two steps as isProtected, with the other roots. "~/Documents/a.txt" is refused there,
    // because the cleaners keep Documents whole, but here only the folder itself is a root, so the
    // file may go unless a link or another rule holds it.
    return isProtectedItself(clean, Scope::userFiles) || leadsIntoProtection(path, Scope::userFiles);
}

} // namespace quorvel
