/*
 * Measures junk and large files and removes or trashes them, working through opened folder
 * handles. Requests queue a matching "Now" method on the serial executor, except moveToTrash(),
 * which runs on the global thread pool. An operation builds its own safety policy from a freshly
 * checked profile, so a clean takes nothing over from an earlier scan. Scan and clean share
 * isCleanableEntry() for caches and findTemporaryFiles() for temporary files, so both choose by
 * the same tests. A clean passes one TreeRemover through its steps; it carries the stop state and
 * the byte total that becomes the answer.
 */
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"

#include "QuorvelKit/Cleaner/CleanerError.h"
#include "QuorvelKit/Cleaner/CleanerFolders.h"
#include "QuorvelKit/Cleaner/TemporaryFileSweep.h"
#include "QuorvelKit/Cleaner/TreeRemover.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"

#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>

namespace quorvel {
namespace {

// Appended to an item's name to reach its record, and cut off again to get from a record back to
// its item.
const char* const trashInfoSuffix = ".trashinfo";

// Translates the texts as the category is built; callers mark theirs with QT_TRANSLATE_NOOP so
// that the translation tools still find the literals.
JunkCategory makeCategory(const char* id, const char* title, const char* detail, const char* icon)
{
    JunkCategory category;
    category.id = QLatin1String(id);
    category.title = kit::tr(title);
    category.detail = kit::tr(detail);
    category.icon = QLatin1String(icon);
    return category;
}

// A placeholder that keeps its position in the list. cleanCategoriesNow() has no branch for these
// ids, so asking to clean one removes nothing.
JunkCategory unavailableCategory(const char* id, const char* title, const char* icon)
{
    JunkCategory category = makeCategory(id, title, QT_TRANSLATE_NOOP("Quorvel", "Not available on Linux"), icon);
    category.isSelected = false;
    category.isAvailable = false;
    return category;
}

// The folder-size rule: what lies below one folder entry, hidden items
// skipped, at most `cap` items looked at.
quint64 measureEntry(FsOps& fs, int parentFd, const QByteArray& name, quint64 cap)
{
    struct stat status{};
    if (fs.statAt(parentFd, name, status, false) != 0 || !S_ISDIR(status.st_mode))
        return 0; // a plain file has nothing below it
    // A folder on another device is a mount point: it counts as 0, in keeping with the rule that
    // removals stay on one file system.
    struct stat parent{};
    if (fs.statDescriptor(parentFd, parent) != 0 || parent.st_dev != status.st_dev)
        return 0;
    const DirectoryHandle folder = cleaner::openSameDirectoryAt(fs, parentFd, name, status);
    if (!folder.isOpen())
        return 0;
    // The cap holds for one entry, not for the whole cache folder: three big entries may cost up
    // to 3 x 10,000 looked-at items.
    WalkOptions options;
    options.itemCap = cap;
    return FileTreeWalker(fs).walk(folder.fd(), options).bytes;
}

// Reads the whole folder before the caller acts, so removing entries does not disturb the loop
// over them. A failed read drops what was read so far and looks like an empty folder.
QList<DirectoryEntry> listing(FsOps& fs, int fd)
{
    QList<DirectoryEntry> entries;
    if (fs.readDirectory(fd, entries, 0) != 0)
        entries.clear();
    return entries;
}

// Adds up the entries that pass the same test cleanCaches() applies. A cache folder that cannot be
// opened measures 0 rather than failing the scan.
quint64 measureCaches(const CleanerSafetyPolicy& policy, FsOps& fs, const QString& cacheHome, const QSet<QString>& keys)
{
    const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, policy.profile().home, cacheHome);
    if (!folder.isOpen())
        return 0;
    quint64 total = 0;
    for (const DirectoryEntry& entry : listing(fs, folder.fd())) {
        // The decoded text serves the name tests only; file system calls take the raw bytes of
        // entry.name, so a name that does not decode well still reaches its own file.
        const QString path = cacheHome + QLatin1Char('/') + cleaner::nameText(entry.name);
        if (SystemCleanerEngine::isCleanableEntry(policy, path, keys))
            total += measureEntry(fs, folder.fd(), entry.name, SystemCleanerEngine::folderItemCap);
    }
    return total;
}

// Removes the entries that pass the test, one at a time. An entry that fails to go does not end
// the loop; the remover's totals tell what was really freed.
void cleanCaches(const CleanerSafetyPolicy& policy, FsOps& fs, TreeRemover& remover, const QString& cacheHome,
                 const QSet<QString>& keys)
{
    const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, policy.profile().home, cacheHome);
    if (!folder.isOpen())
        return;
    for (const DirectoryEntry& entry : listing(fs, folder.fd())) {
        // Asked before each entry, so a stop leaves the remaining ones untouched.
        if (remover.isStopped())
            return;
        const QString path = cacheHome + QLatin1Char('/') + cleaner::nameText(entry.name);
        if (!SystemCleanerEngine::isCleanableEntry(policy, path, keys))
            continue;
        // The status is taken just before the removal and handed to the remover; an entry that
        // vanished since the listing is passed over.
        struct stat status{};
        if (fs.statAt(folder.fd(), entry.name, status, false) == 0)
            remover.removeEntry(folder.fd(), entry.name, status);
    }
}

