#pragma once

#include "QuorvelKit/Foundation/Numeric.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// An open service channel to a phone or tablet (property-list messages in
// both directions). Every send and receive is bounded by the channel's
// timeout. Closed by invalidate() or on destruction.
class MobileDeviceService {
public:
    virtual ~MobileDeviceService() = default;
    virtual bool send(const QVariantMap& message) = 0;
    // The next message, absent on failure or when the timeout passed.
    virtual std::optional<QVariant> receive() = 0;
    virtual void invalidate() = 0;
};

// A connection to one attached phone or tablet. Values come back as plain Qt
// values: texts as QString, integers as qlonglong, reals as double, Booleans,
// data as QByteArray, dates as QDateTime, arrays as QVariantList and
// dictionaries as QVariantMap; an invalid QVariant when absent.
class MobileDeviceConnection {
public:
    enum class Pairing {
        trusted,     // this computer holds a valid pairing with the device
        untrusted,   // no pairing yet, pairing refused or awaiting the user's answer
        failed,      // the device did not answer
    };

    virtual ~MobileDeviceConnection() = default;
    virtual Pairing pairing() = 0;
    virtual bool startSession() = 0;
    virtual void stopSession() = 0;
    // `domain` empty for the device's main domain.
    virtual QVariant copyValue(const QString& domain, const QString& key) = 0;
    // Absent when the service could not be started.
    virtual std::unique_ptr<MobileDeviceService> startService(const QString& name, int timeoutMs) = 0;
    virtual void disconnect() = 0;

    // A number object (integer or real) read as a signed integer; absent for
    // anything else, Booleans and texts included.
    static std::optional<qint64> integerValue(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return value.toLongLong();
        case QMetaType::Double:
        case QMetaType::Float:
            return saturatingCast<qint64>(value.toDouble());
        default:
            return std::nullopt;
        }
    }
    static std::optional<QString> textValue(const QVariant& value)
    {
        if (value.typeId() != QMetaType::QString)
            return std::nullopt;
        return value.toString();
    }
};

// Phones and tablets attached by USB: attach and detach notices and a
// connection per device. Implementations: libimobiledevice through usbmuxd
// (LinuxMobileDeviceBridge) and a scripted fake for tests.
class MobileDeviceBridge {
public:
    enum class Event { attached, detached };
    struct Notice {
        Event event;
        QString deviceID;  // empty when the notice carries none
    };
    using NoticeHandler = std::function<void(const Notice&)>;
    using SubscriptionID = int;

    virtual ~MobileDeviceBridge() = default;

    // Starts delivering notices to `handler` (on a thread of the bridge's
    // choosing) until unsubscribe(); devices already attached are announced
    // first. Absent when the facility is missing. Never blocks for long.
    virtual std::optional<SubscriptionID> subscribe(NoticeHandler handler) = 0;
    // After it returns, the handler is not called again.
    virtual void unsubscribe(SubscriptionID subscription) = 0;

    // Absent when the device could not be reached.
    virtual std::unique_ptr<MobileDeviceConnection> connect(const QString& deviceID) = 0;
};

} // namespace quorvel
