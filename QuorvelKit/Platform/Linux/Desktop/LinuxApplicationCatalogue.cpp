/*
 * Builds the list of installed applications from desktop entries, joined with what dpkg, Flatpak,
 * snap and a folder of AppImages know of them. The package sources are read first, because their
 * export folders must be among the data folders before the desktop index is loaded. Each visible
 * entry is then given to one source, which supplies its version, size, date and path; AppImages
 * that no entry claimed are added last. An unanswered package database or an unlistable Flatpak
 * folder makes the whole result absent, while smaller gaps leave single fields empty or at a
 * fallback.
 */
#include "QuorvelKit/Platform/Linux/Desktop/LinuxApplicationCatalogue.h"

#include "QuorvelKit/Platform/AppImageName.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/AppFileFacts.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/DesktopEntry.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/DpkgDatabase.h"
#include "QuorvelKit/Platform/Linux/Desktop/RecentlyUsedApplications.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace quorvel {
namespace {

// Larger metadata files are treated as unreadable, so the fields read from them keep their
// fallbacks.
constexpr qint64 largestMetadataBytes = 1024 * 1024;

// One Flatpak application as found on disk. Desktop entries are matched to it by id; appFolder
// becomes the entry's location, while active is what gets measured and dated.
struct FlatpakDeployment {
    QString id;
    QString appFolder; // <installation>/app/<id>
    QString active;    // the deployed commit, links resolved
    QString name;
    QString version;
    QString command;
    bool isUser = false;
};

// One snap with a mounted revision. The name and revision together give the file name of its image
// in the snaps folder.
struct SnapDeployment {
    QString name;
    QString folder;  // /snap/<name>
    QString current; // the mounted revision, links resolved
    QString version;
    QString revision;
};

// A missing file has size 0 and passes the first test, then fails to open, so it too ends as
// absent.
std::optional<QByteArray> readSmallFile(const QString& path)
{
    QFile file(path);
    if (file.size() > largestMetadataBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Programs that start other programs: an entry that runs one of them says
// nothing about which running processes are the application's.
bool isSharedLauncher(const QString& program)
{
    static const QRegularExpression launchers(QStringLiteral(
        "^(flatpak|snap|env|sh|bash|dash|zsh|python[0-9.]*|perl|ruby|java|mono|wine[0-9]*|gjs|node|nodejs|"
        "electron[0-9]*|xdg-open|gtk-launch|gio|dbus-launch|pkexec|sudo|exo-open|kioclient[0-9]*)$"));
    // Just the file name is matched, and as a whole: "/usr/bin/python3.11" is a launcher,
    // "python3-config" is not. An empty program matches nothing.
    return launchers.match(QFileInfo(program).fileName()).hasMatch();
}

bool isUnder(const QString& path, const QString& folder)
{
    // The added slash keeps siblings apart: "/opt/app2/x" is not under "/opt/app". The folder
    // itself is not under itself, and an empty folder holds nothing, where without that test "/"
    // alone would match every absolute path.
    return !folder.isEmpty() && path.startsWith(QDir::cleanPath(folder) + QLatin1Char('/'));
}

QString canonicalFolder(const QString& path)
{
    // The result is empty when the path or a link's target does not exist; the Flatpak and snap
    // readers take that to mean nothing is deployed.
    return QFileInfo(path).canonicalFilePath();
}

std::optional<Date> modifiedDate(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    // The birth time is preferred, and the last modification stands in where the file system gives
    // none. The callers use the result as the install date.
    const QDateTime birth = info.birthTime();
    return Date::fromDateTime(birth.isValid() ? birth : info.lastModified());
}

// The names a program may go by in the recently-used list.
QStringList usageNames(const QString& name, const QString& id, const QString& program)
{
    // The last part of a dotted id is a name of its own: "org.example.Viewer" also gives "Viewer".
    // An id without dots simply appears twice.
    QStringList names{name, id, id.section(QLatin1Char('.'), -1)};
    if (!program.isEmpty())
        names.append(QFileInfo(program).fileName());
    return names;
}

QString firstReleaseVersion(const QString& filesFolder, const QString& id)
{
    // Other attributes may stand before the version, as in <release date="..." version="2.1">,
    // which gives "2.1". The first match in the text wins; AppStream files list the newest release
    // first by convention.
    static const QRegularExpression release(QStringLiteral("<release\\b[^>]*\\bversion=\"([^\"]+)\""));
    for (const QString& relative : {QStringLiteral("/share/metainfo/%1.metainfo.xml"), QStringLiteral("/share/metainfo/%1.appdata.xml"),
                                    QStringLiteral("/share/appdata/%1.appdata.xml")}) {
        // A file that is absent or has no matching release does not end the search; the next
        // location is tried, and the version stays empty when none has one.
        if (const auto text = readSmallFile(filesFolder + relative.arg(id))) {
            const auto match = release.match(QString::fromUtf8(*text));
            if (match.hasMatch())
                return match.captured(1);
        }
    }
    return {};
}

// Reads the [Application] group of a Flatpak's metadata key file.
QHash<QString, QString> flatpakApplicationGroup(const QByteArray& text)
{
    QHash<QString, QString> group;
    bool inGroup = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            // Each line that opens with a bracket decides anew, so a key of the same name in a
            // later group cannot replace one from [Application].
            inGroup = line == "[Application]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // The split is at the first '=', so "command=run=fast" gives "command" and "run=fast". A
        // line with nothing before the '=' is skipped, and a repeated key keeps its last value.
        if (inGroup && equals > 0)
            group.insert(QString::fromUtf8(line.first(equals)).trimmed(), QString::fromUtf8(line.sliced(equals + 1)).trimmed());
    }
    return group;
}

// Absent when the installation's application folder exists but cannot be listed.
std::optional<QList<FlatpakDeployment>> readFlatpaks(const LinuxApplicationCatalogue::FlatpakInstallation& installation)
{
    QList<FlatpakDeployment> deployments;
    const QString appRoot = installation.path + QStringLiteral("/app");
    const QFileInfo rootInfo(appRoot);
    // No application folder means an installation without applications, which is an empty list; an
    // absent result would make readCounting give up the whole catalogue.
    if (!rootInfo.exists())
        return deployments;
    if (!rootInfo.isDir() || !rootInfo.isReadable())
        return std::nullopt;
    const QStringList ids = QDir(appRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& id : ids) {
        FlatpakDeployment deployment;
        deployment.id = id;
        deployment.appFolder = appRoot + QLatin1Char('/') + id;
        deployment.isUser = installation.isUser;
        // Both links, the current branch and its active commit, are resolved here, so later paths
        // name the real commit folder.
        deployment.active = canonicalFolder(deployment.appFolder + QStringLiteral("/current/active"));
        if (deployment.active.isEmpty())
            continue; // nothing deployed
        const auto metadata = readSmallFile(deployment.active + QStringLiteral("/metadata"));
        const QHash<QString, QString> group = metadata ? flatpakApplicationGroup(*metadata) : QHash<QString, QString>();
        // Without readable metadata the deployment is still listed: its name falls back to the id
        // and its command stays empty, which later leaves the architecture unset.
        deployment.name = group.value(QStringLiteral("name"), id);
        deployment.command = group.value(QStringLiteral("command"));
        deployment.version = firstReleaseVersion(deployment.active + QStringLiteral("/files"), id);
        deployments.append(deployment);
    }
    return deployments;
}

// Finds snaps by the "current" link in each folder. A missing or empty snap folder gives an empty
// list and does not fail the catalogue.
QList<SnapDeployment> readSnaps(const QString& snapFolder)
{
    QList<SnapDeployment> snaps;
    if (snapFolder.isEmpty())
        return snaps;
    // MultilineOption lets ^ and $ match at each line, so the key is found anywhere in the file.
    // Quotes are left out: version: '1.2' gives 1.2. An unquoted value may be captured with
    // trailing spaces, hence the trim below.
    static const QRegularExpression versionLine(QStringLiteral("^version:\\s*['\"]?([^'\"\\n]+)['\"]?\\s*$"),
                                                QRegularExpression::MultilineOption);
    for (const QString& name : QDir(snapFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        SnapDeployment snap;
        snap.name = name;
        snap.folder = snapFolder + QLatin1Char('/') + name;
        snap.current = canonicalFolder(snap.folder + QStringLiteral("/current"));
        if (snap.current.isEmpty())
            continue; // "bin" and folders that are no snap
        // The resolved folder is named after the revision: "/snap/name/42" gives "42".
        snap.revision = QFileInfo(snap.current).fileName();
        if (const auto yaml = readSmallFile(snap.current + QStringLiteral("/meta/snap.yaml"))) {
            const auto match = versionLine.match(QString::fromUtf8(*yaml));
            if (match.hasMatch())
                snap.version = match.captured(1).trimmed();
        }
        snaps.append(snap);
    }
    return snaps;
}

QStringList appImagesIn(const QString& folder)
{
    QStringList files;
    if (folder.isEmpty())
        return files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name)) {
        if (name.startsWith(QLatin1Char('.')) || !name.endsWith(QLatin1String(".appimage"), Qt::CaseInsensitive))
            continue;
        struct stat status{};
        const QString path = folder + QLatin1Char('/') + name;
        // lstat looks at the name itself and does not follow a link, so what is listed is a
        // regular file in this very folder.
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode))
            files.append(path);
    }
    return files;
}

