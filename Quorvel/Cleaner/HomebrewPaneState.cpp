/*
 * Runs the Homebrew look, upgrades and orphan removal through the callbacks in m_services and
 * folds their answers into one CleanerBrewData. Each operation copies m_data, edits the copy and
 * hands it to set(), which emits changed() only on a real difference. The three actions mark
 * themselves busy and then share finishBrewAction(), which waits for the outcome, starts a fresh
 * look and publishes list and feedback together. Numbers drawn from m_serial decide which of
 * several overlapping answers may write the list or clear a busy flag.
 */
#include "Quorvel/Cleaner/HomebrewPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

using cleanerAnswer::Answer;
using cleanerAnswer::take;

HomebrewPaneState::HomebrewPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                                     QObject* parent)
    : QObject(parent), m_services(services), m_ask(std::move(ask))
{
}

void HomebrewPaneState::set(const CleanerBrewData& value)
{
    // Listeners hear nothing when the new value equals the old one, so callers can set without
    // checking first.
    if (m_data == value)
        return;
    m_data = value;
    emit changed();
}

void HomebrewPaneState::scanHomebrew()
{
    if (!m_services.scanHomebrew)
        return;
    // A look takes one number for two roles. If it is 1 and an action's own look later takes 3 as
    // m_brewList, look 1 still clears isScanningBrew when it ends, but its snapshot is dropped.
    const quint64 request = ++m_serial;
    m_brewList = request;
    m_brewScan = request;
    CleanerBrewData brew = m_data;
    brew.isScanningBrew = true;
    set(brew);
    whenFinished(m_services.scanHomebrew(), this, [this, request](const QFuture<HomebrewAuditSnapshot>& future) {
        const Answer<HomebrewAuditSnapshot> answer = take(future);
        // A failed look is only logged here: the snapshot below stays as it was, and just the busy
        // flag changes.
        if (!answer.value)
            qCDebug(lcCleanerTab).noquote() << "brew scan finished:" << answer.failure;
        else if (!answer.value->isInstalled)
            qCDebug(lcCleanerTab).noquote() << "brew scan finished: not installed";
        else
            qCDebug(lcCleanerTab).noquote() << QStringLiteral("brew scan finished: %1 outdated, %2 orphans%3")
                                                   .arg(answer.value->outdatedPackages.size())
                                                   .arg(answer.value->orphanFormulae.size())
                                                   .arg(answer.value->reportTimedOut ? QStringLiteral(", a report timed out") : QString());
        // Copied afresh when the answer arrives, not captured at the start, so whatever other
        // operations wrote in the meantime is kept.
        CleanerBrewData brew = m_data;
        if (request == m_brewScan)
            brew.isScanningBrew = false;
        // An older look that ends after a newer one was asked for is dropped.
        if (answer.value && request == m_brewList)
            brew.brewSnapshot = *answer.value;
        set(brew);
    });
}

void HomebrewPaneState::upgradeBrewPackage(const HomebrewOutdatedPackage& package)
{
    // Both callbacks are checked up front because finishBrewAction() calls scanHomebrew without
    // testing it; an empty std::function would throw there.
    if (!m_services.upgradeBrewPackage || !m_services.scanHomebrew)
        return;
    CleanerBrewData brew = m_data;
    brew.isRunningBrewAction = true;
    brew.upgradingBrewPackageID = package.id();
    // The previous action's message goes away at the start, so it can't be read as the result of
    // this one.
    brew.brewFeedbackMessage.reset();
    set(brew);
    finishBrewAction(m_services.upgradeBrewPackage(package),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Updated %@ to %@."), {package.name, package.currentVersion}),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed to update %@."), {package.name}));
}

void HomebrewPaneState::upgradeAllBrewPackages()
{
    if (!m_services.upgradeAllBrewPackages || !m_services.scanHomebrew)
        return;
    // Unlike the single upgrade, no package ID is set here; only the general busy flag shows that
    // the action runs.
    CleanerBrewData brew = m_data;
    brew.isRunningBrewAction = true;
    brew.brewFeedbackMessage.reset();
    set(brew);
    finishBrewAction(m_services.upgradeAllBrewPackages(),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All outdated Homebrew packages updated.")),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Some packages failed to upgrade.")));
}

