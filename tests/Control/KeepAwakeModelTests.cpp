/*
 * Pins down what keep-awake code stores and shows: raw values and titles of the enumerations,
 * schedule windows, JSON records, and the controller's settings as they are loaded, clamped, saved
 * and announced. The model tests work on plain values without a controller. The settings tests use
 * a rig whose store exists before the controller does, so a value can be planted before make() and
 * the store inspected afterwards. Loading corrects values in memory only, while setters write to
 * the store at once; the two also treat zero differently, so they are tested apart.
 */
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Control/KeepAwakeSessionSource.h"
#include "QuorvelKit/Foundation/Json.h"
#include "tests/Control/KeepAwakeFakes.h"
#include "tests/Foundation/EnumTable.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::KeepAwakeRig;

// The controller publishes its setting keys as char constants, while the settings store takes
// QString.
QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// The raw values end up in the user's settings, so changing one makes choices saved earlier
// unreadable: an unmatched string loads as the default, as the loading test shows.
TEST(KeepAwakeModel, EnumerationsKeepTheirStoredValuesAndTitles)
{
    // The columns are the case, its stored raw value and its title. For durations the last two are
    // the same text, so rewording a title must not change the raw value along with it.
    test::expectEnumTable<KeepAwakeDuration, const char*>({
        {KeepAwakeDuration::fifteenMinutes, "15 Minutes", "15 Minutes"},
        {KeepAwakeDuration::thirtyMinutes, "30 Minutes", "30 Minutes"},
        {KeepAwakeDuration::oneHour, "1 Hour", "1 Hour"},
        {KeepAwakeDuration::twoHours, "2 Hours", "2 Hours"},
        {KeepAwakeDuration::fourHours, "4 Hours", "4 Hours"},
        {KeepAwakeDuration::eightHours, "8 Hours", "8 Hours"},
        {KeepAwakeDuration::indefinite, "Indefinite", "Indefinite"},
    });
    // Here the stored value and the title differ, so the title can be reworded without touching
    // saved settings.
    test::expectEnumTable<KeepAwakeMode, const char*>({
        {KeepAwakeMode::displayAndSystem, "displayAndSystem", "Display & System"},
        {KeepAwakeMode::systemOnly, "systemOnly", "System Only (Allow Screen Sleep)"},
    });
    test::expectEnumTable<KeepAwakeWiFiTriggerMode, const char*>({
        {KeepAwakeWiFiTriggerMode::off, "Off", "Off"},
        {KeepAwakeWiFiTriggerMode::anyWiFi, "Any Wi-Fi", "Any Wi-Fi"},
        {KeepAwakeWiFiTriggerMode::specificSSIDs, "Specific Wi-Fi (Office / Home)", "Specific Wi-Fi (Office / Home)"},
    });
    test::expectEnumTable<KeepAwakeTriggerMatchMode, const char*>({
        {KeepAwakeTriggerMatchMode::any, "Any Rule", "Any Rule"},
        {KeepAwakeTriggerMatchMode::all, "All Rules", "All Rules"},
    });
    EXPECT_EQ(rawValue(KeepAwakeSessionSource::autoTrigger), "autoTrigger");

    EXPECT_EQ(shortLabel(KeepAwakeDuration::fifteenMinutes), "15m");
    EXPECT_EQ(shortLabel(KeepAwakeDuration::indefinite), QString::fromUtf8("∞"));
    // Intervals are in seconds: 8 × 3600 = 28800.
    EXPECT_EQ(timeInterval(KeepAwakeDuration::eightHours), 28800);
    // An indefinite session has no interval at all, rather than zero or a very large number, so
    // callers must check before using it.
    EXPECT_FALSE(timeInterval(KeepAwakeDuration::indefinite));
    EXPECT_EQ(shortTitle(KeepAwakeMode::displayAndSystem), "Display + System");
    EXPECT_EQ(shortTitle(KeepAwakeMode::systemOnly), "System Only");
}

