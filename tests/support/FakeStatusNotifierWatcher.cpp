/*
 * Accepts repeated registrations as they come; items and senders grow together, so the same index
 * in both describes one call.
 */
#include "tests/support/FakeStatusNotifierWatcher.h"

#include "dbus/StatusNotifierWatcherAdaptor.h"

namespace quorvel::test {

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher()
{
    new StatusNotifierWatcherAdaptor(this);
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service)
{
    items.append(service);
    senders.append(message().service());
    emit StatusNotifierItemRegistered(service);
}

} // namespace quorvel::test
