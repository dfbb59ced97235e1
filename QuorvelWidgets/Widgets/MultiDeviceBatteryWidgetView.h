#pragma once

#include "QuorvelWidgets/Views/DeviceBatterySlot.h"
#include "QuorvelWidgets/Widgets/WidgetContentPainter.h"

namespace quorvel {

class DeviceListSource;

// The device battery widget's content: up to four devices as small rings for
// the small size; the device battery card for the medium and large sizes,
// which falls back to `source` when the entry holds no devices. The card is
// scaled down to fit when its rows need more height than the widget has.
WidgetContentPainter multiDeviceBatteryWidgetPainter(DeviceListSource* source);

// A small cell's ring colour: charging, up to 20 %, 21 to 40 %, 41 % and up.
DeviceBatterySlot::LevelTone smallCellLevelTone(qint64 percentage, bool charging);

} // namespace quorvel
