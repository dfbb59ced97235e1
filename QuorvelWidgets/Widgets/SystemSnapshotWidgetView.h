#pragma once

#include "QuorvelWidgets/Widgets/WidgetFamily.h"

#include <QRectF>

class QPainter;

namespace quorvel {

struct WidgetEntry;

// The system snapshot widget's content: the system matrix for the large size,
// the medium card for the medium size, the small card otherwise. Draws no
// background; an entry of another widget draws nothing.
void paintSystemSnapshotWidget(QPainter& painter, const QRectF& bounds, WidgetFamily family, const WidgetEntry& entry);

// The network activity widget's content (one layout, whatever the size).
void paintNetworkActivityWidget(QPainter& painter, const QRectF& bounds, WidgetFamily family, const WidgetEntry& entry);

} // namespace quorvel