// Gives an empty handle when the Trash itself is not open or the part cannot be opened, so callers
// can chain the two steps and check just the last handle.
DirectoryHandle openTrashPart(FsOps& fs, const DirectoryHandle& trash, const char* part)
{
    if (!trash.isOpen())
        return {};
    const int fd = fs.openDirectoryAt(trash.fd(), QByteArray(part), false);
    return fd < 0 ? DirectoryHandle() : DirectoryHandle(fs, fd);
}

struct TrashMeasure {
    quint64 bytes = 0;
    quint64 items = 0;
};

TrashMeasure measureTrash(const CleanerSafetyPolicy& policy, FsOps& fs, const QString& trashPath)
{
    const DirectoryHandle trash = cleaner::openDirectoryBeneath(fs, policy.profile().home, trashPath);
    const DirectoryHandle files = openTrashPart(fs, trash, "files");
    if (!files.isOpen())
        return {};
    // Trashed items keep their names, hidden ones too: all of them count.
    TrashMeasure measure;
    // Counts direct entries only: a trashed folder holding 50 files adds 1 here, while its files'
    // bytes come from the walk below.
    measure.items = static_cast<quint64>(listing(fs, files.fd()).size());
    WalkOptions options;
    options.skipHidden = false;
    // One cap for the whole Trash, unlike the caches: past 10,000 items the byte size is a lower
    // bound.
    options.itemCap = SystemCleanerEngine::folderItemCap;
    measure.bytes = FileTreeWalker(fs).walk(files.fd(), options).bytes;
    return measure;
}

// Empties the Trash: every trashed item, then its info record, then info
// records whose item is gone, then the folder-size cache of the Trash.
void emptyTrash(const CleanerSafetyPolicy& policy, FsOps& fs, TreeRemover& remover, const QString& trashPath)
{
    const DirectoryHandle trash = cleaner::openDirectoryBeneath(fs, policy.profile().home, trashPath);
    if (!trash.isOpen())
        return;
    const DirectoryHandle files = openTrashPart(fs, trash, "files");
    const DirectoryHandle info = openTrashPart(fs, trash, "info");
    // Takes the item's name, so "photo.jpg" leads to the record "photo.jpg.trashinfo". Something
    // of that name that is not a regular file stays.
    auto removeInfoOf = [&](const QByteArray& name) {
        if (!info.isOpen())
            return;
        const QByteArray record = name + trashInfoSuffix;
        struct stat status{};
        if (fs.statAt(info.fd(), record, status, false) == 0 && S_ISREG(status.st_mode))
            remover.removeEntry(info.fd(), record, status);
    };
    if (files.isOpen()) {
        for (const DirectoryEntry& entry : listing(fs, files.fd())) {
            if (remover.isStopped())
                return; // the item removed last went with its record
            struct stat status{};
            if (fs.statAt(files.fd(), entry.name, status, false) != 0)
                continue;
            // The record goes only after its item did. It holds the place the item came from, so
            // an item that could not be removed can still be restored.
            if (remover.removeEntry(files.fd(), entry.name, status))
                removeInfoOf(entry.name);
        }
    }
    if (remover.isStopped())
        return;
    if (info.isOpen()) {
        // Listed after the items were handled, so records removed along with their items no longer
        // show up.
        for (const DirectoryEntry& entry : listing(fs, info.fd())) {
            if (!entry.name.endsWith(trashInfoSuffix))
                continue;
            // Cuts the 10 characters of the suffix: "a.txt.trashinfo" gives "a.txt".
            const QByteArray itemName = entry.name.chopped(int(qstrlen(trashInfoSuffix)));
            struct stat item{};
            // Of the errors statAt() can answer, only -ENOENT shows that the item is gone; after
            // another one, such as a denied access, the record stays.
            const bool itemGone = !files.isOpen() || fs.statAt(files.fd(), itemName, item, false) == -ENOENT;
            if (itemGone)
                removeInfoOf(itemName);
        }
    }
    struct stat sizes{};
    if (fs.statAt(trash.fd(), QByteArrayLiteral("directorysizes"), sizes, false) == 0 && S_ISREG(sizes.st_mode))
        remover.removeEntry(trash.fd(), QByteArrayLiteral("directorysizes"), sizes);
}

