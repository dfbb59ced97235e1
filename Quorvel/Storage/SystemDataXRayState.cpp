/*
 * Keeps all that the System Data window shows in one value and runs its scans and reclaims. Each
 * change copies that value, edits the copy and hands it to setData(), which signals only a real
 * difference. Scans are numbered, and only the newest one's report replaces the categories. A
 * reclaim asks first, sends the ticked ids, then scans again, and its outcome appears together
 * with that scan's result.
 */
#include "Quorvel/Storage/SystemDataXRayState.h"

#include "Quorvel/Storage/SystemDataXRayFigures.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

#include <QLoggingCategory>
#include <QPointer>

#include <variant>

Q_DECLARE_LOGGING_CATEGORY(lcStorageWindows)

namespace quorvel {
namespace {

// The future's value, or why it has none (the engine's own words when it gave any).
template <typename T>
std::variant<T, QString> valueOrWhy(QFuture<T> future)
{
    // waitForFinished() rethrows what the task threw: an Error gives its own description, while
    // anything else, a cancelled future or one without a result ends at the general sentence. `T`
    // must not be QString, as callers tell value from reason by type.
    try {
        future.waitForFinished();
        if (!future.isCanceled() && future.resultCount() > 0)
            return future.result();
    } catch (const Error& error) {
        return error.description();
    } catch (...) {
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cleaner could not finish."));
}

QSet<QString> revealablePaths(const QList<SystemDataCategory>& categories, const std::function<bool(const QString&)>& exists)
{
    // Existence is asked once per report and kept with the data. Items without a local file URL
    // are left out, and without an `exists` service the set is empty.
    QSet<QString> paths;
    if (!exists)
        return paths;
    for (const SystemDataCategory& category : categories)
        for (const SystemDataItem& item : category.items)
            if (item.url && item.url->isLocalFile() && exists(item.url->toLocalFile()))
                paths.insert(item.url->toLocalFile());
    return paths;
}

} // namespace

SystemDataXRayState::SystemDataXRayState(SystemDataXRayServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
}

SystemDataXRayState::~SystemDataXRayState() = default;

void SystemDataXRayState::setData(const SystemDataXRayData& data)
{
    // Equal data stops here, so listeners are not woken for nothing. The value is stored before
    // the signal, so a slot that reads the state sees the new one.
    if (data == m_data)
        return;
    m_data = data;
    emit changed();
}

quint64 SystemDataXRayState::selectedTotalBytes() const
{
    return systemDataXRay::selection(m_data.categories).totalBytes;
}

bool SystemDataXRayState::canReclaim() const
{
    // The total is tested besides the selection, since ticked items can all have a size of 0.
    // requestReclaim() relies on this test both before and after its question.
    const systemDataXRay::Selection selected = systemDataXRay::selection(m_data.categories);
    return !selected.isEmpty() && selected.totalBytes != 0 && !m_data.isScanning && !m_data.isReclaiming
        && m_services.reclaim;
}

void SystemDataXRayState::scanOnAppearance()
{
    // A reclaim ends with a scan of its own, so appearing during one starts none.
    if (!m_data.isScanning && !m_data.isReclaiming)
        startScan();
}

void SystemDataXRayState::startScan()
{
    if (!m_services.scan)
        return;
    SystemDataXRayData data = m_data;
    data.isScanning = true;
    // The last outcome goes as soon as this scan starts, while the old categories stay on show
    // until the report arrives.
    data.reclaimOutcome.reset();
    setData(data);
    scan(
        [](SystemDataXRayData& next) {
            next.isScanning = false;
            next.hasScanned = true;
        },
        false);
}

void SystemDataXRayState::scan(std::function<void(SystemDataXRayData&)> alsoApply, bool evenWhenOvertaken)
{
    // The number is captured by the callback: if scan 2 is asked for while scan 1 runs, scan 1
    // finds 1 against 2 and its report is dropped.
    const quint64 token = ++m_newestScan;
    qCDebug(lcStorageWindows) << "system data scan started";
    whenFinished(m_services.scan(), this, [this, token, alsoApply, evenWhenOvertaken](QFuture<SystemDataScanReport> future) {
        const auto outcome = valueOrWhy(future);
        // Copied when the scan ends, not when it starts, so a search text or an expanded card
        // changed meanwhile is kept. Ticks are not: they come with the report's categories.
        SystemDataXRayData next = m_data;
        // A newer scan was asked for: its report is the one to show.
        if (token == m_newestScan) {
            // A failed scan leaves the former categories and revealable paths in place;
            // `alsoApply` still runs below.
            if (const auto* report = std::get_if<SystemDataScanReport>(&outcome)) {
                next.categories = report->categories;
                next.revealable = revealablePaths(next.categories, m_services.exists);
                qCDebug(lcStorageWindows).noquote() << "system data scan finished:" << next.categories.size() << "categories";
                for (const SystemDataCategory& category : next.categories) {
                    qCDebug(lcStorageWindows).noquote() << "system data category:" << rawValue(category.id) << category.sizeBytes
                                                       << (category.isAvailable ? "available" : "unavailable");
                    for (const SystemDataItem& item : category.items)
                        qCDebug(lcStorageWindows).noquote() << "system data item:" << item.sizeBytes << item.displayPath(m_services.home);
                }
            }
        } else {
            qCDebug(lcStorageWindows) << "system data scan dropped: a newer one was asked for";
            // The scan after a reclaim passes true: its `alsoApply` carries the outcome and ends
            // `isReclaiming`, which must happen even when its report is out of date.
            if (!evenWhenOvertaken)
                return;
        }
        // Applied to the same copy as the report, so both reach the listeners in one change.
        alsoApply(next);
        setData(next);
    });
}

void SystemDataXRayState::setSearchQuery(const QString& query)
{
    SystemDataXRayData data = m_data;
    data.searchQuery = query;
    setData(data);
}

void SystemDataXRayState::toggleExpanded(SystemDataCategoryID id)
{
    SystemDataXRayData data = m_data;
    // remove() returns false when the id was not in the set, which is the case where it has to be
    // added.
    if (!data.expandedCategoryIDs.remove(id))
        data.expandedCategoryIDs.insert(id);
    setData(data);
}

void SystemDataXRayState::toggleCategory(SystemDataCategoryID id)
{
    // The ticks are changed on a copy; edited in `m_data` directly, they would compare equal in
    // setData() and no signal would follow.
    SystemDataXRayData data = m_data;
    systemDataXRay::toggleCategory(data.categories, id);
    setData(data);
    logSelection();
}

void SystemDataXRayState::toggleItem(SystemDataCategoryID id, const QString& itemID)
{
    SystemDataXRayData data = m_data;
    systemDataXRay::toggleItem(data.categories, id, itemID);
    setData(data);
    logSelection();
}

void SystemDataXRayState::logSelection() const
{
    // Logs what a reclaim would take, so an item ticked under an unticked category does not
    // appear.
    const systemDataXRay::Selection selected = systemDataXRay::selection(m_data.categories);
    QStringList items;
    for (const SystemDataCategory& category : selected.categories)
        for (const SystemDataItem& item : category.items)
            items.append(item.name);
    qCDebug(lcStorageWindows).noquote() << "system data selected:" << selected.totalBytes << "bytes in"
                                       << selected.categories.size() << "categories:" << items.join(QStringLiteral(", "));
}

void SystemDataXRayState::reveal(const SystemDataItem& item)
{
    if (!item.url || !m_services.reveal)
        return;
    qCDebug(lcStorageWindows).noquote() << "revealing:" << item.displayPath(m_services.home);
    m_services.reveal(item.url->toLocalFile());
}

void SystemDataXRayState::requestReclaim()
{
    if (!canReclaim())
        return;
    // Taken before the question and used for the request as well, so the ids sent are those the
    // user was shown, even if the ticks change while it is open.
    const systemDataXRay::Selection selected = systemDataXRay::selection(m_data.categories);
    const CleanerQuestion question = systemDataXRay::reclaimQuestion(selected, m_services.home);
    qCDebug(lcStorageWindows).noquote() << "asking:" << question.title << "|" << question.confirmText << "|"
                                       << QString(question.message).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Has to be tested before canReclaim() below, which reads members and must not run on a
    // destroyed object.
    const QPointer<SystemDataXRayState> self(this);
    // Without an `ask` service the answer counts as no, so nothing is deleted unasked.
    const bool confirmed = m_services.ask && m_services.ask(question);
    qCDebug(lcStorageWindows) << "answered:" << (confirmed ? "confirm" : "cancel");
    // The question ran its own event loop: the window may have scanned or gone meanwhile.
    if (!self || !confirmed || !canReclaim())
        return;

    SystemDataXRayData data = m_data;
    // Set before the request goes out: canReclaim() is false from here until the scan that follows
    // has ended, which keeps a second reclaim from starting.
    data.isReclaiming = true;
    setData(data);
    // For the log only; sorted because a QSet has no fixed order.
    QStringList sent;
    for (const QString& id : selected.itemIDs())
        sent.append(cleaner::tildePath(id, m_services.home));
    sent.sort();
    qCDebug(lcStorageWindows).noquote() << "system data reclaim sent:" << selected.categories.size() << "categories:"
                                       << sent.join(QStringLiteral(", "));
    whenFinished(m_services.reclaim(selected.categoryIDs(), selected.itemIDs()), this,
                 [this](QFuture<SystemDataReclaimResult> future) {
                     const auto outcome = valueOrWhy(future);
                     // A request that failed as a whole becomes a result with 0 bytes and the
                     // reason as its one error, so it is shown the same way as a reclaim that
                     // removed nothing.
                     SystemDataReclaimResult result;
                     if (const auto* done = std::get_if<SystemDataReclaimResult>(&outcome))
                         result = *done;
                     else
                         result.errors.append(std::get<QString>(outcome));
                     qCDebug(lcStorageWindows).noquote() << "system data reclaimed:" << result.totalReclaimedBytes << "bytes,"
                                                        << result.errors.size() << "errors";
                     for (const QString& error : result.errors)
                         qCDebug(lcStorageWindows).noquote() << "system data reclaim error:" << error;
                     // The list as it is now; the outcome stays up until a scan the user starts.
                     scan(
                         [result](SystemDataXRayData& next) {
                             next.reclaimOutcome = result;
                             next.isReclaiming = false;
                         },
                         true);
                 });
}

} // namespace quorvel
