// The battery history model: whose records and sessions are this computer's,
// the device filter in both views, the selections, and loads that succeed,
// come back empty, fail or overlap.
#include "tests/Power/BatteryHistoryFixtures.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {


// Waits for a future of any type and passes on waitUntil's answer. Tests assert on it before
// reading a result, because result() would block on an unfinished future.
template <typename T>
bool finished(const QFuture<T>& f)
{
    return waitUntil([&] { return f.isFinished(); });
}

// Flattens each entry to id|name|model|icon|count, so one comparison checks contents and order
// together and a failure prints readable text.
QStringList describe(const QList<BatteryDeviceFilterItem>& items)
{
    QStringList out;
    // The call with four strings fills %1 to %4 in one pass and leaves %5 for the count.
    for (const BatteryDeviceFilterItem& i : items)
        out.append(QStringLiteral("%1|%2|%3|%4|%5").arg(i.id, i.name, i.model, i.icon).arg(i.count));
    return out;
}

} // namespace

// The rule for records: a serial decides when the record has one; otherwise the name does; a
// record with no device details counts as this computer's. A matching model proves nothing, as two
// laptops can share it.
TEST(BatteryHistoryViewModel, RecordsAreThisComputersBySerialOrNameNeverByModelAlone)
{
    HistoryRig rig;
    auto model = rig.make();
    struct Case {
        const char* what;
        BatteryHistoryPoint point;
        bool own;
    } cases[] = {
        {"this computer's name", record(0, 90, 1, local, localModel), true},
        {"no device at all (older records)", record(0, 90, 1, std::nullopt, std::nullopt), true},
        {"another laptop of the same model", record(0, 90, 1, QStringLiteral("Laptop"), localModel), false},
        {"only the same model", record(0, 90, 1, std::nullopt, localModel), false},
        {"a serial this computer cannot have", record(0, 90, 1, local, localModel, QStringLiteral("PF2")), false},
    };
    // The last case carries the right name and still fails: this model's device has no serial, so
    // a record with one must come from elsewhere.
    for (const Case& c : cases)
        EXPECT_EQ(model->isThisDevice(c.point), c.own) << c.what;

    // With a serial on both sides the name drops out: a renamed computer keeps its records, and
    // another machine with the same name doesn't gain them.
    LocalBatteryDevice withSerial = localDevice();
    withSerial.serial = QStringLiteral("PF2");
    BatteryHistoryViewModel serialModel(rig.source(), rig.store, withSerial);
    EXPECT_TRUE(serialModel.isThisDevice(record(0, 90, 1, QStringLiteral("renamed"), std::nullopt, QStringLiteral("PF2"))));
    EXPECT_FALSE(serialModel.isThisDevice(record(0, 90, 1, local, localModel, QStringLiteral("OTHER"))));

    // Sessions follow the same pattern with the identifier in the serial's place. It outranks the
    // name in both directions, as the first two cases show.
    struct SessionCase {
        const char* what;
        BatteryChargeSessionPoint s;
        bool own;
    } sessions[] = {
        {"own identifier", session(0, 20, 80, QStringLiteral("LOCAL-ID"), QStringLiteral("Laptop")), true},
        {"another identifier with this name", session(0, 20, 80, QStringLiteral("X"), local), false},
        {"no identifier, this name", session(0, 20, 80, std::nullopt, local), true},
        {"no identifier, only the model", session(0, 20, 80, std::nullopt, std::nullopt, localModel), false},
        {"nothing at all", session(0, 20, 80, std::nullopt), true},
    };
    for (const SessionCase& c : sessions)
        EXPECT_EQ(model->isThisDevice(c.s), c.own) << c.what;
}

