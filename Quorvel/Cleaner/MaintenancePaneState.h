#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

struct CleanerMaintenanceData {
    std::optional<MaintenanceTaskKind> runningMaintenanceTask;
    // The last outcome of each task that ran.
    QMap<MaintenanceTaskKind, MaintenanceTaskOutcome> maintenanceOutcomes;

    bool operator==(const CleanerMaintenanceData&) const = default;
};

// The maintenance section: one task at a time, each with its last outcome.
//
// Kept by the cleaner tab, which picks the section; main thread. Every
// engine answer is taken back on this object, so one that comes after the
// tab is gone is dropped; per list the newest request's answer is shown,
// and a busy flag clears when the newest action of its kind ends, failure
// included.
class MaintenancePaneState : public QObject {
    Q_OBJECT
public:
    MaintenancePaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                         QObject* parent = nullptr);

    const CleanerMaintenanceData& data() const { return m_data; }

    // Maintenance: runs one task; its outcome replaces the task's last one.
    void runMaintenanceTask(MaintenanceTaskKind kind);

signals:
    void changed();

private:
    void set(const CleanerMaintenanceData& value);

    const CleanerTabServices& m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    CleanerMaintenanceData m_data;
    // Request numbers: per list (the newest writes it) and per busy flag
    // (the newest of its kind clears it).
    quint64 m_serial = 0;
    quint64 m_maintenanceRun = 0;
};

} // namespace quorvel
