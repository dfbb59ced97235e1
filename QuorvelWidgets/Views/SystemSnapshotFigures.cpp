/*
 * Turns one telemetry snapshot into the numbers, texts and colours that widgets draw. The
 * functions keep no state: they read the snapshot and colours passed in, and a missing processor,
 * memory or disk sample counts as zero. loadFraction is the base of the percentage texts, the
 * processor's status line and the matrix rings, while the gigabyte functions feed the size texts.
 * matrixTiles brings these together and picks its last tile by which samples exist. Numbers are
 * turned into strings before they go into a translated sentence.
 */
#include "QuorvelWidgets/Views/SystemSnapshotFigures.h"

#include "QuorvelKit/Foundation/BatterySampleDisplay.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/WidgetPainting.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace quorvel::systemfigures {

namespace {

QString oneDecimal(double value)
{
    // QString::number formats in the C locale, hence the full stop everywhere. A value that is not
    // finite becomes "0.0" rather than "nan" or "inf"; 15.96 reads "16.0".
    return QString::number(std::isfinite(value) ? value : 0.0, 'f', 1);
}

} // namespace

QColor accent(MetricKind kind, const SystemColors& colors)
{
    // With no default label, a compiler that checks enum switches can point out a MetricKind added
    // later. Battery breaks out to the final return, which also gives every path a result.
    switch (kind) {
    case MetricKind::cpu:
        return colors.cyan;
    case MetricKind::memory:
        return colors.orange;
    case MetricKind::disk:
        return colors.pink;
    case MetricKind::network:
        return colors.blue;
    case MetricKind::battery:
        break;
    }
    return colors.green;
}

// matrixTiles writes its symbol names itself, so a change here does not reach the matrix; its
// network tile already uses another name than this one.
QString symbol(MetricKind kind)
{
    switch (kind) {
    case MetricKind::cpu:
        return QStringLiteral("cpu");
    case MetricKind::memory:
        return QStringLiteral("memorychip");
    case MetricKind::disk:
        return QStringLiteral("internaldrive");
    case MetricKind::network:
        return QStringLiteral("globe");
    case MetricKind::battery:
        break;
    }
    return QStringLiteral("battery.100");
}

double loadFraction(MetricKind kind, const TelemetrySnapshot& snapshot)
{
    // busy() is a percentage and is scaled down here, so 37 becomes 0.37; the memory and disk
    // figures are fractions already.
    switch (kind) {
    case MetricKind::cpu:
        return snapshot.cpu ? snapshot.cpu->busy() / 100.0 : 0;
    case MetricKind::memory:
        // In use beyond the total is a reading out of step: shown as full.
        return snapshot.memory ? std::clamp(snapshot.memory->usedFraction(), 0.0, 1.0) : 0;
    case MetricKind::disk:
        return snapshot.disk ? snapshot.disk->usedFraction() : 0;
    case MetricKind::network:
    case MetricKind::battery:
        break;
    }
    return 0;
}

double memoryUsedGigabytes(const TelemetrySnapshot& s)
{
    return s.memory ? static_cast<double>(s.memory->used()) / bytesPerGigabyte : 0;
}

double memoryTotalGigabytes(const TelemetrySnapshot& s)
{
    return s.memory ? static_cast<double>(s.memory->total) / bytesPerGigabyte : 0;
}

double memoryAvailableGigabytes(const TelemetrySnapshot& s)
{
    if (!s.memory)
        return 0;
    // The subtraction is unsigned: with 17 used of a total of 16 it would wrap to a huge number,
    // so used is capped at the total first and the result is 0.
    const quint64 used = std::min(s.memory->used(), s.memory->total);
    return static_cast<double>(s.memory->total - used) / bytesPerGigabyte;
}

std::optional<ValueRange> historyDomain(MetricKind kind)
{
    switch (kind) {
    case MetricKind::cpu:
    case MetricKind::memory:
    case MetricKind::disk:
        // This range is in percent, not in the 0 to 1 scale of loadFraction: a load of 0.37 there
        // is a history value of 37 here.
        return ValueRange{0, 100};
    case MetricKind::network:
    case MetricKind::battery:
        break;
    }
    return std::nullopt;
}

double diskUsedGigabytes(const TelemetrySnapshot& s)
{
    return s.disk ? static_cast<double>(s.disk->used()) / bytesPerGigabyte : 0;
}

double diskTotalGigabytes(const TelemetrySnapshot& s)
{
    return s.disk ? static_cast<double>(s.disk->total) / bytesPerGigabyte : 0;
}

double diskFreeGigabytes(const TelemetrySnapshot& s)
{
    return s.disk ? static_cast<double>(s.disk->free) / bytesPerGigabyte : 0;
}

QString loadPercentText(double fraction)
{
    return Format::percent(fraction * 100.0, 1);
}

QString valueText(MetricKind kind, const TelemetrySnapshot& snapshot)
{
    // The disk has its own whole-percent figure, so this text can differ slightly from the ring
    // drawn from loadFraction: a used share of 0.692 fills 69.2 % of the ring and reads "70%".
    if (kind == MetricKind::disk)
        return Format::percent(snapshot.disk ? snapshot.disk->usePercent() : 0, 0);
    return loadPercentText(loadFraction(kind, snapshot));
}

