/*
 * Holds one day's traffic counters and converts the per-network breakdown between a map and the
 * JSON text kept in the row. The text is the only copy: the getter parses it on each call and the
 * setter rewrites it, so nothing cached can go stale.
 */
#include "QuorvelKit/Foundation/DailyNetworkUsage.h"

#include "QuorvelKit/Foundation/Json.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quorvel {

DailyNetworkUsage::DailyNetworkUsage(QUuid id_, Date day_, qint64 wifiDownloaded_, qint64 wifiUploaded_,
                                     qint64 cellularDownloaded_, qint64 cellularUploaded_,
                                     std::optional<QString> deviceModel_, std::optional<QString> deviceName_,
                                     std::optional<QString> deviceSerial_,
                                     std::optional<QString> networkBreakdownJSON_)
    : id(id_)
    , day(day_)
    , wifiDownloaded(wifiDownloaded_)
    , wifiUploaded(wifiUploaded_)
    , cellularDownloaded(cellularDownloaded_)
    , cellularUploaded(cellularUploaded_)
    , deviceModel(std::move(deviceModel_))
    , deviceName(std::move(deviceName_))
    , deviceSerial(std::move(deviceSerial_))
    , networkBreakdownJSON(std::move(networkBreakdownJSON_))
{
}

QMap<QString, qint64> DailyNetworkUsage::networkBreakdown() const
{
    if (!networkBreakdownJSON)
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(networkBreakdownJSON->toUtf8(), &error);
    // Malformed text and valid JSON of another shape, such as an array, both read as no breakdown.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    // One value that does not decode discards the whole map, not just its own entry, and the
    // exception never reaches the reader.
    try {
        return json::decode<QMap<QString, qint64>>(document.object(), QString());
    } catch (const DecodeError&) {
        return {};
    }
}

void DailyNetworkUsage::setNetworkBreakdown(const QMap<QString, qint64>& breakdown)
{
    // An empty map still yields an object, so the field becomes "{}" rather than going back to
    // absent.
    const QJsonObject object = json::encode(breakdown).toObject();
    networkBreakdownJSON = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace quorvel
