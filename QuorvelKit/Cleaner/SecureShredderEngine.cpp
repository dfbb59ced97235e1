/*
 * Destroys the contents of picked files and folders by overwriting them before removal. A shred
 * has two stages, both on the engine's executor: the first looks at every target and lists the
 * files of folders, which fixes the progress total; the second passes the files one by one to a
 * single ShredRun. That object checks, overwrites, renames and unlinks each file relative to its
 * opened parent folder. Failures become entries in the result list, so one refused target does not
 * stop those after it.
 */
#include "QuorvelKit/Cleaner/SecureShredderEngine.h"

#include "QuorvelKit/Cleaner/TreeRemover.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"
#include "QuorvelKit/Platform/RandomSource.h"
#include "QuorvelKit/Platform/StorageMediumSource.h"

#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

// QT_TRANSLATE_NOOP only marks these texts for the translation tools; kit::tr looks them up at the
// time of use and puts its arguments in place of %@.
const char* const protectedText = QT_TRANSLATE_NOOP("Quorvel", "Protected path — refused to shred");
const char* const notFoundText = QT_TRANSLATE_NOOP("Quorvel", "File not found");
const char* const sizeText = QT_TRANSLATE_NOOP("Quorvel", "Could not read file size");
const char* const openText = QT_TRANSLATE_NOOP("Quorvel", "Could not open file for writing");
const char* const notRegularText = QT_TRANSLATE_NOOP("Quorvel", "Not a regular file — refused to shred");
const char* const hardLinkText = QT_TRANSLATE_NOOP("Quorvel", "The file has other hard links — refused to shred");
const char* const changedText = QT_TRANSLATE_NOOP("Quorvel", "The file changed while it was being shredded");
const char* const rootText = QT_TRANSLATE_NOOP("Quorvel", "Running as root — refused to shred");
const char* const overwriteText = QT_TRANSLATE_NOOP("Quorvel", "Overwrite failed: %@");
const char* const unlinkText = QT_TRANSLATE_NOOP("Quorvel", "Could not unlink after overwrite: %@");
const char* const removeFolderText = QT_TRANSLATE_NOOP("Quorvel", "Could not remove directory: %@");
// Fills the %@ of the message above, so it is worded as part of a sentence.
const char* const folderLeftText = QT_TRANSLATE_NOOP("Quorvel", "some items in it could not be removed");
const char* const randomText = QT_TRANSLATE_NOOP("Quorvel", "The system could not supply random bytes.");
const char* const copyOnWriteCaveat = QT_TRANSLATE_NOOP(
    "Quorvel", "This item lies on a %@ file system, which writes changes to new blocks: old copies of its data may "
               "survive overwriting. Only full-disk encryption reliably protects them.");
const char* const solidStateCaveat = QT_TRANSLATE_NOOP(
    "Quorvel", "This item lies on a solid-state drive, whose wear-leveling may keep old blocks that overwriting "
               "cannot reach. Only full-disk encryption reliably protects them.");

QString systemErrorText(int error)
{
    // Expects a positive errno value; strerror answers in the locale's encoding.
    return QString::fromLocal8Bit(std::strerror(error));
}

