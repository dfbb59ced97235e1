#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <optional>

#include <sys/types.h>

namespace quorvel::procfd {

// The numeric entries of `procRoot` (the processes), in ascending order;
// absent when the folder cannot be listed.
std::optional<QList<qint32>> processIds(const QString& procRoot);

// Calls `visit(pid, target)` with the target of each descriptor link under
// <procRoot>/<pid>/fd ("socket:[4711]", "/dev/video0"), process by process in
// ascending pid order. `visit` returns false to skip the rest of that
// process's descriptors. Processes that end meanwhile, or whose descriptors
// are not ours to read, are passed over.
void forEachDescriptorLink(const QString& procRoot, const std::function<bool(qint32, QStringView)>& visit);
// The same over the processes in `pids` alone, in their order.
void forEachDescriptorLinkOf(const QString& procRoot, const QList<qint32>& pids,
                             const std::function<bool(qint32, QStringView)>& visit);

// The names in <procRoot>/<pid>/fd ("0", "1", ...), in the order the folder
// lists them; none when the process has ended or its descriptors are not ours
// to read.
QList<QByteArray> descriptorNames(const QString& procRoot, qint32 pid);
// Calls `visit(target)` with the target of each of the named descriptor links
// of the process as the kernel gives it ("socket:[4711]"), in the names'
// order; links that are gone, and targets longer than a socket's or a pipe's
// name could be, are passed over.
void forEachShortDescriptorTarget(const QString& procRoot, qint32 pid, const QList<QByteArray>& names,
                                  const std::function<void(QByteArrayView)>& visit);

// A file or folder a process holds, by its device and inode numbers.
struct HeldItem {
    dev_t device = 0;
    ino_t inode = 0;
};

// Calls `visit(pid, item)` for each file or folder (a target that is a path)
// that a process in `pids` holds open under <procRoot>/<pid>/fd, and for its
// working folder (<procRoot>/<pid>/cwd). The item is looked up through the
// link itself, so a file that was deleted or that the process reached in
// another mount namespace still gives its own identity; attributes are taken
// as the kernel has them cached, so a stalled network or FUSE mount does not
// hold the walk up. Processes that end meanwhile, or whose descriptors are not
// ours to read, are passed over.
void forEachHeldItem(const QString& procRoot, const QList<qint32>& pids, const std::function<void(qint32, const HeldItem&)>& visit);

} // namespace quorvel::procfd
