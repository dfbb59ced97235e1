/*
 * Puts libimobiledevice's C interface behind the bridge's own: device events become notices for
 * the subscribed handlers, and a device id becomes a connection that values and services are read
 * from. onEvent() receives the library's events and passes them on, while subscribe() and
 * unsubscribe() start and end the one library subscription with the first and the last handler.
 * connect() opens a device, pairing() on that connection obtains the lockdown client, and
 * startService() needs that client. Property lists are turned into QVariant and back at this edge,
 * and each library handle is freed by the object that wraps it.
 */
#include "QuorvelKit/Platform/Linux/Media/LinuxMobileDeviceBridge.h"

#include "QuorvelKit/Foundation/Date.h"

#include <QByteArray>
#include <QDateTime>
#include <QVariantList>

#include <libimobiledevice/libimobiledevice.h>
#include <libimobiledevice/lockdown.h>
#include <libimobiledevice/property_list_service.h>
#include <plist/plist.h>

#include <cstdlib>

namespace quorvel {

namespace {

constexpr const char* mobileDeviceClientLabel = "quorvel";
// Bounds the recursion over data that a device sends. The root has depth 0, a value at depth 32 is
// still converted, and one at depth 33 becomes an invalid QVariant.
constexpr int mobileDevicePlistMaxDepth = 32;

// Copies a node and what lies below it into Qt values. The node itself stays the caller's to free;
// the texts and byte buffers that libplist hands out are copies and are freed here.
QVariant mobileDeviceFromPlist(plist_t node, int depth = 0)
{
    if (!node || depth > mobileDevicePlistMaxDepth)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT: {
        // For example, -1 arrives as 18446744073709551615, and the cast makes it -1 again.
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // Negative integers travel as their two's complement.
        return qlonglong(static_cast<int64_t>(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        char* value = nullptr;
        plist_get_string_val(node, &value);
        const QString text = value ? QString::fromUtf8(value) : QString();
        std::free(value);
        return text;
    }
    case PLIST_DATA: {
        char* value = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &value, &length);
        const QByteArray bytes(value, static_cast<qsizetype>(length));
        std::free(value);
        return bytes;
    }
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // The date comes in two parts: 10 seconds and 500000 microseconds give 10.5.
        return Date(double(seconds) + double(microseconds) / 1e6).toDateTime();
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t size = plist_array_get_size(node);
        // An element still belongs to its array, so it is converted but not freed.
        for (uint32_t i = 0; i < size; ++i)
            list.append(mobileDeviceFromPlist(plist_array_get_item(node, i), depth + 1));
        return list;
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            // A null key is the only sign that the entries are used up. The key is a copy to be
            // freed, while the value still belongs to the dictionary.
            plist_dict_next_item(node, iter, &key, &value);
            if (!key)
                break;
            map.insert(QString::fromUtf8(key), mobileDeviceFromPlist(value, depth + 1));
            std::free(key);
        }
        std::free(iter);
        return map;
    }
    default:
        return {};
    }
}

// Texts, numbers and Booleans only: the requests sent to a device need no more.
plist_t mobileDeviceToPlist(const QVariantMap& message)
{
    // The caller owns the returned dictionary and must free it.
    plist_t dict = plist_new_dict();
    for (auto it = message.cbegin(); it != message.cend(); ++it) {
        plist_t item = nullptr;
        // The stored type decides, not the look of the value: an int 5 becomes an integer node,
        // the text "5" a string node.
        switch (it.value().typeId()) {
        case QMetaType::Bool: item = plist_new_bool(it.value().toBool()); break;
        case QMetaType::Int:
        case QMetaType::LongLong: item = plist_new_uint(static_cast<uint64_t>(it.value().toLongLong())); break;
        case QMetaType::Double: item = plist_new_real(it.value().toDouble()); break;
        default: item = plist_new_string(it.value().toString().toUtf8().constData()); break;
        }
        // The dictionary takes over the item, so freeing the dictionary frees the item as well.
        plist_dict_set_item(dict, it.key().toUtf8().constData(), item);
    }
    return dict;
}

// Owns one property list client until invalidate(), which the destructor runs too. From then on
// m_client is null, and send() and receive() report failure instead of using a freed client.
class LinuxMobileDeviceService final : public MobileDeviceService {
public:
    LinuxMobileDeviceService(property_list_service_client_t client, int timeoutMs)
        : m_client(client), m_timeoutMs(timeoutMs)
    {
    }
    ~LinuxMobileDeviceService() override { invalidate(); }

