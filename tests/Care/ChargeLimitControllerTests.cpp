/*
 * Tests the controller that announces when a battery has charged to its target or has run low,
 * using a bench that stands in for time, settings and the notification service. Tests build a
 * controller with make(), feed it battery levels and then look at what the bench's notifier
 * recorded. Time moves only through advance(), so repeat intervals of many minutes pass at once.
 * The controller remembers what it has announced from one call to the next, so the rows of the
 * step tables depend on the rows before them. Permission results are checked only after
 * deliverAnswers() has run.
 */
#include "QuorvelKit/Care/ChargeLimitController.h"
#include "tests/Care/AlertsTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct ChargeBench : test::AlertsBench {
    bool relayEnabled = false;

    std::unique_ptr<ChargeLimitController> make(bool withNotifier = true)
    {
        ChargeLimitController::Dependencies d;
        // Without a notifier the controller gets null, but the bench keeps its own, so a test can
        // still check that nothing reached it.
        d.notifier = withNotifier ? notifier : nullptr;
        d.clock = clock();
        d.hostName = [] { return QStringLiteral("desk"); };
        // Reads the flag at each call, so a test can flip relayEnabled on a live controller. The
        // lambda holds the bench's address, so the bench must outlive the controller; tests get
        // this by declaring the bench first.
        d.milestoneRelayEnabled = [this] { return relayEnabled; };
        return std::make_unique<ChargeLimitController>(*settings, std::move(d));
    }
    void advance(double seconds) { now = now.addingSeconds(seconds); }
    qsizetype count() const { return notifier->delivered.size(); }
};

// The name is the id in capitals, so a text built from the wrong one of the two would show. A
// percentage of -1 stands for an unknown level.
EcosystemDeviceItem chargeDevice(const QString& id, qint64 percentage, bool charging,
                                 const QString& connection = QStringLiteral("Bluetooth"))
{
    EcosystemDeviceItem d;
    d.id = id;
    d.name = id.toUpper();
    d.batteryPercentage = percentage;
    d.isCharging = charging;
    d.connectionType = connection;
    return d;
}

TEST(ChargeLimitController, TargetAlertFiresOncePerCrossingAndWaitsOutTheRepeatInterval)
{
    ChargeBench bench;
    auto controller = bench.make();
    controller->setEnabled(true);
    // Leaves the target alert as the only one that can add to the counts below.
    controller->setLowBatteryAlertEnabled(false);

    controller->evaluateChargeState(79, true);
    EXPECT_EQ(bench.count(), 0);
    controller->evaluateChargeState(80, true);
    ASSERT_EQ(bench.count(), 1);
    // This refers to an element of the delivered list, so it is read here, before a later step can
    // append to that list.
    const UserNotificationRequest& alert = bench.notifier->delivered.first();
    EXPECT_EQ(alert.identifier, QStringLiteral("charge_limit_host_local"));
    EXPECT_EQ(alert.threadIdentifier, QStringLiteral("quorvel.charge_limit.host_local"));
    EXPECT_EQ(alert.title, QStringLiteral("⚡️ Target Charge Reached (80%)"));
    EXPECT_EQ(alert.body, QStringLiteral("desk reached 80%. Unplug or stop charging to prevent battery degradation "
                                         "and protect battery lifespan."));
    EXPECT_EQ(bench.notifier->beeps, 1);

    // (seconds later, level, charging, announces)
    struct Step {
        double after;
        int level;
        bool charging;
        bool announces;
    };
    // Seconds add up from the first alert: 60 + 60 + 1000 + 0 + 10 + 10 + 0 + 1559 = 2699, and the
    // last row makes 2700. That row follows another 80 with no drop between them, yet it
    // announces: a crossing held back by the interval is not marked as announced and goes out at
    // the first evaluation after the wait.
    const Step steps[] = {
        {60, 81, true, false},   {60, 100, true, false},
        {1000, 76, false, false}, // not yet 5 points back: still announced
        {0, 80, true, false},    {10, 75, false, false}, // re-armed
        {10, 80, true, false},   // re-armed, but within 2700 s of the first alert
        {0, 70, true, false},    {1559, 80, true, false}, // 2699 s after the first
        {1, 80, true, true},     // exactly 2700 s after it
    };
    for (const Step& s : steps) {
        // Comparing with the count just before the step ties each alert to the row that caused it.
        const auto before = bench.count();
        bench.advance(s.after);
        controller->evaluateChargeState(s.level, s.charging);
        EXPECT_EQ(bench.count() - before, s.announces ? 1 : 0) << s.level << (s.charging ? " charging" : "");
    }

    // Switching off keeps what was announced: on again above the target, nothing.
    controller->setEnabled(false);
    controller->setEnabled(true);
    // 3000 s is longer than the 2700 s interval, so only the remembered announcement can keep the
    // next evaluation silent.
    bench.advance(3000);
    controller->evaluateChargeState(90, true);
    EXPECT_EQ(bench.count(), 2);
}

