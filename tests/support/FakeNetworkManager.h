#pragma once

#include <QByteArray>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QString>

namespace quorvel::test {

// NetworkManager's objects, served through the adaptors generated from the
// descriptions the program's proxies are generated from (register each with
// ExportAdaptors at its path under org.freedesktop.NetworkManager).

// The manager (/org/freedesktop/NetworkManager): GetDevices answers `devices`.
class FakeNetworkManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QDBusObjectPath> Devices MEMBER devices)
    Q_PROPERTY(QDBusObjectPath PrimaryConnection MEMBER primaryConnection)
    Q_PROPERTY(QString PrimaryConnectionType MEMBER primaryConnectionType)
    Q_PROPERTY(uint Metered MEMBER metered)
public:
    FakeNetworkManager();

    QList<QDBusObjectPath> devices;
    QDBusObjectPath primaryConnection{QStringLiteral("/")};
    QString primaryConnectionType;
    uint metered = 0;

public Q_SLOTS:
    QList<QDBusObjectPath> GetDevices() { return devices; }

Q_SIGNALS:
    void StateChanged(uint state);
};

// A device, with its Wi-Fi side (used when it is a Wi-Fi device).
class FakeNetworkDevice : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Udi MEMBER udi)
    Q_PROPERTY(QString Interface MEMBER interfaceName)
    Q_PROPERTY(QString IpInterface MEMBER ipInterface)
    Q_PROPERTY(QString Driver MEMBER driver)
    Q_PROPERTY(uint State MEMBER state)
    Q_PROPERTY(QDBusObjectPath ActiveConnection MEMBER activeConnection)
    Q_PROPERTY(uint DeviceType MEMBER deviceType)
    Q_PROPERTY(uint Bitrate MEMBER bitrate)
    Q_PROPERTY(QDBusObjectPath ActiveAccessPoint MEMBER activeAccessPoint)
public:
    FakeNetworkDevice();

    QString udi;
    QString interfaceName;
    QString ipInterface;
    QString driver;
    uint state = 0;
    QDBusObjectPath activeConnection{QStringLiteral("/")};
    uint deviceType = 0;
    uint bitrate = 0;
    QDBusObjectPath activeAccessPoint{QStringLiteral("/")};

Q_SIGNALS:
    void StateChanged(uint newState, uint oldState, uint reason);
};

// An active connection.
class FakeActiveConnection : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Type MEMBER type)
    Q_PROPERTY(QList<QDBusObjectPath> Devices MEMBER devices)
public:
    FakeActiveConnection();

    QString type;
    QList<QDBusObjectPath> devices;
};

// A Wi-Fi access point.
class FakeAccessPoint : public QObject {
    Q_OBJECT
    Q_PROPERTY(QByteArray Ssid MEMBER ssid)
    Q_PROPERTY(uint Frequency MEMBER frequency)
    Q_PROPERTY(QString HwAddress MEMBER hwAddress)
public:
    FakeAccessPoint();

    QByteArray ssid;
    uint frequency = 0;
    QString hwAddress;
};

} // namespace quorvel::test
