#pragma once

#include "Quorvel/App/KitGraph.h"

#include "QuorvelKit/Stores/SpeedTestHistoryRecord.h"
#include "QuorvelKit/Telemetry/TelemetrySubscription.h"

#include <QDate>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

class DataPlanNotifier;
class DataPlanPreferencesStore;
class InstantSpeedTest;
class NetworkUsageViewModel;
class SheetPresenter;

// The data plan's part of the program: the plan's store (over the recorded
// daily usage, the shared folder's writer and the widgets' reload), the
// plan-limit notifier (over the desktop's notifications), the daily usage the
// data-plan screens share, and those screens. Once started it publishes the
// data-plan widget's snapshot, and again at each new day, so the widget
// shows the cycle whether or not the screen was ever opened. While the 80 %
// or 100 % notice is switched on it is fed the telemetry engine's snapshots
// and looks at the cycle's use again (at most once a minute), so the notices
// come whether or not the screen is open. Made with the root over the kit
// graph; the screens' factory makes the screen through it.
class DataPlanAssembly {
public:
    // The longest wait between two looks at the date (a machine that slept
    // past midnight publishes within this once it wakes).
    static constexpr int dayCheckMs = 60 * 60 * 1000;

    explicit DataPlanAssembly(const KitGraph& kit);
    ~DataPlanAssembly();
    DataPlanAssembly(const DataPlanAssembly&) = delete;
    DataPlanAssembly& operator=(const DataPlanAssembly&) = delete;

    // The most often the cycle's use is read again for the notices.
    static constexpr double noticeCheckSeconds = 60;
    // Posted when needsTelemetry() changes.
    static constexpr const char* telemetryNeedsChangedNotification = "Quorvel.DataPlanTelemetryNeedsChanged";

    // Publishes now, then at each new day, and watches the use for the
    // notices while they are on. In the launch sequence.
    void start();
    // A notice is switched on and there is recorded use to watch: the
    // program samples for it with the windows hidden.
    bool needsTelemetry() const;

    DataPlanPreferencesStore& store() const { return *m_store; }
    DataPlanNotifier& notifier() const { return *m_notifier; }

    using MakeSpeedTestDetail = std::function<QWidget*(const SpeedTestHistoryRecord&, std::function<void()> close)>;
    // The data-plan screen, its sheets over `sheets`, its speed test the program's.
    QWidget* makeTab(SheetPresenter& sheets, InstantSpeedTest& speedTest, MakeSpeedTestDetail makeDetail);

private:
    void armDayTimer();
    // Looks, off the main thread, whether this computer has a modem, and
    // tells the store: without one and with no plan of the user's, there is
    // no plan.
    void lookForModem();
    // Holds the snapshot feed while a notice is on, and drops it otherwise.
    void updateNoticeFeed();
    // Reads the cycle's use again and posts what is due.
    void checkNotices();

    const KitGraph& m_kit;
    std::unique_ptr<DataPlanPreferencesStore> m_store;
    std::unique_ptr<DataPlanNotifier> m_notifier;
    std::unique_ptr<NetworkUsageViewModel> m_usage;
    QTimer m_dayTimer;
    QDate m_publishedDay;
    std::optional<Date> m_lastNoticeCheck;
    bool m_lastNeed = false;
    // Last: it goes before what its handler uses.
    TelemetrySubscription m_noticeFeed;
};

} // namespace quorvel
