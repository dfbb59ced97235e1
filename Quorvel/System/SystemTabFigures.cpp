/*
 * Turns the latest readings and the screen's own state into plain values: texts, hues, bar shares
 * and list rows. Missing readings become a dash, an empty optional or a default, so the widgets
 * need no checks of their own on the samples. Nothing is remembered between calls, which lets the
 * view compare two results with operator== and redraw on a difference. For the process list,
 * displayedProcesses() filters and sorts first, then ProcessRowFigures::make() words one row per
 * application.
 */
#include "Quorvel/System/SystemTabFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

const QString dash = QStringLiteral("\u2014");

// Limits a share to what a bar can draw: 0.42 stays, 1.3 becomes 1 and -0.2 becomes 0.
double clampedFraction(double value)
{
    // Not a number fails both comparisons and reads as empty.
    if (!(value > 0))
        return 0;
    return value < 1 ? value : 1;
}

// One state's look. The texts are untranslated keys in string literals, so the pointers stay valid
// and the translation happens when the figures are made.
struct ThermalRow {
    const char* word;
    BentoGlowAccent glow;
    const char* symbol;
    StorageHue hue;
    const char* explanation;
};

// The zones' state against their trip points, in the words of this computer.
ThermalRow thermalRow(ThermalState state)
{
    switch (state) {
    case ThermalState::nominal:
        return {QT_TRANSLATE_NOOP("Quorvel", "Nominal"), BentoGlowAccent::emerald, "checkmark.shield.fill",
                StorageHue::green, QT_TRANSLATE_NOOP("Quorvel", "No thermal zone is near its throttling point")};
    // Shares the emerald glow with nominal; the symbol, its hue and the words tell the two apart.
    case ThermalState::fair:
        return {QT_TRANSLATE_NOOP("Quorvel", "Fair"), BentoGlowAccent::emerald, "thermometer.medium", StorageHue::yellow,
                QT_TRANSLATE_NOOP("Quorvel", "Running warm, close to the throttling point")};
    case ThermalState::serious:
        return {QT_TRANSLATE_NOOP("Quorvel", "Serious"), BentoGlowAccent::amber, "flame", StorageHue::orange,
                QT_TRANSLATE_NOOP("Quorvel", "At the throttling point, some slowdown likely")};
    case ThermalState::critical:
        return {QT_TRANSLATE_NOOP("Quorvel", "Critical"), BentoGlowAccent::crimson, "flame.fill", StorageHue::red,
                QT_TRANSLATE_NOOP("Quorvel", "The kernel is throttling the processor to cool it")};
    }
    // Reached by a value outside the four enumerators. The call returns from the first case, so it
    // goes one level deep.
    return thermalRow(ThermalState::nominal);
}

// A row as it looks without a reading: a dash and, by default, an empty bar. Callers overwrite
// both once they have a value. `title` is a translation key, not finished text.
UsageGroupFigures group(const char* title, StorageHue tint, const QList<HistoryPoint>& history)
{
    UsageGroupFigures g;
    g.title = kit::tr(title);
    g.tint = tint;
    g.valueText = dash;
    g.history = history;
    return g;
}

} // namespace

std::optional<int> chargePercent(double level)
{
    if (!std::isfinite(level))
        return std::nullopt;
    // std::round rounds halves away from zero.
    const double percent = std::round(level * 100);
    // Converting a double beyond the range of int is undefined, so the limit comes before the
    // cast. It is wide enough to let odd readings through: 1.02 still reads 102.
    return static_cast<int>(std::clamp(percent, -1000.0, 1000.0));
}

SystemHeaderFigures SystemHeaderFigures::make(const SystemInfo& info, Date now)
{
    SystemHeaderFigures f;
    if (const auto uptime = Format::uptime(info.uptime(now)))
        f.uptimeText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Up %@"), {*uptime});
    return f;
}

