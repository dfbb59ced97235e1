/*
 * Drives the alert rules with hand-made snapshots and a clock under the tests' control, then
 * compares the notifications that come out. A test builds a bench, lets make() wire the controller
 * to it, switches on the rules it needs and passes snapshots to evaluate(), with advance() moving
 * the time between them. Results are read from the recording notifier and from the bench's lists
 * of disk samples and relayed alerts. The bench must outlive the controller, which is given
 * callbacks into it and a pointer to its network rule.
 */
#include "QuorvelKit/Care/AlertRulesController.h"

#include "QuorvelKit/Care/NetworkSecurityRule.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "tests/Care/AlertsTestSupport.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace quorvel {
namespace {

// Swap thresholds are named in GB but judged in these binary units: with the threshold at 4, the
// alert comes at 4 × 1,073,741,824 bytes. The ull suffix keeps products such as 16 × rulesGiB in
// 64 bits.
constexpr quint64 rulesGiB = 1073741824ull;

// A controller over temporary settings, a recording notifier, a clock that
// moves only when told, a network rule with a tunnel list the test sets and
// a lookup that never answers, a disk pass and a relay that record what they
// are handed, and a snapshot feed that counts its starts.
struct AlertRulesBench : test::AlertsBench {
    // The network rule's callback reads this list at the time of the call, so a test can change it
    // after make() and the next evaluation sees the new tunnels.
    QStringList tunnels;
    QList<DiskSample> diskPasses;
    QList<std::pair<EcosystemSecurityAlertKind, QString>> relayed;
    int subscriptions = 0;
    // Owned here because the controller is handed a bare pointer to it. Tests also use it to reach
    // the rule without going through the controller.
    std::unique_ptr<NetworkSecurityRule> networkRule;

