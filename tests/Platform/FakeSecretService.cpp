/*
 * Attaches the generated adaptor as a child, deleted with the service.
 */
#include "tests/Platform/FakeSecretService.h"

#include "dbus/SecretServiceAdaptor.h"

namespace quorvel::test {

FakeSecretService::FakeSecretService()
{
    new SecretServiceAdaptor(this);
}

} // namespace quorvel::test
