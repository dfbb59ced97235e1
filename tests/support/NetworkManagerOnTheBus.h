#pragma once

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "tests/support/FakeNetworkManager.h"
#include "tests/support/ThreadedServices.h"

namespace quorvel::test {

// A stand-in NetworkManager (and room for other services) on a private bus,
// answering on a thread of its own; `dbus` is what the program reads through.
// Devices and active connections are numbered as NetworkManager numbers them.
class NetworkManagerOnTheBus {
public:
    static inline const QString root = QStringLiteral("/org/freedesktop/NetworkManager");

    NetworkManagerOnTheBus()
    {
        if (!services.isUp())
            return;
        manager = services.add(root, new FakeNetworkManager);
        services.own(QStringLiteral("org.freedesktop.NetworkManager"));
    }

    bool isUp() const { return manager != nullptr; }

    static QDBusObjectPath devicePath(int index) { return QDBusObjectPath(root + QStringLiteral("/Devices/%1").arg(index)); }
    static QDBusObjectPath connectionPath(int index)
    {
        return QDBusObjectPath(root + QStringLiteral("/ActiveConnection/%1").arg(index));
    }

    // A device the manager lists.
    FakeNetworkDevice* addDevice(int index, const QString& interfaceName, const QString& ipInterface, uint type,
                                 uint state, const QString& driver = {})
    {
        auto* device = services.add(devicePath(index).path(), new FakeNetworkDevice);
        device->interfaceName = interfaceName;
        device->ipInterface = ipInterface;
        device->deviceType = type;
        device->state = state;
        device->driver = driver;
        manager->devices.append(devicePath(index));
        return device;
    }

    FakeActiveConnection* addConnection(int index, const QString& type, const QList<int>& devices)
    {
        auto* connection = services.add(connectionPath(index).path(), new FakeActiveConnection);
        connection->type = type;
        for (int device : devices)
            connection->devices.append(devicePath(device));
        return connection;
    }

    ThreadedServices services;
    FakeNetworkManager* manager = nullptr;
    LinuxDBusClient dbus{services.client};
};

} // namespace quorvel::test
