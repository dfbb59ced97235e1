#pragma once

#include "QuorvelKit/Platform/InstalledAppEntry.h"

#include <QAbstractListModel>
#include <QList>

namespace quorvel {

// The installed applications as a list model, in the engine's order (by
// name); EntryRole gives the row's whole entry, DisplayRole its name.
class InstalledAppsModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int EntryRole = Qt::UserRole + 1;

    explicit InstalledAppsModel(QObject* parent = nullptr);

    void setApplications(const QList<InstalledAppEntry>& applications);
    const InstalledAppEntry& at(int row) const { return m_applications.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<InstalledAppEntry> m_applications;
};

} // namespace quorvel
