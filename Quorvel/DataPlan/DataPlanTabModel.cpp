/*
 * Joins the plan store, the notifier and the usage model into one changed() signal for the screen.
 * Nothing is cached here: figures() asks the store, the usage, the clock and the calendar anew at
 * each call, so a listener redraws by calling it again. New usage days go through the limit check
 * and the widget snapshot before changed() goes out, while a store or loading change is only
 * passed on.
 */
#include "Quorvel/DataPlan/DataPlanTabModel.h"

#include "Quorvel/DataPlan/DataPlanLog.h"
#include "Quorvel/DataPlan/DataPlanNotifier.h"
#include "Quorvel/DataPlan/DataPlanPreferencesStore.h"
#include "Quorvel/Parts/NetworkUsageViewModel.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QPromise>

#include <memory>

namespace quorvel {

Q_LOGGING_CATEGORY(lcDataPlan, "quorvel.app.dataplan")

DataPlanTabModel::DataPlanTabModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_d(std::move(dependencies))
{
    Q_ASSERT(m_d.clock && m_d.calendar);
    connect(&m_d.store, &DataPlanPreferencesStore::preferencesChanged, this, &DataPlanTabModel::changed);
    connect(&m_d.usage, &NetworkUsageViewModel::loadingChanged, this, &DataPlanTabModel::changed);
    connect(&m_d.usage, &NetworkUsageViewModel::daysChanged, this, &DataPlanTabModel::usageChanged);
}

DataPlanTabFigures DataPlanTabModel::figures() const
{
    return DataPlanTabFigures::make(m_d.store.plan().value_or(m_d.store.preferences()), m_d.usage.days(), m_d.clock(),
                                    m_d.calendar());
}

bool DataPlanTabModel::hasPlan() const
{
    return m_d.store.plan().has_value();
}

bool DataPlanTabModel::isLoading() const
{
    return m_d.usage.isLoading();
}

QFuture<void> DataPlanTabModel::load()
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    // QPromise can't be copied, so the callback shares it through a pointer, which also keeps it
    // alive until the refresh ends.
    whenFinished(m_d.usage.refresh(DataPlanPreferencesStore::usageDays), this, [this, done](const QFuture<void>&) {
        evaluatePlanAlerts();
        m_d.store.refreshWidgetSnapshot();
        done->finish();
    });
    return done->future();
}

void DataPlanTabModel::usageChanged()
{
    evaluatePlanAlerts();
    m_d.store.refreshWidgetSnapshot();
    emit changed();
}

void DataPlanTabModel::evaluatePlanAlerts()
{
    const std::optional<DataPlanPreferences> plan = m_d.store.plan();
    if (!plan || !DataPlanNotifier::isWatching(*plan))
        return;
    const DataPlanPreferences& preferences = *plan;
    const DataPlanTabFigures now = figures();
    // This share can run past 1, up to 1.5, whereas the ring's stops at 1.
    m_d.notifier.evaluate(preferences, now.cycleStart, now.usedFraction);
}

void DataPlanTabModel::reportPermissionDenied()
{
    // The flag is never cleared, so a second refusal has nothing new to show and emits nothing.
    if (m_permissionDenied)
        return;
    m_permissionDenied = true;
    emit changed();
}

} // namespace quorvel
