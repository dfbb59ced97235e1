#pragma once

#include "QuorvelKit/Platform/MobileDeviceBridge.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <utility>

namespace quorvel {

// Scripted phones and tablets for tests. Notices are delivered on the thread
// that calls attach()/detach(); every call the provider makes is logged
// ("connect ID", "pairing ID", "startSession ID", "value ID DOMAIN KEY",
// "startService ID NAME", "send ID REQUEST [CLASS]", "receive ID",
// "invalidate ID", "stopSession ID", "disconnect ID").
class FakeMobileDeviceBridge final : public MobileDeviceBridge {
public:
    struct Device {
        bool reachable = true;
        MobileDeviceConnection::Pairing pairing = MobileDeviceConnection::Pairing::trusted;
        bool sessionStarts = true;
        // (domain, key) -> value; the main domain is the empty text.
        QMap<std::pair<QString, QString>, QVariant> values;
        bool relayStarts = true;
        // Handed out by receive() in order; absent or used up: receive fails.
        QList<std::optional<QVariant>> relayReplies;

        Device& set(const QString& domain, const QString& key, const QVariant& value)
        {
            values.insert({domain, key}, value);
            return *this;
        }
    };

    void setDevice(const QString& id, const Device& device);
    void setAvailable(bool available);

    // Announce a device to every subscriber.
    void attach(const QString& id);
    void detach(const QString& id);

    // While held, subscribe() waits until release (a slow subscription).
    void holdSubscriptions();
    void releaseSubscriptions();
    // Waits (up to `timeoutMs`) until a subscribe() call has begun.
    bool waitForSubscribeCall(int timeoutMs);

    int activeSubscriptions() const;
    // Every subscription handed out so far, undone or not.
    int subscriptionsMade() const;
    // The name of the thread that called subscribe() last.
    QString subscribingThreadName() const;
    QStringList log() const;
    void clearLog();

    std::optional<SubscriptionID> subscribe(NoticeHandler handler) override;
    void unsubscribe(SubscriptionID subscription) override;
    std::unique_ptr<MobileDeviceConnection> connect(const QString& deviceID) override;

private:
    friend class FakeMobileDeviceConnection;
    friend class FakeMobileDeviceService;
    void append(const QString& entry);
    void deliver(const Notice& notice);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_available = true;
    bool m_hold = false;
    int m_subscribeCalls = 0;
    QString m_subscribingThreadName;
    SubscriptionID m_nextSubscription = 1;
    QMap<SubscriptionID, NoticeHandler> m_handlers;
    QMap<QString, Device> m_devices;
    QStringList m_log;
};

} // namespace quorvel
