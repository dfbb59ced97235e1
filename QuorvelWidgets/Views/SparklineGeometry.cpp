/*
 * Turns history points into the rectangles and lines of a sparkline, with no painting. The window
 * step picks the newest samples; bars and areas then choose a value range, map values to fractions
 * of the height and place them from the right, so a short history leaves its gap on the left. Both
 * expect a window no longer than barCount, as the window step delivers; a longer one would start
 * left of zero.
 */
#include "QuorvelWidgets/Views/SparklineGeometry.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel::sparkline {

namespace {

// Fraction of the height for `value`: NaN is empty, anything beyond the range sits at its edge.
double fractionOf(double value, double lo, double span)
{
    // In a range from 2 to 6 the value 3 gives (3 - 2) / 4 = 0.25.
    return clampedOrLow((value - lo) / span, 0.0, 1.0);
}

struct Extent {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    bool any = false;
};

Extent finiteExtent(const QList<double>& values)
{
    Extent e;
    for (double v : values) {
        // A single infinity would otherwise stretch the range until the other values could not be
        // told apart.
        if (!std::isfinite(v))
            continue;
        e.min = std::min(e.min, v);
        e.max = std::max(e.max, v);
        e.any = true;
    }
    return e;
}

ValueRange normalized(ValueRange r)
{
    // Equal or reversed bounds would give a zero or negative span to divide by. A flat series of 5
    // gets the range 5 to 6, so its values sit at the bottom.
    if (!(r.lower < r.upper))
        r.upper = r.lower + 1;
    return r;
}

// The range a series is drawn on: the domain when given; otherwise bars span
// the window's smallest to largest value and areas run from 0 to its largest.
enum class DerivedRange { extent, fromZero };
ValueRange rangeFor(const QList<double>& window, std::optional<ValueRange> domain, DerivedRange rule)
{
    if (domain)
        return normalized(*domain);
    const Extent e = finiteExtent(window);
    if (rule == DerivedRange::extent)
        return e.any ? normalized({e.min, e.max}) : ValueRange{0, 1};
    // With no finite value above zero the range is 0 to 1, which keeps the span positive.
    return {0.0, e.any && e.max > 0 ? e.max : 1.0};
}

} // namespace

QList<double> window(const QList<HistoryPoint>& points, int barCount)
{
    QList<double> out;
    if (barCount <= 0)
        return out;
    const qsizetype n = std::min<qsizetype>(points.size(), barCount);
    out.reserve(n);
    // Takes the tail of the list in its order: of 100 points with barCount 30, indexes 70 to 99.
    for (qsizetype i = points.size() - n; i < points.size(); ++i)
        out.append(points[i].value);
    return out;
}

QList<QRectF> bars(const QList<double>& window, int barCount, std::optional<ValueRange> domain, QSizeF size)
{
    QList<QRectF> out;
    if (barCount <= 0 || window.size() < 2)
        return out;
    const ValueRange range = rangeFor(window, domain, DerivedRange::extent);
    const double span = range.upper - range.lower;
    const double W = size.width();
    const double H = size.height();
    const double step = W / barCount;
    // At 120 wide and 30 bars the step is 4, which leaves a bar of 2.5 and a gap of 1.5; narrow
    // steps still get a bar 1 wide.
    const double barWidth = std::max(step - 1.5, 1.0);
    // With 10 samples for 30 places the offset is 20, so at a step of 4 the first bar starts at x
    // = 80.
    const qsizetype offset = barCount - window.size();
    out.reserve(window.size());
    for (qsizetype i = 0; i < window.size(); ++i) {
        const double f = fractionOf(window[i], range.lower, span);
        // The smallest value of a derived range has fraction 0 and still shows as a stub 2 high.
        const double b = std::max(f * H, 2.0);
        out.append(QRectF(double(i + offset) * step, H - b, barWidth, b));
    }
    return out;
}

Area area(const QList<double>& window, int barCount, std::optional<ValueRange> domain, QSizeF size, bool hanging)
{
    Area out;
    const qsizetype n = window.size();
    if (n < 2 || barCount < 2)
        return out;
    const ValueRange range = rangeFor(window, domain, DerivedRange::fromZero);
    const double span = range.upper - range.lower;
    const double W = size.width();
    const double H = size.height();
    // Points span barCount - 1 gaps, so the newest lies exactly on the right edge: 31 places at
    // 120 wide give a step of 4 and 30 * 4 = 120. The check for barCount below 2 prevents a
    // division by zero.
    const double step = W / double(barCount - 1);
    const qsizetype offset = barCount - n;
    out.line.reserve(n);
    for (qsizetype j = 0; j < n; ++j) {
        const double f = fractionOf(window[j], range.lower, span);
        // y grows downward: at a height of 14, a fraction of 0.25 is y = 10.5 when standing and
        // 3.5 when hanging.
        out.line.append(QPointF(double(j + offset) * step, hanging ? f * H : H - f * H));
    }
    const double baseline = hanging ? 0.0 : H;
    out.outline = out.line;
    // The two added corners run along the baseline from under the last point to under the first;
    // the caller closes the path.
    out.outline.append(QPointF(out.line.last().x(), baseline));
    out.outline.append(QPointF(double(offset) * step, baseline));
    return out;
}

} // namespace quorvel::sparkline
