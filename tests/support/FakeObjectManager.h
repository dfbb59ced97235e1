#pragma once

#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"

#include <QByteArray>
#include <QObject>

namespace quorvel::test {

// A service's object manager, served through the adaptor generated from the
// description the program's proxy is generated from (register it with
// ExportAdaptors at the service's root): GetManagedObjects answers `objects`.
class FakeObjectManager : public QObject {
    Q_OBJECT
public:
    FakeObjectManager();

    DBusManagedObjects objects;

    // Lists an object with the interfaces it offers (their properties left out).
    void list(const QString& path, const QStringList& interfaces);

public Q_SLOTS:
    DBusManagedObjects GetManagedObjects() { return objects; }
};

// A ModemManager modem with its 3GPP side, served the same way.
class FakeModem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QDBusObjectPath Sim MEMBER sim)
    Q_PROPERTY(QString OperatorName MEMBER operatorName)
public:
    FakeModem();

    QDBusObjectPath sim{QStringLiteral("/")};
    QString operatorName;
};

// A SIM card ModemManager sees.
class FakeSim : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString OperatorName MEMBER operatorName)
public:
    FakeSim();

    QString operatorName;
};

// A BlueZ adapter.
class FakeBlueZAdapter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Powered MEMBER powered)
public:
    FakeBlueZAdapter();

    bool powered = false;
};

// A Bluetooth device BlueZ knows, with the battery it reports (list
// org.bluez.Battery1 on the object manager only when it has one).
class FakeBlueZDevice : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Address MEMBER address)
    Q_PROPERTY(QString Name MEMBER name)
    Q_PROPERTY(QString Alias MEMBER alias)
    Q_PROPERTY(QString Icon MEMBER icon)
    Q_PROPERTY(bool Paired MEMBER paired)
    Q_PROPERTY(bool Connected MEMBER connected)
    Q_PROPERTY(uchar Percentage MEMBER percentage)
public:
    FakeBlueZDevice();

    QString address;
    QString name;
    QString alias;
    QString icon;
    bool paired = false;
    bool connected = false;
    uchar percentage = 0;
};

// A UDisks2 block device.
class FakeUDisksBlock : public QObject {
    Q_OBJECT
    Q_PROPERTY(QByteArray Device MEMBER device)
    Q_PROPERTY(QDBusObjectPath Drive MEMBER drive)
public:
    FakeUDisksBlock();

    QByteArray device; // NUL-terminated, as UDisks2 hands it
    QDBusObjectPath drive{QStringLiteral("/")};
};

// The ATA side of a UDisks2 drive.
class FakeUDisksAta : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool SmartSupported MEMBER smartSupported)
    Q_PROPERTY(bool SmartEnabled MEMBER smartEnabled)
    Q_PROPERTY(qulonglong SmartUpdated MEMBER smartUpdated)
    Q_PROPERTY(bool SmartFailing MEMBER smartFailing)
public:
    FakeUDisksAta();

    bool smartSupported = false;
    bool smartEnabled = false;
    qulonglong smartUpdated = 0;
    bool smartFailing = false;
};

} // namespace quorvel::test