    // Meant to be called once per bench: a second call would replace networkRule and destroy the
    // rule whose address the first controller was given.
    std::unique_ptr<AlertRulesController> make()
    {
        NetworkSecurityRule::Dependencies n;
        n.notifier = notifier;
        n.vpnInterfaces = [this] { return tunnels; };
        n.publicAddress = [] {
            // The promise goes out of scope without a result, so the returned future carries no
            // address and the public address can play no part in these tests.
            QPromise<std::optional<QString>> unanswered;
            return unanswered.future();
        };
        n.clock = clock();
        networkRule = std::make_unique<NetworkSecurityRule>(*settings, std::move(n));

        AlertRulesController::Dependencies d;
        d.notifier = notifier;
        d.networkRule = networkRule.get();
        d.evaluateDisk = [this](const DiskSample& sample) { diskPasses.append(sample); };
        d.publishSecurityAlert = [this](EcosystemSecurityAlertKind kind, const QString& title, const QString&, Date) {
            relayed.append({kind, title});
        };
        // The handler is dropped, so snapshots reach the controller through the tests' own calls
        // to evaluate(). The returned subscription is an empty one, and isFed() has to report true
        // even with that.
        d.subscribe = [this](QObject*, AlertRulesController::SnapshotHandler) {
            ++subscriptions;
            return TelemetrySubscription();
        };
        // The controller and the network rule both take their time from the bench's clock(), so
        // one advance() moves them together.
        d.clock = clock();
        d.systemName = systemName;
        return std::make_unique<AlertRulesController>(*settings, std::move(d));
    }
    // Moving the clock evaluates nothing by itself; a rule notices the elapsed time at the next
    // evaluate().
    void advance(double seconds) { now = Date(now.secondsSinceReferenceDate() + seconds); }
    // The texts for thermal pressure and swap open with this name.
    QString systemName = QStringLiteral("Debian GNU/Linux");
    // Lists the titles in order of delivery, so one comparison checks which alerts came, how many
    // and in what sequence.
    QStringList titles() const
    {
        QStringList out;
        for (const UserNotificationRequest& r : notifier->delivered)
            out.append(r.title);
        return out;
    }
};

// Only the rules under test are on; the others are switched off explicitly.
void rulesOnly(AlertRulesController& c, bool temp, bool cpu, bool battery, bool swap)
{
    c.setCpuTempAlertEnabled(temp);
    c.setSustainedHighCPUEnabled(cpu);
    c.setBatteryChargeAlertEnabled(battery);
    c.setSwapAlertEnabled(swap);
}

// Carries both inputs of the temperature rule. Passing std::nullopt as the temperature makes the
// rule fall back on the thermal state.
TelemetrySnapshot thermalSnapshot(std::optional<double> cpuTemperature, ThermalState state = ThermalState::nominal)
{
    TelemetrySnapshot s;
    ThermalSample t;
    t.cpuTemperature = cpuTemperature;
    t.thermalState = state;
    s.thermal = t;
    return s;
}

TelemetrySnapshot processSnapshot(QList<ProcessEnergyInfo> processes)
{
    TelemetrySnapshot s;
    s.topProcesses = std::move(processes);
    return s;
}

ProcessEnergyInfo rulesProcess(qint32 id, const QString& name, double percent)
{
    return ProcessEnergyInfo(id, name, percent, 0, std::nullopt, std::nullopt);
}

// The level is a fraction from 0 to 1, while the rule's threshold is a percentage: 0.80 here meets
// a threshold of 80.
TelemetrySnapshot batterySnapshot(double level, PowerState state)
{
    TelemetrySnapshot s;
    BatterySample b;
    b.level = level;
    b.state = state;
    b.isPresent = true;
    s.battery = b;
    return s;
}

// The total stays at 16 GiB throughout; the cases differ in the swap bytes alone.
TelemetrySnapshot swapSnapshot(quint64 swapUsedBytes)
{
    TelemetrySnapshot s;
    MemorySample m;
    m.total = 16 * rulesGiB;
    m.swapUsedBytes = swapUsedBytes;
    s.memory = m;
    return s;
}

TEST(AlertRulesController, LoadsStoredSettingsAndReplacesOutOfRangeOnesByDefaults)
{
    {
        AlertRulesBench bench;
        auto c = bench.make();
        EXPECT_FALSE(c->cpuTempAlertEnabled());
        EXPECT_EQ(c->cpuTempThresholdC(), 88);
        EXPECT_TRUE(c->sustainedHighCPUEnabled());
        EXPECT_EQ(c->sustainedHighCPUThresholdPercent(), 90);
        EXPECT_EQ(c->sustainedHighCPUMinutes(), 5);
        EXPECT_TRUE(c->batteryChargeAlertEnabled());
        EXPECT_EQ(c->batteryChargeThresholdPercent(), 80);
        EXPECT_FALSE(c->swapAlertEnabled());
        EXPECT_EQ(c->swapThresholdGB(), 4);
        EXPECT_FALSE(c->vpnAndIPAlertEnabled());
        // Reading wrote nothing back.
        EXPECT_FALSE(bench.settings->hasStoredValue(QString::fromLatin1(AlertRulesController::cpuTempThresholdKey)));
    }
    // One stored number is written under all five threshold keys, and the columns show what each
    // makes of it. Zero and negative numbers give the defaults. 0.5 is a valid temperature and
    // percentage, but as a whole number of minutes or battery percent it becomes 0 and so gives
    // the default. Swap differs: positive values are moved into 1 to 32, so 0.5 becomes 1 and 70
    // becomes 32.
    struct Case {
        double stored;
        double cpuTemp, cpuPercent;
        int minutes, battery;
        double swap;
    };
    // Stored value → loaded value for every threshold.
    for (const Case& c : {Case{0, 88, 90, 5, 80, 4}, Case{-3, 88, 90, 5, 80, 4}, Case{0.5, 0.5, 0.5, 5, 80, 1},
                          Case{2, 2, 2, 2, 2, 2}, Case{70, 70, 70, 70, 70, 32}}) {
        AlertRulesBench bench;
        auto& s = *bench.settings;
        // The values are stored before make(), so the new controller finds them when it loads its
        // settings.
        s.setValue(QString::fromLatin1(AlertRulesController::cpuTempThresholdKey), c.stored);
        s.setValue(QString::fromLatin1(AlertRulesController::sustainedCPUThresholdKey), c.stored);
        s.setValue(QString::fromLatin1(AlertRulesController::sustainedCPUMinutesKey), c.stored);
        s.setValue(QString::fromLatin1(AlertRulesController::batteryChargeThresholdKey), c.stored);
        s.setValue(QString::fromLatin1(AlertRulesController::swapThresholdKey), c.stored);
        // This rule is on by default, so a stored false shows that the controller tells a switch
        // turned off from one with no stored value.
        s.setValue(QString::fromLatin1(AlertRulesController::sustainedCPUEnabledKey), false);
        auto controller = bench.make();
        EXPECT_EQ(controller->cpuTempThresholdC(), c.cpuTemp) << c.stored;
        EXPECT_EQ(controller->sustainedHighCPUThresholdPercent(), c.cpuPercent) << c.stored;
        EXPECT_EQ(controller->sustainedHighCPUMinutes(), c.minutes) << c.stored;
        EXPECT_EQ(controller->batteryChargeThresholdPercent(), c.battery) << c.stored;
        EXPECT_EQ(controller->swapThresholdGB(), c.swap) << c.stored;
        EXPECT_FALSE(controller->sustainedHighCPUEnabled());
    }
}

TEST(AlertRulesController, SwapThresholdIsLimitedBeforeItIsStored)
{
    AlertRulesBench bench;
    auto c = bench.make();
    const QString key = QString::fromLatin1(AlertRulesController::swapThresholdKey);
    // Assignment holds swap to 1 to 32, and NaN becomes the default 4. Both the getter and the
    // settings are checked, because a limit applied in memory alone would leave the raw value to
    // be loaded next time.
    for (const auto& [assigned, kept] : std::initializer_list<std::pair<double, double>>{
             {0.5, 1}, {40, 32}, {7.5, 7.5}, {std::numeric_limits<double>::quiet_NaN(), 4}}) {
        c->setSwapThresholdGB(assigned);
        EXPECT_EQ(c->swapThresholdGB(), kept) << assigned;
        EXPECT_EQ(bench.settings->doubleValue(key), kept) << assigned;
    }
    // Other thresholds are stored as assigned, even out of the load range.
    c->setCpuTempThresholdC(-1);
    // The lower limit for temperature applies on loading instead: a stored negative value, like
    // the −3 in the test above, is read back as 88.
    EXPECT_EQ(bench.settings->doubleValue(QString::fromLatin1(AlertRulesController::cpuTempThresholdKey)), -1);
}

TEST(AlertRulesController, SwitchesAskForPermissionAndPostTheTelemetryNeedsChange)
{
    AlertRulesBench bench;
    auto c = bench.make();
    int posted = 0;
    QObject context;
    // The observer is added after make(), so anything posted while the controller is built does
    // not count.
    NotificationCenter::shared().observe(QString::fromLatin1(AlertRulesController::telemetryNeedsChangedNotification),
                                         &context, [&posted](const QVariantMap&) { ++posted; });
    rulesOnly(*c, false, false, false, false);
    // Temperature and swap were off already, so the three posts show that a setter posts even when
    // the value stays the same.
    EXPECT_EQ(posted, 3); // the battery switch never posts
    EXPECT_FALSE(c->needsBackgroundEvaluation());
    const qsizetype asked = bench.notifier->authorizationRequests.size();

    // The battery rule asks for permission like the others but does not call for background
    // evaluation. Changing a threshold neither posts nor asks, so one new request is expected for
    // these three lines.
    c->setBatteryChargeAlertEnabled(true);
    c->setBatteryChargeThresholdPercent(90);
    c->setCpuTempThresholdC(70);
    EXPECT_EQ(posted, 3);
    EXPECT_FALSE(c->needsBackgroundEvaluation());
    EXPECT_EQ(bench.notifier->authorizationRequests.size(), asked + 1);

    // The switches that do call for background evaluation, as member pointers so that one loop can
    // put each through the same steps.
    const std::initializer_list<void (AlertRulesController::*)(bool)> backgroundSwitches{
        &AlertRulesController::setCpuTempAlertEnabled, &AlertRulesController::setSustainedHighCPUEnabled,
        &AlertRulesController::setSwapAlertEnabled, &AlertRulesController::setVpnAndIPAlertEnabled};
    for (auto setter : backgroundSwitches) {
        const int before = posted;
        (c.get()->*setter)(true);
        EXPECT_TRUE(c->needsBackgroundEvaluation());
        (c.get()->*setter)(false);
        EXPECT_FALSE(c->needsBackgroundEvaluation());
        // Once for switching on and once for switching off.
        EXPECT_EQ(posted, before + 2);
    }
    // One request from the battery switch and four from the loop: switching on asks for
    // permission, switching off does not.
    EXPECT_EQ(bench.notifier->authorizationRequests.size(), asked + 5);
    c->setVpnAndIPAlertEnabled(true);
    // The controller's VPN switch is kept under the network rule's own key, so the two share one
    // setting.
    EXPECT_TRUE(bench.settings->boolValue(QString::fromLatin1(NetworkSecurityRule::enabledKey)));
}

TEST(AlertRulesController, TemperatureAlertsAtTheThresholdWithRoundedTexts)
{
    struct Case {
        double threshold;
        double temperature;
        std::optional<QString> title;
        QString body;
    };
    // The comparison includes the threshold itself. Titles round the temperature, 90.5 to 91 and
    // 90.4 to 90, while the body cuts the threshold's fraction, so 88.9 reads as 88. NaN and
    // infinity raise nothing.
    for (const Case& c : {Case{88, 87.99, std::nullopt, {}},
                          Case{88, 88, QStringLiteral("High CPU Temperature (88°C)"),
                               QStringLiteral("CPU temperature exceeded your 88°C alert threshold.")},
                          Case{88.9, 90.5, QStringLiteral("High CPU Temperature (91°C)"),
                               QStringLiteral("CPU temperature exceeded your 88°C alert threshold.")},
                          Case{88.9, 90.4, QStringLiteral("High CPU Temperature (90°C)"), {}},
                          Case{88, std::numeric_limits<double>::quiet_NaN(), std::nullopt, {}},
                          Case{88, std::numeric_limits<double>::infinity(), std::nullopt, {}}}) {
        // A new bench for each case keeps the cooldown of one alert from hiding the next.
        AlertRulesBench bench;
        auto rules = bench.make();
        rulesOnly(*rules, true, false, false, false);
        rules->setCpuTempThresholdC(c.threshold);
        // The critical state would raise an alert of its own if it were consulted. As a
        // temperature is present it is ignored, even when that temperature is NaN or infinite.
        rules->evaluate(thermalSnapshot(c.temperature, ThermalState::critical));
        if (!c.title) {
            EXPECT_TRUE(bench.notifier->delivered.isEmpty()) << c.temperature;
            continue;
        }
        ASSERT_EQ(bench.notifier->delivered.size(), 1) << c.temperature;
        EXPECT_EQ(bench.notifier->delivered[0].identifier, QStringLiteral("quorvel.rule.cputemp"));
        EXPECT_EQ(bench.notifier->delivered[0].title, *c.title);
        // An empty body in the table means that the text is not checked for that row.
        if (!c.body.isEmpty()) {
            EXPECT_EQ(bench.notifier->delivered[0].body, c.body);
        }
    }
}

TEST(AlertRulesController, ThermalStateStandsInOnlyWithoutATemperatureAndSharesOneCooldown)
{
    AlertRulesBench bench;
    auto rules = bench.make();
    rulesOnly(*rules, true, false, false, false);
    rules->evaluate(thermalSnapshot(std::nullopt, ThermalState::fair));
    EXPECT_TRUE(bench.notifier->delivered.isEmpty());
    // Starts the cooldown that both pressure levels share: the critical state 300 s later is held
    // back, and the one at 300 + 600 = 900 s gets through.
    rules->evaluate(thermalSnapshot(std::nullopt, ThermalState::serious));
    bench.advance(300);
    rules->evaluate(thermalSnapshot(std::nullopt, ThermalState::critical));
    bench.advance(600);
    rules->evaluate(thermalSnapshot(std::nullopt, ThermalState::critical));
    EXPECT_EQ(bench.titles(), (QStringList{QStringLiteral("Serious Thermal Pressure"),
                                           QStringLiteral("Critical Thermal Pressure")}));
    EXPECT_EQ(bench.notifier->delivered[0].identifier, QStringLiteral("quorvel.rule.thermalpressure"));
    EXPECT_EQ(bench.notifier->delivered[1].body,
              QStringLiteral("Debian GNU/Linux reported critical thermal throttling. Check heavy background tasks."));
    EXPECT_EQ(bench.notifier->delivered[0].body,
              QStringLiteral("Debian GNU/Linux reported serious thermal throttling. Check heavy background tasks."));
    // Switched off, nothing is judged.
    rules->setCpuTempAlertEnabled(false);
    // The 900 seconds let the cooldown run out, so the silence that follows can be put down to the
    // switch alone.
    bench.advance(900);
    rules->evaluate(thermalSnapshot(99, ThermalState::critical));
    EXPECT_EQ(bench.notifier->delivered.size(), 2);
}

TEST(AlertRulesController, CooldownLetsTheSecondAlertThroughAtExactly900Seconds)
{
    // The swap rule stands for the cooldown here because it needs no streak: each evaluation at 8
    // GiB would alert if the cooldown did not hold it back.
    for (const auto& [gap, alerts] : std::initializer_list<std::pair<double, int>>{{899.9, 1}, {900, 2}, {1500, 2}}) {
        AlertRulesBench bench;
        auto rules = bench.make();
        rulesOnly(*rules, false, false, false, true);
        rules->evaluate(swapSnapshot(8 * rulesGiB));
        bench.advance(gap);
        rules->evaluate(swapSnapshot(8 * rulesGiB));
        EXPECT_EQ(bench.notifier->delivered.size(), alerts) << gap;
    }
}

TEST(AlertRulesController, SustainedCPUNeedsAnUnbrokenStreakAndRepeatsEveryCooldown)
{
    AlertRulesBench bench;
    auto rules = bench.make();
    rulesOnly(*rules, false, true, false, false);
    const auto hot = processSnapshot({rulesProcess(41, QStringLiteral("render"), 95.7)});
    const auto cool = processSnapshot({rulesProcess(41, QStringLiteral("render"), 89.9)});
    // Evaluates first and advances afterwards, so n ticks judge the seconds t to t + n − 1 and
    // leave the clock at t + n.
    const auto tick = [&](const TelemetrySnapshot& s, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            rules->evaluate(s);
            bench.advance(1);
        }
    };
    tick(hot, 300); // seen at t, last evaluated at t + 299
    EXPECT_TRUE(bench.notifier->delivered.isEmpty());
    tick(hot, 1); // t + 300
    ASSERT_EQ(bench.notifier->delivered.size(), 1);
    EXPECT_EQ(bench.notifier->delivered[0].identifier, QStringLiteral("quorvel.rule.cpu.41"));
    // The percentage is cut, not rounded: 95.7 reads as 95.
    EXPECT_EQ(bench.notifier->delivered[0].title, QStringLiteral("render Using 95% CPU"));
    EXPECT_EQ(bench.notifier->delivered[0].body, QStringLiteral("render has stayed above 90% CPU (of all processors) for 5 minutes."));
    // The first alert came at t + 300. These ticks end at t + 1199, 899 s later, and the next one
    // falls on exactly 900 s. The streak goes on after an alert, so no new five minutes are
    // needed.
    tick(hot, 899);
    EXPECT_EQ(bench.notifier->delivered.size(), 1);
    tick(hot, 1);
    EXPECT_EQ(bench.notifier->delivered.size(), 2);

