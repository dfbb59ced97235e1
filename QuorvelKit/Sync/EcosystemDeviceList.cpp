/*
 * Turns battery readings, the local computer and synced device records into one list of items for
 * display. Each source has its own converter, which gives the shared item type its texts, icon and
 * level. Items are folded in two stages: bluetoothAccessoryItems joins the Bluetooth readings and
 * sorts them by id, then merge joins the result with the local and synced devices. Both stages go
 * through mergeCandidates, which asks isSameEcosystemDevice whether two items are one device and
 * then picks the one to keep. Nothing is kept between calls; the time and zone come from the
 * caller.
 */
#include "QuorvelKit/Sync/EcosystemDeviceList.h"

#include "QuorvelKit/Foundation/BatterySampleDisplay.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelKit/Sync/RelativeSeenLabel.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace quorvel::EcosystemDeviceList {
namespace {

// Characters as the user sees them (a flag or an accented letter is one).
qsizetype perceivedLength(const QString& text)
{
    // The finder starts at 0, and toNextBoundary returns each following boundary, then -1 at the
    // end. "abc" gives 1, 2, 3, -1 and so counts 3; an empty text counts 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// The order of the tests decides for names that hold several words: "Keyboard with Trackpad" gets
// the keyboard icon. A name with none of the words gets the last icon.
QString accessoryIcon(const QString& name)
{
    const QString lower = name.toLower();
    if (lower.contains(QLatin1String("keyboard")))
        return QStringLiteral("keyboard");
    if (lower.contains(QLatin1String("mouse")))
        return QStringLiteral("magicmouse");
    if (lower.contains(QLatin1String("trackpad")))
        return QStringLiteral("trackpad");
    return QStringLiteral("computermouse");
}

// Carries the kind beside the item because the category cannot tell it: a synced watch has the
// accessories category, yet merge enters it as a non-accessory so that it never folds by name.
struct MergeCandidate {
    EcosystemDeviceItem item;
    bool isAccessory = false;
};

// Keeps the order in which devices first appear. When a later item wins, it takes over the earlier
// one's place, so the position of a device does not depend on which of its readings is kept.
QList<EcosystemDeviceItem> mergeCandidates(const QList<MergeCandidate>& candidates)
{
    QList<MergeCandidate> result;
    for (const MergeCandidate& c : candidates) {
        const QString key = nameKey(c.item.name);
        auto match = std::find_if(result.begin(), result.end(), [&](const MergeCandidate& e) {
            return isSameEcosystemDevice(e.item, e.isAccessory, c.item, c.isAccessory, key);
        });
        if (match == result.end()) {
            result.append(c);
            continue;
        }
        const EcosystemDeviceItem& e = match->item;
        const QLatin1String local(localConnectionType);
        // One of three reasons is enough: the newcomer is the local entry, it brings part levels
        // the held one lacks, or its name is longer. By name alone, "AirPods Pro" (11) replaces
        // "AirPods" (7); on equal length the earlier item stays.
        const bool replace = (c.item.connectionType == local && e.connectionType != local)
                             || (c.item.subBatteries && !e.subBatteries)
                             || perceivedLength(e.name) < perceivedLength(c.item.name);
        // The winner is taken whole. Fields of the two items are never mixed, so the level, time
        // and id shown come from one reading.
        if (replace)
            *match = c;
    }
    QList<EcosystemDeviceItem> items;
    items.reserve(result.size());
    for (const MergeCandidate& c : result)
        items.append(c.item);
    return items;
}

} // namespace

QString nameKey(const QString& name)
{
    return name.trimmed().toLower();
}

EcosystemDeviceItem earphoneItem(const AirPodsBattery& battery, Date now, const QTimeZone& zone)
{
    EcosystemDeviceItem item;
    item.id = battery.id;
    item.name = battery.name;
    item.model = QStringLiteral("AirPods");
    item.category = EcosystemDeviceCategory::audio;
    item.iconName = QStringLiteral("airpodspro");
    // The first level present is used, in the order left, right, single. With no left level, 70 on
    // the right and 65 as single, the item shows 70. The case's level appears only among the
    // parts.
    item.batteryPercentage = battery.leftPercentage.value_or(
        battery.rightPercentage.value_or(battery.singlePercentage.value_or(100)));
    item.isCharging = false;
    item.connectionType = QStringLiteral("Live BLE Connection");
    // All this computer learns of earphones is the level BlueZ reports; it
    // knows nothing of their noise control or sound modes.
    item.details = relativeSeenLabel(battery.lastSeen, now, zone) + QStringLiteral(" \u00B7 ")
        + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery level over Bluetooth"));
    // Each part extends the device's id with a suffix of its own, so "x" gives "x_l", "x_r" and
    // "x_c", and the parts stay distinct in a list.
    QList<EcosystemSubBattery> parts;
    if (battery.leftPercentage)
        parts.append({battery.id + QStringLiteral("_l"), QStringLiteral("Left Earbud"), *battery.leftPercentage,
                      QStringLiteral("airpod.left")});
    if (battery.rightPercentage)
        parts.append({battery.id + QStringLiteral("_r"), QStringLiteral("Right Earbud"), *battery.rightPercentage,
                      QStringLiteral("airpod.right")});
    if (battery.casePercentage)
        parts.append({battery.id + QStringLiteral("_c"), QStringLiteral("Charging Case"), *battery.casePercentage,
                      QStringLiteral("airpodspro.chargingcase.wireless.fill")});
    // Left absent rather than set to an empty list, because mergeCandidates prefers an item merely
    // for having this field.
    if (!parts.isEmpty())
        item.subBatteries = parts;
    item.lastUpdated = battery.lastSeen;
    return item;
}

EcosystemDeviceItem accessoryItem(const BluetoothHIDBattery& battery, Date now, const QTimeZone& zone)
{
    EcosystemDeviceItem item;
    item.id = battery.id;
    item.name = battery.name;
    item.model = QStringLiteral("Bluetooth Accessory");
    // Differs from the audio category that earphoneItem sets. An item from here therefore folds
    // with an earphone item only on an equal id or an equal name, never on a partly matching name.
    item.category = EcosystemDeviceCategory::accessories;
    item.iconName = accessoryIcon(battery.name);
    item.batteryPercentage = battery.percentage;
    item.isCharging = false;
    item.connectionType = QStringLiteral("Connected Bluetooth");
    item.details = QStringLiteral("BLE HID \u00B7 ") + relativeSeenLabel(battery.lastSeen, now, zone);
    item.lastUpdated = battery.lastSeen;
    return item;
}

QList<EcosystemDeviceItem> bluetoothAccessoryItems(const QList<AirPodsBattery>& earphones,
                                                   const QList<BluetoothHIDBattery>& accessories,
                                                   const QList<BluetoothHIDBattery>& audioDevices, Date now,
                                                   const QTimeZone& zone)
{
    // Earphones go in first, so when an accessory or audio reading has the same name, the earphone
    // item with its part levels is the one held and the plain reading does not replace it.
    QList<MergeCandidate> candidates;
    for (const AirPodsBattery& battery : earphones)
        candidates.append({earphoneItem(battery, now, zone), true});
    for (const BluetoothHIDBattery& battery : accessories)
        candidates.append({accessoryItem(battery, now, zone), true});
    for (const BluetoothHIDBattery& battery : audioDevices)
        candidates.append({accessoryItem(battery, now, zone), true});
    QList<EcosystemDeviceItem> items = mergeCandidates(candidates);
    // Readers may return devices in a different order each time; sorting by id keeps the rows from
    // jumping between refreshes.
    std::stable_sort(items.begin(), items.end(),
                     [](const EcosystemDeviceItem& a, const EcosystemDeviceItem& b) { return a.id < b.id; });
    return items;
}

QList<EcosystemDeviceItem> readBluetoothAccessoryItems(const AirPodsBatteryProvider& earphones,
                                                       const BluetoothBatteryProvider& accessories, Date now,
                                                       const QTimeZone& zone)
{
    const QList<AirPodsBattery> earphoneReadings = earphones.readAll();
    const QList<BluetoothHIDBattery> accessoryReadings = accessories.readAll();
    const QList<BluetoothHIDBattery> audioReadings = accessories.readAudioDevices();
    // All three lists are shown relative to the same time, so their "seen" labels agree with each
    // other.
    return bluetoothAccessoryItems(earphoneReadings, accessoryReadings, audioReadings, now, zone);
}

EcosystemDeviceItem localItem(const QString& name, const QString& model, const std::optional<BatterySample>& battery,
                              Date now)
{
    EcosystemDeviceItem item;
    item.id = QString::fromLatin1(localDeviceID);
    item.name = name;
    item.model = model;
    item.category = EcosystemDeviceCategory::computerAndMobile;
    // The model text is all there is to go by: one containing "book" in any case is drawn as a
    // laptop, the rest as a desktop.
    item.iconName = model.toLower().contains(QLatin1String("book")) ? QStringLiteral("laptopcomputer")
                                                                      : QStringLiteral("desktopcomputer");
    // A computer without a battery has no level: -1, which the screens show as
    // none and which no charge alert or widget takes for a charge.
    item.batteryPercentage = -1;
    item.isCharging = false;
    // Nothing on this machine tells what powers it; the battery text says
    // there is none.
    item.details.clear();
    // installedBattery decides whether the sample stands for a real battery. If not, the -1, the
    // false and the empty text set above stay as they are.
    if (const std::optional<BatterySample> installed = installedBattery(battery)) {
        const int percent = installed->percentage();
        item.batteryPercentage = percent;
        item.isCharging = installed->isCharging();
        // The percent in the language's own form ("57%", "57 %").
        item.details = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ (%@)"),
                               {item.isCharging ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charging"))
                                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On Battery")),
                                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@%"), {QString::number(percent)})});
    }
    // mergeCandidates looks for this very value to recognise the local entry, so it must stay the
    // shared constant.
    item.connectionType = QString::fromLatin1(localConnectionType);
    item.lastUpdated = now;
    return item;
}

EcosystemDeviceItem syncedItem(const RemoteDeviceInfo& device, Date now, const QTimeZone& zone)
{
    // A substring test, so longer type names that contain "watch" count too; the other types below
    // are compared whole.
    const bool isWatch = device.deviceType.contains(QLatin1String("watch"));
    EcosystemDeviceItem item;
    item.id = device.id;
    item.name = device.name;
    item.model = device.model;
    item.isCharging = device.isCharging;
    // The same -1 for "no level" as in localItem, so a missing reading is not mistaken for an
    // empty battery.
    item.batteryPercentage = device.batteryPercentage.value_or(-1);
    if (isWatch) {
        item.category = EcosystemDeviceCategory::accessories;
        item.iconName = QStringLiteral("applewatch");
    } else {
        item.category = EcosystemDeviceCategory::computerAndMobile;
        if (device.deviceType == QLatin1String("mac"))
            item.iconName = QStringLiteral("laptopcomputer");
        else if (device.deviceType == QLatin1String("ipad"))
            item.iconName = QStringLiteral("ipad.landscape");
        else
            item.iconName = QStringLiteral("iphone");
    }
    // A watch's version "10.1" becomes "watchOS 10.1"; for other devices the version is shown just
    // as it was synced.
    const QString system = isWatch ? QStringLiteral("watchOS ") + device.osVersion : device.osVersion;
    // The fixed text replaces the whole line, the last-seen label included.
    if (device.osVersion == QLatin1String("Unknown"))
        item.details = QStringLiteral("Version & battery unavailable \u2014 open the Quorvel Watch app once");
    else
        item.details = system + QStringLiteral(" \u00B7 ") + relativeSeenLabel(device.lastUpdated, now, zone);
    item.connectionType = QString::fromLatin1(device.isTetheredUSB ? usbConnectionType : syncedConnectionType);
    item.lastUpdated = device.lastUpdated;
    return item;
}

// Goes from certain to loose: the id, then the full name, then a partial name for a few earphone
// families. candidateKey must be nameKey(candidate.name); the caller computes it once for the
// whole search.
bool isSameEcosystemDevice(const EcosystemDeviceItem& entry, bool entryIsAccessory, const EcosystemDeviceItem& candidate,
                  bool candidateIsAccessory, const QString& candidateKey)
{
    if (entry.id == candidate.id)
        return true;
    // Computers and phones are told apart by their identifiers alone: two
    // machines may well share a name. Only accessories, which different
    // readers report under different ids, fold by name.
    if (!entryIsAccessory || !candidateIsAccessory)
        return false;
    // An equal name is enough even across categories, which lets an earphone item fold with the
    // plain reading of the same device.
    if (entry.name.compare(candidate.name, Qt::CaseInsensitive) == 0)
        return true;
    if (entry.category != candidate.category)
        return false;
    const QString entryKey = nameKey(entry.name);
    // One name has to contain the other. "airpods" and "airpods pro" pass in either direction;
    // "left airpods" and "airpods pro" do not.
    if (!entryKey.contains(candidateKey) && !candidateKey.contains(entryKey))
        return false;
    // Partial names count only for these families. "magic mouse" is contained in "magic mouse 2",
    // yet they stay two devices, as neither word occurs in them.
    return candidateKey.contains(QLatin1String("airpod")) || candidateKey.contains(QLatin1String("beats"));
}

QList<EcosystemDeviceItem> merge(const EcosystemDeviceItem& local, const QList<EcosystemDeviceItem>& accessories,
                                 const QList<EcosystemDeviceItem>& synced)
{
    QList<MergeCandidate> candidates;
    // The local computer goes in first and so heads the list. The result is not sorted:
    // accessories follow in the order given, then the synced devices.
    candidates.append({local, false});
    for (const EcosystemDeviceItem& item : accessories)
        candidates.append({item, true});
    // Entered as non-accessories, so a synced device folds with another entry only when their ids
    // are equal.
    for (const EcosystemDeviceItem& item : synced)
        candidates.append({item, false});
    return mergeCandidates(candidates);
}

} // namespace quorvel::EcosystemDeviceList
