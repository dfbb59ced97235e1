/*
 * Opens and makes folders relative to an already open descriptor, and replaces, reads, lists and
 * removes files in them without following a link at the last name. A handle comes from open(), or
 * from folder(), which steps down from an open handle through openChild(); copies share one
 * descriptor. Operations on names check that the name is a single component, then act through that
 * descriptor, so renaming the folder elsewhere does not redirect them. Failures are stored in the
 * handle by fail(), which also logs some of them once per path through a process-wide set guarded
 * by a mutex.
 */
#include "QuorvelKit/Platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::files {

namespace {

constexpr mode_t privateFolderMode = 0700;
// Tries at a free temporary name before giving up (names are random).
constexpr int temporaryNameAttempts = 16;

// Paths whose problem was reported; a path is reported again only after it
// was found fine once, so a planted link is not reported on every rescan.
QMutex reportedMutex;
// Shared by all handles and keyed by path alone, so two handles on the same folder produce one
// warning between them. Touch it only with reportedMutex held.
QSet<QString> reportedPaths;

// The path is inserted under the lock, so when two threads hit the same problem only one logs it.
// The warning itself is written after the lock is released, because a message handler may run
// arbitrary code and the mutex is not recursive.
void reportOnce(const QLoggingCategory& category, const QString& path, const QString& message)
{
    {
        QMutexLocker lock(&reportedMutex);
        if (reportedPaths.contains(path))
            return;
        reportedPaths.insert(path);
    }
    qCWarning(category).noquote() << message;
}

void forgetReport(const QString& path)
{
    QMutexLocker lock(&reportedMutex);
    if (!reportedPaths.isEmpty())
        reportedPaths.remove(path);
}

// Takes the error number as a value, so callers must pass errno before another system call can
// change it.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What stands where ours belongs, as reported; `what` is "file" or "folder".
QString linkInPlaceOf(const QString& path, QLatin1String what)
{
    return QStringLiteral("%1 is a symbolic link where a %2 of ours belongs; it is left alone").arg(path, what);
}

QString folderInPlaceOfFile(const QString& path)
{
    return QStringLiteral("%1 is a folder where a file of ours belongs; it is left alone").arg(path);
}

// A single component: no separator, not "." or "..", not empty.
bool isPlainName(const QString& name)
{
    // A NUL is refused because the encoded name is passed on as a C string: "a", NUL, "b" would
    // silently act on "a".
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'))
        && !name.contains(QChar(0));
}

// The link case can be seen only because callers stat with AT_SYMLINK_NOFOLLOW. Sockets, pipes and
// devices end up as `other`.
PrivateFolder::EntryKind kindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return PrivateFolder::EntryKind::link;
    if (S_ISREG(mode))
        return PrivateFolder::EntryKind::file;
    if (S_ISDIR(mode))
        return PrivateFolder::EntryKind::folder;
    return PrivateFolder::EntryKind::other;
}

// Loops because write() may take fewer bytes than asked: with 10 bytes and a first call that takes
// 4, the next starts at offset 4 with 6 left. An empty array succeeds without a call. On false,
// errno still holds the cause for the caller.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

