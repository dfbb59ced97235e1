// The devices screen over the real sync manager, settings and sync status:
// the interval the row names is the one the manager publishes by, also after
// it is changed while the screen is open, and a synced computer's "Updated …
// ago" moves on with the clock while the screen stays open.
#include "tests/Sync/SyncManagerTestSupport.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Devices/ConnectedDevicesTabView.h"
#include "Quorvel/Devices/DevicesTabSource.h"
#include "Quorvel/Devices/EcosystemDeviceCard.h"

#include "QuorvelKit/Platform/FolderCloudRecordStore.h"
#include "QuorvelKit/Sync/CrossDeviceSyncInterval.h"
#include "QuorvelKit/Sync/SyncStatus.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::ManualClock;
using quorvel::test::SyncMachine;

namespace {

const QString deskID = QStringLiteral("AAAAAAAA-0000-4000-8000-0000000000A1");
const QString laptopID = QStringLiteral("BBBBBBBB-0000-4000-8000-0000000000B2");

// The pill's text as drawn, not as the view would compute it now.
QString shownPill(const ConnectedDevicesTabView& tab)
{
    for (const QLabel* label : tab.syncCard()->findChildren<QLabel*>())
        if (label->isVisibleTo(tab.syncCard()) && label->text().startsWith(QLatin1String("Active")))
            return label->text();
    return {};
}

QString detailsOf(const ConnectedDevicesTabView& tab, const QString& id)
{
    for (const EcosystemDeviceCard* card : tab.deviceCards())
        if (card->item().id == id)
            return card->item().details;
    return QStringLiteral("<no card>");
}

struct SyncedDesk {
    SyncedDesk()
        : desk{folder.path(), QStringLiteral("writer-a"), deskID, QStringLiteral("Desk"), clock},
          laptop{folder.path(), QStringLiteral("writer-b"), laptopID, QStringLiteral("Laptop"), clock, &desk.account()},
          records(desk.account().account(), folder.path(), QStringLiteral("writer-a"), assets.filePath(QStringLiteral("a")),
                  desk.account().options(clock)),
          status(desk.account().account(), *desk.kvs, records),
          source(desk.manager(), *desk.settings, status)
    {
    }

    // The laptop publishes its battery now; the desk reads it.
    void laptopPublishes()
    {
        TelemetrySnapshot snapshot = TelemetrySnapshot::empty();
        snapshot.battery = BatterySample{};
        snapshot.battery->level = 0.61;
        snapshot.battery->isPresent = true;
        laptop.manager().publishLocalTelemetry(snapshot, laptop.deps.systemInfo, std::nullopt, true);
        laptop.kvs->synchronize();
        desk.kvs->synchronize();
        desk.manager().loadFromKVS();
    }

    QTemporaryDir folder;
    QTemporaryDir assets;
    ManualClock clock;
    SyncMachine desk;
    SyncMachine laptop;
    FolderCloudRecordStore records;
    SyncStatus status;
    SyncManagerDevicesTabSource source;
};

} // namespace

TEST(DevicesTabOverSync, NamesTheIntervalInForceAfterItIsChanged)
{
    SyncedDesk f;
    ConnectedDevicesTabView tab({&f.source, {}, [](const RemoteDeviceInfo&) {}, {}, {}});
    tab.show();
    ASSERT_EQ(f.status.state().level, SyncState::Level::working) << f.status.state().sentence().toStdString();
    EXPECT_EQ(shownPill(tab), QStringLiteral("Active (Every 1 hour)"));

    // As the settings window stores a new choice, with the screen open.
    CrossDeviceSyncPreference::setInterval(*f.desk.settings, CrossDeviceSyncInterval::fiveMinutes);
    EXPECT_EQ(shownPill(tab), QStringLiteral("Active (Every 5 min)"));

    // And the manager publishes by it: due five minutes after the last publish, not an hour.
    TelemetrySnapshot none = TelemetrySnapshot::empty();
    f.desk.manager().publishLocalTelemetry(none, f.desk.deps.systemInfo, std::nullopt, true);
    EXPECT_FALSE(f.desk.manager().isDueForCrossDevicePublish());
    f.clock.advance(5 * 60 + 1);
    EXPECT_TRUE(f.desk.manager().isDueForCrossDevicePublish());

    // A screen opened afterwards names it too.
    ConnectedDevicesTabView later({&f.source, {}, [](const RemoteDeviceInfo&) {}, {}, {}});
    later.show();
    EXPECT_EQ(shownPill(later), QStringLiteral("Active (Every 5 min)"));
}

TEST(DevicesTabOverSync, RelativeTimesMoveOnWhileTheScreenStaysOpen)
{
    SyncedDesk f;
    f.laptopPublishes();
    ConnectedDevicesTabView tab({&f.source, {}, [](const RemoteDeviceInfo&) {}, {}, {}});
    tab.show();
    ASSERT_TRUE(tab.refreshesTimes());
    EXPECT_TRUE(detailsOf(tab, laptopID).contains(QLatin1String("Updated just now"))) << detailsOf(tab, laptopID).toStdString();

    // Four minutes on, nothing new published: the row says how long ago.
    f.clock.advance(4 * 60);
    tab.refreshTimes();
    EXPECT_TRUE(detailsOf(tab, laptopID).contains(QLatin1String("Updated 4m ago"))) << detailsOf(tab, laptopID).toStdString();
    f.clock.advance(2 * 3600);
    tab.refreshTimes();
    EXPECT_TRUE(detailsOf(tab, laptopID).contains(QLatin1String("Updated 2h ago"))) << detailsOf(tab, laptopID).toStdString();
}
