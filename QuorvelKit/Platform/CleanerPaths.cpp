/*
 * Handles paths first as plain text and then as open directory handles. The text tests compare
 * whole components and expect clean absolute paths, so cleanAbsolutePath comes before them. The
 * two opening functions go through FsOps relative to a folder that is already open, refuse links
 * below their starting point, and answer a failure with a closed handle.
 */
#include "QuorvelKit/Platform/CleanerPaths.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>

namespace quorvel::cleaner {

QString cleanAbsolutePath(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return {};
    return QDir::cleanPath(path);
}

bool isInside(const QString& path, const QString& folder)
{
    // The root is the one clean folder that ends in a slash; the test below would look for a
    // second one and miss "/usr".
    if (folder == QStringLiteral("/"))
        return path.size() > 1 && path.startsWith(QLatin1Char('/'));
    // The slash test keeps siblings apart: "/home/u2" starts with "/home/u", but has "2" where the
    // slash must be.
    return path.size() > folder.size() + 1 && path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/');
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    return path == folder || isInside(path, folder);
}

QString tildePath(const QString& path, const QString& home)
{
    if (!home.isEmpty() && home != QLatin1String("/") && (path == home || path.startsWith(home + QLatin1Char('/'))))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

QStringList components(const QString& cleanPath)
{
    return cleanPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QByteArray nameBytes(const QString& name)
{
    return QFile::encodeName(name);
}

QString nameText(const QByteArray& bytes)
{
    return QFile::decodeName(bytes);
}

DirectoryHandle openDirectoryBeneath(FsOps& fs, const QString& trustedPrefix, const QString& path, int* error)
{
    auto fail = [error](int code) {
        if (error)
            *error = code;
        return DirectoryHandle();
    };
    if (!isSameOrInside(path, trustedPrefix) || !trustedPrefix.startsWith(QLatin1Char('/')))
        return fail(-EINVAL);
    const int first = fs.openDirectoryAt(AT_FDCWD, nameBytes(trustedPrefix), true);
    if (first < 0)
        return fail(first);
    DirectoryHandle current(fs, first);
    const QString rest = path.mid(trustedPrefix.size());
    for (const QString& component : components(rest)) {
        // Each step starts from the folder just opened, so renaming a parent meanwhile cannot
        // redirect the walk.
        const int next = fs.openDirectoryAt(current.fd(), nameBytes(component), false);
        if (next < 0)
            return fail(next);
        current = DirectoryHandle(fs, next);
    }
    if (error)
        *error = 0;
    return current;
}

DirectoryHandle openSameDirectoryAt(FsOps& fs, int parentFd, const QByteArray& name, const struct stat& expected)
{
    const int fd = fs.openDirectoryAt(parentFd, name, false);
    if (fd < 0)
        return {};
    DirectoryHandle folder(fs, fd);
    struct stat opened{};
    // The identity is read from the open descriptor, not the name, so a later swap of the name
    // changes nothing.
    if (fs.statDescriptor(fd, opened) != 0 || !(FileIdentity::of(opened) == FileIdentity::of(expected)))
        return {};
    return folder;
}

} // namespace quorvel::cleaner
