/*
 * Finds items in a few folders of the home folder that match nothing installed, and moves selected
 * ones to the Trash. The public calls only queue work on the serial executor. A scan turns the
 * catalogue into lower-case lookup sets, tests each candidate's name against them, and groups and
 * sorts what remains. Cleaning takes those groups back from the caller, reads the profile and
 * catalogue again and repeats the checks for each item, so it does not rely on the scan's verdict.
 */
#include "QuorvelKit/Cleaner/OrphanHunterEngine.h"

#include "QuorvelKit/Platform/AppFileFacts.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include <QHash>
#include <QLoggingCategory>

#include <fcntl.h>
#include <sys/stat.h>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcOrphans, "quorvel.cleaner.orphans")

struct OrphanCandidate {
    QString path;
    QByteArray name;
    struct stat status{};
};

// The direct children of a scanned folder, reached from the home folder
// through real folders only; links and special files are never candidates.
QList<OrphanCandidate> candidatesIn(FsOps& fs, const QString& home, const QString& folder)
{
    // A folder that is absent or cannot be read gives an empty list, so a user without one of the
    // scanned folders still gets the results of the others.
    QList<OrphanCandidate> candidates;
    const DirectoryHandle handle = cleaner::openDirectoryBeneath(fs, home, folder);
    if (!handle.isOpen())
        return candidates;
    QList<DirectoryEntry> entries;
    if (fs.readDirectory(handle.fd(), entries, 0) != 0)
        return candidates;
    for (const DirectoryEntry& entry : entries) {
        if (entry.name.startsWith('.'))
            continue;
        OrphanCandidate candidate;
        candidate.name = entry.name;
        candidate.path = folder + QLatin1Char('/') + cleaner::nameText(entry.name);
        // The look goes through the open folder handle and the raw name, so it describes the entry
        // in the folder that was just checked, even if the path leads elsewhere by now.
        if (fs.statAt(handle.fd(), entry.name, candidate.status, false) != 0)
            continue;
        if (!S_ISDIR(candidate.status.st_mode) && !S_ISREG(candidate.status.st_mode))
            continue;
        candidates.append(candidate);
    }
    return candidates;
}

bool orphanItemIsThere(FsOps& fs, const QString& path)
{
    struct stat status{};
    return fs.statAt(AT_FDCWD, cleaner::nameBytes(path), status, false) == 0;
}

} // namespace

const QList<OrphanHunterEngine::ScannedFolder>& OrphanHunterEngine::scannedFolders()
{
    static const QList<ScannedFolder> folders{
        {".var/app", "Sandbox Container"},
        {".cache", "Caches"},
        {"snap", "Snap Data"},
    };
    return folders;
}

OrphanHunterEngine::Installed OrphanHunterEngine::installedFrom(const ApplicationCatalogue& catalogue)
{
    Installed installed;
    // Fills two containers in step: the set answers exact lookups and drops duplicates, the list
    // serves the prefix comparison and the vendor check in isAccountedFor(). An identifier added
    // to only one of them would be missed by the other test.
    auto addIdentifier = [&](const QString& id) {
        const QString lower = id.toLower();
        if (!lower.isEmpty() && !installed.identifiers.contains(lower)) {
            installed.identifiers.insert(lower);
            installed.identifierList.append(lower);
        }
    };
    for (const InstalledAppEntry& application : catalogue.applications) {
        addIdentifier(application.bundleIdentifier);
        addIdentifier(application.packageName);
        const QString name = application.name.toLower();
        if (!name.isEmpty())
            installed.names.insert(name);
        const QString compact = CleanerSafetyPolicy::normalizeForMatching(application.name);
        if (!compact.isEmpty())
            installed.names.insert(compact);
    }
    for (const QString& name : catalogue.packageNames)
        addIdentifier(name);
    for (const QString& id : catalogue.flatpakIds)
        addIdentifier(id);
    for (const QString& name : catalogue.snapNames)
        addIdentifier(name);
    // Protected prefixes join the installed identifiers, so the same prefix rule keeps the folders
    // they cover.
    for (const QString& prefix : CleanerSafetyPolicy::protectedSystemPrefixes())
        addIdentifier(prefix);
    return installed;
}

