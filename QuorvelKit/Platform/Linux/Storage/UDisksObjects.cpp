/*
 * Lists what UDisks2 offers on the system bus and finds the ATA drive behind a disk name.
 * ataDriveOf() searches the list that objects() fetched, asking the service for each candidate's
 * node. Both block the calling thread while they wait for answers.
 */
#include "QuorvelKit/Platform/Linux/Storage/UDisksObjects.h"

#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"
#include "dbus/ObjectManagerProxy.h"
#include "dbus/UDisksBlockProxy.h"

#include <QByteArrayList>
#include <QDBusMetaType>

namespace quorvel::udisks {

QString byteStringText(QByteArray bytes)
{
    // The trailing NULs would make the text unequal to a plain "/dev/sda" in comparisons.
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

void registerTypes()
{
    // The static initialiser runs once per process, also when several threads arrive together.
    static const bool registered = [] {
        registerDBusManagedObjectsType();
        registerDBusType<QByteArrayList>();
        return true;
    }();
    (void)registered;
}

std::optional<DBusManagedObjects> objects(const QDBusConnection& system, int timeoutMs)
{
    registerTypes();
    ObjectManagerProxy manager(service, objectRoot, system);
    manager.setTimeout(timeoutMs);
    QDBusPendingReply<DBusManagedObjects> listed = manager.GetManagedObjects();
    listed.waitForFinished();
    if (listed.isError())
        return std::nullopt;
    return listed.value();
}

QString ataDriveOf(const QDBusConnection& system, const DBusManagedObjects& objects, const QString& disk, int timeoutMs)
{
    const QString node = QStringLiteral("/dev/") + disk;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (!it.value().contains(blockInterface))
            continue;
        UDisksBlockProxy block(service, it.key().path(), system);
        block.setTimeout(timeoutMs);
        if (byteStringText(block.device()) != node)
            continue;
        const QString drive = block.drive().path();
        // UDisks2 gives "/" where a block device has no drive. The first matching node settles the
        // answer, so the search ends here either way.
        if (drive.isEmpty() || drive == QLatin1String("/") || !objects.value(QDBusObjectPath(drive)).contains(ataInterface))
            return {};
        return drive;
    }
    return {};
}

} // namespace quorvel::udisks
