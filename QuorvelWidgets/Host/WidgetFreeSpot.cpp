#include "QuorvelWidgets/Host/WidgetFreeSpot.h"

#include "QuorvelWidgets/Widgets/WidgetFamily.h"

#include <algorithm>
#include <set>

namespace quorvel {

namespace {

constexpr int margin = 24;  // from the area's edges to the first column and row
constexpr int spacing = 16; // between neighbouring widgets
constexpr int grid = 8;

// The first grid line at or after `value`, counted from `origin`.
int ceilToGrid(int value, int origin)
{
    const int offset = value - origin;
    return origin + (offset <= 0 ? offset / grid : (offset + grid - 1) / grid) * grid;
}

bool fits(const QRect& frame, const QList<QRect>& taken, const QRect& available)
{
    if (!available.contains(frame))
        return false;
    return std::none_of(taken.cbegin(), taken.cend(), [&](const QRect& other) {
        return frame.intersects(other.adjusted(-spacing, -spacing, spacing, spacing));
    });
}

// Scans the columns from `start` on: its own column from its row down, then
// the regular columns right of it from their top.
std::optional<QPoint> scan(QSize size, const QList<QRect>& taken, const QRect& available, QPoint start)
{
    // Wide enough for the widest widget and the gap after it.
    const int columnStep = ceilToGrid(widgetSize(WidgetFamily::systemLarge).width() + spacing, 0);
    const int firstColumn = available.left() + margin;
    const int firstRow = available.top() + margin;

    // A widget can only come to rest at the top of a column or just below another widget.
    std::set<int> rows{firstRow};
    for (const QRect& other : taken)
        rows.insert(ceilToGrid(other.bottom() + 1 + spacing, available.top()));

    const auto down = [&](int x, int fromRow) -> std::optional<QPoint> {
        if (fits(QRect(QPoint(x, fromRow), size), taken, available))
            return QPoint(x, fromRow);
        for (auto it = rows.upper_bound(fromRow); it != rows.end(); ++it)
            if (fits(QRect(QPoint(x, *it), size), taken, available))
                return QPoint(x, *it);
        return std::nullopt;
    };

    if (const auto spot = down(start.x(), start.y()))
        return spot;
    for (int x = firstColumn; x + size.width() <= available.left() + available.width(); x += columnStep)
        if (x > start.x())
            if (const auto spot = down(x, firstRow))
                return spot;
    return std::nullopt;
}

} // namespace

std::optional<QPoint> freeWidgetPosition(QSize size, const QList<QRect>& taken, const QRect& available,
                                         std::optional<QPoint> from)
{
    const QPoint corner(available.left() + margin, available.top() + margin);
    if (from) {
        if (fits(QRect(*from, size), taken, available))
            return from;
        if (const auto spot = scan(size, taken, available, *from))
            return spot;
    }
    // From the first column: also finds room left of or above `from`.
    if (fits(QRect(corner, size), taken, available))
        return corner;
    return scan(size, taken, available, corner);
}

} // namespace quorvel
