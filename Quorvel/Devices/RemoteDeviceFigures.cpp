/*
 * Works out everything the cards of a remote device show, as finished strings and bar fractions,
 * from one summary and without keeping state. Each metric goes through the same choice: usable
 * input fills the headline, bar or rows, and missing input sets the placeholder instead. Cards
 * come in a fixed order of processor, memory, network and disk, with the battery last if there is
 * one. The current time and the zone affect only the header.
 */
#include "Quorvel/Devices/RemoteDeviceFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Sync/RelativeSeenLabel.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Folds NaN and infinity into "absent", so one test of the result covers both cases and no such
// value reaches the formatting or the bars.
std::optional<double> finite(const std::optional<double>& value)
{
    if (value && std::isfinite(*value))
        return value;
    return std::nullopt;
}

double clamped(double fraction)
{
    return std::clamp(fraction, 0.0, 1.0);
}

// The test must come before the cast: -1 converted to quint64 would become 18446744073709551615.
quint64 nonNegative(qint64 bytes)
{
    return bytes < 0 ? 0 : static_cast<quint64>(bytes);
}

} // namespace

RemoteDeviceFigures RemoteDeviceFigures::make(const RemoteDeviceInfo& d, Date now, const QTimeZone& zone)
{
    RemoteDeviceFigures f;
    f.header = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Synced from %@ · %@"), {d.name, relativeSeenLabel(d.lastUpdated, now, zone)});
    const QString notShared = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not shared by %@ yet"), {d.name});

    RemoteCardFigures cpu;
    cpu.kind = MetricKind::cpu;
    if (const auto load = finite(d.cpuLoad)) {
        cpu.headline = Format::percent(*load, 0);
        // cpuLoad runs on a scale of 0 to 100 and is divided for the bar, whereas ramUsageFraction
        // below is already 0 to 1 and is multiplied for the headline.
        cpu.bar = RemoteMetricBarFigures{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Load")), *cpu.headline, clamped(*load / 100)};
    } else {
        cpu.placeholder = notShared;
    }
    f.cards.append(cpu);

    RemoteCardFigures memory;
    memory.kind = MetricKind::memory;
    if (const auto used = finite(d.ramUsageFraction)) {
        memory.headline = Format::percent(100 * *used, 0);
        memory.bar = RemoteMetricBarFigures{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Used")), *memory.headline, clamped(*used)};
        // These rows depend on the usage fraction as well: without it the placeholder stands
        // alone, even if the byte counts were shared.
        if (d.memoryActiveBytes)
            memory.rows.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active")), Format::bytes(*d.memoryActiveBytes)});
        if (d.memoryWiredBytes)
            memory.rows.append({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Wired")), Format::bytes(*d.memoryWiredBytes)});
    } else {
        memory.placeholder = notShared;
    }
    f.cards.append(memory);

    RemoteCardFigures network;
    network.kind = MetricKind::network;
    const auto down = finite(d.networkDownloadBytesPerSecond);
    const auto up = finite(d.networkUploadBytesPerSecond);
    // The labels are only marked for translation here and are translated when a row is made, so
    // absent totals cost no lookup.
    const struct {
        const char* label;
        std::optional<qint64> bytes;
    } totals[] = {{QT_TRANSLATE_NOOP("Quorvel", "Today"), d.networkTodayBytes},
                  {QT_TRANSLATE_NOOP("Quorvel", "Yesterday"), d.networkYesterdayBytes},
                  {QT_TRANSLATE_NOOP("Quorvel", "Last 7 Days"), d.networkLast7DaysBytes},
                  {QT_TRANSLATE_NOOP("Quorvel", "Last 30 Days"), d.networkLast30DaysBytes}};
    const bool anyTotal = std::any_of(std::begin(totals), std::end(totals), [](const auto& t) { return t.bytes.has_value(); });
    if (!down && !anyTotal) {
        network.placeholder = notShared;
    } else {
        // Rates appear only as a pair, while totals can appear without them.
        if (down && up) {
            network.downloadRate = Format::rate(*down);
            network.uploadRate = Format::rate(*up);
        }
        // A total of 0 still gets its row; only an absent one is skipped.
        for (const auto& t : totals)
            if (t.bytes)
                network.rows.append({kit::tr(t.label), Format::bytes(nonNegative(*t.bytes))});
    }
    f.cards.append(network);

    RemoteCardFigures disk;
    disk.kind = MetricKind::disk;
    // A total of zero counts as not shared, since no share can be worked out from it.
    if (!d.diskFreeBytes || !d.diskTotalBytes || *d.diskTotalBytes == 0) {
        disk.placeholder = notShared;
    } else {
        const quint64 total = *d.diskTotalBytes;
        const quint64 free = *d.diskFreeBytes;
        // The device's own used figure, as its screens show it; a copy that
        // publishes none leaves only total less free.
        const quint64 used = d.diskUsedBytes ? std::min(*d.diskUsedBytes, total) : free > total ? 0 : total - free;
        // Share of used and free, as df's Use% (the reserve counts in neither).
        const double shown = double(used) + double(std::min(free, total));
        disk.headline = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ free"), {Format::bytes(free)});
        disk.bar = RemoteMetricBarFigures{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Used")),
                                          Format::bytes(used) + QStringLiteral(" / ") + Format::bytes(total),
                                          shown > 0 ? clamped(double(used) / shown) : 0.0};
    }
    f.cards.append(disk);

    // A device without a battery shares none: its card is left out.
    if (d.batteryPercentage) {
        RemoteCardFigures battery;
        battery.kind = MetricKind::battery;
        const qint64 percent = *d.batteryPercentage;
        battery.headline = QString::number(percent) + QLatin1Char('%');
        // The headline keeps the percentage as given and the bar clamps it: 85 gives "85%" and
        // 0.85. The last value turns the bar green while charging.
        battery.bar = RemoteMetricBarFigures{d.isCharging ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charging"))
                                                          : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On Battery")),
                                             *battery.headline, clamped(double(percent) / 100), d.isCharging};
        f.cards.append(battery);
    }
    return f;
}

} // namespace quorvel