TEST(KeepAwakeModel, ScheduleWindowsAndText)
{
    // 2024-03-04 is a Monday; times are UTC.
    const auto at = [](const char* iso) { return *Date::fromIso8601(QString::fromLatin1(iso)); };
    // The fields are the on switch, the weekdays, and the start and end in minutes after midnight.
    // Weekdays count from Sunday as 1, so 2 to 6 is Monday to Friday. 1320 is 22:00 and 360 is
    // 06:00; a start later than the end makes the window run over midnight.
    const KeepAwakeSchedule night{true, {2, 3, 4, 5, 6}, 1320, 360};
    // 540 is 09:00 and 1080 is 18:00. The start belongs to the window and the end does not, so
    // 17:59 is inside and 18:00 is outside.
    const KeepAwakeSchedule office{true, {2, 3, 4, 5, 6}, 540, 1080};
    // For a window over midnight, the hours before the end are judged by the day before. Saturday
    // 03:00 is minute 180, before 360, so Friday (6) decides and is in the set; Monday 03:00 looks
    // back to Sunday (1), which is not.
    const struct {
        KeepAwakeSchedule schedule;
        const char* when;
        bool inside;
    } rows[] = {
        {night, "2024-03-08T23:00:00Z", true},  // Friday night
        {night, "2024-03-09T03:00:00Z", true},  // Saturday morning belongs to Friday's window
        {night, "2024-03-04T03:00:00Z", false}, // Monday morning belongs to Sunday: not scheduled
        {night, "2024-03-04T06:00:00Z", false}, // the end is outside
        {office, "2024-03-04T09:00:00Z", true},
        {office, "2024-03-04T17:59:00Z", true},
        {office, "2024-03-04T18:00:00Z", false},
        {office, "2024-03-09T10:00:00Z", false}, // Saturday
        {{true, {1, 2, 3, 4, 5, 6, 7}, 540, 540}, "2024-03-04T09:00:00Z", false}, // empty window
        {{true, {}, 0, 1440}, "2024-03-04T09:00:00Z", false},                    // no weekday
        {{false, {2}, 0, 1440}, "2024-03-04T09:00:00Z", false},                  // switched off
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.schedule.contains(at(row.when), QTimeZone::utc()), row.inside) << row.when;

    // The zone decides the weekday: 23:30 UTC Sunday is Monday 00:30 in Berlin.
    const KeepAwakeSchedule mondays{true, {2}, 0, 60};
    EXPECT_TRUE(mondays.contains(at("2024-03-03T23:30:00Z"), QTimeZone("Europe/Berlin")));
    // In UTC the same instant is minute 1410 of a Sunday, so it misses both the weekday and the
    // window from 0 to 60.
    EXPECT_FALSE(mondays.contains(at("2024-03-03T23:30:00Z"), QTimeZone::utc()));

    EXPECT_EQ(KeepAwakeSchedule::defaultSchedule().summaryText(), QString::fromUtf8("09:00–18:00"));
    // 75 minutes is 01:15 and 1439 is 23:59. The summary gives the times even when the schedule is
    // switched off and has no weekdays.
    EXPECT_EQ((KeepAwakeSchedule{false, {}, 75, 1439}.summaryText()), QString::fromUtf8("01:15–23:59"));
}

