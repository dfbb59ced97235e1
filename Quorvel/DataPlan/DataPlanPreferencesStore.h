#pragma once

#include "QuorvelKit/Foundation/DailyNetworkUsagePoint.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Stores/DataPlanPreferences.h"
#include "QuorvelKit/Stores/SharedDataPlanSnapshot.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class AppGroupWriter;
class Settings;
class WidgetReloadService;

// The user's cellular data plan for the data-plan screens: kept in the
// settings under "dataPlanPreferences" (the plan's JSON as a data blob) and
// summed up for the data-plan widget in the shared file
// "shared_data_plan_snapshot.json", after which the widgets of the kind
// "DataPlanWidget" are asked to reload.
//
// Loading: a missing blob, one that does not decode (missing key, wrong type)
// or a plan size that is not a finite number in 0 < size <= 1,000,000 GB
// gives the whole default plan (20 GB, start day 1, both warnings off,
// automatic carrier); the stored blob stays as it is until the next update().
//
// The plan in force (plan()) is the user's: the one stored, or the one handed
// to update(). Without one, the default plan stands in only on a computer
// with mobile broadband; on one without a modem (or before the hardware is
// known) there is no plan: nothing is figured against a size nobody chose, and
// a publication removes the widget's file, so the widget says no plan is set
// up. preferences() still holds the default then, as the values the settings
// start from.
//
// A publication asks for the last 32 days of usage (a 31-day cycle still has
// its first day among them), then works out the figures from the preferences
// current when the usage arrives. Publications may overlap; one that finishes
// after a newer one has written its file is dropped, so the file never goes
// back to older figures.
//
// Main thread only.
class DataPlanPreferencesStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* widgetKind = "DataPlanWidget";
    static constexpr int usageDays = 32;
    static constexpr int averageDays = 7;
    static constexpr double largestPlanSizeGB = 1000000.0;

    struct Dependencies {
        // The daily usage of the last `days` days, oldest first (the engine's
        // networkDailyTotals). A cancelled or failed read counts as no usage.
        std::function<QFuture<QList<DailyNetworkUsagePoint>>(int days)> dailyTotals;
        // The shared folder's writer; none in a copy of the program that does
        // not record, which then leaves the file alone.
        std::shared_ptr<const AppGroupWriter> writer;
        // None: no reload is asked for.
        std::shared_ptr<WidgetReloadService> widgets;
        std::function<Date()> clock;
        std::function<QTimeZone()> calendar;
        // What is known of a modem from the start; absent until setMobileBroadband().
        std::optional<bool> mobileBroadband;
    };

    DataPlanPreferencesStore(Settings& settings, Dependencies dependencies, QObject* parent = nullptr);

    const DataPlanPreferences& preferences() const { return m_preferences; }
    // The plan the figures, the widget and the notices work from; absent when
    // the user set none and this computer has no mobile broadband.
    std::optional<DataPlanPreferences> plan() const;
    // Whether the plan is one the user stored or set.
    bool isUserPlan() const { return m_userPlan; }
    // Absent until the hardware was looked at.
    std::optional<bool> hasMobileBroadband() const { return m_mobileBroadband; }
    // What the look at the hardware found; when that changes the plan in
    // force, preferencesChanged and a new publication follow.
    void setMobileBroadband(bool present);
    // Changes what the screens show; neither saves nor publishes.
    // preferencesChanged only when the value differs.
    void setPreferences(const DataPlanPreferences& preferences);

    // How every screen hands back an edit: sets, saves and publishes, even
    // when the value did not change. The publication runs later; the call
    // returns at once.
    void update(const DataPlanPreferences& preferences);
    // Publishes again without changing or saving anything.
    void refreshWidgetSnapshot();
    // Finishes once the snapshot is written (or dropped, or not writable).
    QFuture<void> publishWidgetSnapshot();

    static DataPlanPreferences defaultPreferences();
    // The stored plan; absent when nothing usable is stored.
    static std::optional<DataPlanPreferences> loadPreferences(const Settings& settings);
    // Stores nothing when the plan cannot be encoded (a size that is not a number).
    static void savePreferences(Settings& settings, const DataPlanPreferences& preferences);
    static bool isUsablePlanSize(double planSizeGB);

    // The widget's figures for `preferences` and the usage points at `now`.
    static SharedDataPlanSnapshot makeSnapshot(const DataPlanPreferences& preferences,
                                               const QList<DailyNetworkUsagePoint>& points, Date now,
                                               const QTimeZone& calendar);

signals:
    void preferencesChanged();
    // After each publication that was not dropped, whether or not the file
    // could be written.
    void widgetSnapshotPublished(const quorvel::SharedDataPlanSnapshot& snapshot);
    // After a publication with no plan in force removed the widget's file.
    void widgetSnapshotWithdrawn();

private:
    void finishPublication(quint64 ticket, const QList<DailyNetworkUsagePoint>& points);

    Settings& m_settings;
    Dependencies m_deps;
    DataPlanPreferences m_preferences;
    bool m_userPlan = false;
    std::optional<bool> m_mobileBroadband;
    quint64 m_publicationsStarted = 0;
    quint64 m_newestWritten = 0;
};

} // namespace quorvel