// Sole owner of the descriptor number. Handles share it through a shared_ptr, so it is closed when
// the last copy goes; copying the struct itself is forbidden since that would close the same
// number twice.
struct PrivateFolder::Descriptor {
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor() { ::close(fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

PrivateFolder::PrivateFolder(std::shared_ptr<const Descriptor> fd, QString path, const QLoggingCategory* category)
    : m_fd(std::move(fd)), m_path(std::move(path)), m_category(category)
{
}

// Builds a closed handle that still carries its path and the reason. `path` has been moved from by
// the time fail() runs, hence out.m_path as the subject.
PrivateFolder PrivateFolder::failure(QString path, const QLoggingCategory* category, Problem problem, const QString& error)
{
    PrivateFolder out(nullptr, std::move(path), category);
    out.fail(problem, out.m_path, error);
    return out;
}

// `subject` is the path used as the key for reporting once; it can be a file inside the folder
// rather than the folder itself. A default-constructed handle has no category and logs nothing.
void PrivateFolder::fail(Problem problem, const QString& subject, const QString& error)
{
    m_problem = problem;
    m_error = error;
    // Things standing where ours belong are worth a warning; a missing folder
    // or a refusal of the system is for the caller to judge.
    if (m_category && (problem == Problem::link || problem == Problem::wrongKind || problem == Problem::foreign))
        reportOnce(*m_category, subject, error);
}

// The handle keeps ownership: the number is valid only while some copy of the handle lives, and
// must not be closed by the caller.
int PrivateFolder::descriptor() const
{
    return m_fd ? m_fd->fd : -1;
}

namespace {

// Result of openChild(). On success the caller owns `fd` and has to wrap or close it; on failure
// `fd` is -1 and `problem` and `error` are set.
struct Opened {
    int fd = -1;
    PrivateFolder::Problem problem = PrivateFolder::Problem::none;
    QString error;
};

// Opens the folder `name` inside `parentFd` (never following a link), makes
// it when missing and asked to, checks it is ours and, for writing, private.
Opened openChild(int parentFd, const QString& name, const QString& path, PrivateFolder::Use use)
{
    using Problem = PrivateFolder::Problem;
    // O_NOFOLLOW guards only the last component of a name, so a name with a slash could pass
    // through a link, and ".." would leave the folder.
    if (!isPlainName(name))
        return {-1, Problem::failed, QStringLiteral("%1 is not a folder name").arg(path)};
    const QByteArray encoded = QFile::encodeName(name);
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(parentFd, encoded.constData(), flags);
    if (fd < 0 && errno == ENOENT && use == PrivateFolder::Use::writing) {
        // EEXIST means someone else made the entry since the failed open. That is fine: the second
        // open uses the same flags, and whatever stands there goes through the same checks.
        if (::mkdirat(parentFd, encoded.constData(), privateFolderMode) != 0 && errno != EEXIST)
            return {-1, Problem::failed, QStringLiteral("%1 cannot be made: %2").arg(path, systemError(errno))};
        fd = ::openat(parentFd, encoded.constData(), flags);
    }
    if (fd < 0) {
        // Saved first, because the fstatat below may overwrite errno.
        const int error = errno;
        struct stat st {};
        // The open has already been refused; this look, which follows nothing, only picks the
        // problem to report, since the error code alone does not reliably tell a link from a plain
        // file.
        if (::fstatat(parentFd, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(st.st_mode))
                return {-1, Problem::link, linkInPlaceOf(path, QLatin1String("folder"))};
            if (!S_ISDIR(st.st_mode))
                return {-1, Problem::wrongKind, QStringLiteral("%1 is not a folder; it is left alone").arg(path)};
        }
        if (error == ENOENT)
            return {-1, Problem::missing, QStringLiteral("%1 does not exist").arg(path)};
        return {-1, Problem::failed, QStringLiteral("%1 cannot be opened: %2").arg(path, systemError(error))};
    }
    // Examines the opened descriptor, not the name, so the owner checked is that of the very
    // folder that will be used, even if the name is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return {-1, Problem::failed, QStringLiteral("%1 cannot be examined: %2").arg(path, systemError(error))};
    }
    if (st.st_uid != ::geteuid()) {
        ::close(fd);
        return {-1, Problem::foreign,
                QStringLiteral("%1 is owned by another user (uid %2); it is left alone").arg(path).arg(st.st_uid)};
    }
    // A folder made here is 0700 less the umask: private already. One that
    // was there keeps its mode, whatever it is: its owner chose it, and a
    // folder made read-only refuses what it refuses like any folder that
    // cannot be written (the failed write says so).
    return {fd, Problem::none, {}};
}

} // namespace

PrivateFolder PrivateFolder::open(const QString& path, Use use, const QLoggingCategory& category)
{
    // Cleaning drops a trailing slash, so "/home/u/sync/" splits into parent "/home/u" and name
    // "sync". For "/" the name is empty and the call fails.
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    const QString parent = info.path();
    if (clean.isEmpty() || !isPlainName(info.fileName()))
        return failure(clean, &category, Problem::failed, QStringLiteral("%1 is not a folder name").arg(path));
    // The path above the folder is the user's own and resolves as usual.
    const QByteArray encodedParent = QFile::encodeName(parent);
    int parentFd = ::open(encodedParent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Missing parents get the default mode of mkpath; the private mode applies to the last folder,
    // which openChild() makes.
    if (parentFd < 0 && errno == ENOENT && use == Use::writing && QDir().mkpath(parent))
        parentFd = ::open(encodedParent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return failure(clean, &category, Problem::missing, QStringLiteral("%1 does not exist").arg(parent));
        return failure(clean, &category, Problem::failed,
                       QStringLiteral("%1 cannot be opened: %2").arg(parent, systemError(error)));
    }
    const Opened opened = openChild(parentFd, info.fileName(), clean, use);
    ::close(parentFd);
    if (opened.fd < 0)
        return failure(clean, &category, opened.problem, opened.error);
    // The path was found fine, so a later problem there is worth a new warning.
    forgetReport(clean);
    return PrivateFolder(std::make_shared<const Descriptor>(opened.fd), clean, &category);
}

PrivateFolder PrivateFolder::folder(const QString& relativePath, Use use) const
{
    // A closed handle returns a copy of itself with its problem and error, so chained calls keep
    // the first failure.
    if (!isOpen())
        return *this;
    PrivateFolder current = *this;
    // Empty parts are skipped: "records//Type" opens "records" and then "Type", and an empty path
    // yields this same folder. A ".." part is refused by openChild().
    for (const QString& component : relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString path = current.m_path + QLatin1Char('/') + component;
        const Opened opened = openChild(current.descriptor(), component, path, use);
        // The returned handle names the component that failed, not the full path asked for. When
        // writing, components made before it stay.
        if (opened.fd < 0)
            return failure(path, m_category, opened.problem, opened.error);
        forgetReport(path);
        current = PrivateFolder(std::make_shared<const Descriptor>(opened.fd), path, m_category);
    }
    return current;
}

// A closed handle, a name that is not plain and any failed stat all give kind `missing`, so that
// kind alone does not prove the name is free.
PrivateFolder::Entry PrivateFolder::entry(const QString& name) const
{
    Entry out;
    out.name = name;
    struct stat st {};
    if (!isOpen() || !isPlainName(name)
        || ::fstatat(descriptor(), QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return out;
    out.kind = kindOf(st.st_mode);
    out.inode = static_cast<quint64>(st.st_ino);
    out.size = static_cast<qint64>(st.st_size);
    // Seconds and nanoseconds become one number: 5 s and 7 ns give 5000000007.
    out.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return out;
}

// Entries come in the order the system lists them, unsorted. An empty list can also mean that the
// folder could not be listed.
QList<PrivateFolder::Entry> PrivateFolder::entries() const
{
    QList<Entry> out;
    if (!isOpen())
        return out;
    // A directory stream of its own: the descriptor stays with the handle.
    const int own = ::openat(descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0)
        return out;
    // On success the stream owns `own` and closedir() closes it; only when this fails must it be
    // closed by hand.
    DIR* dir = ::fdopendir(own);
    if (!dir) {
        ::close(own);
        return out;
    }
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        Entry entry;
        entry.name = QFile::decodeName(e->d_name);
        struct stat st {};
        // Uses the raw d_name, as decoding and encoding again might not give the same bytes. An
        // entry that vanished since it was listed is left out.
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        entry.kind = kindOf(st.st_mode);
        entry.inode = static_cast<quint64>(st.st_ino);
        entry.size = static_cast<qint64>(st.st_size);
        entry.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
        out.append(entry);
    }
    ::closedir(dir);
    return out;
}

bool PrivateFolder::write(const QString& name, const QByteArray& bytes, mode_t mode)
{
    if (!isOpen())
        return false;
    const QString path = m_path + QLatin1Char('/') + name;
    if (!isPlainName(name)) {
        fail(Problem::failed, path, QStringLiteral("%1 is not a file name").arg(path));
        return false;
    }
    // renameat() would replace a link without complaint, so this check is what leaves it in place
    // and reports it.
    switch (entry(name).kind) {
    case EntryKind::link:
        fail(Problem::link, path, linkInPlaceOf(path, QLatin1String("file")));
        return false;
    case EntryKind::folder:
        fail(Problem::wrongKind, path, folderInPlaceOfFile(path));
        return false;
    case EntryKind::missing:
    case EntryKind::file:
    case EntryKind::other:
        // The rename replaces the entry itself and opens nothing through it.
        break;
    }
    const QByteArray target = QFile::encodeName(name);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < temporaryNameAttempts && fd < 0; ++attempt) {
        // The temporary file lives in the same folder because a rename cannot cross file systems.
        // A file "key" gets a name such as "key.3f9z", with a random base 36 suffix; O_EXCL makes
        // a taken name fail with EEXIST, and only that is retried.
        temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        fd = ::openat(descriptor(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        fail(Problem::failed, path, QStringLiteral("%1 cannot be written: %2").arg(path, systemError(errno)));
        return false;
    }
    // The order matters: the mode is set with fchmod(), which ignores the umask, before any
    // content is written, and fsync() precedes the rename so that the final name does not come to
    // point at data not yet flushed. The chain stops at the first failure, whose errno is kept
    // before close() can change it.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    // close() can report a late write error, which counts as a failure unless an earlier one is
    // already recorded.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::renameat(descriptor(), temporary.constData(), descriptor(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    // The temporary file is removed on each failure after its creation, so the old content of
    // `name` stays and no stray file is left if the unlink succeeds.
    if (!ok) {
        ::unlinkat(descriptor(), temporary.constData(), 0);
        fail(Problem::failed, path, QStringLiteral("%1 cannot be written: %2").arg(path, systemError(error)));
        return false;
    }
    forgetReport(path);
    m_problem = Problem::none;
    m_error.clear();
    return true;
}

std::optional<QByteArray> PrivateFolder::read(const QString& name, qint64 maxBytes)
{
    if (!isOpen())
        return std::nullopt;
    const QString path = m_path + QLatin1Char('/') + name;
    if (!isPlainName(name)) {
        fail(Problem::failed, path, QStringLiteral("%1 is not a file name").arg(path));
        return std::nullopt;
    }
    // O_NONBLOCK keeps the open from hanging on a named pipe that has no writer; fstat() then
    // turns it away as not regular. With O_NOFOLLOW, a link at the name shows up as ELOOP.
    const int fd =
        ::openat(descriptor(), QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            fail(Problem::link, path, linkInPlaceOf(path, QLatin1String("file")));
        else if (error == ENOENT)
            fail(Problem::missing, path, QStringLiteral("%1 does not exist").arg(path));
        else
            fail(Problem::failed, path, QStringLiteral("%1 cannot be read: %2").arg(path, systemError(error)));
        return std::nullopt;
    }
    std::optional<QByteArray> out;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fail(Problem::failed, path, QStringLiteral("%1 is not a regular file").arg(path));
    } else if (st.st_size > maxBytes) {
        fail(Problem::failed, path, QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    } else {
        QByteArray bytes;
        bytes.reserve(static_cast<qsizetype>(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                fail(Problem::failed, path, QStringLiteral("%1 cannot be read: %2").arg(path, systemError(errno)));
                break;
            }
            if (n == 0) {
                // Set only at the end of the file, so content cut short by an error is never
                // returned.
                out = std::move(bytes);
                break;
            }
            bytes.append(buffer, n);
            // The size was checked before reading, but the file may grow meanwhile. Testing after
            // each chunk stops the read at most one buffer, 65536 bytes, past the limit.
            if (bytes.size() > maxBytes) {
                fail(Problem::failed, path, QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
                break;
            }
        }
    }
    ::close(fd);
    return out;
}

bool PrivateFolder::remove(const QString& name)
{
    if (!isOpen())
        return false;
    const QString path = m_path + QLatin1Char('/') + name;
    switch (entry(name).kind) {
    case EntryKind::missing:
        // entry() also gives `missing` for a name that is not plain; such a name returns false,
        // while one that is simply absent counts as removed.
        return isPlainName(name);
    case EntryKind::link:
        fail(Problem::link, path, linkInPlaceOf(path, QLatin1String("file")));
        return false;
    case EntryKind::folder:
        fail(Problem::wrongKind, path, folderInPlaceOfFile(path));
        return false;
    case EntryKind::file:
    case EntryKind::other:
        break;
    }
    // ENOENT means that someone else removed it after the check, which is the result asked for.
    if (::unlinkat(descriptor(), QFile::encodeName(name).constData(), 0) != 0 && errno != ENOENT) {
        fail(Problem::failed, path, QStringLiteral("%1 cannot be removed: %2").arg(path, systemError(errno)));
        return false;
    }
    return true;
}

} // namespace quorvel::files