    bool send(const QVariantMap& message) override
    {
        if (!m_client)
            return false;
        plist_t plist = mobileDeviceToPlist(message);
        const auto result = property_list_service_send_xml_plist(m_client, plist);
        plist_free(plist);
        return result == PROPERTY_LIST_SERVICE_E_SUCCESS;
    }
    std::optional<QVariant> receive() override
    {
        if (!m_client)
            return std::nullopt;
        plist_t plist = nullptr;
        const auto result =
            property_list_service_receive_plist_with_timeout(m_client, &plist, static_cast<unsigned>(m_timeoutMs));
        // A timeout, a broken connection and a missing answer all look the same to the caller:
        // absent.
        if (result != PROPERTY_LIST_SERVICE_E_SUCCESS || !plist) {
            if (plist)
                plist_free(plist);
            return std::nullopt;
        }
        QVariant value = mobileDeviceFromPlist(plist);
        plist_free(plist);
        return value;
    }
    void invalidate() override
    {
        if (m_client)
            property_list_service_client_free(m_client);
        // Cleared so that the destructor, running after an explicit invalidate(), does not free
        // the client again.
        m_client = nullptr;
    }

private:
    property_list_service_client_t m_client;
    int m_timeoutMs;
};

// Holds the device handle and, once pairing() has succeeded, the lockdown client made from it. A
// non-null m_lockdown is what the other methods take as an open session. After stopSession() the
// client is gone, so pairing() has to run again before startSession() can be true or a service can
// start.
class LinuxMobileDeviceConnection final : public MobileDeviceConnection {
public:
    LinuxMobileDeviceConnection(idevice_t device, QString udid) : m_device(device), m_udid(std::move(udid)) {}
    ~LinuxMobileDeviceConnection() override { disconnect(); }

    Pairing pairing() override
    {
        if (!m_device)
            return Pairing::failed;
        // The client of an earlier handshake is kept, so asking again does not go back to the
        // device.
        if (m_lockdown)
            return Pairing::trusted;
        // Performs the pairing when there is none yet: the device then asks
        // its user whether to trust this computer.
        const lockdownd_error_t result =
            lockdownd_client_new_with_handshake(m_device, &m_lockdown, mobileDeviceClientLabel);
        // Codes about the pairing itself, its secure session or a locked device count as
        // untrusted; the rest are failures. Both branches clear m_lockdown, so a failed handshake
        // cannot pass for a session.
        switch (result) {
        case LOCKDOWN_E_SUCCESS:
            return Pairing::trusted;
        case LOCKDOWN_E_PAIRING_FAILED:
        case LOCKDOWN_E_SSL_ERROR:
        case LOCKDOWN_E_PASSWORD_PROTECTED:
        case LOCKDOWN_E_USER_DENIED_PAIRING:
        case LOCKDOWN_E_PAIRING_DIALOG_RESPONSE_PENDING:
        case LOCKDOWN_E_MISSING_HOST_ID:
        case LOCKDOWN_E_INVALID_HOST_ID:
        case LOCKDOWN_E_MISSING_PAIR_RECORD:
        case LOCKDOWN_E_INVALID_PAIR_RECORD:
            m_lockdown = nullptr;
            return Pairing::untrusted;
        default:
            m_lockdown = nullptr;
            return Pairing::failed;
        }
    }
    // The handshake of pairing() has already started the session.
    bool startSession() override { return m_lockdown != nullptr; }
    void stopSession() override
    {
        if (m_lockdown)
            lockdownd_client_free(m_lockdown);
        m_lockdown = nullptr;
    }
    QVariant copyValue(const QString& domain, const QString& key) override
    {
        if (!m_lockdown) {
            // Without a session only the id this connection was made for is known.
            return key == QLatin1String("UniqueDeviceID") && !m_udid.isEmpty() ? QVariant(m_udid) : QVariant();
        }
        const QByteArray domainBytes = domain.toUtf8();
        const QByteArray keyBytes = key.toUtf8();
        plist_t value = nullptr;
        // A null domain asks lockdown for its general values, so an empty domain must not be
        // passed as an empty text.
        if (lockdownd_get_value(m_lockdown, domain.isEmpty() ? nullptr : domainBytes.constData(), keyBytes.constData(),
                                &value)
            != LOCKDOWN_E_SUCCESS) {
            if (value)
                plist_free(value);
            return {};
        }
        QVariant result = mobileDeviceFromPlist(value);
        if (value)
            plist_free(value);
        return result;
    }
    std::unique_ptr<MobileDeviceService> startService(const QString& name, int timeoutMs) override
    {
        if (!m_lockdown)
            return nullptr;
        lockdownd_service_descriptor_t descriptor = nullptr;
        if (lockdownd_start_service(m_lockdown, name.toUtf8().constData(), &descriptor) != LOCKDOWN_E_SUCCESS
            || !descriptor) {
            if (descriptor)
                lockdownd_service_descriptor_free(descriptor);
            return nullptr;
        }
        property_list_service_client_t client = nullptr;
        const auto result = property_list_service_client_new(m_device, descriptor, &client);
        // The descriptor only tells how to reach the started service. It is of no use once the
        // client has been made or refused, so it is freed before the result is looked at.
        lockdownd_service_descriptor_free(descriptor);
        if (result != PROPERTY_LIST_SERVICE_E_SUCCESS || !client)
            return nullptr;
        return std::make_unique<LinuxMobileDeviceService>(client, timeoutMs);
    }
    void disconnect() override
    {
        // The lockdown client communicates through the device handle, so it has to be freed first.
        stopSession();
        if (m_device)
            idevice_free(m_device);
        m_device = nullptr;
    }

private:
    idevice_t m_device;
    QString m_udid;
    lockdownd_client_t m_lockdown = nullptr;
};

} // namespace

