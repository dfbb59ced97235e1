#pragma once

#include "Quorvel/Dashboard/BentoMetricGauge.h"

#include "QuorvelWidgets/Views/BentoGlowAccent.h"
#include "QuorvelWidgets/Views/ColorScheme.h"

#include "QuorvelKit/Foundation/BatteryDiagnostics.h"
#include "QuorvelKit/Foundation/BatterySample.h"
#include "QuorvelKit/Foundation/CPUSample.h"
#include "QuorvelKit/Foundation/DiskSample.h"
#include "QuorvelKit/Foundation/FanSample.h"
#include "QuorvelKit/Foundation/GPUSample.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/MemorySample.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Foundation/ThermalSample.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One label and value line of an overview card.
struct OverviewDetailRow {
    QString label;  // localization key
    QString value;  // shown verbatim

    bool operator==(const OverviewDetailRow&) const = default;
};

// What an overview gauge card shows: its frame's header and glow, the gauge,
// and the detail rows beside it.
struct OverviewCardFigures {
    QString title;                     // localization key
    QString icon;                      // symbol name
    std::optional<QString> subtitle;   // shown as computed
    BentoGlowAccent glow = BentoGlowAccent::none;
    BentoGaugeFigures gauge;
    // The neon ring whatever the card preferences say (a figure no dashboard
    // card shows, such as the graphics load); only the gauge's value, texts,
    // tint and size apply then.
    bool fixedNeonGauge = false;
    QList<OverviewDetailRow> rows;

    bool operator==(const OverviewCardFigures&) const = default;
};

// The overview's processor, memory, storage and battery cards, computed from
// the newest readings. Whole numbers of percentages and degrees are cut toward
// zero. Nothing is invented: a figure the machine does not report is left out
// or reads as unavailable ("—"), never as a made-up default.
class OverviewCards {
public:
    OverviewCards() = delete;

    // The gauge's size and the thickness of its stroke in every card.
    static constexpr double gaugeSize = 64;
    static constexpr double gaugeStroke = 6;
    static QString unavailable() { return QStringLiteral("—"); }

    // "CPU Vitality": busy share, user/system/idle rows while a sample is
    // there; the glow warms above 40 % and turns crimson above 80 %.
    static OverviewCardFigures processor(const std::optional<CPUSample>& cpu, const SystemInfo& info,
                                         const QList<HistoryPoint>& history, ColorScheme scheme);
    // "Memory Pressure": used share, the glow and gauge caption by pressure.
    static OverviewCardFigures memory(const std::optional<MemorySample>& memory, const QList<HistoryPoint>& history,
                                      ColorScheme scheme);
    // "Storage & Disks": the volume's label and file system, free, used and
    // total; a volume without a size reads as unavailable.
    static OverviewCardFigures storage(const std::optional<DiskSample>& disk, ColorScheme scheme);
    // "Battery Health": level, state, health, power or cycles and the battery's
    // temperature; without a battery the card says so.
    static OverviewCardFigures battery(const std::optional<BatterySample>& battery,
                                       const std::optional<BatteryDiagnostics>& diagnostics,
                                       const std::optional<ThermalSample>& thermal, const QList<HistoryPoint>& history,
                                       ColorScheme scheme);

    // "GPU & Thermals": graphics load on the neon ring, the processor's
    // temperature, the thermal state and the fans, each "—" when no sensor
    // measured it (no temperature, no zone judged the state, no fan is
    // listed), and the subtitle "Not reported" when none did; the glow follows
    // a reported thermal state, else a graphics load above 75 %.
    static OverviewCardFigures thermals(const std::optional<GPUSample>& gpu, const std::optional<ThermalSample>& thermal,
                                        const std::optional<FanSample>& fan, ColorScheme scheme);
    // The thermal state in words ("Cool • Optimal" ... "Throttling • Critical").
    static QString thermalStatusText(ThermalState state);
    // Its last word alone ("Optimal", "Fair", "Serious", "Critical").
    static QString thermalStateWord(ThermalState state);

    // The battery's temperature: the diagnostics' reading, else the thermal
    // sensors' battery reading, else none.
    static std::optional<double> batteryTemperature(const std::optional<BatteryDiagnostics>& diagnostics,
                                                    const std::optional<ThermalSample>& thermal);
    // The processor's name without its trade marks, generation, core count,
    // clock and built-in graphics ("AMD Ryzen 7 5800U with Radeon Graphics"
    // gives "AMD Ryzen 7 5800U"), so it fits under the gauge.
    static QString shortProcessorName(const QString& brand);
    // The file system part of a descriptive type ("Internal - ext4" gives "ext4").
    static QString fileSystemName(const QString& descriptiveType);
};

} // namespace quorvel
