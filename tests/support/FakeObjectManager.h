#pragma once

#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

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

// A UDisks2 block device, with the file system on it (list
// org.freedesktop.UDisks2.Filesystem on the object manager only when it has
// one). Unmount answers `unmountError` when it is set; each unmount is
// counted in `unmounts`.
class FakeUDisksBlock : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(QByteArray Device MEMBER device)
    Q_PROPERTY(QDBusObjectPath Drive MEMBER drive)
    Q_PROPERTY(QDBusObjectPath CryptoBackingDevice MEMBER cryptoBackingDevice)
    Q_PROPERTY(bool HintSystem MEMBER hintSystem)
    Q_PROPERTY(bool HintIgnore MEMBER hintIgnore)
    Q_PROPERTY(QByteArrayList MountPoints MEMBER mountPoints)
public:
    FakeUDisksBlock();

    QByteArray device; // NUL-terminated, as UDisks2 hands it
    QDBusObjectPath drive{QStringLiteral("/")};
    QDBusObjectPath cryptoBackingDevice{QStringLiteral("/")};
    bool hintSystem = false;
    bool hintIgnore = false;
    QByteArrayList mountPoints; // each NUL-terminated
    QString unmountError;
    int unmounts = 0;

public Q_SLOTS:
    void Unmount(const QVariantMap& options);
};

// A UDisks2 drive; `calls` logs Eject and PowerOff.
class FakeUDisksDrive : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Removable MEMBER removable)
    Q_PROPERTY(bool Ejectable MEMBER ejectable)
    Q_PROPERTY(bool CanPowerOff MEMBER canPowerOff)
    Q_PROPERTY(QString ConnectionBus MEMBER connectionBus)
public:
    FakeUDisksDrive();

    bool removable = false;
    bool ejectable = false;
    bool canPowerOff = false;
    QString connectionBus;
    QStringList calls;

public Q_SLOTS:
    void Eject(const QVariantMap&) { calls.append(QStringLiteral("Eject")); }
    void PowerOff(const QVariantMap&) { calls.append(QStringLiteral("PowerOff")); }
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
