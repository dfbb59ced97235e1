#include "Quorvel/Shell/PopoverPlacement.h"

#include <algorithm>

namespace quorvel {

QRect PopoverPlacement::anchorFor(const QRect& iconGeometry, const QPoint& pointer)
{
    if (iconGeometry.isValid() && !iconGeometry.isEmpty())
        return iconGeometry;
    return QRect(pointer, QSize(1, 1));
}

QRect PopoverPlacement::place(const QSize& size, const QRect& anchor, const QRect& available)
{
    // Below the anchor when it sits in the upper half of the screen (a top
    // panel), above it otherwise (a bottom panel).
    const bool below = anchor.center().y() <= available.center().y();
    int y = below ? anchor.bottom() + 1 + gap : anchor.top() - gap - size.height();
    int x = anchor.left() + anchor.width() / 2 - size.width() / 2;

    // Keep inside the available area; the left and top edges win when the
    // popover does not fit at all.
    x = std::max(available.left(), std::min(x, available.right() + 1 - size.width()));
    y = std::max(available.top(), std::min(y, available.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
}

} // namespace quorvel
