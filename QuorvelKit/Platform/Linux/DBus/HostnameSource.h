#pragma once

#include <QDBusConnection>
#include <QString>

#include <optional>

namespace quorvel {

class LinuxDBusClient;

// The computer's name as the desktop shows it: systemd-hostnamed's pretty host
// name when it has one, else the network host name.
class HostnameSource {
public:
    static constexpr int prettyNameTimeoutMs = 300;

    explicit HostnameSource(LinuxDBusClient& dbus);

    // The pretty host name (absent when hostnamed is missing, slow or has none).
    std::optional<QString> prettyHostname() const;
    // The pretty name, else QSysInfo::machineHostName(). Blocks up to the
    // D-Bus deadline: not for the main thread (see LocalDeviceIdentity).
    QString displayName() const;

private:
    QDBusConnection m_system;
};

} // namespace quorvel