TEST(ChargeLimitController, ATargetOfAHundredAnnouncesAFullBattery)
{
    ChargeBench bench;
    auto controller = bench.make();
    controller->setEnabled(true);
    // At a target of 100 both conditions must hold: 99 on charge is too low and 100 off charge is
    // not charging, so neither announces. The alert has its own title and body but keeps the
    // charge_limit_ identifier.
    controller->setTargetLimit(100);
    controller->evaluateDevice(QStringLiteral("ipad"), QStringLiteral("iPad"), 99, true);
    controller->evaluateDevice(QStringLiteral("ipad"), QStringLiteral("iPad"), 100, false);
    EXPECT_EQ(bench.count(), 0);
    controller->evaluateDevice(QStringLiteral("ipad"), QStringLiteral("iPad"), 100, true);
    ASSERT_EQ(bench.count(), 1);
    EXPECT_EQ(bench.notifier->delivered[0].title, QStringLiteral("🔋 Battery Fully Charged (100%)"));
    EXPECT_EQ(bench.notifier->delivered[0].body, QStringLiteral("iPad is now 100% charged and ready for use."));
    EXPECT_EQ(bench.notifier->delivered[0].identifier, QStringLiteral("charge_limit_ipad"));
}

TEST(ChargeLimitController, LowBatteryFiresAtTheThresholdAndRearmsAboveTheMarginOrWhenCharging)
{
    ChargeBench bench;
    auto controller = bench.make();
    ASSERT_TRUE(controller->isLowBatteryAlertEnabled());
    ASSERT_EQ(controller->lowBatteryThreshold(), 25);

    // The threshold itself counts as low: 26 is silent and 25 announces.
    controller->evaluateChargeState(26, false);
    controller->evaluateChargeState(25, false);
    ASSERT_EQ(bench.count(), 1);
    const UserNotificationRequest& alert = bench.notifier->delivered.first();
    EXPECT_EQ(alert.identifier, QStringLiteral("low_battery_host_local"));
    EXPECT_EQ(alert.threadIdentifier, QStringLiteral("quorvel.low_battery.host_local"));
    EXPECT_EQ(alert.title, QStringLiteral("🪫 Low Battery Warning (25%)"));
    EXPECT_EQ(alert.body, QStringLiteral("desk battery dropped to 25%. Connect to charger to prevent device from "
                                         "powering off."));

    struct Step {
        double after;
        int level;
        bool charging;
        bool announces;
    };
    // The second alert comes 60 + 60 + 60 + 3000 + 60 = 3240 s after the first, and the third 3000
    // s after the second. Both gaps exceed the 2700 s of the target test, so re-arming decides
    // these rows, not elapsed time. The margin is exclusive here, 30 stays silent and 31 re-arms,
    // while the target alert already re-arms at exactly 5 points below.
    const Step steps[] = {
        {60, 24, false, false},  {60, 23, false, false},
        {60, 30, false, false},  {3000, 25, false, false}, // 30 is within threshold + 5: not re-armed
        {60, 31, false, false},  {0, 25, false, true},     // re-armed above it
        {3000, 5, true, false},  {0, 5, false, true},      // plugging in re-arms at any level
    };
    for (const Step& s : steps) {
        const auto before = bench.count();
        bench.advance(s.after);
        controller->evaluateChargeState(s.level, s.charging);
        EXPECT_EQ(bench.count() - before, s.announces ? 1 : 0) << s.level << (s.charging ? " charging" : "");
    }
    // The title carries the level at the time of the alert, not the threshold of 25.
    EXPECT_EQ(bench.notifier->delivered.last().title, QStringLiteral("🪫 Low Battery Warning (5%)"));
}

