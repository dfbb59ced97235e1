/*
 * Turns weights into rectangles by filling the free part of the given rectangle one row at a time.
 * Weights are filtered, sorted largest first and scaled to areas that sum to the whole. A loop
 * then grows each row for as long as worstAspect does not rise, places it along the shorter free
 * side and shrinks the free rectangle by the row's thickness. The descending order is a
 * precondition of that loop, which takes a row's largest and smallest areas from its two ends.
 */
#include "QuorvelKit/Cleaner/SquarifiedTreemapLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace quorvel {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// A free side this small relative to the whole rectangle is rounding residue.
constexpr double residueRatio = 1e-12;

struct ScaledItem {
    qsizetype index; // into the kept items
    double area;
};

} // namespace

// A row is sum / side thick and an item area * side / sum long, so an item's length to thickness
// ratio is side² * area / sum². The largest item gives the greatest such ratio and the smallest
// the greatest inverse, so these two bound the whole row. Areas 6 and 6 along a side of 4 give
// max(96 / 144, 144 / 96) = 1.5.
double SquarifiedTreemapLayout::worstAspect(double sum, double largest, double smallest, double side)
{
    // Written as negated comparisons so that a NaN also counts as infinitely bad.
    if (!(side > 0) || !(sum > 0) || !(smallest > 0))
        return infinity;
    const double s2 = side * side;
    const double sum2 = sum * sum;
    return std::max(s2 * largest / sum2, sum2 / (s2 * smallest));
}

QList<SquarifiedTreemapLayout::LayoutResult> SquarifiedTreemapLayout::layout(const QList<Item>& items, const QRectF& in)
{
    QList<LayoutResult> results;
    // Points into the caller's list, which stays unchanged for the length of the call.
    std::vector<const Item*> kept;
    kept.reserve(static_cast<std::size_t>(items.size()));
    for (const Item& item : items) {
        if (std::isfinite(item.value) && item.value > 0)
            kept.push_back(&item);
    }
    if (kept.empty())
        return results;
    const QRectF whole = in.normalized();
    const double width = whole.width();
    const double height = whole.height();
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return results;
    const double area = width * height;
    if (!std::isfinite(area))
        return results;

    // Stable, so equal weights keep their input order and the same input gives the same layout.
    std::stable_sort(kept.begin(), kept.end(), [](const Item* a, const Item* b) { return a->value > b->value; });
    // Weights are summed relative to the largest when their plain sum would
    // overflow; the areas come out the same.
    double scale = 1.0;
    double total = 0.0;
    for (const Item* item : kept)
        total += item->value;
    // Two weights of 1e308 sum to infinity; divided by the largest they become 1 and 1, total 2,
    // and each gets half the area.
    if (!std::isfinite(total)) {
        scale = kept.front()->value;
        total = 0.0;
        for (const Item* item : kept)
            total += item->value / scale;
    }
    if (!(total > 0))
        return results;
    std::vector<ScaledItem> scaled;
    scaled.reserve(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        scaled.push_back({static_cast<qsizetype>(i), (kept[i]->value / scale) * area / total});

    results.reserve(static_cast<qsizetype>(scaled.size()));
    const double residue = std::max(width, height) * residueRatio;
    double x = whole.x();
    double y = whole.y();
    double w = width;
    double h = height;
    std::size_t start = 0;
    while (start < scaled.size()) {
        const double shortSide = std::min(w, h);
        if (!(shortSide > residue)) {
            for (std::size_t i = start; i < scaled.size(); ++i)
                results.append({kept[scaled[i].index]->id, QRectF(x, y, 0, 0)});
            break;
        }
        // Grow the row while the worst aspect does not get worse. Items are
        // sorted largest first, so the first is the largest and the newest the smallest.
        double sum = scaled[start].area;
        double best = worstAspect(sum, scaled[start].area, scaled[start].area, shortSide);
        std::size_t end = start + 1;
        // In a 6 by 4 rectangle with areas 6, 6, 4 and smaller, the first item alone scores 2.67
        // and two score 1.5, but a third would score 4, so the row closes with two.
        while (end < scaled.size()) {
            const double candidateSum = sum + scaled[end].area;
            const double candidate = worstAspect(candidateSum, scaled[start].area, scaled[end].area, shortSide);
            if (!(candidate <= best) && !(std::isinf(candidate) && std::isinf(best)))
                break;
            sum = candidateSum;
            best = candidate;
            ++end;
        }
        if (!(sum > 0)) {
            // Weights too small to have an area at this scale.
            for (std::size_t i = start; i < end; ++i)
                results.append({kept[scaled[i].index]->id, QRectF(x, y, 0, 0)});
            start = end;
            continue;
        }
        // The row becomes a column at the left edge when the free part is at least as wide as
        // high, otherwise a strip along the top. In the 6 by 4 example the thickness is 12 / 4 =
        // 3, both items are 2 long, and a 3 by 4 part stays free.
        if (w >= h) {
            const double thickness = sum / h;
            double cursor = y;
            for (std::size_t i = start; i < end; ++i) {
                const double length = scaled[i].area / thickness;
                results.append({kept[scaled[i].index]->id, QRectF(x, cursor, thickness, length)});
                cursor += length;
            }
            x += thickness;
            // Rounding can make the thickness slightly exceed the free width; clamping keeps the
            // side from going negative.
            w = std::max(w - thickness, 0.0);
        } else {
            const double thickness = sum / w;
            double cursor = x;
            for (std::size_t i = start; i < end; ++i) {
                const double length = scaled[i].area / thickness;
                results.append({kept[scaled[i].index]->id, QRectF(cursor, y, length, thickness)});
                cursor += length;
            }
            y += thickness;
            h = std::max(h - thickness, 0.0);
        }
        start = end;
    }
    return results;
}

} // namespace quorvel
