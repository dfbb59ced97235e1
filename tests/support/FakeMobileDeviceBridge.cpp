/*
 * Plays back scripted devices and records the calls made on their connections and services.
 * connect() copies a device's script into a connection, and startService() copies the relay
 * replies from there into a service, so a later setDevice() changes only connections made
 * afterwards. Both kinds of object log through a reference to the bridge, which must therefore
 * outlive them. One mutex guards the bridge's state, and one condition variable serves two waits:
 * a test waiting for subscribe() to begin, and subscribe() waiting for the hold to end.
 */
#include "tests/support/FakeMobileDeviceBridge.h"

#include <QThread>

#include <chrono>

namespace quorvel {

class FakeMobileDeviceService final : public MobileDeviceService {
public:
    FakeMobileDeviceService(FakeMobileDeviceBridge& bridge, QString id, QList<std::optional<QVariant>> replies)
        : m_bridge(bridge), m_id(std::move(id)), m_replies(std::move(replies))
    {
    }
    bool send(const QVariantMap& message) override
    {
        // A message without a Request still gets an entry, ending in a space, because an invalid
        // QVariant turns into empty text.
        QString entry = QStringLiteral("send ") + m_id + QLatin1Char(' ') + message.value(QStringLiteral("Request")).toString();
        if (message.contains(QStringLiteral("EntryClass")))
            entry += QLatin1Char(' ') + message.value(QStringLiteral("EntryClass")).toString();
        m_bridge.append(entry);
        return true;
    }
    std::optional<QVariant> receive() override
    {
        m_bridge.append(QStringLiteral("receive ") + m_id);
        if (m_replies.isEmpty())
            return std::nullopt;
        // An empty optional in the script fails this one call and is used up: with the replies
        // {nullopt, A}, the first call fails and the second returns A.
        return m_replies.takeFirst();
    }
    void invalidate() override { m_bridge.append(QStringLiteral("invalidate ") + m_id); }

private:
    FakeMobileDeviceBridge& m_bridge;
    QString m_id;
    QList<std::optional<QVariant>> m_replies;
};

class FakeMobileDeviceConnection final : public MobileDeviceConnection {
public:
    FakeMobileDeviceConnection(FakeMobileDeviceBridge& bridge, QString id, FakeMobileDeviceBridge::Device device)
        : m_bridge(bridge), m_id(std::move(id)), m_device(std::move(device))
    {
    }
    Pairing pairing() override
    {
        m_bridge.append(QStringLiteral("pairing ") + m_id);
        return m_device.pairing;
    }
    bool startSession() override
    {
        m_bridge.append(QStringLiteral("startSession ") + m_id);
        return m_device.sessionStarts;
    }
    void stopSession() override { m_bridge.append(QStringLiteral("stopSession ") + m_id); }
    QVariant copyValue(const QString& domain, const QString& key) override
    {
        m_bridge.append(QStringLiteral("value %1 %2 %3").arg(m_id, domain, key));
        return m_device.values.value({domain, key});
    }
    std::unique_ptr<MobileDeviceService> startService(const QString& name, int) override
    {
        m_bridge.append(QStringLiteral("startService ") + m_id + QLatin1Char(' ') + name);
        if (!m_device.relayStarts)
            return nullptr;
        // The service gets its own copy of the replies, so a second service on this connection
        // starts again from the first one.
        return std::make_unique<FakeMobileDeviceService>(m_bridge, m_id, m_device.relayReplies);
    }
    void disconnect() override { m_bridge.append(QStringLiteral("disconnect ") + m_id); }

private:
    FakeMobileDeviceBridge& m_bridge;
    QString m_id;
    FakeMobileDeviceBridge::Device m_device;
};

void FakeMobileDeviceBridge::setDevice(const QString& id, const Device& device)
{
    std::lock_guard lock(m_mutex);
    m_devices.insert(id, device);
}

void FakeMobileDeviceBridge::setAvailable(bool available)
{
    std::lock_guard lock(m_mutex);
    m_available = available;
}

void FakeMobileDeviceBridge::attach(const QString& id)
{
    deliver({Event::attached, id});
}

void FakeMobileDeviceBridge::detach(const QString& id)
{
    deliver({Event::detached, id});
}

void FakeMobileDeviceBridge::deliver(const Notice& notice)
{
    // Delivery holds the lock, so an unsubscribe that returned has no handler in flight.
    std::lock_guard lock(m_mutex);
    // The mutex is not recursive, so a handler must not call back into the bridge on this thread,
    // nor use a connection, whose calls take the lock in append().
    for (const auto& handler : std::as_const(m_handlers))
        handler(notice);
}

void FakeMobileDeviceBridge::holdSubscriptions()
{
    std::lock_guard lock(m_mutex);
    m_hold = true;
}

void FakeMobileDeviceBridge::releaseSubscriptions()
{
    {
        std::lock_guard lock(m_mutex);
        m_hold = false;
    }
    // Both waits share this variable, so everyone is woken and each checks its own condition.
    m_changed.notify_all();
}

bool FakeMobileDeviceBridge::waitForSubscribeCall(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // The count is never reset, so this returns true at once when a subscribe() came earlier, and
    // false only when the time runs out.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_subscribeCalls > 0; });
}

int FakeMobileDeviceBridge::activeSubscriptions() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_handlers.size());
}

int FakeMobileDeviceBridge::subscriptionsMade() const
{
    std::lock_guard lock(m_mutex);
    // IDs start at 1 and a refused call takes none: after two subscriptions the next ID is 3,
    // which gives 2.
    return m_nextSubscription - 1;
}

QString FakeMobileDeviceBridge::subscribingThreadName() const
{
    std::lock_guard lock(m_mutex);
    return m_subscribingThreadName;
}

QStringList FakeMobileDeviceBridge::log() const
{
    std::lock_guard lock(m_mutex);
    return m_log;
}

void FakeMobileDeviceBridge::clearLog()
{
    std::lock_guard lock(m_mutex);
    m_log.clear();
}

// Takes the lock itself, so it must not be called with the lock held.
void FakeMobileDeviceBridge::append(const QString& entry)
{
    std::lock_guard lock(m_mutex);
    m_log.append(entry);
}

std::optional<MobileDeviceBridge::SubscriptionID> FakeMobileDeviceBridge::subscribe(NoticeHandler handler)
{
    std::unique_lock lock(m_mutex);
    ++m_subscribeCalls;
    m_subscribingThreadName = QThread::currentThread()->objectName();
    // Announced before the hold is waited out, so a test can see the call has begun while it is
    // still held. The wait gives up the mutex, which lets releaseSubscriptions() take it.
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return !m_hold; });
    // Checked after the hold, so a setAvailable() made meanwhile decides the outcome.
    if (!m_available)
        return std::nullopt;
    const SubscriptionID id = m_nextSubscription++;
    m_handlers.insert(id, std::move(handler));
    return id;
}

void FakeMobileDeviceBridge::unsubscribe(SubscriptionID subscription)
{
    std::lock_guard lock(m_mutex);
    m_handlers.remove(subscription);
}

std::unique_ptr<MobileDeviceConnection> FakeMobileDeviceBridge::connect(const QString& deviceID)
{
    Device device;
    {
        std::lock_guard lock(m_mutex);
        // Written straight to the list, since append() would lock the mutex a second time.
        m_log.append(QStringLiteral("connect ") + deviceID);
        const auto it = m_devices.constFind(deviceID);
        if (it == m_devices.cend() || !it->reachable)
            return nullptr;
        device = *it;
    }
    return std::make_unique<FakeMobileDeviceConnection>(*this, deviceID, device);
}

} // namespace quorvel