TEST(ChargeLimitController, EachEvaluationClearsThatDevicesPredictiveRequestsButAnUnknownLevelTouchesNothing)
{
    ChargeBench bench;
    auto controller = bench.make();
    // Filled in after make(), because constructing a controller with a notifier already removes
    // predictive requests. The calls recorded by that construction are cleared next, so the check
    // for -1 sees only its own.
    bench.notifier->pending = {QStringLiteral("predictive_target_a"), QStringLiteral("predictive_full_a"),
                               QStringLiteral("predictive_target_b"), QStringLiteral("other_a")};
    bench.notifier->removalCalls.clear();
    controller->evaluateDevice(QStringLiteral("a"), QStringLiteral("A"), -1, false);
    EXPECT_TRUE(bench.notifier->removalCalls.isEmpty());
    // 60 off charge is far from both alerts, which shows that the clean-up does not depend on an
    // alert being sent. Device b's request and the unrelated one for a must survive.
    controller->evaluateDevice(QStringLiteral("a"), QStringLiteral("A"), 60, false);
    EXPECT_EQ(bench.notifier->pending, (QStringList{QStringLiteral("predictive_target_b"), QStringLiteral("other_a")}));
    EXPECT_EQ(bench.count(), 0);
}

TEST(ChargeLimitController, AllDevicesEvaluatesEveryBatteryAndLeavesRelayedDevicesToTheRelay)
{
    ChargeBench bench;
    auto controller = bench.make();
    // The device itself is at 55, so an alert can only come from a part: left at 20 is low, right
    // at 90 is not, and the case has no known level.
    EcosystemDeviceItem buds = chargeDevice(QStringLiteral("buds"), 55, false);
    buds.name = QStringLiteral("AirPods");
    buds.subBatteries = QList<EcosystemSubBattery>{{QStringLiteral("buds-left"), QStringLiteral("Left"), 20, {}},
                                                   {QStringLiteral("buds-right"), QStringLiteral("Right"), 90, {}},
                                                   {QStringLiteral("buds-case"), QStringLiteral("Case"), -1, {}}};
    // With the default threshold of 25, phone at 10 and mouse at 12 are low. The phone's
    // connection type is what leaves it to the relay while the relay is on.
    const QList<EcosystemDeviceItem> devices{
        buds,
        chargeDevice(QStringLiteral("phone"), 10, false, QStringLiteral("iCloud Live Sync")),
        chargeDevice(QStringLiteral("unknown"), -1, false),
        chargeDevice(QStringLiteral("mouse"), 12, false),
        chargeDevice(QStringLiteral("pen"), 50, false),
    };

    bench.relayEnabled = true;
    controller->evaluateAllDevices(devices);
    EXPECT_EQ(bench.notifier->deliveredIdentifiers(),
              (QStringList{QStringLiteral("low_battery_buds-left"), QStringLiteral("low_battery_mouse")}));
    // Everything before " battery" in the body is the display name, which joins the device's name
    // with the part's label.
    EXPECT_EQ(bench.notifier->delivered[0].body.section(QStringLiteral(" battery"), 0, 0),
              QStringLiteral("AirPods (Left)"));

    bench.relayEnabled = false;
    // The same list again adds only the phone. Left bud and mouse are still marked as announced,
    // so the total goes from 2 to 3.
    controller->evaluateAllDevices(devices);
    EXPECT_EQ(bench.notifier->deliveredIdentifiers().last(), QStringLiteral("low_battery_phone"));
    EXPECT_EQ(bench.count(), 3);
}

