#pragma once

#include "QuorvelWidgets/Widgets/WidgetDescriptor.h"

#include <QList>
#include <QStringView>

#include <optional>

namespace quorvel {

// The widget program's bundle: the five desktop widgets, in the order the
// gallery lists them. Holds no state.
class QuorvelWidgetsBundle {
public:
    static constexpr const char* dataPlanKind = "DataPlanWidget";
    static constexpr const char* systemSnapshotKind = "SystemSnapshotWidget";
    static constexpr const char* networkActivityKind = "NetworkActivityWidget";
    static constexpr const char* batteryKind = "BatteryWidget";
    static constexpr const char* multiDeviceBatteryKind = "MultiDeviceBatteryWidget";

    QuorvelWidgetsBundle() = delete;

    // Data plan, system snapshot, network activity, battery, multi-device battery.
    static QList<WidgetDescriptor> widgets();
    // The widget of that kind; none for a kind this bundle does not define.
    static std::optional<WidgetDescriptor> widget(QStringView kind);
};

} // namespace quorvel