// Each test can only answer true, which means the item is kept; an item is offered when none of
// them claims it. An empty name counts as accounted for.
bool OrphanHunterEngine::isAccountedFor(const QString& name, const Installed& installed)
{
    const QString lower = name.toLower();
    const QString compact = CleanerSafetyPolicy::normalizeForMatching(name);
    if (lower.isEmpty() || installed.identifiers.contains(lower))
        return true;
    // The prefix test works both ways. With "org.example.app" installed, "org.example.app.helper"
    // is kept because it starts with the identifier, and "org.example" because the identifier
    // starts with it. No dot is needed at the border, so "foo" also covers "foobar", which errs
    // towards keeping.
    for (const QString& id : installed.identifierList) {
        if (lower.startsWith(id) || id.startsWith(lower))
            return true;
    }
    // Display names must match whole, not by prefix, either lower-cased or in the compact form
    // that installedFrom() stored beside them.
    if (installed.names.contains(lower) || (!compact.isEmpty() && installed.names.contains(compact)))
        return true;
    if (lower.startsWith(QLatin1String("com.apple.")) || lower == QLatin1String("apple"))
        return true;
    if (CleanerSafetyPolicy::isBrowserOrSecretName(lower) || CleanerSafetyPolicy::desktopComponentNames().contains(lower))
        return true;
    // A vendor's folder shared by several applications stays while one of
    // them is installed.
    return !CleanerSafetyPolicy::isSafeToRemoveVendorDirectory(name, QString(), installed.identifierList);
}

OrphanHunterEngine::OrphanHunterEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.orphans"), "orphans"))
{
}

OrphanHunterEngine::~OrphanHunterEngine() = default;

QFuture<QList<OrphanLeftoverGroup>> OrphanHunterEngine::scanOrphans()
{
    // Drops the flag that tells an unreadable catalogue from an empty result. Callers that need
    // the difference use scan().
    return m_executor->submit([this] { return scanNow().groups; });
}

QFuture<OrphanScanResult> OrphanHunterEngine::scan()
{
    return m_executor->submit([this] { return scanNow(); });
}

QFuture<quint64> OrphanHunterEngine::cleanOrphans(const QList<OrphanLeftoverGroup>& groups)
{
    // The groups are captured by value, since the task may run after the caller's list has changed
    // or gone.
    return m_executor->submit([this, groups] { return cleanNow(groups); });
}

OrphanScanResult OrphanHunterEngine::scanNow()
{
    // A callback that was not set is treated like a catalogue that cannot be read.
    const std::optional<ApplicationCatalogue> catalogue =
        m_dependencies.catalogue ? m_dependencies.catalogue() : std::nullopt;
    if (!catalogue) {
        qCWarning(lcOrphans) << "the installed applications cannot be read: nothing is offered";
        return OrphanScanResult{{}, false};
    }
    const Installed installed = installedFrom(*catalogue);
    const CleanerProfile profile = m_dependencies.profile();
    FsOps& fs = *m_dependencies.fs;
    const CleanerSafetyPolicy policy(profile, fs);
    const QString home = cleaner::cleanAbsolutePath(profile.home);
    if (home.isEmpty() || home == QLatin1String("/"))
        return {};

    // A QHash has no dependable order, so `keys` remembers the order in which groups were first
    // met.
    QList<QString> keys;
    QHash<QString, QList<OrphanItemEntry>> byKey;
    for (const ScannedFolder& folder : scannedFolders()) {
        const QString folderPath = home + QLatin1Char('/') + QLatin1String(folder.relativePath);
        for (const OrphanCandidate& candidate : candidatesIn(fs, home, folderPath)) {
            const QString name = cleaner::nameText(candidate.name);
            if (policy.isProtected(candidate.path) || isAccountedFor(name, installed))
                continue;
            // Measuring waits until the name checks have passed, so items that are kept are never
            // measured.
            const quint64 size = AppFileFacts::measure(fs, home, candidate.path, sizeItemCap).bytes;
            if (size == 0)
                continue;
            // Joins both parts of the time into seconds: 100 s and 500000000 ns give 100.5. It is
            // the item's own time, not that of the files inside a folder.
            const Date modified = Date::fromUnixSeconds(double(candidate.status.st_mtim.tv_sec)
                                                        + double(candidate.status.st_mtim.tv_nsec) / 1e9);
            // Items with the same key share a group, so "org.example.App" found in both .var/app
            // and .cache becomes one group with two items.
            const QString key = OrphanLeftoverGroup::keyFor(name);
            if (!byKey.contains(key))
                keys.append(key);
            byKey[key].append(OrphanItemEntry(QUrl::fromLocalFile(candidate.path), name,
                                              QLatin1String(folder.category), size, modified, true));
        }
    }
    QList<OrphanLeftoverGroup> groups;
    for (const QString& key : keys) {
        // The two absent values let the group work out its total size and newest date itself.
        // Items start selected but their group does not, so nothing is cleaned until the group is
        // selected, and then all its items are included.
        const QList<OrphanItemEntry>& items = byKey[key];
        groups.append(OrphanLeftoverGroup(key, OrphanLeftoverGroup::titleFor(key), OrphanLeftoverGroup::subtitleFor(items.size()),
                                          items, std::nullopt, std::nullopt, false));
    }
    // Being stable, the sort leaves groups of equal size in the order they were found.
    std::stable_sort(groups.begin(), groups.end(), [](const OrphanLeftoverGroup& a, const OrphanLeftoverGroup& b) {
        return a.totalSizeBytes > b.totalSizeBytes;
    });
    return OrphanScanResult{groups, true};
}