TEST(BatteryHistoryViewModel, DeviceFilterListsThisComputerThenSyncedDevicesByNameThenAll)
{
    HistoryRig rig;
    // Listed newest first, from day 9 to day 5; the expected order and the latest point below
    // depend on that.
    rig.history = {
        record(9, 91, 300, local, localModel),
        record(8, 95, 100, QStringLiteral("phone"), QStringLiteral("Pixel 8")),
        record(7, 88, 500, QStringLiteral("Laptop"), localModel),
        record(6, 97, 40, QStringLiteral("phone"), QStringLiteral("iPad Air")), // same name: counted with the first
        record(5, 92, 290, std::nullopt, std::nullopt),
    };
    rig.store.recordSession(session(1, 20, 80, QStringLiteral("LOCAL-ID")));
    // Goes from 50 to 50, so it counts for its device but not among the sessions with gain.
    rig.store.recordSession(session(2, 50, 50, QStringLiteral("TAB"), QStringLiteral("Tablet"), QStringLiteral("iPad Pro")));
    rig.store.recordSession(session(3, 40, 60, QStringLiteral("X"))); // no name, no model
    auto model = rig.make();
    // No view mode has been set, so the first list is the session view's. Its All Devices entry
    // counts 2, the sessions that gained charge, while the tablet's own entry still counts its one
    // without gain.
    ASSERT_TRUE(finished(model->load()));

    // Sessions: the tablet's session gained nothing, the nameless one did.
    EXPECT_EQ(describe(model->deviceFilters()),
              (QStringList{"current|This Device (Workstation)|ThinkPad X1 Carbon Gen 9|desktopcomputer|1",
                           "Other Device|Other Device|Device|iphone|1", "Tablet|Tablet|iPad Pro|ipad|1",
                           "all|All Devices|Ecosystem History|circle.grid.2x2.fill|2"}));
    model->setSelectedFilter(QStringLiteral("Other Device"));
    EXPECT_TRUE(model->filteredSessions().isEmpty()) << "a session without name or model matches no entry";
    // The session is found for the tablet, then dropped by sessionsWithGain() because its
    // percentages are equal.
    model->setSelectedFilter(QStringLiteral("Tablet"));
    EXPECT_EQ(model->filteredSessions().size(), 1);
    EXPECT_TRUE(model->sessionsWithGain().isEmpty());

    // Now records are counted: this computer has the named one and the one without a device,
    // Laptop one, phone two, which makes 5 in all. The phone entry shows the model of its newest
    // record.
    model->setViewMode(BatteryHistoryViewMode::healthDegradation);
    EXPECT_EQ(describe(model->deviceFilters()),
              (QStringList{"current|This Device (Workstation)|ThinkPad X1 Carbon Gen 9|desktopcomputer|2",
                           "Laptop|Laptop|ThinkPad X1 Carbon Gen 9|iphone|1", "phone|phone|Pixel 8|iphone|2",
                           "all|All Devices|Ecosystem History|circle.grid.2x2.fill|5"}));
    // The selection stays on the tablet across the switch, although this view has no such entry,
    // so the selected item and latest point are both empty.
    EXPECT_FALSE(model->selectedFilterItem()) << "the tablet has no records";
    EXPECT_TRUE(model->latestPoint() == std::nullopt);

    model->setSelectedFilter(QStringLiteral("phone"));
    EXPECT_TRUE(model->isRemoteDeviceFilter());
    ASSERT_EQ(model->filteredPoints().size(), 2);
    // Two records share the name phone; the first in the list, day 8 with 100 cycles, is the
    // latest.
    EXPECT_EQ(model->latestPoint()->cycleCount, 100);
    model->setSelectedFilter(QStringLiteral("all"));
    // All Devices passes the records through unfiltered and in their original order.
    EXPECT_EQ(model->filteredPoints(), rig.history);
    EXPECT_EQ(model->latestPoint()->cycleCount, 300);
    model->setSelectedFilter(QStringLiteral("current"));
    ASSERT_EQ(model->filteredPoints().size(), 2);
    // The second match is the record without any device details, which counts as this computer's.
    EXPECT_EQ(model->filteredPoints()[1].cycleCount, 290);
}