void HomebrewPaneState::requestAutoremoveBrewOrphans()
{
    // A copy, taken before the question, so the names asked about are the names passed on even if
    // a new snapshot arrives meanwhile. No look yet and a look without orphans both end here
    // without a question.
    const QStringList shown = m_data.brewSnapshot ? m_data.brewSnapshot->orphanFormulae : QStringList{};
    if (shown.isEmpty())
        return;
    // This object may be destroyed while the question is open. The guard then turns null, and no
    // member is touched after m_ask returns.
    const QPointer<HomebrewPaneState> self(this);
    const bool confirmed = m_ask(cleanerQuestions::autoremoveOrphans(shown));
    if (self && confirmed)
        autoremoveBrewOrphans(shown);
}

// Asks nothing itself; requestAutoremoveBrewOrphans() does that first. The list goes along with
// the request, and an orphansChanged outcome is reported as nothing removed.
void HomebrewPaneState::autoremoveBrewOrphans(const QStringList& orphansShown)
{
    if (!m_services.autoremoveBrewOrphans || !m_services.scanHomebrew)
        return;
    CleanerBrewData brew = m_data;
    brew.isRunningBrewAction = true;
    brew.brewFeedbackMessage.reset();
    set(brew);
    finishBrewAction(m_services.autoremoveBrewOrphans(orphansShown),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Removed unused orphan Homebrew dependencies.")),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed to remove orphan dependencies.")));
}

void HomebrewPaneState::finishBrewAction(const QFuture<HomebrewActionOutcome>& outcome, const QString& successText,
                                       const QString& failureText)
{
    // Two overlapping actions get different numbers, say 4 and 5. When 4 ends, m_brewAction is
    // already 5, so the busy flag stays up until 5 is done as well.
    const quint64 action = ++m_serial;
    m_brewAction = action;
    whenFinished(outcome, this, [this, action, successText, failureText](const QFuture<HomebrewActionOutcome>& future) {
        const Answer<HomebrewActionOutcome> answer = take(future);
        // Failure is the starting point: an outcome of failed, or a future that gave no value,
        // keeps this text and the warning tone.
        QString text = failureText;
        BrewFeedbackTone tone = BrewFeedbackTone::warning;
        if (answer.value) {
            switch (*answer.value) {
            case HomebrewActionOutcome::succeeded:
                text = successText;
                tone = BrewFeedbackTone::success;
                break;
            case HomebrewActionOutcome::failed: break;
            case HomebrewActionOutcome::notInstalled:
                text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Homebrew is not installed"));
                break;
            case HomebrewActionOutcome::stillRunning:
                text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Still running in the background"));
                tone = BrewFeedbackTone::pending;
                break;
            case HomebrewActionOutcome::orphansChanged:
                text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The list of orphans changed, so nothing was removed. "
                                                            "Here is the new list."));
                break;
            }
        }
        qCDebug(lcCleanerTab).noquote() << "brew action:" << text;
        // The list is read again whatever happened, so it shows what is true now.
        const quint64 request = ++m_serial;
        // The number is drawn when the action ends, not when it starts, so this look outranks one
        // requested while the action ran, whose list may predate the change.
        m_brewList = request;
        whenFinished(m_services.scanHomebrew(), this,
                     [this, action, request, text, tone](const QFuture<HomebrewAuditSnapshot>& rescan) {
                         const Answer<HomebrewAuditSnapshot> answer = take(rescan);
                         CleanerBrewData brew = m_data;
                         // If this look fails, the old list stays, but the lines below still end
                         // the busy state and report the action.
                         if (answer.value && request == m_brewList)
                             brew.brewSnapshot = *answer.value;
                         if (action == m_brewAction) {
                             brew.isRunningBrewAction = false;
                             brew.upgradingBrewPackageID.reset();
                         }
                         // Written only after the second look, so the message appears in the same
                         // changed() as the list it speaks of.
                         brew.brewFeedbackMessage = text;
                         brew.brewFeedbackTone = tone;
                         set(brew);
                     });
    });
}

} // namespace quorvel
