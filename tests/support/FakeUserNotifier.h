#pragma once

#include "QuorvelKit/Platform/UserNotifier.h"

#include <QList>

namespace quorvel {

// An in-memory UserNotifier for tests: records what it is asked and answers
// as set up. Like the real one, answers arrive later on the main thread.
// Main thread only.
class FakeUserNotifier final : public UserNotifier {
public:
    // Set up by the test.
    UserNotificationAuthorizationStatus status = UserNotificationAuthorizationStatus::authorized;
    // The answer to a permission request; the status follows it.
    bool grantsRequest = true;
    std::optional<QString> requestError;
    // Requests waiting for delivery (added by the test).
    QStringList pending;

    // Recorded.
    QList<UserNotificationRequest> delivered;
    QList<UserNotificationOptions> authorizationRequests;
    int statusQueries = 0;
    int beeps = 0;
    // Each removal call: the identifiers removed from `pending` by it.
    QList<QStringList> removals;
    // Each call of removePendingRequests / removePendingRequestsWithPrefix, as asked.
    QStringList removalCalls;

    void authorizationStatus(StatusHandler done) override;
    void requestAuthorization(UserNotificationOptions options, AuthorizationHandler done) override;
    void add(const UserNotificationRequest& request) override;
    void removePendingRequests(const QStringList& identifiers) override;
    void removePendingRequestsWithPrefix(const QString& prefix) override;
    void beep() override;

    QStringList deliveredIdentifiers() const;
};

} // namespace quorvel
