/*
 * Turns the cleaner's state into values ready to draw: texts, flags, ring fractions and rows. Each
 * make() fills a fresh struct from its arguments and changes nothing else. The junk and orphan
 * panes share the ring calculation and take the selected byte count from the caller instead of
 * adding up their rows. The browser card keeps a detection that found nothing apart from one that
 * has not run.
 */
#include "Quorvel/Cleaner/CleanerPaneFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr double fullRingBytes = 5000000000.0;
constexpr quint64 largeCategoryBytes = 500000000;

} // namespace

CleanerRingFigures CleanerRingFigures::make(quint64 selectedBytes, bool scanning)
{
    // While scanning the selected amount is ignored, so the ring does not jump as the selection
    // changes.
    if (scanning)
        return {0.75, true};
    // 1,250,000,000 bytes give 0.25; 8,000,000,000 give 1.6, which is cut to 1.0. The cast keeps
    // the division from being a whole-number one.
    return {std::min(1.0, double(selectedBytes) / fullRingBytes), false};
}

JunkPaneFigures JunkPaneFigures::make(const CleanerJunkData& junk, quint64 selectedBytes)
{
    JunkPaneFigures f;
    f.ring = CleanerRingFigures::make(selectedBytes, junk.isScanningJunk);
    // Shown as it is in every language.
    f.headline = junk.hasScannedJunk ? Format::bytes(selectedBytes) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ready to Scan"));
    f.subline = junk.hasScannedJunk ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cleanable user caches and temporary files"))
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan user caches, the Trash, and temporary files"));
    f.scanBusy = junk.isScanningJunk;
    f.scanText = f.scanBusy ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning…")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan System"));
    f.cleanBusy = junk.isCleaningJunk;
    // A scan alone is not enough: with nothing selected the Clean button stays away.
    f.showsClean = junk.hasScannedJunk && selectedBytes != 0;
    f.cleanText = f.cleanBusy ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cleaning…")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean Junk"));
    // One flag serves both actions, so neither can be started while the other runs.
    f.buttonsEnabled = !junk.isScanningJunk && !junk.isCleaningJunk;
    // Sums the available categories whether selected or not, so unticking every row does not make
    // the pane say there is nothing to clean.
    quint64 total = 0;
    for (const JunkCategory& category : junk.categories) {
        JunkRowFigures row;
        row.id = category.id;
        row.title = category.title;
        row.icon = category.icon;
        row.available = category.isAvailable;
        row.detail = category.isAvailable ? category.detail : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not available on this computer"));
        row.sizeText = Format::bytes(category.sizeBytes);
        // Strictly more: exactly 500,000,000 bytes is not large.
        row.large = category.sizeBytes > largeCategoryBytes;
        // An unavailable category is shown unticked even if the state still marks it selected.
        row.selected = category.isSelected && category.isAvailable;
        f.rows.append(row);
        // The sum saturates because one that wrapped round could land on 0 and read as nothing to
        // clean.
        if (category.isAvailable)
            total = saturatingAdd(total, category.sizeBytes);
    }
    // A total of 0 counts only once a scan has been made and while none is running.
    f.nothingToClean = junk.hasScannedJunk && !junk.isScanningJunk && total == 0;
    f.error = junk.junkError;
    return f;
}

OrphanPaneFigures OrphanPaneFigures::make(const CleanerOrphanData& orphans, quint64 selectedBytes)
{
    OrphanPaneFigures f;
    f.ring = CleanerRingFigures::make(selectedBytes, orphans.isScanningOrphans);
    f.headline = orphans.hasScannedOrphans ? Format::bytes(selectedBytes) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Orphan Leftovers"));
    // Counts the groups found, not the selected ones: three groups with none ticked still read as
    // 3, beside a headline for 0 bytes and no Clean button.
    f.subline = orphans.hasScannedOrphans
        ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ abandoned app remnants found"), {QString::number(orphans.orphanGroups.size())})
        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan for leftover files from removed applications"));
    f.scanBusy = orphans.isScanningOrphans;
    f.scanText = f.scanBusy ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning…")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan Orphans"));
    f.cleanBusy = orphans.isCleaningOrphans;
    f.showsClean = orphans.hasScannedOrphans && selectedBytes != 0;
    f.cleanText = f.cleanBusy ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cleaning…")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean Leftovers"));
    f.buttonsEnabled = !orphans.isScanningOrphans && !orphans.isCleaningOrphans;
    // Rows are filled by position, and the first four fields are all strings, so reordering
    // OrphanRowFigures would swap texts without an error. The sensitive mark is judged from the
    // title and leaves the selection as it is.
    for (const OrphanLeftoverGroup& group : orphans.orphanGroups)
        f.rows.append(OrphanRowFigures{group.id, group.title, group.subtitle, Format::bytes(group.totalSizeBytes),
                                       group.isSelected, CleanerSafetyPolicy::isBrowserOrSensitiveRemnant(group.title)});
    // The order decides: rows found are listed even when the catalogue was unreadable, and an
    // unreadable catalogue is tested before the empty result. Before the first scan, with no rows,
    // below stays at nothing.
    if (!f.rows.isEmpty()) {
        f.below = Below::list;
    } else if (orphans.hasScannedOrphans && orphans.catalogueUnreadable) {
        // Without the installed applications nothing can be told apart: that
        // is not a clean home.
        f.below = Below::unreadableCatalogue;
        f.belowText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The installed applications could not be read, so nothing is offered."));
    } else if (orphans.hasScannedOrphans) {
        f.below = Below::emptyResult;
        f.belowText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No orphan leftovers found on this computer."));
    }
    return f;
}

TunerCardFigures TunerCardFigures::make(const CleanerBrowserData& browsers)
{
    TunerCardFigures f;
    for (const InstalledBrowserInfo& info : browsers.detectedBrowsers)
        f.rows.append(TunerRowFigures{info.browser, displayName(info.browser), browserHub::icon(info.browser),
                                      browserHub::settingsURLString(info.browser), info.isDefault, info.isRunning});
    // Until a detection has run the text stays unset, so an empty list is not taken for a computer
    // without browsers.
    if (browsers.hasDetected && f.rows.isEmpty())
        f.emptyText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No supported browser found"));
    f.failure = browsers.openFailure;
    return f;
}

} // namespace quorvel