TEST(KeepAwakeModel, RecordsReadAndWriteTheirJson)
{
    const KeepAwakeSchedule schedule{true, {1, 7}, 60, 120};
    EXPECT_EQ(json::fromBytes<KeepAwakeSchedule>(json::toBytes(schedule)), schedule);
    // The weekdays arrive as 3, 2 and still equal {2, 3}, so their order in the file carries no
    // meaning. The unknown member "other" is ignored instead of making the record fail.
    EXPECT_EQ(json::fromBytes<KeepAwakeSchedule>(
                  R"({"isEnabled":true,"weekdays":[3,2],"startMinutes":1,"endMinutes":2,"other":0})"),
              (KeepAwakeSchedule{true, {2, 3}, 1, 2}));
    // endMinutes is missing here; an incomplete schedule is refused as a whole, not completed with
    // a default.
    EXPECT_THROW(json::fromBytes<KeepAwakeSchedule>(R"({"isEnabled":true,"weekdays":[2],"startMinutes":1})"),
                 DecodeError);
    const KeepAwakeAppTarget editor{QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor")};
    EXPECT_EQ(json::fromBytes<KeepAwakeAppTarget>(json::toBytes(editor)), editor);
    // A name alone is not enough to identify an application, so a target without its identifier is
    // refused.
    EXPECT_THROW(json::fromBytes<KeepAwakeAppTarget>(R"({"name":"x"})"), DecodeError);

    // The id joins the first three fields with underscores and keeps spaces as they are, so a
    // change in any of the three gives a different id.
    EXPECT_EQ((SleepBlockerItem{412, QStringLiteral("Music"), QStringLiteral("Playing audio"), {}, {}}.id()),
              "412_Music_Playing audio");
}

TEST(KeepAwakeSettings, AnEmptyStoreGivesTheDefaultsAndWritesNothing)
{
    KeepAwakeRig rig;
    // Holding the controller as const limits the test to getters, so anything written to the store
    // must come from construction.
    const KeepAwakeController& c = rig.make();
    EXPECT_EQ(c.preferredMode(), KeepAwakeMode::displayAndSystem);
    EXPECT_EQ(c.activeMode(), KeepAwakeMode::displayAndSystem);
    EXPECT_TRUE(c.batterySafeguardEnabled());
    EXPECT_EQ(c.batterySafeguardThreshold(), 20);
    EXPECT_FALSE(c.disableOnPowerUnplug() || c.disableOnScreenLock() || c.presenceGuardEnabled()
                 || c.driveAliveEnabled() || c.externalDisplayTriggerEnabled() || c.cpuTriggerEnabled()
                 || c.networkTriggerEnabled());
    EXPECT_EQ(c.cpuTriggerThresholdPercent(), 40);
    EXPECT_EQ(c.networkTriggerThresholdMBps(), 1);
    EXPECT_EQ(c.wifiTriggerMode(), KeepAwakeWiFiTriggerMode::off);
    EXPECT_EQ(c.triggerMatchMode(), KeepAwakeTriggerMatchMode::any);
    EXPECT_EQ(c.schedule(), KeepAwakeSchedule::defaultSchedule());
    EXPECT_TRUE(c.watchedWiFiSSIDs().isEmpty() && c.watchedApps().isEmpty() && c.manualApps().isEmpty());
    EXPECT_FALSE(c.isActive());
    // With no remaining time, application or trigger reason to show, the text falls back to
    // "Active" even though no session runs; callers have to check isActive first.
    EXPECT_EQ(c.formattedRemainingTime(), "Active");
    // Flushing first and then reading the file through a separate QSettings object makes sure that
    // no write is still waiting in memory.
    rig.settings.synchronize();
    EXPECT_TRUE(QSettings(rig.settings.filePath(), QSettings::IniFormat).allKeys().isEmpty());
    EXPECT_TRUE(rig.posted.isEmpty());
}

TEST(KeepAwakeSettings, StoredValuesLoadWithinTheirRangesWithoutBeingWrittenBack)
{
    // A stored threshold of zero or less counts as not set and gives the default (0 becomes 20,
    // -1.0 becomes 40). A positive one is moved to the nearest limit (3 becomes 5, 80 becomes 50).
    // Raw values must match exactly, including case, and unreadable JSON gives the default
    // schedule or an empty list.
    const struct {
        const char* key;
        QVariant stored;
        // Wrapping each getter's result in a QVariant lets integers, doubles, strings and booleans
        // share one table.
        std::function<QVariant(const KeepAwakeController&)> read;
        QVariant loaded;
    } rows[] = {
        {KeepAwakeController::batterySafeguardThresholdKey, 3, [](auto& c) { return QVariant(c.batterySafeguardThreshold()); }, 5},
        {KeepAwakeController::batterySafeguardThresholdKey, 0, [](auto& c) { return QVariant(c.batterySafeguardThreshold()); }, 20},
        {KeepAwakeController::batterySafeguardThresholdKey, 80, [](auto& c) { return QVariant(c.batterySafeguardThreshold()); }, 50},
        {KeepAwakeController::cpuTriggerThresholdKey, 5.0, [](auto& c) { return QVariant(c.cpuTriggerThresholdPercent()); }, 10.0},
        {KeepAwakeController::cpuTriggerThresholdKey, 120.0, [](auto& c) { return QVariant(c.cpuTriggerThresholdPercent()); }, 95.0},
        {KeepAwakeController::cpuTriggerThresholdKey, -1.0, [](auto& c) { return QVariant(c.cpuTriggerThresholdPercent()); }, 40.0},
        {KeepAwakeController::networkTriggerThresholdKey, 0.05, [](auto& c) { return QVariant(c.networkTriggerThresholdMBps()); }, 0.2},
        {KeepAwakeController::networkTriggerThresholdKey, 0.0, [](auto& c) { return QVariant(c.networkTriggerThresholdMBps()); }, 1.0},
        {KeepAwakeController::networkTriggerThresholdKey, 500.0, [](auto& c) { return QVariant(c.networkTriggerThresholdMBps()); }, 100.0},
        {KeepAwakeController::wifiTriggerModeKey, "any wi-fi", [](auto& c) { return QVariant(rawValue(c.wifiTriggerMode())); }, "Off"},
        {KeepAwakeController::wifiTriggerModeKey, "Any Wi-Fi", [](auto& c) { return QVariant(rawValue(c.wifiTriggerMode())); }, "Any Wi-Fi"},
        {KeepAwakeController::triggerMatchModeKey, "all", [](auto& c) { return QVariant(rawValue(c.triggerMatchMode())); }, "Any Rule"},
        {KeepAwakeController::triggerMatchModeKey, "All Rules", [](auto& c) { return QVariant(rawValue(c.triggerMatchMode())); }, "All Rules"},
        {KeepAwakeController::preferredModeKey, "SystemOnly", [](auto& c) { return QVariant(rawValue(c.preferredMode())); }, "displayAndSystem"},
        {KeepAwakeController::preferredModeKey, "systemOnly", [](auto& c) { return QVariant(rawValue(c.activeMode())); }, "systemOnly"},
        {KeepAwakeController::scheduleKey, QByteArray("{not json"), [](auto& c) { return QVariant(c.schedule() == KeepAwakeSchedule::defaultSchedule()); }, true},
        {KeepAwakeController::watchedAppsKey, QByteArray(R"([{"name":"no id"}])"), [](auto& c) { return QVariant(static_cast<int>(c.watchedApps().size())); }, 0},
        {KeepAwakeController::batterySafeguardEnabledKey, false, [](auto& c) { return QVariant(c.batterySafeguardEnabled()); }, false},
    };
    for (const auto& row : rows) {
        KeepAwakeRig rig;
        // The value must be in the store before make(), because the controller reads its settings
        // while it is constructed.
        rig.settings.setValue(key(row.key), row.stored);
        const KeepAwakeController& c = rig.make();
        EXPECT_EQ(row.read(c), row.loaded) << row.key << " " << row.stored.toString().toStdString();
        // The store must still hold the raw value, for example 3 and not the 5 it was loaded as.
        EXPECT_EQ(rig.settings.object(key(row.key)), row.stored) << "loading never writes back";
    }
}

TEST(KeepAwakeSettings, SettersStoreAtOnceAndClampNumbers)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    int changes = 0;
    QObject::connect(&c, &KeepAwakeController::settingsChanged, [&] { ++changes; });

    // Passing 0 to the setter gives the lower limit 5, unlike a stored 0, which loads as the
    // default 20.
    c.setBatterySafeguardThreshold(0);
    EXPECT_EQ(c.batterySafeguardThreshold(), 5);
    EXPECT_EQ(rig.settings.integer(key(KeepAwakeController::batterySafeguardThresholdKey)), 5);
    // NaN compares false with every number, so a range check can easily let it through; here it
    // must come out as the upper limit, 95, and be stored as that.
    c.setCpuTriggerThresholdPercent(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(c.cpuTriggerThresholdPercent(), 95);
    c.setNetworkTriggerThresholdMBps(0.01);
    EXPECT_EQ(rig.settings.doubleValue(key(KeepAwakeController::networkTriggerThresholdKey)), 0.2);
    c.setPreferredMode(KeepAwakeMode::systemOnly);
    EXPECT_EQ(rig.settings.string(key(KeepAwakeController::preferredModeKey)), "systemOnly");
    c.setWifiTriggerMode(KeepAwakeWiFiTriggerMode::specificSSIDs);
    EXPECT_EQ(rig.settings.string(key(KeepAwakeController::wifiTriggerModeKey)), "Specific Wi-Fi (Office / Home)");
    const KeepAwakeSchedule schedule{true, {2}, 60, 120};
    c.setSchedule(schedule);
    // The schedule is kept as JSON bytes under a single key, so it is decoded before comparing.
    EXPECT_EQ(json::fromBytes<KeepAwakeSchedule>(*rig.settings.data(key(KeepAwakeController::scheduleKey))), schedule);
    // Six setters were called and each moved its setting away from the default, so each announced
    // one change.
    EXPECT_EQ(changes, 6);
    c.setDisableOnScreenLock(false); // same value: stored, nothing announced
    // The value equals the default, yet the key now exists in the store: a choice made by the user
    // is recorded even when it changes nothing.
    EXPECT_TRUE(rig.settings.hasStoredValue(key(KeepAwakeController::disableOnScreenLockKey)));
    EXPECT_EQ(changes, 6);

    // A second controller over the same store reads everything back.
    KeepAwakeController again(rig.settings, rig.notifications, rig.dependencies());
    // This controller shares only the store with the first, so these values prove what was
    // written, including the clamped ones.
    EXPECT_EQ(again.batterySafeguardThreshold(), 5);
    EXPECT_EQ(again.cpuTriggerThresholdPercent(), 95);
    EXPECT_EQ(again.networkTriggerThresholdMBps(), 0.2);
    EXPECT_EQ(again.preferredMode(), KeepAwakeMode::systemOnly);
    EXPECT_EQ(again.wifiTriggerMode(), KeepAwakeWiFiTriggerMode::specificSSIDs);
    EXPECT_EQ(again.schedule(), schedule);
}

TEST(KeepAwakeSettings, TheTelemetryNeedIsAnnouncedOnlyWhenItChanges)
{
    KeepAwakeRig rig;
    KeepAwakeController& c = rig.make();
    const QString name = QString::fromLatin1(KeepAwakeController::telemetryNeedsChangedNotification);
    EXPECT_EQ(name, "Quorvel.KeepAwakeTelemetryNeedsChanged");

    EXPECT_FALSE(c.needsTelemetryEvaluation()) << "the safeguard alone needs samples only during a session";
    c.setCpuTriggerEnabled(true);
    EXPECT_EQ(rig.posted, QStringList{name});
    // Neither call alters the need: the first repeats the current value, and the screen lock
    // arrives as a session event, not in a telemetry sample.
    c.setCpuTriggerEnabled(true);
    c.setDisableOnScreenLock(true);
    EXPECT_EQ(rig.posted.size(), 1);
    c.setCpuTriggerEnabled(false);
    EXPECT_EQ(rig.posted.size(), 2);

    // The CPU trigger is off again, so the need now comes from the running session together with
    // the battery safeguard, which is on by default.
    c.enable(KeepAwakeDuration::indefinite);
    EXPECT_TRUE(c.needsTelemetryEvaluation());
    EXPECT_EQ(rig.posted.size(), 3);
    c.disable();
    EXPECT_FALSE(c.needsTelemetryEvaluation());
    EXPECT_EQ(rig.posted.size(), 4);
}

} // namespace
} // namespace quorvel
