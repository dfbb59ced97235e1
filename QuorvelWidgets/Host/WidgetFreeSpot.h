#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace quorvel {

// Where a widget of `size` can sit on a screen's free area `available`
// without covering any of the widgets already there (`taken`, their frames
// in desktop coordinates), keeping a gap between neighbours.
//
// `from` itself when the widget fits there. Else the next free spot after
// it, widgets going down a column and then into the next column to the
// right: first in `from`'s own column below it, then in the columns right
// of it, then from the area's top-left corner. Spots rest on the area's
// grid. None when the area has no room left.
std::optional<QPoint> freeWidgetPosition(QSize size, const QList<QRect>& taken, const QRect& available,
                                         std::optional<QPoint> from = std::nullopt);

} // namespace quorvel
