#pragma once

#include "QuorvelKit/Platform/MobileDeviceBridge.h"

#include <QMap>
#include <QString>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvel {

// The phone bridge, opened only once a phone can be there: the real bridge
// (libimobiledevice, in quorvel-phone.so) is opened when the usbmuxd daemon's
// socket exists, which the daemon makes when a phone or tablet is plugged in.
// Until then a thread waits on inotify for the socket to appear, waking for
// nothing else; the library, which would try to reach the missing daemon every
// second, is not even mapped.
//
// Each subscription becomes one of the real bridge's once it is open, so its
// rules hold (devices already attached are announced first; after
// unsubscribe() a handler is not called again). A bridge that cannot be opened
// announces nothing and connects to nothing.
class OnDemandMobileDeviceBridge final : public MobileDeviceBridge {
public:
    // Opens the real bridge, which lives as long as the process; throws Error.
    using Opener = std::function<MobileDeviceBridge*()>;

    // `daemonSocket`: the path whose existence opens the bridge; empty when
    // the daemon is not reached through a local socket (the bridge then opens
    // on the first subscription).
    OnDemandMobileDeviceBridge(Opener open, QString daemonSocket);
    ~OnDemandMobileDeviceBridge() override;
    OnDemandMobileDeviceBridge(const OnDemandMobileDeviceBridge&) = delete;
    OnDemandMobileDeviceBridge& operator=(const OnDemandMobileDeviceBridge&) = delete;

    std::optional<SubscriptionID> subscribe(NoticeHandler handler) override;
    void unsubscribe(SubscriptionID subscription) override;
    std::unique_ptr<MobileDeviceConnection> connect(const QString& deviceID) override;

    // usbmuxd's socket as libusbmuxd finds it: USBMUXD_SOCKET_ADDRESS
    // ("UNIX:/path"; an address of another kind gives an empty path), else
    // /var/run/usbmuxd.
    static QString standardDaemonSocket();

private:
    struct Subscription {
        NoticeHandler handler;                // while it waits for the real bridge
        std::optional<SubscriptionID> realID; // once the real bridge holds it
    };

    // The rest under m_mutex.
    MobileDeviceBridge* realLocked();
    bool daemonPresent() const;
    bool anyWaitingLocked() const;
    // Hands every waiting subscription to the real bridge.
    void attachLocked();
    void startWatchLocked();
    void stopWatchLocked();
    void watch(int inotifyFd, int stopFd, quint64 generation);

    const Opener m_open;
    const QString m_daemonSocket;

    std::mutex m_mutex;
    MobileDeviceBridge* m_real = nullptr; // once opened, for the rest of the process
    bool m_openFailed = false;
    SubscriptionID m_nextSubscription = 1;
    QMap<SubscriptionID, Subscription> m_subscriptions;
    // The watch: its thread, the eventfd that ends it, and its generation (a
    // thread whose generation has passed was told to stop and touches nothing).
    std::thread m_watcher;
    std::vector<std::thread> m_retired; // stopped watchers, joined on destruction
    int m_stopFd = -1;
    bool m_watching = false;
    quint64 m_generation = 0;
};

} // namespace quorvel
