#pragma once

#include "Quorvel/Cleaner/CleanerTabState.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The permission audit section: a header card with the gauge, the count,
// Show All Apps and Rescan; a notice when the permission store cannot be
// read now; then a spinner before the first check, the empty text (apps
// outside a sandbox are not restricted, so none is listed), or one row per
// application with a chip per permission. A granted chip asks, naming the
// application and the permission, before it is revoked; a permission that
// cannot be checked now reads so. Drawn from the tab's state.
class PermissionsAuditPane : public QWidget {
    Q_OBJECT
public:
    explicit PermissionsAuditPane(CleanerTabState& state, QWidget* parent = nullptr);

private:
    void refresh(bool force = false);
    QWidget* makeHeader();
    QWidget* makeNotice();
    QWidget* makeRow(const AppPermissionAudit& audit);
    QWidget* makeChip(const AppPermissionAudit& audit, PermissionService service);

    CleanerTabState& m_state;
    QVBoxLayout* m_slot = nullptr;
    std::optional<CleanerPermissionsData> m_shown;
};

} // namespace quorvel
