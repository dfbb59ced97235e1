/*
 * Manages the folders that hold exported files, from creation through writing and copying out to
 * removal. makeRunFolder() gives the folder that writeFiles() fills; copyFiles() can then carry
 * the written paths elsewhere, and removeRunFolder() must get the same root to accept the folder.
 * Folder checks and removal work on open descriptors, each level opened relative to its parent, so
 * a path swapped in between does not redirect them.
 */
#include "QuorvelKit/Platform/DeviceExportFolders.h"

#include "QuorvelKit/Foundation/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {

Q_LOGGING_CATEGORY(lcExports, "quorvel.exports")

namespace {

constexpr QFileDevice::Permissions exportRunFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Documents saved where the user chose are readable like any other document.
constexpr QFileDevice::Permissions exportCopyPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Opens `name` under the folder `parent` as a private folder of this user,
// making it (0700) when missing and taking others' access from one that is
// there (never adding to its owner's); -1 when it is a link, not a folder, or another
// user's. The caller closes the descriptor.
int openPrivateFolderAt(int parent, const char* name)
{
    // An existing entry is fine at this point; the open and the checks below decide whether it is
    // acceptable.
    if (::mkdirat(parent, name, 0700) != 0 && errno != EEXIST)
        return -1;
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    // The checks ask the open descriptor, not the name, so they describe the very folder that is
    // returned. Masking with 0700 only removes bits: 0755 becomes 0700, and 0550 becomes 0500.
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()
        || ((info.st_mode & 077) != 0 && ::fchmod(fd, info.st_mode & 0700) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QString DeviceExportFolders::defaultRoot()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("quorvel/exports"));
}

std::optional<QString> DeviceExportFolders::makeRunFolder(const QString& root, const QString& name)
{
    const QFileInfo rootInfo(root);
    // The runtime folder, which the system keeps private to this user.
    const QString base = QFileInfo(rootInfo.path()).path();
    // For "/run/user/1000/quorvel/exports" the base is "/run/user/1000". It must already exist,
    // since only the two levels below it are created.
    const QByteArray baseBytes = QFile::encodeName(base);
    const int baseFd = ::open(baseBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (baseFd < 0)
        return std::nullopt;
    const QByteArray middle = QFile::encodeName(rootInfo.dir().dirName());
    const int middleFd = openPrivateFolderAt(baseFd, middle.constData());
    ::close(baseFd);
    if (middleFd < 0)
        return std::nullopt;
    const QByteArray last = QFile::encodeName(rootInfo.fileName());
    const int rootFd = openPrivateFolderAt(middleFd, last.constData());
    ::close(middleFd);
    if (rootFd < 0)
        return std::nullopt;
    ::close(rootFd);
    // mkdtemp() replaces the six X characters in place, so the pattern needs its own writable
    // buffer, which afterwards holds the real path.
    QByteArray pattern = QFile::encodeName(QDir(root).filePath(name + QStringLiteral("-XXXXXX")));
    if (!::mkdtemp(pattern.data()))
        return std::nullopt;
    return QFile::decodeName(pattern);
}

QStringList DeviceExportFolders::writeFiles(const QString& folder, const QList<File>& files, bool stopAtFailure)
{
    QStringList written;
    const QDir dir(folder);
    for (const File& file : files) {
        const QString path = dir.filePath(file.name);
        if (files::writeAtomically(path, file.bytes, exportRunFilePermissions)) {
            written.append(path);
            continue;
        }
        qCWarning(lcExports) << "an export file could not be written:" << path;
        // Files written before the failure stay in the folder although the result is empty;
        // removeRunFolder() clears them.
        if (stopAtFailure)
            return {};
    }
    return written;
}

void DeviceExportFolders::removeRunFolder(const QString& root, const QString& folder)
{
    // Cleaning first resolves ".." and trailing slashes, so the parent comparison sees the real
    // level. With root "/r/exports", "/r/exports/a/" passes, while "/r/exports/a/.." and
    // "/r/exports/a/b" are refused.
    const QFileInfo info(QDir::cleanPath(folder));
    if (folder.isEmpty() || info.fileName().isEmpty() || info.fileName() == QLatin1String("..")
        || info.fileName() == QLatin1String(".") || QDir::cleanPath(info.dir().path()) != QDir::cleanPath(root))
        return;
    const QByteArray rootBytes = QFile::encodeName(root);
    const int rootFd = ::open(rootBytes.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (rootFd < 0)
        return;
    const QByteArray name = QFile::encodeName(info.fileName());
    // If a link stands in place of the run folder, this open fails and nothing is removed.
    const int fd = ::openat(rootFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        // On success the stream owns fd, so only the failure branch closes it directly.
        if (DIR* entries = ::fdopendir(fd)) {
            while (const dirent* entry = ::readdir(entries)) {
                const QByteArray entryName(entry->d_name);
                if (entryName == "." || entryName == "..")
                    continue;
                // A run folder holds only files; whatever else is there (a link, a
                // folder someone added) is unlinked as itself or left.
                ::unlinkat(::dirfd(entries), entry->d_name, 0);
            }
            ::closedir(entries); // closes fd
        } else {
            ::close(fd);
        }
        // Succeeds only on an empty folder. A subfolder survives the unlinking above, which makes
        // this fail with a warning and leaves the folder in place.
        if (::unlinkat(rootFd, name.constData(), AT_REMOVEDIR) != 0)
            qCWarning(lcExports) << "an export folder could not be removed:" << folder << std::strerror(errno);
    }
    ::close(rootFd);
}

QStringList DeviceExportFolders::copyFiles(const QStringList& files, const QString& destination)
{
    QStringList written;
    const QDir dir(destination);
    for (const QString& source : files) {
        const std::optional<QByteArray> bytes = files::readAll(source);
        // An unreadable source is skipped, as is a failed write below, so a result shorter than
        // `files` is the sign of an incomplete copy.
        if (!bytes)
            continue;
        // Only the last path component is kept, so every copy lands directly in the destination.
        const QString target = dir.filePath(QFileInfo(source).fileName());
        if (files::writeAtomically(target, *bytes, exportCopyPermissions))
            written.append(target);
    }
    return written;
}

} // namespace quorvel
