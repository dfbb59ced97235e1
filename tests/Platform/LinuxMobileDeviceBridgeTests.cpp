#include "QuorvelKit/Care/BatteryHealthPreference.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "tests/support/FakeCloudKeyValueStore.h"
#include "QuorvelKit/Platform/Linux/Media/LinuxMobileDeviceBridge.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Telemetry/ConnectedDeviceProvider.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>
#include <mutex>

using namespace quorvel;

namespace {

// The notices a subscription received, from the library's event thread.
struct UsbmuxNoticeLog {
    mutable std::mutex mutex;
    QStringList entries;

    MobileDeviceBridge::NoticeHandler handler()
    {
        return [this](const MobileDeviceBridge::Notice& notice) {
            std::lock_guard lock(mutex);
            entries.append((notice.event == MobileDeviceBridge::Event::attached ? QStringLiteral("attached ")
                                                                                  : QStringLiteral("detached "))
                           + notice.deviceID);
        };
    }
    QStringList snapshot() const
    {
        std::lock_guard lock(mutex);
        return entries;
    }
};

// A stand-in for the usbmuxd daemon on a socket of our own (the library is
// pointed at it through USBMUXD_SOCKET_ADDRESS): it answers the library's
// Listen request, announces the devices it was given, and sends further
// attach, pair and detach messages on request. Property lists go as XML.
class FakeUsbmuxDaemon {
public:
    struct Device {
        int id;
        QString udid;
        QString connectionType;  // "USB" or "Network"
    };

    explicit FakeUsbmuxDaemon(const QString& path)
    {
        QObject::connect(&m_server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::readyRead, [this, socket] { read(socket); });
                ++m_connections;
            }
        });
        m_listening = m_server.listen(path);
    }

    bool listening() const { return m_listening; }
    int connections() const { return m_connections; }
    int listeners() const { return int(m_listeners.size()); }
    void setDevices(const QList<Device>& devices) { m_devices = devices; }

    void attach(const Device& device) { broadcast(attachedMessage(device)); }
    void paired(int id) { broadcast(idMessage("Paired", id)); }
    void detach(int id) { broadcast(idMessage("Detached", id)); }

private:
    static QByteArray plist(const QByteArray& dictBody)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>" + dictBody
            + "</dict>\n</plist>\n";
    }
    static QByteArray entry(const char* key, const QByteArray& value) { return "<key>" + QByteArray(key) + "</key>" + value; }
    static QByteArray text(const QString& value) { return "<string>" + value.toUtf8() + "</string>"; }
    static QByteArray number(int value) { return "<integer>" + QByteArray::number(value) + "</integer>"; }

    static QByteArray attachedMessage(const Device& device)
    {
        QByteArray properties = entry("ConnectionType", text(device.connectionType)) + entry("DeviceID", number(device.id))
            + entry("LocationID", number(0)) + entry("ProductID", number(0x12a8))
            + entry("SerialNumber", text(device.udid));
        if (device.connectionType == QLatin1String("Network")) {
            // A sockaddr_in for 127.0.0.1.
            const QByteArray address("\x10\x02\x00\x00\x7f\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00", 16);
            properties += entry("NetworkAddress", "<data>" + address.toBase64() + "</data>");
        }
        return plist(entry("MessageType", text(QStringLiteral("Attached"))) + entry("DeviceID", number(device.id))
                     + entry("Properties", "<dict>" + properties + "</dict>"));
    }
    static QByteArray idMessage(const char* type, int id)
    {
        return plist(entry("MessageType", text(QString::fromLatin1(type))) + entry("DeviceID", number(id)));
    }

    // Header: total length, protocol version 1, message 8 (a property list), tag; little-endian.
    static void send(QLocalSocket* socket, const QByteArray& payload, quint32 tag)
    {
        QByteArray header(16, '\0');
        qToLittleEndian<quint32>(quint32(16 + payload.size()), header.data());
        qToLittleEndian<quint32>(1, header.data() + 4);
        qToLittleEndian<quint32>(8, header.data() + 8);
        qToLittleEndian<quint32>(tag, header.data() + 12);
        socket->write(header + payload);
        socket->flush();
    }

    void broadcast(const QByteArray& payload)
    {
        for (const auto& socket : std::as_const(m_listeners)) {
            if (socket)
                send(socket, payload, 0);
        }
    }

    void read(QLocalSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        while (buffer.size() >= 16) {
            const quint32 length = qFromLittleEndian<quint32>(buffer.constData());
            if (length < 16 || quint32(buffer.size()) < length)
                return;
            const quint32 tag = qFromLittleEndian<quint32>(buffer.constData() + 12);
            const QByteArray request = buffer.mid(16, length - 16);
            buffer.remove(0, length);
            if (!request.contains("<string>Listen</string>"))
                continue;
            send(socket, plist(entry("MessageType", text(QStringLiteral("Result"))) + entry("Number", number(0))), tag);
            m_listeners.append(socket);
            for (const Device& device : std::as_const(m_devices))
                send(socket, attachedMessage(device), 0);
        }
    }

    QLocalServer m_server;
    bool m_listening = false;
    int m_connections = 0;
    QList<Device> m_devices;
    QList<QPointer<QLocalSocket>> m_listeners;
    QMap<QLocalSocket*, QByteArray> m_buffers;
};

} // namespace

