#pragma once

#include "QuorvelKit/Foundation/ColorTheme.h"
#include "QuorvelKit/Foundation/GraphStyle.h"
#include "QuorvelKit/Foundation/InterfaceFilter.h"
#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Foundation/NetworkDisplayOrder.h"
#include "QuorvelKit/Foundation/NetworkDisplayUnit.h"
#include "QuorvelKit/Foundation/RefreshInterval.h"
#include "QuorvelKit/Foundation/ThresholdSetting.h"
#include "QuorvelKit/Foundation/TimelineDensity.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// Display settings of one dashboard card. The card preference store keeps one
// JSON document per metric kind and falls back to defaults(for kind) when it
// has none. The network-only members are absent for every other card.
//
// Member initializers give a card's starting state before anything is stored:
// no graph style, no ceiling and no interface filter.
struct CardPreferences {
    ColorTheme colorTheme = ColorTheme::system;
    std::optional<GraphStyle> graphStyle;
    RefreshInterval refreshInterval = RefreshInterval::followApp;
    TimelineDensity timelineDensity = TimelineDensity::compact;
    std::optional<ThresholdSetting> threshold;
    std::optional<InterfaceFilter> interfaceFilter;
    std::optional<NetworkDisplayOrder> networkDisplayOrder;
    std::optional<NetworkDisplayUnit> networkDisplayUnit;
    bool showsPublicIP = false;
    bool cloudSyncEnabled = true;
    bool isVisible = true;

    bool operator==(const CardPreferences&) const = default;

    // What a card shows before the user changes anything: default theme,
    // following the application's cadence, compact timeline, the kind's first
    // offered graph style (none for network), and for the network card alone an
    // automatic ceiling, all interfaces, download first, in bytes.
    static CardPreferences defaults(MetricKind kind);

    // Absent optionals leave their key out; the rest is always written.
    QJsonObject toJson() const;
    // "colorTheme", "refreshInterval" and "timelineDensity" are required. The
    // optionals read as absent when missing or null, the Booleans as their
    // defaults (public IP off, sharing on, visible). Any present value of the
    // wrong kind or outside its enumeration rejects the whole document, so a
    // newer or damaged document never half-applies. Unknown keys are ignored.
    static CardPreferences fromJson(const QJsonValue& value, const QString& path = {});
};

// The graph styles a card of this kind offers, in menu order; the first is its
// default. The network card offers none, and only the battery card the cell.
QList<GraphStyle> availableGraphStyles(MetricKind kind);

// The refresh intervals a card of this kind offers, in menu order.
QList<RefreshInterval> availableRefreshIntervals(MetricKind kind);

} // namespace quorvel
