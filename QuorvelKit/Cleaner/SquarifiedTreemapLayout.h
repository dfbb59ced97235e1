#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace quorvel {

// Lays weighted items out as rectangles that tile a given rectangle, each with
// an area in proportion to its weight and as close to a square as the
// squarified method allows. Pure; callable from any thread. Linear in the
// number of items after sorting them.
class SquarifiedTreemapLayout {
public:
    struct Item {
        QString id;
        double value = 0.0;

        bool operator==(const Item&) const = default;
    };

    struct LayoutResult {
        QString id;
        QRectF rect;

        bool operator==(const LayoutResult& other) const { return id == other.id && rect == other.rect; }
    };

    SquarifiedTreemapLayout() = delete;

    // One result per item with a finite weight above 0 (others are dropped),
    // largest first, rows in the order they were placed. A rectangle with a
    // negative width or height counts as its normalised form; one without a
    // finite positive area gives no results. When rounding leaves the free
    // side of the rectangle at (nearly) nothing, the items still to place get
    // empty rectangles at the free corner instead of sizes that spill out.
    static QList<LayoutResult> layout(const QList<Item>& items, const QRectF& in);

    // The squarified criterion of a row with area sum `sum`, largest area
    // `largest` and smallest area `smallest` along a side of length `side`;
    // infinite when any of them is not above 0.
    static double worstAspect(double sum, double largest, double smallest, double side);
};

} // namespace quorvel
