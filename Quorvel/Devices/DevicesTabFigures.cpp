/*
 * Turns a device item into the texts, colours and visibility choices of the devices tab. The
 * functions keep no state and depend only on their arguments and, for texts, on the translation.
 * Connection types are compared in their stored English form; translation happens only for
 * display, so colours do not change with the interface language.
 */
#include "Quorvel/Devices/DevicesTabFigures.h"

#include "QuorvelKit/Foundation/BatterySampleDisplay.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Sync/EcosystemDeviceList.h"

namespace quorvel {

namespace DevicesTabFigures {

QList<EcosystemDeviceItem> filtered(const QList<EcosystemDeviceItem>& devices, EcosystemDeviceCategory category)
{
    if (category == EcosystemDeviceCategory::all)
        return devices;
    QList<EcosystemDeviceItem> out;
    for (const EcosystemDeviceItem& item : devices) {
        if (item.category == category)
            out.append(item);
    }
    return out;
}

StorageHue iconHue(const EcosystemDeviceItem& item)
{
    // Tested before the category, so this computer is blue whatever category it carries.
    if (item.connectionType == QLatin1String(thisDeviceConnection))
        return StorageHue::blue;
    switch (item.category) {
    case EcosystemDeviceCategory::accessories:
        return StorageHue::orange;
    case EcosystemDeviceCategory::audio:
        return StorageHue::cyan;
    // Both cases fall through to indigo.
    case EcosystemDeviceCategory::all:
    case EcosystemDeviceCategory::computerAndMobile:
        break;
    }
    return StorageHue::indigo;
}

// Looks for an exact match in the table first, since the shown wording can differ from the stored
// one. Any other type is itself used as the translation key.
QString connectionTitle(const QString& connectionType)
{
    static const struct {
        const char* stored;
        const char* shown;
    } titles[] = {
        {EcosystemDeviceList::localConnectionType, QT_TRANSLATE_NOOP("Quorvel", "This Device")},
        // Figures travel at start and then at the chosen interval: no live link.
        {EcosystemDeviceList::syncedConnectionType, QT_TRANSLATE_NOOP("Quorvel", "Synced")},
        {EcosystemDeviceList::usbConnectionType, QT_TRANSLATE_NOOP("Quorvel", "USB Tethered")},
        {"Live BLE Connection", QT_TRANSLATE_NOOP("Quorvel", "Live Bluetooth LE")},
        {"Connected Bluetooth", QT_TRANSLATE_NOOP("Quorvel", "Connected Bluetooth")},
    };
    for (const auto& t : titles)
        if (connectionType == QLatin1String(t.stored))
            return kit::tr(t.shown);
    return kit::tr(connectionType.toUtf8().constData());
}

// Matches part of the stored type, with case: "Connected Bluetooth" is green through "Connected",
// while "Disconnected" would stay blue because its "connected" is lower case.
StorageHue badgeHue(const QString& connectionType)
{
    for (const char* live : {"This", "Live", "Connected", "USB"}) {
        if (connectionType.contains(QLatin1String(live), Qt::CaseSensitive))
            return StorageHue::green;
    }
    return StorageHue::blue;
}

// Charging is decided first, so 5 % on a charger is green. Otherwise the lower bounds are
// inclusive: 50 is primary, 49 and 20 are yellow, 19 is red. A negative, unknown level also ends
// at red.
StorageHue batteryHue(qint64 percentage, bool isCharging)
{
    if (isCharging)
        return StorageHue::green;
    if (percentage >= 50)
        return StorageHue::primary;
    if (percentage >= 20)
        return StorageHue::yellow;
    return StorageHue::red;
}

QString batteryText(qint64 percentage)
{
    // Only %1 is replaced and the last percent sign stays, so 0 gives "0%" and -1 gives the dash.
    return percentage < 0 ? QStringLiteral("—") : QStringLiteral("%1%").arg(percentage);
}

// All three conditions must hold: another device without a level merely has an unknown one, and
// this computer with sub-batteries does have a battery.
bool isBatteryless(const EcosystemDeviceItem& item)
{
    return item.connectionType == QLatin1String(thisDeviceConnection) && item.batteryPercentage < 0
        && (!item.subBatteries || item.subBatteries->isEmpty());
}

QString batteryText(const EcosystemDeviceItem& item)
{
    return isBatteryless(item) ? noBatteryText() : batteryText(item.batteryPercentage);
}

// The word search is case-sensitive and runs on the text as stored, so "Last seen" matches and
// "updated" does not.
bool showsClock(const EcosystemDeviceItem& item)
{
    return item.lastUpdated || item.details.contains(QLatin1String("Updated"), Qt::CaseSensitive)
        || item.details.contains(QLatin1String("seen"), Qt::CaseSensitive);
}

// A model identical to the name would print the same line twice.
bool showsModel(const EcosystemDeviceItem& item)
{
    return !item.model.isEmpty() && item.model != item.name;
}

} // namespace DevicesTabFigures

} // namespace quorvel