// No daemon behind the socket (this machine has neither the daemon nor a phone):
// subscribing still works and ends promptly, no device is reachable, and the
// provider over the real bridge lists nothing and stops.
TEST(LinuxMobileDeviceBridge, WithoutTheDaemonNothingIsAnnouncedAndNothingBlocks)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const test::ScopedEnv socket("USBMUXD_SOCKET_ADDRESS", "UNIX:" + folder.filePath("usbmuxd").toUtf8());
    LinuxMobileDeviceBridge bridge;

    UsbmuxNoticeLog log;
    const auto subscription = bridge.subscribe(log.handler());
    ASSERT_TRUE(subscription);
    EXPECT_EQ(bridge.connect(QStringLiteral("00008140-001A2B3C0E88001E")), nullptr);
    bridge.unsubscribe(*subscription);
    EXPECT_TRUE(log.snapshot().isEmpty());

    FakeCloudKeyValueStore store;
    Settings settings(folder.filePath("quorvel.conf"));
    NotificationCenter notifications;
    BatteryHealthPreference batteryCare(settings, store, notifications);
    {
        ConnectedDeviceProvider provider(bridge, batteryCare.bridgedReadingSaver(), settings);
        provider.start();
        EXPECT_TRUE(provider.devices().isEmpty());
        EXPECT_FALSE(provider.hasDeviceAwaitingTrust());
        provider.stop();
        provider.start();
        provider.stop();
    }  // joins the notification threads
    EXPECT_FALSE(settings.hasStoredValue(QStringLiteral("quorvel.diag.usbDisconnect")));
}

// The daemon's attach, pair and detach messages become notices: only USB
// connections count, devices already attached are announced at once, and a
// subscription made right after the last one ended hears of them again.
TEST(LinuxMobileDeviceBridge, DaemonMessagesBecomeNoticesAcrossResubscription)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("usbmuxd");
    FakeUsbmuxDaemon daemon(path);
    ASSERT_TRUE(daemon.listening());
    const test::ScopedEnv socket("USBMUXD_SOCKET_ADDRESS", "UNIX:" + path.toUtf8());
    const QString phone = QStringLiteral("a1b2c3d4e5f60718293a4b5c6d7e8f9012345678");
    const QString tablet = QStringLiteral("f0e1d2c3b4a5968778695a4b3c2d1e0f12345678");
    daemon.setDevices({{3, phone, QStringLiteral("USB")},
                       {4, QStringLiteral("0badc0de0badc0de0badc0de0badc0de0badc0de"), QStringLiteral("Network")}});
    LinuxMobileDeviceBridge bridge;

    UsbmuxNoticeLog first;
    const auto subscription = bridge.subscribe(first.handler());
    ASSERT_TRUE(subscription);
    ASSERT_TRUE(test::waitUntil([&] { return daemon.listeners() == 1 && first.snapshot().size() == 1; }, 10'000));
    EXPECT_EQ(first.snapshot(), QStringList{"attached " + phone});

    daemon.attach({5, tablet, QStringLiteral("USB")});
    daemon.paired(5);  // trusted just now: read again as an attach
    daemon.detach(3);
    ASSERT_TRUE(test::waitUntil([&] { return first.snapshot().size() == 4; }, 10'000));
    EXPECT_EQ(first.snapshot(),
              (QStringList{"attached " + phone, "attached " + tablet, "attached " + tablet, "detached " + phone}));

    // The last subscription ends and a new one follows at once: the library
    // connects again and the new handler hears of the attached devices.
    daemon.setDevices({{5, tablet, QStringLiteral("USB")}});
    bridge.unsubscribe(*subscription);
    UsbmuxNoticeLog second;
    const auto again = bridge.subscribe(second.handler());
    ASSERT_TRUE(again);
    ASSERT_TRUE(test::waitUntil([&] { return second.snapshot().size() == 1; }, 10'000));
    EXPECT_EQ(second.snapshot(), QStringList{"attached " + tablet});
    EXPECT_EQ(first.snapshot().size(), 4);
    EXPECT_EQ(daemon.connections(), 2);
    bridge.unsubscribe(*again);
}
