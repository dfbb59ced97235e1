#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// The machine's battery and the supplies that charge it, at one read. Each
// figure is absent when the battery does not report it.
struct PowerSupplyReading {
    std::optional<bool> isInstalled;
    bool isCharging = false;
    bool isFullyCharged = false;
    // A mains or USB supply is online.
    bool isExternalPowerConnected = false;

    // The battery's own charge gauge in percent (may read a little above 100).
    std::optional<qint64> chargePercent;
    // Charge now, when full today and when new, in mAh.
    std::optional<qint64> chargeMilliampHours;
    std::optional<qint64> fullChargeMilliampHours;
    std::optional<qint64> designCapacityMilliampHours;
    std::optional<qint64> cycleCount;

    std::optional<double> voltageMillivolts;
    // Negative while discharging.
    std::optional<double> currentMilliamps;
    std::optional<double> temperatureCelsius;

    std::optional<QDate> manufactureDate;
    std::optional<QString> serial;
    std::optional<QString> modelName;
    // The rating of the charger that is online, when it states one.
    std::optional<qint64> adapterWatts;
    // What the online charger states it gives (USB Power Delivery sources),
    // and what kind of charger it is ("USB-C PD", "USB", "AC adapter").
    std::optional<qint64> adapterVoltageMillivolts;
    std::optional<qint64> adapterCurrentMilliamps;
    std::optional<QString> adapterName;

    // Estimates in minutes; absent when nobody estimates.
    std::optional<qint64> minutesToEmpty;
    std::optional<qint64> minutesToFull;

    bool operator==(const PowerSupplyReading&) const = default;
};

} // namespace quorvel
