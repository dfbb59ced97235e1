/*
 * Unmounts the volume at a mount path through UDisks2, then goes as far towards releasing its
 * drive as the drive allows. eject() fetches the object list once, wraps it in a UDisksView and
 * finds the file system mounted at the path. It then unmounts, locks an encrypted partition, and
 * ejects or powers off the drive, in that order. An error up to the unmount is reported as failed,
 * a later one as unmounted with a reason, since the volume is already gone by then. The caller is
 * blocked while the service answers.
 */
#include "QuorvelKit/Platform/Linux/Storage/UDisksVolumeEjector.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Storage/UDisksObjects.h"
#include "dbus/ObjectManagerProxy.h"
#include "dbus/UDisksBlockProxy.h"
#include "dbus/UDisksDriveProxy.h"
#include "dbus/UDisksEncryptedProxy.h"
#include "dbus/UDisksFilesystemProxy.h"

#include <QHash>

#include <algorithm>

namespace quorvel {
namespace {

QString ejectNoAnswer()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "UDisks2 did not answer."));
}

QString ejectServiceMissing()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "UDisks2 is not running, so volumes cannot be ejected."));
}

// What a refused call says: the service's message, else its error's name.
QString ejectRefusal(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return ejectNoAnswer();
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
        return ejectServiceMissing();
    default:
        break;
    }
    // QDBusError has no type for this error, so it can only be told by its name.
    if (error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return ejectServiceMissing();
    if (!error.message().trimmed().isEmpty())
        return error.message().trimmed();
    // Keeps the last part of the name: "org.freedesktop.UDisks2.Error.DeviceBusy" gives
    // "DeviceBusy".
    return error.name().section(QLatin1Char('.'), -1);
}

// Blocks until the call ends. On success it returns a default QDBusError, whose isValid() is
// false, so for the callers isValid() means that the call failed.
QDBusError waited(QDBusPendingReply<> reply)
{
    reply.waitForFinished();
    return reply.isError() ? reply.error() : QDBusError();
}

const QString encryptedInterface = QStringLiteral("org.freedesktop.UDisks2.Encrypted");

// What UDisks2's objects say about the volumes, read through the proxies as
// they are needed, each read once and bounded by the lookup deadline; one
// that cannot be read reads as empty or false.
class UDisksView {
public:
    UDisksView(const QDBusConnection& system, DBusManagedObjects objects, int timeoutMs)
        : m_system(system), m_objects(std::move(objects)), m_timeoutMs(timeoutMs)
    {
    }

    const DBusManagedObjects& objects() const { return m_objects; }

    bool isFilesystem(const QString& object) const
    {
        // Answered from the fetched list without a bus call; an unknown path gives no interfaces
        // and so false.
        return m_objects.value(QDBusObjectPath(object)).contains(udisks::filesystemInterface);
    }

    QByteArrayList mountPoints(const QString& object)
    {
        if (!isFilesystem(object))
            return {};
        if (const auto it = m_mounts.constFind(object); it != m_mounts.cend())
            return *it;
        UDisksFilesystemProxy filesystem(udisks::service, object, m_system);
        filesystem.setTimeout(m_timeoutMs);
        // An empty answer is stored too, so an object that does not respond costs one timeout, not
        // one per question. Stored answers are not refreshed: after the unmount they still show
        // the earlier state.
        return *m_mounts.insert(object, filesystem.mountPoints());
    }

    bool isMountedAt(const QString& object, const QString& mountPath)
    {
        const QByteArrayList points = mountPoints(object);
        // A file system can be mounted in several places at once, so one matching path is enough.
        return std::any_of(points.cbegin(), points.cend(),
                           [&mountPath](const QByteArray& p) { return udisks::byteStringText(p) == mountPath; });
    }

    struct Block {
        QString drive;
        QString backing;
        bool hintSystem = false;
        bool hintIgnore = false;
    };

    Block block(const QString& object)
    {
        if (const auto it = m_blocks.constFind(object); it != m_blocks.cend())
            return *it;
        Block facts;
        // An object that is no block device is stored with empty facts, which read as no drive, no
        // backing device and no hints.
        if (m_objects.value(QDBusObjectPath(object)).contains(udisks::blockInterface)) {
            UDisksBlockProxy block(udisks::service, object, m_system);
            block.setTimeout(m_timeoutMs);
            facts.drive = block.drive().path();
            facts.backing = block.cryptoBackingDevice().path();
            facts.hintSystem = block.hintSystem();
            facts.hintIgnore = block.hintIgnore();
        }
        return *m_blocks.insert(object, facts);
    }

    // The block a file system's drive is found through: for a file system on
    // an unlocked encrypted partition, that partition; else its own block.
    QString physicalBlockOf(const QString& object)
    {
        // UDisks2 gives "/" for a device without backing. A backing path is used only if the list
        // holds it; otherwise the volume counts as its own physical block.
        const QString backing = block(object).backing;
        return !backing.isEmpty() && backing != QLatin1String("/") && m_objects.contains(QDBusObjectPath(backing))
            ? backing
            : object;
    }

    QString driveOf(const QString& object)
    {
        // An unlocked device is a mapping without a drive of its own, hence the step through the
        // partition below it. The result is empty when there is no drive.
        const QString drive = block(physicalBlockOf(object)).drive;
        return drive == QLatin1String("/") ? QString() : drive;
    }