    // One cool snapshot, or one without the process, restarts the 300 s.
    for (const TelemetrySnapshot& gap : {cool, processSnapshot({})}) {
        // Longer than the cooldown, so that in what follows only the streak can delay an alert.
        // With the gap at T, the hot ticks run from T + 1 to T + 300, which spans 299 s; the tick
        // after them completes the 300.
        bench.advance(2000);
        tick(gap, 1);
        tick(hot, 300);
        EXPECT_EQ(bench.notifier->delivered.size(), 2);
        tick(hot, 1);
        EXPECT_EQ(bench.notifier->delivered.size(), 3);
        // Brings the list back to two entries so that the second kind of gap can use the same
        // counts. The controller's own cooldown is not affected by this.
        bench.notifier->delivered.removeLast();
    }
}

TEST(AlertRulesController, ProcessesOfOneNameAreTrackedApartButShareTheCooldown)
{
    AlertRulesBench bench;
    auto rules = bench.make();
    rulesOnly(*rules, false, true, false, false);
    rules->setSustainedHighCPUMinutes(1);
    const auto first = rulesProcess(7, QStringLiteral("worker"), 99);
    const auto second = rulesProcess(8, QStringLiteral("worker"), 99);
    // Process 7 starts its minute at 0 s and process 8 at 30 s, so they come due at 60 s and 90 s.
    // A single streak for the shared name would not tell them apart.
    rules->evaluate(processSnapshot({first}));
    bench.advance(30);
    rules->evaluate(processSnapshot({first, second}));
    bench.advance(30);
    rules->evaluate(processSnapshot({first, second})); // 7 is due; 8 only 30 s in
    bench.advance(30);
    rules->evaluate(processSnapshot({first, second})); // 8 is due but waits for the shared cooldown
    EXPECT_EQ(bench.notifier->delivered.size(), 1);
    EXPECT_EQ(bench.notifier->delivered[0].identifier, QStringLiteral("quorvel.rule.cpu.7"));
    // No snapshot is evaluated during this jump, and the streak of process 8 survives it: a cool
    // or missing reading breaks a streak, not a pause between readings.
    bench.advance(869);
    rules->evaluate(processSnapshot({second})); // 899 s after the first alert
    EXPECT_EQ(bench.notifier->delivered.size(), 1);
    bench.advance(1);
    // 960 s, exactly 900 after the alert at 60 s. Process 7 is no longer in the snapshot, so the
    // alert carries the identifier of process 8.
    rules->evaluate(processSnapshot({second}));
    ASSERT_EQ(bench.notifier->delivered.size(), 2);
    EXPECT_EQ(bench.notifier->delivered[1].identifier, QStringLiteral("quorvel.rule.cpu.8"));
}

