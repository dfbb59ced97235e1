#pragma once

#include "Quorvel/Cleaner/MaintenancePaneState.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The maintenance section: a header card, then one row per task with its
// symbol, title (a lock when the system asks for authorization), subtitle
// and Run button, and under it the outcome of the task's last run: done
// (green), failed with the tool's words (red) or not available on this
// system (grey). While one task runs every Run button is disabled and the
// running task's shows a spinner. A task this system does not have shows
// "Not available on this system" and no button. Drawn from the tab's state.
class MaintenancePane : public QWidget {
    Q_OBJECT
public:
    explicit MaintenancePane(MaintenancePaneState& state, QWidget* parent = nullptr);

private:
    void refresh(bool force = false);
    QWidget* makeHeader();
    QWidget* makeRow(MaintenanceTaskKind kind);

    MaintenancePaneState& m_state;
    QVBoxLayout* m_slot = nullptr;
    std::optional<CleanerMaintenanceData> m_shown;
};

} // namespace quorvel