quint64 OrphanHunterEngine::cleanNow(const QList<OrphanLeftoverGroup>& groups)
{
    const CleanerProfile profile = m_dependencies.profile();
    if (profile.privileged) {
        qCWarning(lcOrphans) << "refusing to clean as root";
        return 0;
    }
    // An item counts only when both it and its group are selected. Without such an item the
    // catalogue is not read at all.
    bool anySelected = false;
    for (const OrphanLeftoverGroup& group : groups) {
        for (const OrphanItemEntry& item : group.items)
            anySelected = anySelected || (group.isSelected && item.isSelected);
    }
    if (!anySelected)
        return 0;
    // What is installed now: an application installed since the scan claims
    // its folders back.
    const std::optional<ApplicationCatalogue> catalogue =
        m_dependencies.catalogue ? m_dependencies.catalogue() : std::nullopt;
    if (!catalogue)
        return 0;
    const Installed installed = installedFrom(*catalogue);
    FsOps& fs = *m_dependencies.fs;
    const CleanerSafetyPolicy policy(profile, fs);
    const QString home = cleaner::cleanAbsolutePath(profile.home);
    if (home.isEmpty() || home == QLatin1String("/"))
        return 0;

    quint64 freed = 0;
    for (const OrphanLeftoverGroup& group : groups) {
        if (!group.isSelected)
            continue;
        for (const OrphanItemEntry& item : group.items) {
            if (!item.isSelected)
                continue;
            // The path comes from the caller, so it is cleaned and split here.
            // "/home/u/.cache/foo" has its last slash at 14, giving the parent "/home/u/.cache"
            // and the name "foo". A slash at 0 would leave an empty parent, and -1 means there is
            // none.
            const QString path = cleaner::cleanAbsolutePath(item.path());
            const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
            if (path.isEmpty() || slash <= 0)
                continue;
            const QString parent = path.left(slash);
            const QString name = path.mid(slash + 1);
            // Still a real file or folder directly in a scanned folder, reached
            // through real folders, not protected and belonging to nothing.
            const bool inScannedFolder = std::any_of(scannedFolders().cbegin(), scannedFolders().cend(),
                                                     [&](const ScannedFolder& folder) {
                                                         return parent == home + QLatin1Char('/') + QLatin1String(folder.relativePath);
                                                     });
            // The parent has to equal a scanned folder exactly. For ~/.cache/foo/bar it is
            // ~/.cache/foo, so the item is passed over.
            if (!inScannedFolder || policy.isProtected(path) || isAccountedFor(name, installed))
                continue;
            const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, home, parent);
            struct stat status{};
            if (!folder.isOpen() || fs.statAt(folder.fd(), cleaner::nameBytes(name), status, false) != 0
                || (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)))
                continue; // gone, or made a link or something else since the scan
            // The size from the scan is used when there is one. It must be known before the move,
            // while the item is still in place.
            quint64 size = item.sizeBytes;
            if (size == 0)
                size = AppFileFacts::measure(fs, home, path, sizeItemCap).bytes;
            // Caught for each item, so one failure does not stop the rest.
            try {
                m_dependencies.moveItemToTrash(path, trashTimeoutSeconds);
            } catch (const std::exception& error) {
                qCWarning(lcOrphans) << "could not move to the Trash:" << path << error.what();
                continue;
            }
            if (!orphanItemIsThere(fs, path))
                freed += size;
        }
    }
    return freed;
}

} // namespace quorvel