    // Whether an "eject all" may take the volume: never one UDisks2 marks as
    // the system's or asks to ignore, only one on a removable drive or a USB
    // or SDIO bus.
    bool isRemovableVolume(const QString& object)
    {
        // Both layers are asked, so a hint on either the unlocked device or its partition is
        // enough to refuse. For a plain file system both are the same object, and the second look
        // comes from the stored facts.
        for (const Block& b : {block(object), block(physicalBlockOf(object))}) {
            if (b.hintSystem || b.hintIgnore)
                return false;
        }
        const QString drivePath = driveOf(object);
        if (drivePath.isEmpty())
            return false;
        UDisksDriveProxy drive(udisks::service, drivePath, m_system);
        drive.setTimeout(m_timeoutMs);
        const QString bus = drive.connectionBus();
        // Many USB disks report their media as fixed, so removable() alone would miss them; the
        // bus lets them through.
        return drive.removable() || drive.ejectable() || bus == QLatin1String("usb") || bus == QLatin1String("sdio");
    }

private:
    QDBusConnection m_system;
    DBusManagedObjects m_objects;
    int m_timeoutMs;
    // Both caches are keyed by object path, filled on first use and never cleared, so a view
    // serves one eject and should not be kept for the next.
    QHash<QString, QByteArrayList> m_mounts;
    QHash<QString, Block> m_blocks;
};

} // namespace

UDisksVolumeEjector::UDisksVolumeEjector(LinuxDBusClient& dbus, Timeouts timeouts)
    : m_system(dbus.connection(DBusBus::system)), m_timeouts(timeouts)
{
}

EjectOutcome UDisksVolumeEjector::eject(const QString& mountPath, EjectScope scope)
{
    udisks::registerTypes();
    ObjectManagerProxy manager(udisks::service, udisks::objectRoot, m_system);
    manager.setTimeout(m_timeouts.lookupMs);
    QDBusPendingReply<DBusManagedObjects> listed = manager.GetManagedObjects();
    listed.waitForFinished();
    if (listed.isError()) {
        // A missing service is told apart by comparing the message text; other errors of this
        // first call are all reported as no answer.
        const QString why = ejectRefusal(listed.error());
        return {EjectOutcome::Kind::failed, why == ejectServiceMissing() ? why : ejectNoAnswer()};
    }
    UDisksView view(m_system, listed.value(), m_timeouts.lookupMs);
    QString object;
    // Stops at the first match. File systems passed on the way are now stored with the mount
    // points they had before the unmount.
    for (auto it = view.objects().cbegin(); it != view.objects().cend() && object.isEmpty(); ++it)
        if (view.isMountedAt(it.key().path(), mountPath))
            object = it.key().path();
    if (object.isEmpty())
        return {EjectOutcome::Kind::failed, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This volume is not mounted any more."))};
    // Refused before anything is changed, so the volume stays mounted.
    if (scope == EjectScope::removableOnly && !view.isRemovableVolume(object))
        return {EjectOutcome::Kind::failed, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "not a removable drive"))};

    UDisksFilesystemProxy filesystem(udisks::service, object, m_system);
    filesystem.setTimeout(m_timeouts.unmountMs);
    // The empty options ask for no forced unmount, so a volume with open files is refused and
    // stays mounted.
    if (const QDBusError unmounted = waited(filesystem.Unmount({})); unmounted.isValid())
        return {EjectOutcome::Kind::failed, ejectRefusal(unmounted)};

    // An unlocked encrypted partition is locked again, so its key leaves memory.
    const QString physical = view.physicalBlockOf(object);
    // The two differ only for an unlocked encrypted volume. Its block facts were stored before
    // Lock() takes the unlocked device off the bus, and driveOf() below relies on that stored
    // copy.
    if (physical != object) {
        UDisksEncryptedProxy encrypted(udisks::service, physical, m_system);
        encrypted.setTimeout(m_timeouts.lockMs);
        if (const QDBusError locked = waited(encrypted.Lock({})); locked.isValid())
            return {EjectOutcome::Kind::unmounted,
                    kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmounted, but the encrypted partition stayed unlocked: %@"),
                            {ejectRefusal(locked)})};
    }

    // The drive goes too when it can, so it can be pulled safely; not while
    // another volume of the same drive is still mounted.
    const QString drivePath = view.driveOf(object);
    // Without a drive object there is nothing to eject or power off, so the unmount completes the
    // job.
    if (drivePath.isEmpty())
        return {EjectOutcome::Kind::safeToRemove, {}};
    bool driveStillInUse = false;
    for (auto it = view.objects().cbegin(); it != view.objects().cend() && !driveStillInUse; ++it) {
        const QString other = it.key().path();
        // `object` is left out because its stored mount points still show the mount just undone.
        // With two partitions of one stick mounted, ejecting the first ends here and leaves the
        // drive running for the second. The interface test comes before those that may need a bus
        // call.
        driveStillInUse = other != object && view.isFilesystem(other) && view.driveOf(other) == drivePath
            && !view.mountPoints(other).isEmpty();
    }
    if (driveStillInUse)
        return {EjectOutcome::Kind::unmounted,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmounted; another volume of the same drive is still mounted."))};

    UDisksDriveProxy drive(udisks::service, drivePath, m_system);
    drive.setTimeout(m_timeouts.lookupMs);
    QDBusPendingReply<> released;
    // The two actions are alternatives: a drive that offers both is ejected and not powered off.
    // Properties are read under the lookup timeout, and the action then gets its own.
    if (drive.ejectable()) {
        drive.setTimeout(m_timeouts.ejectMs);
        released = drive.Eject({});
    } else if (drive.canPowerOff()) {
        drive.setTimeout(m_timeouts.ejectMs);
        released = drive.PowerOff({});
    } else {
        return {EjectOutcome::Kind::safeToRemove, {}}; // unmounted is all this drive allows
    }
    if (const QDBusError error = waited(released); error.isValid())
        return {EjectOutcome::Kind::unmounted,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmounted, but the drive was not switched off: %@"), {ejectRefusal(error)})};
    return {EjectOutcome::Kind::safeToRemove, {}};
}

} // namespace quorvel
