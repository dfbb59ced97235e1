/*
 * Holds the decisions behind the iCloud sync pane without any widget: which items a filter and a
 * search let through, and which texts, hues and ring values a status leads to. These functions
 * depend only on their arguments and the current language. SyncActionToast is the part with state:
 * show() sets a line and queues its clearing, nextDueMs() tells when the next one falls due, and
 * advance() carries out those that have. It reads no clock, so the caller passes the time in.
 */
#include "Quorvel/DiskParts/ICloudSyncFigures.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {
namespace {

using ItemKind = ICloudItemState::Kind;

// An empty query passes too, as the loop finds nothing to reject. Other white space, such as a
// line break, counts as text to search for.
bool onlySpacesAndTabs(const QString& query)
{
    for (QChar c : query)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            return false;
    return true;
}

} // namespace

QList<SyncFilter> iCloudSync::filters()
{
    return {SyncFilter::all, SyncFilter::stuckOrError, SyncFilter::active, SyncFilter::conflicts};
}

QString iCloudSync::filterLabel(SyncFilter filter)
{
    switch (filter) {
    case SyncFilter::all: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All"));
    case SyncFilter::stuckOrError: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stuck & Errors"));
    case SyncFilter::active: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "In Progress"));
    case SyncFilter::conflicts: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Conflicts"));
    }
    // Reached only by a value outside the enumeration; with no default label, compilers can warn
    // when a new filter lacks a case.
    return {};
}

// The filters are not exclusive: a stuck item with hasConflict set passes both stuckOrError and
// conflicts. A synced, pending or not downloaded item without a conflict passes only "all".
bool iCloudSync::admits(SyncFilter filter, const ICloudSyncItem& item)
{
    const ItemKind kind = item.state.kind;
    switch (filter) {
    case SyncFilter::all: return true;
    case SyncFilter::stuckOrError: return kind == ItemKind::stuck || kind == ItemKind::error;
    case SyncFilter::active: return kind == ItemKind::uploading || kind == ItemKind::downloading;
    case SyncFilter::conflicts: return kind == ItemKind::conflict || item.hasConflict;
    }
    return false;
}

// A blank query admits every item; otherwise a match in the name, path or container is enough.
// Case is ignored.
bool iCloudSync::matchesSearch(const ICloudSyncItem& item, const QString& query)
{
    if (onlySpacesAndTabs(query))
        return true;
    // Canonically equal texts compare equal: both sides in one normal form.
    const auto fold = [](const QString& text) { return text.normalized(QString::NormalizationForm_C).toLower(); };
    // The query is not trimmed, so spaces around a word must match as well.
    const QString needle = fold(query);
    return fold(item.displayName).contains(needle) || fold(item.path).contains(needle) || fold(item.containerName).contains(needle);
}

// Keeps the order of the input, so any sorting done before still holds.
QList<ICloudSyncItem> iCloudSync::filteredItems(const QList<ICloudSyncItem>& items, SyncFilter filter, const QString& query)
{
    QList<ICloudSyncItem> kept;
    for (const ICloudSyncItem& item : items)
        if (admits(filter, item) && matchesSearch(item, query))
            kept.append(item);
    return kept;
}

StorageHue iCloudSync::stateHue(const ICloudItemState& state)
{
    switch (state.kind) {
    case ItemKind::synced: return StorageHue::green;
    case ItemKind::uploading:
    case ItemKind::downloading: return StorageHue::blue;
    case ItemKind::stuck:
    case ItemKind::error: return StorageHue::red;
    case ItemKind::conflict: return StorageHue::orange;
    case ItemKind::notDownloaded:
    case ItemKind::pending: return StorageHue::secondary;
    }
    return StorageHue::secondary;
}

// Load is judged before the process id: above 80 the dot is red even without a pid, and exactly 80
// is not yet hot. Below that, a missing pid greys the first hue but leaves the second green.
iCloudSync::DaemonDot iCloudSync::daemonDot(double cpuPercent, std::optional<qint32> pid)
{
    const bool hot = cpuPercent > 80;
    return {hot ? StorageHue::red : (pid ? StorageHue::green : StorageHue::secondary), hot ? StorageHue::red : StorageHue::green, hot};
}

// Only %@ is replaced and the percent sign after it stays: 12.34 gives "• 12.3% CPU".
// QString::number writes a dot in every language.
QString iCloudSync::cpuLine(double cpuPercent)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "• %@% CPU"), {QString::number(cpuPercent, 'f', 1)});
}

