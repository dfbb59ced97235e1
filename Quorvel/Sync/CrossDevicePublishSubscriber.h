#pragma once

#include "Quorvel/Parts/NetworkUsageViewModel.h"

#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QObject>

#include <optional>

namespace quorvel {

class CrossDevicePublishGate;

// Hands this computer's summary to the cross-device publish gate while the
// telemetry store it follows runs: offered each new snapshot of that store,
// it claims a due publish, reads the daily network usage of the last 30 days
// and publishes the snapshot with their roll-up. Every running store has one,
// so a publish falls due only while something shows telemetry; the gate lets
// only one of them take each due publish.
//
// While a publish is awaited it keeps only the newest snapshot offered and
// looks at it once the publish is handed over. Made a child of its store by
// the composition root, so a publish still awaited ends with the store.
// Main thread only.
class CrossDevicePublishSubscriber : public QObject {
    Q_OBJECT
public:
    // Days of network usage read for each publish.
    static constexpr int publishUsageDays = 30;

    // `dailyTotals` reads the stored daily network usage (the pass recorder's).
    CrossDevicePublishSubscriber(CrossDevicePublishGate& gate, NetworkUsageViewModel::DailyTotals dailyTotals,
                                 SystemInfo systemInfo, QObject* parent = nullptr);

    // A snapshot the followed store took.
    void offer(const TelemetrySnapshot& snapshot);

    // Daily network usage of the last 30 days, refreshed only when publishing.
    const NetworkUsageViewModel& usageModel() const { return m_usageModel; }

private:
    void publishFinished();

    CrossDevicePublishGate& m_gate;
    const SystemInfo m_systemInfo;
    NetworkUsageViewModel m_usageModel;
    bool m_publishing = false;
    std::optional<TelemetrySnapshot> m_waiting;
};

} // namespace quorvel