TEST(AlertRulesController, BatteryAnnouncesOncePerCycleAndRearmsBelowTheMargin)
{
    AlertRulesBench bench;
    auto rules = bench.make();
    rulesOnly(*rules, false, false, true, false);
    struct Step {
        double level;
        PowerState state;
        int alerts;
    };
    // 0.85 while discharging says nothing, though it is above 80. 0.795 rounds to 80 and alerts;
    // further readings in the same cycle stay silent. The re-arm level is 80 − 5 = 75 and must be
    // undercut: after 0.75 the next 0.80 is silent, after 0.74 it alerts again.
    for (const Step& s : {Step{0.85, PowerState::discharging, 0}, Step{0.795, PowerState::charging, 1},
                          Step{1.0, PowerState::acPowered, 1}, Step{0.9, PowerState::charging, 1},
                          Step{0.75, PowerState::discharging, 1}, Step{0.80, PowerState::charging, 1},
                          Step{0.74, PowerState::discharging, 1}, Step{0.80, PowerState::charging, 2}}) {
        // Each step lies beyond the 900 s cooldown, so the counts depend on the battery cycle
        // alone.
        bench.advance(1000);
        rules->evaluate(batterySnapshot(s.level, s.state));
        EXPECT_EQ(bench.notifier->delivered.size(), s.alerts) << s.level;
    }
    EXPECT_EQ(bench.notifier->delivered[0].identifier, QStringLiteral("quorvel.rule.battery"));
    EXPECT_EQ(bench.notifier->delivered[0].title, QStringLiteral("Battery Reached 80%"));
    EXPECT_EQ(bench.notifier->delivered[0].body,
              QStringLiteral("Unplug your charger to preserve long-term chemical battery health."));

    // The re-arm level never falls below 10.
    rules->setBatteryChargeThresholdPercent(12);
    rules->evaluate(batterySnapshot(0.12, PowerState::charging));
    ASSERT_TRUE(rules->notifiedBatteryCycle());
    // Five below 12 would be 7, so the limit of 10 takes over. At 10 % the rule is not yet
    // re-armed; at 9 % it is, which a limit of 7 would not allow. The flag is read directly, as
    // the clock stands still here and a cooldown could hide an alert.
    rules->evaluate(batterySnapshot(0.10, PowerState::discharging));
    EXPECT_TRUE(rules->notifiedBatteryCycle());
    rules->evaluate(batterySnapshot(0.09, PowerState::discharging));
    EXPECT_FALSE(rules->notifiedBatteryCycle());
}

