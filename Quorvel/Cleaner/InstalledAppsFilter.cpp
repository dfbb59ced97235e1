/*
 * Filters and orders the installed applications for the uninstaller's list. configure() stores the
 * settings, the trimmed query and the present time, then has the proxy filter and sort again;
 * filterAcceptsRow() and lessThan() read only that stored state and the source model's entries. A
 * source model must be set before rows are asked for. filtered() runs the same path on a temporary
 * model, so its result follows the same rules as the live list.
 */
#include "Quorvel/Cleaner/InstalledAppsFilter.h"

#include "Quorvel/Cleaner/InstalledAppsModel.h"

#include "QuorvelKit/Cleaner/NaturalOrder.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {
namespace {

// Spaces and tabs at both ends; line breaks stay.
QString trimmedQuery(const QString& query)
{
    // For two spaces, "a b" and a tab, start stops at 2 and end at 5, giving "a b". A text of
    // blanks only moves start up to end and gives an empty query, which filters nothing.
    qsizetype start = 0;
    qsizetype end = query.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(query.at(start)))
        ++start;
    while (end > start && blank(query.at(end - 1)))
        --end;
    return query.mid(start, end - start);
}

} // namespace

InstalledAppsFilter::InstalledAppsFilter(QObject* parent) : QSortFilterProxyModel(parent), m_collator(kit::locale())
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Automatic re-sorting is off, so the order is settled by the explicit sort(0) in configure().
    setDynamicSortFilter(false);
}

void InstalledAppsFilter::configure(const UninstallerData& data, Date now)
{
    m_settings = data;
    // The settings come with the whole application list; it is dropped because the entries are
    // read from the source model.
    m_settings.installedApps.clear();
    m_query = trimmedQuery(data.appSearchQuery);
    m_now = now;
    // Built anew so that a changed locale takes effect; a new collator has to be told again to
    // ignore case.
    m_collator = QCollator(kit::locale());
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    invalidate();
    sort(0);
}

const InstalledAppEntry& InstalledAppsFilter::entryAt(int sourceRow) const
{
    // An unchecked cast: the source must be an InstalledAppsModel, and the row must be a source
    // row, not a proxy row.
    return static_cast<const InstalledAppsModel*>(sourceModel())->at(sourceRow);
}

bool InstalledAppsFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const InstalledAppEntry& app = entryAt(sourceRow);
    if (m_settings.hideSystemApps && app.isSystemApp)
        return false;
    if (m_settings.showOnlyUnusedApps && !app.isUnused(m_now))
        return false;
    // An unset choice lets every architecture through; the source filter below works the same way.
    if (m_settings.selectedArchFilter && app.architecture != *m_settings.selectedArchFilter)
        return false;
    if (m_settings.selectedSourceFilter && app.source != *m_settings.selectedSourceFilter)
        return false;
    if (!m_query.isEmpty())
        return app.name.contains(m_query, Qt::CaseInsensitive) || app.bundleIdentifier.contains(m_query, Qt::CaseInsensitive);
    return true;
}

// Says whether left comes first in an ascending sort, so "largest first" is expressed with a
// greater-than.
bool InstalledAppsFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const InstalledAppEntry& a = entryAt(left.row());
    const InstalledAppEntry& b = entryAt(right.row());
    switch (m_settings.sortOption) {
    case AppSortOption::sizeDesc:
        return a.binarySizeBytes > b.binarySizeBytes;
    case AppSortOption::newestInstall: {
        // Undated ones count as the distant past: last.
        const double x = a.installDate ? a.installDate->secondsSinceReferenceDate() : -1e300;
        const double y = b.installDate ? b.installDate->secondsSinceReferenceDate() : -1e300;
        return x > y;
    }
    case AppSortOption::oldestInstall: {
        // Undated ones count as the distant future: last.
        const double x = a.installDate ? a.installDate->secondsSinceReferenceDate() : 1e300;
        const double y = b.installDate ? b.installDate->secondsSinceReferenceDate() : 1e300;
        return x < y;
    }
    case AppSortOption::nameAsc:
        return cleaner::naturalCompare(m_collator, a.name, b.name) < 0;
    }
    return false;
}

QList<InstalledAppEntry> InstalledAppsFilter::filtered(const UninstallerData& data, Date now)
{
    // Declared before the filter, so it is destroyed after the proxy that points to it.
    InstalledAppsModel model;
    model.setApplications(data.installedApps);
    InstalledAppsFilter filter;
    filter.setSourceModel(&model);
    filter.configure(data, now);
    QList<InstalledAppEntry> shown;
    for (int row = 0; row < filter.rowCount(); ++row)
        shown.append(model.at(filter.mapToSource(filter.index(row, 0)).row()));
    return shown;
}

} // namespace quorvel
