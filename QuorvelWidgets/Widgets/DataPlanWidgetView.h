#pragma once

#include "QuorvelWidgets/Widgets/WidgetFamily.h"

#include <QRectF>

class QPainter;

namespace quorvel {

struct WidgetEntry;

// The data-plan widget's content: the medium layout for the medium size, the
// small one otherwise; without a plan, a note that none is set up. Draws no
// background; an entry of another widget draws nothing.
void paintDataPlanWidget(QPainter& painter, const QRectF& bounds, WidgetFamily family, const WidgetEntry& entry);

} // namespace quorvel