TEST(AlertRulesController, SwapAlertsAtTheThresholdAndIsHandedToTheRelay)
{
    AlertRulesBench bench;
    auto rules = bench.make();
    rulesOnly(*rules, false, false, false, true);
    rules->evaluate(swapSnapshot(4 * rulesGiB - 1));
    EXPECT_TRUE(bench.notifier->delivered.isEmpty());
    rules->evaluate(swapSnapshot(5 * rulesGiB));
    ASSERT_EQ(bench.notifier->delivered.size(), 1);
    // A reference into the notifier's list, valid as long as nothing more is delivered there; the
    // later checks use a second bench.
    const UserNotificationRequest& alert = bench.notifier->delivered[0];
    EXPECT_EQ(alert.identifier, QStringLiteral("quorvel.rule.swap"));
    EXPECT_EQ(alert.title, QStringLiteral("High Swap Usage (5.0 GiB)"));
    EXPECT_EQ(alert.body,
              QStringLiteral("Debian GNU/Linux memory swap exceeded 4.0 GiB threshold. Consider freezing heavy apps."));
    // Without a name from os-release the texts say "Linux".
    EXPECT_EQ(AlertRulesController::swapBody(4, QString()).left(19), QStringLiteral("Linux memory swap e"));
    // One alert for two evaluations: the snapshot one byte below the threshold must not reach the
    // relay either.
    ASSERT_EQ(bench.relayed.size(), 1);
    EXPECT_EQ(bench.relayed[0].first, EcosystemSecurityAlertKind::highSwapUsage);
    EXPECT_EQ(bench.relayed[0].second, alert.title);

    // A separate bench, because the alert above has started the cooldown and would hide this one.
    AlertRulesBench exact;
    auto atThreshold = exact.make();
    rulesOnly(*atThreshold, false, false, false, true);
    atThreshold->evaluate(swapSnapshot(4 * rulesGiB));
    EXPECT_EQ(exact.notifier->delivered.size(), 1);
}