TEST(ChargeLimitController, SettingsLoadWithTheirDefaultsAndAssignmentsClearPredictiveRequests)
{
    {
        ChargeBench bench;
        auto controller = bench.make();
        EXPECT_FALSE(controller->isEnabled());
        EXPECT_EQ(controller->targetLimit(), 80);
        EXPECT_TRUE(controller->isLowBatteryAlertEnabled());
        EXPECT_EQ(controller->lowBatteryThreshold(), 25);
        // Made with a notifier: stale predictive requests go first.
        EXPECT_EQ(bench.notifier->removalCalls,
                  (QStringList{QStringLiteral("predictive_target_*"), QStringLiteral("predictive_full_*"),
                               QStringLiteral("predictive_full_*")}));
    }
    ChargeBench bench;
    // Stored before make(), since the controller loads its settings when it is constructed. The
    // stored target of 0 is not accepted and loads as the default of 80.
    bench.settings->setValue(QString::fromLatin1(ChargeLimitController::enabledKey), true);
    bench.settings->setValue(QString::fromLatin1(ChargeLimitController::targetKey), 0);
    bench.settings->setValue(QString::fromLatin1(ChargeLimitController::lowBatteryEnabledKey), false);
    bench.settings->setValue(QString::fromLatin1(ChargeLimitController::lowBatteryThresholdKey), 15);
    auto controller = bench.make();
    EXPECT_TRUE(controller->isEnabled());
    EXPECT_EQ(controller->targetLimit(), 80);
    EXPECT_FALSE(controller->isLowBatteryAlertEnabled());
    EXPECT_EQ(controller->lowBatteryThreshold(), 15);

    QSignalSpy targetChanges(controller.get(), &ChargeLimitController::targetLimitChanged);
    bench.notifier->removalCalls.clear();
    // Assigning the current value still clears predictive requests but emits no change signal. Two
    // target assignments and one switch-off, with two prefixes each, make the 6 removals expected
    // below; the low battery threshold adds none.
    controller->setTargetLimit(80);
    controller->setTargetLimit(90);
    controller->setEnabled(false);
    controller->setLowBatteryThreshold(20);
    EXPECT_EQ(targetChanges.size(), 1);
    EXPECT_EQ(bench.notifier->removalCalls.size(), 6) << "two prefixes for each target and each switch-off";
    Settings& s = *bench.settings;
    EXPECT_EQ(s.integer(QString::fromLatin1(ChargeLimitController::targetKey)), 90);
    EXPECT_FALSE(s.boolValue(QString::fromLatin1(ChargeLimitController::enabledKey)));
    EXPECT_EQ(s.integer(QString::fromLatin1(ChargeLimitController::lowBatteryThresholdKey)), 20);
    EXPECT_TRUE(bench.notifier->authorizationRequests.isEmpty());
}