// The profile of this operation, once its home folder proved usable.
CleanerProfile usableProfile(const std::function<CleanerProfile()>& read, FsOps& fs)
{
    CleanerProfile profile = read();
    if (!CleanerFolders::isUsableHome(profile, fs))
        throw CleanerError(CleanerError::Reason::homeUnusable, profile.home);
    return profile;
}

// The leftovers of the temporary folder as the processes stand now; none
// when the processes cannot be seen.
TemporaryFileSweep::Finding findTemporaryFiles(const CleanerSafetyPolicy& policy, FsOps& fs, OpenFileSource& openFiles, Date now)
{
    // Without a view of the processes there is no telling which files are in use, so an empty
    // finding is the cautious answer.
    const std::optional<ProcessFileSnapshot> processes = openFiles.snapshot();
    if (!processes)
        return {};
    // Scan and clean get the same two limits, 500 MiB and 10,000 items, so a clean works within
    // the bounds the shown size was measured in.
    return TemporaryFileSweep::find(policy, fs, *processes, now,
                                    {SystemCleanerEngine::temporaryFilesCapBytes, SystemCleanerEngine::folderItemCap});
}

// Joins whole seconds and nanoseconds: 1000 s and 500,000,000 ns give 1000.5.
Date modificationDate(const struct stat& status)
{
    return Date::fromUnixSeconds(static_cast<double>(status.st_mtim.tv_sec) + static_cast<double>(status.st_mtim.tv_nsec) / 1e9);
}

// Lower-cased text after the last dot: "Backup.TAR.GZ" gives "gz". A name without a dot (-1) or
// with just a leading one, like ".profile" (0), has no extension.
QString extensionOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot <= 0 ? QString() : name.mid(dot + 1).toLower();
}

} // namespace

SystemCleanerEngine::SystemCleanerEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.system"), "cleaner.junk"))
{
    // Scans and cleans now and then, leaving nothing on the thread: it goes between them.
    m_executor->endThreadWhenIdle();
}

SystemCleanerEngine::~SystemCleanerEngine() = default;

// Entries must be lower case and without a dot, since they are compared with what extensionOf()
// returns. Only the last extension counts, so "src.tar.gz" matches through "gz". The list is built
// once and lives as long as the program, which makes returning a reference sound.
const QStringList& SystemCleanerEngine::disposableExtensions()
{
    // Disk images, installers and archives; with the Linux package and image kinds.
    static const QStringList list{
        QStringLiteral("dmg"), QStringLiteral("pkg"), QStringLiteral("iso"), QStringLiteral("zip"),
        QStringLiteral("tar"), QStringLiteral("gz"), QStringLiteral("tgz"), QStringLiteral("ipa"),
        QStringLiteral("deb"), QStringLiteral("rpm"), QStringLiteral("appimage"), QStringLiteral("xz")};
    return list;
}

// Both forms are kept because cache folders may be named after either: "org.example.Editor" and
// "Editor" give "org.example.editor" and "editor". Missing and empty values are left out, as every
// name contains the empty string and such a key would match all entries.
QSet<QString> SystemCleanerEngine::runningApplicationKeys(const QList<RunningApplication>& applications)
{
    QSet<QString> keys;
    for (const RunningApplication& application : applications) {
        for (const std::optional<QString>& key : {application.bundleIdentifier, application.localizedName}) {
            if (key && !key->isEmpty())
                keys.insert(key->toLower());
        }
    }
    return keys;
}

