/*
 * Attaches the adaptor that serves the object's property on the bus.
 */
#include "tests/support/FakeHostname1.h"

#include "dbus/Hostname1Adaptor.h"

namespace quorvel::test {

FakeHostname1::FakeHostname1()
{
    new Hostname1Adaptor(this);
}

} // namespace quorvel::test