// The library calls this with the bridge as context. Events of other connection kinds, and event
// types that have no notice, are dropped before any lock is taken.
void LinuxMobileDeviceBridge::onEvent(const void* eventPointer, void* context)
{
    const auto* event = static_cast<const idevice_event_t*>(eventPointer);
    auto* self = static_cast<LinuxMobileDeviceBridge*>(context);
    if (!event || !self || event->conn_type != CONNECTION_USBMUXD)
        return;
    Notice notice;
    switch (event->event) {
    case IDEVICE_DEVICE_ADD:
    case IDEVICE_DEVICE_PAIRED: // trusted just now: read it as a fresh attach
        notice.event = Event::attached;
        break;
    case IDEVICE_DEVICE_REMOVE:
        notice.event = Event::detached;
        break;
    default:
        return;
    }
    notice.deviceID = event->udid ? QString::fromUtf8(event->udid) : QString();
    // Held across the handler calls, so notices go out one at a time and unsubscribe() can wait
    // for a running one. A handler must therefore not call unsubscribe() itself: it would wait for
    // a lock that its own thread holds.
    std::lock_guard delivery(self->m_deliveryMutex);
    QList<NoticeHandler> handlers;
    {
        std::lock_guard lock(self->m_mutex);
        // The handlers are copied under the state lock and called without it, so a slow handler
        // does not block that lock.
        handlers = self->m_handlers.values();
    }
    for (const auto& handler : std::as_const(handlers))
        handler(notice);
}

std::optional<MobileDeviceBridge::SubscriptionID> LinuxMobileDeviceBridge::subscribe(NoticeHandler handler)
{
    std::lock_guard library(m_libraryMutex);
    // Held while the library subscribes: the devices it announces at once wait
    // for the handler to be registered instead of being lost.
    std::lock_guard lock(m_mutex);
    if (!m_subscribed) {
        const auto callback = [](const idevice_event_t* event, void* context) { onEvent(event, context); };
        // On failure the handler is not stored and m_subscribed stays false, so the next
        // subscribe() tries the library again.
        if (idevice_event_subscribe(callback, this) != IDEVICE_E_SUCCESS)
            return std::nullopt;
        m_subscribed = true;
    }
    // Ids count up from 1 and are not handed out again after a removal, so a stale id cannot
    // remove a newer handler.
    const SubscriptionID id = m_nextSubscription++;
    m_handlers.insert(id, std::move(handler));
    return id;
}

void LinuxMobileDeviceBridge::unsubscribe(SubscriptionID subscription)
{
    // The library lock is kept until the library's subscription has ended, so a
    // subscribe() that follows at once makes a new one instead of finding the old
    // one about to be torn down (its handler would then never hear of a device).
    std::lock_guard library(m_libraryMutex);
    bool last = false;
    {
        // Waiting for the delivery lock means no handler of this subscription is running.
        std::lock_guard delivery(m_deliveryMutex);
        std::lock_guard lock(m_mutex);
        // An unknown or already removed id changes nothing and leaves the library's subscription
        // running.
        if (!m_handlers.remove(subscription))
            return;
        // With handlers 1 and 2 registered, removing 1 leaves this false; removing 2 then makes it
        // true and ends the library's subscription.
        last = m_handlers.isEmpty() && m_subscribed;
        if (last)
            m_subscribed = false;
    }
    // Outside the delivery and state locks: ending the library's subscription
    // waits for its event thread, which may be delivering a notice.
    if (last)
        idevice_event_unsubscribe();
}

std::unique_ptr<MobileDeviceConnection> LinuxMobileDeviceBridge::connect(const QString& deviceID)
{
    idevice_t device = nullptr;
    // The lookup covers USB devices only, matching the events that onEvent() lets through. This
    // makes just the handle, which the returned connection then owns; the device is not asked for
    // trust until pairing().
    if (idevice_new_with_options(&device, deviceID.toUtf8().constData(), IDEVICE_LOOKUP_USBMUX) != IDEVICE_E_SUCCESS
        || !device)
        return nullptr;
    return std::make_unique<LinuxMobileDeviceConnection>(device, deviceID);
}

} // namespace quorvel
