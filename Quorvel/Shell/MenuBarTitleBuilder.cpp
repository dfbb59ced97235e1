/*
 * Turns a telemetry snapshot into short texts for the tray: a title with one segment per chosen
 * metric, and a compact value for a single metric. Each segment helper returns nothing when its
 * reading is missing, and the title leaves that segment out. Percentages pass through one clamp,
 * and most numbers in the title are padded to a minimum width so that it shifts less as values
 * change. Apart from the cached font, no state is kept between calls.
 */
#include "Quorvel/Shell/MenuBarTitleBuilder.h"

#include "Quorvel/Shell/MenuBarPreferences.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

constexpr double kibibyte = 1024.0;
constexpr double mebibyteInKiB = 1024.0;
constexpr double gibibyteInKiB = 1048576.0;
constexpr int lastGlyph = 7;

// Halves away from zero, as the title's roundings are specified.
double roundHalfAway(double value)
{
    return std::round(value);
}

double clampedPercent(double value)
{
    // NaN needs its own test: it fails every comparison, so std::min would hand it on, and
    // makeMenuBarIconValue() converts the result to int. Positive infinity becomes 100.
    if (std::isnan(value) || value < 0)
        return 0;
    return std::min(value, 100.0);
}

QString percentText(double value)
{
    return QString::asprintf("%3.0f%%", clampedPercent(value));
}

// One of eight block glyphs, U+2581 to U+2588, for a fraction of 0...1.
QString barGlyph(double fraction)
{
    // The fraction is scaled to 0...7 and rounded: 0.5 gives 3.5, then 4, which is U+2585. The
    // limits on both sides keep the glyph within the eight blocks.
    const int index = std::min(lastGlyph, static_cast<int>(roundHalfAway(lastGlyph * fraction)));
    return QString(QChar(char16_t(0x2581 + std::max(0, index))));
}

QString rateText(double bytesPerSecond)
{
    if (!std::isfinite(bytesPerSecond) || bytesPerSecond < 0)
        return QString::asprintf("%5.1f %s", 0.0, "KiB/s");
    // The thresholds are in KiB, not bytes. For 1536000 bytes per second k is 1500, which is at
    // least 1024, so the text is "  1.5 MiB/s".
    const double k = bytesPerSecond / kibibyte;
    if (k >= gibibyteInKiB)
        return QString::asprintf("%5.1f %s", k / gibibyteInKiB, "GiB/s");
    if (k >= mebibyteInKiB)
        return QString::asprintf("%5.1f %s", k / mebibyteInKiB, "MiB/s");
    return QString::asprintf("%5.1f %s", k, "KiB/s");
}

double cpuUsage(const CPUSample& cpu)
{
    return 100.0 - cpu.idle;
}

std::optional<QString> cpuSegment(const TelemetrySnapshot& snapshot, bool showMiniBars, bool showThermalAndPower)
{
    if (!snapshot.cpu)
        return std::nullopt;
    const double usage = cpuUsage(*snapshot.cpu);
    QString segment = QStringLiteral("CPU ") + percentText(usage);
    if (showMiniBars)
        segment += QLatin1Char(' ') + barGlyph(clampedPercent(usage) / 100.0);
    if (showThermalAndPower && snapshot.thermal && snapshot.thermal->cpuTemperature)
        segment += QString::asprintf(" %2.0f", *snapshot.thermal->cpuTemperature) + QStringLiteral("°C");
    return segment;
}

std::optional<QString> memorySegment(const TelemetrySnapshot& snapshot, bool showMiniBars)
{
    if (!snapshot.memory)
        return std::nullopt;
    const double fraction = snapshot.memory->usedFraction();
    QString segment = QStringLiteral("RAM ") + percentText(fraction * 100.0);
    if (showMiniBars)
        segment += QLatin1Char(' ') + barGlyph(std::min(fraction, 1.0));
    return segment;
}

std::optional<QString> networkSegment(const TelemetrySnapshot& snapshot)
{
    if (!snapshot.network)
        return std::nullopt;
    return QStringLiteral("↓") + rateText(snapshot.network->downloadBytesPerSecond) + QStringLiteral(" ↑")
        + rateText(snapshot.network->uploadBytesPerSecond);
}

