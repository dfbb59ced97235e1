/*
 * Turns the Homebrew data into the finished texts and flags the pane draws. The result also serves
 * the pane as its measure of change, so whatever is to cause a redraw must show up in these
 * fields.
 */
#include "Quorvel/Cleaner/HomebrewPaneFigures.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {
HomebrewPaneFigures HomebrewPaneFigures::make(const CleanerBrewData& brew)
{
    HomebrewPaneFigures f;
    const std::optional<HomebrewAuditSnapshot>& snapshot = brew.brewSnapshot;
    // Without a snapshot both lists are empty, so the counts and flags below need no check of
    // their own.
    const QList<HomebrewOutdatedPackage> outdated = snapshot ? snapshot->outdatedPackages : QList<HomebrewOutdatedPackage>{};
    const QStringList orphans = snapshot ? snapshot->orphanFormulae : QStringList{};
    if (!snapshot)
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Check outdated formulae/casks & unused dependencies"));
    else if (!snapshot->isInstalled)
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Homebrew is not installed"));
    else
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ outdated · %@ orphan formulae"),
                       {QString::number(outdated.size()), QString::number(orphans.size())});
    f.checkBusy = brew.isScanningBrew;
    f.checkText = f.checkBusy ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Checking…")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Check"));
    f.checkEnabled = !brew.isScanningBrew && !brew.isRunningBrewAction;
    // Upgrade All and Autoremove wait for a running check as well as for another action, unlike
    // the Update buttons in the rows.
    f.actionsEnabled = f.checkEnabled;
    f.showsUpgradeAll = !outdated.isEmpty();
    f.upgradeAllText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Upgrade All (%@)"), {QString::number(outdated.size())});
    f.showsAutoremove = !orphans.isEmpty();
    // The number is passed as a count, not as text, so the translation can choose its plural form.
    f.autoremoveText = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Autoremove %n Orphans"), orphans.size());
    for (const HomebrewOutdatedPackage& package : outdated) {
        BrewRowFigures row;
        row.id = package.id();
        row.name = package.name;
        row.detail = package.versionTransitionText();
        row.kindText = displayName(package.kind);
        row.cask = package.kind == HomebrewPackageKind::cask;
        // Matched by id, so only the package being upgraded gets the spinner.
        row.upgrading = brew.upgradingBrewPackageID == row.id;
        // Update runs beside a check: only another action or a pin holds it.
        row.updateEnabled = !brew.isRunningBrewAction && !package.pinned;
        f.rows.append(row);
    }
    // Stays false without a snapshot, so nothing is warned about before the first report.
    const bool timedOut = snapshot && snapshot->reportTimedOut;
    if (timedOut)
        f.warning = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Homebrew did not answer in time"));
    // A report cut off at its deadline found nothing, which is not "all clear".
    f.allClear = snapshot && snapshot->isInstalled && outdated.isEmpty() && orphans.isEmpty() && !brew.isScanningBrew && !timedOut;
    // Passed on unchanged, whatever the snapshot says, so an action's result outlasts a new
    // check's figures.
    f.feedback = brew.brewFeedbackMessage;
    f.feedbackTone = brew.brewFeedbackTone;
    return f;
}

} // namespace quorvel
