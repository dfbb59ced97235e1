#pragma once

#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QString>

#include <optional>

namespace quorvel::udisks {

// UDisks2 on the system bus: its name, the root of its object tree and the
// interfaces the disk readers and the ejector go by.
inline const QString service = QStringLiteral("org.freedesktop.UDisks2");
inline const QString objectRoot = QStringLiteral("/org/freedesktop/UDisks2");
inline const QString blockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
inline const QString filesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
inline const QString driveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");
inline const QString ataInterface = QStringLiteral("org.freedesktop.UDisks2.Drive.Ata");

// UDisks2 hands device nodes and mount points as NUL-terminated byte strings.
QString byteStringText(QByteArray bytes);

// Makes the types UDisks2's answers carry known to QtDBus (the object list,
// mount points); before the first call that reads one, any number of times.
void registerTypes();

// The objects UDisks2 lists, with the interfaces each offers; absent when it
// does not answer within `timeoutMs`.
std::optional<DBusManagedObjects> objects(const QDBusConnection& system, int timeoutMs);

// The drive behind the block device "/dev/<disk>" when it is an ATA drive;
// empty when UDisks2 lists no such device, or its drive is no ATA drive. Each
// block device's node is read until the disk's is found, each read bounded by
// `timeoutMs`.
QString ataDriveOf(const QDBusConnection& system, const DBusManagedObjects& objects, const QString& disk, int timeoutMs);

} // namespace quorvel::udisks