TEST(BatteryHistoryViewModel, OnlyThisComputerGivesOneEntryAndNoAllDevices)
{
    HistoryRig rig;
    auto model = rig.make();
    // Before any load the entry for this computer is already there, with a count of 0.
    EXPECT_EQ(describe(model->deviceFilters()),
              QStringList{"current|This Device (Workstation)|ThinkPad X1 Carbon Gen 9|desktopcomputer|0"});
    rig.history = {record(2, 90, 10, local, localModel), record(1, 91, 5, std::nullopt, std::nullopt)};
    rig.store.recordSession(session(1, 20, 80, QStringLiteral("LOCAL-ID")));
    ASSERT_TRUE(finished(model->load()));
    // There is one session but two records, so the count of 2 below also proves that the view was
    // switched.
    model->setViewMode(BatteryHistoryViewMode::healthDegradation);
    EXPECT_EQ(describe(model->deviceFilters()),
              QStringList{"current|This Device (Workstation)|ThinkPad X1 Carbon Gen 9|desktopcomputer|2"});
}

TEST(BatteryHistoryViewModel, LoadsTellAnEmptyHistoryFromAFailedOne)
{
    HistoryRig rig;
    auto model = rig.make();
    // Set up before the first load so that both changes are caught: to loading and back.
    QSignalSpy loading(model.get(), &BatteryHistoryViewModel::isLoadingChanged);

    const QFuture<bool> empty = model->load();
    // Checked without waiting: load() sets the flag before it returns.
    EXPECT_TRUE(model->isLoading());
    ASSERT_TRUE(finished(empty));
    // An empty history is a successful load. The future's result and lastLoadFailed() are what
    // tell it from a failure, as the list is empty in both cases.
    EXPECT_TRUE(empty.result());
    EXPECT_FALSE(model->lastLoadFailed());
    EXPECT_FALSE(model->isLoading());
    EXPECT_EQ(loading.count(), 2);

    // Puts a record in the model first, so that the failed load below has something to clear.
    rig.history = {record(1, 90, 10, local, localModel)};
    ASSERT_TRUE(finished(model->load()));
    EXPECT_EQ(model->points().size(), 1);

    rig.failFetch = true;
    const QFuture<bool> failed = model->load();
    ASSERT_TRUE(finished(failed));
    EXPECT_FALSE(failed.result());
    EXPECT_TRUE(model->lastLoadFailed());
    EXPECT_TRUE(model->points().isEmpty()) << "a failed read shows no records";
    EXPECT_FALSE(model->isLoading());
    model->setViewMode(BatteryHistoryViewMode::healthDegradation);
    // This computer's entry remains even when nothing could be read.
    EXPECT_EQ(model->deviceFilters().size(), 1);
}

// The model's list is brought back in line with the source by loading again, so it shows what is
// really stored whether or not the removal worked.
TEST(BatteryHistoryViewModel, AFailedDeletionReloadsAndKeepsTheRecord)
{
    HistoryRig rig;
    rig.history = {record(2, 90, 10, local, localModel), record(1, 91, 5, local, localModel)};
    auto model = rig.make();
    ASSERT_TRUE(finished(model->load()));
    rig.failRemove = true;
    ASSERT_TRUE(finished(model->deleteRecord(rig.history[0].id)));
    // One fetch from the load above and one from the reload after the failed deletion.
    EXPECT_EQ(rig.fetches, 2);
    EXPECT_EQ(model->points().size(), 2);
    rig.failRemove = false;
    // The failed attempt left the rig's list alone, so index 0 is still the same record.
    ASSERT_TRUE(finished(model->deleteRecord(rig.history[0].id)));
    EXPECT_EQ(model->points().size(), 1);
}