// Refuses on the first test that matches and accepts what is left. The policy sees the full path;
// the later tests look at the lower-cased last component alone, so a new word or suffix must be
// written in lower case.
bool SystemCleanerEngine::isCleanableEntry(const CleanerSafetyPolicy& policy, const QString& path, const QSet<QString>& keys)
{
    if (policy.isProtected(path))
        return false;
    const QString n = path.section(QLatin1Char('/'), -1).toLower();
    if (CleanerSafetyPolicy::isBrowserOrSecretName(n))
        return false;
    // Databases, sockets and locks are matched by the end of the name: "index.db" is kept,
    // "index.db.old" is not caught here.
    for (const char* suffix : {".db", ".sqlite", ".wal", ".shm", ".sock", ".lock"}) {
        if (n.endsWith(QLatin1String(suffix)))
            return false;
    }
    // Matched anywhere in the name, so "old-cookies-2" is kept too.
    for (const char* word : {"cookies", "keychain", "safari"}) {
        if (n.contains(QLatin1String(word)))
            return false;
    }
    // The entry's name must contain the whole key. This errs towards keeping: with "mail" running,
    // "mailbox-index" stays as well. The other direction does not count: "editor" is not held back
    // by "org.example.editor", only by the key "editor".
    for (const QString& key : keys) {
        if (!key.isEmpty() && n.contains(key))
            return false; // the application is in use
    }
    return true;
}

QFuture<QList<JunkCategory>> SystemCleanerEngine::scanJunk()
{
    // The task holds a bare `this`, which is why the executor has to finish its queue before the
    // other members are destroyed.
    return m_executor->submit([this] { return scanJunkNow(); });
}

// Walks each folder to largeFileItemCap items and drops the note that a walk stopped early;
// scanLargestFilesWithin() passes that note on.
QFuture<QList<LargeFileEntry>> SystemCleanerEngine::scanLargestFiles(quint64 minimumSizeBytes, qint64 limit)
{
    return m_executor->submit(
        [this, minimumSizeBytes, limit] { return scanLargestFilesNow(minimumSizeBytes, limit, largeFileItemCap).files; });
}

QFuture<LargeFileScan> SystemCleanerEngine::scanLargestFilesWithin(quint64 minimumSizeBytes, qint64 limit, quint64 itemCap)
{
    return m_executor->submit(
        [this, minimumSizeBytes, limit, itemCap] { return scanLargestFilesNow(minimumSizeBytes, limit, itemCap); });
}

QFuture<JunkCategory> SystemCleanerEngine::scanTrash()
{
    return m_executor->submit([this] {
        FsOps& fs = *m_dependencies.fs;
        // Built inside the task, so the profile is read when the task runs and not when it was
        // queued.
        const CleanerSafetyPolicy policy(usableProfile(m_dependencies.profile, fs), fs);
        return scanTrashNow(policy);
    });
}

// The task keeps its own copy of the shared pointer, so the flag outlives the clean even if the
// caller lets go of it. Without a flag the remover gets a null pointer.
QFuture<quint64> SystemCleanerEngine::cleanCategories(const QSet<QString>& ids, std::shared_ptr<const std::atomic<bool>> stop)
{
    return m_executor->submit([this, ids, stop] { return cleanCategoriesNow(ids, stop.get()); });
}

// Serves scanTrash() and scanJunkNow() alike, so both report the same figures for the same Trash.
// When no Trash folder is resolved, the category comes back as made, with no folder named.
JunkCategory SystemCleanerEngine::scanTrashNow(const CleanerSafetyPolicy& policy)
{
    FsOps& fs = *m_dependencies.fs;
    const CleanerFolders folders = CleanerFolders::resolve(policy, fs);
    JunkCategory trash = makeCategory(JunkCategory::trashId, QT_TRANSLATE_NOOP("Quorvel", "Trash Bin"),
                                      QT_TRANSLATE_NOOP("Quorvel", "Deleted files waiting in Trash"), "trash.fill");
    if (folders.trash) {
        const TrashMeasure measure = measureTrash(policy, fs, *folders.trash);
        trash.sizeBytes = measure.bytes;
        trash.itemCount = measure.items;
        trash.folders = {*folders.trash};
    }
    return trash;
}

