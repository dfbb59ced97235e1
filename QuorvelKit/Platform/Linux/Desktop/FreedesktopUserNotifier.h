#pragma once

#include "QuorvelKit/Platform/UserNotifier.h"

#include <functional>
#include <memory>

namespace quorvel {

class LinuxDBusClient;
class SerialExecutor;

struct FreedesktopNotifierOptions {
    QString applicationName = QStringLiteral("Quorvel");
    QString iconName = QStringLiteral("quorvel");
    int callTimeoutMs = 2000;
    // Plays the system alert sound; none: beep() does nothing.
    std::function<void()> beep;
    // Whether the desktop itself has this program's notifications turned off
    // (GNOME's switch for each application); run on the notifier's queue and
    // may block until its own deadline. None: the desktop never does.
    std::function<bool()> turnedOffByDesktop;
};

// UserNotifier over the desktop's notification server
// (org.freedesktop.Notifications on the session bus).
//
//  - Authorized while a server owns the name or the bus can start one, and
//    the desktop has not turned this program's notifications off; else
//    denied. There is no permission to ask for: a request answers the same.
//  - Our identifiers map to the server's notification ids, so a request with
//    a known identifier replaces the notification it showed before.
//  - The body is escaped when the server renders markup in it: texts such as
//    volume and device names come from outside and are shown as they are.
//  - Nothing is ever delayed, so there are no pending requests to remove.
//
// D-Bus calls run one at a time on a queue of their own, each with a deadline;
// the caller's thread never waits for the server.
class FreedesktopUserNotifier final : public UserNotifier {
public:
    static constexpr const char* serviceName = "org.freedesktop.Notifications";
    static constexpr const char* objectPath = "/org/freedesktop/Notifications";
    static constexpr const char* interfaceName = "org.freedesktop.Notifications";
    // The freedesktop sound name of an incoming message: the "default sound".
    static constexpr const char* defaultSoundName = "message-new-instant";
    // The sound and urgency of a critical notification.
    static constexpr const char* criticalSoundName = "dialog-warning";
    static constexpr uchar criticalUrgency = 2;
    // Identifiers remembered for replacement; the oldest are forgotten first.
    static constexpr int rememberedIdentifiers = 256;

    using Options = FreedesktopNotifierOptions;

    // Speaks on `dbus`'s session bus.
    explicit FreedesktopUserNotifier(LinuxDBusClient& dbus, Options options = {});
    ~FreedesktopUserNotifier() override;

    void authorizationStatus(StatusHandler done) override;
    void requestAuthorization(UserNotificationOptions options, AuthorizationHandler done) override;
    void add(const UserNotificationRequest& request) override;
    void removePendingRequests(const QStringList& identifiers) override;
    void removePendingRequestsWithPrefix(const QString& prefix) override;
    void beep() override;

private:
    struct State;
    std::shared_ptr<State> m_state;
    std::function<void()> m_beep;
    // Last: destroyed first, finishing queued calls while the state is alive.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