std::optional<QString> batterySegment(const TelemetrySnapshot& snapshot, bool showThermalAndPower)
{
    // The level is a fraction of 1. One that is not finite drops the segment, since the clamp
    // would otherwise show it as 0% or 100%.
    if (!snapshot.battery || !std::isfinite(snapshot.battery->level))
        return std::nullopt;
    // Rounded before formatting so that a half goes up: 0.125 becomes 12.5, then 13, shown as "
    // 13%".
    const QString percent = percentText(roundHalfAway(snapshot.battery->level * 100.0));
    const std::optional<double> watts = snapshot.battery->wattage;
    // The sign of the wattage is dropped, so -12.34 and 12.34 both add " 12.3W".
    if (showThermalAndPower && watts && std::isfinite(*watts))
        return percent + QString::asprintf(" %4.1fW", std::abs(*watts));
    return percent;
}

// A rate in at most four characters: "850K", "1.5M", "12M", "2.0G".
QString compactRate(double bytesPerSecond)
{
    if (!std::isfinite(bytesPerSecond) || bytesPerSecond < 0)
        bytesPerSecond = 0;
    const char* units[] = {"K", "M", "G", "T"};
    double value = bytesPerSecond / kibibyte;
    int unit = 0;
    // The limit is 999.5, not 1024, because a larger value would print as four digits before the
    // unit. 999.5 KiB moves on to 0.976 MiB and reads "1.0M". The test on unit keeps the index
    // inside the array.
    while (value >= 999.5 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    // From 9.95 up, one decimal would print "10.0", a character too many, so whole numbers take
    // over. Below 0.05 the text is "0K" rather than "0.0K".
    if (value >= 0.05 && value < 9.95)
        return QString::asprintf("%.1f%s", value, units[unit]);
    return QString::asprintf("%.0f%s", value, units[unit]);
}

} // namespace

std::optional<QString> makeMenuBarTitle(const TelemetrySnapshot& snapshot, const QSet<MetricKind>& metrics,
                                        bool showMiniBars, bool showThermalAndPower)
{
    if (metrics.isEmpty())
        return std::nullopt;
    QStringList segments;
    // Walking the fixed array rather than the set gives the segments a stable order, as a QSet has
    // none. A stored disk metric is not in the array, so a selection of the disk alone ends with
    // no title.
    for (MetricKind kind : MenuBarPreferences::availableMetrics) {
        if (!metrics.contains(kind))
            continue;
        std::optional<QString> segment;
        switch (kind) {
        case MetricKind::cpu:
            segment = cpuSegment(snapshot, showMiniBars, showThermalAndPower);
            break;
        case MetricKind::memory:
            segment = memorySegment(snapshot, showMiniBars);
            break;
        case MetricKind::network:
            segment = networkSegment(snapshot);
            break;
        case MetricKind::battery:
            segment = batterySegment(snapshot, showThermalAndPower);
            break;
        case MetricKind::disk:
            break;
        }
        if (segment)
            segments.append(*segment);
    }
    if (segments.isEmpty())
        return std::nullopt;
    return segments.join(QStringLiteral("  "));
}

const QFont& menuBarTitleFont()
{
    // Built on the first call and kept, so that call needs the GUI application to exist already,
    // and a later change of the system's fixed font is not picked up.
    static const QFont font = [] {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(11);
        f.setWeight(QFont::Normal);
        return f;
    }();
    return font;
}

std::optional<QString> makeMenuBarIconValue(const TelemetrySnapshot& snapshot, MetricKind metric)
{
    // No padding or percent sign here, unlike percentText(): 42.4 becomes "42".
    const auto whole = [](double percent) { return QString::number(static_cast<int>(std::round(clampedPercent(percent)))); };
    switch (metric) {
    case MetricKind::cpu:
        if (snapshot.cpu)
            return whole(cpuUsage(*snapshot.cpu));
        return std::nullopt;
    case MetricKind::memory:
        if (snapshot.memory)
            return whole(snapshot.memory->usedFraction() * 100.0);
        return std::nullopt;
    case MetricKind::battery:
        if (snapshot.battery && std::isfinite(snapshot.battery->level))
            return whole(snapshot.battery->level * 100.0);
        return std::nullopt;
    // Only the download rate is shown; the title's segment has both directions.
    case MetricKind::network:
        if (snapshot.network)
            return compactRate(snapshot.network->downloadBytesPerSecond);
        return std::nullopt;
    case MetricKind::disk:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace quorvel