// Uses one policy and one set of folders for all categories, so they describe the same user and
// home. A folder that is not resolved leaves its category in place with nothing measured, which
// keeps the order of the list.
QList<JunkCategory> SystemCleanerEngine::scanJunkNow()
{
    FsOps& fs = *m_dependencies.fs;
    const CleanerSafetyPolicy policy(usableProfile(m_dependencies.profile, fs), fs);
    const CleanerFolders folders = CleanerFolders::resolve(policy, fs);
    const QSet<QString> keys = runningApplicationKeys(m_dependencies.runningApplications());

    JunkCategory caches = makeCategory(JunkCategory::userCachesId, QT_TRANSLATE_NOOP("Quorvel", "Application Caches"),
                                       QT_TRANSLATE_NOOP("Quorvel", "Temporary app caches and stale web data"),
                                       "shippingbox.fill");
    if (folders.cacheHome) {
        caches.sizeBytes = measureCaches(policy, fs, *folders.cacheHome, keys);
        caches.folders = {*folders.cacheHome};
    }

    const JunkCategory trash = scanTrashNow(policy);

    JunkCategory temporary = makeCategory(JunkCategory::temporaryFilesId, QT_TRANSLATE_NOOP("Quorvel", "Temporary Files"),
                                          QT_TRANSLATE_NOOP("Quorvel", "System temporary cache files"),
                                          "clock.arrow.circlepath");
    const TemporaryFileSweep::Finding leftovers = findTemporaryFiles(policy, fs, *m_dependencies.openFiles, m_dependencies.now());
    temporary.sizeBytes = leftovers.bytes;
    temporary.folders = leftovers.folders;
    temporary.isSelected = false;

    return {caches,
            unavailableCategory(JunkCategory::appLogsId, QT_TRANSLATE_NOOP("Quorvel", "System & App Logs"), "doc.text.fill"),
            unavailableCategory(JunkCategory::xcodeJunkId, QT_TRANSLATE_NOOP("Quorvel", "Developer Junk"), "hammer.fill"),
            trash, temporary};
}

// Collects every file that is big enough from all roots, and sorts and cuts only at the end, since
// the largest may lie in the last root. A limit of 0 or less answers an empty scan before the home
// folder is checked, so it does not fail.
LargeFileScan SystemCleanerEngine::scanLargestFilesNow(quint64 minimumSizeBytes, qint64 limit, quint64 itemCap)
{
    if (limit <= 0)
        return {};
    LargeFileScan scan;
    FsOps& fs = *m_dependencies.fs;
    const CleanerSafetyPolicy policy(usableProfile(m_dependencies.profile, fs), fs);
    QList<LargeFileEntry> entries;
    for (const QString& root : CleanerFolders::largeFileRootsOf(policy)) {
        const Date now = m_dependencies.now();
        const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, policy.profile().home, root);
        if (!folder.isOpen())
            continue;
        WalkOptions options;
        // Applies to each root anew: with a cap of 30,000, two roots may cost 60,000 looked-at
        // items.
        options.itemCap = itemCap;
        options.wantsPaths = true;
        // Captures locals by reference, which holds because the walk below ends before they go out
        // of scope.
        options.onFile = [&](const WalkedFile& file) {
            // st_size is signed; clamping keeps a negative value from turning into a huge unsigned
            // size that would top the list.
            const quint64 size = static_cast<quint64>(std::max<off_t>(file.status.st_size, 0));
            if (size < minimumSizeBytes)
                return;
            LargeFileEntry entry;
            entry.id = root + QLatin1Char('/') + cleaner::nameText(file.relativePath.toByteArray());
            entry.url = QUrl::fromLocalFile(entry.id);
            entry.sizeBytes = size;
            entry.modifiedAt = modificationDate(file.status);
            // Needs both the extension and the age: an "iso" changed 40 days ago (3,456,000 s)
            // qualifies, one changed 10 days ago (864,000 s) does not, nor does one at exactly 30
            // days.
            entry.isProbablyDisposable = disposableExtensions().contains(extensionOf(entry.name()))
                && now.secondsSince(*entry.modifiedAt) > disposableAgeSeconds;
            entries.append(entry);
        };
        // One capped walk is enough to mark the scan; a later root walked to its end does not
        // clear the mark.
        if (FileTreeWalker(fs).walk(folder.fd(), options).capped)
            scan.stoppedAfterItems = itemCap;
    }
    // Stable, so files of equal size stay in the order they were found.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LargeFileEntry& a, const LargeFileEntry& b) { return a.sizeBytes > b.sizeBytes; });
    if (entries.size() > limit)
        entries.resize(limit);
    scan.files = std::move(entries);
    return scan;
}

