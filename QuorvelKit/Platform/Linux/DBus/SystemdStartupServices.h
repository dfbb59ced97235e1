#pragma once

#include "QuorvelKit/Platform/StartupServiceManager.h"

#include <QDBusConnection>
#include <QDBusPendingCall>

#include <functional>

class SystemdManagerProxy;

namespace quorvel {

class LinuxDBusClient;

// The service managers through systemd's D-Bus interface
// (org.freedesktop.systemd1): the system's on the system bus, the user's on
// the session bus. Units are switched the way "systemctl --user" does it:
// the unit file is enabled or disabled, the manager reloads, and the unit is
// started or stopped (replacing any job queued for it).
class SystemdStartupServices final : public StartupServiceManager {
public:
    static constexpr int listTimeoutMs = 15000;
    static constexpr int switchTimeoutMs = 8000;

    explicit SystemdStartupServices(LinuxDBusClient& dbus);

    std::optional<QList<SystemServiceFile>> systemServiceFiles() override;
    bool enableUserUnit(const QString& unitName) override;
    bool disableUserUnit(const QString& unitName) override;
    bool startUserUnit(const QString& unitName) override;
    bool stopUserUnit(const QString& unitName) override;
    bool reloadUserUnits() override;

private:
    // Makes `call` on the user's manager (on the calling thread, which blocks
    // on the answer); false, with systemd's error logged, when it failed.
    bool callUserManager(const char* what, const QString& unitName,
                         const std::function<QDBusPendingCall(SystemdManagerProxy&)>& call);

    QDBusConnection m_system;
    QDBusConnection m_session;
};

} // namespace quorvel