// Each limit belongs to the warmer band: 47.9 is cyan, 48 green, 68 orange and 82 red.
StorageHue ThermalsFigures::batteryHueFor(double celsius)
{
    if (celsius < 48)
        return StorageHue::cyan;
    if (celsius < 68)
        return StorageHue::green;
    if (celsius < 82)
        return StorageHue::orange;
    return StorageHue::red;
}

ThermalsFigures ThermalsFigures::make(const TelemetrySnapshot& snapshot, bool hasSnapshot)
{
    ThermalsFigures f;
    const std::optional<ThermalSample>& thermal = snapshot.thermal;
    // Both cases look alike and differ in the explanation: before the first pass the sensors are
    // still being read, after it the sample simply has no thermal part. Testing `thermal` here
    // also lets the later branches dereference it.
    if (!hasSnapshot || !thermal) {
        f.subtitle = dash;
        f.symbol = QStringLiteral("thermometer.medium");
        f.headline = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Thermal Pressure: %@"), {dash});
        f.explanation = hasSnapshot ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No thermal reading in this sample"))
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reading sensors…"));
    } else if (!thermal->isStateReported) {
        // No zone with trip points: nothing is known, and nothing claims the machine is cool.
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not reported"));
        f.symbol = QStringLiteral("thermometer.medium");
        f.headline = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Thermal Pressure: %@"), {f.subtitle});
        f.explanation = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer has no thermal zones to judge it by"));
    } else {
        // Reached with a reported state only; the branch above keeps an unreported one from
        // passing as a real reading.
        const ThermalRow row = thermalRow(thermal->thermalState);
        f.subtitle = kit::tr(row.word);
        f.glow = row.glow;
        f.symbol = QString::fromLatin1(row.symbol);
        f.symbolHue = row.hue;
        f.headline = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Thermal Pressure: %@"), {f.subtitle});
        f.explanation = kit::tr(row.explanation);
    }
    // The battery's own gauge first, then the thermal sample's reading of it.
    std::optional<double> battery;
    // Looked at whichever branch ran above, so the tile can show a temperature while the state is
    // unknown. A diagnostics record without a temperature falls through to the thermal sample.
    if (snapshot.batteryDiagnostics && snapshot.batteryDiagnostics->temperature)
        battery = snapshot.batteryDiagnostics->temperature;
    else if (thermal && thermal->batteryTemperature)
        battery = thermal->batteryTemperature;
    if (battery) {
        // The hue follows the exact value and the text a rounded one: 47.8 reads 48 °C but is
        // still cyan. A value that is not finite gets a dash in place of the number, and the tile
        // stays.
        f.batteryHue = batteryHueFor(*battery);
        f.batteryText = std::isfinite(*battery) ? QString::asprintf("%.0f \u00B0C", *battery) : dash;
    }
    return f;
}

CoreBarFigures CoreBarFigures::make(double load)
{
    CoreBarFigures f;
    // std::clamp hands a NaN back unchanged, so finiteness is tested first; an infinite load
    // counts as 0 too.
    const double v = std::isfinite(load) ? std::clamp(load, 0.0, 100.0) : 0.0;
    // A load of 50 gives 14 points. A load of 5 would give 1.4 and is raised to 2, so an idle core
    // still shows a stub.
    f.height = std::max(v / 100 * 28, 2.0);
    f.hue = v < 50 ? StorageHue::blue : v < 80 ? StorageHue::orange : StorageHue::red;
    return f;
}