// Both sides are lowered, so the prefixes match an id whatever its case; the policy's own test on
// id and path decides for the rest.
bool isSystemApplication(const QString& id, const QString& path)
{
    const QString lower = id.toLower();
    for (const QString& prefix : CleanerSafetyPolicy::protectedSystemPrefixes()) {
        if (lower.startsWith(prefix.toLower()))
            return true;
    }
    return CleanerSafetyPolicy::isProtectedApp(id, path);
}

} // namespace

LinuxApplicationCatalogue::LinuxApplicationCatalogue(Roots roots, std::shared_ptr<FsOps> fs)
    : m_roots(std::move(roots))
    , m_fs(std::move(fs))
{
}

LinuxApplicationCatalogue::Roots LinuxApplicationCatalogue::standardRoots(const QString& home)
{
    Roots roots;
    roots.home = home;
    roots.dataFolders = DesktopApplicationIndex::standardDataFolders();
    roots.searchPath = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    roots.dpkgFolder = QStringLiteral("/var/lib/dpkg");
    // The order matters: when one id is deployed in both installations, the owner search in
    // readCounting keeps the first, the user's.
    roots.flatpakInstallations = {{home + QStringLiteral("/.local/share/flatpak"), true},
                                  {QStringLiteral("/var/lib/flatpak"), false}};
    roots.snapFolder = QStringLiteral("/snap");
    roots.snapDesktopFolder = QStringLiteral("/var/lib/snapd/desktop");
    roots.snapsFolder = QStringLiteral("/var/lib/snapd/snaps");
    roots.appImageFolder = home + QStringLiteral("/Applications");
    roots.recentlyUsedFile = RecentlyUsedApplications::standardFile(home);
    roots.locale = kit::locale();
    return roots;
}

