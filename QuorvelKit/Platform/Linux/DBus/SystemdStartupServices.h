#pragma once

#include "QuorvelKit/Platform/StartupServiceManager.h"

namespace quorvel {

class DBusClient;

// The service managers through systemd's D-Bus interface
// (org.freedesktop.systemd1): the system's on the system bus, the user's on
// the session bus. Units are switched the way "systemctl --user" does it:
// the unit file is enabled or disabled, the manager reloads, and the unit is
// started or stopped (replacing any job queued for it).
class SystemdStartupServices final : public StartupServiceManager {
public:
    static constexpr int listTimeoutMs = 15000;
    static constexpr int switchTimeoutMs = 8000;

    explicit SystemdStartupServices(DBusClient& dbus);

    std::optional<QList<SystemServiceFile>> systemServiceFiles() override;
    bool enableUserUnit(const QString& unitName) override;
    bool disableUserUnit(const QString& unitName) override;
    bool startUserUnit(const QString& unitName) override;
    bool stopUserUnit(const QString& unitName) override;
    bool reloadUserUnits() override;

private:
    bool callUserManager(const QString& method, const QVariantList& arguments);

    DBusClient& m_dbus;
};

} // namespace quorvel
