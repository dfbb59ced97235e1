/*
 * Turns the developer caches' state and the ticked total into the texts, flags and rows that the
 * pane draws. It keeps nothing between calls and changes nothing in its input, so equal input in
 * the same language gives equal figures, which the pane can compare to skip a redraw.
 */
#include "Quorvel/Cleaner/DevCleanPaneFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr double fullRingBytes = 10000000000.0;

} // namespace

DevCleanPaneFigures DevCleanPaneFigures::make(const CleanerDevData& dev, quint64 selectedBytes)
{
    DevCleanPaneFigures f;
    // While scanning, the ring has a fixed 0.75 and its flag set, whatever is ticked. Otherwise
    // 2500000000 ticked bytes give 0.25, and 25000000000 would give 2.5 but are held at 1.0.
    f.ring = dev.isScanningDev ? CleanerRingFigures{0.75, true}
                               : CleanerRingFigures{std::min(1.0, double(selectedBytes) / fullRingBytes), false};
    // Shown as it is in every language.
    f.headline = dev.hasScannedDev ? Format::bytes(selectedBytes) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Developer Clean"));
    f.subline = dev.hasScannedDev ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Package manager & Homebrew download caches"))
                                  : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean npm, Cargo, Gradle and other tool caches"));
    f.scanBusy = dev.isScanningDev;
    f.scanText = f.scanBusy ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning…")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan Dev Caches"));
    f.cleanBusy = dev.isCleaningDev;
    f.showsClean = dev.hasScannedDev && selectedBytes > 0;
    f.cleanText = f.cleanBusy ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cleaning…")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean Dev Caches"));
    // Either job shuts off both buttons, so neither can be started from the pane while the other
    // runs.
    f.buttonsEnabled = !dev.isScanningDev && !dev.isCleaningDev;
    for (const DeveloperCleanCategory& category : dev.devCategories) {
        // A category this computer cannot have (Xcode's, the simulators') is
        // not offered at all; the README lists them.
        if (!category.isAvailable)
            continue;
        DevRowFigures row;
        row.id = category.id;
        row.title = category.title;
        row.icon = category.icon;
        row.available = category.isAvailable;
        row.detail = category.isAvailable ? category.detail : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not available on this computer"));
        row.sizeText = Format::bytes(category.sizeBytes);
        row.selected = category.isSelected && category.isAvailable;
        f.rows.append(row);
    }
    f.error = dev.devError;
    return f;
}

} // namespace quorvel
