#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvel {

// Where a widget dragged to `topLeft` comes to rest: on the `grid`-point grid
// of the screen's free area `available` (its corner is the grid's origin),
// and wholly inside that area when it fits (else at its top-left corner).
QPoint snappedWidgetPosition(QPoint topLeft, QSize size, const QRect& available, int grid = 8);

} // namespace quorvel