ProcessorCardFigures ProcessorCardFigures::make(const SystemTabInputs& inputs, bool showsPerCore)
{
    const TelemetrySnapshot& s = inputs.snapshot;
    ProcessorCardFigures f;
    // The count comes from the system information, so the subtitle is right before any sample
    // arrives.
    f.subtitle = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Cores"), inputs.systemInfo.logicalCores);
    // Without per-core loads both the switch and the grid stay away, even when `showsPerCore` is
    // set.
    const bool hasCores = s.cpu && !s.cpu->perCore.isEmpty();
    f.showsCoreSwitch = hasCores;
    f.coreSwitchText = showsPerCore ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hide Cores"))
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Per-Core"));

    f.cpu = group(QT_TRANSLATE_NOOP("Quorvel", "CPU"), StorageHue::blue, inputs.cpuHistory);
    if (s.cpu) {
        const double load = s.cpu->busy();
        f.cpu.valueText = Format::percent(load, 0);
        f.cpu.fraction = load / 100;
    }
    if (showsPerCore && hasCores)
        for (const double core : s.cpu->perCore)
            f.cores.append(CoreBarFigures::make(core));

    // The store keeps no graphics line: one point is no history to draw.
    f.gpu = group(QT_TRANSLATE_NOOP("Quorvel", "GPU"), StorageHue::cyan,
                  inputs.gpuHistory.size() > 1 ? inputs.gpuHistory : QList<HistoryPoint>{});
    if (s.gpu) {
        f.gpu.valueText = Format::percent(s.gpu->utilization, 0);
        // Utilization is a percentage and is divided down to a share; the battery level below is a
        // share already.
        f.gpu.fraction = clampedFraction(s.gpu->utilization / 100);
    }

    // No battery means no row at all. A battery whose level is not finite keeps its row, with the
    // dash and the empty bar from group().
    if (s.battery) {
        UsageGroupFigures battery = group(QT_TRANSLATE_NOOP("Quorvel", "Battery"), StorageHue::green, inputs.batteryHistory);
        if (const auto percent = chargePercent(s.battery->level)) {
            battery.valueText = QString::number(*percent) + QLatin1Char('%');
            battery.fraction = clampedFraction(s.battery->level);
        }
        f.battery = battery;
    }
    return f;
}

MemoryCardFigures MemoryCardFigures::make(const SystemTabInputs& inputs)
{
    MemoryCardFigures f;
    const std::optional<MemorySample>& memory = inputs.snapshot.memory;
    // The defaults have no subtitle and showsPressure false, which makes the view leave out the
    // pressure line.
    if (!memory)
        return f;
    // Wired, active and compressed memory count as used: 2, 5 and 1 GB make 8 GB. Other memory is
    // left out of the sum.
    const quint64 used = memory->wired + memory->active + memory->compressed;
    f.usageText = Format::bytes(used) + QStringLiteral(" / ") + Format::bytes(memory->total);
    f.subtitle = f.usageText;
    f.showsPressure = true;
    switch (memory->pressure) {
    case MemoryPressure::normal:
        f.pressureWord = QStringLiteral("Normal");
        f.pressureHue = StorageHue::green;
        break;
    case MemoryPressure::warning:
        f.pressureWord = QStringLiteral("Caution");
        f.pressureHue = StorageHue::yellow;
        break;
    case MemoryPressure::critical:
        f.pressureWord = QStringLiteral("Critical");
        f.pressureHue = StorageHue::red;
        break;
    }
    f.history = inputs.memoryHistory;
    return f;
}

ProcessRowFigures ProcessRowFigures::make(const AggregatedProcessInfo& process, bool frozen, std::optional<QString> note)
{
    ProcessRowFigures f;
    f.process = process;
    f.name = process.name;
    // An owner that differs from the name in letter case alone would repeat it, so "Editor" owning
    // "editor" gets no badge.
    if (process.ownerAppName && process.ownerAppName->compare(process.name, Qt::CaseInsensitive) != 0)
        f.ownerBadge = process.ownerAppName;
    // A count of 1 says nothing new, so the badge starts at 2.
    if (process.subProcessCount >= 2) {
        f.subProcessBadge = QString::number(process.subProcessCount);
        f.subProcessTip =
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ sub-processes / tabs"), {QString::number(process.subProcessCount)});
    }
    f.frozen = frozen;
    f.protectedProcess = process.safetyLevel == ProcessSafetyLevel::systemCritical;
    const quint64 memory = process.totalResidentMemoryBytes;
    f.memoryText = Format::bytes(memory);
    // Decimal gigabytes, and strictly above: exactly 1,000,000,000 bytes stays plain, 1.5 billion
    // is bold, 2.5 billion is bold and orange.
    f.memoryBold = memory > 1'000'000'000ULL;
    f.memoryOrange = memory > 2'000'000'000ULL;
    // A stopped process uses no processor: its row says 0, not its last share.
    if (frozen) {
        f.cpuText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@% CPU"), {QString::asprintf("%.1f", 0.0)});
    } else if (process.totalCpuPercentage >= 1) {
        // Below 1, or when the share is not a number, cpuText stays empty and the row shows no
        // share. Orange starts above 15, so 15 itself is not orange.
        f.cpuText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@% CPU"), {QString::asprintf("%.1f", process.totalCpuPercentage)});
        f.cpuOrange = process.totalCpuPercentage > 15;
    }
    f.note = std::move(note);
    return f;
}

