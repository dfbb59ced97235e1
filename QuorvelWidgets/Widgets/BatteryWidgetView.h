#pragma once

#include "QuorvelWidgets/Widgets/WidgetFamily.h"

#include <QRectF>

class QPainter;

namespace quorvel {

struct WidgetEntry;

// The battery widget's content: the medium layout for the medium size, the
// small one otherwise. Draws no background; an entry of another widget draws
// nothing.
void paintBatteryWidget(QPainter& painter, const QRectF& bounds, WidgetFamily family, const WidgetEntry& entry);

} // namespace quorvel
