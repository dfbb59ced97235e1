/*
 * Keeps notifications in plain lists and counters. Permission questions are recorded at once but
 * answered through postToMain, with the answer fixed when asked; deliveries, removals and beeps
 * take effect immediately. Removals touch pending and leave delivered alone.
 */
#include "tests/support/FakeUserNotifier.h"

#include "QuorvelKit/Foundation/MainThread.h"

namespace quorvel {

void FakeUserNotifier::authorizationStatus(StatusHandler done)
{
    ++statusQueries;
    postToMain([done = std::move(done), answer = status] {
        if (done)
            done(answer);
    });
}

void FakeUserNotifier::requestAuthorization(UserNotificationOptions options, AuthorizationHandler done)
{
    authorizationRequests.append(options);
    // An error wins over grantsRequest: the handler gets false with the error, and status keeps
    // its old value.
    const bool granted = grantsRequest && !requestError;
    if (!requestError)
        status = granted ? UserNotificationAuthorizationStatus::authorized : UserNotificationAuthorizationStatus::denied;
    postToMain([done = std::move(done), granted, error = requestError] {
        if (done)
            done(granted, error);
    });
}

void FakeUserNotifier::add(const UserNotificationRequest& request)
{
    delivered.append(request);
}

void FakeUserNotifier::removePendingRequests(const QStringList& identifiers)
{
    removalCalls.append(identifiers.join(QLatin1Char(',')));
    // With only a pending, asking for a and b logs "a,b" in removalCalls but just a in removals.
    QStringList removed;
    for (const QString& id : identifiers)
        if (pending.removeAll(id) > 0)
            removed.append(id);
    removals.append(removed);
}

void FakeUserNotifier::removePendingRequestsWithPrefix(const QString& prefix)
{
    removalCalls.append(prefix + QLatin1Char('*'));
    // Matches are collected first because removing from pending inside the loop over it would
    // upset the iteration. An empty prefix matches everything.
    QStringList removed;
    for (const QString& id : pending)
        if (id.startsWith(prefix))
            removed.append(id);
    for (const QString& id : removed)
        pending.removeAll(id);
    removals.append(removed);
}

void FakeUserNotifier::beep()
{
    ++beeps;
}

QStringList FakeUserNotifier::deliveredIdentifiers() const
{
    QStringList ids;
    for (const UserNotificationRequest& r : delivered)
        ids.append(r.identifier);
    return ids;
}

} // namespace quorvel