TEST(BatteryHistoryViewModel, RecordingRunsOnceAtATimeThenReloads)
{
    HistoryRig rig;
    // Leaves the first recording open, so that the second press falls in the middle of it.
    rig.holdRecords = true;
    rig.nextRecord = record(3, 89, 12, local, localModel);
    auto model = rig.make();
    const QFuture<void> first = model->recordNow();
    EXPECT_TRUE(model->isRecording());
    const QFuture<void> second = model->recordNow();
    // The second call returns a future that is already finished, so a caller waiting on it is not
    // held up by the first.
    EXPECT_TRUE(second.isFinished());
    EXPECT_EQ(rig.records, 1) << "a second press while recording adds nothing";
    // Ends the recording. The model's future finishes after the reload, so the new record can be
    // checked straight after the wait.
    rig.heldRecords.front()->finish();
    ASSERT_TRUE(finished(first));
    EXPECT_FALSE(model->isRecording());
    EXPECT_EQ(model->points().size(), 1);
}

// Two loads overlap and answer in reverse order; the list must come from the load started last,
// not from the one that finished last.
TEST(BatteryHistoryViewModel, AnOlderLoadFinishingLateDoesNotUndoANewerOne)
{
    HistoryRig rig;
    auto slow = std::make_shared<QPromise<QList<BatteryHistoryPoint>>>();
    slow->start();
    int calls = 0;
    BatteryHistoryViewModel::Source source = rig.source();
    // Replaces the rig's fetch: the first call waits on the slow promise, later ones answer at
    // once with one record.
    source.fetch = [&] {
        if (++calls == 1)
            return slow->future();
        return QtFuture::makeReadyFuture(QList<BatteryHistoryPoint>{record(1, 90, 10, local, localModel)});
    };
    BatteryHistoryViewModel model(source, rig.store, localDevice());
    const QFuture<bool> older = model.load();
    ASSERT_TRUE(finished(model.load()));
    // The flag covers every load in progress, so the newer one finishing does not clear it.
    EXPECT_TRUE(model.isLoading()) << "the first load still runs";
    // The late answer is an empty list, so applying it would wipe out the one record and fail the
    // size check below.
    slow->addResult(QList<BatteryHistoryPoint>{});
    slow->finish();
    ASSERT_TRUE(finished(older));
    EXPECT_EQ(model.points().size(), 1);
    EXPECT_FALSE(model.isLoading());
}

TEST(BatteryHistoryViewModel, SessionsFollowTheStoreAndADeletedOneGoesAtOnce)
{
    HistoryRig rig;
    const BatteryChargeSessionPoint kept = session(1, 20, 80, QStringLiteral("LOCAL-ID"));
    const BatteryChargeSessionPoint gone = session(2, 30, 90, QStringLiteral("LOCAL-ID"));
    rig.store.recordSession(kept);
    // Created after the first session was stored, so that session must be taken from the store,
    // not from a change signal.
    auto model = rig.make();
    EXPECT_EQ(model->chargeSessions().size(), 1) << "the store's sessions at creation";
    // Connected after creation, so the initial list is not in the count.
    QSignalSpy changes(model.get(), &BatteryHistoryViewModel::chargeSessionsChanged);
    rig.store.recordSession(gone);
    // A session added to the store reaches the model some time later, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return model->chargeSessions().size() == 2; }));
    // The deletion is checked without waiting: the model's own list has to change within the call.
    model->deleteSession(gone.id);
    EXPECT_EQ(model->chargeSessions(), QList<BatteryChargeSessionPoint>{kept});
    // A sync, a load and a round of events give a late update the chance to bring the deleted
    // session back.
    rig.store.syncWithCloud();
    ASSERT_TRUE(finished(model->load()));
    QCoreApplication::processEvents();
    EXPECT_EQ(model->chargeSessions(), QList<BatteryChargeSessionPoint>{kept});
    // One signal for the added session and one for the deleted one; the sync and the load left the
    // list equal and add none.
    EXPECT_EQ(changes.count(), 2) << "an equal list is not announced";

    model->setSelectedFilter(QStringLiteral("current"));
    // Sets the mode before the spy is attached, so the second, identical call is known to change
    // nothing and must stay silent.
    model->setViewMode(BatteryHistoryViewMode::chargeSessions);
    QSignalSpy any(model.get(), &BatteryHistoryViewModel::changed);
    model->setViewMode(BatteryHistoryViewMode::chargeSessions);
    EXPECT_EQ(any.count(), 0);
}