ShredResult failed(const QString& url, const QString& message)
{
    return ShredResult{url, false, message};
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    // Inode numbers are unique only within one device, so both are compared. Of the mode only the
    // type bits count: a change of permissions does not make it another file.
    return (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// One target as the count found it.
struct PlannedTarget {
    QString path;     // clean and absolute; empty when the given path is not
    bool exists = false;
    bool isFolder = false;
    struct stat status{};
    QStringList files; // a folder's regular files (hidden ones included), walk order
};

// Every regular file below the open folder, without following links or
// leaving its file system.
void listFolderFiles(FsOps& fs, int folderFd, const QString& path, dev_t device, int depth, QStringList& files)
{
    // Bounds the recursion, which keeps one folder descriptor open for every level.
    if (depth > TreeRemover::maxDepth)
        return;
    QList<DirectoryEntry> entries;
    if (fs.readDirectory(folderFd, entries, 0) != 0)
        return;
    for (const DirectoryEntry& entry : entries) {
        struct stat status{};
        if (fs.statAt(folderFd, entry.name, status, false) != 0)
            continue;
        const QString child = path + QLatin1Char('/') + cleaner::nameText(entry.name);
        if (S_ISREG(status.st_mode)) {
            files.append(child);
        } else if (S_ISDIR(status.st_mode) && status.st_dev == device) {
            // Opened relative to the parent's descriptor and matched with the status just read, so
            // a folder exchanged under the same path does not lead the walk elsewhere.
            DirectoryHandle sub = cleaner::openSameDirectoryAt(fs, folderFd, entry.name, status);
            if (sub.isOpen())
                listFolderFiles(fs, sub.fd(), child, device, depth + 1, files);
        }
    }
}

// Holds what stays the same for all files of one shred, and the number of files done. The file
// system, policy, random source and progress callback are kept as references, so they must outlive
// the run.
class ShredRun {
public:
    ShredRun(FsOps& fs, const CleanerSafetyPolicy& policy, RandomSource& random, ShredPattern pattern,
             const SecureShredderEngine::Progress& progress, qint64 total)
        : m_fs(fs), m_policy(policy), m_random(random), m_pattern(pattern), m_progress(progress), m_total(total)
    {
    }

    // The per-file steps for the file at `path`, then one progress step.
    // `trustedPrefix` is opened following links; every folder after it must
    // be a real folder.
    ShredResult shredFile(const QString& trustedPrefix, const QString& path)
    {
        // A refused or failed file counts as done too.
        ShredResult result = shredFileNow(trustedPrefix, path);
        ++m_done;
        if (m_progress)
            m_progress(m_done, std::max<qint64>(m_total, 1));
        return result;
    }

private:
    // The order matters: the path is judged first, then the entry is examined without opening it,
    // and then the opened file is compared with what was examined, all before the first write. The
    // descriptor is a plain int, so each return between opening and the final close has to close
    // it.
    ShredResult shredFileNow(const QString& trustedPrefix, const QString& path)
    {
        if (m_policy.isProtectedUserFile(path))
            return failed(path, kit::tr(protectedText));
        // "/data/a.txt" splits into "/data" and "a.txt"; "/a.txt", with its slash at 0, has the
        // parent "/".
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString parentPath = slash <= 0 ? QStringLiteral("/") : path.left(slash);
        const QByteArray name = cleaner::nameBytes(path.mid(slash + 1));
        const DirectoryHandle parent = cleaner::openDirectoryBeneath(m_fs, trustedPrefix, parentPath);
        struct stat before{};
        if (!parent.isOpen() || m_fs.statAt(parent.fd(), name, before, false) != 0)
            return failed(path, kit::tr(sizeText));
        // Pipes, devices and links are refused before anything opens them.
        if (!S_ISREG(before.st_mode))
            return failed(path, kit::tr(notRegularText));
        if (before.st_nlink != 1)
            return failed(path, kit::tr(hardLinkText));

        // O_NONBLOCK keeps the open from hanging if a pipe took the file's place after the check.
        // O_TRUNC must not be added: it would release the very blocks that are to be overwritten.
        const int fd = ::openat(parent.fd(), name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return failed(path, kit::tr(openText));
        struct stat opened{};
        // Between the look and the open, another file may have taken the name or a second link may
        // have appeared; the descriptor shows what was really opened.
        if (::fstat(fd, &opened) != 0 || !sameFile(opened, before) || opened.st_nlink != 1) {
            ::close(fd);
            return failed(path, kit::tr(changedText));
        }
        const qint64 size = opened.st_size;
        for (qint64 pass = 0; pass < shredding::passCount(m_pattern); ++pass) {
            QString error = SecureShredderEngine::writePass(fd, size, shredding::passKind(m_pattern, pass), m_random);
            // Each pass is flushed before the next begins; otherwise later passes could replace
            // earlier ones in the page cache and only the last would reach the device. The error
            // text is made before close, which may change errno.
            if (error.isEmpty() && ::fsync(fd) != 0)
                error = systemErrorText(errno);
            if (!error.isEmpty()) {
                ::close(fd);
                return failed(path, kit::tr(overwriteText, {error}));
            }
        }
        // Some file systems report a late write error only here. Linux releases the descriptor
        // even when close fails, so it must not be closed again.
        if (::close(fd) != 0)
            return failed(path, kit::tr(overwriteText, {systemErrorText(errno)}));

        // A random name, so the old one is not left in the folder's entries.
        QByteArray current = name;
        // 36 characters, only hex digits and hyphens, so the Latin-1 conversion loses nothing.
        const QByteArray randomName = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1();
        // RENAME_NOREPLACE makes the call fail if the new name is taken. A failed rename, also on
        // file systems without this flag, is not an error: `current` keeps the old name and the
        // file is unlinked under that.
        if (::renameat2(parent.fd(), name.constData(), parent.fd(), randomName.constData(), RENAME_NOREPLACE) == 0)
            current = randomName;
        struct stat now{};
        // The overwriting may have taken long, so the name is looked up again; if a different file
        // is found there, it is kept and reported.
        if (m_fs.statAt(parent.fd(), current, now, false) != 0 || !sameFile(now, before))
            return failed(path, kit::tr(unlinkText, {kit::tr(changedText)}));
        // The wrapper answers with a negative errno value, unlike the direct system calls above,
        // hence the minus sign.
        if (const int removed = m_fs.unlinkAt(parent.fd(), current, false); removed != 0)
            return failed(path, kit::tr(unlinkText, {systemErrorText(-removed)}));
        ::fsync(parent.fd()); // the rename and unlink reach the device too; a failure changes nothing
        return ShredResult{path, true, std::nullopt};
    }

    FsOps& m_fs;
    const CleanerSafetyPolicy& m_policy;
    RandomSource& m_random;
    ShredPattern m_pattern;
    const SecureShredderEngine::Progress& m_progress;
    qint64 m_total;
    // Runs on across all targets of the shred and is not reset for each folder.
    qint64 m_done = 0;
};

} // namespace

SecureShredderEngine::SecureShredderEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.shredder"), QThread::LowPriority))
{
}

SecureShredderEngine::~SecureShredderEngine() = default;

QFuture<QList<ShredResult>> SecureShredderEngine::shred(const QList<ShredTarget>& targets, ShredPattern pattern,
                                                        Progress progress)
{
    // The job owns its copies of the arguments because it may run after the caller has returned.
    // Capturing `this` relies on the engine's destructor finishing queued work first.
    return m_executor->submit([this, targets, pattern, progress = std::move(progress)] {
        return shredNow(targets, pattern, progress);
    });
}

QList<ShredResult> SecureShredderEngine::shredNow(const QList<ShredTarget>& targets, ShredPattern pattern,
                                                  const Progress& progress)
{
    FsOps& fs = *m_dependencies.fs;
    // Built once per shred, so all targets are judged by the same profile.
    const CleanerSafetyPolicy policy(m_dependencies.profile(), fs);

    // Count the units first: a file is one, a folder its files (one when it has none).
    QList<PlannedTarget> planned;
    // The total has to be known before the first progress call. Two files, an empty folder and a
    // folder of five files give 2 + 1 + 5 = 8; missing targets add nothing.
    qint64 total = 0;
    for (const ShredTarget& target : targets) {
        PlannedTarget plan;
        plan.path = cleaner::cleanAbsolutePath(target.url);
        // The path is absolute, so AT_FDCWD plays no part. A link is not followed here: one that
        // points to a folder is not taken for a folder and is refused later as not a regular file.
        if (!plan.path.isEmpty() && fs.statAt(AT_FDCWD, cleaner::nameBytes(plan.path), plan.status, false) == 0) {
            plan.exists = true;
            plan.isFolder = S_ISDIR(plan.status.st_mode);
        }
        if (plan.isFolder) {
            DirectoryHandle folder = cleaner::openSameDirectoryAt(fs, AT_FDCWD, cleaner::nameBytes(plan.path), plan.status);
            if (folder.isOpen())
                listFolderFiles(fs, folder.fd(), plan.path, plan.status.st_dev, 0, plan.files);
            total += std::max<qint64>(1, plan.files.size());
        } else if (plan.exists) {
            total += 1;
        }
        // Missing targets get a plan as well, because the second loop pairs plans and targets by
        // index.
        planned.append(std::move(plan));
    }

    QList<ShredResult> results;
    ShredRun run(fs, policy, *m_dependencies.random, pattern, progress, total);
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const PlannedTarget& plan = planned.at(i);
        const QString url = plan.path.isEmpty() ? targets.at(i).url : plan.path;
        if (policy.profile().privileged) {
            results.append(failed(url, kit::tr(rootText)));
            continue;
        }
        // This judges the target itself; the files listed in a folder are judged again one by one
        // in shredFileNow.
        if (policy.isProtectedUserFile(url)) {
            results.append(failed(url, kit::tr(protectedText)));
            continue;
        }
        struct stat now{};
        // Looked up afresh because an earlier target may have removed it: with /data/set and then
        // /data/set/a.txt picked, the second is reported as not found once the folder is gone.
        if (!plan.exists || fs.statAt(AT_FDCWD, cleaner::nameBytes(plan.path), now, false) != 0) {
            results.append(failed(url, kit::tr(notFoundText)));
            continue;
        }
        if (!plan.isFolder) {
            const qsizetype slash = plan.path.lastIndexOf(QLatin1Char('/'));
            // For a single file the prefix is its whole parent path, so links on the way to it are
            // followed. For a file in a picked folder the prefix is that folder: with /data/set
            // picked, x in /data/set/x/1.txt must be a real folder.
            results.append(run.shredFile(slash <= 0 ? QStringLiteral("/") : plan.path.left(slash), plan.path));
            continue;
        }
        bool allShredded = true;
        for (const QString& file : plan.files) {
            ShredResult result = run.shredFile(plan.path, file);
            // `succeeded` is read before the result is moved into the list. A failure does not end
            // the loop; the remaining files are still shredded.
            allShredded = allShredded && result.succeeded;
            results.append(std::move(result));
        }
        // A folder without listed files leaves the flag true and goes on to removal.
        if (!allShredded)
            continue; // the folder stays with what could not be shredded
        // What is left (links, pipes, empty folders) goes with the folder.
        const qsizetype slash = plan.path.lastIndexOf(QLatin1Char('/'));
        const QString parentPath = slash <= 0 ? QStringLiteral("/") : plan.path.left(slash);
        const DirectoryHandle parent(fs, fs.openDirectoryAt(AT_FDCWD, cleaner::nameBytes(parentPath), true));
        TreeRemover remover(fs, policy);
        // The status from the count goes along with the name, so that the remover knows which
        // folder was meant.
        if (parent.isOpen() && remover.removeEntry(parent.fd(), cleaner::nameBytes(plan.path.mid(slash + 1)), plan.status))
            results.append(ShredResult{url, true, std::nullopt});
        else
            results.append(failed(url, kit::tr(removeFolderText, {kit::tr(folderLeftText)})));
    }
    return results;
}

QString SecureShredderEngine::writePass(int fd, qint64 size, const ShredPassKind& kind, RandomSource& random)
{
    // An empty file needs no overwriting and counts as a success.
    if (size <= 0)
        return {};
    QByteArray buffer(std::min(size, chunkBytes), Qt::Uninitialized);
    if (!kind.isRandom()) {
        // An empty pattern stands for zero bytes, and the modulo below needs a length above zero.
        // The buffer is filled once and reused for every chunk. A chunk of 1048576 bytes is 349525
        // rounds of a three-byte pattern plus one byte, so such a pattern breaks off at the
        // chunk's end.
        const QByteArray pattern = kind.pattern.isEmpty() ? QByteArray(1, '\0') : kind.pattern;
        for (qsizetype n = 0; n < buffer.size(); ++n)
            buffer[n] = pattern.at(n % pattern.size());
    }
    for (qint64 offset = 0; offset < size;) {
        // Every chunk starts at the pattern's first byte.
        const qint64 chunk = std::min(chunkBytes, size - offset);
        // Random data is made anew for every chunk, so the chunks do not repeat one another.
        if (kind.isRandom() && !random.fill(buffer.data(), chunk))
            return kit::tr(randomText);
        // pwrite may take fewer bytes than offered, and the loop goes on with the rest. The
        // explicit offset leaves the file position alone, so the next pass starts at 0 without a
        // seek.
        for (qint64 written = 0; written < chunk;) {
            const ssize_t n = ::pwrite(fd, buffer.constData() + written, size_t(chunk - written), offset + written);
            if (n < 0 && errno == EINTR)
                continue;
            // A result of 0 sets no errno and would repeat forever, so it is reported as EIO.
            if (n <= 0)
                return systemErrorText(n < 0 ? errno : EIO);
            written += n;
        }
        // Written back as it goes: the device writes while the next chunks
        // are made (a pass of a large file would otherwise wait for all of it
        // at the sync that ends the pass), and a pass holds no more than a
        // few chunks of unwritten pages. A failure here is the sync's to report.
        ::sync_file_range(fd, offset, chunk, SYNC_FILE_RANGE_WRITE);
        // Waits for the chunk that lies 32 chunks back. When the chunk at 32 MiB is written,
        // `settled` is 0 and the first chunk is waited for, which leaves chunks 1 to 32 under way;
        // files of up to 32 chunks do not wait here. This call flushes neither metadata nor the
        // drive's cache, so the fsync after the pass is still needed.
        if (const qint64 settled = offset - writeBackWindowChunks * chunkBytes; settled >= 0)
            ::sync_file_range(fd, settled, chunkBytes,
                              SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
        offset += chunk;
    }
    return {};
}

// Runs on the calling thread, not on the executor.
std::optional<QString> SecureShredderEngine::storageCaveat(const QString& path) const
{
    if (!m_dependencies.storage)
        return std::nullopt;
    const std::optional<StorageMedium> medium = m_dependencies.storage->mediumOf(path);
    if (!medium)
        return std::nullopt;
    // Tested first, so a copy-on-write file system on a solid-state drive gives this one warning
    // and not both.
    if (medium->copyOnWrite)
        return kit::tr(copyOnWriteCaveat, {medium->fileSystem});
    if (medium->solidState)
        return kit::tr(solidStateCaveat);
    return std::nullopt;
}

} // namespace quorvel
