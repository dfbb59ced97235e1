// The sync manager on a real sync folder shared by two machines: what it
// lists, what it publishes and when, and the files it writes.
#include "SyncManagerTestSupport.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Stores/SharedDevicesSnapshot.h"
#include "QuorvelKit/Stores/SharedComputerTargetsStore.h"
#include "QuorvelKit/Sync/CrossDeviceSyncInterval.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"

#include "../support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace quorvel;
using quorvel::test::CloudMachine;
using quorvel::test::ManualClock;
using quorvel::test::SyncMachine;

namespace {

const QString idA = QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001");
const QString idB = QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002");
// No SyncMachine has this id; entries for it are written by hand through store().
const QString idC = QStringLiteral("CCCCCCCC-0000-4000-8000-000000000003");

// Load, memory and battery fields are left unset, so a test that needs one sets it on the result.
RemoteDeviceInfo summary(const QString& id, const QString& name, Date lastUpdated, const QString& type = QStringLiteral("mac"))
{
    RemoteDeviceInfo info;
    info.id = id;
    info.name = name;
    info.deviceType = type;
    info.model = QStringLiteral("Mac14,7");
    info.osVersion = QStringLiteral("14.5");
    info.lastUpdated = lastUpdated;
    return info;
}

// Writes a summary under a key, as another writer of the account could.
void store(CloudKeyValueStore& kvs, const QString& keyID, const RemoteDeviceInfo& info)
{
    // The key's id and the id inside the summary are given separately, which lets a test store a
    // summary under a key it does not belong to. Writing to the store directly also goes round the
    // manager's own decisions on publishing.
    kvs.set(QString::fromLatin1(CrossDeviceSyncManager::deviceKeyPrefix) + keyID,
            QString::fromUtf8(*wire::encodeRecord(info.toJson())));
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the contents.
QStringList ids(const QList<RemoteDeviceInfo>& devices)
{
    QStringList out;
    for (const RemoteDeviceInfo& d : devices)
        out.append(d.id);
    return out;
}

QStringList names(const QList<EcosystemDeviceItem>& devices)
{
    QStringList out;
    for (const EcosystemDeviceItem& d : devices)
        out.append(d.name);
    return out;
}

// Without a level the snapshot has no battery sample at all, which differs from a battery at 0;
// the state is then ignored.
TelemetrySnapshot snapshotWithBattery(std::optional<double> level, PowerState state = PowerState::discharging)
{
    TelemetrySnapshot snapshot = TelemetrySnapshot::empty();
    if (level)
        snapshot.battery = BatterySample{};
    if (level) {
        snapshot.battery->level = *level;
        snapshot.battery->state = state;
    }
    return snapshot;
}

// Two machines of one account on one folder, and a clock they share.
struct TwoMachines {
    QTemporaryDir folder;
    ManualClock clock;
    SyncMachine a{folder.path(), QStringLiteral("writer-a"), idA, QStringLiteral("Desk"), clock};
    // Declared after a, whose account it joins. With an account of its own, b could not open the
    // files that a writes.
    SyncMachine b{folder.path(), QStringLiteral("writer-b"), idB, QStringLiteral("Laptop"), clock, &a.account()};
};

} // namespace

TEST(CrossDeviceSyncManager, EachMachineListsTheOtherAndWritesTheTargetsFile)
{
    TwoMachines m;
    // Not forced: a manager that has not published yet does so on its first call.
    m.a.manager().publishLocalTelemetry(snapshotWithBattery(0.57, PowerState::charging), m.a.deps.systemInfo, std::nullopt, false);
    m.b.manager().publishLocalTelemetry(snapshotWithBattery(std::nullopt), m.b.deps.systemInfo, std::nullopt, false);
    m.a.kvs->synchronize();
    m.b.kvs->synchronize();

    m.b.manager().loadFromKVS();
    // B has published a summary too, but it does not list itself among the remote machines.
    ASSERT_EQ(ids(m.b.manager().remoteDevices()), QStringList{idA});
    const RemoteDeviceInfo& seen = m.b.manager().remoteDevices().first();
    EXPECT_EQ(seen.name, QStringLiteral("Desk"));
    // The level is a fraction in the snapshot and whole percent in the summary: 0.57 becomes 57.
    EXPECT_EQ(seen.batteryPercentage, 57);
    EXPECT_TRUE(seen.isCharging);
    // A Linux machine's model in words stays as its producer wrote it.
    EXPECT_EQ(seen.model, QStringLiteral("ThinkPad X1 Carbon"));
    // Loading writes this file as a side effect, into B's own container, so it can be read right
    // after loadFromKVS().
    const QList<SharedComputerTarget> targets = SharedComputerTargetsStore::read(*m.b.container);
    ASSERT_EQ(targets.size(), 1);
    EXPECT_EQ(targets.first().id, idA);

    m.a.manager().loadFromKVS();
    EXPECT_EQ(ids(m.a.manager().remoteDevices()), QStringList{idB});
}

TEST(CrossDeviceSyncManager, EntriesThatAreNotAFreshSummaryOfTheirKeyAreSkipped)
{
    TwoMachines m;
    const Date now = m.clock.now();
    CloudKeyValueStore& other = *m.a.kvs;
    // The plain valid entry. The others differ from it in one respect each, so a missing id in the
    // result points to the rule that refused it.
    store(other, idA, summary(idA, QStringLiteral("Fresh"), now));
    store(other, idC, summary(idA, QStringLiteral("Forged"), now));                  // another device's key
    // Key and id agree here and the date is fresh, so it is the form of the id that gets the entry
    // refused.
    store(other, QStringLiteral("../x"), summary(QStringLiteral("../x"), QStringLiteral("Path"), now));
    store(other, idB, summary(idB, QStringLiteral("Mine"), now));                    // B's own key
    const QString old = QStringLiteral("DDDDDDDD-0000-4000-8000-000000000004");
    const QString edge = QStringLiteral("EEEEEEEE-0000-4000-8000-000000000005");
    const QString future = QStringLiteral("FFFFFFFF-0000-4000-8000-000000000006");
    // 1209600 s are 14 days of 86400 s. An age of exactly 14 days is already too old, while one
    // second less, the next entry, is still listed.
    store(other, old, summary(old, QStringLiteral("Two weeks"), now.addingSeconds(-1209600)));
    store(other, edge, summary(edge, QStringLiteral("Almost two weeks"), now.addingSeconds(-1209599)));
    // A date ahead of this machine's clock does not exclude a summary; one day in the future is
    // still listed.
    store(other, future, summary(future, QStringLiteral("Tomorrow"), now.addingSeconds(86400)));
    // Text that breaks off in the middle of the JSON, and after it a value that is no text at all.
    // Both must be skipped without ending the load.
    other.set(QStringLiteral("device_telemetry_broken"), QStringLiteral("{\"id\":"));
    other.set(QStringLiteral("device_telemetry_number"), 17);
    other.synchronize();

    // A machine of another account writes into the same folder: its files do not open.
    CloudMachine stranger;
    FolderCloudKeyValueStore strangerStore(stranger.account(), m.folder.path(), QStringLiteral("writer-s"),
                                           stranger.options(m.clock));
    const QString strangerID = QStringLiteral("99999999-0000-4000-8000-000000000009");
    store(strangerStore, strangerID, summary(strangerID, QStringLiteral("Stranger"), now));
    strangerStore.synchronize();

    m.b.kvs->synchronize();
    m.b.manager().loadFromKVS();
    // The expected order is that of the ids, not of names or dates: by name, "Almost two weeks"
    // would come before "Fresh".
    EXPECT_EQ(ids(m.b.manager().remoteDevices()), (QStringList{idA, edge, future}));
}

TEST(CrossDeviceSyncManager, MachinesAreToldApartByIdNotByName)
{
    TwoMachines m;
    const Date now = m.clock.now();
    // Another machine with B's own name, and two machines that share a name.
    store(*m.a.kvs, idA, summary(idA, QStringLiteral("Laptop"), now));
    store(*m.a.kvs, idC, summary(idC, QStringLiteral("Twin"), now));
    const QString idD = QStringLiteral("DDDDDDDD-0000-4000-8000-000000000004");
    // Ten seconds older than its twin, so a merge by name that keeps the newest entry would lose
    // exactly this one.
    store(*m.a.kvs, idD, summary(idD, QStringLiteral("Twin"), now.addingSeconds(-10)));
    m.a.kvs->synchronize();
    m.b.kvs->synchronize();

    m.b.manager().loadFromKVS();
    EXPECT_EQ(ids(m.b.manager().remoteDevices()), (QStringList{idA, idC, idD}));
    // This list includes the machine itself, so there are four entries for three remote machines,
    // and the first two are B and the other Laptop.
    EXPECT_EQ(names(m.b.manager().allEcosystemDevices()),
              (QStringList{QStringLiteral("Laptop"), QStringLiteral("Laptop"), QStringLiteral("Twin"), QStringLiteral("Twin")}));
}

TEST(CrossDeviceSyncManager, AnAttachedPhoneReplacesItsSyncedSummaryByName)
{
    TwoMachines m;
    const Date now = m.clock.now();
    const QString phoneID = QStringLiteral("11111111-0000-4000-8000-000000000007");
    RemoteDeviceInfo phone = summary(phoneID, QStringLiteral("Ann's Phone"), now, QStringLiteral("iphone"));
    // A value that only the synced summary has. It must be missing from the result, which shows
    // that the attached phone replaces the summary instead of being merged with it.
    phone.cpuLoad = 20;
    store(*m.a.kvs, phoneID, phone);
    m.a.kvs->synchronize();
    m.b.kvs->synchronize();
    // The phone has the name of the synced summary but an id of another form, so the name is what
    // links them. The tablet has no synced counterpart and is listed by itself.
    m.b.usb = {ConnectedDeviceInfo{QStringLiteral("00008110-AB"), QStringLiteral("Ann's Phone"), QStringLiteral("iPhone 15"),
                                   QStringLiteral("17.5"), 42, {}, {}, {}, {}},
               ConnectedDeviceInfo{QStringLiteral("00008120-CD"), QStringLiteral("Tablet"), QStringLiteral("iPad Air"),
                                   QStringLiteral("17.4"), std::nullopt, {}, {}, {}, {}}};

    m.b.manager().loadFromKVS();
    const QList<RemoteDeviceInfo>& devices = m.b.manager().remoteDevices();
    // Attached devices get usb_ in front of their identifier, and the synced phone's id is gone
    // from the list.
    ASSERT_EQ(ids(devices), (QStringList{QStringLiteral("usb_00008110-AB"), QStringLiteral("usb_00008120-CD")}));
    EXPECT_EQ(devices[0].batteryPercentage, 42);
    EXPECT_TRUE(devices[0].isCharging);
    EXPECT_TRUE(devices[0].isTetheredUSB);
    EXPECT_FALSE(devices[0].cpuLoad);
    EXPECT_EQ(devices[0].osVersion, QStringLiteral("iOS 17.5"));
    EXPECT_EQ(devices[1].deviceType, QStringLiteral("ipad"));
    // An unknown charge stays unset and is not reported as 0 percent.
    EXPECT_FALSE(devices[1].batteryPercentage);
    // Without a machine among them the targets file is not written.
    EXPECT_FALSE(QFile::exists(m.b.containerFile(SharedComputerTargetsStore::fileName)));
}

// Publish decisions, one call after the other on one manager and clock.
TEST(CrossDeviceSyncManager, PublishesWhenForcedDueOrTheBatteryMovedEnough)
{
    QTemporaryDir folder;
    ManualClock clock;
    SyncMachine a(folder.path(), QStringLiteral("writer-a"), idA, QStringLiteral("Desk"), clock);
    CrossDeviceSyncManager& manager = a.manager();
    const QString key = QString::fromLatin1(CrossDeviceSyncManager::deviceKeyPrefix) + idA;
    int published = 0;
    Date lastStamp;
    // Detects a publish by reading the stored summary back and comparing its time stamp with the
    // previous one. The clock moves on by a second after the call, so two publishes cannot carry
    // the same stamp.
    const auto publish = [&](std::optional<double> level, PowerState state, bool force = false) {
        manager.publishLocalTelemetry(snapshotWithBattery(level, state), a.deps.systemInfo, std::nullopt, force);
        const auto info = json::fromBytes<RemoteDeviceInfo>(a.kvs->string(key).value_or(QString()).toUtf8());
        if (info.lastUpdated != lastStamp)
            ++published;
        lastStamp = info.lastUpdated;
        clock.advance(1);
        return info;
    };
    a.settings->setValue(QString::fromLatin1(CrossDeviceSyncPreference::intervalKey), 120); // not one of the six
    // Nothing has been published yet, so the summary is due whatever the interval says.
    EXPECT_TRUE(manager.isDueForCrossDevicePublish());

    const RemoteDeviceInfo first = publish(0.50, PowerState::discharging);
    EXPECT_EQ(published, 1); // the first call publishes
    EXPECT_FALSE(manager.isDueForCrossDevicePublish());
    publish(0.51, PowerState::discharging);
    EXPECT_EQ(published, 1); // one point
    // The reading of 51 was not published, so the last summary still says 50, and 48 is two points
    // below it.
    publish(0.48, PowerState::discharging);
    EXPECT_EQ(published, 2); // two points down
    // The level is the same as before; the change from discharging to external power is what
    // causes this publish.
    publish(0.48, PowerState::acPowered);
    EXPECT_EQ(published, 3); // charging changed
    // Level and state are unchanged and one second has passed, so nothing but the force flag can
    // cause this one.
    publish(0.48, PowerState::acPowered, true);
    EXPECT_EQ(published, 4);
    clock.advance(3600);
    EXPECT_TRUE(manager.isDueForCrossDevicePublish()); // 120 reads as an hour
    // Published because it is due: 3601 s have passed since the forced one. The summary then
    // carries no percentage, neither 0 nor the old 48.
    const RemoteDeviceInfo noBattery = publish(std::nullopt, PowerState::unknown);
    EXPECT_EQ(published, 5);
    EXPECT_FALSE(noBattery.batteryPercentage);
    EXPECT_FALSE(noBattery.isCharging);
    // Without a battery in the last summary a reading causes no percentage trigger.
    publish(0.90, PowerState::discharging);
    // The other triggers are silent too: the charging flag is false in both readings, and one
    // second has passed since the last publish.
    EXPECT_EQ(published, 5);
    EXPECT_EQ(first.id, idA);
    EXPECT_EQ(first.deviceType, QStringLiteral("mac"));
    EXPECT_FALSE(first.isTetheredUSB);
}

TEST(CrossDeviceSyncManager, SummaryFieldsFollowTheSnapshot)
{
    QTemporaryDir folder;
    ManualClock clock;
    SyncMachine a(folder.path(), QStringLiteral("writer-a"), idA, QStringLiteral("Desk"), clock);
    TelemetrySnapshot snapshot = TelemetrySnapshot::empty();
    snapshot.cpu = CPUSample{};
    // Idle above 100 would give a load of 100 - 130 = -30, so the expected 0.0 shows that the
    // result is held at the lower limit.
    snapshot.cpu->idle = 130;
    snapshot.memory = MemorySample{};
    // The total stays at 0, so the used fraction would be a division by zero; the summary must
    // report 0.0 instead, and still pass on the active bytes.
    snapshot.memory->active = 5;
    const RemoteDeviceInfo info = a.manager().makeLocalSummary(snapshot, a.deps.systemInfo, NetworkUsageRollup{1, 2, 3, 4, 0, 0});
    EXPECT_EQ(info.cpuLoad, 0.0);
    EXPECT_EQ(info.ramUsageFraction, 0.0); // present, with a total of 0
    EXPECT_EQ(info.memoryActiveBytes, 5u);
    // Without a disk sample the field is absent, so a reader can tell "not known" from "no space
    // left".
    EXPECT_FALSE(info.diskFreeBytes);
    // The fourth number of the rollup passed in above; four different values make a mix-up of
    // periods visible.
    EXPECT_EQ(info.networkLast30DaysBytes, 4);
    ASSERT_TRUE(info.displays);
    // The list is present and empty, unlike the fields that are left out altogether.
    EXPECT_TRUE(info.displays->isEmpty());
    EXPECT_FALSE(info.latestClipboard);
    EXPECT_FALSE(info.lanServicePort);
}

TEST(CrossDeviceSyncManager, ClipboardTextIsCutAndSecretsStayHome)
{
    QTemporaryDir folder;
    ManualClock clock;
    SyncMachine a(folder.path(), QStringLiteral("writer-a"), idA, QStringLiteral("Desk"), clock);
    CrossDeviceSyncManager& manager = a.manager();

    // Replacing one character by a space keeps the length at 4001, one more than the limit, so the
    // entry must be cut to 4000 and not refused.
    a.clipboard.copyText(QString(4001, QLatin1Char('a')) .replace(10, 1, QLatin1Char(' ')));
    const auto long_ = manager.makeLocalClipboardEntry();
    ASSERT_TRUE(long_);
    EXPECT_EQ(long_->text.size(), 4000);
    EXPECT_EQ(long_->sourceDeviceID, idA);
    EXPECT_EQ(long_->sourceDeviceName, QStringLiteral("Desk"));

    // Four separate reasons for keeping a text back: it is empty, it looks like a password, its
    // owner marked it with the password-manager type, or a card number stands in the middle of
    // ordinary words. The third text is harmless in itself, so there the type alone decides.
    const struct {
        QString text;
        QStringList types;
    } refused[] = {
        {QString(), {QStringLiteral("text/plain")}},
        {QStringLiteral("hunter2!x"), {QStringLiteral("text/plain")}}, // reads like a password
        {QStringLiteral("a note for later"), {QStringLiteral("text/plain"), QStringLiteral("x-kde-passwordManagerHint")}},
        {QStringLiteral("card 4111 1111 1111 1111 please"), {QStringLiteral("text/plain")}},
    };
    for (const auto& c : refused) {
        a.clipboard.copyText(c.text, c.types);
        EXPECT_FALSE(manager.makeLocalClipboardEntry()) << c.text.toStdString();
    }
    a.clipboard.copyText(QStringLiteral("see you at noon"));
    // An ordinary text passes right after the refusals, so a refused copy does not hold back the
    // next one.
    EXPECT_EQ(manager.makeLocalClipboardEntry()->text, QStringLiteral("see you at noon"));
}

TEST(CrossDeviceSyncManager, DevicesFileIsWrittenOnChangeAndReloadsAreThrottled)
{
    QTemporaryDir folder;
    ManualClock clock;
    SyncMachine a(folder.path(), QStringLiteral("writer-a"), idA, QStringLiteral("Desk"), clock);
    QList<EcosystemDeviceItem> accessories;
    // Set before manager() is called, as the manager is built from deps. The lambda refers to
    // accessories, so changing that list changes what the next pass reads; the future it returns
    // has already finished.
    a.deps.readBluetoothDevices = [&accessories] {
        QPromise<QList<EcosystemDeviceItem>> promise;
        promise.start();
        promise.addResult(accessories);
        promise.finish();
        return promise.future();
    };
    CrossDeviceSyncManager& manager = a.manager();
    // Reads the time from the file, not from the manager, and so shows when the file was last
    // written. The file must exist, which is why the test asserts that before the first use.
    const auto capturedAt = [&] { return SharedDevicesSnapshot::read(*a.container)->capturedAt; };
    // Runs one refresh to its end. The returned future is waited for even though the Bluetooth
    // reading is ready at once, since the manager may finish its part later.
    const auto pass = [&] {
        QFuture<void> done = manager.refreshAccessories();
        ASSERT_TRUE(test::waitUntil([&] { return done.isFinished(); }));
    };

    pass();
    // The clock moves only when the test advances it, so this is also the time at which the pass
    // wrote.
    const Date firstWrite = clock.now();
    ASSERT_TRUE(SharedDevicesSnapshot::read(*a.container));
    EXPECT_EQ(capturedAt(), firstWrite);
    EXPECT_EQ(a.widgets->kinds(),
              (QStringList{QStringLiteral("DevicesLockScreenWidget"), QStringLiteral("MultiDeviceBatteryWidget")}));

    clock.advance(10);
    pass(); // the same devices: no write, no reload
    // The clock stands 10 s later, so a rewrite with equal contents would show up here as a newer
    // time.
    EXPECT_EQ(capturedAt(), firstWrite);
    EXPECT_EQ(a.widgets->kinds().size(), 2);

    accessories = {EcosystemDeviceItem{QStringLiteral("kb"), QStringLiteral("Desk Keyboard"), {}, EcosystemDeviceCategory::accessories,
                                       QStringLiteral("keyboard"), 60, false, {}, {}, {}, {}}};
    clock.advance(10);
    pass(); // changed 20 s after the reload: written, not reloaded
    EXPECT_EQ(capturedAt(), clock.now());
    // The file is new but the widgets are not told: the last reload was 20 s ago, and both kinds
    // have been reloaded once so far.
    EXPECT_EQ(a.widgets->kinds().size(), 2);
    EXPECT_EQ(names(manager.cachedBluetoothDevices()), QStringList{QStringLiteral("Desk Keyboard")});

    accessories.first().batteryPercentage = 55;
    // Brings the distance to the last reload to 320 s, which is enough for the next one. The
    // battery value has to change as well, since an unchanged list would cause no write.
    clock.advance(300);
    pass();
    // Two widget kinds per reload, so the second reload brings the count from 2 to 4.
    EXPECT_EQ(a.widgets->kinds().size(), 4);
    // The charge-limit checks see every pass, changed or not.
    EXPECT_EQ(a.evaluations.size(), 4);
}

TEST(CrossDeviceSyncManager, AMicrophoneChangePublishesAnAcknowledgementAndMakesTheSummaryDue)
{
    QTemporaryDir folder;
    ManualClock clock;
    SyncMachine a(folder.path(), QStringLiteral("writer-a"), idA, QStringLiteral("Desk"), clock);
    NotificationCenter notifications;
    // Captured by reference, so changing it later changes what the manager reads on the next
    // notification. Changing it alone does nothing; the notification has to be posted.
    bool muted = true;
    a.deps.notifications = &notifications;
    a.deps.isMicMuted = [&muted] { return muted; };
    CrossDeviceSyncManager& manager = a.manager();
    manager.start();
    // The start-up publish comes first.
    const QString summaryKey = QString::fromLatin1(CrossDeviceSyncManager::deviceKeyPrefix) + idA;
    // start() does not promise that the first summary is stored on return, so the test waits for
    // it before going on.
    ASSERT_TRUE(test::waitUntil([&] { return a.kvs->string(summaryKey).has_value(); }));
    // Needed as a starting point: if the summary were still due here, finding it due after the
    // notification would prove nothing.
    ASSERT_FALSE(manager.isDueForCrossDevicePublish());

    notifications.post(QString::fromLatin1(CrossDeviceSyncManager::micMuteChangedNotification));
    ASSERT_TRUE(test::waitUntil([&] { return manager.latestRemoteAckByDeviceID().contains(idA); }));
    // The clock has not moved since the start-up publish, so the notification alone has made the
    // summary due again.
    EXPECT_TRUE(manager.isDueForCrossDevicePublish());
    // Read from the store to show that the acknowledgement was published and not just kept in
    // memory.
    const auto stored = json::fromBytes<RemoteCommandAck>(
        a.kvs->string(QString::fromLatin1(CrossDeviceSyncManager::remoteAckKeyPrefix) + idA)->toUtf8());
    EXPECT_EQ(stored.resultMessage, QStringLiteral("Microphone muted"));
    EXPECT_EQ(stored.action, RemoteCommandAction::toggleMicMute);
    EXPECT_EQ(stored.transportChannel, QStringLiteral("icloud"));
    EXPECT_EQ(stored.isMicMuted, true);

    muted = false;
    notifications.post(QString::fromLatin1(CrossDeviceSyncManager::micMuteChangedNotification));
    // The wait is for the new message, since this machine's id has been in the map since the first
    // acknowledgement and would end the wait too early.
    ASSERT_TRUE(test::waitUntil(
        [&] { return manager.latestRemoteAckByDeviceID().value(idA).resultMessage == QStringLiteral("Microphone live"); }));
}
