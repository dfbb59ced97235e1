// The cleaner tab's actions of the Developer category: the developer caches
// (scan, tick, clean after the question). The compiler guard's are with the
// rest in CleanerTabState.cpp.
#include "Quorvel/Cleaner/CleanerAnswer.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"
#include "Quorvel/Cleaner/CleanerTabState.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QPointer>

namespace quorvel {

using cleanerAnswer::Answer;
using cleanerAnswer::take;

// Stores first and signals second, so a listener that reads the state in the slot sees the new
// value. An equal value stores nothing and emits nothing. The methods below copy m_dev, change the
// copy and hand it in here, so several fields change under one signal.
void CleanerTabState::setDeveloperCaches(const CleanerDevData& value)
{
    if (m_dev == value)
        return;
    m_dev = value;
    emit developerCachesChanged();
}

// Takes one number from m_serial and files it twice: m_devList says who may write the list,
// m_devScan who may clear the busy flag. They part when a clean starts meanwhile. Say the scan is
// 5 and the clean 6: m_devList is then 6 and m_devScan still 5, so the scan ends its busy flag but
// leaves the list to the clean.
void CleanerTabState::scanDeveloperCaches()
{
    if (!m_services.scanDeveloperCaches)
        return;
    const quint64 request = ++m_serial;
    m_devList = request;
    m_devScan = request;
    CleanerDevData dev = m_dev;
    // Published before the engine is called, so the busy flag shows for the whole run.
    dev.isScanningDev = true;
    setDeveloperCaches(dev);
    whenFinished(m_services.scanDeveloperCaches(), this, [this, request](const QFuture<QList<DeveloperCleanCategory>>& future) {
        const Answer<QList<DeveloperCleanCategory>> answer = take(future);
        qCDebug(lcCleanerTab).noquote() << "dev scan finished:"
                                        << (answer.value ? QString::number(answer.value->size()) + QStringLiteral(" categories") : answer.failure);
        // Read afresh, not captured at the start: ticks, errors or a clean's busy flag may have
        // changed while the scan ran, and writing back the old copy would undo them.
        CleanerDevData dev = m_dev;
        // With scans 5 and 6 both under way, the end of 5 leaves the flag on; 6 clears it, whether
        // it succeeds or fails.
        if (request == m_devScan)
            dev.isScanningDev = false;
        if (answer.value) {
            // Set by an outdated scan too, since a look did succeed. A failed scan leaves it as it
            // was.
            dev.hasScannedDev = true;
            if (request == m_devList) {
                // The whole list is replaced, ticks included: what is ticked afterwards is what
                // the engine's entries say.
                dev.devCategories = *answer.value;
                dev.devError.reset();
            }
        } else if (request == m_devList) {
            // The old categories stay beside the reason, and the next list that is accepted clears
            // it.
            dev.devError = answer.failure;
        }
        setDeveloperCaches(dev);
    });
}

// An unavailable category cannot be ticked or unticked. An unknown id leaves the copy equal to
// m_dev, so no signal goes out. The loop does not stop at the first match: entries sharing an id
// would flip together.
void CleanerTabState::toggleDevCategory(const QString& id)
{
    CleanerDevData dev = m_dev;
    for (DeveloperCleanCategory& category : dev.devCategories)
        if (category.id == id && category.isAvailable)
            category.isSelected = !category.isSelected;
    setDeveloperCaches(dev);
}

// Counts a category when it is both ticked and available. With 300 ticked and available, 200
// ticked but unavailable and 50 unticked, the total is 300; an empty list gives 0.
quint64 CleanerTabState::selectedDevBytes() const
{
    quint64 total = 0;
    for (const DeveloperCleanCategory& category : m_dev.devCategories)
        if (category.isSelected && category.isAvailable)
            total = saturatingAdd(total, category.sizeBytes);
    return total;
}

// Gathers the categories by the same test as selectedDevBytes, so the question names what that
// total counts. Cancelling changes nothing.
void CleanerTabState::requestDevClean()
{
    QList<DeveloperCleanCategory> ticked;
    for (const DeveloperCleanCategory& category : m_dev.devCategories)
        if (category.isSelected && category.isAvailable)
            ticked.append(category);
    // A QPointer turns null by itself when its QObject is destroyed, which a plain `this` cannot
    // tell. It has to be tested after the question and before another member is touched.
    const QPointer<CleanerTabState> self(this);
    const bool confirmed = ask(cleanerQuestions::devClean(ticked, m_services.homeFolder));
    // The tab may have gone while the question was up.
    if (self && confirmed)
        cleanSelectedDevCaches();
}

// Runs two engine calls in a row, the clean and then a rescan, under one request number.
// isCleaningDev stays on across both, so the tab is not shown as idle while it still lists what
// was just removed.
void CleanerTabState::cleanSelectedDevCaches()
{
    // Both engines are tested before anything changes: the rescan is called later without a test,
    // and the busy flag is cleared at its end.
    if (!m_services.cleanDeveloperCaches || !m_services.scanDeveloperCaches)
        return;
    QSet<QString> ids;
    for (const DeveloperCleanCategory& category : m_dev.devCategories)
        if (category.isSelected)
            ids.insert(category.id);
    const quint64 request = ++m_serial;
    // Claiming the list now makes a scan already under way outdated, as it may have looked before
    // the removal. If that scan is 3 and this clean 4, the answer of 3 no longer replaces the
    // list, though it still clears isScanningDev.
    m_devList = request;
    m_devClean = request;
    CleanerDevData dev = m_dev;
    dev.isCleaningDev = true;
    setDeveloperCaches(dev);
    whenFinished(m_services.cleanDeveloperCaches(ids), this, [this, request](const QFuture<quint64>& cleaned) {
        const Answer<quint64> freed = take(cleaned);
        qCDebug(lcCleanerTab).noquote() << "dev caches cleaned:"
                                        << (freed.value ? QString::number(*freed.value) + QStringLiteral(" bytes") : freed.failure);
        if (!freed.value) {
            // Refused or failed: the list stays, the reason shows.
            CleanerDevData dev = m_dev;
            // An older clean that fails must not end the busy flag of a newer one.
            if (request == m_devClean)
                dev.isCleaningDev = false;
            dev.devError = freed.failure;
            setDeveloperCaches(dev);
            // No rescan follows a failure, and cleanedDevBytes keeps what an earlier clean
            // reported.
            return;
        }
        // The rescan keeps the clean's number instead of taking a new one. If the clean is 4 and a
        // scan asked for meanwhile is 5, the list belongs to 5, while this answer still reports
        // the bytes and clears the busy flag.
        whenFinished(m_services.scanDeveloperCaches(), this,
                     [this, request, bytes = *freed.value](const QFuture<QList<DeveloperCleanCategory>>& rescan) {
                         const Answer<QList<DeveloperCleanCategory>> answer = take(rescan);
                         CleanerDevData dev = m_dev;
                         if (request == m_devClean)
                             dev.isCleaningDev = false;
                         // Set whatever the rescan brings, because the removal did take place. A 0
                         // is kept as a value, which the status line tells apart from no clean at
                         // all.
                         dev.cleanedDevBytes = bytes;
                         if (request == m_devList) {
                             if (answer.value) {
                                 dev.devCategories = *answer.value;
                                 dev.devError.reset();
                             } else {
                                 // The clean worked but the new look failed: the list from before
                                 // it stays, with the reason beside it.
                                 dev.devError = answer.failure;
                             }
                         }
                         setDeveloperCaches(dev);
                     });
    });
}

} // namespace quorvel

