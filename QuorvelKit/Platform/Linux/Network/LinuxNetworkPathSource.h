#pragma once

#include "QuorvelKit/Platform/NetworkPathSource.h"

#include <QDBusConnection>
#include <QString>

namespace quorvel {

class LinuxDBusClient;

// NetworkManager's activated devices when it runs; otherwise the kernel's view
// under /sys/class/net (interfaces that are up, typed by their sysfs entries).
//
// From NetworkManager come also the interface of the primary connection,
// whether that connection is metered (its Metered says yes or guess-yes) and,
// for a cellular interface (a modem, a mobile broadband connection, a phone
// sharing its data), the operator its modem reports through ModemManager.
class LinuxNetworkPathSource final : public NetworkPathSource {
public:
    // `root` is "/" on the live machine; tests pass a fixture tree.
    LinuxNetworkPathSource(LinuxDBusClient& dbus, QString root = QStringLiteral("/"));

    std::optional<NetworkPath> read() override;

    std::optional<NetworkPath> readFromNetworkManager();
    std::optional<NetworkPath> readFromSysfs();

    // Drivers of USB links that a phone provides when it shares its cellular data.
    static bool isPhoneTetheringDriver(const QString& driver);

private:
    std::optional<QString> modemCarrier(const QString& udi, bool isModemDevice);

    QDBusConnection m_system;
    QString m_root;
};

} // namespace quorvel
