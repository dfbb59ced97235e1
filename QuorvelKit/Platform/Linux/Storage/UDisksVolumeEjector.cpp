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

} // namespace

EjectOutcome UDisksVolumeEjector::eject(const QString& mountPath)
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

    const DBusCallResult unmounted = m_dbus.callForResult(DBusBus::system, udisks::service, object.key(), udisks::filesystemInterface,
                                                          QStringLiteral("Unmount"), {QVariantMap()}, m_timeouts.unmountMs);
    if (!unmounted.arguments)
        return {EjectOutcome::Kind::failed, ejectRefusal(unmounted)};

    // The drive goes too when it can, so it can be pulled safely; not while
    // another volume of the same drive is still mounted.
    const QString drive = object->value(udisks::blockInterface).value(QStringLiteral("Drive")).toString();
    if (drive.isEmpty() || drive == QLatin1String("/"))
        return {EjectOutcome::Kind::safeToRemove, {}};
    const bool driveStillInUse = std::any_of(tree->cbegin(), tree->cend(), [&](const DBusInterfaceMap& other) {
        return &other != &*object && other.value(udisks::blockInterface).value(QStringLiteral("Drive")).toString() == drive
            && !other.value(udisks::filesystemInterface).value(QStringLiteral("MountPoints")).toList().isEmpty();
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