QString usedOfTotalText(double used, double total)
{
    // The placeholders are alike, so the list order decides which number is which: used first,
    // then total.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ / %@ GiB"), {oneDecimal(used), oneDecimal(total)});
}

QString detailText(MetricKind kind, const TelemetrySnapshot& snapshot, int processors)
{
    switch (kind) {
    case MetricKind::cpu:
        // The count goes in as a number, not as text, because the translation picks its plural
        // form from it. The other metrics ignore `processors`.
        return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Cores Active"), processors);
    case MetricKind::memory:
        return usedOfTotalText(memoryUsedGigabytes(snapshot), memoryTotalGigabytes(snapshot));
    case MetricKind::disk:
        return usedOfTotalText(diskUsedGigabytes(snapshot), diskTotalGigabytes(snapshot));
    case MetricKind::network:
    case MetricKind::battery:
        break;
    }
    return {};
}

QString statusText(MetricKind kind, const TelemetrySnapshot& snapshot)
{
    switch (kind) {
    case MetricKind::cpu:
        // Each alternative needs a macro of its own: the macro marks a literal for the translation
        // tools and yields it unchanged for the lookup at run time. The comparison is strict, so a
        // load of exactly 0.7 still reads as smooth.
        return kit::tr(loadFraction(kind, snapshot) > 0.7 ? QT_TRANSLATE_NOOP("Quorvel", "High Processing Load")
                                                          : QT_TRANSLATE_NOOP("Quorvel", "System Running Smoothly"));
    case MetricKind::memory:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ GiB Available"), {oneDecimal(memoryAvailableGigabytes(snapshot))});
    case MetricKind::disk:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ GiB Free"), {oneDecimal(diskFreeGigabytes(snapshot))});
    case MetricKind::network:
    case MetricKind::battery:
        break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active"));
}

QString peakText()
{
    return QStringLiteral("\u2014");
}

QString averageText(double fraction)
{
    // The fraction is cut, not rounded: 0.426 becomes 42.6 and then "42%". The finite check has to
    // come before the cast below, since converting NaN or infinity to an integer is undefined
    // behaviour.
    const double value = std::isfinite(fraction) ? std::trunc(fraction * 100.0) : 0.0;
    return QString::number(static_cast<qint64>(value)) + QLatin1Char('%');
}

QString loadStatusText(double fraction)
{
    // This limit is separate from the one in statusText: a processor load of 0.8 is "Nominal" here
    // but "High Processing Load" there.
    return kit::tr(fraction > 0.85 ? QT_TRANSLATE_NOOP("Quorvel", "High Load") : QT_TRANSLATE_NOOP("Quorvel", "Nominal"));
}

QList<MatrixTile> matrixTiles(const TelemetrySnapshot& s, int processors, const SystemColors& colors)
{
    // Each share is worked out once and handed to its tile's ring; the processor and memory texts
    // are formatted from the same value, so ring and text agree.
    const double cpu = loadFraction(MetricKind::cpu, s);
    const double memory = loadFraction(MetricKind::memory, s);
    const double disk = loadFraction(MetricKind::disk, s);
    QList<MatrixTile> tiles{
        {QStringLiteral("cpu"), colors.cyan, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CPU Load")), cpu,
         loadPercentText(cpu), kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Cores"), processors)},
        {QStringLiteral("memorychip"), colors.orange, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Memory")), memory,
         loadPercentText(memory), usedOfTotalText(memoryUsedGigabytes(s), memoryTotalGigabytes(s))},
        {QStringLiteral("internaldrive"), colors.pink, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Storage")), disk,
         valueText(MetricKind::disk, s), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ GiB Free"), {oneDecimal(diskFreeGigabytes(s))})},
    };
    // The battery wins over the network when the sample has both. A battery that is not present,
    // or whose level is not finite, falls through to the network tile, and the level is checked
    // before percentage() is called.
    if (s.battery && s.battery->isPresent && std::isfinite(s.battery->level)) {
        // Ring and text both come from this whole number: 84 gives a ring of 0.84 and "84%".
        const int percent = s.battery->percentage();
        tiles.append({quorvel::systemImage(*s.battery), colors.green, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery")),
                      percent / 100.0, QString::number(percent) + QLatin1Char('%'),
                      kit::tr(s.battery->isCharging() ? QT_TRANSLATE_NOOP("Quorvel", "Charging")
                                                      : QT_TRANSLATE_NOOP("Quorvel", "Discharging"))});
    } else if (s.network) {
        // The ring stays at a constant 0.5 whatever the rate; only the two texts follow the
        // sample.
        tiles.append({QStringLiteral("network"), colors.blue, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Rate")), 0.5,
                      Format::rate(s.network->downloadBytesPerSecond),
                      kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Up: %@"), {Format::rate(s.network->uploadBytesPerSecond)})});
    } else {
        // Nothing measured: say so rather than claim all is well.
        tiles.append({QStringLiteral("waveform.path.ecg"), colors.purple, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Telemetry")),
                      0, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No data")), QString()});
    }
    return tiles;
}

int processorCount()
{
    // hardware_concurrency() may return 0 when the count cannot be determined; the result is then
    // 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace quorvel::systemfigures
