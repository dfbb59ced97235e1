#pragma once

#include "QuorvelWidgets/Widgets/WidgetFamily.h"
#include "QuorvelWidgets/Widgets/WidgetProvider.h"

#include <QRectF>

#include <functional>

class QPainter;

namespace quorvel {

// Draws one widget's content (no background) for an entry of its kind.
using WidgetContentPainter = std::function<void(QPainter&, const QRectF&, WidgetFamily, const WidgetEntry&)>;

} // namespace quorvel