TEST(AlertRulesController, DiskSamplesPassWhateverTheSwitchesAndTheNetworkRuleRunsWhenOn)
{
    AlertRulesBench bench;
    auto rules = bench.make();
    rulesOnly(*rules, false, false, false, false);
    TelemetrySnapshot s;
    DiskSample disk;
    disk.volumeName = QStringLiteral("Root");
    s.disk = disk;
    rules->evaluate(s);
    // A snapshot without a disk sample hands nothing on, so the count stays at one.
    rules->evaluate(TelemetrySnapshot());
    ASSERT_EQ(bench.diskPasses.size(), 1);
    EXPECT_EQ(bench.diskPasses[0].volumeName, QStringLiteral("Root"));

    // Off, the network rule learns nothing; on, it records the first list and
    // then announces the tunnel coming up.
    bench.tunnels = {QStringLiteral("wg0")};
    rules->evaluate(s);
    EXPECT_FALSE(bench.networkRule->lastKnownVPNInterfaces().has_value());
    rules->setVpnAndIPAlertEnabled(true);
    // The list has to be empty for the first evaluation with the rule on. Had wg0 been there
    // already, it would have become the starting point and its later presence would be no change
    // to announce.
    bench.tunnels.clear();
    rules->evaluate(s);
    bench.tunnels = {QStringLiteral("wg0")};
    rules->evaluate(s);
    EXPECT_EQ(bench.titles(), QStringList{QStringLiteral("VPN Tunnel Connected")});
}

