/*
 * Starts maintenance tasks through the tab's services and keeps the data the section is drawn
 * from. A start takes a request number and marks the task as running; the answer later records the
 * outcome and may clear that mark. Both work on a copy of the data and hand it to set, which
 * announces real changes only.
 */
#include "Quorvel/Cleaner/MaintenancePaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

using cleanerAnswer::Answer;
using cleanerAnswer::take;

MaintenancePaneState::MaintenancePaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                                           QObject* parent)
    : QObject(parent), m_services(services), m_ask(std::move(ask))
{
}

// The signal goes out after the new value is stored, so a listener that reads data() sees it.
void MaintenancePaneState::set(const CleanerMaintenanceData& value)
{
    if (m_data == value)
        return;
    m_data = value;
    emit changed();
}

void MaintenancePaneState::runMaintenanceTask(MaintenanceTaskKind kind)
{
    // Leaves before the running mark is set, since no answer would come to clear it.
    if (!m_services.runMaintenanceTask)
        return;
    const quint64 request = ++m_serial;
    m_maintenanceRun = request;
    CleanerMaintenanceData maintenance = m_data;
    maintenance.runningMaintenanceTask = kind;
    set(maintenance);
    qCDebug(lcCleanerTab).noquote() << "maintenance task started:" << rawValue(kind);
    whenFinished(m_services.runMaintenanceTask(kind), this, [this, request, kind](const QFuture<MaintenanceTaskOutcome>& future) {
        Answer<MaintenanceTaskOutcome> answer = take(future);
        // The engine never fails; should its work end without an outcome, the row still says so.
        const MaintenanceTaskOutcome outcome = answer.value.value_or(
            MaintenanceTaskOutcome::make(kind, false, answer.failure, Date::now()));
        qCDebug(lcCleanerTab).noquote() << "maintenance task finished:" << rawValue(kind)
                                        << (outcome.succeeded ? "done" : outcome.unavailable ? "unavailable" : "failed") << "|"
                                        << outcome.message;
        // Copied afresh, because other answers may have changed the data since the start.
        CleanerMaintenanceData maintenance = m_data;
        maintenance.maintenanceOutcomes.insert(kind, outcome);
        // If runs 1 and 2 overlap, the answer to 1 stores its outcome but leaves the mark, since 1
        // is not the newest run; the answer to 2 clears it.
        if (request == m_maintenanceRun)
            maintenance.runningMaintenanceTask.reset();
        set(maintenance);
    });
}

} // namespace quorvel
