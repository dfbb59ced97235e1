/*
 * Holds the plan being edited, decides whether it is in force and turns it, together with the
 * daily usage, into the widget's snapshot. An edit goes through update(), which changes the value,
 * saves it and starts a publication. The publication reads usage asynchronously, and
 * finishPublication() then either writes the file or removes it, depending on plan() at that
 * moment. Numbered tickets keep overlapping publications in order.
 */
#include "Quorvel/DataPlan/DataPlanPreferencesStore.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelKit/Foundation/FiniteJson.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/BillingCycle.h"
#include "QuorvelKit/Stores/DataPlanProjection.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"
#include "QuorvelKit/Stores/WidgetReloadService.h"

#include <QPromise>

#include <cmath>
#include <utility>

namespace quorvel {

// m_mobileBroadband is read from m_deps because `dependencies` has been moved from by then. That
// relies on m_deps being declared before it in the class.
DataPlanPreferencesStore::DataPlanPreferencesStore(Settings& settings, Dependencies dependencies, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_deps(std::move(dependencies)),
      m_preferences(defaultPreferences()),
      m_mobileBroadband(m_deps.mobileBroadband)
{
    Q_ASSERT(m_deps.dailyTotals && m_deps.clock && m_deps.calendar);
    // Only a plan that loads counts as the user's; otherwise the default set above stays and
    // plan() depends on the modem. Nothing is published here, so the owner starts the first
    // publication.
    if (const auto stored = loadPreferences(settings)) {
        m_preferences = *stored;
        m_userPlan = true;
    }
}

std::optional<DataPlanPreferences> DataPlanPreferencesStore::plan() const
{
    if (m_userPlan || m_mobileBroadband.value_or(false))
        return m_preferences;
    return std::nullopt;
}

void DataPlanPreferencesStore::setMobileBroadband(bool present)
{
    // What matters is whether a plan exists before and after, not whether the flag changed. From
    // unknown to false there is none either way and nothing is emitted; from unknown to true the
    // default plan comes into force and is published. With a user's plan neither makes a
    // difference.
    const bool hadPlan = plan().has_value();
    m_mobileBroadband = present;
    if (plan().has_value() == hadPlan)
        return;
    emit preferencesChanged();
    refreshWidgetSnapshot();
}

DataPlanPreferences DataPlanPreferencesStore::defaultPreferences()
{
    return DataPlanPreferences(20, 1, false, false, std::nullopt);
}

bool DataPlanPreferencesStore::isUsablePlanSize(double planSizeGB)
{
    return std::isfinite(planSizeGB) && planSizeGB > 0 && planSizeGB <= largestPlanSizeGB;
}

std::optional<DataPlanPreferences> DataPlanPreferencesStore::loadPreferences(const Settings& settings)
{
    const std::optional<QByteArray> stored = settings.data(QString::fromLatin1(DataPlanPreferences::settingsKey));
    if (!stored)
        return std::nullopt;
    try {
        const auto decoded = json::fromBytes<DataPlanPreferences>(*stored);
        // A blob can decode well and still hold a size such as 0 or -5, so the range is checked
        // apart from the decoding.
        if (!isUsablePlanSize(decoded.planSizeGB))
            return std::nullopt;
        return decoded;
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

void DataPlanPreferencesStore::savePreferences(Settings& settings, const DataPlanPreferences& preferences)
{
    const std::optional<QByteArray> encoded = encodeFiniteJson(preferences.toJson());
    // If encoding fails, the blob saved earlier stays in the settings.
    if (encoded)
        settings.setValue(QString::fromLatin1(DataPlanPreferences::settingsKey), *encoded);
}

void DataPlanPreferencesStore::setPreferences(const DataPlanPreferences& preferences)
{
    const bool changed = !(m_preferences == preferences);
    m_preferences = preferences;
    if (changed)
        emit preferencesChanged();
}

void DataPlanPreferencesStore::update(const DataPlanPreferences& preferences)
{
    // Set before any signal goes out, so a slot that calls plan() already gets the user's plan.
    const bool wasUserPlan = std::exchange(m_userPlan, true);
    // Covers the one case setPreferences() cannot see: the user confirms the default 20 GB without
    // a modem, so the values are equal but a plan now exists. With a modem the default was already
    // in force, and with different values setPreferences() emits, so preferencesChanged is emitted
    // at most once per call.
    if (!wasUserPlan && m_preferences == preferences && !m_mobileBroadband.value_or(false))
        emit preferencesChanged(); // the same values, but now a plan where there was none
    setPreferences(preferences);
    savePreferences(m_settings, preferences);
    refreshWidgetSnapshot();
}

void DataPlanPreferencesStore::refreshWidgetSnapshot()
{
    publishWidgetSnapshot();
}

QFuture<void> DataPlanPreferencesStore::publishWidgetSnapshot()
{
    // Tickets count from 1 while m_newestWritten begins at 0, so the first publication to finish
    // always gets through.
    const quint64 ticket = ++m_publicationsStarted;
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    // The result is read only when there is one, since result() on a future without any has
    // nothing to return. It also rethrows an exception stored by the read, hence the catch. `done`
    // finishes in each of these cases, also when the ticket is dropped.
    whenFinished(m_deps.dailyTotals(usageDays), this,
                 [this, ticket, done](const QFuture<QList<DailyNetworkUsagePoint>>& read) {
                     QList<DailyNetworkUsagePoint> points;
                     try {
                         if (!read.isCanceled() && read.resultCount() > 0)
                             points = read.result();
                     } catch (...) {
                         // A store that cannot be read counts as no usage.
                     }
                     finishPublication(ticket, points);
                     done->finish();
                 });
    return done->future();
}

void DataPlanPreferencesStore::finishPublication(quint64 ticket, const QList<DailyNetworkUsagePoint>& points)
{
    // A newer publication already wrote figures at least as fresh as these.
    if (ticket < m_newestWritten)
        return;
    // Set before the plan is looked at, so a removal counts as well. If tickets 1 and 2 overlap
    // and 2 finishes first, this becomes 2 and ticket 1 then returns above without touching the
    // file.
    m_newestWritten = ticket;
    // The preferences as they are now, not as they were when the usage was asked for.
    const std::optional<DataPlanPreferences> inForce = plan();
    if (!inForce) {
        // No plan: the widget's file goes, so the widget shows none rather than a made-up size.
        if (m_deps.writer)
            m_deps.writer->remove(QString::fromLatin1(SharedDataPlanSnapshot::fileName));
        if (m_deps.widgets)
            m_deps.widgets->reloadTimelines(QString::fromLatin1(widgetKind));
        emit widgetSnapshotWithdrawn();
        return;
    }
    const SharedDataPlanSnapshot snapshot = makeSnapshot(*inForce, points, m_deps.clock(), m_deps.calendar());
    if (m_deps.writer)
        SharedDataPlanSnapshot::write(*m_deps.writer, snapshot);
    // Asked for after every write attempt, whether or not it succeeded.
    if (m_deps.widgets)
        m_deps.widgets->reloadTimelines(QString::fromLatin1(widgetKind));
    emit widgetSnapshotPublished(snapshot);
}

SharedDataPlanSnapshot DataPlanPreferencesStore::makeSnapshot(const DataPlanPreferences& preferences,
                                                              const QList<DailyNetworkUsagePoint>& points, Date now,
                                                              const QTimeZone& calendar)
{
    const qint64 startDay = preferences.billingCycleStartDay;
    // One `now` and one calendar serve all the figures, so they describe the same moment and
    // cycle.
    const Date cycleStart = BillingCycle::currentCycleStart(startDay, now, calendar);
    const qint64 cellular = NetworkUsageSummary::cellularTotal(points, cycleStart, now);
    const qint64 wifi = NetworkUsageSummary::wifiTotal(points, cycleStart, now);
    // Takes averageDays (7) instead of the cycle's start, so the average does not depend on the
    // billing day and is not cut short early in a cycle. usageDays has to stay at least as large.
    const double average = NetworkUsageSummary::averageDailyCellular(points, averageDays, now, calendar);
    SharedDataPlanSnapshot snapshot;
    snapshot.capturedAt = now;
    snapshot.planSizeGB = preferences.planSizeGB;
    snapshot.usedCellularBytes = cellular;
    snapshot.usedWifiBytes = wifi;
    snapshot.billingCycleStartDay = startDay; // as stored: the widget shows the user's day
    snapshot.daysRemainingInCycle = BillingCycle::daysRemaining(startDay, now, calendar);
    snapshot.daysUntilLimitProjection = DataPlanProjection::daysUntilLimit(cellular, preferences.planSizeBytes(), average);
    snapshot.carrierName = preferences.cellularCarrierName;
    return snapshot;
}

} // namespace quorvel