std::pair<QString, QString> LinuxApplicationCatalogue::appImageNameAndVersion(const QString& fileName)
{
    return quorvel::appImageNameAndVersion(fileName);
}

std::optional<ApplicationCatalogue> LinuxApplicationCatalogue::read()
{
    // An empty progress callback is allowed; readCounting tests it before each call.
    return readCounting({});
}

std::optional<ApplicationCatalogue> LinuxApplicationCatalogue::readCounting(const ListingProgress& listed)
{
    // Both loops add through here, so the number reported is the total so far, the new entry
    // included.
    const auto append = [&](ApplicationCatalogue& catalogue, const InstalledAppEntry& entry) {
        catalogue.applications.append(entry);
        if (listed)
            listed(int(catalogue.applications.size()));
    };
    // Without an answer about packages there is no catalogue at all: packaged applications would
    // otherwise fall through to the later branches and be listed under the wrong source.
    const std::optional<DpkgDatabase> dpkg = DpkgDatabase::read(m_roots.dpkgFolder);
    if (!dpkg)
        return std::nullopt;
    ApplicationCatalogue catalogue;
    // All packages are named here, not just those that own a desktop entry.
    for (const DpkgPackage& package : dpkg->packages())
        catalogue.packageNames.append(package.name);

    QList<FlatpakDeployment> flatpaks;
    QStringList dataFolders = m_roots.dataFolders;
    QStringList flatpakExports;
    for (const FlatpakInstallation& installation : m_roots.flatpakInstallations) {
        const auto deployments = readFlatpaks(installation);
        if (!deployments)
            return std::nullopt;
        flatpaks += *deployments;
        // Cleaned so that the contains test can recognise a folder the standard list already has,
        // and so that isUnder later compares like with like.
        const QString exports = QDir::cleanPath(installation.path + QStringLiteral("/exports/share"));
        flatpakExports.append(exports + QStringLiteral("/applications"));
        if (!dataFolders.contains(exports))
            dataFolders.append(exports);
    }
    for (const FlatpakDeployment& flatpak : flatpaks)
        catalogue.flatpakIds.append(flatpak.id);
    const QList<SnapDeployment> snaps = readSnaps(m_roots.snapFolder);
    for (const SnapDeployment& snap : snaps)
        catalogue.snapNames.append(snap.name);
    // An unset folder must stay empty: with the suffix added it would become "/applications", a
    // real path to compare with.
    const QString snapEntries = m_roots.snapDesktopFolder.isEmpty()
        ? QString()
        : QDir::cleanPath(m_roots.snapDesktopFolder + QStringLiteral("/applications"));
    if (!m_roots.snapDesktopFolder.isEmpty() && !dataFolders.contains(m_roots.snapDesktopFolder))
        dataFolders.append(m_roots.snapDesktopFolder);

    // This list shrinks as desktop entries claim its files; what is left becomes the entries of
    // the last loop.
    QStringList appImages = appImagesIn(m_roots.appImageFolder);
    const RecentlyUsedApplications recent = RecentlyUsedApplications::read(m_roots.recentlyUsedFile);
    // Reads entry.name, so the name must be set before this is called. A date that is not usable
    // is dropped rather than shown.
    const auto lastUse = [&recent](InstalledAppEntry& entry, const QString& id, const QString& program) {
        entry.lastUsedDate = recent.lastUse(usageNames(entry.name, id, program));
        if (!InstalledAppEntry::isUsableDate(entry.lastUsedDate))
            entry.lastUsedDate.reset();
    };
    // Loaded only now, since the Flatpak and snap folders had to be added to dataFolders first.
    const DesktopApplicationIndex index = DesktopApplicationIndex::load(dataFolders, m_roots.searchPath, m_roots.locale);
    // Both size fields get the one measurement, with its mark when it is only a lower bound. The
    // package branch does not use this and takes dpkg's installed size.
    auto measure = [&](const QString& trusted, const QString& path, InstalledAppEntry& entry) {
        const ItemSize size = AppFileFacts::measure(*m_fs, trusted, path);
        entry.binarySizeBytes = size.bytes;
        entry.totalSizeBytes = size.bytes;
        entry.sizeIsLowerBound = size.isLowerBound;
    };

    for (const DesktopApplication& application : index.applications()) {
        if (application.noDisplay)
            continue; // handlers and helpers, not applications a user opens
        InstalledAppEntry entry;
        entry.name = application.name;
        entry.bundleIdentifier = application.id;
        entry.desktopEntryPath = application.entryPath;
        const QString executable = application.executable.value_or(QString());
        const QString entryPath = application.entryPath;

        // The branches run from the most specific place to the least. Flatpak, snap and dpkg are
        // recognised by where the entry file lies or who owns it, and just then does the program
        // count; an entry owned by a package is thus a package even when it runs an AppImage.
        const auto flatpakExport = std::find_if(flatpakExports.cbegin(), flatpakExports.cend(),
                                                [&](const QString& folder) { return isUnder(entryPath, folder); });
        if (flatpakExport != flatpakExports.cend()) {
            // The entry's id is the application's id, or begins with it
            // (org.example.App.Tool belongs to org.example.App).
            const FlatpakDeployment* owner = nullptr;
            // The longest matching id wins, so with both org.example.App and org.example.App.Tool
            // installed the tool's entry goes to the latter. The added dot keeps org.example.Apple
            // away from org.example.App.
            for (const FlatpakDeployment& flatpak : flatpaks) {
                if ((application.id == flatpak.id || application.id.startsWith(flatpak.id + QLatin1Char('.')))
                    && (!owner || flatpak.id.size() > owner->id.size()))
                    owner = &flatpak;
            }
            if (!owner)
                continue; // an export left behind by a removed Flatpak
            entry.source = AppSource::flatpak;
            entry.packageName = owner->id;
            entry.isUserInstallation = owner->isUser;
            entry.version = owner->version;
            // The location is the application's whole folder, while the size and the date come
            // from the active commit alone.
            entry.bundleURL = QUrl::fromLocalFile(owner->appFolder);
            measure(owner->active, owner->active + QStringLiteral("/files"), entry);
            entry.installDate = modifiedDate(owner->active);
            if (!owner->command.isEmpty())
                entry.architecture = AppFileFacts::architectureOfProgram(owner->active + QStringLiteral("/files/bin/") + owner->command);
        } else if (!snapEntries.isEmpty() && isUnder(entryPath, snapEntries)) {
            // Snap entries are named snap_application, so "editor_viewer" belongs to the snap
            // "editor". An id without '_' is taken whole.
            const QString snapName = application.id.section(QLatin1Char('_'), 0, 0);
            const auto snap = std::find_if(snaps.cbegin(), snaps.cend(), [&](const SnapDeployment& s) { return s.name == snapName; });
            if (snap == snaps.cend())
                continue;
            entry.source = AppSource::snap;
            entry.packageName = snap->name;
            entry.version = snap->version;
            entry.bundleURL = QUrl::fromLocalFile(snap->folder);
            // The size and date are those of the image file, such as "editor_42.snap", not of the
            // mounted folder.
            const QString file = m_roots.snapsFolder + QLatin1Char('/') + snap->name + QLatin1Char('_') + snap->revision + QStringLiteral(".snap");
            measure(m_roots.snapsFolder, file, entry);
            entry.installDate = modifiedDate(file);
        } else if (const DpkgPackage* package = dpkg->ownerOf(entryPath)) {
            entry.source = AppSource::package;
            entry.packageName = package->name;
            entry.version = package->version;
            // A package's files are spread over the system, so the desktop entry itself stands for
            // its location.
            entry.bundleURL = QUrl::fromLocalFile(entryPath);
            entry.binarySizeBytes = package->installedSizeBytes;
            entry.totalSizeBytes = package->installedSizeBytes;
            entry.installDate = package->installDate;
            entry.isSystemApp = package->essential || package->priority == QLatin1String("required")
                                || package->priority == QLatin1String("important");
            entry.architecture = AppFileFacts::architectureOfProgram(executable);
            if (!isSharedLauncher(executable))
                entry.executablePath = executable;
        } else if (appImages.contains(executable)) {
            // Claimed files leave the list, or the last loop would add the same AppImage a second
            // time.
            appImages.removeAll(executable);
            entry.source = AppSource::appImage;
            entry.version = appImageNameAndVersion(QFileInfo(executable).fileName()).second;
            entry.bundleURL = QUrl::fromLocalFile(executable);
            entry.executablePath = executable;
            measure(m_roots.appImageFolder, executable, entry);
            entry.installDate = modifiedDate(executable);
            entry.architecture = AppFileFacts::architectureOfProgram(executable);
        } else {
            entry.source = AppSource::direct;
            if (!isSharedLauncher(executable))
                entry.executablePath = executable;
            entry.architecture = AppFileFacts::architectureOfProgram(executable);
            // With a folder of its own the whole program is measured and dated; otherwise there is
            // just the desktop entry to point at, and the size is that of the entry file.
            if (application.installFolder) {
                // The program's own folder is the application.
                entry.bundleURL = QUrl::fromLocalFile(*application.installFolder);
                measure(*application.installFolder, *application.installFolder, entry);
                entry.installDate = modifiedDate(*application.installFolder);
            } else {
                entry.bundleURL = QUrl::fromLocalFile(entryPath);
                measure(QFileInfo(entryPath).path(), entryPath, entry);
                entry.installDate = modifiedDate(entryPath);
            }
        }
        // The id comes from the bundle path, so it can be set only after a branch has filled
        // bundleURL.
        entry.id = entry.bundlePath();
        // A shared launcher's name (flatpak, env) says nothing of this application.
        lastUse(entry, application.id, isSharedLauncher(executable) ? QString() : executable);
        // The earlier verdict is kept: a package marked essential, required or important stays a
        // system application whatever the id and path tests say.
        entry.isSystemApp = entry.isSystemApp || isSystemApplication(entry.bundleIdentifier, entry.bundlePath());
        if (!InstalledAppEntry::isUsableDate(entry.installDate))
            entry.installDate.reset();
        append(catalogue, entry);
    }

    // AppImages no desktop entry names: the file is the whole application.
    for (const QString& file : appImages) {
        InstalledAppEntry entry;
        const auto [name, version] = appImageNameAndVersion(QFileInfo(file).fileName());
        entry.name = name;
        // There is no desktop entry to supply an id, so one is made from the normalised name
        // behind a fixed prefix.
        entry.bundleIdentifier = QStringLiteral("unknown.") + CleanerSafetyPolicy::normalizeForMatching(name);
        entry.version = version;
        entry.source = AppSource::appImage;
        entry.bundleURL = QUrl::fromLocalFile(file);
        entry.id = file;
        entry.executablePath = file;
        measure(m_roots.appImageFolder, file, entry);
        entry.installDate = modifiedDate(file);
        if (!InstalledAppEntry::isUsableDate(entry.installDate))
            entry.installDate.reset();
        // The id is passed empty, which leaves the display name and the file's name to find the
        // last use.
        lastUse(entry, QString(), file);
        entry.architecture = AppFileFacts::architectureOfProgram(file);
        append(catalogue, entry);
    }
    return catalogue;
}

} // namespace quorvel
