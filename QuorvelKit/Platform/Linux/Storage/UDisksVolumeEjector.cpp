#include "QuorvelKit/Platform/Linux/Storage/UDisksVolumeEjector.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Storage/UDisksObjects.h"

#include <algorithm>

namespace quorvel {
namespace {

bool ejectIsMountedAt(const DBusInterfaceMap& object, const QString& mountPath)
{
    const QVariantList mountPoints = object.value(udisks::filesystemInterface).value(QStringLiteral("MountPoints")).toList();
    return std::any_of(mountPoints.cbegin(), mountPoints.cend(),
                       [&mountPath](const QVariant& p) { return udisks::byteStringText(p.toByteArray()) == mountPath; });
}

QString ejectNoAnswer()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "UDisks2 did not answer."));
}

QString ejectServiceMissing()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "UDisks2 is not running, so volumes cannot be ejected."));
}

// What a refused call says: the service's message, else its error's name.
QString ejectRefusal(const DBusCallResult& result)
{
    if (result.timedOut())
        return ejectNoAnswer();
    if (result.serviceMissing())
        return ejectServiceMissing();
    if (!result.errorMessage.trimmed().isEmpty())
        return result.errorMessage.trimmed();
    return result.errorName.section(QLatin1Char('.'), -1);
}

const QString encryptedInterface = QStringLiteral("org.freedesktop.UDisks2.Encrypted");

// The block a file system's drive is found through: for a file system on an
// unlocked encrypted partition, that partition; else its own block.
QString physicalBlockOf(const DBusObjectTree& tree, const QString& object)
{
    const QString backing = tree.value(object).value(udisks::blockInterface).value(QStringLiteral("CryptoBackingDevice")).toString();
    return !backing.isEmpty() && backing != QLatin1String("/") && tree.contains(backing) ? backing : object;
}

QString driveOf(const DBusObjectTree& tree, const QString& object)
{
    const QString drive = tree.value(physicalBlockOf(tree, object)).value(udisks::blockInterface).value(QStringLiteral("Drive")).toString();
    return drive == QLatin1String("/") ? QString() : drive;
}

// Whether an "eject all" may take the volume: never one UDisks2 marks as the
// system's or asks to ignore, only one on a removable drive or a USB or SDIO bus.
bool isRemovableVolume(const DBusObjectTree& tree, const QString& object)
{
    const QVariantMap block = tree.value(object).value(udisks::blockInterface);
    const QVariantMap physical = tree.value(physicalBlockOf(tree, object)).value(udisks::blockInterface);
    for (const QVariantMap* b : {&block, &physical}) {
        if (b->value(QStringLiteral("HintSystem")).toBool() || b->value(QStringLiteral("HintIgnore")).toBool())
            return false;
    }
    const QString drivePath = driveOf(tree, object);
    if (drivePath.isEmpty())
        return false;
    const QVariantMap drive = tree.value(drivePath).value(udisks::driveInterface);
    const QString bus = drive.value(QStringLiteral("ConnectionBus")).toString();
    return drive.value(QStringLiteral("Removable")).toBool() || drive.value(QStringLiteral("Ejectable")).toBool()
        || bus == QLatin1String("usb") || bus == QLatin1String("sdio");
}

} // namespace

EjectOutcome UDisksVolumeEjector::eject(const QString& mountPath, EjectScope scope)
{
    const auto tree = m_dbus.managedObjects(DBusBus::system, udisks::service, udisks::objectRoot, m_timeouts.lookupMs);
    if (!tree) {
        if (!m_dbus.isServiceRegistered(DBusBus::system, udisks::service))
            return {EjectOutcome::Kind::failed, ejectServiceMissing()};
        return {EjectOutcome::Kind::failed, ejectNoAnswer()};
    }
    const auto object = std::find_if(tree->cbegin(), tree->cend(),
                                     [&mountPath](const DBusInterfaceMap& o) { return ejectIsMountedAt(o, mountPath); });
    if (object == tree->cend())
        return {EjectOutcome::Kind::failed, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This volume is not mounted any more."))};
    if (scope == EjectScope::removableOnly && !isRemovableVolume(*tree, object.key()))
        return {EjectOutcome::Kind::failed, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "not a removable drive"))};

    const DBusCallResult unmounted = m_dbus.callForResult(DBusBus::system, udisks::service, object.key(), udisks::filesystemInterface,
                                                          QStringLiteral("Unmount"), {QVariantMap()}, m_timeouts.unmountMs);
    if (!unmounted.arguments)
        return {EjectOutcome::Kind::failed, ejectRefusal(unmounted)};

    // An unlocked encrypted partition is locked again, so its key leaves memory.
    const QString physical = physicalBlockOf(*tree, object.key());
    if (physical != object.key()) {
        const DBusCallResult locked = m_dbus.callForResult(DBusBus::system, udisks::service, physical, encryptedInterface,
                                                           QStringLiteral("Lock"), {QVariantMap()}, m_timeouts.lockMs);
        if (!locked.arguments)
            return {EjectOutcome::Kind::unmounted,
                    kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmounted, but the encrypted partition stayed unlocked: %@"),
                            {ejectRefusal(locked)})};
    }

    // The drive goes too when it can, so it can be pulled safely; not while
    // another volume of the same drive is still mounted.
    const QString drive = driveOf(*tree, object.key());
    if (drive.isEmpty())
        return {EjectOutcome::Kind::safeToRemove, {}};
    const bool driveStillInUse = std::any_of(tree->keyValueBegin(), tree->keyValueEnd(), [&](const auto& other) {
        return other.first != object.key() && driveOf(*tree, other.first) == drive
            && !other.second.value(udisks::filesystemInterface).value(QStringLiteral("MountPoints")).toList().isEmpty();
    });
    if (driveStillInUse)
        return {EjectOutcome::Kind::unmounted,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmounted; another volume of the same drive is still mounted."))};

    const QVariantMap driveProperties = tree->value(drive).value(udisks::driveInterface);
    QString method;
    if (driveProperties.value(QStringLiteral("Ejectable")).toBool())
        method = QStringLiteral("Eject");
    else if (driveProperties.value(QStringLiteral("CanPowerOff")).toBool())
        method = QStringLiteral("PowerOff");
    else
        return {EjectOutcome::Kind::safeToRemove, {}}; // unmounted is all this drive allows
    const DBusCallResult released = m_dbus.callForResult(DBusBus::system, udisks::service, drive, udisks::driveInterface, method,
                                                         {QVariantMap()}, m_timeouts.ejectMs);
    if (!released.arguments)
        return {EjectOutcome::Kind::unmounted,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmounted, but the drive was not switched off: %@"), {ejectRefusal(released)})};
    return {EjectOutcome::Kind::safeToRemove, {}};
}

} // namespace quorvel
