#pragma once

#include "QuorvelKit/Platform/UserServiceRestarter.h"

#include <QDBusConnection>

namespace quorvel {

class LinuxDBusClient;

// The user's systemd manager on the session bus (org.freedesktop.systemd1):
// GetUnitByPID names the unit a process runs in (its object path is the
// unit's name escaped, "syncthing_2eservice"), RestartUnit restarts it,
// replacing any job queued for it. Only service units are named: a process
// of the session's scope or slice has no service to restart.
class SystemdUserServiceRestarter final : public UserServiceRestarter {
public:
    static constexpr int lookupTimeoutMs = 3000;
    static constexpr int restartTimeoutMs = 8000;

    explicit SystemdUserServiceRestarter(LinuxDBusClient& dbus);

    std::optional<QString> serviceOf(qint32 pid) override;
    bool restart(const QString& service) override;

    // "/org/freedesktop/systemd1/unit/syncthing_2eservice" gives
    // "syncthing.service"; absent for a path outside the units or a bad escape.
    static std::optional<QString> unitNameOfPath(const QString& path);

private:
    QDBusConnection m_session;
};

} // namespace quorvel
