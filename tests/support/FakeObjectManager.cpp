/*
 * Attaches the generated D-Bus adaptors to the fakes and carries out the calls that need more than
 * a property. The adaptors are children of their object, which deletes them. Unmounts are recorded
 * first and answered afterwards, as the test has set.
 */
#include "tests/support/FakeObjectManager.h"

#include "dbus/BlueZAdapterAdaptor.h"
#include "dbus/BlueZBatteryAdaptor.h"
#include "dbus/BlueZDeviceAdaptor.h"
#include "dbus/Modem3gppAdaptor.h"
#include "dbus/ModemAdaptor.h"
#include "dbus/ObjectManagerAdaptor.h"
#include "dbus/SimAdaptor.h"
#include "dbus/UDisksBlockAdaptor.h"
#include "dbus/UDisksDriveAdaptor.h"
#include "dbus/UDisksDriveAtaAdaptor.h"
#include "dbus/UDisksEncryptedAdaptor.h"
#include "dbus/UDisksFilesystemAdaptor.h"
#include "QuorvelKit/Platform/Linux/Storage/UDisksObjects.h"

namespace quorvel::test {

FakeObjectManager::FakeObjectManager()
{
    registerDBusManagedObjectsType();
    new ObjectManagerAdaptor(this);
}

void FakeObjectManager::list(const QString& path, const QStringList& interfaces)
{
    // Creates the entry when the path is new. Listing a path again adds to its interfaces, and a
    // name already there loses its properties.
    QMap<QString, QVariantMap>& entry = objects[QDBusObjectPath(path)];
    for (const QString& name : interfaces)
        entry.insert(name, {});
}

FakeModem::FakeModem()
{
    new ModemAdaptor(this);
    new Modem3gppAdaptor(this);
}

FakeSim::FakeSim()
{
    new SimAdaptor(this);
}

FakeBlueZAdapter::FakeBlueZAdapter()
{
    new BlueZAdapterAdaptor(this);
}

FakeBlueZDevice::FakeBlueZDevice()
{
    new BlueZDeviceAdaptor(this);
    new BlueZBatteryAdaptor(this);
}

FakeUDisksBlock::FakeUDisksBlock()
{
    udisks::registerTypes();
    new UDisksBlockAdaptor(this);
    new UDisksFilesystemAdaptor(this);
}

void FakeUDisksBlock::Unmount(const QVariantMap&)
{
    // Counted and noted before the outcome is chosen, so refused and unanswered unmounts show up
    // too.
    ++unmounts;
    note(QStringLiteral("unmount"));
    if (unmountSilent) {
        // The caller's deadline passes; the call is dropped unanswered.
        setDelayedReply(true);
        return;
    }
    // With no error set, returning normally makes Qt send the success reply.
    if (!unmountError.isEmpty())
        sendErrorReply(unmountError, unmountMessage);
}

void FakeUDisksBlock::note(const QString& what)
{
    if (journal)
        journal->append(what + QLatin1Char(' ') + name);
}

FakeUDisksEncrypted::FakeUDisksEncrypted()
{
    // The base constructor has already added the block and file system adaptors, so this object
    // serves three interfaces.
    new UDisksEncryptedAdaptor(this);
}

FakeUDisksDrive::FakeUDisksDrive()
{
    new UDisksDriveAdaptor(this);
}

FakeUDisksAta::FakeUDisksAta()
{
    new UDisksDriveAtaAdaptor(this);
}

} // namespace quorvel::test
