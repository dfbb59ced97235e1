/*
 * Turns a drive snapshot into a JSON object and builds one back from such an object. The two
 * functions share nothing but their key strings, so a key changed in one must be changed in the
 * other or the value no longer makes the round trip.
 */
#include "QuorvelKit/Care/NVMeDriveHealthSnapshot.h"

#include "QuorvelKit/Foundation/Json.h"

namespace quorvel {

QJsonObject NVMeDriveHealthSnapshot::toJson() const
{
    // Figures that depend on the health log are handed over as std::optional, not unwrapped, so an
    // unknown wear is not turned into a wear of zero here.
    return json::ObjectWriter()
        .put("id", id)
        .put("deviceModel", deviceModel)
        .put("serialNumber", serialNumber)
        .put("protocolType", protocolType)
        .put("totalCapacityBytes", totalCapacityBytes)
        .put("sessionBytesWritten", sessionBytesWritten)
        .put("sessionBytesRead", sessionBytesRead)
        .put("totalLifetimeBytesWritten", totalLifetimeBytesWritten)
        .put("ratedEnduranceTBW", ratedEnduranceTBW)
        .put("wearPercentage", wearPercentage)
        .put("healthScorePercentage", healthScorePercentage)
        .put("estimatedRemainingLifespanYears", estimatedRemainingLifespanYears)
        .put("estimatedDailyWriteGB", estimatedDailyWriteGB)
        .put("smartStatus", smartStatus)
        .put("availableSparePercentage", availableSparePercentage)
        .put("mediaIntegrityErrors", mediaIntegrityErrors)
        .put("readOperations", readOperations)
        .put("writeOperations", writeOperations)
        .put("driveReportedWearPercentage", driveReportedWearPercentage)
        .put("temperatureCelsius", temperatureCelsius)
        .put("controller", controller)
        .take();
}

NVMeDriveHealthSnapshot NVMeDriveHealthSnapshot::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The values fill the struct by position, in the order its members are declared; the key
    // strings play no part in that. Swapping two neighbours of one type, such as
    // sessionBytesWritten and sessionBytesRead, would still compile and silently exchange the
    // figures. A new member needs its line at the matching place here and a put() in toJson().
    return NVMeDriveHealthSnapshot{
        r.required<QString>("id"),
        r.required<QString>("deviceModel"),
        r.required<QString>("serialNumber"),
        r.required<QString>("protocolType"),
        r.required<quint64>("totalCapacityBytes"),
        r.required<quint64>("sessionBytesWritten"),
        r.required<quint64>("sessionBytesRead"),
        r.optional<quint64>("totalLifetimeBytesWritten"),
        r.required<double>("ratedEnduranceTBW"),
        r.optional<double>("wearPercentage"),
        r.optional<double>("healthScorePercentage"),
        r.optional<double>("estimatedRemainingLifespanYears"),
        r.required<double>("estimatedDailyWriteGB"),
        r.required<SMARTHealthStatus>("smartStatus"),
        r.optional<qint64>("availableSparePercentage"),
        r.optional<quint64>("mediaIntegrityErrors"),
        r.required<quint64>("readOperations"),
        r.required<quint64>("writeOperations"),
        r.optional<qint64>("driveReportedWearPercentage"),
        r.optional<double>("temperatureCelsius"),
        r.optional<QString>("controller"),
    };
}

} // namespace quorvel
