/*
 * Builds a history row from values the caller already holds; they replace the header's member
 * defaults, so no new id or current time is generated on this path.
 */
#include "QuorvelKit/Foundation/BatteryHistoryRecord.h"

namespace quorvel {

// The texts are taken by value and moved into place, so passing temporaries copies no string data.
BatteryHistoryRecord::BatteryHistoryRecord(QUuid id_, Date date_, qint64 cycleCount_, double health_,
                                           qint64 designCapacity_, qint64 fullChargeCapacity_,
                                           std::optional<QString> deviceModel_, std::optional<QString> deviceName_,
                                           std::optional<QString> osVersion_, std::optional<QString> batterySerial_,
                                           std::optional<QString> deviceSerial_)
    : id(id_)
    , date(date_)
    , cycleCount(cycleCount_)
    , health(health_)
    , designCapacity(designCapacity_)
    , fullChargeCapacity(fullChargeCapacity_)
    , deviceModel(std::move(deviceModel_))
    , deviceName(std::move(deviceName_))
    , osVersion(std::move(osVersion_))
    , batterySerial(std::move(batterySerial_))
    , deviceSerial(std::move(deviceSerial_))
{
}

} // namespace quorvel
