// The disks screen's state: the input/output history rules, the fullness
// levels, bus scans that finish out of order, ejects whose answers come later,
// and the startup drive's health.
#include "tests/Storage/DisksTabFixture.h"
#include "tests/support/TestSupport.h"

#include <QFutureWatcher>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

USBThunderboltSnapshot scanNamed(const char* device)
{
    USBThunderboltSnapshot s;
    ConnectedBusDevice d;
    d.id = QStringLiteral("usb-") + QLatin1String(device);
    d.name = QLatin1String(device);
    s.devices = {d};
    return s;
}

QList<double> valuesOf(const QList<HistoryPoint>& points)
{
    QList<double> values;
    for (const HistoryPoint& p : points)
        values.append(p.value);
    return values;
}

// Answers a pending scan and returns once the main thread has seen it end:
// watchers of a future hear of its end in the order they began watching, so
// the model's own has run by then.
void answerAndSettle(const std::shared_ptr<QPromise<USBThunderboltSnapshot>>& scan, const USBThunderboltSnapshot& result)
{
    QFutureWatcher<USBThunderboltSnapshot> watcher;
    QSignalSpy ended(&watcher, &QFutureWatcherBase::finished);
    watcher.setFuture(scan->future());
    DisksTabFixture::answer(scan, result);
    ASSERT_TRUE(!ended.isEmpty() || ended.wait(60000));
}

} // namespace

TEST(DisksTabModel, HistoryGainsAPointOnlyWhenTheReadRateChanges)
{
    // Each step sets a sample (or none) and names the values the history then holds.
    struct Step {
        std::optional<std::pair<double, double>> rates; // read, write; none: no sample
        QList<double> history;
    };
    const Step steps[] = {
        {std::pair{100.0, 50.0}, {150}},           // the first sample after none
        {std::pair{100.0, 900.0}, {150}},          // the write rate alone changed
        {std::pair{300.0, 900.0}, {150, 1200}},
        {std::pair{300.0, 900.0}, {150, 1200}},    // the same rates again
        {std::nullopt, {150, 1200, 0}},            // the sample went: a point of 0
        {std::nullopt, {150, 1200, 0}},
        {std::pair{0.0, 0.0}, {150, 1200, 0, 0}},  // back, at a read rate of 0
    };
    DisksTabFixture f;
    DisksTabModel model(f.services(), std::nullopt);
    EXPECT_TRUE(model.ioHistory().isEmpty()); // nothing at the start
    for (const Step& step : steps) {
        std::optional<DiskSample> sample;
        if (step.rates)
            sample = disksSample(40, 500, step.rates->first, step.rates->second);
        model.setSample(sample);
        EXPECT_EQ(valuesOf(model.ioHistory()), step.history);
    }

    // A tab opened with a sample starts with an empty history, and keeps the
    // 30 newest points, oldest first, stamped with the clock's time.
    DisksTabModel full(f.services(), disksSample(40, 500, 1, 0));
    EXPECT_TRUE(full.ioHistory().isEmpty());
    for (int i = 2; i <= 35; ++i) {
        f.now = Date::fromUnixSeconds(1700000000 + i);
        full.setSample(disksSample(40, 500, i, 0));
    }
    ASSERT_EQ(full.ioHistory().size(), DisksTabModel::ioHistoryLimit);
    EXPECT_EQ(full.ioHistory().first().value, 6);
    EXPECT_EQ(full.ioHistory().last().value, 35);
    EXPECT_EQ(full.ioHistory().last().timestamp, Date::fromUnixSeconds(1700000035));
}

TEST(DisksTabModel, FullnessLevelsAndPercent)
{
    struct Case {
        std::optional<DiskSample> sample;
        DisksTabModel::FullnessLevel level;
        int percent;
    };
    DiskSample empty = disksSample(0);
    empty.total = 0;
    empty.free = 0;
    DiskSample overfull = disksSample(0); // free above total counts as nothing used
    overfull.free = overfull.total + 1;
    DiskSample reserved = disksSample(0, 100); // 65 GiB used, 30 available, 5 for the superuser
    reserved.free = 30 * disksGib;
    reserved.reserved = 5 * disksGib;
    const Case cases[] = {
        {std::nullopt, DisksTabModel::FullnessLevel::noSample, 0},
        {empty, DisksTabModel::FullnessLevel::normal, 0},
        {overfull, DisksTabModel::FullnessLevel::normal, 0},
        {disksSample(46.2), DisksTabModel::FullnessLevel::normal, 47}, // df rounds any part of a percent up
        {reserved, DisksTabModel::FullnessLevel::normal, 69},
        {disksSample(84.9), DisksTabModel::FullnessLevel::normal, 85},
        {disksSample(85), DisksTabModel::FullnessLevel::high, 85},
        {disksSample(94.99), DisksTabModel::FullnessLevel::high, 95},
        {disksSample(95), DisksTabModel::FullnessLevel::critical, 95},
        {disksSample(100), DisksTabModel::FullnessLevel::critical, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisksTabModel::fullnessLevel(c.sample), c.level) << (c.sample ? c.sample->free : 0);
        if (c.sample) {
            EXPECT_EQ(DisksTabModel::usedPercent(*c.sample), c.percent) << c.sample->free;
        }
    }
}

