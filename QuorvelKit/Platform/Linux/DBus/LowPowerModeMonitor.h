#pragma once

#include "QuorvelKit/Platform/LowPowerModeSource.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <optional>

class DBusPropertiesProxy;

namespace quorvel {

class LinuxDBusClient;

// The system's low-power mode: the power-saver profile of the power profiles
// daemon (power-profiles-daemon or a compatible one, under its current or its
// older bus name). Without such a daemon the mode cannot be known: read()
// answers none and the monitor counts it as off.
//
// The monitor reads the flag at creation and again whenever the daemon reports
// a change of its active profile, and emits `changed` then. Reads block on the
// bus: create it and call refresh() off the main thread.
class LowPowerModeMonitor : public QObject, public LowPowerModeSource {
    Q_OBJECT
public:
    static constexpr int readTimeoutMs = 500;

    // Reads the active profile now (blocking, with a short deadline); none
    // when no profile daemon answers.
    static std::optional<bool> read(LinuxDBusClient& dbus);

    // Listens on `bus` (the system bus in production) for profile changes.
    LowPowerModeMonitor(LinuxDBusClient& dbus, QDBusConnection bus, QObject* parent = nullptr);
    ~LowPowerModeMonitor() override;

    bool isEnabled() const override { return m_enabled.load(); }
    void watch(std::function<void()> changed) override;
    void refresh();

signals:
    void changed(bool enabled);

private:
    void onPropertiesChanged(const QString& interface, const QVariantMap& changedProperties,
                             const QStringList& invalidated);

    LinuxDBusClient& m_dbus;
    std::atomic<bool> m_enabled{false};
    // Children, so they move with the monitor to the thread it is used on.
    DBusPropertiesProxy* m_current;
    DBusPropertiesProxy* m_older;
};

} // namespace quorvel
