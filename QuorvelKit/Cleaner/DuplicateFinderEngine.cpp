#include "QuorvelKit/Cleaner/DuplicateFinderEngine.h"

#include "QuorvelKit/Cleaner/CleanerFolders.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/FileTreeWalker.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <openssl/evp.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcDuplicates, "quorvel.cleaner.duplicates")

namespace quorvel {
namespace {

struct FileSizeEntry {
    QString path;
    quint64 size = 0;
};

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

class ContentDigest {
public:
    ContentDigest() : m_context(EVP_MD_CTX_new(), &EVP_MD_CTX_free)
    {
        if (!m_context || EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) != 1)
            m_context.reset();
    }
    bool isValid() const { return m_context != nullptr; }
    bool add(const char* bytes, qint64 size)
    {
        return m_context && EVP_DigestUpdate(m_context.get(), bytes, static_cast<std::size_t>(size)) == 1;
    }
    std::optional<QString> hex()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!m_context || EVP_DigestFinal_ex(m_context.get(), digest, &length) != 1)
            return std::nullopt;
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
    }

private:
    DigestContext m_context;
};

// An open file that is still the regular file of the expected size.
class OpenedFile {
public:
    OpenedFile(FsOps& fs, const QByteArray& path, quint64 expectedSize) : m_fs(fs)
    {
        m_fd = fs.openFileAt(AT_FDCWD, path);
        struct stat status{};
        if (m_fd >= 0
            && (fs.statDescriptor(m_fd, status) != 0 || !S_ISREG(status.st_mode)
                || static_cast<quint64>(status.st_size) != expectedSize)) {
            fs.closeDescriptor(m_fd);
            m_fd = -1;
        }
    }
    ~OpenedFile()
    {
        if (m_fd >= 0)
            m_fs.closeDescriptor(m_fd); // a failed close changes nothing read
    }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

private:
    FsOps& m_fs;
    int m_fd = -1;
};

qint64 nanosecondsOf(const struct timespec& time)
{
    return static_cast<qint64>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Buckets in the order their first member was found, members in found order.
template <typename Key, typename T>
QList<QList<T>> bucketsOf(const QList<T>& items, const std::function<Key(const T&)>& keyOf)
{
    QHash<Key, qsizetype> indexOf;
    QList<QList<T>> buckets;
    for (const T& item : items) {
        const Key key = keyOf(item);
        auto found = indexOf.constFind(key);
        if (found == indexOf.constEnd()) {
            indexOf.insert(key, buckets.size());
            buckets.append({item});
        } else {
            buckets[*found].append(item);
        }
    }
    return buckets;
}

template <typename T>
QList<T> flattenShared(const QList<QList<T>>& buckets)
{
    QList<T> out;
    for (const QList<T>& bucket : buckets) {
        if (bucket.size() >= 2)
            out.append(bucket);
    }
    return out;
}

// Whether the path is still the file the scan saw: the same regular file
// (inode and device), size and modification time.
bool isAsScanned(FsOps& fs, const DuplicateFileEntry& entry)
{
    struct stat status{};
    return fs.statAt(AT_FDCWD, QFile::encodeName(entry.id), status, false) == 0 && S_ISREG(status.st_mode)
        && static_cast<quint64>(status.st_size) == entry.sizeBytes && static_cast<quint64>(status.st_ino) == entry.inode
        && static_cast<quint64>(status.st_dev) == entry.deviceID
        && nanosecondsOf(status.st_mtim) == entry.modifiedNanoseconds;
}

// Where a kept copy is best: each kind of folder by its user-folder key and
// by its name in a path, in the order a path's names are looked at.
struct FolderPreference {
    const char* userDirKey; // none: no user folder of its own
    const char* nameInPath;
    int rank;
};
constexpr FolderPreference folderPreferences[] = {
    {"DOCUMENTS", "/documents/", 0}, {"DESKTOP", "/desktop/", 1}, {"PICTURES", "/pictures/", 2},
    {"VIDEOS", "/videos/", 2},       {nullptr, "/movies/", 2},    {"MUSIC", "/music/", 2},
    {"DOWNLOAD", "/downloads/", 3},
};
constexpr int otherFolderRank = 4;

int digestThreadCount()
{
    return std::clamp(QThread::idealThreadCount() / 2, 1, DuplicateFinderEngine::maxDigestThreads);
}

} // namespace

