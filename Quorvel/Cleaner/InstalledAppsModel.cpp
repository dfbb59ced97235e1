/*
 * Holds the installed applications as a flat, read-only list that is replaced as a whole.
 */
#include "Quorvel/Cleaner/InstalledAppsModel.h"

namespace quorvel {

InstalledAppsModel::InstalledAppsModel(QObject* parent) : QAbstractListModel(parent) {}

void InstalledAppsModel::setApplications(const QList<InstalledAppEntry>& applications)
{
    // The reset tells attached views and proxies to drop their indexes, as the new list may share
    // no rows with the old.
    beginResetModel();
    m_applications = applications;
    endResetModel();
}

int InstalledAppsModel::rowCount(const QModelIndex& parent) const
{
    // Entries have no children.
    return parent.isValid() ? 0 : int(m_applications.size());
}

QVariant InstalledAppsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_applications.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_applications.at(index.row()).name;
    if (role == EntryRole)
        return QVariant::fromValue(index.row());
    return {};
}

} // namespace quorvel
