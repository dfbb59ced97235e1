#pragma once

#include "QuorvelKit/Care/BridgedBatteryReading.h"
#include "QuorvelKit/Foundation/Date.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace quorvel {

// Battery care's stored battery facts in the shared key-value store: the
// readings bridged from USB-attached phones and tablets, and the keys of the
// user's battery calibration.
class BatteryHealthPreference {
public:
    BatteryHealthPreference() = delete;

    // One dictionary, keyed by device id, of BridgedBatteryReading entries.
    static const QString bridgedReadingsKey;
    // The product type the stored calibration was taken from.
    static const QString calibrationSourceProductKey;
    // Every key of the stored calibration, the source product last.
    static QStringList calibrationKeys();

    // How long a bridged reading is kept: 365 days.
    static constexpr double bridgedReadingRetentionSeconds = 31'536'000;

    // The stored dictionary with the reading set under `deviceID`: every other
    // entry that decodes and is no older than the retention is kept, the rest dropped.
    static QVariantMap upsertBridgedReading(const BridgedBatteryReading& reading, const QString& deviceID,
                                            const std::optional<QVariantMap>& stored, Date now);
};

} // namespace quorvel
