/*
 * Attaches one adaptor, chosen once at construction, as a child that QtDBus finds and the object
 * deletes.
 */
#include "tests/support/FakePowerProfiles.h"

#include "dbus/HadessPowerProfilesAdaptor.h"
#include "dbus/PowerProfilesAdaptor.h"

namespace quorvel::test {

FakePowerProfiles::FakePowerProfiles(bool older)
{
    if (older)
        new HadessPowerProfilesAdaptor(this);
    else
        new PowerProfilesAdaptor(this);
}

} // namespace quorvel::test
