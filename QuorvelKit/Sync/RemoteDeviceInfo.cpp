/*
 * Turns a device summary into a JSON object and back again, field by field. The two directions
 * share no field table: they agree only because toJson and fromJson spell the same keys, so a key
 * changed on one side must change on the other. Members that are std::optional are read as
 * optional and plain members as required. Nothing is computed or rescaled on either path.
 */
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject RemoteDeviceInfo::toJson() const
{
    // A member left out of this chain still compiles, but its value then never reaches the
    // receiving device. The finished object holds lanAuthToken beside the ordinary fields, so the
    // whole object needs the care that the token does.
    return json::ObjectWriter()
        .put("id", id)
        .put("name", name)
        .put("deviceType", deviceType)
        .put("model", model)
        .put("osVersion", osVersion)
        .put("batteryPercentage", batteryPercentage)
        .put("isCharging", isCharging)
        .put("cpuLoad", cpuLoad)
        .put("ramUsageFraction", ramUsageFraction)
        .put("diskFreeBytes", diskFreeBytes)
        .put("diskTotalBytes", diskTotalBytes)
        .put("diskUsedBytes", diskUsedBytes)
        .put("memoryActiveBytes", memoryActiveBytes)
        .put("memoryWiredBytes", memoryWiredBytes)
        .put("networkDownloadBytesPerSecond", networkDownloadBytesPerSecond)
        .put("networkUploadBytesPerSecond", networkUploadBytesPerSecond)
        .put("networkTodayBytes", networkTodayBytes)
        .put("networkYesterdayBytes", networkYesterdayBytes)
        .put("networkLast7DaysBytes", networkLast7DaysBytes)
        .put("networkLast30DaysBytes", networkLast30DaysBytes)
        .put("isTetheredUSB", isTetheredUSB)
        .put("isKeepAwakeActive", isKeepAwakeActive)
        .put("outputVolume", outputVolume)
        .put("isOutputMuted", isOutputMuted)
        .put("isMicMuted", isMicMuted)
        .put("displays", displays)
        .put("latestClipboard", latestClipboard)
        .put("lanServicePort", lanServicePort)
        .put("lanAuthToken", lanAuthToken)
        .put("wakeMACAddress", wakeMACAddress)
        .put("lastLocalIPv4", lastLocalIPv4)
        .put("lastUpdated", lastUpdated)
        .take();
}

RemoteDeviceInfo RemoteDeviceInfo::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    RemoteDeviceInfo info;
    info.id = r.required<QString>("id");
    info.name = r.required<QString>("name");
    // Kept as text rather than mapped to a fixed set, so an unfamiliar word survives reading and
    // writing unchanged.
    info.deviceType = r.required<QString>("deviceType");
    info.model = r.required<QString>("model");
    info.osVersion = r.required<QString>("osVersion");
    info.batteryPercentage = r.optional<qint64>("batteryPercentage");
    info.isCharging = r.required<bool>("isCharging");
    info.cpuLoad = r.optional<double>("cpuLoad");
    info.ramUsageFraction = r.optional<double>("ramUsageFraction");
    // The type named in each read should match the member: std::optional converts between number
    // types on assignment, so a mix-up of quint64 and qint64 would compile unnoticed.
    info.diskFreeBytes = r.optional<quint64>("diskFreeBytes");
    info.diskTotalBytes = r.optional<quint64>("diskTotalBytes");
    // Read under its own key, not derived as total minus free: with 500 total, 100 free and 370
    // used, the subtraction would give 400 and count the 30 held in reserve.
    info.diskUsedBytes = r.optional<quint64>("diskUsedBytes");
    info.memoryActiveBytes = r.optional<quint64>("memoryActiveBytes");
    info.memoryWiredBytes = r.optional<quint64>("memoryWiredBytes");
    info.networkDownloadBytesPerSecond = r.optional<double>("networkDownloadBytesPerSecond");
    info.networkUploadBytesPerSecond = r.optional<double>("networkUploadBytesPerSecond");
    info.networkTodayBytes = r.optional<qint64>("networkTodayBytes");
    info.networkYesterdayBytes = r.optional<qint64>("networkYesterdayBytes");
    info.networkLast7DaysBytes = r.optional<qint64>("networkLast7DaysBytes");
    info.networkLast30DaysBytes = r.optional<qint64>("networkLast30DaysBytes");
    info.isTetheredUSB = r.required<bool>("isTetheredUSB");
    info.isKeepAwakeActive = r.optional<bool>("isKeepAwakeActive");
    info.outputVolume = r.optional<double>("outputVolume");
    info.isOutputMuted = r.optional<bool>("isOutputMuted");
    info.isMicMuted = r.optional<bool>("isMicMuted");
    // A missing list and an empty one are different values of this member, and operator== tells
    // them apart.
    info.displays = r.optional<QList<RemoteDisplayInfo>>("displays");
    info.latestClipboard = r.optional<RemoteClipboardEntry>("latestClipboard");
    info.lanServicePort = r.optional<qint64>("lanServicePort");
    info.lanAuthToken = r.optional<QString>("lanAuthToken");
    info.wakeMACAddress = r.optional<QString>("wakeMACAddress");
    info.lastLocalIPv4 = r.optional<QString>("lastLocalIPv4");
    info.lastUpdated = r.required<Date>("lastUpdated");
    return info;
}

} // namespace quorvel