DuplicateFinderEngine::DuplicateFinderEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.duplicate-finder"), "duplicates"))
{
}

DuplicateFinderEngine::~DuplicateFinderEngine() = default;

QFuture<QList<DuplicateGroup>> DuplicateFinderEngine::scanForDuplicates(std::optional<QStringList> roots,
                                                                         ProgressCallback progress)
{
    return m_executor->submit([this, roots = std::move(roots), progress = std::move(progress)] {
        return scanNow(roots, progress);
    });
}

QFuture<quint64> DuplicateFinderEngine::deleteDuplicates(const DuplicateGroup& group)
{
    return deleteDuplicates(QList<DuplicateGroup>{group});
}

QFuture<quint64> DuplicateFinderEngine::deleteDuplicates(const QList<DuplicateGroup>& groups)
{
    auto promise = std::make_shared<QPromise<quint64>>();
    QFuture<quint64> future = promise->future();
    promise->start();
    // The waits for the Trash happen off the executor, so scans may run meanwhile.
    QThreadPool::globalInstance()->start([promise, groups, dependencies = m_dependencies] {
        quint64 total = 0;
        for (const DuplicateGroup& group : groups)
            total += deleteNow(dependencies, group);
        promise->addResult(total);
        promise->finish();
    });
    return future;
}

QStringList DuplicateFinderEngine::walkedRoots(const QStringList& roots)
{
    QStringList candidates;
    for (const QString& root : roots) {
        // The real folder: a root reached through a link into another root
        // would otherwise list every file there a second time.
        const QString canonical = QFileInfo(root).canonicalFilePath();
        const QString path = cleaner::cleanAbsolutePath(canonical.isEmpty() ? root : canonical);
        if (!path.isEmpty() && !candidates.contains(path))
            candidates.append(path);
    }
    QStringList out;
    for (const QString& candidate : candidates) {
        const bool nested = std::any_of(candidates.cbegin(), candidates.cend(), [&candidate](const QString& other) {
            return cleaner::isInside(candidate, other);
        });
        if (!nested)
            out.append(candidate);
    }
    return out;
}

int DuplicateFinderEngine::folderRank(const QString& path, const QList<XdgUserDir>& userDirs)
{
    auto rankOfKey = [](const QString& key) {
        for (const FolderPreference& preference : folderPreferences) {
            if (preference.userDirKey && key == QLatin1String(preference.userDirKey))
                return preference.rank;
        }
        return otherFolderRank;
    };
    // The deepest named folder holding the path decides (a folder may lie in another).
    int rank = otherFolderRank;
    qsizetype depth = -1;
    for (const XdgUserDir& dir : userDirs) {
        const int dirRank = rankOfKey(dir.key);
        if (dirRank < otherFolderRank && cleaner::isInside(path, dir.path) && dir.path.size() > depth) {
            rank = dirRank;
            depth = dir.path.size();
        }
    }
    if (depth >= 0)
        return rank;
    const QString lower = path.toLower();
    for (const FolderPreference& preference : folderPreferences) {
        if (lower.contains(QLatin1String(preference.nameInPath)))
            return preference.rank;
    }
    return otherFolderRank;
}

void DuplicateFinderEngine::sortKeepFirst(QList<DuplicateFileEntry>& files, const QList<XdgUserDir>& userDirs)
{
    QHash<QString, int> ranks;
    for (const DuplicateFileEntry& file : files)
        ranks.insert(file.id, folderRank(file.id, userDirs));
    std::stable_sort(files.begin(), files.end(), [&ranks](const DuplicateFileEntry& a, const DuplicateFileEntry& b) {
        const int rankA = ranks.value(a.id);
        const int rankB = ranks.value(b.id);
        if (rankA != rankB)
            return rankA < rankB;
        if (a.createdAt && b.createdAt && *a.createdAt != *b.createdAt)
            return *a.createdAt < *b.createdAt;
        if (a.createdAt.has_value() != b.createdAt.has_value())
            return a.createdAt.has_value();
        return a.id < b.id;
    });
}

std::optional<QString> DuplicateFinderEngine::partialDigest(FsOps& fs, const QByteArray& path, quint64 expectedSize)
{
    const OpenedFile file(fs, path, expectedSize);
    if (!file.isOpen())
        return std::nullopt;
    const qint64 wanted = static_cast<qint64>(std::min<quint64>(expectedSize, partialDigestBytes));
    char buffer[partialDigestBytes];
    const qint64 read = fs.readAt(file.fd(), buffer, wanted, 0);
    if (read <= 0 || read != wanted)
        return std::nullopt;
    ContentDigest digest;
    if (!digest.add(buffer, read))
        return std::nullopt;
    return digest.hex();
}

