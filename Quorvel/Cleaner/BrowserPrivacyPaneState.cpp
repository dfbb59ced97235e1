/*
 * Holds the browser privacy section's data and runs its scans, erases and quits through functions
 * handed in at construction. A change copies the current data, edits the copy and passes it to
 * setData, which emits changed() only when something differs. Asynchronous results come back
 * through whenFinished, and those continuations read m_data afresh so that choices made meanwhile
 * survive. An erase goes from requestErase, which asks, to erase, which purges, scans again and
 * then publishes the outcome.
 */
#include "Quorvel/Cleaner/BrowserPrivacyPaneState.h"

#include "Quorvel/Cleaner/CleanerQuestions.h"
#include "Quorvel/Cleaner/CleanerAnswer.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/ApplicationQuitter.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

BrowserPrivacyPaneState::BrowserPrivacyPaneState(BrowserPrivacyPaneServices services, std::function<bool(const CleanerQuestion&)> ask,
                                                 QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_ask(std::move(ask))
{
}

void BrowserPrivacyPaneState::setData(const BrowserPrivacyPaneData& data)
{
    // An equal value raises no signal, so choosing the range that is already set does nothing.
    if (m_data == data)
        return;
    // Stored before the signal, so a slot that calls data() reads the new value.
    m_data = data;
    emit changed();
}

QString BrowserPrivacyPaneState::nameOf(PrivacyBrowserTarget browser)
{
    return rawValue(browser);
}

bool BrowserPrivacyPaneState::showsCookieCaveat() const
{
    // With Safari listed and cookies chosen, any range but allTime answers true. Dropping one of
    // the three conditions answers false.
    const bool listed = std::any_of(m_data.privacyTargets.begin(), m_data.privacyTargets.end(),
                                    [](const BrowserPrivacyTarget& t) { return t.browser == PrivacyBrowserTarget::safari; });
    return listed && m_data.privacySelectedCategories.contains(PrivacyDataCategory::cookies)
        && m_data.privacyTimeRange != PrivacyTimeRange::allTime;
}

void BrowserPrivacyPaneState::scanIfNeeded()
{
    // hasScannedPrivacy covers a finished scan and isScanningPrivacy one under way, so repeated
    // calls start a single scan. rescan() itself makes no such check.
    if (!m_data.hasScannedPrivacy && !m_data.isScanningPrivacy)
        rescan();
}

void BrowserPrivacyPaneState::rescan()
{
    // Leaves before isScanningPrivacy is set, since without a scan nothing would clear it again.
    if (!m_services.scanTargets)
        return;
    BrowserPrivacyPaneData data = m_data;
    data.isScanningPrivacy = true;
    setData(data);
    // Scans are not serialized: each writes its list when it ends.
    whenFinished(m_services.scanTargets(), this, [this](const QFuture<QList<BrowserPrivacyTarget>>& future) {
        const auto answer = cleanerAnswer::take(future);
        QStringList found;
        for (const BrowserPrivacyTarget& target : answer.value.value_or(QList<BrowserPrivacyTarget>{}))
            found.append(target.id + (target.isRunning ? QStringLiteral(" (running)") : QString()));
        qCDebug(lcCleanerTab).noquote() << "browser privacy scan finished:" << (answer.value ? found.join(QStringLiteral(", ")) : answer.failure);
        // Read again here, not captured at the start: a kind or range changed during the scan
        // would otherwise be put back.
        BrowserPrivacyPaneData data = m_data;
        // A failed scan empties the list and still counts as scanned, so scanIfNeeded() does not
        // try again; a call to rescan() does.
        data.privacyTargets = answer.value.value_or(QList<BrowserPrivacyTarget>{});
        data.isScanningPrivacy = false;
        data.hasScannedPrivacy = true;
        setData(data);
    });
}

void BrowserPrivacyPaneState::toggleCategory(PrivacyDataCategory category)
{
    BrowserPrivacyPaneData data = m_data;
    if (data.privacySelectedCategories.contains(category)) {
        data.privacySelectedCategories.removeAll(category);
    } else {
        // Kept in the categories' own order.
        QList<PrivacyDataCategory> ordered;
        // Walks all kinds and keeps the chosen ones plus the new one, so the order does not depend
        // on the clicks. Lists compare by order too: switching a kind off and on again gives back
        // an equal list if it was in this order before.
        for (PrivacyDataCategory each : allCases<PrivacyDataCategory>())
            if (each == category || data.privacySelectedCategories.contains(each))
                ordered.append(each);
        data.privacySelectedCategories = ordered;
    }
    qCDebug(lcCleanerTab).noquote() << "browser data kinds:" << cleanerQuestions::categoryList(data.privacySelectedCategories);
    setData(data);
}

void BrowserPrivacyPaneState::setTimeRange(PrivacyTimeRange range)
{
    BrowserPrivacyPaneData data = m_data;
    data.privacyTimeRange = range;
    qCDebug(lcCleanerTab).noquote() << "browser data range:" << rawValue(range);
    setData(data);
}

void BrowserPrivacyPaneState::requestErase(const BrowserPrivacyTarget& target)
{
    if (!canErase())
        return;
    // If this object is destroyed while the question is open, the guarded pointer turns null and
    // erase() is not called on it.
    const QPointer<BrowserPrivacyPaneState> self(this);
    // Without an ask function the answer counts as no, so nothing is erased unconfirmed on this
    // path.
    const bool confirmed = m_ask && m_ask(cleanerQuestions::eraseBrowserData(nameOf(target.browser), m_data.privacySelectedCategories,
                                                                              m_data.privacyTimeRange));
    if (self && confirmed)
        erase(target);
}

void BrowserPrivacyPaneState::erase(const BrowserPrivacyTarget& target)
{
    // purgingBrowserID is tested again because another erase may have begun while the question was
    // open, and because erase() can be called directly. The scan function is required as well,
    // since a scan follows the purge.
    if (!m_services.purge || !m_services.scanTargets || m_data.purgingBrowserID)
        return;
    // The choice as it is now: later changes reach the next erase only.
    const QSet<PrivacyDataCategory> categories(m_data.privacySelectedCategories.begin(), m_data.privacySelectedCategories.end());
    const PrivacyTimeRange range = m_data.privacyTimeRange;
    BrowserPrivacyPaneData data = m_data;
    // From here canErase() answers false, until the scan after the purge has ended and the reset
    // below is published.
    data.purgingBrowserID = target.id;
    setData(data);
    whenFinished(m_services.purge(target, categories, range), this, [this, target](const QFuture<PrivacyPurgeResult>& purged) {
        auto answer = cleanerAnswer::take(purged);
        // A purge that gave no answer becomes a failed result with 0 bytes and the failure text,
        // so both kinds of failure take the same path below.
        const PrivacyPurgeResult result =
            answer.value.value_or(PrivacyPurgeResult{target.browser, 0, false, answer.failure});
        whenFinished(m_services.scanTargets(), this, [this, result](const QFuture<QList<BrowserPrivacyTarget>>& rescan) {
            const auto fresh = cleanerAnswer::take(rescan);
            BrowserPrivacyPaneData data = m_data;
            const QString name = nameOf(result.browser);
            if (result.succeeded) {
                data.privacyFeedback = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@: freed %@"), {name, Format::bytes(result.bytesFreed)});
            } else {
                // A missing or empty message falls back to the plain word, so the line never ends
                // after the colon.
                const QString why = result.errorMessage && !result.errorMessage->isEmpty()
                    ? *result.errorMessage
                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "failed"));
                data.privacyFeedback = name + QStringLiteral(": ") + why;
            }
            data.privacyFeedbackFailed = !result.succeeded;
            qCDebug(lcCleanerTab).noquote() << "browser data erased:" << *data.privacyFeedback;
            // Unlike rescan(), a failed scan here keeps the previous list.
            if (fresh.value)
                data.privacyTargets = *fresh.value;
            // Goes out in the same setData as the outcome and the list, so one signal reports the
            // erase finished with its result in place.
            data.purgingBrowserID.reset();
            setData(data);
        });
    });
}

void BrowserPrivacyPaneState::quit(PrivacyBrowserTarget browser)
{
    qCDebug(lcCleanerTab).noquote() << "browser quit asked:" << nameOf(browser);
    if (m_services.quit)
        m_services.quit(browser);
    // The later scan depends on the wait function alone: with no quit function it still runs.
    if (!m_services.wait)
        return;
    // Whatever the browser did, the list shows what is running a second later.
    whenFinished(m_services.wait(rescanAfterQuitMs), this, [this](const QFuture<void>&) { rescan(); });
}

int BrowserPrivacyPaneState::quitBrowser(PrivacyBrowserTarget browser, const QList<RunningApplication>& running,
                                         ApplicationQuitter& quitter)
{
    const QStringList ids = browserPrivacy::desktopIds(browser);
    int asked = 0;
    for (const RunningApplication& application : running) {
        // An application without an identifier cannot be matched and is passed over. Two matching
        // entries give two requests and an answer of 2, which says nothing about whether they
        // ended.
        if (!application.bundleIdentifier || !ids.contains(*application.bundleIdentifier))
            continue;
        quitter.requestQuit(application);
        ++asked;
    }
    return asked;
}

} // namespace quorvel