TEST(ChargeLimitController, TheAuthorizationCheckAsksOnlyWhenNeverAskedAndRecordsARefusal)
{
    using Status = UserNotificationAuthorizationStatus;
    // The grants and fails fields set what a permission request would answer, so they matter only
    // where asks is true. The denied row would be granted if asked, which shows that the
    // controller does not ask again.
    struct Case {
        Status status;
        bool grants;
        bool fails;
        bool asks;
        bool blocked;
    };
    for (const Case& c : {Case{Status::denied, true, false, false, true},
                          Case{Status::notDetermined, true, false, true, false},
                          Case{Status::notDetermined, false, false, true, true},
                          Case{Status::notDetermined, true, true, true, true},
                          Case{Status::provisional, false, false, false, false}})
    {
        ChargeBench bench;
        bench.notifier->status = c.status;
        bench.notifier->grantsRequest = c.grants;
        // An error counts as a refusal even though grantsRequest is true in that row.
        if (c.fails)
            bench.notifier->requestError = QStringLiteral("no server");
        auto controller = bench.make();
        // Low battery alerts are on by default. With them off, setEnabled() alone decides whether
        // any alert is wanted, which the switch-off at the end of the loop relies on.
        controller->setLowBatteryAlertEnabled(false);
        QSignalSpy blockedChanges(controller.get(), &ChargeLimitController::alertDeliveryBlockedChanged);
        controller->setEnabled(true);
        test::AlertsBench::deliverAnswers();
        EXPECT_EQ(bench.notifier->authorizationRequests.size(), c.asks ? 1 : 0);
        EXPECT_EQ(controller->notificationsBlocked(), c.blocked);
        EXPECT_EQ(controller->isAlertDeliveryBlocked(), c.blocked);
        EXPECT_EQ(blockedChanges.size(), c.blocked ? 1 : 0);
        if (c.asks) {
            EXPECT_EQ(bench.notifier->authorizationRequests.first(), (UserNotificationOptions{true, true, true}));
        }
        // With both alerts off nothing is blocked that the screens need to explain.
        controller->setEnabled(false);
        EXPECT_FALSE(controller->isAlertDeliveryBlocked());
        // The recorded refusal outlives the switch-off; only the combined answer, which also looks
        // at whether an alert is on, goes back to false.
        EXPECT_EQ(controller->notificationsBlocked(), c.blocked);
    }

    // The refresh reads the state and never asks.
    ChargeBench bench;
    bench.notifier->status = Status::notDetermined;
    auto controller = bench.make();
    controller->refreshNotificationAuthorization();
    test::AlertsBench::deliverAnswers();
    EXPECT_FALSE(controller->notificationsBlocked());
    // The second refresh has to pick up the new status, so the controller cannot rely on what it
    // read the first time.
    bench.notifier->status = Status::denied;
    controller->refreshNotificationAuthorization();
    test::AlertsBench::deliverAnswers();
    EXPECT_TRUE(controller->notificationsBlocked());
    EXPECT_TRUE(bench.notifier->authorizationRequests.isEmpty());
}

TEST(ChargeLimitController, WithoutANotifierAlertsAreCountedButNothingIsAsked)
{
    ChargeBench bench;
    auto controller = bench.make(false);
    controller->setEnabled(true);
    // Both calls reach a due alert, 85 on charge past the target of 80 and 10 off charge under the
    // threshold of 25, so the path that would deliver runs with a null notifier.
    controller->evaluateChargeState(85, true);
    controller->evaluateChargeState(10, false);
    test::AlertsBench::deliverAnswers();
    EXPECT_EQ(bench.notifier->statusQueries, 0);
    EXPECT_TRUE(bench.notifier->removalCalls.isEmpty());
    EXPECT_TRUE(bench.notifier->delivered.isEmpty());
    EXPECT_FALSE(controller->notificationsBlocked());
}

TEST(ChargeLimitController, EstimatesChargingMinutesPerBand)
{
    struct Case {
        int from;
        int target;
        std::optional<int> minutes;
    };
    // The pace slows with the level: one point takes 1 minute from 79, 2 from 90 and 3 from 99.
    // The full charge splits into 40 minutes from 80 to 100 and 72 for the first 80 points, or 0.9
    // each, which matches 9 minutes from 70 to 80. A start of -10 counts as 0, since 11 points
    // would take about 10 minutes. A target not above the start gives no estimate.
    for (const Case& c : {Case{70, 80, 9}, Case{80, 100, 40}, Case{79, 80, 1}, Case{100, 100, std::nullopt},
                          Case{90, 91, 2}, Case{99, 100, 3}, Case{95, 94, std::nullopt}, Case{-10, 1, 1},
                          Case{0, 100, 112}})
        EXPECT_EQ(ChargeLimitController::estimateMinutesToTarget(c.from, c.target), c.minutes)
            << c.from << " to " << c.target;
}

} // namespace
} // namespace quorvel