namespace quorvel {

// ---- Homebrew ----

void CleanerTabState::setHomebrew(const CleanerBrewData& value)
{
    if (m_brew == value)
        return;
    m_brew = value;
    emit homebrewChanged();
}

// Uses two numbers as the developer scan does: m_brewList for the snapshot, m_brewScan for the
// busy flag. A failure goes to the log alone, and the snapshot already held stays.
void CleanerTabState::scanHomebrew()
{
    if (!m_services.scanHomebrew)
        return;
    const quint64 request = ++m_serial;
    m_brewList = request;
    m_brewScan = request;
    CleanerBrewData brew = m_brew;
    brew.isScanningBrew = true;
    setHomebrew(brew);
    whenFinished(m_services.scanHomebrew(), this, [this, request](const QFuture<HomebrewAuditSnapshot>& future) {
        const Answer<HomebrewAuditSnapshot> answer = take(future);
        if (!answer.value)
            qCDebug(lcCleanerTab).noquote() << "brew scan finished:" << answer.failure;
        else if (!answer.value->isInstalled)
            qCDebug(lcCleanerTab).noquote() << "brew scan finished: not installed";
        else
            qCDebug(lcCleanerTab).noquote() << QStringLiteral("brew scan finished: %1 outdated, %2 orphans%3")
                                                   .arg(answer.value->outdatedPackages.size())
                                                   .arg(answer.value->orphanFormulae.size())
                                                   .arg(answer.value->reportTimedOut ? QStringLiteral(", a report timed out") : QString());
        // An answer saying that Homebrew is not installed is still an answer, so it is stored as a
        // snapshot like another.
        CleanerBrewData brew = m_brew;
        if (request == m_brewScan)
            brew.isScanningBrew = false;
        // An older look that ends after a newer one was asked for is dropped.
        if (answer.value && request == m_brewList)
            brew.brewSnapshot = *answer.value;
        setHomebrew(brew);
    });
}

// Marks one package as being upgraded and leaves the rest to finishBrewAction, which also takes
// the marks away again.
void CleanerTabState::upgradeBrewPackage(const HomebrewOutdatedPackage& package)
{
    // finishBrewAction rescans without testing for that engine, so it is tested here, before the
    // busy flag goes on.
    if (!m_services.upgradeBrewPackage || !m_services.scanHomebrew)
        return;
    CleanerBrewData brew = m_brew;
    brew.isRunningBrewAction = true;
    brew.upgradingBrewPackageID = package.id();
    // Otherwise the previous action's message would stand while this one runs and read as its
    // result.
    brew.brewFeedbackMessage.reset();
    setHomebrew(brew);
    // Both texts are made now, while the package is at hand; finishBrewAction picks one when the
    // outcome is known.
    finishBrewAction(m_services.upgradeBrewPackage(package),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Updated %@ to %@."), {package.name, package.currentVersion}),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed to update %@."), {package.name}));
}