std::optional<QString> DuplicateFinderEngine::fullDigest(FsOps& fs, const QByteArray& path, quint64 expectedSize,
                                                         QByteArray& buffer)
{
    const OpenedFile file(fs, path, expectedSize);
    if (!file.isOpen())
        return std::nullopt;
    if (buffer.size() != readChunkBytes)
        buffer.resize(readChunkBytes);
    ContentDigest digest;
    quint64 total = 0;
    for (;;) {
        const qint64 read = fs.readAt(file.fd(), buffer.data(), readChunkBytes, static_cast<qint64>(total));
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        if (!digest.add(buffer.constData(), read))
            return std::nullopt;
        total += static_cast<quint64>(read);
        if (total > expectedSize)
            return std::nullopt; // grew while being read
    }
    if (total != expectedSize || total == 0)
        return std::nullopt;
    return digest.hex();
}

QList<DuplicateGroup> DuplicateFinderEngine::scanNow(const std::optional<QStringList>& roots,
                                                     const ProgressCallback& progress)
{
    FsOps& fs = *m_dependencies.fs;
    const CleanerProfile profile = m_dependencies.profile();
    auto report = [&progress](DuplicateScanStage stage, qint64 processed, qint64 total) {
        if (progress)
            progress(DuplicateScanProgress{stage, processed, total});
    };

    QStringList requested;
    if (roots) {
        requested = *roots;
    } else {
        const CleanerSafetyPolicy policy(profile, fs);
        requested = CleanerFolders::largeFileRootsOf(policy);
    }

    // 1. Every regular, non-empty, visible file, each root cut at its 30,000th entry.
    QList<FileSizeEntry> found;
    for (const QString& root : walkedRoots(requested)) {
        const int fd = fs.openDirectoryAt(AT_FDCWD, QFile::encodeName(root), false);
        if (fd < 0)
            continue;
        const DirectoryHandle folder(fs, fd);
        WalkOptions options;
        options.itemCap = entryCapPerRoot;
        options.wantsPaths = true;
        options.reportsEveryLink = true;
        options.onFile = [&](const WalkedFile& file) {
            if (file.status.st_size > 0)
                found.append({root + QLatin1Char('/') + cleaner::nameText(file.relativePath.toByteArray()),
                              static_cast<quint64>(file.status.st_size)});
        };
        FileTreeWalker(fs).walk(folder.fd(), options);
    }

    // 2. Sizes shared by at least two files.
    QList<FileSizeEntry> candidates
        = flattenShared(bucketsOf<quint64, FileSizeEntry>(found, [](const FileSizeEntry& e) { return e.size; }));
    report(DuplicateScanStage::sizeGrouping, candidates.size(), candidates.size());

    // 3. The same first 4 KiB.
    struct Digested {
        FileSizeEntry file;
        QString digest;
    };
    QList<Digested> partial;
    for (const FileSizeEntry& candidate : std::as_const(candidates)) {
        if (const auto digest = partialDigest(fs, QFile::encodeName(candidate.path), candidate.size))
            partial.append({candidate, *digest});
    }
    const QList<Digested> survivors
        = flattenShared(bucketsOf<QString, Digested>(partial, [](const Digested& d) { return d.digest; }));
    report(DuplicateScanStage::partialHash, survivors.size(), survivors.size());

    // 4. The same whole content, several files at a time: one thread
    // digests more slowly than a disk or the page cache delivers.
    QThreadPool digesters;
    digesters.setMaxThreadCount(digestThreadCount());
    const QList<std::optional<QString>> digests
        = QtConcurrent::mapped(&digesters, survivors, [&fs](const Digested& survivor) {
              thread_local QByteArray buffer;
              return fullDigest(fs, QFile::encodeName(survivor.file.path), survivor.file.size, buffer);
          }).results();
    QList<Digested> full;
    for (qsizetype i = 0; i < survivors.size(); ++i) {
        if (digests.at(i))
            full.append({survivors.at(i).file, *digests.at(i)});
    }
    QList<QList<Digested>> buckets = bucketsOf<QString, Digested>(full, [](const Digested& d) { return d.digest; });
    buckets.removeIf([](const QList<Digested>& bucket) { return bucket.size() < 2; });
    qint64 inBuckets = 0;
    for (const QList<Digested>& bucket : std::as_const(buckets))
        inBuckets += bucket.size();
    report(DuplicateScanStage::fullHash, inBuckets, inBuckets);

    // 5. Each path's inode, device, dates; copies told from hard links.
    QList<DuplicateGroup> groups;
    for (const QList<Digested>& bucket : std::as_const(buckets)) {
        QList<DuplicateFileEntry> entries;
        for (const Digested& member : bucket) {
            const QByteArray path = QFile::encodeName(member.file.path);
            struct stat status{};
            if (fs.statAt(AT_FDCWD, path, status, false) != 0 || !S_ISREG(status.st_mode)
                || static_cast<quint64>(status.st_size) != member.file.size)
                continue;
            DuplicateFileEntry entry;
            entry.id = member.file.path;
            entry.url = QUrl::fromLocalFile(entry.id);
            entry.sizeBytes = static_cast<quint64>(status.st_size);
            entry.inode = static_cast<quint64>(status.st_ino);
            entry.deviceID = static_cast<quint64>(status.st_dev);
            entry.modifiedNanoseconds = nanosecondsOf(status.st_mtim);
            struct timespec birth{};
            if (fs.birthTimeAt(AT_FDCWD, path, birth) == 0)
                entry.createdAt = Date::fromUnixSeconds(double(birth.tv_sec) + double(birth.tv_nsec) / 1e9);
            entries.append(entry);
        }
        if (entries.size() < 2)
            continue;
        QSet<InodeKey> distinct;
        for (const DuplicateFileEntry& entry : std::as_const(entries))
            distinct.insert(entry.inodeKey());
        DuplicateGroup group;
        group.id = bucket.first().digest;
        group.sizeBytes = entries.first().sizeBytes;
        sortKeepFirst(entries, profile.userDirs);
        group.alreadyHardlinked = distinct.size() == 1;
        if (!group.alreadyHardlinked) {
            for (qsizetype i = 1; i < entries.size(); ++i)
                entries[i].isSelected = true;
        }
        group.files = std::move(entries);
        groups.append(std::move(group));
    }

    std::stable_sort(groups.begin(), groups.end(), [](const DuplicateGroup& a, const DuplicateGroup& b) {
        return a.reclaimableBytes() > b.reclaimableBytes();
    });
    qint64 files = 0;
    for (const DuplicateGroup& group : std::as_const(groups))
        files += group.files.size();
    report(DuplicateScanStage::done, files, groups.size());
    return groups;
}

