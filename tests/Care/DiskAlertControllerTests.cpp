/*
 * Tests the controller that warns when a volume is nearly full. Tests pass it either a used
 * percentage for one named volume or a whole disk sample, then compare the notifications recorded
 * by the bench. The controller remembers announced volumes by name, so the order of calls within a
 * test matters and two volumes with one name count as one. A volume can be announced again only
 * after its use has dropped far enough below the threshold.
 */
#include "QuorvelKit/Care/DiskAlertController.h"
#include "tests/Care/AlertsTestSupport.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace quorvel {
namespace {

constexpr quint64 gib = 1024ull * 1024 * 1024;

struct DiskAlertBench : test::AlertsBench {
    std::unique_ptr<DiskAlertController> make(bool withNotifier = true)
    {
        return std::make_unique<DiskAlertController>(
            *settings, DiskAlertController::Dependencies{withNotifier ? notifier : nullptr, clock()});
    }
};

DiskSample diskAlertSample(const QString& name, quint64 total, quint64 free, QList<ExternalDiskInfo> external = {})
{
    DiskSample s;
    s.volumeName = name;
    s.total = total;
    s.free = free;
    s.externalDisks = std::move(external);
    return s;
}

ExternalDiskInfo externalDisk(const QString& name, quint64 total, quint64 free)
{
    ExternalDiskInfo d;
    d.name = name;
    d.total = total;
    d.free = free;
    return d;
}

TEST(DiskAlertController, UsedPercentRoundsHalvesUpAndCountsAnEmptyVolumeAsUnused)
{
    struct Case {
        quint64 total;
        quint64 free;
        int expected;
    };
    constexpr quint64 huge = std::numeric_limits<quint64>::max();
    // With 105 of 1000 free, 89.5% is used and rounds to 90; with 106 free it is 89.4% and gives
    // 89. More free than total counts as 0 instead of wrapping around in unsigned arithmetic. The
    // huge cases would overflow 64 bits if the used bytes were simply multiplied by 100.
    for (const Case& c : {Case{1000, 105, 90}, Case{1000, 106, 89}, Case{0, 0, 0}, Case{0, 50, 0},
                          Case{100, 200, 0}, Case{huge, 0, 100}, Case{huge, huge, 0}})
        EXPECT_EQ(DiskAlertController::usedPercent(c.total, c.free), c.expected) << c.total << " " << c.free;
}

TEST(DiskAlertController, AnnouncesOncePerCrossingAndRearmsOnlyBelowTheMargin)
{
    DiskAlertBench bench;
    auto controller = bench.make();
    ASSERT_EQ(controller->thresholdPercent(), 90);

    controller->evaluateVolume(QStringLiteral("Macintosh HD"), 95, 5 * gib);
    ASSERT_EQ(bench.notifier->delivered.size(), 1);
    const UserNotificationRequest& first = bench.notifier->delivered.first();
    EXPECT_EQ(first.title, QStringLiteral("💾 Low Disk Space (95% Used)"));
    EXPECT_EQ(first.body, QStringLiteral("Macintosh HD is 95% full (5 GiB free). Clean junk and cache files in "
                                         "Quorvel to reclaim disk space."));
    EXPECT_TRUE(first.playsDefaultSound);
    // The identifier ends in the bench's time in seconds, and the number before it may be
    // negative.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^disk_alert_-?\\d+_1700000000$")).match(first.identifier).hasMatch())
        << first.identifier.toStdString();
    EXPECT_EQ(bench.notifier->beeps, 1);

    // Percent in use after the first announcement, and whether each one announces.
    struct Step {
        int used;
        bool announces;
    };
    // With a threshold of 90 the margin is 5 points: 85 does not re-arm, so the next 95 stays
    // silent, while 84 does. After that 90 announces, as the threshold itself counts, and 100
    // belongs to the same crossing.
    for (const Step& step : {Step{95, false}, Step{85, false}, Step{95, false}, Step{84, false}, Step{90, true},
                             Step{100, false}})
    {
        const auto before = bench.notifier->delivered.size();
        bench.now = bench.now.addingSeconds(60);
        controller->evaluateVolume(QStringLiteral("Macintosh HD"), step.used, gib);
        EXPECT_EQ(bench.notifier->delivered.size() - before, step.announces ? 1 : 0) << step.used;
    }
    // The announcing step is the fifth, and each step adds 60 s, hence 1700000000 + 300.
    EXPECT_EQ(bench.notifier->delivered.last().identifier.section(QLatin1Char('_'), -1), QStringLiteral("1700000300"))
        << "a new announcement is a notification of its own";
}

TEST(DiskAlertController, JudgesEveryVolumeOfASampleOnceWhateverPassesItTwice)
{
    DiskAlertBench bench;
    auto controller = bench.make();
    // Used shares are 98% for the start-up volume, 50% for Backup and 100% for Photos and the
    // external root. Empty has no size and counts as 0%.
    const DiskSample sample = diskAlertSample(
        QStringLiteral("root"), 100 * gib, 2 * gib,
        {externalDisk(QStringLiteral("Backup"), 100 * gib, 50 * gib), externalDisk(QStringLiteral("Photos"), 10 * gib, 0),
         externalDisk(QStringLiteral("root"), 10 * gib, 0), externalDisk(QStringLiteral("Empty"), 0, 0)});
    controller->evaluateDiskSample(sample); // the engine
    controller->evaluateDiskSample(sample); // the alert rules, with the same sample
    QStringList names;
    // The body starts with the volume's name, so its first word is enough as long as the names
    // here contain no spaces.
    for (const auto& r : bench.notifier->delivered)
        names.append(r.body.section(QLatin1Char(' '), 0, 0));
    // An external disk named like the start-up volume shares its entry.
    EXPECT_EQ(names, (QStringList{QStringLiteral("root"), QStringLiteral("Photos")}));
    EXPECT_EQ(controller->notifiedVolumeNames(), (QSet<QString>{QStringLiteral("root"), QStringLiteral("Photos")}));
}

TEST(DiskAlertController, ThresholdsUnderTheMarginNeverRearmAndZeroAnnouncesEmptyVolumes)
{
    DiskAlertBench bench;
    auto controller = bench.make();
    // With a threshold of 3 a volume would have to fall below 3 - 5 = -2% to re-arm. Even 0% does
    // not do that, so the later 50% is still the old crossing.
    controller->setThresholdPercent(3);
    controller->evaluateVolume(QStringLiteral("v"), 3, 0);
    controller->evaluateVolume(QStringLiteral("v"), 0, 0);
    controller->evaluateVolume(QStringLiteral("v"), 50, 0);
    EXPECT_EQ(bench.notifier->delivered.size(), 1);

    // An empty volume is 0% used, which reaches a threshold of 0 and brings the total to 2.
    controller->setThresholdPercent(0);
    controller->evaluateDiskSample(diskAlertSample(QStringLiteral("empty"), 0, 0));
    EXPECT_EQ(bench.notifier->delivered.size(), 2);
}

TEST(DiskAlertController, SwitchedOffJudgesNothingAndForgetsNothing)
{
    DiskAlertBench bench;
    auto controller = bench.make();
    QSignalSpy enabledChanges(controller.get(), &DiskAlertController::isEnabledChanged);
    controller->evaluateVolume(QStringLiteral("v"), 95, 0);
    controller->setEnabled(false);
    controller->evaluateVolume(QStringLiteral("w"), 95, 0);
    controller->evaluateVolume(QStringLiteral("v"), 10, 0); // not judged: stays announced
    // Neither loading as enabled, nor judging a volume, nor switching off asks for permission.
    EXPECT_TRUE(bench.notifier->authorizationRequests.isEmpty());
    controller->setEnabled(true);
    // Repeating the same value emits no signal, so the spy sees 2 changes, but it does ask for
    // permission a second time.
    controller->setEnabled(true);
    controller->evaluateVolume(QStringLiteral("v"), 95, 0);
    EXPECT_EQ(bench.notifier->deliveredIdentifiers().size(), 1);
    EXPECT_EQ(enabledChanges.size(), 2);
    // Switching on asks each time, for alerts with sound and badge.
    EXPECT_EQ(bench.notifier->authorizationRequests,
              (QList<UserNotificationOptions>{{true, true, true}, {true, true, true}}));
}

TEST(DiskAlertController, SettingsLoadWithTheirDefaultsAndEveryAssignmentIsStored)
{
    // An invalid QVariant means that nothing is stored under that key.
    struct Case {
        QVariant storedEnabled;
        QVariant storedThreshold;
        bool enabled;
        int threshold;
    };
    // Stored thresholds of 0 and -3 fall back to 90, and 2^40 is cut to the largest int. The text
    // "NO" reads as false.
    for (const Case& c : {Case{{}, {}, true, 90}, Case{false, 0, false, 90}, Case{true, -3, true, 90},
                          Case{QStringLiteral("NO"), 75, false, 75}, Case{{}, qint64(1) << 40, true, 2147483647}})
    {
        DiskAlertBench bench;
        if (c.storedEnabled.isValid())
            bench.settings->setValue(QString::fromLatin1(DiskAlertController::enabledKey), c.storedEnabled);
        if (c.storedThreshold.isValid())
            bench.settings->setValue(QString::fromLatin1(DiskAlertController::thresholdKey), c.storedThreshold);
        auto controller = bench.make();
        EXPECT_EQ(controller->isEnabled(), c.enabled) << c.storedEnabled.toString().toStdString();
        EXPECT_EQ(controller->thresholdPercent(), c.threshold) << c.storedThreshold.toString().toStdString();
        EXPECT_EQ(bench.settings->hasStoredValue(QString::fromLatin1(DiskAlertController::thresholdKey)),
                  c.storedThreshold.isValid())
            << "loading writes nothing back";
    }

    DiskAlertBench bench;
    auto controller = bench.make();
    QSignalSpy thresholdChanges(controller.get(), &DiskAlertController::thresholdPercentChanged);
    // Assigning the current value still writes it to the settings, although no change is
    // signalled.
    controller->setThresholdPercent(90);
    EXPECT_EQ(bench.settings->integer(QString::fromLatin1(DiskAlertController::thresholdKey)), 90);
    EXPECT_EQ(thresholdChanges.size(), 0);
    controller->setThresholdPercent(-7); // no limits on assignment
    EXPECT_EQ(controller->thresholdPercent(), -7);
    EXPECT_EQ(thresholdChanges.size(), 1);
    // A second controller on the same settings finds the stored -7, so the lower limit applies on
    // loading and not on assignment.
    EXPECT_EQ(bench.make()->thresholdPercent(), 90) << "a stored value below 1 loads as the default";
}

TEST(DiskAlertController, WithoutANotifierAVolumeStillCountsAsAnnounced)
{
    DiskAlertBench bench;
    auto controller = bench.make(false);
    // With a notifier this call would ask for permission; here it must get by without one.
    controller->setEnabled(true);
    controller->evaluateVolume(QStringLiteral("v"), 99, 0);
    // The volume is marked even though nothing could be delivered, so a missing notifier does not
    // leave the crossing open.
    EXPECT_TRUE(controller->notifiedVolumeNames().contains(QStringLiteral("v")));
    EXPECT_TRUE(bench.notifier->delivered.isEmpty());
    EXPECT_TRUE(bench.notifier->authorizationRequests.isEmpty());
}

} // namespace
} // namespace quorvel
