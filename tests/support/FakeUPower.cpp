/*
 * Each constructor only attaches its adaptor, a child deleted with the object it serves.
 */
#include "tests/support/FakeUPower.h"

#include "dbus/UPowerAdaptor.h"
#include "dbus/UPowerDeviceAdaptor.h"

namespace quorvel::test {

FakeUPower::FakeUPower()
{
    new UPowerAdaptor(this);
}

FakeUPowerDevice::FakeUPowerDevice()
{
    new UPowerDeviceAdaptor(this);
}

} // namespace quorvel::test