quint64 DuplicateFinderEngine::deleteNow(const Dependencies& dependencies, const DuplicateGroup& group)
{
    if (group.alreadyHardlinked || group.files.isEmpty())
        return 0;
    FsOps& fs = *dependencies.fs;
    // The copies that stay: the unselected ones, or the first when the caller selected all.
    QList<DuplicateFileEntry> kept;
    QList<DuplicateFileEntry> moving;
    for (const DuplicateFileEntry& file : group.files)
        (file.isSelected ? moving : kept).append(file);
    if (kept.isEmpty())
        kept.append(moving.takeFirst());
    const QSet<InodeKey> keptInodes = group.keptInodes();

    quint64 freed = 0;
    QSet<InodeKey> freedInodes;
    for (const DuplicateFileEntry& file : std::as_const(moving)) {
        const bool keeperStands = std::any_of(kept.cbegin(), kept.cend(), [&fs, &file](const DuplicateFileEntry& k) {
            return k.id != file.id && isAsScanned(fs, k);
        });
        if (!keeperStands) {
            qCInfo(lcDuplicates) << "no kept copy of group" << group.id << "is left as scanned; nothing more moves";
            break;
        }
        if (!isAsScanned(fs, file))
            continue; // gone or changed since the scan
        try {
            dependencies.moveItemToTrash(file.id, trashTimeoutSeconds);
        } catch (const std::exception& error) {
            qCInfo(lcDuplicates) << "could not move a duplicate to the Trash:" << error.what();
            continue;
        }
        if (!keptInodes.contains(file.inodeKey()) && !freedInodes.contains(file.inodeKey())) {
            freedInodes.insert(file.inodeKey());
            freed += file.sizeBytes;
        }
    }
    return freed;
}

} // namespace quorvel