void CleanerTabState::upgradeAllBrewPackages()
{
    if (!m_services.upgradeAllBrewPackages || !m_services.scanHomebrew)
        return;
    CleanerBrewData brew = m_brew;
    brew.isRunningBrewAction = true;
    brew.brewFeedbackMessage.reset();
    setHomebrew(brew);
    finishBrewAction(m_services.upgradeAllBrewPackages(),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All outdated Homebrew packages updated.")),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Some packages failed to upgrade.")));
}

// The list is copied before the question, and that same copy goes on to the removal. A rescan that
// replaces the snapshot while the question is up thus cannot change what the user agreed to. No
// snapshot, or one without orphans, asks nothing.
void CleanerTabState::requestAutoremoveBrewOrphans()
{
    const QStringList shown = m_brew.brewSnapshot ? m_brew.brewSnapshot->orphanFormulae : QStringList{};
    if (shown.isEmpty())
        return;
    const QPointer<CleanerTabState> self(this);
    const bool confirmed = ask(cleanerQuestions::autoremoveOrphans(shown));
    if (self && confirmed)
        autoremoveBrewOrphans(shown);
}

void CleanerTabState::autoremoveBrewOrphans(const QStringList& orphansShown)
{
    if (!m_services.autoremoveBrewOrphans || !m_services.scanHomebrew)
        return;
    CleanerBrewData brew = m_brew;
    brew.isRunningBrewAction = true;
    brew.brewFeedbackMessage.reset();
    setHomebrew(brew);
    // The engine is given the list the user saw; its outcome orphansChanged reports that this list
    // no longer holds.
    finishBrewAction(m_services.autoremoveBrewOrphans(orphansShown),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Removed unused orphan Homebrew dependencies.")),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed to remove orphan dependencies.")));
}

// Waits for the action, words its outcome, rescans, and then publishes list, message and idle
// state together. It takes two numbers: one for the action now, one for the list later. With
// action 7 and rescan 8, a second action 9 keeps the busy flag on when 8 ends, yet the snapshot of
// 8 is still accepted.
void CleanerTabState::finishBrewAction(const QFuture<HomebrewActionOutcome>& outcome, const QString& successText,
                                       const QString& failureText)
{
    const quint64 action = ++m_serial;
    m_brewAction = action;
    whenFinished(outcome, this, [this, action, successText, failureText](const QFuture<HomebrewActionOutcome>& future) {
        const Answer<HomebrewActionOutcome> answer = take(future);
        // The failure text and the warning tone are the starting point, so an engine that threw
        // and the outcome `failed` need no code of their own.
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
            // Neither a success nor a failure yet, hence a tone of its own.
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
        // Taken after the action ended, so a scan begun while it ran, which may have seen the
        // state before the change, can no longer write the snapshot.
        m_brewList = request;
        whenFinished(m_services.scanHomebrew(), this,
                     [this, action, request, text, tone](const QFuture<HomebrewAuditSnapshot>& rescan) {
                         const Answer<HomebrewAuditSnapshot> answer = take(rescan);
                         CleanerBrewData brew = m_brew;
                         // If the rescan fails, the old snapshot stays and the action's message
                         // still appears.
                         if (answer.value && request == m_brewList)
                             brew.brewSnapshot = *answer.value;
                         if (action == m_brewAction) {
                             brew.isRunningBrewAction = false;
                             brew.upgradingBrewPackageID.reset();
                         }
                         // Held back until the rescan has ended, so a message that speaks of the
                         // new list does not appear ahead of it.
                         brew.brewFeedbackMessage = text;
                         brew.brewFeedbackTone = tone;
                         setHomebrew(brew);
                     });
    });
}

} // namespace quorvel