TEST(DisksTabModel, ScansFinishingInReverseOrderShowTheNewestRequest)
{
    DisksTabFixture f;
    DisksTabModel model(f.services(), std::nullopt);
    QSignalSpy changed(&model, &DisksTabModel::usbChanged);
    model.startUSBRescan();
    EXPECT_TRUE(model.isScanningUSB());
    model.startUSBRescan();
    ASSERT_EQ(f.scans.size(), 2);

    // The newer request ends first and is shown; the older one, ending
    // afterwards, is dropped.
    answerAndSettle(f.scans[1], scanNamed("newer"));
    ASSERT_TRUE(model.usbSnapshot().has_value());
    EXPECT_EQ(model.usbSnapshot()->devices.first().name, QStringLiteral("newer"));
    EXPECT_FALSE(model.isScanningUSB());
    answerAndSettle(f.scans[0], scanNamed("older"));
    EXPECT_EQ(model.usbSnapshot()->devices.first().name, QStringLiteral("newer"));

    // A rescan keeps the last result on screen while it runs; an older scan
    // ending first neither replaces it nor ends the scanning state.
    model.startUSBRescan();
    model.startUSBRescan();
    EXPECT_TRUE(model.isScanningUSB());
    answerAndSettle(f.scans[2], scanNamed("stale"));
    EXPECT_EQ(model.usbSnapshot()->devices.first().name, QStringLiteral("newer"));
    EXPECT_TRUE(model.isScanningUSB());
    answerAndSettle(f.scans[3], scanNamed("newest"));
    EXPECT_FALSE(model.isScanningUSB());
    EXPECT_EQ(model.usbSnapshot()->devices.first().name, QStringLiteral("newest"));
    EXPECT_GE(changed.count(), 4);
}

TEST(DisksTabModel, EjectWaitsForItsAnswerWhichStaysOnTheVolumeUntilItLeaves)
{
    DisksTabFixture f;
    const ExternalDiskInfo stick = disksVolume(QStringLiteral("STICK"), 32, 8);
    const ExternalDiskInfo card = disksVolume(QStringLiteral("CARD"), 64, 60);
    const ExternalDiskInfo fixed = disksVolume(QStringLiteral("NAS"), 900, 100, false, QStringLiteral("NFS"));
    DisksTabModel model(f.services(), disksSample(40, 500, 0, 0, {stick, card, fixed}));

    model.ejectVolume(fixed); // not ejectable: nothing is asked
    model.ejectVolume(stick);
    model.ejectVolume(stick); // already ejecting: no second request
    model.ejectVolume(card);
    ASSERT_EQ(f.ejects.size(), 2);
    EXPECT_EQ(f.ejects[0].first, stick.mountPath);
    EXPECT_TRUE(model.ejectState(stick.mountPath).ejecting);
    EXPECT_EQ(model.ejectState(fixed.mountPath), DisksTabModel::EjectState{});

    // Answers come in any order; each lands on its own volume.
    const EjectOutcome busy{EjectOutcome::Kind::failed, QStringLiteral("Error unmounting /dev/sdc1: target is busy")};
    DisksTabFixture::answer(f.ejects[1].second, busy);
    DisksTabFixture::answer(f.ejects[0].second, EjectOutcome{EjectOutcome::Kind::safeToRemove, {}});
    ASSERT_TRUE(waitUntil([&] { return !model.ejectState(stick.mountPath).ejecting && !model.ejectState(card.mountPath).ejecting; }));
    EXPECT_EQ(model.ejectState(stick.mountPath).outcome->kind, EjectOutcome::Kind::safeToRemove);
    EXPECT_EQ(model.ejectState(card.mountPath).outcome, busy);

    // The failed one can be tried again; the ejected one's row keeps its
    // answer until the sample no longer lists it.
    model.ejectVolume(card);
    ASSERT_EQ(f.ejects.size(), 3);
    EXPECT_TRUE(model.ejectState(card.mountPath).ejecting);
    EXPECT_FALSE(model.ejectState(card.mountPath).outcome);
    model.setSample(disksSample(40, 500, 0, 0, {card, fixed}));
    EXPECT_EQ(model.ejectState(stick.mountPath), DisksTabModel::EjectState{});
    EXPECT_TRUE(model.ejectState(card.mountPath).ejecting); // still waiting
}

TEST(DisksTabModel, DriveHealthIsReadWhenTheTabOpens)
{
    for (DriveHealthVerdict verdict : {DriveHealthVerdict::good, DriveHealthVerdict::failing, DriveHealthVerdict::unknown}) {
        DisksTabFixture f;
        DisksTabModel model(f.services(), std::nullopt);
        EXPECT_EQ(model.driveHealth(), DriveHealthVerdict::unknown); // until the answer comes
        ASSERT_EQ(f.healthReads.size(), 1);
        QFutureWatcher<DriveHealthVerdict> watcher;
        QSignalSpy ended(&watcher, &QFutureWatcherBase::finished);
        watcher.setFuture(f.healthReads[0]->future());
        DisksTabFixture::answer(f.healthReads[0], verdict);
        ASSERT_TRUE(!ended.isEmpty() || ended.wait(60000));
        EXPECT_EQ(model.driveHealth(), verdict);
    }
}
