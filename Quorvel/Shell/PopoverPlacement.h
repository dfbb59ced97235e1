#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvel {

// Where the popover goes: under the tray icon when the panel is at the top of
// the screen, above it when the panel is at the bottom, centred on the icon
// and always inside the screen's available area (panels excluded).
//
// The anchor is the icon's rectangle when the tray reports one (XEmbed trays),
// else a 1 x 1 rectangle at the pointer where the click happened (item hosts
// over D-Bus report no geometry).
struct PopoverPlacement {
    // Gap between the anchor and the popover.
    static constexpr int gap = 4;

    static QRect anchorFor(const QRect& iconGeometry, const QPoint& pointer);
    // The popover's frame: `size` placed against `anchor` and kept inside
    // `available`. A popover larger than the area is pinned to its top left.
    static QRect place(const QSize& size, const QRect& anchor, const QRect& available);
};

} // namespace quorvel
