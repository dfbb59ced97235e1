#pragma once

#include "QuorvelKit/Foundation/BridgedBatteryReading.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/MobileDeviceBridge.h"
#include "QuorvelKit/Telemetry/ConnectedDeviceInfo.h"
#include "QuorvelKit/Telemetry/PhoneGasGaugeReading.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class Settings;

// Watches for phones and tablets attached by USB. For each device that trusts
// this computer it reads identity and battery figures, keeps the newest reading
// in memory, and hands a compact battery reading to battery care, which keeps
// it in the shared key-value store; it remembers attached devices that have not trusted
// this computer yet. When a device it had read is unplugged it leaves a
// "usbDisconnect" breadcrumb and hands a charging-check signal to the main thread.
//
// start() and stop() are counted: the watcher runs from the first start() to
// the stop() that balances it, so a screen that starts and stops it never ends
// the watch the application started. Notices are handled one at a time on the
// thread "com.quorvel.mobiledevice-notifications"; stop() wakes that thread and
// returns at once, and the thread is joined once it has ended (at the next
// start() or when the provider is destroyed). The lock guards only the lists,
// so `devices` and `hasDeviceAwaitingTrust` may be read from any thread.
class ConnectedDeviceProvider {
public:
    static constexpr auto threadName = "com.quorvel.mobiledevice-notifications";
    // Each send and receive of the diagnostics relay.
    static constexpr int relayTimeoutMs = 10'000;

    // Saves a bridged reading taken at a moment. Called on the notice thread, in
    // the order the readings were taken; battery care belongs to the main
    // thread, so the function hands the save over to it.
    using BridgedReadingSink =
        std::function<void(const QString& deviceID, const BridgedBatteryReading& reading, Date takenAt)>;

    // `saveReading` may be empty: the readings are then only listed.
    ConnectedDeviceProvider(MobileDeviceBridge& bridge, BridgedReadingSink saveReading, Settings& breadcrumbs,
                            std::function<Date()> clock = &Date::now);
    ~ConnectedDeviceProvider();
    ConnectedDeviceProvider(const ConnectedDeviceProvider&) = delete;
    ConnectedDeviceProvider& operator=(const ConnectedDeviceProvider&) = delete;

    // Called on the main thread with the name of a listed device that was unplugged.
    void setChargingCheckPublisher(std::function<void(const QString& sourceDeviceName)> publisher);

    void start();
    void stop();
    bool isRunning() const;

    QList<ConnectedDeviceInfo> devices() const;
    bool hasDeviceAwaitingTrust() const;

    // The storage tier of a total capacity in bytes: the first of 16 ... 4096 GB
    // that holds it with 2 % to spare; absent for no capacity or beyond 4096 GB.
    static std::optional<int> storageTierGB(std::optional<qint64> totalBytes);

private:
    struct Worker;

    void run(const std::shared_ptr<Worker>& worker);
    void attach(const Worker& worker, const QString& deviceID);
    void detach(const Worker& worker, const QString& deviceID);
    std::optional<PhoneGasGaugeReading> gasGaugeReading(MobileDeviceConnection& connection);
    void joinFinishedLocked();

    MobileDeviceBridge& m_bridge;
    BridgedReadingSink m_saveReading;
    Settings& m_breadcrumbs;
    std::function<Date()> m_clock;

    mutable QMutex m_mutex;
    int m_startCount = 0;
    std::shared_ptr<Worker> m_worker;
    QList<std::shared_ptr<Worker>> m_retired;
    QMap<QString, ConnectedDeviceInfo> m_devicesByIdentifier;
    QSet<QString> m_trustPendingIdentifiers;
    std::function<void(const QString&)> m_chargingCheck;
};

} // namespace quorvel