TEST(AlertRulesController, HoldsAFeedWhileAnyRuleIsOnOnceStarted)
{
    AlertRulesBench bench;
    auto rules = bench.make();
    rulesOnly(*rules, false, false, false, false);
    // The battery rule alone is enough to hold a feed, although needsBackgroundEvaluation() leaves
    // it out.
    rules->setBatteryChargeAlertEnabled(true);
    EXPECT_EQ(bench.subscriptions, 0); // not started yet
    rules->startFeeding();
    EXPECT_TRUE(rules->isFed());
    EXPECT_EQ(bench.subscriptions, 1);
    rules->setSwapAlertEnabled(true); // already fed
    EXPECT_EQ(bench.subscriptions, 1);
    // The battery rule is still on, so the feed stays until the next line switches off the last
    // rule.
    rules->setSwapAlertEnabled(false);
    rules->setBatteryChargeAlertEnabled(false);
    EXPECT_FALSE(rules->isFed());
    // The VPN switch keeps the feed as before, also when set on the rule itself.
    bench.networkRule->setEnabled(true);
    EXPECT_TRUE(rules->isFed());
    // The feed had been given up, so it takes a new subscription. The switch was set on the rule
    // and not through the controller, which still has to learn of it.
    EXPECT_EQ(bench.subscriptions, 2);
    rules->setVpnAndIPAlertEnabled(false);
    EXPECT_FALSE(rules->isFed());
}

} // namespace
} // namespace quorvel
