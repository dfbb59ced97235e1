#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace quorvel {

// The slower-changing health figures of the internal battery and where they
// came from.
struct BatteryDiagnostics {
    enum class Source { hardware, userCalibrated, analyticsImport };

    qint64 designCapacity = 0;     // mAh
    qint64 fullChargeCapacity = 0; // mAh
    std::optional<qint64> reportedCycleCount;
    // Health percent given by a calibration or an import; absent for hardware readings.
    std::optional<double> reportedHealth;
    Source source = Source::hardware;
    std::optional<double> temperature; // °C
    std::optional<double> voltage;     // V
    std::optional<double> amperage;    // A, negative while discharging
    std::optional<Date> manufactureDate;
    std::optional<QString> serial;
    std::optional<qint64> adapterWattage; // W
    std::optional<qint64> currentCapacity; // mAh

    bool operator==(const BatteryDiagnostics&) const = default;

    // A reading straight from the battery: the cycle count as reported, no
    // reported health, source hardware.
    static BatteryDiagnostics fromHardware(qint64 designCapacity, qint64 fullChargeCapacity,
                                           std::optional<qint64> cycleCount, std::optional<double> temperature,
                                           std::optional<double> voltage, std::optional<double> amperage,
                                           std::optional<Date> manufactureDate, std::optional<QString> serial,
                                           std::optional<qint64> adapterWattage,
                                           std::optional<qint64> currentCapacity);

    qint64 cycleCount() const { return reportedCycleCount.value_or(0); }
    // The reported health, else full-charge over design capacity when both are
    // positive; clamped to 0...100; absent when neither is known.
    std::optional<double> reportedHealthPercent() const;
    double health() const { return reportedHealthPercent().value_or(0.0); }
    // |amperage x voltage| in watts; absent when either is absent.
    std::optional<double> wattage() const;
    // amperage x voltage with its sign (negative while discharging).
    std::optional<double> signedWattage() const;
};

template <>
struct EnumTraits<BatteryDiagnostics::Source> {
    static constexpr std::array<EnumCase<BatteryDiagnostics::Source>, 3> cases{{
        {BatteryDiagnostics::Source::hardware, "hardware"},
        {BatteryDiagnostics::Source::userCalibrated, "userCalibrated"},
        {BatteryDiagnostics::Source::analyticsImport, "analyticsImport"},
    }};
};

} // namespace quorvel