// Runs the chosen steps in a fixed order: caches, Trash, temporary files. Unknown ids are ignored,
// and an empty set answers 0 before the home and root checks can throw.
quint64 SystemCleanerEngine::cleanCategoriesNow(const QSet<QString>& ids, const std::atomic<bool>* stop)
{
    if (ids.isEmpty())
        return 0;
    FsOps& fs = *m_dependencies.fs;
    const CleanerSafetyPolicy policy(usableProfile(m_dependencies.profile, fs), fs);
    if (policy.profile().privileged)
        throw CleanerError(CleanerError::Reason::runningAsRoot);
    const CleanerFolders folders = CleanerFolders::resolve(policy, fs);
    TreeRemover remover(fs, policy, stop);
    if (ids.contains(QLatin1String(JunkCategory::userCachesId)) && folders.cacheHome) {
        // Read now rather than taken from a scan, so an application started since then still
        // protects its cache.
        const QSet<QString> keys = runningApplicationKeys(m_dependencies.runningApplications());
        cleanCaches(policy, fs, remover, *folders.cacheHome, keys);
    }
    // Needs no stop check here: emptyTrash() asks before its first item and again before it looks
    // for leftover records.
    if (ids.contains(QLatin1String(JunkCategory::trashId)) && folders.trash)
        emptyTrash(policy, fs, remover, *folders.trash);
    // Checked up front because the search and the process snapshots would otherwise run for
    // nothing after a stop.
    if (ids.contains(QLatin1String(JunkCategory::temporaryFilesId)) && !remover.isStopped()) {
        // Found afresh, then each file held against a newer look at the
        // processes right before the removals.
        const TemporaryFileSweep::Finding leftovers = findTemporaryFiles(policy, fs, *m_dependencies.openFiles, m_dependencies.now());
        // Skipped when nothing was found. If this second look fails, `latest` is empty and no
        // temporary file is removed.
        const std::optional<ProcessFileSnapshot> latest = leftovers.files.isEmpty() ? std::nullopt : m_dependencies.openFiles->snapshot();
        if (latest)
            TemporaryFileSweep::remove(policy, fs, remover, leftovers, *latest, m_dependencies.now());
    }
    // The total of all steps, also after a stop partway through.
    return remover.totals().bytesFreed;
}

// Checks the path again by itself, since the file may have changed after the scan that listed it.
// Failures reach the caller through the future, not as exceptions from this call.
QFuture<void> SystemCleanerEngine::moveToTrash(const QString& path)
{
    // Shared because a QPromise can only be moved, while the task and this function both need it.
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    // The wait for the Trash happens off the executor, so other requests run meanwhile.
    QThreadPool::globalInstance()->start([promise, path, dependencies = m_dependencies] {
        try {
            FsOps& fs = *dependencies.fs;
            const CleanerSafetyPolicy policy(usableProfile(dependencies.profile, fs), fs);
            if (policy.profile().privileged)
                throw CleanerError(CleanerError::Reason::runningAsRoot, path);
            // The folder test, the file check and the move below all use this cleaned path, so
            // what was tested is what gets moved; errors name the path as given.
            const QString clean = cleaner::cleanAbsolutePath(path);
            const QStringList roots = CleanerFolders::largeFileRootsOf(policy);
            const bool inRoot = std::any_of(roots.cbegin(), roots.cend(),
                                            [&clean](const QString& root) { return cleaner::isInside(clean, root); });
            if (clean.isEmpty() || !inRoot)
                throw CleanerError(CleanerError::Reason::notInUserFolders, path);
            // Every folder from the home folder down must still be a real
            // folder, and the item a regular file.
            const QString parent = clean.left(clean.lastIndexOf(QLatin1Char('/')));
            const DirectoryHandle folder = cleaner::openDirectoryBeneath(fs, policy.profile().home, parent);
            struct stat status{};
            // The order matters: the handle is used only once it is known to be open, and st_mode
            // is read only after statAt() filled the status.
            if (!folder.isOpen()
                || fs.statAt(folder.fd(), cleaner::nameBytes(clean.section(QLatin1Char('/'), -1)), status, false) != 0
                || !S_ISREG(status.st_mode))
                throw CleanerError(CleanerError::Reason::itemChanged, path);
            dependencies.moveItemToTrash(clean, trashTimeoutSeconds);
        } catch (...) {
            // Carries the failure to whoever waits on the future; an exception must not leave the
            // pool's task.
            promise->setException(std::current_exception());
        }
        // Reached after success and failure alike, so a waiting caller is always released.
        promise->finish();
    });
    return future;
}

} // namespace quorvel
