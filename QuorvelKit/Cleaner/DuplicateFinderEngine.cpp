#include "QuorvelKit/Cleaner/DuplicateFinderEngine.h"

#include "QuorvelKit/Cleaner/CleanerFolders.h"
#include "QuorvelKit/Foundation/SideBySide.h"
#include "QuorvelKit/Platform/AeadCrypto.h"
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

// XXH3 compiled in with the finder rather than called in libxxhash: the one
// digest it uses is small, and the tray at rest then maps no library for it.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcDuplicates, "quorvel.cleaner.duplicates")

namespace quorvel {
namespace {

// A stored file (one inode) met under the roots, with every path that names it.
struct StoredFile {
    quint64 size = 0;
    InodeKey inode;
    QList<QByteArray> paths; // as the file system names them, in the order found; the first is the one read
    QByteArray key;                // the digest of the last stage that read it; empty when it could not be read
    std::optional<QString> digest; // SHA-256 of the whole content, once known
};
// Stored files of one size that no stage has told apart yet.
using Bucket = QList<StoredFile>;

qsizetype pathCount(const Bucket& bucket)
{
    qsizetype count = 0;
    for (const StoredFile& file : bucket)
        count += file.paths.size();
    return count;
}

qsizetype pathCount(const QList<Bucket>& buckets)
{
    qsizetype count = 0;
    for (const Bucket& bucket : buckets)
        count += pathCount(bucket);
    return count;
}

// The finder's content digest: SHA-256, in lower-case hex. An invalid digest
// (no digest could be made) fails every file it was for: they count as
// unreadable.
class ContentDigest {
public:
    ContentDigest() = default;
    bool isValid() const { return m_digest.isValid(); }
    // Another digest that has taken in the same bytes so far.
    ContentDigest copy() const { return ContentDigest(m_digest.copy()); }
    bool add(const char* bytes, qint64 size) { return m_digest.add(bytes, size); }
    std::optional<QString> hex()
    {
        const std::optional<QByteArray> digest = m_digest.result();
        if (!digest)
            return std::nullopt;
        return QString::fromLatin1(digest->toHex());
    }

private:
    explicit ContentDigest(crypto::Sha256 digest) : m_digest(std::move(digest)) {}
    crypto::Sha256 m_digest;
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

// Fills `buffer` with `size` bytes from `offset` in one read; a failed or
// short read fails (what a digest of part of it would prove is nothing).
bool readExactly(FsOps& fs, int fd, char* buffer, qint64 size, qint64 offset)
{
    return size == 0 || fs.readAt(fd, buffer, size, offset) == size;
}

// Reads the whole content in readChunkBytes pieces from the start (a short
// read is read on from where it ended), handing each piece to `take`; false
// when a read fails, the content is not `expectedSize` bytes, or `take` says so.
bool readWhole(FsOps& fs, int fd, quint64 expectedSize, QByteArray& buffer,
               const std::function<bool(const char*, qint64)>& take)
{
    const qint64 chunk = DuplicateFinderEngine::readChunkBytes;
    if (buffer.size() != chunk)
        buffer.resize(chunk);
    quint64 total = 0;
    for (;;) {
        const qint64 read = fs.readAt(fd, buffer.data(), chunk, static_cast<qint64>(total));
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (!take(buffer.constData(), read))
            return false;
        total += static_cast<quint64>(read);
        if (total > expectedSize)
            return false; // grew while being read
    }
    return total == expectedSize && total != 0;
}

// Fills `size` bytes from `offset`, reading on after a short read: the bytes
// read (fewer only at the end of the file), or -1 when a read fails.
qint64 fill(FsOps& fs, int fd, char* buffer, qint64 size, qint64 offset)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 read = fs.readAt(fd, buffer + done, size - done, offset + done);
        if (read < 0)
            return -1;
        if (read == 0)
            break;
        done += read;
    }
    return done;
}

qint64 nanosecondsOf(const struct timespec& time)
{
    return static_cast<qint64>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Splits each bucket by its stored files' keys, in the order each key was
// first met (a file that could not be read, with an empty key, drops out),
// and keeps the parts whose files have two paths or more between them. A
// bucket of one stored file (hard links of it alone) was not read and stays.
QList<Bucket> splitByKey(const QList<Bucket>& buckets)
{
    QList<Bucket> out;
    for (const Bucket& bucket : buckets) {
        if (bucket.size() == 1) {
            out.append(bucket);
            continue;
        }
        QHash<QByteArray, qsizetype> partOf;
        QList<Bucket> parts;
        for (const StoredFile& file : bucket) {
            if (file.key.isEmpty())
                continue;
            const auto found = partOf.constFind(file.key);
            if (found == partOf.constEnd()) {
                partOf.insert(file.key, parts.size());
                parts.append({file});
            } else {
                parts[*found].append(file);
            }
        }
        for (const Bucket& part : std::as_const(parts))
            if (pathCount(part) >= 2)
                out.append(part);
    }
    return out;
}

// Runs `work` on each stored file of the buckets of two or more that `wants`
// it, several at a time on `threads` threads; each call touches its own file only.
void forEachToCompare(qsizetype threads, QList<Bucket>& buckets, const std::function<bool(const StoredFile&)>& wants,
                      const std::function<void(StoredFile&)>& work)
{
    std::vector<StoredFile*> files;
    for (Bucket& bucket : buckets) {
        if (bucket.size() < 2)
            continue;
        for (StoredFile& file : bucket) // detached here, before any thread writes
            if (wants(file))
                files.push_back(&file);
    }
    runSideBySide(qsizetype(files.size()), threads, [&](qsizetype i, qsizetype) { work(*files[std::size_t(i)]); });
}

// At most this many stored files are compared side by side (one open file
// and one buffer each); a larger bucket has each file's SHA-256 taken alone.
constexpr qsizetype maxFilesSideBySide = 16;
// Pieces compared at a time; they divide the whole-file reads' chunk, so
// reads begin at the same places.
constexpr qint64 compareChunkBytes = 256 * 1024;

// Reads the stored files of one bucket (one size, the same edges) side by
// side and splits them into classes of equal content, byte for byte. Each
// file's digest becomes its class's SHA-256, taken in the same pass from the
// class's first file (a class split off inherits the digest of the bytes its
// files shared until then). A file that cannot be read in full, or that grew,
// keeps none; so does a file left alone in a class with only one path.
void confirmSideBySide(FsOps& fs, Bucket& bucket)
{
    struct Class {
        std::vector<qsizetype> members;
        ContentDigest digest;
    };
    const auto count = static_cast<std::size_t>(bucket.size());
    const qint64 size = static_cast<qint64>(bucket.first().size);
    std::vector<std::unique_ptr<OpenedFile>> files;
    std::vector<QByteArray> buffers(count);
    Class all;
    for (std::size_t i = 0; i < count; ++i) {
        files.push_back(std::make_unique<OpenedFile>(fs, bucket.at(qsizetype(i)).paths.first(), bucket.at(qsizetype(i)).size));
        if (files.back()->isOpen()) {
            buffers[i].resize(std::min(compareChunkBytes, size));
            all.members.push_back(qsizetype(i));
        }
    }
    std::vector<Class> classes;
    classes.push_back(std::move(all));
    const auto worthReading = [&bucket](const Class& part) {
        return part.members.size() > 1 || bucket.at(part.members.front()).paths.size() > 1;
    };
    for (qint64 offset = 0; offset < size && !classes.empty(); offset += compareChunkBytes) {
        const qint64 wanted = std::min(compareChunkBytes, size - offset);
        std::vector<Class> next;
        for (const Class& whole : classes) {
            std::vector<Class> parts;
            for (const qsizetype i : whole.members) {
                char* bytes = buffers[std::size_t(i)].data();
                if (fill(fs, files[std::size_t(i)]->fd(), bytes, wanted, offset) != wanted)
                    continue; // failed or ended early: drops out
                const auto same = std::find_if(parts.begin(), parts.end(), [&](const Class& part) {
                    return std::memcmp(buffers[std::size_t(part.members.front())].constData(), bytes, std::size_t(wanted)) == 0;
                });
                if (same != parts.end())
                    same->members.push_back(i);
                else
                    parts.push_back(Class{{i}, whole.digest.copy()});
            }
            for (Class& part : parts) {
                if (!worthReading(part)
                    || !part.digest.add(buffers[std::size_t(part.members.front())].constData(), wanted))
                    continue;
                next.push_back(std::move(part));
            }
        }
        classes = std::move(next);
    }
    char probe = 0;
    for (Class& part : classes) {
        // Still as long as it was: nothing more to read.
        std::erase_if(part.members, [&](qsizetype i) { return fs.readAt(files[std::size_t(i)]->fd(), &probe, 1, size) != 0; });
        if (part.members.empty() || !worthReading(part))
            continue;
        const std::optional<QString> digest = part.digest.hex();
        for (const qsizetype i : part.members)
            bucket[i].digest = digest;
    }
}

QByteArray keyOf(const XXH128_hash_t& hash)
{
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, hash);
    return QByteArray(reinterpret_cast<const char*>(canonical.digest), int(sizeof canonical.digest));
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

qsizetype digestThreadCount()
{
    return std::clamp(2 * QThread::idealThreadCount(), 2, DuplicateFinderEngine::maxDigestThreads);
}

// A regular, non-empty file a walk met, named as the file system names it.
struct FoundFile {
    QByteArray path;
    quint64 size = 0;
    InodeKey inode;
};

// Every regular, non-empty, visible file under the root, in the walk's
// order, the walk cut at its `itemCap`-th entry (`capped` then set).
QList<FoundFile> filesUnder(FsOps& fs, const QString& root, quint64 itemCap, bool& capped)
{
    QList<FoundFile> found;
    const QByteArray rootPath = QFile::encodeName(root);
    const int fd = fs.openDirectoryAt(AT_FDCWD, rootPath, false);
    if (fd < 0)
        return found;
    const DirectoryHandle folder(fs, fd);
    const QByteArray prefix = rootPath + '/';
    WalkOptions options;
    options.itemCap = itemCap;
    options.wantsPaths = true;
    options.reportsEveryLink = true;
    options.onFile = [&](const WalkedFile& file) {
        if (file.status.st_size <= 0)
            return;
        found.append(FoundFile{prefix + file.relativePath.toByteArray(),
                               static_cast<quint64>(file.status.st_size),
                               {static_cast<quint64>(file.status.st_ino), static_cast<quint64>(file.status.st_dev)}});
    };
    capped = FileTreeWalker(fs).walk(folder.fd(), options).capped;
    return found;
}

// The group the bucket's paths make once each is looked at again (inode,
// device, size and dates; a path that is gone, or no longer the regular file
// of that size, drops out), or none when fewer than two paths are left. A
// path whose name does not read back as the same bytes (not valid in the
// locale's encoding) drops out too: its entry could not name it.
std::optional<DuplicateGroup> groupOf(FsOps& fs, const Bucket& bucket, const QList<XdgUserDir>& userDirs)
{
    QList<DuplicateFileEntry> entries;
    for (const StoredFile& stored : bucket) {
        for (const QByteArray& storedPath : stored.paths) {
            const QString memberPath = QFile::decodeName(storedPath);
            struct stat status{};
            std::optional<struct timespec> birth;
            if (QFile::encodeName(memberPath) != storedPath || fs.statWithBirthAt(AT_FDCWD, storedPath, status, birth) != 0
                || !S_ISREG(status.st_mode) || static_cast<quint64>(status.st_size) != stored.size)
                continue;
            DuplicateFileEntry entry;
            entry.id = memberPath;
            entry.url = QUrl::fromLocalFile(entry.id);
            entry.sizeBytes = static_cast<quint64>(status.st_size);
            entry.inode = static_cast<quint64>(status.st_ino);
            entry.deviceID = static_cast<quint64>(status.st_dev);
            entry.modifiedNanoseconds = nanosecondsOf(status.st_mtim);
            if (birth)
                entry.createdAt = Date::fromUnixSeconds(double(birth->tv_sec) + double(birth->tv_nsec) / 1e9);
            entries.append(entry);
        }
    }
    if (entries.size() < 2)
        return std::nullopt;
    QSet<InodeKey> distinct;
    for (const DuplicateFileEntry& entry : std::as_const(entries))
        distinct.insert(entry.inodeKey());
    DuplicateGroup group;
    group.id = *bucket.first().digest;
    group.sizeBytes = entries.first().sizeBytes;
    DuplicateFinderEngine::sortKeepFirst(entries, userDirs);
    group.alreadyHardlinked = distinct.size() == 1;
    if (!group.alreadyHardlinked) {
        for (qsizetype i = 1; i < entries.size(); ++i)
            entries[i].isSelected = true;
    }
    group.files = std::move(entries);
    return group;
}

} // namespace

DuplicateFinderEngine::DuplicateFinderEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.duplicate-finder"), "duplicates"))
{
    // A scan comes now and then; it leaves nothing on the thread.
    m_executor->endThreadWhenIdle();
}

DuplicateFinderEngine::~DuplicateFinderEngine() = default;

QFuture<QList<DuplicateGroup>> DuplicateFinderEngine::scanForDuplicates(std::optional<QStringList> roots,
                                                                         ProgressCallback progress)
{
    return m_executor->submit([this, roots = std::move(roots), progress = std::move(progress)] {
        return scanNow(roots, entryCapPerRoot, progress).groups;
    });
}

QFuture<DuplicateScan> DuplicateFinderEngine::scanForDuplicatesWithin(std::optional<QStringList> roots, quint64 itemCap,
                                                                      ProgressCallback progress)
{
    return m_executor->submit([this, roots = std::move(roots), itemCap, progress = std::move(progress)] {
        return scanNow(roots, itemCap, progress);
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
    ContentDigest digest;
    if (!readWhole(fs, file.fd(), expectedSize, buffer, [&digest](const char* bytes, qint64 size) { return digest.add(bytes, size); }))
        return std::nullopt;
    return digest.hex();
}

std::optional<DuplicateFinderEngine::EdgeDigest> DuplicateFinderEngine::edgeDigest(FsOps& fs, const QByteArray& path,
                                                                                    quint64 expectedSize)
{
    const OpenedFile file(fs, path, expectedSize);
    if (!file.isOpen() || expectedSize == 0)
        return std::nullopt;
    char buffer[2 * partialDigestBytes];
    const bool whole = expectedSize <= quint64(2 * partialDigestBytes);
    qint64 length = 2 * partialDigestBytes;
    if (whole) {
        length = static_cast<qint64>(expectedSize);
        if (!readExactly(fs, file.fd(), buffer, length, 0))
            return std::nullopt;
    } else if (!readExactly(fs, file.fd(), buffer, partialDigestBytes, 0)
               || !readExactly(fs, file.fd(), buffer + partialDigestBytes, partialDigestBytes,
                               static_cast<qint64>(expectedSize) - partialDigestBytes)) {
        return std::nullopt;
    }
    const XXH128_hash_t hash = XXH3_128bits(buffer, static_cast<std::size_t>(length));
    EdgeDigest edges{keyOf(hash), std::nullopt};
    if (whole) {
        ContentDigest digest;
        if (!digest.add(buffer, length) || !(edges.wholeDigest = digest.hex()))
            return std::nullopt;
    }
    return edges;
}

DuplicateScan DuplicateFinderEngine::scanNow(const std::optional<QStringList>& roots, quint64 itemCap,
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

    // 1. Every regular, non-empty, visible file, each root cut at its 30,000th
    // entry, gathered by size and stored file (hard links are one stored
    // file). The roots are walked side by side and met in their order.
    const qsizetype threads = digestThreadCount();
    struct Walk {
        QString root;
        QList<FoundFile> found;
        bool capped = false;
    };
    std::vector<Walk> walks;
    for (const QString& root : walkedRoots(requested))
        walks.push_back({root, {}});
    runSideBySide(qsizetype(walks.size()), threads, [&](qsizetype i, qsizetype) {
        Walk& walk = walks[std::size_t(i)];
        walk.found = filesUnder(fs, walk.root, itemCap, walk.capped);
    });
    DuplicateScan scan;
    for (const Walk& walk : walks)
        if (walk.capped)
            scan.stoppedAfterItems = itemCap;
    QList<Bucket> buckets;
    QHash<quint64, qsizetype> bucketOfSize;
    QHash<InodeKey, std::pair<qsizetype, qsizetype>> placeOfFile; // bucket, and place in it
    for (const Walk& walk : walks) {
        for (const FoundFile& file : walk.found) {
            const auto place = placeOfFile.constFind(file.inode);
            if (place != placeOfFile.constEnd() && buckets.at(place->first).first().size == file.size) {
                buckets[place->first][place->second].paths.append(file.path);
                continue;
            }
            qsizetype bucket = bucketOfSize.value(file.size, -1);
            if (bucket < 0) {
                bucket = buckets.size();
                bucketOfSize.insert(file.size, bucket);
                buckets.append(Bucket{});
            }
            placeOfFile.insert(file.inode, {bucket, buckets.at(bucket).size()});
            buckets[bucket].append(StoredFile{file.size, file.inode, {file.path}, {}, std::nullopt});
        }
    }

    // 2. Sizes shared by at least two paths.
    buckets.removeIf([](const Bucket& bucket) { return pathCount(bucket) < 2; });
    report(DuplicateScanStage::sizeGrouping, pathCount(buckets), pathCount(buckets));

    // 3. The same first and last 4 KiB (a fast digest of them), several files
    // at a time: one thread waits on the disk more than it computes. A file
    // no longer than that is read whole here, and its SHA-256 taken too.
    forEachToCompare(threads, buckets, [](const StoredFile&) { return true; }, [&fs](StoredFile& file) {
        const auto edges = edgeDigest(fs, file.paths.first(), file.size);
        file.key = edges ? edges->key : QByteArray();
        file.digest = edges ? edges->wholeDigest : std::nullopt;
    });
    buckets = splitByKey(buckets);
    report(DuplicateScanStage::partialHash, pathCount(buckets), pathCount(buckets));

    // 4. The same whole content, confirmed byte for byte (or, in a large
    // bucket, by SHA-256) before anything is offered. The SHA-256 names each
    // group, so a bucket of hard links alone has its one stored file read here too.
    {
        // A bucket of a few files longer than their edges is compared side by
        // side; any other file without a digest has its SHA-256 taken alone.
        std::vector<Bucket*> sideBySide;
        std::vector<StoredFile*> alone;
        for (Bucket& bucket : buckets) {
            if (bucket.first().digest)
                continue; // read whole with its edges
            if (bucket.size() > 1 && bucket.size() <= maxFilesSideBySide) {
                sideBySide.push_back(&bucket);
                continue;
            }
            for (StoredFile& file : bucket)
                alone.push_back(&file);
        }
        std::vector<QByteArray> buffers(static_cast<std::size_t>(threads)); // one read buffer per thread
        runSideBySide(qsizetype(alone.size()), threads, [&](qsizetype i, qsizetype worker) {
            StoredFile* file = alone[std::size_t(i)];
            file->digest = fullDigest(fs, file->paths.first(), file->size, buffers[std::size_t(worker)]);
        });
        runSideBySide(qsizetype(sideBySide.size()), threads,
                      [&](qsizetype i, qsizetype) { confirmSideBySide(fs, *sideBySide[std::size_t(i)]); });
        for (Bucket& bucket : buckets) {
            for (StoredFile& file : bucket)
                file.key = file.digest ? file.digest->toLatin1() : QByteArray();
            if (bucket.size() == 1 && !bucket.first().digest)
                bucket.clear(); // the one stored file could not be read: no group
        }
        buckets.removeIf([](const Bucket& bucket) { return bucket.isEmpty(); });
        buckets = splitByKey(buckets);
    }
    const qint64 inBuckets = pathCount(buckets);
    report(DuplicateScanStage::fullHash, inBuckets, inBuckets);

    // 5. Each path's inode, device, dates; copies told from hard links. The
    // buckets are looked at side by side and their groups kept in order.
    struct Made {
        const Bucket* bucket;
        std::optional<DuplicateGroup> group;
    };
    std::vector<Made> made;
    made.reserve(std::size_t(buckets.size()));
    for (const Bucket& bucket : std::as_const(buckets))
        made.push_back({&bucket, std::nullopt});
    runSideBySide(qsizetype(made.size()), threads, [&](qsizetype i, qsizetype) {
        made[std::size_t(i)].group = groupOf(fs, *made[std::size_t(i)].bucket, profile.userDirs);
    });
    // Largest reclaimable first, the order found among equals; each group's
    // figure is worked out once.
    std::vector<std::pair<quint64, std::size_t>> order;
    for (std::size_t i = 0; i < made.size(); ++i)
        if (made[i].group)
            order.emplace_back(made[i].group->reclaimableBytes(), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<DuplicateGroup> groups;
    groups.reserve(qsizetype(order.size()));
    for (const auto& [bytes, i] : order)
        groups.append(std::move(*made[i].group));
    qint64 files = 0;
    for (const DuplicateGroup& group : std::as_const(groups))
        files += group.files.size();
    report(DuplicateScanStage::done, files, groups.size());
    scan.groups = std::move(groups);
    return scan;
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
