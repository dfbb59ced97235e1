#include "tests/Cleaner/FakeResolver.h"

#include "dbus/Resolve1ManagerAdaptor.h"

#include <QDBusMessage>

namespace quorvel::test {

FakeResolver::FakeResolver()
{
    new Resolve1ManagerAdaptor(this);
}

void FakeResolver::FlushCaches()
{
    ++flushes;
    askedInteractively = message().isInteractiveAuthorizationAllowed();
    if (silent) {
        // The caller's deadline passes; the call is dropped unanswered.
        setDelayedReply(true);
        return;
    }
    if (!errorName.isEmpty())
        sendErrorReply(errorName, errorMessage);
}

} // namespace quorvel::test
