/*
 * Holds the state behind the battery history window: health records from the source, charge
 * sessions from the store, the selected device filter and the view mode. Values flow in through
 * private setters that ignore an unchanged value and otherwise emit their own signal followed by
 * changed(). Recording and deleting a record both go through thenLoad, which waits for the
 * operation and then reloads, so the list follows the store rather than a local guess. The
 * filtered lists and the device filters are computed on request from that state, with isThisDevice
 * separating this computer's entries from those of other devices.
 */
#include "Quorvel/Power/BatteryHistoryViewModel.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/ThisMachine.h"
#include "QuorvelKit/Stores/BatteryChargeSessionStore.h"

#include <QHash>
#include <QPromise>

#include <algorithm>
#include <memory>

namespace quorvel {

namespace batteryHistoryViewMode {

QList<BatteryHistoryViewMode> allCases()
{
    return {BatteryHistoryViewMode::chargeSessions, BatteryHistoryViewMode::healthDegradation};
}

QString rawValue(BatteryHistoryViewMode mode)
{
    switch (mode) {
    case BatteryHistoryViewMode::chargeSessions:
        return QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Charge Sessions"));
    case BatteryHistoryViewMode::healthDegradation:
        return QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Battery Health & Cycles"));
    }
    // Reached only by a value outside the enumerators.
    return {};
}

QString systemImage(BatteryHistoryViewMode mode)
{
    switch (mode) {
    case BatteryHistoryViewMode::chargeSessions:
        return QStringLiteral("bolt.badge.clock.fill");
    case BatteryHistoryViewMode::healthDegradation:
        return QStringLiteral("heart.text.square.fill");
    }
    return {};
}

QString title(BatteryHistoryViewMode mode)
{
    // The raw value doubles as the translation key. The temporary byte array lives until the end
    // of the full expression, so the pointer is valid during the call.
    return kit::tr(rawValue(mode).toUtf8().constData());
}

} // namespace batteryHistoryViewMode

namespace {

// An absent text and an empty one are treated alike, so an empty name falls back just as a missing
// one does.
bool hasText(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

QString tallyIcon(const QString& model)
{
    const QString lower = model.toLower();
    if (lower.contains(QLatin1String("mac")) || lower.contains(QLatin1String("book")))
        return QStringLiteral("laptopcomputer");
    if (lower.contains(QLatin1String("ipad")))
        return QStringLiteral("ipad");
    return QStringLiteral("iphone");
}

// Standard text order: canonically normalized, then by code point.
bool textLess(const QString& a, const QString& b)
{
    const QString na = a.normalized(QString::NormalizationForm_C);
    const QString nb = b.normalized(QString::NormalizationForm_C);
    return std::lexicographical_compare(na.cbegin(), na.cend(), nb.cbegin(), nb.cend());
}

bool textEqual(const std::optional<QString>& a, const QString& b)
{
    return a && a->normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// Whether a record or session matches a synced-device filter value: by its
// name, failing that by its model.
template <typename T>
bool matchesFilter(const T& item, const QString& filter)
{
    // A filter "iPad14,1" finds an item whose model is "iPad14,1" even when the item carries
    // another name.
    if (textEqual(item.deviceName, filter))
        return true;
    return textEqual(item.deviceModel, filter);
}

struct Tally {
    QString model;
    QString icon;
    qint64 count = 0;
};

// Adds one item to the row of its device, keyed by name, then model, then a translated fallback.
// The first item of a row fixes its model and icon; later ones only raise the count. The names are
// also kept in a list because a QHash has no defined order.
template <typename T>
void tallyItem(const T& item, QList<QString>& order, QHash<QString, Tally>& rows)
{
    const QString name = hasText(item.deviceName) ? *item.deviceName
                         : hasText(item.deviceModel) ? *item.deviceModel
                                                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Other Device"));
    const QString model = hasText(item.deviceModel) ? *item.deviceModel : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Device"));
    auto it = rows.find(name);
    if (it == rows.end()) {
        order.append(name);
        rows.insert(name, Tally{model, tallyIcon(model), 1});
    } else {
        ++it->count;
    }
}

bool gainedCharge(const BatteryChargeSessionPoint& s)
{
    return s.deltaPercentage() > 0;
}

// The future's points, or none when it failed or was cancelled.
std::optional<QList<BatteryHistoryPoint>> resultOf(QFuture<QList<BatteryHistoryPoint>> future)
{
    try {
        // A future that failed or was cancelled has no result to read, so result() must not be
        // called on it. A successful empty list is still a value here, which lets load tell "no
        // records" from "failed".
        if (future.isCanceled() || future.resultCount() < 1) {
            future.waitForFinished(); // rethrows a stored failure
            return std::nullopt;
        }
        return future.result();
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

LocalBatteryDevice LocalBatteryDevice::of(const ThisMachine& machine)
{
    // The battery history store writes the display name, else the model.
    return LocalBatteryDevice{machine.id, machine.displayName.isEmpty() ? machine.model : machine.displayName,
                              machine.model, machine.serial};
}

// The sessions and the pending charge are read directly at the start, since the signals report
// later changes only.
BatteryHistoryViewModel::BatteryHistoryViewModel(Source source, BatteryChargeSessionStore& chargeStore,
                                                 LocalBatteryDevice local, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_chargeStore(chargeStore)
    , m_local(std::move(local))
    , m_chargeSessions(chargeStore.sessions())
    , m_pending(chargeStore.activePendingSession())
{
    // Queued: the store's values are delivered after the current event, on
    // this thread, and stop with this model.
    connect(&chargeStore, &BatteryChargeSessionStore::sessionsChanged, this,
            [this](const QList<BatteryChargeSessionPoint>& sessions) { setChargeSessions(sessions); },
            Qt::QueuedConnection);
    connect(&chargeStore, &BatteryChargeSessionStore::activePendingSessionChanged, this,
            [this](const std::optional<PendingChargeSession>& pending) { setPending(pending); }, Qt::QueuedConnection);
}

// The value is not checked against deviceFilters(). A filter without a row simply has no
// selectedFilterItem.
void BatteryHistoryViewModel::setSelectedFilter(const QString& filter)
{
    if (filter == m_selectedFilter)
        return;
    m_selectedFilter = filter;
    emit selectedFilterChanged();
    emit changed();
}

void BatteryHistoryViewModel::setViewMode(BatteryHistoryViewMode mode)
{
    if (mode == m_viewMode)
        return;
    m_viewMode = mode;
    emit viewModeChanged();
    emit changed();
}

void BatteryHistoryViewModel::setPoints(QList<BatteryHistoryPoint> points)
{
    if (points == m_points)
        return;
    // The member is assigned before the signals go out, so a slot that reads the model sees the
    // new list.
    m_points = std::move(points);
    emit pointsChanged();
    emit changed();
}

void BatteryHistoryViewModel::setChargeSessions(const QList<BatteryChargeSessionPoint>& sessions)
{
    if (sessions == m_chargeSessions)
        return;
    m_chargeSessions = sessions;
    emit chargeSessionsChanged();
    emit changed();
}

void BatteryHistoryViewModel::setPending(const std::optional<PendingChargeSession>& pending)
{
    if (pending == m_pending)
        return;
    m_pending = pending;
    emit activePendingSessionChanged();
    emit changed();
}

void BatteryHistoryViewModel::setRecording(bool recording)
{
    if (recording == m_isRecording)
        return;
    m_isRecording = recording;
    emit isRecordingChanged();
    emit changed();
}

void BatteryHistoryViewModel::setRecordFailure(const QString& failure)
{
    if (failure == m_recordFailure)
        return;
    m_recordFailure = failure;
    emit recordFailureChanged();
    emit changed();
}

// Starts a load and returns a future that tells whether this load's own fetch succeeded. Loads may
// overlap: the counter announces loading at the first start and at the last finish, while the
// generation decides whose records are kept.
QFuture<bool> BatteryHistoryViewModel::load()
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    // Two overlapping loads take the counter from 0 to 1 to 2 and back to 0, so listeners hear of
    // it twice and not four times.
    if (++m_loadsRunning == 1) {
        emit isLoadingChanged();
        emit changed();
    }
    m_chargeStore.syncWithCloud();
    const quint64 generation = ++m_loadGeneration;
    // Without a fetch function the load succeeds with an empty list.
    const auto fetched = m_source.fetch ? m_source.fetch()
                                        : QtFuture::makeReadyFuture(QList<BatteryHistoryPoint>{});
    whenFinished(fetched, this, [this, promise, generation](const QFuture<QList<BatteryHistoryPoint>>& f) {
        const std::optional<QList<BatteryHistoryPoint>> points = resultOf(f);
        // An older load that finishes late does not undo a newer one.
        if (generation == m_loadGeneration) {
            m_lastLoadFailed = !points.has_value();
            // A failed load empties the list. The flag is set first, so slots called by setPoints
            // can already tell a failure from an empty history.
            setPoints(points.value_or(QList<BatteryHistoryPoint>{}));
        }
        if (--m_loadsRunning == 0) {
            emit isLoadingChanged();
            emit changed();
        }
        // The promise is finished last, after the model holds its new state.
        promise->addResult(points.has_value());
        promise->finish();
    });
    return promise->future();
}

// Waits for the first operation, reloads, and then calls after with nothing on success or with the
// failure text. The returned future finishes after both, and it carries no error itself: a caller
// learns of a failure through after.
template <typename F>
QFuture<void> BatteryHistoryViewModel::thenLoad(QFuture<void> first, F&& after)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    whenFinished(first, this, [this, promise, after = std::forward<F>(after)](QFuture<void> f) mutable {
        // Whatever happened, the reload shows what the store holds.
        std::optional<QString> failure;
        // waitForFinished rethrows what the operation stored. Error comes first so that its own
        // description is used, and an exception of unknown type leaves an empty text, which still
        // counts as a failure.
        try {
            f.waitForFinished();
        } catch (const Error& error) {
            failure = error.description();
        } catch (const std::exception& error) {
            failure = QString::fromLocal8Bit(error.what());
        } catch (...) {
            failure = QString();
        }
        // The lambda is mutable because after is moved on into the inner one, which runs once the
        // reload is done.
        whenFinished(load(), this, [promise, failure, after = std::move(after)](const QFuture<bool>&) mutable {
            after(failure);
            promise->finish();
        });
    });
    return promise->future();
}

QFuture<void> BatteryHistoryViewModel::recordNow()
{
    // A second call while one runs starts nothing, and its finished future says nothing about the
    // recording still under way.
    if (m_isRecording)
        return QtFuture::makeReadyFuture();
    setRecording(true);
    // The message of an earlier attempt is removed before the new one starts.
    setRecordFailure(QString());
    const QFuture<void> recorded = m_source.recordNow ? m_source.recordNow() : QtFuture::makeReadyFuture();
    return thenLoad(recorded, [this](const std::optional<QString>& failure) {
        if (failure) {
            // An empty text means that the exception had no readable message, so a general reason
            // is put into the sentence.
            const QString why = failure->isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the record could not be saved"))
                                                   : *failure;
            setRecordFailure(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not record the battery: %@."), {why}));
        }
        // This runs after the reload, so the recording state stays on until the list has been
        // fetched again.
        setRecording(false);
    });
}

QFuture<void> BatteryHistoryViewModel::deleteRecord(const QUuid& id)
{
    const QFuture<void> removed = m_source.remove ? m_source.remove(id) : QtFuture::makeReadyFuture();
    // A failed deletion is dropped: the reloaded list still shows the record.
    return thenLoad(removed, [](const std::optional<QString>&) {});
}

void BatteryHistoryViewModel::deleteSession(const QUuid& id)
{
    m_chargeStore.deleteSession(id);
    // The store's signal is queued; show the shortened list at once.
    setChargeSessions(m_chargeStore.sessions());
}

bool BatteryHistoryViewModel::matchesName(const std::optional<QString>& name, const std::optional<QString>& model) const
{
    // A name, when present, decides alone. An entry with a model but no name is taken as another
    // device's, even if the model equals this computer's.
    if (hasText(name))
        return textEqual(name, m_local.name);
    // Neither name nor model: an entry written before devices were named.
    return !hasText(model);
}

bool BatteryHistoryViewModel::isThisDevice(const BatteryHistoryPoint& point) const
{
    // A stored serial settles the question without a look at the name, so two computers with the
    // same name stay apart. If this computer has no serial, an entry with one never matches.
    if (hasText(point.deviceSerial))
        return m_local.serial && !m_local.serial->isEmpty() && *point.deviceSerial == *m_local.serial;
    return matchesName(point.deviceName, point.deviceModel);
}

bool BatteryHistoryViewModel::isThisDevice(const BatteryChargeSessionPoint& session) const
{
    // As with the serial of a record, a stored ID decides alone, and the name counts only for
    // sessions without one.
    if (hasText(session.deviceID))
        return *session.deviceID == m_local.deviceID;
    return matchesName(session.deviceName, session.deviceModel);
}

bool BatteryHistoryViewModel::isLocalOrAllFilter() const
{
    return m_selectedFilter == QLatin1String(currentFilter) || m_selectedFilter == QLatin1String(allFilter);
}

QString BatteryHistoryViewModel::localDeviceIcon() const
{
    // A model without "book" in it, an empty one included, gets the desktop symbol.
    return m_local.model.toLower().contains(QLatin1String("book")) ? QStringLiteral("laptopcomputer")
                                                                  : QStringLiteral("desktopcomputer");
}

QList<BatteryHistoryPoint> BatteryHistoryViewModel::filteredPoints() const
{
    if (m_selectedFilter == QLatin1String(allFilter))
        return m_points;
    QList<BatteryHistoryPoint> out;
    const bool local = m_selectedFilter == QLatin1String(currentFilter);
    // Matching items are appended in list order, which latestPoint relies on.
    for (const BatteryHistoryPoint& p : m_points) {
        if (local ? isThisDevice(p) : matchesFilter(p, m_selectedFilter))
            out.append(p);
    }
    return out;
}

QList<BatteryChargeSessionPoint> BatteryHistoryViewModel::filteredSessions() const
{
    if (m_selectedFilter == QLatin1String(allFilter))
        return m_chargeSessions;
    QList<BatteryChargeSessionPoint> out;
    const bool local = m_selectedFilter == QLatin1String(currentFilter);
    for (const BatteryChargeSessionPoint& s : m_chargeSessions) {
        if (local ? isThisDevice(s) : matchesFilter(s, m_selectedFilter))
            out.append(s);
    }
    return out;
}

QList<BatteryChargeSessionPoint> BatteryHistoryViewModel::sessionsWithGain() const
{
    QList<BatteryChargeSessionPoint> out;
    // The device filter is applied first, so the result covers the selected device and leaves out
    // sessions whose level stayed equal or fell.
    for (const BatteryChargeSessionPoint& s : filteredSessions()) {
        if (gainedCharge(s))
            out.append(s);
    }
    return out;
}

std::optional<BatteryHistoryPoint> BatteryHistoryViewModel::latestPoint() const
{
    const QList<BatteryHistoryPoint> points = filteredPoints();
    if (points.isEmpty())
        return std::nullopt;
    // The first point counts as the latest. Nothing here sorts, so the source has to deliver the
    // records newest first.
    return points.front();
}

// Builds the filter rows for the current view mode: this device, the other devices sorted by name,
// and all devices. With 5 health records, 3 of them from this computer and 2 from a tablet, the
// counts are 3, 2 and 5.
QList<BatteryDeviceFilterItem> BatteryHistoryViewModel::deviceFilters() const
{
    const bool health = m_viewMode == BatteryHistoryViewMode::healthDegradation;
    qint64 ownCount = 0;
    qint64 total = 0;
    QList<QString> order;
    QHash<QString, Tally> rows;
    if (health) {
        for (const BatteryHistoryPoint& p : m_points) {
            if (isThisDevice(p))
                ++ownCount;
            else
                tallyItem(p, order, rows);
        }
        total = m_points.size();
    } else {
        for (const BatteryChargeSessionPoint& s : m_chargeSessions) {
            const bool gained = gainedCharge(s);
            if (gained)
                ++total;
            // This device's row counts just the sessions that gained charge, the same condition
            // that feeds the total.
            if (isThisDevice(s)) {
                if (gained)
                    ++ownCount;
            } else {
                // Counted whether or not they gained charge.
                tallyItem(s, order, rows);
            }
        }
    }

    QList<BatteryDeviceFilterItem> out;
    // This row is added even with a count of 0, so the list is never empty.
    out.append(BatteryDeviceFilterItem{QString::fromLatin1(currentFilter),
                                       kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This Device (%@)"), {m_local.name}),
                                       m_local.model, localDeviceIcon(), ownCount, true});
    std::stable_sort(order.begin(), order.end(), textLess);
    for (const QString& name : std::as_const(order)) {
        // tallyItem fills order and rows together, so each name has its entry here.
        const Tally& t = rows[name];
        out.append(BatteryDeviceFilterItem{name, name, t.model, t.icon, t.count, false});
    }
    // Equal counts mean that other devices add nothing to the total, and the row for all devices
    // is left out.
    if (ownCount < total)
        out.append(BatteryDeviceFilterItem{QString::fromLatin1(allFilter),
                                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All Devices")),
                                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ecosystem History")),
                                           QStringLiteral("circle.grid.2x2.fill"), total, false});
    return out;
}

std::optional<BatteryDeviceFilterItem> BatteryHistoryViewModel::selectedFilterItem() const
{
    // The rows are computed afresh, so a selected device disappears from the result once its last
    // entry is gone or the view mode changes to one where it has none.
    for (const BatteryDeviceFilterItem& item : deviceFilters()) {
        if (item.id == m_selectedFilter)
            return item;
    }
    return std::nullopt;
}

} // namespace quorvel
