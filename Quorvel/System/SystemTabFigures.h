#pragma once

#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include "QuorvelWidgets/Views/BentoGlowAccent.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

namespace quorvel {

// The newest readings the system screen shows.
struct SystemTabInputs {
    TelemetrySnapshot snapshot;
    SystemInfo systemInfo;
    QList<HistoryPoint> cpuHistory;
    // One point with the graphics load, or none.
    QList<HistoryPoint> gpuHistory;
    QList<HistoryPoint> batteryHistory;
    QList<HistoryPoint> memoryHistory;
    // False until the first sampling pass arrived: every figure is a dash.
    bool hasSnapshot = false;
};

// What the system screen's sections show, worked out from the screen's state
// alone, so the widgets only lay them out. Texts are in the current language;
// names from the machine are shown verbatim.

// The header's uptime pill; none without a boot time or a positive uptime.
struct SystemHeaderFigures {
    std::optional<QString> uptimeText; // "Up 2d 3h"

    bool operator==(const SystemHeaderFigures&) const = default;

    static SystemHeaderFigures make(const SystemInfo& info, Date now);
};

struct ThermalsFigures {
    QString subtitle;  // the state word ("Nominal", "Not reported", "—")
    BentoGlowAccent glow = BentoGlowAccent::none;
    QString symbol;
    StorageHue symbolHue = StorageHue::secondary;
    QString headline;    // "Thermal Pressure: Fair"
    QString explanation; // what the state means here
    // The battery tile: the temperature text and its colour; none without one.
    std::optional<QString> batteryText;
    StorageHue batteryHue = StorageHue::cyan;

    bool operator==(const ThermalsFigures&) const = default;

    static ThermalsFigures make(const TelemetrySnapshot& snapshot, bool hasSnapshot);
    // The tile's colour for `celsius` (red also for a value that is not a number).
    static StorageHue batteryHueFor(double celsius);
};

// One of the processor card's usage rows (processor, graphics, battery).
struct UsageGroupFigures {
    QString title;
    StorageHue tint = StorageHue::blue;
    QString valueText; // "42%", or "—" without a reading
    double fraction = 0; // the bar's share, 0...1
    QList<HistoryPoint> history; // empty: no bars under the row

    bool operator==(const UsageGroupFigures&) const = default;
};

struct CoreBarFigures {
    double height = 2; // points of the 28-point track
    StorageHue hue = StorageHue::blue;

    bool operator==(const CoreBarFigures&) const = default;

    static CoreBarFigures make(double load);
};

struct ProcessorCardFigures {
    QString subtitle; // "8 Cores"
    bool showsCoreSwitch = false;
    QString coreSwitchText; // "Per-Core" or "Hide Cores"
    UsageGroupFigures cpu;
    QList<CoreBarFigures> cores; // empty: no grid
    UsageGroupFigures gpu;
    std::optional<UsageGroupFigures> battery;

    bool operator==(const ProcessorCardFigures&) const = default;

    static ProcessorCardFigures make(const SystemTabInputs& inputs, bool showsPerCore);
};

struct MemoryCardFigures {
    std::optional<QString> subtitle; // "used / total"
    bool showsPressure = false;
    QString pressureWord;
    StorageHue pressureHue = StorageHue::green;
    QString usageText;
    QList<HistoryPoint> history;

    bool operator==(const MemoryCardFigures&) const = default;

    static MemoryCardFigures make(const SystemTabInputs& inputs);
};

// One application of the list.
struct ProcessRowFigures {
    AggregatedProcessInfo process;
    QString name;
    std::optional<QString> ownerBadge;
    std::optional<QString> subProcessBadge;  // the count
    QString subProcessTip;                   // "3 sub-processes / tabs"
    bool frozen = false;
    bool protectedProcess = false; // the lock instead of buttons
    QString memoryText;
    bool memoryBold = false;
    bool memoryOrange = false;
    std::optional<QString> cpuText; // "12.5% CPU", from 1 % on
    bool cpuOrange = false;
    // What the last action on this row could not do ("Could not freeze Name").
    std::optional<QString> note;

    bool operator==(const ProcessRowFigures&) const = default;

    static ProcessRowFigures make(const AggregatedProcessInfo& process, bool frozen, std::optional<QString> note);
};

struct ProcessListFigures {
    bool expanded = true;
    std::optional<QString> countBadge;
    // Shown in place of rows: "Reading processes…" before the first pass,
    // "No apps using significant energy" after it.
    std::optional<QString> placeholder;
    QList<ProcessRowFigures> rows;

    bool operator==(const ProcessListFigures&) const = default;

    // `frozen`: the main pids the process manager holds frozen; `notes` by main pid.
    static ProcessListFigures make(const SystemTabInputs& inputs, bool expanded, const QSet<qint32>& frozen,
                                   const QMap<qint32, QString>& notes);
};

// Below this processor share an application is not "using significant
// energy" (the share a row starts to show).
inline constexpr double significantSharePercent = 1.0;

// The applications the list shows, busiest first: of the detailed list (else
// the busiest processes as single-process applications) those at
// significantSharePercent or more, and every frozen one (named in `frozen` by
// main pid, or frozen in the reading) at a share of 0, since a stopped process
// uses no processor and must stay reachable to be resumed. Kernel threads
// (and zombies) hold no memory of their own and are never listed.
QList<AggregatedProcessInfo> displayedProcesses(const TelemetrySnapshot& snapshot, const QSet<qint32>& frozen);

// Whole percent of a charge fraction, halves away from zero; none when it is not a number.
std::optional<int> chargePercent(double level);

} // namespace quorvel
