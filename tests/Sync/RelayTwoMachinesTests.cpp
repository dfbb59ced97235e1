// Two machines of one account on one sync folder, each with its stores, push
// bridge and relays: a battery milestone and a camera alert of A reach B as
// one notification each, whether B runs at the time or starts later.
#include "../Platform/CloudTestSupport.h"
#include "../support/FakeUserNotifier.h"
#include "../support/TestSupport.h"

#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/BatteryMilestonePushBridge.h"
#include "QuorvelKit/Sync/BatteryMilestoneRelay.h"
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"
#include "QuorvelKit/Sync/EcosystemSecurityAlertRelay.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quorvel;
using quorvel::test::CloudMachine;
using quorvel::test::ManualClock;

namespace {

// One machine wired as the application wires it: store changes and pushes go
// to the relays, the relays publish through the store and the bridge.
class RelayMachine {
public:
    RelayMachine(const QString& folder, const QString& writer, const QString& deviceID, const QString& name,
                 ManualClock& clock, CloudMachine* joinAccountOf = nullptr)
        : m_account(joinAccountOf == nullptr)
        , m_clock(clock)
    {
        if (joinAccountOf)
            m_account.joinAccountOf(*joinAccountOf);
        settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("settings.ini")));
        kvs = std::make_unique<FolderCloudKeyValueStore>(m_account.account(), folder, writer, m_account.options(clock));
        records = std::make_unique<FolderCloudRecordStore>(m_account.account(), folder, writer,
                                                           m_dir.filePath(QStringLiteral("assets")), m_account.options(clock));
        transport = std::make_unique<UbiquitousMilestoneTransport>(*kvs);
        const auto now = [&clock] { return clock.now(); };
        bridge = std::make_unique<BatteryMilestonePushBridge>(BatteryMilestonePushBridge::Dependencies{*records, *settings, now, {}});
        BatteryMilestoneRelay::Dependencies relayDeps{*transport, *settings, deviceID, name};
        relayDeps.bridge = bridge.get();
        relayDeps.notifier = notifier;
        relayDeps.chargeTarget = [] { return 80; };
        relayDeps.lowThreshold = [] { return 20; };
        relayDeps.clock = now;
        milestones = std::make_unique<BatteryMilestoneRelay>(std::move(relayDeps));
        alerts = std::make_unique<EcosystemSecurityAlertRelay>(
            EcosystemSecurityAlertRelay::Dependencies{*transport, *settings, deviceID, name, bridge.get(), notifier});
        bridge->setReceivers({[this](const BatteryMilestoneEvent& e, Date at) { milestones->ingest(e, at); },
                              [this](const EcosystemSecurityAlertEvent& e, Date at) { alerts->ingest(e, at); },
                              {}});
        QObject::connect(kvs.get(), &CloudKeyValueStore::externalChange, kvs.get(), [this] { readStore(); });
    }

    // The program's start: the bridge's activation and catch-up, and one read of the store.
    bool start()
    {
        QSignalSpy caughtUp(bridge.get(), &BatteryMilestonePushBridge::caughtUp);
        bridge->activate();
        readStore();
        return test::waitUntil([&] { return caughtUp.size() == 1; });
    }
    void readStore()
    {
        milestones->ingestRemoteEvents();
        alerts->ingestRemoteEvents(m_clock.now());
    }
    // What a folder watcher would do after a file-sync engine brought files in.
    void lookAtTheFolder()
    {
        kvs->synchronize();
        records->rescan();
    }

    std::shared_ptr<FakeUserNotifier> notifier = std::make_shared<FakeUserNotifier>();
    std::unique_ptr<Settings> settings;
    std::unique_ptr<FolderCloudKeyValueStore> kvs;
    std::unique_ptr<FolderCloudRecordStore> records;
    std::unique_ptr<UbiquitousMilestoneTransport> transport;
    std::unique_ptr<BatteryMilestonePushBridge> bridge;
    std::unique_ptr<BatteryMilestoneRelay> milestones;
    std::unique_ptr<EcosystemSecurityAlertRelay> alerts;
    CloudMachine& account() { return m_account; }

private:
    QTemporaryDir m_dir;
    CloudMachine m_account;
    ManualClock& m_clock;
};

