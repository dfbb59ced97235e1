#include "Quorvel/Dashboard/OverviewCardFigures.h"

#include "QuorvelWidgets/Views/SystemColors.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QRegularExpression>

#include <cmath>

namespace quorvel {

namespace {

// A share in percent as a whole number cut toward zero, or the unavailable dash.
QString overviewPercent(double percent)
{
    if (!std::isfinite(percent))
        return OverviewCards::unavailable();
    return QString::number(saturatingCast<qint64>(percent)) + QLatin1Char('%');
}

BentoGaugeFigures overviewGauge(MetricKind kind, double fraction, const char* title, QString valueText,
                                std::optional<QString> subtitle, QColor tint, QList<HistoryPoint> history = {})
{
    BentoGaugeFigures g;
    g.kind = kind;
    g.value = clampedOrLow(fraction, 0.0, 1.0);
    g.title = QString::fromLatin1(title);
    g.valueFormatted = std::move(valueText);
    g.subtitle = std::move(subtitle);
    g.statusTint = tint;
    g.size = OverviewCards::gaugeSize;
    g.strokeWidth = OverviewCards::gaugeStroke;
    g.historyPoints = std::move(history);
    return g;
}

// The battery's own green, also the battery panel's tint.
QColor batteryGreen()
{
    return QColor::fromRgbF(0, 0.9f, 0.46f);
}

} // namespace

OverviewCardFigures OverviewCards::processor(const std::optional<CPUSample>& cpu, const SystemInfo& info,
                                             const QList<HistoryPoint>& history, ColorScheme scheme)
{
    OverviewCardFigures f;
    f.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "CPU Vitality"));
    f.icon = QStringLiteral("cpu");
    if (info.logicalCores > 0)
        f.subtitle = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Cores"), info.logicalCores);

    // No sample, or an idle share that is not a number, gives 0: blue.
    const double busy = cpu ? cpu->busy() : 0.0;
    f.glow = busy > 80 ? BentoGlowAccent::crimson : busy > 40 ? BentoGlowAccent::amber : BentoGlowAccent::blue;

    // An idle share that is not a number gives no busy share to show.
    // Rounded as the processor card rounds it, so both read the same share.
    const QString busyText = cpu && !std::isfinite(cpu->idle) ? unavailable() : Format::percent(busy, 0);
    const QString brand = info.cpuBrand && !shortProcessorName(*info.cpuBrand).isEmpty()
        ? shortProcessorName(*info.cpuBrand)
        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown processor"));
    f.gauge = overviewGauge(MetricKind::cpu, busy / 100.0, QT_TRANSLATE_NOOP("Quorvel", "CPU"), busyText, brand,
                            SystemColors::forScheme(scheme).orange, history);
    // The parts make the whole: work at a lowered priority (nice) is busy time
    // as well, and waiting for a disk is shown apart from the rest of idle.
    if (cpu) {
        f.rows = {{QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "User")), overviewPercent(cpu->user)},
                  {QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Nice")), overviewPercent(cpu->nice)},
                  {QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "System")), overviewPercent(cpu->system)},
                  {QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "I/O Wait")), overviewPercent(cpu->ioWait)},
                  {QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Idle")), overviewPercent(cpu->idle - cpu->ioWait)}};
    }
    return f;
}

