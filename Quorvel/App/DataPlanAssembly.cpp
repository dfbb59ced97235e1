/*
 * Wires the data plan's store, limit notifier and daily usage model over the kit graph, and drives
 * them by a timer, a signal and telemetry. start() looks for a modem on a pool thread, publishes
 * the widget snapshot, arms the day timer and then lets preference changes decide whether
 * telemetry is subscribed to. While it is, snapshots lead to checkNotices(), which reads the usage
 * again at a limited rate and hands the cycle's figures to the notifier. makeTab() builds the
 * screen over the same three objects, so screen and notices work from one plan and one usage
 * model.
 */
#include "Quorvel/App/DataPlanAssembly.h"

#include "Quorvel/DataPlan/DataPlanLog.h"
#include "Quorvel/DataPlan/DataPlanNotifier.h"
#include "Quorvel/DataPlan/DataPlanPreferencesStore.h"
#include "Quorvel/DataPlan/DataPlanTabFigures.h"
#include "Quorvel/DataPlan/DataPlanTabView.h"
#include "Quorvel/Parts/NetworkUsageViewModel.h"

#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Network/MobileBroadbandPresence.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/NetworkSessionStore.h"
#include "QuorvelKit/Stores/PassRecorder.h"
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceTypeMonitor.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"

#include <QDateTime>
#include <QtConcurrent/QtConcurrentRun>
#include <QTimeZone>

#include <algorithm>
#include <utility>