// A's low battery and camera alert, written to the store and as records.
void publishOnA(RelayMachine& a, ManualClock& clock)
{
    a.milestones->recordLocalReading(50, false, std::nullopt, std::nullopt, clock.now());
    ASSERT_TRUE(a.milestones->recordLocalReading(20, false, std::nullopt, std::nullopt, clock.now()));
    ASSERT_TRUE(a.alerts->publishLocalAlert(EcosystemSecurityAlertKind::cameraAccess, QStringLiteral("Camera in use"),
                                            QStringLiteral("cheese started using the camera."), clock.now()));
    ASSERT_TRUE(a.kvs->synchronize());
}

// Waits until both records of A are in the folder.
bool recordsWritten(RelayMachine& a)
{
    return test::waitUntil([&] {
        int present = 0;
        for (const char* name : {"milestone-A-ID", "security-A-ID"}) {
            QFuture<CloudRecord> fetched = a.records->fetchRecord(QString::fromLatin1(name));
            try {
                fetched.waitForFinished();
                present += fetched.resultCount();
            } catch (...) {
            }
        }
        return present == 2;
    });
}

QStringList shownKinds(const FakeUserNotifier& notifier)
{
    QStringList kinds;
    for (const UserNotificationRequest& request : notifier.delivered)
        kinds.append(request.identifier.section(QLatin1Char('_'), 0, 0) + QLatin1Char(':') + request.title);
    kinds.sort();
    return kinds;
}

const QStringList expectedOnB{QStringLiteral("milestone:\U0001FAAB Laptop A is low (20%)"),
                              QStringLiteral("sec:Laptop A: Camera in use")};

} // namespace

TEST(RelayTwoMachines, AMilestoneAndACameraAlertOfAReachBOnceWhileBRuns)
{
    QTemporaryDir folder;
    ManualClock clock;
    RelayMachine a(folder.path(), QStringLiteral("writer-a"), QStringLiteral("A-ID"), QStringLiteral("Laptop A"), clock);
    RelayMachine b(folder.path(), QStringLiteral("writer-b"), QStringLiteral("B-ID"), QStringLiteral("Laptop B"), clock,
                   &a.account());
    ASSERT_TRUE(a.start());
    ASSERT_TRUE(b.start());
    clock.advance(1);

    publishOnA(a, clock);
    ASSERT_TRUE(recordsWritten(a));
    // Both channels bring each event: the store's change and the record's push.
    ASSERT_TRUE(test::waitUntil([&] {
        b.lookAtTheFolder();
        return b.notifier->delivered.size() >= 2;
    }));
    for (int i = 0; i < 3; ++i) {
        b.lookAtTheFolder();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shownKinds(*b.notifier), expectedOnB);
    EXPECT_TRUE(b.milestones->lastReceivedEvent().has_value());
    EXPECT_TRUE(b.alerts->lastReceivedAlert().has_value());
    EXPECT_TRUE(a.notifier->delivered.isEmpty()) << "A never shows its own events";
    EXPECT_FALSE(b.bridge->lastErrorDescription());
}

TEST(RelayTwoMachines, BStartingAfterTheyWereWrittenShowsEachOnce)
{
    QTemporaryDir folder;
    ManualClock clock;
    RelayMachine a(folder.path(), QStringLiteral("writer-a"), QStringLiteral("A-ID"), QStringLiteral("Laptop A"), clock);
    ASSERT_TRUE(a.start());
    publishOnA(a, clock);
    ASSERT_TRUE(recordsWritten(a));
    clock.advance(120);

    RelayMachine b(folder.path(), QStringLiteral("writer-b"), QStringLiteral("B-ID"), QStringLiteral("Laptop B"), clock,
                   &a.account());
    // The start reads the store and catches up on the records: both bring each event.
    ASSERT_TRUE(b.start());
    ASSERT_TRUE(test::waitUntil([&] { return b.notifier->delivered.size() >= 2; }));
    for (int i = 0; i < 3; ++i) {
        b.lookAtTheFolder();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shownKinds(*b.notifier), expectedOnB);
    EXPECT_TRUE(a.notifier->delivered.isEmpty());
}
