#pragma once

#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Foundation/SharedDeviceBattery.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelKit/Stores/MetricHistory.h"
#include "QuorvelKit/Stores/SharedDevicesSnapshot.h"
#include "QuorvelWidgets/Widgets/WidgetProvider.h"

#include <functional>
#include <optional>

namespace quorvel {

// Where the system, network and device widgets' providers get their data: a
// live sample (taken for display only) and the container files the
// application writes, read anew on each call.
struct WidgetDataSources {
    std::function<TelemetrySnapshot()> sample;
    std::function<MetricHistory()> readHistory;                              // empty when missing or undecodable
    std::function<std::optional<SharedDevicesSnapshot::Payload>()> readDevices; // none when missing or undecodable
};

// MARK: system snapshot

// The system snapshot widget's entry: the metric chosen, the live sample and
// that metric's history from the history file (empty without one).
struct SystemSnapshotEntry final : WidgetEntry {
    MetricKind kind;
    TelemetrySnapshot snapshot;
    QList<HistoryPoint> historyPoints;

    SystemSnapshotEntry(Date when, MetricKind metric, TelemetrySnapshot sample, QList<HistoryPoint> history)
        : WidgetEntry(when), kind(metric), snapshot(std::move(sample)), historyPoints(std::move(history))
    {
    }
};

// Entries of the system snapshot widget for the metric its intent names
// (processor, memory or disk; processor when unset).
class SystemSnapshotProvider final : public WidgetProvider {
public:
    static constexpr double reloadInterval = 600;

    SystemSnapshotProvider(WidgetDataSources sources, std::function<Date()> clock)
        : WidgetProvider(reloadInterval, std::move(clock)), m_sources(std::move(sources))
    {
    }

    static MetricKind metric(const WidgetIntentValues& intent);

    // Now, the processor, the empty snapshot and no history.
    std::shared_ptr<const WidgetEntry> placeholder(const WidgetIntentValues&) const override;
    std::shared_ptr<const WidgetEntry> snapshot(const WidgetIntentValues& intent) const override;

private:
    WidgetDataSources m_sources;
};

// MARK: network activity

// The network widget's entry: the live sample and the network history.
struct NetworkActivityEntry final : WidgetEntry {
    TelemetrySnapshot snapshot;
    QList<HistoryPoint> historyPoints;

    NetworkActivityEntry(Date when, TelemetrySnapshot sample, QList<HistoryPoint> history)
        : WidgetEntry(when), snapshot(std::move(sample)), historyPoints(std::move(history))
    {
    }
};

class NetworkActivityProvider final : public WidgetProvider {
public:
    static constexpr double reloadInterval = 900;

    NetworkActivityProvider(WidgetDataSources sources, std::function<Date()> clock)
        : WidgetProvider(reloadInterval, std::move(clock)), m_sources(std::move(sources))
    {
    }

    // Now, the empty snapshot and no history.
    std::shared_ptr<const WidgetEntry> placeholder(const WidgetIntentValues&) const override;
    std::shared_ptr<const WidgetEntry> snapshot(const WidgetIntentValues&) const override;

private:
    WidgetDataSources m_sources;
};

// MARK: multi-device battery

// The device battery widget's entry: the live sample and the devices of the
// devices file (empty without one).
struct MultiDeviceBatteryEntry final : WidgetEntry {
    TelemetrySnapshot snapshot;
    QList<SharedDeviceBattery> devices;

    MultiDeviceBatteryEntry(Date when, TelemetrySnapshot sample, QList<SharedDeviceBattery> list)
        : WidgetEntry(when), snapshot(std::move(sample)), devices(std::move(list))
    {
    }
};

class MultiDeviceBatteryWidgetProvider final : public WidgetProvider {
public:
    static constexpr double reloadInterval = 300;

    MultiDeviceBatteryWidgetProvider(WidgetDataSources sources, std::function<Date()> clock)
        : WidgetProvider(reloadInterval, std::move(clock)), m_sources(std::move(sources))
    {
    }

    // Four sample devices the placeholder shows.
    static QList<SharedDeviceBattery> placeholderDevices();

    // Now, the empty snapshot and the sample devices; reads nothing.
    std::shared_ptr<const WidgetEntry> placeholder(const WidgetIntentValues&) const override;
    std::shared_ptr<const WidgetEntry> snapshot(const WidgetIntentValues&) const override;

    // The small size's devices: the entry's, else this computer from the
    // sample's battery, else none. A level that is not a finite number (or an
    // empty battery slot) counts as no battery.
    static QList<SharedDeviceBattery> smallDevices(const MultiDeviceBatteryEntry& entry);

private:
    WidgetDataSources m_sources;
};

} // namespace quorvel
