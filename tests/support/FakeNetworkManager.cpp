/*
 * Gives each fake its generated D-Bus adaptors, created as children of the object so that Qt
 * deletes them with it.
 */
#include "tests/support/FakeNetworkManager.h"

#include "dbus/NetworkManagerAccessPointAdaptor.h"
#include "dbus/NetworkManagerActiveConnectionAdaptor.h"
#include "dbus/NetworkManagerAdaptor.h"
#include "dbus/NetworkManagerDeviceAdaptor.h"
#include "dbus/NetworkManagerWirelessAdaptor.h"

namespace quorvel::test {

FakeNetworkManager::FakeNetworkManager()
{
    new NetworkManagerAdaptor(this);
}

FakeNetworkDevice::FakeNetworkDevice()
{
    // Two adaptors on one object put both interfaces at the same path.
    new NetworkManagerDeviceAdaptor(this);
    new NetworkManagerWirelessAdaptor(this);
}

FakeActiveConnection::FakeActiveConnection()
{
    new NetworkManagerActiveConnectionAdaptor(this);
}

FakeAccessPoint::FakeAccessPoint()
{
    new NetworkManagerAccessPointAdaptor(this);
}

} // namespace quorvel::test
