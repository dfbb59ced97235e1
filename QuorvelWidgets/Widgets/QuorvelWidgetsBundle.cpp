/*
 * Builds the table of desktop widgets and finds a single one by its kind. widgets() makes a new
 * list on each call, and widget() searches such a list and returns a copy, so the two share no
 * cached state. Names and descriptions are only marked for translation here and stay source text
 * in the descriptors.
 */
#include "QuorvelWidgets/Widgets/QuorvelWidgetsBundle.h"

#include "QuorvelKit/Stores/SharedDataPlanSnapshot.h"
#include "QuorvelKit/Stores/SharedDevicesSnapshot.h"
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"

namespace quorvel {

namespace {

// Channels run from 0 to 1, not 0 to 255, and the alpha is fixed at 1, so the container colours
// are opaque.
QColor rgb(double r, double g, double b)
{
    return QColor::fromRgbF(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f);
}

} // namespace

// The values in a row are positional and must keep the order WidgetDescriptor expects. Only the
// data plan row gives the last flag; the others leave it at its default. The kind strings double
// as the keys widget() compares, so they must stay distinct.
QList<WidgetDescriptor> QuorvelWidgetsBundle::widgets()
{
    using F = WidgetFamily;
    // Shared by the system snapshot and network activity rows, which list the same file; the
    // battery row lists none.
    const QString history = QString::fromLatin1(SharedHistorySnapshot::fileName);
    return {
        {QString::fromLatin1(dataPlanKind), QT_TRANSLATE_NOOP("Quorvel", "Cellular Data Plan"),
         QT_TRANSLATE_NOOP("Quorvel", "Track cellular data usage, billing cycle days, and quota projections."),
         {F::systemSmall, F::systemMedium}, emptyWidgetIntent(), 1800,
         WidgetContainerBackground::gradient(rgb(0.10, 0.12, 0.22), rgb(0.06, 0.08, 0.15)),
         {QString::fromLatin1(SharedDataPlanSnapshot::fileName)}, true},
        {QString::fromLatin1(systemSnapshotKind), QT_TRANSLATE_NOOP("Quorvel", "System Snapshot"),
         QT_TRANSLATE_NOOP("Quorvel", "Shows CPU, Memory, Disk, or complete System Matrix with live indicators."),
         {F::systemSmall, F::systemMedium, F::systemLarge}, selectMetricIntent(), 600,
         WidgetContainerBackground::solid(rgb(0.08, 0.10, 0.16)), {history}},
        {QString::fromLatin1(networkActivityKind), QT_TRANSLATE_NOOP("Quorvel", "Network Activity"),
         QT_TRANSLATE_NOOP("Quorvel", "Live download/upload rate with a recent trend line."), {F::systemMedium},
         emptyWidgetIntent(), 900, WidgetContainerBackground::tertiaryFill(), {history}},
        {QString::fromLatin1(batteryKind), QT_TRANSLATE_NOOP("Quorvel", "Battery & Health"),
         QT_TRANSLATE_NOOP("Quorvel", "Battery level, charge status, health capacity, and cycle count."),
         {F::systemSmall, F::systemMedium}, emptyWidgetIntent(), 300,
         WidgetContainerBackground::solid(rgb(0.08, 0.12, 0.18)), {}},
        // Devices of the user's other machines arrive through the sync folder;
        // the name says so on this system.
        {QString::fromLatin1(multiDeviceBatteryKind), QT_TRANSLATE_NOOP("Quorvel", "Device Batteries"),
         QT_TRANSLATE_NOOP("Quorvel",
                           "View battery charge percentages for this computer, your other devices, and accessories."),
         {F::systemSmall, F::systemMedium, F::systemLarge}, emptyWidgetIntent(), 300,
         WidgetContainerBackground::solid(rgb(0.08, 0.12, 0.18)),
         {QString::fromLatin1(SharedDevicesSnapshot::fileName)}},
    };
}

std::optional<WidgetDescriptor> QuorvelWidgetsBundle::widget(QStringView kind)
{
    // The loop keeps the temporary list alive while it runs, and the match is copied into the
    // result before the list goes. The comparison is exact, including case.
    for (const WidgetDescriptor& w : widgets())
        if (w.kind == kind)
            return w;
    return std::nullopt;
}

} // namespace quorvel
