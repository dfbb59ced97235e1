#pragma once

#include "Quorvel/DataPlan/DataPlanTabFigures.h"

#include <QFuture>
#include <QObject>
#include <QTimeZone>

#include <functional>

namespace quorvel {

class DataPlanNotifier;
class DataPlanPreferencesStore;
class NetworkUsageViewModel;

// The data-plan screen's state over the plan's store, the plan-limit notifier
// and the daily usage: the figures of now, whether the user was told that
// notices cannot be shown, and the loads of the usage.
//
// Each load, and each change of the usage days however it came, runs the
// plan-limit check (when a warning is on) and has the store publish the
// widget's snapshot again: a load that brings other days does both twice.
// The usage model is the program's, shared by every data-plan screen, so a
// screen opened again shows the last figures while the new ones load.
//
// Main thread only.
class DataPlanTabModel : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        DataPlanPreferencesStore& store;
        DataPlanNotifier& notifier;
        NetworkUsageViewModel& usage;
        std::function<Date()> clock;
        std::function<QTimeZone()> calendar;
        // Whether this copy of the program records network use; a second
        // copy shows the figures of none.
        bool recordsHere = true;
    };

    explicit DataPlanTabModel(Dependencies dependencies, QObject* parent = nullptr);

    // The figures of the plan in force (of the default plan when there is none).
    DataPlanTabFigures figures() const;
    // Whether a plan is in force: without one the screen says why and offers
    // to set one by hand instead of figures.
    bool hasPlan() const;
    DataPlanPreferencesStore& store() const { return m_d.store; }
    DataPlanNotifier& notifier() const { return m_d.notifier; }
    NetworkUsageViewModel& usage() const { return m_d.usage; }
    bool recordsHere() const { return m_d.recordsHere; }
    bool isLoading() const;

    // Reads the usage again; the future finishes once the check and the
    // publication it starts have been started.
    QFuture<void> load();
    // Posts the notice a warning calls for, if any; with both warnings off,
    // or no plan in force, the notifier is not asked at all.
    void evaluatePlanAlerts();

    // The settings sheet reported that notices were refused: from now on, for
    // as long as this state lives, the screen says so.
    void reportPermissionDenied();
    bool notificationPermissionDenied() const { return m_permissionDenied; }

signals:
    // The plan, the usage, the loading state or the permission changed.
    void changed();

private:
    void usageChanged();

    Dependencies m_d;
    bool m_permissionDenied = false;
};

} // namespace quorvel
