#pragma once

#include "QuorvelKit/Platform/PowerCommands.h"

#include <QByteArray>
#include <QDBusConnection>

namespace quorvel {

class LinuxDBusClient;

// Display sleep through the X server's power management (DPMS; unavailable
// without an X display), system sleep through logind's Suspend, which polkit
// may refuse.
class LinuxPowerCommands final : public PowerCommands {
public:
    static constexpr int suspendTimeoutMs = 5000;

    // `display`: the X display to turn off; empty for none.
    LinuxPowerCommands(LinuxDBusClient& bus, QByteArray display);

    bool sleepDisplay() override;
    bool suspend() override;

private:
    QDBusConnection m_system;
    QByteArray m_display;
};

} // namespace quorvel
