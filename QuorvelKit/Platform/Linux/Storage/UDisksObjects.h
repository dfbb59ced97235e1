#pragma once

#include "QuorvelKit/Platform/DBusClient.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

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

// The Drive.Ata properties of the drive behind the block device
// "/dev/<disk>"; empty when UDisks2 lists no such device, or its drive is no
// ATA drive.
QVariantMap ataPropertiesOf(const DBusObjectTree& objects, const QString& disk);

} // namespace quorvel::udisks
