#pragma once

#include "QuorvelKit/Platform/NetworkPathSource.h"

#include <QString>

namespace quorvel {

class DBusClient;

// NetworkManager's activated devices when it runs; otherwise the kernel's view
// under /sys/class/net (interfaces that are up, typed by their sysfs entries).
class LinuxNetworkPathSource final : public NetworkPathSource {
public:
    // `root` is "/" on the live machine; tests pass a fixture tree.
    LinuxNetworkPathSource(DBusClient& dbus, QString root = QStringLiteral("/"));

    std::optional<NetworkPath> read() override;

    std::optional<NetworkPath> readFromNetworkManager();
    std::optional<NetworkPath> readFromSysfs();

    // Drivers of USB links that a phone provides when it shares its cellular data.
    static bool isPhoneTetheringDriver(const QString& driver);

private:
    DBusClient& m_dbus;
    QString m_root;
};

} // namespace quorvel
