/*
 * Turns injected data sources into the entries of the system, network and device battery widgets.
 * Each snapshot takes the live sample first, then reads its history or devices file, and moves
 * both into an entry that stays constant afterwards; a placeholder calls no source and uses empty
 * or fixed data. Providers share no mutable state, so the intent and the sources alone decide what
 * an entry holds. A source function left unset gives the same empty data as a missing file.
 */
#include "QuorvelWidgets/Widgets/SystemWidgetProviders.h"

#include "QuorvelKit/Foundation/BatterySampleDisplay.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Widgets/WidgetIntent.h"

#include <cmath>

namespace quorvel {

namespace {

QList<HistoryPoint> series(const WidgetDataSources& sources, MetricKind kind)
{
    // Calling an empty std::function throws std::bad_function_call, so the source is tested first.
    // The whole history is read on each call and one metric's points are kept.
    return sources.readHistory ? sources.readHistory().value(kind) : QList<HistoryPoint>{};
}

TelemetrySnapshot liveSample(const WidgetDataSources& sources)
{
    return sources.sample ? sources.sample() : TelemetrySnapshot::empty();
}

} // namespace

MetricKind SystemSnapshotProvider::metric(const WidgetIntentValues& intent)
{
    // There is no default label, so the compiler can warn when a new case is left out; the return
    // after the switch covers values outside the enumeration. A stored "memory" gives
    // MetricKind::memory, an unknown text has already become cpu in selectedMetric().
    switch (selectedMetric(intent)) {
    case WidgetMetricKind::cpu:
        return MetricKind::cpu;
    case WidgetMetricKind::memory:
        return MetricKind::memory;
    case WidgetMetricKind::disk:
        return MetricKind::disk;
    }
    return MetricKind::cpu;
}

std::shared_ptr<const WidgetEntry> SystemSnapshotProvider::placeholder(const WidgetIntentValues&) const
{
    return std::make_shared<SystemSnapshotEntry>(now(), MetricKind::cpu, TelemetrySnapshot::empty(),
                                                 QList<HistoryPoint>{});
}

std::shared_ptr<const WidgetEntry> SystemSnapshotProvider::snapshot(const WidgetIntentValues& intent) const
{
    const MetricKind kind = metric(intent);
    TelemetrySnapshot sample = liveSample(m_sources);
    QList<HistoryPoint> history = series(m_sources, kind);
    // The clock is read here, after the sample and the history, so the entry's date is not older
    // than its data.
    return std::make_shared<SystemSnapshotEntry>(now(), kind, std::move(sample), std::move(history));
}

std::shared_ptr<const WidgetEntry> NetworkActivityProvider::placeholder(const WidgetIntentValues&) const
{
    return std::make_shared<NetworkActivityEntry>(now(), TelemetrySnapshot::empty(), QList<HistoryPoint>{});
}

std::shared_ptr<const WidgetEntry> NetworkActivityProvider::snapshot(const WidgetIntentValues&) const
{
    TelemetrySnapshot sample = liveSample(m_sources);
    QList<HistoryPoint> history = series(m_sources, MetricKind::network);
    return std::make_shared<NetworkActivityEntry>(now(), std::move(sample), std::move(history));
}

QList<SharedDeviceBattery> MultiDeviceBatteryWidgetProvider::placeholderDevices()
{
    // Plain names: the sample stands for any set of devices on this system.
    return {
        {QStringLiteral("p1"), QStringLiteral("Phone"), QStringLiteral("iphone"), 82, false, true},
        {QStringLiteral("p2"), QStringLiteral("Tablet"), QStringLiteral("ipad"), 65, false, false},
        {QStringLiteral("p3"), QStringLiteral("Earbuds"), QStringLiteral("airpodspro"), 90, true, false},
        {QStringLiteral("p4"), QStringLiteral("Laptop"), QStringLiteral("laptopcomputer"), 95, true, false},
    };
}

std::shared_ptr<const WidgetEntry> MultiDeviceBatteryWidgetProvider::placeholder(const WidgetIntentValues&) const
{
    return std::make_shared<MultiDeviceBatteryEntry>(now(), TelemetrySnapshot::empty(), placeholderDevices());
}

std::shared_ptr<const WidgetEntry> MultiDeviceBatteryWidgetProvider::snapshot(const WidgetIntentValues&) const
{
    TelemetrySnapshot sample = liveSample(m_sources);
    // A missing file and a file without devices both end as an empty list, which smallDevices()
    // answers with this computer's battery.
    std::optional<SharedDevicesSnapshot::Payload> payload =
        m_sources.readDevices ? m_sources.readDevices() : std::nullopt;
    return std::make_shared<MultiDeviceBatteryEntry>(now(), std::move(sample),
                                                     payload ? payload->devices : QList<SharedDeviceBattery>{});
}

QList<SharedDeviceBattery> MultiDeviceBatteryWidgetProvider::smallDevices(const MultiDeviceBatteryEntry& entry)
{
    // Devices from the file win outright: this computer is not added to them.
    if (!entry.devices.isEmpty())
        return entry.devices;
    const std::optional<BatterySample>& battery = entry.snapshot.battery;
    // The order matters: the optional is tested before it is dereferenced, and a NaN or infinite
    // level is turned away before percentage() is asked for.
    if (!battery || !battery->isPresent || !std::isfinite(battery->level))
        return {};
    return {{QStringLiteral("host"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This Device")), systemImage(*battery), battery->percentage(),
             battery->isCharging(), true}};
}

} // namespace quorvel
