/*
 * Keeps the latest list of daily usage points, filled through an asynchronous reader handed in at
 * construction. Each refresh takes a number, starts the read and stores the answer only if no
 * newer refresh has been asked in the meantime. The roll-up is worked out from the stored list on
 * request, so it needs no update step of its own.
 */
#include "Quorvel/Parts/NetworkUsageViewModel.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/ElementwiseEqual.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include <QPromise>
#include <QTimeZone>

#include <memory>

namespace quorvel {

NetworkUsageViewModel::NetworkUsageViewModel(DailyTotals dailyTotals, QObject* parent)
    : QObject(parent), m_dailyTotals(std::move(dailyTotals))
{
}

void NetworkUsageViewModel::setDays(const QList<DailyNetworkUsagePoint>& days)
{
    const bool changed = !elementwiseEqual(m_days, days);
    m_days = days;
    if (changed)
        emit daysChanged();
}

QFuture<void> NetworkUsageViewModel::refresh(int days)
{
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    // Read before the counter moves, because isLoading compares the two counters; a refresh asked
    // during another one therefore emits no second true.
    const bool wasLoading = isLoading();
    const quint64 request = ++m_requests;
    if (!wasLoading)
        emit loadingChanged(true);
    const QFuture<QList<DailyNetworkUsagePoint>> totals =
        m_dailyTotals ? m_dailyTotals(days) : QtFuture::makeReadyFuture(QList<DailyNetworkUsagePoint>{});
    whenFinished(totals, this, [this, done, request](const QFuture<QList<DailyNetworkUsagePoint>>& read) {
        // A store that cannot be read counts as no usage.
        if (request == m_requests) {
            // Marked before setDays, so a slot on daysChanged already finds isLoading false.
            m_answered = request;
            setDays(read.isCanceled() || read.resultCount() == 0 ? QList<DailyNetworkUsagePoint>{} : read.result());
            emit loadingChanged(false);
        }
        done->finish();
    });
    return done->future();
}

NetworkUsageRollup NetworkUsageViewModel::rollup() const
{
    return NetworkUsageSummary::rollup(m_days, Date::now(), QTimeZone::systemTimeZone());
}

} // namespace quorvel
