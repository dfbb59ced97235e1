/*
 * Gives each detail panel its longer name, its symbol and its colour, through one switch per
 * property. The functions keep no state, so a caller can ask again whenever the language or colour
 * scheme changes. A new panel needs a case in all three switches as well as a row in the enum's
 * traits, which supply the short title.
 */
#include "Quorvel/Popover/OverviewDetailPanel.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/SystemColors.h"

namespace quorvel {

QString subtitle(OverviewDetailPanel panel)
{
    // There is no default case, so compilers that check switches over enums can point out a
    // missing panel. QT_TRANSLATE_NOOP only marks the text for extraction; kit::tr is called with
    // it on each request.
    switch (panel) {
    case OverviewDetailPanel::system:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System & Performance"));
    case OverviewDetailPanel::network:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Radar"));
    case OverviewDetailPanel::disk:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Storage & NVMe"));
    case OverviewDetailPanel::battery:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Power & Battery Health"));
    case OverviewDetailPanel::devices:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Connected Devices"));
    case OverviewDetailPanel::dataPlan:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cellular Data Plan"));
    case OverviewDetailPanel::widgets:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Desktop Widgets"));
    }
    // Reached only by a value outside the enumerators, which gets an empty string.
    return {};
}

QString symbolName(OverviewDetailPanel panel)
{
    switch (panel) {
    case OverviewDetailPanel::system:
        return QStringLiteral("cpu");
    case OverviewDetailPanel::network:
        return QStringLiteral("globe");
    case OverviewDetailPanel::disk:
        return QStringLiteral("internaldrive");
    case OverviewDetailPanel::battery:
        return QStringLiteral("bolt.fill");
    case OverviewDetailPanel::devices:
        return QStringLiteral("ipad.and.iphone");
    case OverviewDetailPanel::dataPlan:
        return QStringLiteral("antenna.radiowaves.left.and.right");
    case OverviewDetailPanel::widgets:
        return QStringLiteral("square.grid.2x2.fill");
    }
    return {};
}

QColor tint(OverviewDetailPanel panel, const SystemColors& colors)
{
    switch (panel) {
    case OverviewDetailPanel::system:
        return colors.orange;
    case OverviewDetailPanel::network:
        return colors.cyan;
    case OverviewDetailPanel::disk:
        return colors.blue;
    case OverviewDetailPanel::battery:
        // A fixed green, about 0, 230, 117 in bytes, that stays the same whatever colours are
        // passed in.
        return QColor::fromRgbF(0.0f, 0.9f, 0.46f);
    case OverviewDetailPanel::devices:
        return colors.purple;
    case OverviewDetailPanel::dataPlan:
        return colors.mint;
    case OverviewDetailPanel::widgets:
        return colors.indigo;
    }
    // A value outside the enumerators still gets a usable colour.
    return colors.blue;
}

} // namespace quorvel
