/*
 * Builds the earphone battery list from one read of the Bluetooth devices, which serves both as
 * the list of paired devices and as the source of the report. The merge first walks the paired
 * devices and looks up a report entry for each, then adds report entries that no paired device
 * accounted for, and last folds records of the same pair into one. Two sets of seen addresses and
 * seen names link the first two passes, so the paired pass has to run first.
 */
#include "QuorvelKit/Telemetry/AirPodsBatteryProvider.h"

#include <QSet>

namespace quorvel {

namespace {

QString airPodsKey(const QString& name)
{
    return name.trimmed().toLower();
}

std::optional<int> airPodsLiveLevel(const BluetoothDevice& device)
{
    // Zero counts as no reading: 0 and 101 give nothing, 1 and 100 pass.
    if (device.batteryPercentage && *device.batteryPercentage >= 1 && *device.batteryPercentage <= 100)
        return device.batteryPercentage;
    return std::nullopt;
}

} // namespace

QList<AirPodsBattery> AirPodsBatteryProvider::readAll() const
{
    const QList<BluetoothDevice> devices = m_devices.devices();
    QList<BluetoothDevice> paired;
    for (const BluetoothDevice& device : devices) {
        if (device.paired)
            paired.append(device);
    }
    // The report is built from the full device list; the paired filter applies only to the first
    // argument.
    return merge(paired, SystemProfilerBluetoothReader::mapping(devices), Date::now());
}

bool AirPodsBatteryProvider::isEarphoneName(const QString& name)
{
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("airpod")) || lower.contains(QLatin1String("beats"));
}

bool AirPodsBatteryProvider::namesMatch(const QString& a, const QString& b)
{
    const QString x = airPodsKey(a);
    const QString y = airPodsKey(b);
    if (x == y)
        return true;
    // An empty string is contained in every string, so an empty name must not count as contained.
    const bool contained = (!x.isEmpty() && y.contains(x)) || (!y.isEmpty() && x.contains(y));
    if (!contained)
        return false;
    // Containment alone is too weak: "pro" lies within "airpods pro" but does not match it, while
    // "airpods pro" and "my airpods pro" do match.
    const auto both = [&](QLatin1String word) { return x.contains(word) && y.contains(word); };
    return both(QLatin1String("airpod")) || both(QLatin1String("beats"));
}

QList<AirPodsBattery> AirPodsBatteryProvider::merge(const QList<BluetoothDevice>& paired,
                                                    const SystemProfilerBluetoothReader::Mapping& report, Date now)
{
    using Entry = SystemProfilerBluetoothReader::DeviceBattery;
    QSet<QString> seenAddresses;
    QSet<QString> seenNames;
    QList<AirPodsBattery> records;

    for (const BluetoothDevice& device : paired) {
        if (device.name.isEmpty() || !isEarphoneName(device.name))
            continue;

        const Entry* entry = nullptr;
        if (!device.address.isEmpty()) {
            // The address is normalized to compare with the report's keys; the name search below
            // runs only when this finds nothing.
            const auto found = report.constFind(SystemProfilerBluetoothReader::normalizeAddress(device.address));
            if (found != report.cend())
                entry = &found.value();
        }
        if (!entry) {
            for (auto it = report.cbegin(); it != report.cend(); ++it) {
                if (namesMatch(it->name, device.name)) {
                    entry = &it.value();
                    break;
                }
            }
        }

        if (!device.address.isEmpty())
            seenAddresses.insert(SystemProfilerBluetoothReader::normalizeAddress(device.address));
        seenNames.insert(airPodsKey(device.name));
        if (entry) {
            // An entry found by name may carry another address than the device, so both addresses
            // and both names are marked.
            seenAddresses.insert(SystemProfilerBluetoothReader::normalizeAddress(entry->address));
            seenNames.insert(airPodsKey(entry->name));
        }
        // Every report entry that looks like this pair is marked as seen, not just the chosen one,
        // or the second pass would list the pair again.
        for (auto it = report.cbegin(); it != report.cend(); ++it) {
            if (namesMatch(it->name, device.name) || (entry && namesMatch(it->name, entry->name))) {
                seenAddresses.insert(it.key());
                seenNames.insert(airPodsKey(it->name));
            }
        }

        // A device reports one live level: the single one.
        const std::optional<int> live = airPodsLiveLevel(device);
        // A connected device trusts its live level first, a disconnected one the report, and each
        // falls back to the other. With 80 live and 75 reported, the result is 80 when connected
        // and 75 when not.
        const auto pick = [&](std::optional<int> liveLevel, std::optional<int> Entry::*field) -> std::optional<int> {
            const std::optional<int> reported = entry ? entry->*field : std::nullopt;
            if (device.connected)
                return liveLevel ? liveLevel : reported;
            return reported ? reported : liveLevel;
        };
        AirPodsBattery record;
        record.singlePercentage = pick(live, &Entry::single);
        record.leftPercentage = pick(std::nullopt, &Entry::left);
        record.rightPercentage = pick(std::nullopt, &Entry::right);
        record.casePercentage = pick(std::nullopt, &Entry::caseLevel);
        // The device stays marked as seen although it yields no record, so the second pass does
        // not bring it back.
        if (!record.hasAnyReading())
            continue;

        static const QStringList genericNames{QStringLiteral("AirPods"), QStringLiteral("AirPods Pro"),
                                              QStringLiteral("AirPods Max")};
        // The report's name wins unless it is empty or exactly a bare model name, which says less
        // than the name of the paired device.
        record.name = entry && !entry->name.isEmpty() && !genericNames.contains(entry->name) ? entry->name : device.name;
        record.id = device.address.isEmpty() ? device.name : device.address;
        record.lastSeen = now;
        records.append(record);
    }

    for (auto it = report.cbegin(); it != report.cend(); ++it) {
        if (seenAddresses.contains(it.key()))
            continue;
        const QString key = airPodsKey(it->name);
        if (!isEarphoneName(key) || seenNames.contains(key))
            continue;
        bool matchesSeen = false;
        // Exact names were ruled out above; this catches names that only contain one another.
        for (const QString& seen : std::as_const(seenNames)) {
            if (namesMatch(seen, it->name)) {
                matchesSeen = true;
                break;
            }
        }
        if (matchesSeen)
            continue;
        // Marking the entry at once keeps a later report entry with a matching name from being
        // added too.
        seenAddresses.insert(it.key());
        seenNames.insert(key);
        AirPodsBattery record;
        record.id = it->address;
        record.name = it->name;
        record.leftPercentage = it->left;
        record.rightPercentage = it->right;
        record.casePercentage = it->caseLevel;
        record.singlePercentage = it->single;
        record.lastSeen = now;
        records.append(record);
    }

    // One record per pair: a later twin (matching name or same id) replaces the
    // kept one only when it has the longer name or the only case level.
    QList<AirPodsBattery> kept;
    for (const AirPodsBattery& record : std::as_const(records)) {
        // "AirPods" and "AirPods Pro" are twins here. A replacement takes over the whole record at
        // the kept one's position; levels of the two are not combined.
        auto twin = std::find_if(kept.begin(), kept.end(), [&](const AirPodsBattery& k) {
            return namesMatch(k.name, record.name) || k.id == record.id;
        });
        if (twin == kept.end()) {
            kept.append(record);
        } else if (twin->name.size() < record.name.size() || (record.casePercentage && !twin->casePercentage)) {
            *twin = record;
        }
    }
    return kept;
}

} // namespace quorvel
