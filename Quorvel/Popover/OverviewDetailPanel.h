#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QColor>
#include <QString>

#include <array>

namespace quorvel {

struct SystemColors;

// The detail screens the overview opens in place of its dashboard.
enum class OverviewDetailPanel { system, network, disk, battery, devices, dataPlan, widgets };

template <>
struct EnumTraits<OverviewDetailPanel> {
    static constexpr std::array<EnumCase<OverviewDetailPanel>, 7> cases{{
        {OverviewDetailPanel::system, "system", QT_TRANSLATE_NOOP("Quorvel", "System")},
        {OverviewDetailPanel::network, "network", QT_TRANSLATE_NOOP("Quorvel", "Network")},
        {OverviewDetailPanel::disk, "disk", QT_TRANSLATE_NOOP("Quorvel", "Storage")},
        {OverviewDetailPanel::battery, "battery", QT_TRANSLATE_NOOP("Quorvel", "Battery")},
        {OverviewDetailPanel::devices, "devices", QT_TRANSLATE_NOOP("Quorvel", "Devices")},
        {OverviewDetailPanel::dataPlan, "dataPlan", QT_TRANSLATE_NOOP("Quorvel", "Data Plan")},
        {OverviewDetailPanel::widgets, "widgets", QT_TRANSLATE_NOOP("Quorvel", "Widgets")},
    }};
};

// The localized title ("Storage").
inline QString title(OverviewDetailPanel panel) { return displayName(panel); }
// The localized subtitle ("Storage & NVMe"); the back bar names the screen by it.
QString subtitle(OverviewDetailPanel panel);
QString symbolName(OverviewDetailPanel panel);
// The panel's colour: a named hue of the colour scheme, the battery's own green.
QColor tint(OverviewDetailPanel panel, const SystemColors& colors);

} // namespace quorvel
