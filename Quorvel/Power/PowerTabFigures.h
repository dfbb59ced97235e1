#pragma once

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/SystemInfo.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace quorvel {

// The colour bands of the power screen's badge and bars.
enum class PowerBand { green, yellow, orange, red };

// One row of the power screen's facts list: the label is an English
// localization key, the value is shown as it stands.
struct PowerFact {
    QString label;
    QString value;
    bool operator==(const PowerFact&) const = default;
};

// What the power screen shows, worked out from one battery reading, its
// diagnostics and this computer's facts. Pure; numbers are written in the
// given locale (the interface language's), with its digits, separators and
// grouping.
class PowerTabFigures {
public:
    PowerTabFigures() = delete;

    // "Optimal" up to 399 cycles, "Normal" to 799, "Service Soon" from 800 (localized).
    static QString cycleStatusLabel(qint64 cycles);
    static PowerBand cycleBand(qint64 cycles);
    // "412 cycles · Normal"; absent without a reported cycle count.
    static std::optional<QString> cycleBadge(const std::optional<BatteryDiagnostics>& diagnostics, const QLocale& locale);

    // The charge-state subtitle key: "Charging", "AC Bypass", "On Battery",
    // or "No Battery" when there is neither a reading nor diagnostics.
    static QString subtitle(const std::optional<BatterySample>& sample,
                            const std::optional<BatteryDiagnostics>& diagnostics);

    // The charge in mAh: the reported current capacity, else the full-charge
    // capacity times the whole percent of the reading; absent otherwise.
    static std::optional<qint64> currentChargeMah(const std::optional<BatterySample>& sample,
                                                  const std::optional<BatteryDiagnostics>& diagnostics);
    // The reading's whole percent, else the charge over the full-charge
    // capacity (truncated); absent without either (no battery, or one that
    // reports no charge): no level is shown then.
    static std::optional<int> chargePercent(const std::optional<BatterySample>& sample,
                                            const std::optional<BatteryDiagnostics>& diagnostics);
    static PowerBand chargeBand(int percent);
    static PowerBand healthBand(double percent);

    // 4382 in the locale's grouping ("4,382", "4.382").
    static QString formattedMah(qint64 mah, const QLocale& locale);
    // "Unavailable" below 1 mAh, else formattedMah and " mAh".
    static QString capacityText(qint64 mah, const QLocale& locale);
    // "50%" for the charge bar.
    static QString chargeLabel(int percent, const QLocale& locale);
    // "87.4%" / "87,4 %" for the health bar, from the value clamped to 0...100.
    static QString healthLabel(double percent, const QLocale& locale);

    // The charging or drawing power in watts: |amperage x voltage| from the
    // diagnostics, else the reading's wattage, else the adapter's rating while
    // on external power; absent otherwise.
    static std::optional<double> powerFigure(const std::optional<BatterySample>& sample,
                                             const std::optional<BatteryDiagnostics>& diagnostics);
    // The adapter's rating: the diagnostics' when they report one (also 0 or
    // less), else the reading's.
    static std::optional<qint64> adapterRating(const std::optional<BatterySample>& sample,
                                               const std::optional<BatteryDiagnostics>& diagnostics);

    // The facts list, rows in order; a row whose condition fails is left out.
    // Without a reading and diagnostics (no battery) only the power-saver row
    // is left: there is no battery whose figures could be unavailable.
    // `systemLowPowerMode`: the system's power-saver flag, absent when no
    // profile daemon answers.
    static QList<PowerFact> facts(const std::optional<BatterySample>& sample,
                                  const std::optional<BatteryDiagnostics>& diagnostics,
                                  std::optional<bool> systemLowPowerMode, const QLocale& locale);

    // The "Model" row: the firmware's model identifier. A serial number never
    // stands here; it has its own label on the computer's info sheet.
    static QString modelIdentifier(const SystemInfo& info);
};

} // namespace quorvel
