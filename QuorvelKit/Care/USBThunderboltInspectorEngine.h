#pragma once

#include "QuorvelKit/Care/USBThunderboltRecords.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/BatterySource.h"
#include "QuorvelKit/Platform/BusDeviceSource.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// Answers, on demand, which Thunderbolt / USB4 ports the machine has and
// whether something is plugged in, which USB and Thunderbolt devices are
// attached at what link speed, and what the charger delivers. A storage
// device that negotiated only USB 1.1 or 2.0 speed carries the slow-cable
// warning. Keeps nothing between scans; scans run one at a time on the
// engine's executor.
class USBThunderboltInspectorEngine {
public:
    struct Dependencies {
        std::shared_ptr<BusDeviceSource> buses;     // none: no port or device
        std::shared_ptr<BatterySource> power;       // none: no power figures
        std::function<Date()> clock;                // default: the wall clock
    };

    explicit USBThunderboltInspectorEngine(Dependencies dependencies);

    // Never fails: what cannot be read shows as empty lists and absent fields.
    QFuture<USBThunderboltSnapshot> scan();

    // A link speed from a number and its unit ("480 Mb/s", "Up to 40 Gb/s",
    // "5000" read as Mb/s when `defaultUnit` is "Mb/s") or the words
    // "high_speed", "full_speed" and "low_speed". A speed with no tier of its
    // own is unknown carrying its text; no number or an unknown unit leaves
    // the speed unknown and empty.
    static USBLinkSpeedTier parseLinkSpeed(const std::optional<QString>& text, const QString& defaultUnit = {});
    static bool isLikelyStorageDevice(const QString& name, bool hasMedia);

    // The ports and devices of one bus reading: Thunderbolt devices first,
    // then USB, each chain depth first; host controllers and root hubs are
    // left out but their devices are listed.
    static QList<ConnectedBusDevice> devicesFrom(const BusTopology& topology);
    static QList<ThunderboltPortSummary> portsFrom(const BusTopology& topology);
    // A machine without a battery runs on external power.
    static PowerDeliverySummary powerFrom(const std::optional<PowerSupplyReading>& reading);
    static QString slowCableMessage(const USBLinkSpeedTier& tier);

private:
    Dependencies m_dependencies;
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
