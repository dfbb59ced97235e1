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

// What the stand-in UDisks2's objects were asked to do, in order, as
// "unmount sdb1", "lock sdc1", "poweroff stick" or "eject card" (each object
// writes its own `name`). Read it while no call is under way.
using UDisksJournal = QStringList;

// A UDisks2 block device, with the file system on it (list
// org.freedesktop.UDisks2.Filesystem on the object manager only when it has
// one). Unmount answers `unmountError` (with `unmountMessage`) when it is
// set, and never answers with `unmountSilent`; each unmount is counted in
// `unmounts`.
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
    QString unmountMessage = QStringLiteral("target is busy");
    bool unmountSilent = false;
    int unmounts = 0;
    QString name;
    UDisksJournal* journal = nullptr;

public Q_SLOTS:
    void Unmount(const QVariantMap& options);

protected:
    void note(const QString& what);
};

// An encrypted UDisks2 block device (list org.freedesktop.UDisks2.Encrypted
// on the object manager), unlocked: Lock is noted in the journal.
class FakeUDisksEncrypted : public FakeUDisksBlock {
    Q_OBJECT
public:
    FakeUDisksEncrypted();

public Q_SLOTS:
    void Lock(const QVariantMap&) { note(QStringLiteral("lock")); }
};

// A UDisks2 drive; `calls` logs Eject and PowerOff, which are noted in the
// journal too.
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
    QString name;
    UDisksJournal* journal = nullptr;

public Q_SLOTS:
    void Eject(const QVariantMap&) { note(QStringLiteral("Eject")); }
    void PowerOff(const QVariantMap&) { note(QStringLiteral("PowerOff")); }

private:
    void note(const QString& what)
    {
        calls.append(what);
        if (journal)
            journal->append(what.toLower() + QLatin1Char(' ') + name);
    }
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