ProcessListFigures ProcessListFigures::make(const SystemTabInputs& inputs, bool expanded, const QSet<qint32>& frozen,
                                            const QMap<qint32, QString>& notes)
{
    ProcessListFigures f;
    f.expanded = expanded;
    // The badge, the placeholder and the rows come from this one list, so the count matches what
    // is shown.
    const QList<AggregatedProcessInfo> processes = displayedProcesses(inputs.snapshot, frozen);
    if (!processes.isEmpty())
        f.countBadge = QString::number(processes.size());
    // Tested first, because before the first pass an empty list means unread, not idle.
    if (!inputs.hasSnapshot)
        f.placeholder = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reading processes…"));
    else if (processes.isEmpty())
        f.placeholder = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No apps using significant energy"));
    for (const AggregatedProcessInfo& p : processes) {
        const auto note = notes.constFind(p.mainPid);
        f.rows.append(ProcessRowFigures::make(p, frozen.contains(p.mainPid),
                                              note == notes.cend() ? std::nullopt : std::optional<QString>(*note)));
    }
    return f;
}

QList<AggregatedProcessInfo> displayedProcesses(const TelemetrySnapshot& snapshot, const QSet<qint32>& frozen)
{
    // A copy, so the shares can be changed and the entries moved out below without touching the
    // snapshot.
    QList<AggregatedProcessInfo> all = snapshot.detailedProcesses;
    // The fallback applies when the detailed list is empty, and the two are never mixed. Each
    // process becomes an application of its own, with its pid as main pid and a count of 1, which
    // yields no sub-process badge.
    if (all.isEmpty())
        for (const ProcessEnergyInfo& p : snapshot.topProcesses)
            all.append(AggregatedProcessInfo(p.id, p.name, std::nullopt, p.bundleIdentifier, std::nullopt, p.id, {}, 1,
                                             p.cpuPercentage, p.residentMemoryBytes, false, false, ProcessSafetyLevel::safe,
                                             p.startTime));
    QList<AggregatedProcessInfo> list;
    for (AggregatedProcessInfo& p : all) {
        // Comes before the frozen test, so an entry without memory is dropped even when it is
        // frozen.
        if (p.totalResidentMemoryBytes == 0)
            continue;
        // Setting the share to 0 and skipping the threshold keeps frozen applications listed. As
        // the others have at least 1, the frozen ones sort to the end. The negated comparison
        // below also drops a share that is not a number.
        if (p.isFrozen || frozen.contains(p.mainPid))
            p.totalCpuPercentage = 0;
        else if (!(p.totalCpuPercentage >= significantSharePercent))
            continue;
        list.append(std::move(p));
    }
    // Shares within 0.05 points count as equal and go by memory, as the sampler ranks them.
    std::stable_sort(list.begin(), list.end(), [](const AggregatedProcessInfo& a, const AggregatedProcessInfo& b) {
        const double difference = a.totalCpuPercentage - b.totalCpuPercentage;
        if (std::abs(difference) > 0.05)
            return difference > 0;
        return a.totalResidentMemoryBytes > b.totalResidentMemoryBytes;
    });
    return list;
}

} // namespace quorvel