namespace quorvel {
namespace {

QTimeZone localCalendar()
{
    // Handed on as a function, not as a value, so the zone can be asked for afresh at each use.
    return QTimeZone::systemTimeZone();
}

} // namespace

DataPlanAssembly::DataPlanAssembly(const KitGraph& kit) : m_kit(kit)
{
    // Without a recorder (a copy of the program that does not record) no use is counted.
    const auto dailyTotals = [recorder = kit.recorder](int days) {
        // The lambda holds its own share of the recorder, and the store and the usage model each
        // get a copy of the lambda, so both count from one source.
        return recorder ? recorder->networkDailyTotals(days) : QtFuture::makeReadyFuture(QList<DailyNetworkUsagePoint>{});
    };
    DataPlanPreferencesStore::Dependencies store;
    store.dailyTotals = dailyTotals;
    store.writer = kit.writer;
    store.widgets = kit.widgets;
    store.clock = &Date::now;
    store.calendar = &localCalendar;
    m_store = std::make_unique<DataPlanPreferencesStore>(*kit.settings, std::move(store));
    m_notifier = std::make_unique<DataPlanNotifier>(*kit.settings, DataPlanNotifier::Dependencies{kit.notifier, &localCalendar});
    m_usage = std::make_unique<NetworkUsageViewModel>(dailyTotals);
    m_dayTimer.setSingleShot(true);
    // The timer also fires within a day, so the date is compared first and an hourly tick on the
    // same day publishes nothing. It is single-shot and armed again on each tick, because the wait
    // to midnight has to be worked out anew.
    QObject::connect(&m_dayTimer, &QTimer::timeout, &m_dayTimer, [this] {
        if (QDate::currentDate() != m_publishedDay) {
            m_publishedDay = QDate::currentDate();
            m_store->refreshWidgetSnapshot();
        }
        armDayTimer();
    });
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
DataPlanAssembly::~DataPlanAssembly() = default;

void DataPlanAssembly::lookForModem()
{
    LinuxDBusClient* dbus = m_kit.dbus.get();
    if (!dbus) {
        m_store->setMobileBroadband(false);
        return;
    }
    whenFinished(QtConcurrent::run([dbus] { return MobileBroadbandPresence::hasModem(*dbus, LinuxDBusClient::defaultTimeoutMs); }),
                 m_store.get(), [this](const QFuture<bool>& found) {
                     // result() needs a result to be there, so cancellation and an empty future
                     // are ruled out first; both count as no modem.
                     const bool present = !found.isCanceled() && found.resultCount() > 0 && found.result();
                     qCDebug(lcDataPlan) << "mobile broadband hardware:" << present;
                     m_store->setMobileBroadband(present);
                 });
}

// To be called once: a second call would connect preferencesChanged again, and each change would
// then run updateNoticeFeed() twice.
void DataPlanAssembly::start()
{
    m_publishedDay = QDate::currentDate();
    lookForModem();
    m_store->refreshWidgetSnapshot();
    armDayTimer();
    QObject::connect(m_store.get(), &DataPlanPreferencesStore::preferencesChanged, m_store.get(),
                     [this] { updateNoticeFeed(); });
    // The signal only tells of later changes, so a notice already switched on at launch is picked
    // up by this direct call.
    updateNoticeFeed();
}

bool DataPlanAssembly::needsTelemetry() const
{
    const std::optional<DataPlanPreferences> plan = m_store->plan();
    return m_kit.recorder && plan && DataPlanNotifier::isWatching(*plan);
}

void DataPlanAssembly::updateNoticeFeed()
{
    const bool need = needsTelemetry();
    // std::exchange stores the new need and returns the old one, so the notification goes out only
    // on a change. The first comparison is with false: a launch without a watched plan posts
    // nothing.
    if (need != std::exchange(m_lastNeed, need))
        NotificationCenter::shared().post(QString::fromLatin1(telemetryNeedsChangedNotification));
    if (!need) {
        m_noticeFeed = TelemetrySubscription();
        return;
    }
    // A switch turned on looks at the cycle at once.
    m_lastNoticeCheck.reset();
    checkNotices();
    // Preferences can change while the need stays true; the running subscription is then kept
    // instead of adding another.
    if (!m_noticeFeed.isActive())
        m_noticeFeed = m_kit.engine->subscribe(m_store.get(), [this](const TelemetrySnapshot&) { checkNotices(); });
}

void DataPlanAssembly::checkNotices()
{
    const Date now = Date::now();
    // With 60 s between checks, one made at 100 s turns away a snapshot at 130 s (30 < 60) and
    // lets one at 160 s through.
    if (m_lastNoticeCheck && now.secondsSince(*m_lastNoticeCheck) < noticeCheckSeconds)
        return;
    // Stamped before the read starts, so snapshots that arrive while it runs do not start more
    // reads.
    m_lastNoticeCheck = now;
    whenFinished(m_usage->refresh(DataPlanPreferencesStore::usageDays), m_store.get(), [this](const QFuture<void>&) {
        // The plan is read again here, since it may have been removed or its notices switched off
        // while the usage was being read.
        const std::optional<DataPlanPreferences> plan = m_store->plan();
        if (!plan || !DataPlanNotifier::isWatching(*plan))
            return;
        const DataPlanPreferences& preferences = *plan;
        const DataPlanTabFigures figures = DataPlanTabFigures::make(preferences, m_usage->days(), Date::now(), localCalendar());
        m_notifier->evaluate(preferences, figures.cycleStart, figures.usedFraction);
    });
}

void DataPlanAssembly::armDayTimer()
{
    // A moment past the next midnight, or in an hour when that comes first.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight = now.date().addDays(1).startOfDay();
    const qint64 untilMidnight = now.msecsTo(midnight) + 1000;
    // At 23:30 the wait is 1,800,000 + 1000 ms and is used as it is; at 10:00 it would be 14 hours
    // and is cut to dayCheckMs, 3,600,000 ms. The upper bound also keeps the value within int.
    m_dayTimer.start(int(std::clamp<qint64>(untilMidnight, 1000, dayCheckMs)));
}

QWidget* DataPlanAssembly::makeTab(SheetPresenter& sheets, InstantSpeedTest& speedTest, MakeSpeedTestDetail makeDetail)
{
    const KitGraph& k = m_kit;
    // A modem plugged in since the last look counts once the screen opens.
    lookForModem();
    DataPlanTabModel::Dependencies model{*m_store, *m_notifier, *m_usage, &Date::now, &localCalendar, k.writer != nullptr};
    // Filled by position, so the order must follow the struct's declaration; the empty places are
    // for functions, which are set by name below.
    SpeedTestSection::Dependencies section{speedTest, *m_store, *k.settings, sheets, {}, {}, {}, {}, std::move(makeDetail), {}};
    // k is itself a reference, so capturing it by reference reaches the kit graph and not this
    // call's local name. The graph must outlive the view.
    section.currentConnection = [&k] { return ActiveNetworkIdentifier::currentConnection(*k.path, *k.wifi); };
    section.resolvedConnection = [&k] { return ActiveNetworkIdentifier::resolvedConnection(*k.path, *k.wifi); };
    // NetworkManager's word on the primary connection, as last read.
    section.isMetered = [&k] {
        const std::optional<NetworkPath> path = k.interfaceTypes->currentPath();
        return path && path->metered;
    };
    section.speedTests = [sessions = k.networkSessions.get()] {
        return sessions ? sessions->getSpeedTests() : QtFuture::makeReadyFuture(QList<SpeedTestHistoryRecord>{});
    };
    section.service = [settings = k.settings] { return NetworkSpeedTester::serviceURL(*settings); };
    return new DataPlanTabView(std::move(model), std::move(section));
}

} // namespace quorvel
