#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

namespace quorvel {

// One calendar day of one computer's network use as the network usage store keeps it
// in its database (table "DailyNetworkUsage", one column per field in this
// order). "Wi-Fi" counters hold all traffic that did not go over a cellular
// interface, wired included. A row belongs to the store's executor; readers get
// DailyNetworkUsagePoint copies. Rows are told apart by the database's row
// identity, so the type has no value equality.
struct DailyNetworkUsage {
    static constexpr const char* entityName = "DailyNetworkUsage";

    // The defaults a row gets before its values are assigned.
    QUuid id = QUuid::createUuid();
    Date day = Date::now(); // start of the day in the store's calendar
    qint64 wifiDownloaded = 0;
    qint64 wifiUploaded = 0;
    qint64 cellularDownloaded = 0;
    qint64 cellularUploaded = 0;
    std::optional<QString> deviceModel;
    std::optional<QString> deviceName;
    std::optional<QString> deviceSerial;
    // Bytes per network name as compact JSON text, e.g. {"Wi-Fi: Home":1234}.
    std::optional<QString> networkBreakdownJSON;

    DailyNetworkUsage() = default;
    DailyNetworkUsage(QUuid id, Date day, qint64 wifiDownloaded, qint64 wifiUploaded, qint64 cellularDownloaded,
                      qint64 cellularUploaded, std::optional<QString> deviceModel, std::optional<QString> deviceName,
                      std::optional<QString> deviceSerial, std::optional<QString> networkBreakdownJSON);

    // The decoded breakdown; empty when absent or not an object of whole numbers.
    QMap<QString, qint64> networkBreakdown() const;
    // Replaces the JSON text as a whole; an empty map is stored as "{}".
    void setNetworkBreakdown(const QMap<QString, qint64>& breakdown);
};

} // namespace quorvel