// A counter takes its own hue only above zero, so a row of zeros stays in the primary colour.
QList<iCloudSync::Counter> iCloudSync::counters(const ICloudSyncStatus& status)
{
    const auto counter = [](const char* label, qint64 value, StorageHue own) {
        return Counter{kit::tr(label), value, value > 0 ? own : StorageHue::primary};
    };
    return {counter(QT_TRANSLATE_NOOP("Quorvel", "Stuck"), status.stuckFilesCount, StorageHue::red),
            counter(QT_TRANSLATE_NOOP("Quorvel", "Errors"), status.errorFilesCount, StorageHue::orange),
            counter(QT_TRANSLATE_NOOP("Quorvel", "Syncing"), status.uploadingFilesCount + status.downloadingFilesCount, StorageHue::blue),
            counter(QT_TRANSLATE_NOOP("Quorvel", "Total Inspected"), status.totalQueuedFilesCount, StorageHue::primary)};
}

// Availability comes first, because the counts of an unavailable service must not produce a
// healthy or stuck badge.
iCloudSync::Badge iCloudSync::queueBadge(const ICloudSyncStatus& status)
{
    if (!status.isAvailable)
        return {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not Available")), StorageHue::secondary};
    if (status.stuckFilesCount > 0 || status.errorFilesCount > 0)
        return {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stuck Queue Detected")), StorageHue::red};
    return {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Queue Healthy")), StorageHue::green};
}

// The scanning state shows only while there are no items yet, so a repeated scan leaves the
// present list in view. Past that point the filtered list decides: 3 items of which none match
// give the empty state.
iCloudSync::ItemArea iCloudSync::itemArea(const ICloudSyncStatus& status, bool isScanning, const QList<ICloudSyncItem>& items,
                                          const QList<ICloudSyncItem>& filtered)
{
    if (!status.isAvailable)
        return ItemArea::unavailable;
    if (isScanning && items.isEmpty())
        return ItemArea::scanning;
    return filtered.isEmpty() ? ItemArea::empty : ItemArea::list;
}

QString iCloudSync::emptyText(SyncFilter filter)
{
    if (filter == SyncFilter::stuckOrError)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No stuck uploads or sync errors found in iCloud Drive."));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All tracked files are in sync."));
}

iCloudSync::PaneHeader iCloudSync::paneHeader(const ICloudSyncStatus& status, bool isScanning)
{
    PaneHeader header;
    header.summary = status.lastDiagnosticSummary;
    header.ringSpins = isScanning;
    if (!status.isAvailable) {
        // No queue to be healthy or stuck: the status's own words, and an empty ring.
        header.available = false;
        // The summary moves up into the title and is then cleared, so the same words do not appear
        // twice.
        header.title = status.lastDiagnosticSummary;
        header.summary.clear();
        header.ringFraction = isScanning ? 0.75 : 0;
        return header;
    }
    header.stuck = status.stuckFilesCount > 0;
    header.title = header.stuck ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Stuck Files"), {QString::number(status.stuckFilesCount)})
                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Queue Healthy"));
    // A running scan overrides the result: three quarters of a ring while it spins, then full for
    // stuck files or 0.2 for none.
    header.ringFraction = isScanning ? 0.75 : (header.stuck ? 1.0 : 0.2);
    return header;
}

QString iCloudSync::chipText(const QString& daemon, double cpuPercent)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@: %@% CPU"), {daemon, QString::number(cpuPercent, 'f', 1)});
}

// Replaces the present line at once but leaves its clearing in the queue. The clearing is appended
// before the move, since line.text may be empty afterwards. The queue stays sorted by due time
// only if nowMs never goes back between calls.
void SyncActionToast::show(Line line, qint64 nowMs)
{
    m_clearings.append({nowMs + lifetimeMs, line.text});
    m_current = std::move(line);
}

// Works off each clearing due at or before nowMs and returns true only if the visible line went
// away. If A is shown and then B, the clearing of A passes without effect and that of B removes B.
bool SyncActionToast::advance(qint64 nowMs)
{
    bool changed = false;
    while (!m_clearings.isEmpty() && m_clearings.first().dueMs <= nowMs) {
        const Clearing due = m_clearings.takeFirst();
        // A newer, different line is left to its own clearing.
        if (m_current && m_current->text == due.text) {
            m_current.reset();
            changed = true;
        }
    }
    return changed;
}

// Runs the action at once and turns its outcome into a line, with the flag true for a failure.
// Only Error is caught; other exceptions reach the caller, including the one an empty action
// throws. The download argument picks the success text and has no effect on what runs.
SyncActionToast::Line SyncActionToast::afterItemAction(const std::function<void()>& action, bool download)
{
    try {
        action();
    } catch (const Error& error) {
        return {error.description(), true};
    }
    return {download ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Triggered download from iCloud"))
                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Evicted local cached copy")),
            false};
}

// The first entry is the earliest. It may belong to a line already replaced, in which case
// advance() at that time just drops it and returns false.
std::optional<qint64> SyncActionToast::nextDueMs() const
{
    if (m_clearings.isEmpty())
        return std::nullopt;
    return m_clearings.first().dueMs;
}

} // namespace quorvel