OverviewCardFigures OverviewCards::memory(const std::optional<MemorySample>& memory, const QList<HistoryPoint>& history,
                                          ColorScheme scheme)
{
    OverviewCardFigures f;
    f.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Memory Pressure"));
    f.icon = QStringLiteral("memorychip");
    const MemoryPressure pressure = memory ? memory->pressure : MemoryPressure::normal;
    f.glow = pressure == MemoryPressure::warning  ? BentoGlowAccent::amber
           : pressure == MemoryPressure::critical ? BentoGlowAccent::crimson
                                                  : BentoGlowAccent::blue;
    const char* pressureWord = pressure == MemoryPressure::warning  ? QT_TRANSLATE_NOOP("Quorvel", "Warning")
                             : pressure == MemoryPressure::critical ? QT_TRANSLATE_NOOP("Quorvel", "Critical")
                                                                    : QT_TRANSLATE_NOOP("Quorvel", "Normal");
    // A reading without the installed memory has no share: it reads as
    // unavailable rather than as an idle machine.
    const bool sized = memory && memory->total != 0;
    const double fraction = sized ? memory->usedFraction() : 0.0;
    const QString valueText = memory && !sized ? unavailable() : overviewPercent(fraction * 100.0);
    f.gauge = overviewGauge(MetricKind::memory, fraction, QT_TRANSLATE_NOOP("Quorvel", "RAM"), valueText, kit::tr(pressureWord),
                            SystemColors::forScheme(scheme).blue, history);
    if (memory) {
        if (sized)
            f.subtitle = Format::bytes(memory->used()) + QStringLiteral(" / ") + Format::bytes(memory->total);
        // Without the installed memory the reading's parts are not known
        // either: they read as unavailable, not as zero bytes.
        const auto part = [sized](quint64 bytes) { return sized ? Format::bytes(bytes) : unavailable(); };
        // The memory the kernel holds (its slabs, stacks and page tables, and
        // what cannot be paged out: "Kernel/unevictable" on the memory
        // screen, shortened for this narrow column); the compressed share
        // only where zram or zswap holds some.
        f.rows = {{QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "App")), part(memory->app)},
                  {QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Kernel")), part(memory->wired)}};
        if (memory->compressed > 0)
            f.rows.append({QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Compressed")), part(memory->compressed)});
    }
    return f;
}

QString OverviewCards::shortProcessorName(const QString& brand)
{
    QString name = brand;
    // What follows " with " names the built-in graphics, and " @ " the clock.
    for (const QString& tail : {QStringLiteral(" with "), QStringLiteral(" @ ")}) {
        const qsizetype at = name.indexOf(tail, 0, Qt::CaseInsensitive);
        if (at > 0)
            name.truncate(at);
    }
    static const QRegularExpression noise(QStringLiteral(R"(\((R|TM|tm)\)|®|™|\b\d+(st|nd|rd|th) Gen\b|\b\d+-Core\b|\bProcessor\b|\bCPU\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    name.replace(noise, QString());
    return name.simplified();
}

QString OverviewCards::fileSystemName(const QString& descriptiveType)
{
    const qsizetype dash = descriptiveType.lastIndexOf(QStringLiteral(" - "));
    return (dash < 0 ? descriptiveType : descriptiveType.mid(dash + 3)).trimmed();
}

OverviewCardFigures OverviewCards::storage(const std::optional<DiskSample>& disk, ColorScheme scheme)
{
    OverviewCardFigures f;
    f.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Storage & Disks"));
    f.icon = QStringLiteral("internaldrive");
    const bool sized = disk && disk->total != 0;
    const double fraction = sized ? disk->usedFraction() : 0.0;
    // A volume without a size has a fraction of 0: blue.
    f.glow = fraction > 0.9 ? BentoGlowAccent::crimson : fraction > 0.75 ? BentoGlowAccent::amber : BentoGlowAccent::blue;
    // The volume's own label and file system, as the machine reports them.
    if (disk && !disk->volumeName.isEmpty())
        f.subtitle = disk->volumeName;
    std::optional<QString> fileSystem;
    if (disk && !fileSystemName(disk->filesystemType).isEmpty())
        fileSystem = fileSystemName(disk->filesystemType);
    f.gauge = overviewGauge(MetricKind::disk, fraction, QT_TRANSLATE_NOOP("Quorvel", "Disk"),
                            // df's Use%, as every screen shows the volume's use.
                            sized ? Format::percent(disk->usePercent(), 0) : unavailable(), fileSystem,
                            SystemColors::forScheme(scheme).blue);
    if (sized) {
        f.rows = {{QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Free")), Format::bytes(disk->free)},
                  {QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Used")), Format::bytes(disk->used())},
                  {QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Total")), Format::bytes(disk->total)}};
    }
    return f;
}

QString OverviewCards::thermalStatusText(ThermalState state)
{
    switch (state) {
    case ThermalState::nominal: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cool • Optimal"));
    case ThermalState::fair: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Warm • Fair"));
    case ThermalState::serious: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Elevated • Serious"));
    case ThermalState::critical: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Throttling • Critical"));
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cool"));
}

QString OverviewCards::thermalStateWord(ThermalState state)
{
    switch (state) {
    case ThermalState::nominal: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Optimal"));
    case ThermalState::fair: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Fair"));
    case ThermalState::serious: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Serious"));
    case ThermalState::critical: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Critical"));
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Optimal"));
}

OverviewCardFigures OverviewCards::thermals(const std::optional<GPUSample>& gpu, const std::optional<ThermalSample>& thermal,
                                            const std::optional<FanSample>& fan, ColorScheme scheme)
{
    OverviewCardFigures f;
    f.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "GPU & Thermals"));
    f.icon = QStringLiteral("thermometer");
    f.fixedNeonGauge = true;
    // Without a sensor that judged it no state is claimed: a machine without
    // thermal zones is "nominal" only by default. Without any sensor at all
    // the header says so.
    const bool stateReported = thermal && thermal->isStateReported;
    const bool temperatureMeasured = thermal && thermal->cpuTemperature && std::isfinite(*thermal->cpuTemperature);
    const bool fansListed = fan && !fan->fans.isEmpty();
    if (stateReported)
        f.subtitle = thermalStatusText(thermal->thermalState);
    else if (!temperatureMeasured && !fansListed)
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not reported"));
    const ThermalState state = stateReported ? thermal->thermalState : ThermalState::nominal;
    if (state == ThermalState::critical)
        f.glow = BentoGlowAccent::crimson;
    else if (state == ThermalState::serious)
        f.glow = BentoGlowAccent::amber;
    else
        f.glow = gpu && gpu->utilization > 75 ? BentoGlowAccent::amber : BentoGlowAccent::cyan;

    const double load = gpu ? gpu->utilization : 0.0;
    f.gauge = overviewGauge(MetricKind::cpu, load / 100.0, QT_TRANSLATE_NOOP("Quorvel", "GPU"),
                            gpu ? overviewPercent(load) : unavailable(), std::nullopt, SystemColors::forScheme(scheme).cyan);
    // Each row names what it shows; what the machine does not report is a
    // dash rather than a cool or quiet state (the rows are too narrow for words).
    f.rows.append({QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "CPU Temp")),
                   temperatureMeasured ? QString::asprintf("%.0f", *thermal->cpuTemperature) + QStringLiteral("°C")
                                       : unavailable()});
    // The state's own word: the subtitle already carries the whole phrase.
    f.rows.append({QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Thermal")),
                   stateReported ? thermalStateWord(thermal->thermalState) : unavailable()});
    // Only a listed fan has a speed: without one (none found, or fans that
    // give no speed) nothing is known of the cooling.
    QString cooling = unavailable();
    if (fansListed) {
        const qint64 rpm = fan->averageRPM();
        cooling = rpm < 1 ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Silent"))
                          : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ RPM"), {QString::number(rpm)});
    }
    f.rows.append({QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Cooling")), cooling});
    return f;
}

std::optional<double> OverviewCards::batteryTemperature(const std::optional<BatteryDiagnostics>& diagnostics,
                                                        const std::optional<ThermalSample>& thermal)
{
    if (diagnostics && diagnostics->temperature && std::isfinite(*diagnostics->temperature))
        return diagnostics->temperature;
    if (thermal && thermal->batteryTemperature && std::isfinite(*thermal->batteryTemperature))
        return thermal->batteryTemperature;
    return std::nullopt;
}

OverviewCardFigures OverviewCards::battery(const std::optional<BatterySample>& battery,
                                           const std::optional<BatteryDiagnostics>& diagnostics,
                                           const std::optional<ThermalSample>& thermal, const QList<HistoryPoint>& history,
                                           ColorScheme)
{
    OverviewCardFigures f;
    f.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Battery Health"));
    f.icon = QStringLiteral("bolt.fill");
    if (!battery) {
        // Said as it is, with no made-up level, health or temperature.
        const QString none = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No battery"));
        f.subtitle = none;
        f.gauge = overviewGauge(MetricKind::battery, 0, QT_TRANSLATE_NOOP("Quorvel", "Pack"), unavailable(), none, batteryGreen(),
                                history);
        return f;
    }
    const BatterySample& b = *battery;
    const bool charging = b.state == PowerState::charging;
    if (const auto remaining = b.timeRemainingText(std::nullopt))
        f.subtitle = *remaining;
    else if (b.state == PowerState::acPowered)
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "AC Bypass"));
    else if (charging)
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charging"));
    else
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On Battery"));

    switch (b.state) {
    case PowerState::acPowered: f.glow = BentoGlowAccent::cyan; break;
    case PowerState::charging: f.glow = BentoGlowAccent::amber; break;
    case PowerState::discharging:
    case PowerState::unknown: f.glow = b.level < 0.2 ? BentoGlowAccent::crimson : BentoGlowAccent::emerald; break;
    }

    f.gauge = overviewGauge(MetricKind::battery, b.level, QT_TRANSLATE_NOOP("Quorvel", "Pack"), overviewPercent(b.level * 100.0),
                            kit::tr(charging ? QT_TRANSLATE_NOOP("Quorvel", "Charging") : QT_TRANSLATE_NOOP("Quorvel", "Normal")),
                            batteryGreen(), history);
    f.gauge.isCharging = charging;

    // A health figure that is not a number is no figure: the row is left out
    // rather than read as 0 %.
    const bool healthIsNumber = diagnostics && !(diagnostics->reportedHealth && !std::isfinite(*diagnostics->reportedHealth));
    if (healthIsNumber) {
        if (const auto health = diagnostics->reportedHealthPercent())
            f.rows.append({QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Health")), overviewPercent(*health)});
    }
    std::optional<QString> power = b.powerRateText();
    if (!power && diagnostics && diagnostics->voltage && diagnostics->amperage) {
        const double watts = std::abs(*diagnostics->voltage * *diagnostics->amperage);
        if (std::isfinite(watts))
            power = QString::asprintf("%.1f W", watts);
    }
    if (power)
        f.rows.append({QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Power")), *power});
    else if (diagnostics && diagnostics->reportedCycleCount)
        f.rows.append({QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Cycles")), QString::number(*diagnostics->reportedCycleCount)});
    if (const auto t = batteryTemperature(diagnostics, thermal))
        f.rows.append({QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Temp")), QString::asprintf("%.0f", *t) + QStringLiteral("°C")});
    return f;
}

} // namespace quorvel
