#pragma once

#include "QuorvelKit/Platform/FsOps.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quorvel::cleaner {

// `path` with "." and ".." resolved and repeated or trailing "/" removed,
// without resolving links; empty when the path is not absolute.
QString cleanAbsolutePath(const QString& path);

// Whether `path` lies strictly inside `folder` (both clean and absolute).
bool isInside(const QString& path, const QString& folder);
bool isSameOrInside(const QString& path, const QString& folder);

// `path` with the home folder written as "~" when it is the home folder or
// lies inside it (a plain text test), else `path` unchanged.
QString tildePath(const QString& path, const QString& home);

// The components of a clean absolute path ("/a/b" gives "a", "b").
QStringList components(const QString& cleanPath);

// File-name bytes of one component or path, as the kernel sees them.
QByteArray nameBytes(const QString& name);
// A name read from a directory as text (names that are not valid in the
// locale's encoding come back with replacement characters).
QString nameText(const QByteArray& bytes);

// Opens the directory `path` (clean, absolute). `trustedPrefix` (a clean
// absolute path that `path` equals or lies inside) is opened following links;
// every component after it must be a real directory, never a symbolic link.
// On failure the handle is closed and `error` (when given) holds -errno.
DirectoryHandle openDirectoryBeneath(FsOps& fs, const QString& trustedPrefix, const QString& path, int* error = nullptr);

// Opens the folder `name` inside `parentFd` without following a link, only
// while it is still the item `expected` was read from (it may have been
// replaced since that look); the handle is closed otherwise.
DirectoryHandle openSameDirectoryAt(FsOps& fs, int parentFd, const QByteArray& name, const struct stat& expected);

} // namespace quorvel::cleaner
