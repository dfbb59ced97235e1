/*
 * Holds the startup list and carries out the actions on it through service functions, which are
 * checked for being set before use. Changes are made on a copy of the data and handed to
 * setData(), which tells listeners about real differences. The services answer later through
 * futures, and the handlers copy the data as it is at that moment, so that changes made in between
 * are kept. A switch, applied or not, and a successful removal both end in scan(), the one place
 * where the list itself is replaced.
 */
#include "Quorvel/Cleaner/StartupPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

StartupPaneState::StartupPaneState(StartupPaneServices services, QString home, std::function<bool(const CleanerQuestion&)> ask,
                                   QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_home(std::move(home)), m_ask(std::move(ask))
{
}

// The single place that writes m_data. Equal data is dropped silently, so turning "Show system" on
// twice emits once. The data is stored before the signal, because listeners read it back through
// data().
void StartupPaneState::setData(const StartupPaneData& data)
{
    if (m_data == data)
        return;
    m_data = data;
    emit changed();
}

// Filters anew at each call and keeps the scan's order: 10 items with 3 protected give 7, or all
// 10 with "Show system" on. Scope plays no part, so unprotected entries outside the user's own
// stay listed.
QList<StartupLaunchItem> StartupPaneState::visibleItems() const
{
    if (m_data.showSystemStartupItems)
        return m_data.startupItems;
    QList<StartupLaunchItem> visible;
    for (const StartupLaunchItem& item : m_data.startupItems)
        if (!item.isDesktopProtected)
            visible.append(item);
    return visible;
}

// The pane uses this to choose a row's controls and requestTrash() to refuse an item. setEnabled()
// and trash() don't test it and rely on their callers.
bool StartupPaneState::isSwitchable(const StartupLaunchItem& item)
{
    return item.scope == StartupItemScope::userAgent && !item.isDesktopProtected;
}

// Does nothing once a scan has ended, even a failed one, as that sets hasScannedStartup too.
void StartupPaneState::scanIfNeeded()
{
    if (!m_data.hasScannedStartup && !m_data.isScanningStartup)
        scan();
}

void StartupPaneState::scan()
{
    if (!m_services.scanItems)
        return;
    // Numbers the scans so that late answers can be told apart. If a switch starts scan 2 while
    // scan 1 runs, the end of 1 is dropped and leaves the busy flag up; the end of 2 writes the
    // list and clears it, whichever finishes first.
    const quint64 request = ++m_newestScan;
    StartupPaneData data = m_data;
    data.isScanningStartup = true;
    // Raised before the service is called, so the flag cannot go up after the answer has already
    // cleared it.
    setData(data);
    whenFinished(m_services.scanItems(), this, [this, request](const QFuture<QList<StartupLaunchItem>>& future) {
        const auto answer = cleanerAnswer::take(future);
        qCDebug(lcCleanerTab).noquote() << "startup scan finished:"
                                        << (answer.value ? QString::number(answer.value->size()) + QStringLiteral(" items") : answer.failure)
                                        << (request == m_newestScan ? "" : "(stale, dropped)");
        // A newer scan (after a later switch) holds the fresher list.
        if (request != m_newestScan)
            return;
        StartupPaneData data = m_data;
        // A failed scan has no value: the previous list stays, while the flags below still move
        // on.
        if (answer.value)
            data.startupItems = *answer.value;
        data.isScanningStartup = false;
        data.hasScannedStartup = true;
        setData(data);
    });
}

void StartupPaneState::setShowSystem(bool show)
{
    StartupPaneData data = m_data;
    data.showSystemStartupItems = show;
    setData(data);
}

void StartupPaneState::setEnabled(const StartupLaunchItem& item, bool enabled)
{
    if (!m_services.setEnabled)
        return;
    // The item is captured by copy, because the caller's reference may be gone when the answer
    // comes.
    whenFinished(m_services.setEnabled(enabled, item), this, [this, item, enabled](const QFuture<bool>& future) {
        const auto answer = cleanerAnswer::take(future);
        // A call that failed and an answer of false both count as not applied.
        const bool applied = answer.value.value_or(false);
        qCDebug(lcCleanerTab).noquote() << "startup switched:" << item.label << (enabled ? "on:" : "off:")
                                        << (applied ? "applied" : "not applied");
        StartupPaneData data = m_data;
        if (applied) {
            data.startupFeedback = enabled ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Enabled %@"), {item.ownerName})
                                           : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disabled %@"), {item.ownerName});
            // There is one failure text for the whole section, so a success clears it even if it
            // named another entry.
            data.switchFailure.reset();
        } else {
            data.switchFailure = enabled ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ could not be switched on."), {item.ownerName})
                                         : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ could not be switched off."), {item.ownerName});
        }
        // Stored before the rescan, which starts from m_data and carries both messages along
        // unchanged.
        setData(data);
        // The rescan brings the row to the entry's real state either way.
        scan();
    });
}

CleanerQuestion StartupPaneState::trashQuestion(const StartupLaunchItem& item, const QString& home)
{
    return CleanerQuestion{
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move %@ to the Trash?"), {item.ownerName}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The startup entry %@ (%@) goes to the Trash and no longer starts when you "
                                             "log in. You can put it back from the Trash."),
                {item.label, item.displayPath(home)}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash")),
        {}};
}

void StartupPaneState::requestTrash(const StartupLaunchItem& item)
{
    if (!isSwitchable(item))
        return;
    const QPointer<StartupPaneState> self(this);
    // Without an ask function the answer is no. The question may stay up for long, so no member is
    // touched after it until self has been checked.
    const bool confirmed = m_ask && m_ask(trashQuestion(item, m_home));
    // The tab may have gone while the question was up.
    if (self && confirmed)
        trash(item);
}

// Removes without asking; requestTrash() is the way in that puts the question. Unlike a switch, it
// rescans only after success.
void StartupPaneState::trash(const StartupLaunchItem& item)
{
    if (!m_services.removeUserAgent)
        return;
    whenFinished(m_services.removeUserAgent(item), this, [this, item](const QFuture<bool>& future) {
        const bool removed = cleanerAnswer::take(future).value.value_or(false);
        qCDebug(lcCleanerTab).noquote() << "startup trashed:" << item.label << (removed ? "moved" : "not moved");
        if (!removed)
            return;
        StartupPaneData data = m_data;
        data.startupFeedback = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trashed %@"), {item.ownerName});
        data.switchFailure.reset();
        setData(data);
        scan();
    });
}

void StartupPaneState::reveal(const StartupLaunchItem& item)
{
    if (m_services.reveal)
        m_services.reveal(item.entryPath);
}

} // namespace quorvel
