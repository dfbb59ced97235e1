#pragma once

#include "Quorvel/Cleaner/UninstallerState.h"

#include <QCollator>
#include <QSortFilterProxyModel>

namespace quorvel {

class InstalledAppsModel;

// The uninstaller's list as the user filters and orders it, over an
// InstalledAppsModel:
//  1. system applications are left out while `hideSystemApps` holds;
//  2. with "Unused" on, only applications last used more than 180 days ago
//     (undated ones never count as unused);
//  3. one architecture and one source, when chosen;
//  4. the search text, trimmed of spaces and tabs, found in the name or,
//     failing that, in the identifier, ignoring case;
//  5. ordered by size (largest first), install date (newest or oldest first,
//     undated last either way) or name (a file manager's order: App 2 before
//     App 10, case ignored). The sort is stable: equal rows keep the
//     engine's name order.
class InstalledAppsFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit InstalledAppsFilter(QObject* parent = nullptr);

    // Takes the filters and the order from `data` and `now` as the present.
    void configure(const UninstallerData& data, Date now);

    // `data`'s applications as the list shows them.
    static QList<InstalledAppEntry> filtered(const UninstallerData& data, Date now);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const InstalledAppEntry& entryAt(int sourceRow) const;

    UninstallerData m_settings;
    QString m_query;
    Date m_now;
    QCollator m_collator;
};

} // namespace quorvel
