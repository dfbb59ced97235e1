#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Sync/RemoteClipboardEntry.h"
#include "QuorvelKit/Sync/RemoteDisplayInfo.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// The summary one device publishes about itself ("device_telemetry_" + id in
// the shared key-value store). A computer's `id` is its persistent device
// identifier; a phone attached to this computer by USB is listed as "usb_" +
// its own identifier. Every text comes from another device: plain text.
struct RemoteDeviceInfo {
    QString id;
    QString name;
    QString deviceType; // "mac", "iphone", "ipad", or another device's own word
    QString model;
    QString osVersion;
    std::optional<qint64> batteryPercentage;
    bool isCharging = false;
    std::optional<double> cpuLoad;          // percent
    std::optional<double> ramUsageFraction; // 0...1
    std::optional<quint64> diskFreeBytes;
    std::optional<quint64> diskTotalBytes;
    // What the device's own screens call used (df's "Used": the superuser's
    // reserve is neither used nor free); absent from older copies, which
    // published only free and total.
    std::optional<quint64> diskUsedBytes;
    std::optional<quint64> memoryActiveBytes;
    std::optional<quint64> memoryWiredBytes;
    std::optional<double> networkDownloadBytesPerSecond;
    std::optional<double> networkUploadBytesPerSecond;
    std::optional<qint64> networkTodayBytes;
    std::optional<qint64> networkYesterdayBytes;
    std::optional<qint64> networkLast7DaysBytes;
    std::optional<qint64> networkLast30DaysBytes;
    bool isTetheredUSB = false;
    std::optional<bool> isKeepAwakeActive;
    std::optional<double> outputVolume; // 0...1
    std::optional<bool> isOutputMuted;
    std::optional<bool> isMicMuted;
    std::optional<QList<RemoteDisplayInfo>> displays;
    std::optional<RemoteClipboardEntry> latestClipboard;
    std::optional<qint64> lanServicePort;
    // The secret the LAN channel's keys come from: travels only inside the
    // sealed sync folder, never logged or shown.
    std::optional<QString> lanAuthToken;
    std::optional<QString> wakeMACAddress;
    std::optional<QString> lastLocalIPv4;
    Date lastUpdated;

    bool operator==(const RemoteDeviceInfo&) const = default;

    QJsonObject toJson() const;
    static RemoteDeviceInfo fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
