#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// Whether the user lets this program show notifications.
enum class UserNotificationAuthorizationStatus { notDetermined, denied, authorized, provisional, ephemeral };

// What a program asks permission for.
struct UserNotificationOptions {
    bool alert = true;
    bool sound = true;
    bool badge = false;

    bool operator==(const UserNotificationOptions&) const = default;
};

// One notification, shown at once. A later request with the same identifier
// takes the place of the earlier one; requests with one thread identifier
// belong together.
struct UserNotificationRequest {
    QString identifier;
    QString title;
    QString body;
    QString threadIdentifier;
    bool playsDefaultSound = true;
    // Shown as critical (it stays until dismissed, with the warning sound
    // where a sound plays).
    bool critical = false;
    // The kind of notification, for servers that sort or filter by it; empty: none.
    QString categoryIdentifier;

    bool operator==(const UserNotificationRequest&) const = default;
};

// The desktop's notification service as the alerts use it.
//
// Every operation returns at once and never blocks the caller: the work runs
// elsewhere with a deadline. Answers (`done`) arrive later on the main thread,
// never inside the call. Failures are not reported beyond what the answers say:
// a notification that cannot be shown is simply not shown.
class UserNotifier {
public:
    using StatusHandler = std::function<void(UserNotificationAuthorizationStatus)>;
    // granted; `error` is set when the request itself failed.
    using AuthorizationHandler = std::function<void(bool granted, std::optional<QString> error)>;

    virtual ~UserNotifier() = default;

    virtual void authorizationStatus(StatusHandler done) = 0;
    virtual void requestAuthorization(UserNotificationOptions options, AuthorizationHandler done) = 0;
    virtual void add(const UserNotificationRequest& request) = 0;
    // Requests waiting for a later delivery (none of ours is ever delayed, but
    // the identifiers are kept free of stale ones).
    virtual void removePendingRequests(const QStringList& identifiers) = 0;
    virtual void removePendingRequestsWithPrefix(const QString& prefix) = 0;
    // The short system alert sound.
    virtual void beep() = 0;

    // The notifier of this process: none until the application's assembly
    // installs the one it hands its alert controllers. Only the application
    // notifies; in the widget program this stays empty.
    static std::shared_ptr<UserNotifier> shared();
    static void installShared(std::shared_ptr<UserNotifier> notifier);
};

} // namespace quorvel
