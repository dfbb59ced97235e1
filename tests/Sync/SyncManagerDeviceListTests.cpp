// The application's device list source: the sync manager's lists, and the
// devices file the manager writes, followed as they change.

#include "SyncManagerTestSupport.h"
#include "QuorvelKit/Stores/SharedDevicesFileSource.h"
#include "QuorvelKit/Sync/SyncManagerDeviceListSource.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::ManualClock;
using quorvel::test::SyncMachine;

TEST(SyncManagerDeviceListSource, FollowsTheManagersListsAndTheDevicesFile)
{
    QTemporaryDir folder;
    ManualClock clock;
    SyncMachine a{folder.path(), QStringLiteral("writer-a"), QStringLiteral("AAAAAAAA-0000-4000-8000-0000000000A1"),
                  QStringLiteral("Desk"), clock};
    SyncMachine b{folder.path(), QStringLiteral("writer-b"), QStringLiteral("BBBBBBBB-0000-4000-8000-0000000000B2"),
                  QStringLiteral("Laptop"), clock, &a.account()};

    SharedDevicesFileSource file(*a.container);
    SyncManagerDeviceListSource source(a.manager(), file);
    EXPECT_EQ(source.allEcosystemDevices(), a.manager().allEcosystemDevices());
    EXPECT_FALSE(source.hasCachedBluetoothDevices());
    QSignalSpy changed(&source, &DeviceListSource::devicesChanged);

    // The other machine publishes with a battery; this one loads it.
    TelemetrySnapshot withBattery = TelemetrySnapshot::empty();
    withBattery.battery = BatterySample{};
    withBattery.battery->level = 0.42;
    withBattery.battery->isPresent = true;
    b.manager().publishLocalTelemetry(withBattery, b.deps.systemInfo, std::nullopt, false);
    b.kvs->synchronize();
    a.kvs->synchronize();
    a.manager().loadFromKVS();
    EXPECT_GE(changed.count(), 1);
    const QList<EcosystemDeviceItem> devices = source.allEcosystemDevices();
    EXPECT_EQ(devices, a.manager().allEcosystemDevices());
    EXPECT_TRUE(std::any_of(devices.cbegin(), devices.cend(),
                            [](const EcosystemDeviceItem& d) { return d.name == QLatin1String("Laptop"); }));

    // The devices file the manager writes reaches the source when it changes.
    a.manager().publishDevicesSnapshot();
    QTRY_VERIFY_WITH_TIMEOUT(source.sharedDevicesSnapshot().has_value(), 10000);
    EXPECT_EQ(source.sharedDevicesSnapshot(), SharedDevicesSnapshot::read(*a.container));
}
