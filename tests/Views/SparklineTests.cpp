/*
 * Checks the sparkline at two levels: the functions that turn values into shapes, then the pixels
 * that a Sparkline paints with them. The geometry tests compare rectangles and points directly,
 * for a strip 28 high with y growing downwards, so the bottom of a value range lies at y = 28.
 * Both levels take their input from the same small builders, and the painting test draws onto a
 * transparent image, where any pixel with alpha counts as ink.
 */
#include "QuorvelWidgets/Views/Sparkline.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

using namespace quorvel;
using namespace quorvel::sparkline;

namespace {

const double sparkNaN = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Each value gets its index as its date, so the points are in time order and the last value is the
// newest.
QList<HistoryPoint> series(const QList<double>& values)
{
    QList<HistoryPoint> out;
    for (qsizetype i = 0; i < values.size(); ++i)
        out.append({Date(double(i)), values[i]});
    return out;
}

// Counts from 0 to n - 1, so a value tells its own position: the newest 30 of ramp(120) have to
// start at 90.
QList<double> ramp(int n)
{
    QList<double> out;
    for (int i = 0; i < n; ++i)
        out.append(i);
    return out;
}

} // namespace

TEST(SparklineGeometry, WindowKeepsTheNewestPoints)
{
    EXPECT_TRUE(window({}, 30).isEmpty());
    EXPECT_EQ(window(series({5}), 30), QList<double>{5});
    EXPECT_EQ(window(series(ramp(120)), 30).front(), 90.0);
    EXPECT_EQ(window(series(ramp(120)), 30).size(), 30);
    EXPECT_EQ(window(series(ramp(20)), 30).size(), 20);
    // A window of zero or fewer points is simply empty.
    EXPECT_TRUE(window(series(ramp(5)), 0).isEmpty());
    EXPECT_TRUE(window(series(ramp(5)), -3).isEmpty());
}

TEST(SparklineGeometry, Bars)
{
    // At 30 slots the step is 120 / 30 = 4, and a bar is the step less a gap of 1.5, so 2.5 wide.
    const QSizeF size(120, 28);
    struct Case {
        const char* name;
        QList<double> values;
        int barCount;
        std::optional<ValueRange> domain;
        int expectedBars;
        double firstX, firstHeight, lastHeight;
    };
    // Bars take the slots from the right: two values in 30 slots start at slot 28, x = 112. The
    // lowest value of the range and NaN still get a stub 2 high, the highest value the full 28. In
    // the domain 0..100, -10 is held to 0 and 200 to 100, hence the heights 2 and 28.
    const Case cases[] = {
        {"no points", {}, 30, std::nullopt, 0, 0, 0, 0},
        {"one point", {3}, 30, std::nullopt, 0, 0, 0, 0},
        {"two points flush right", {0, 10}, 30, std::nullopt, 2, 28 * 4.0, 2, 28},
        {"full window starts at 0", ramp(30), 30, std::nullopt, 30, 0, 2, 28},
        {"equal values are stubs", {5, 5, 5}, 30, std::nullopt, 3, 27 * 4.0, 2, 2},
        {"domain clamps", {-10, 50, 200}, 3, ValueRange{0, 100}, 3, 0, 2, 28},
        {"equal domain bounds read as bound..bound+1", {4, 4.5, 9}, 3, ValueRange{4, 4}, 3, 0, 2, 28},
        {"NaN draws empty", {sparkNaN, 10, sparkNaN, 20}, 4, std::nullopt, 4, 0, 2, 28},
        {"infinities at the edges", {-inf, 0, 10, inf}, 4, std::nullopt, 4, 0, 2, 28},
        {"all NaN", {sparkNaN, sparkNaN}, 2, std::nullopt, 2, 0, 2, 2},
    };
    for (const Case& c : cases) {
        const QList<QRectF> b = bars(c.values, c.barCount, c.domain, size);
        // A wrong count ends the test here, because front() and back() below need at least one
        // bar.
        ASSERT_EQ(b.size(), c.expectedBars) << c.name;
        if (b.isEmpty())
            continue;
        EXPECT_DOUBLE_EQ(b.front().x(), c.firstX) << c.name;
        EXPECT_DOUBLE_EQ(b.front().height(), c.firstHeight) << c.name;
        EXPECT_DOUBLE_EQ(b.back().height(), c.lastHeight) << c.name;
        for (const QRectF& r : b) {
            EXPECT_DOUBLE_EQ(r.bottom(), 28.0) << c.name;  // standing on the bottom edge
            // NaN and infinite values must never turn into a coordinate that is not finite.
            EXPECT_TRUE(std::isfinite(r.top())) << c.name;
        }
    }

    // A full window ends 1.5 short of the right edge.
    const QList<QRectF> full = bars(ramp(30), 30, std::nullopt, size);
    EXPECT_DOUBLE_EQ(full.back().right(), 120 - 1.5);
    EXPECT_DOUBLE_EQ(full.front().width(), 4 - 1.5);
    // 120 points in a 120-slot strip: step 1, bars 1 wide (never narrower).
    const QList<QRectF> dense = bars(ramp(120), 120, std::nullopt, size);
    ASSERT_EQ(dense.size(), 120);
    EXPECT_DOUBLE_EQ(dense.front().width(), 1.0);
    EXPECT_DOUBLE_EQ(dense.back().x(), 119.0);
}

TEST(SparklineGeometry, Area)
{
    // Points sit at both ends of the strip, so 3 slots have a step of 100 / (3 - 1) = 50, where
    // bars would divide by the number of slots.
    const QSizeF size(100, 28);
    // A full window runs edge to edge; the outline closes down to the baseline.
    const Area full = area({0, 5, 10}, 3, std::nullopt, size, false);
    ASSERT_EQ(full.line.size(), 3);
    EXPECT_EQ(full.line.front(), QPointF(0, 28));
    EXPECT_EQ(full.line.back(), QPointF(100, 0));
    EXPECT_EQ(full.outline.size(), 5);
    EXPECT_EQ(full.outline[3], QPointF(100, 28));
    EXPECT_EQ(full.outline[4], QPointF(0, 28));

    // Short series sit flush right; equal positive values run along the top, non-positive along the baseline.
    const Area shortSeries = area({7, 7}, 5, std::nullopt, size, false);
    // Five slots have a step of 25, so two points take the last two places, 75 and 100.
    EXPECT_EQ(shortSeries.line, (QList<QPointF>{{75, 0}, {100, 0}}));
    EXPECT_EQ(shortSeries.outline.back(), QPointF(75, 28));
    EXPECT_EQ(area({0, -3}, 2, std::nullopt, size, false).line, (QList<QPointF>{{0, 28}, {100, 28}}));

    // Hanging areas grow down from y = 0.
    EXPECT_EQ(area({0, 10}, 2, std::nullopt, size, true).line, (QList<QPointF>{{0, 0}, {100, 28}}));
    // A hanging outline closes along y = 0 instead of y = 28.
    EXPECT_EQ(area({0, 10}, 2, std::nullopt, size, true).outline[2], QPointF(100, 0));

    // NaN draws at the baseline and does not poison the derived range.
    const Area withNan = area({sparkNaN, 10, 5}, 3, std::nullopt, size, false);
    // The derived range starts at 0, not at the smallest value: with 10 as the top, 5 lies
    // halfway, at y = 14.
    EXPECT_EQ(withNan.line, (QList<QPointF>{{0, 28}, {50, 0}, {100, 14}}));

    // Fewer than 2 values, or a single slot, draw nothing.
    EXPECT_TRUE(area({1}, 10, std::nullopt, size, false).line.isEmpty());
    EXPECT_TRUE(area({1, 2}, 1, std::nullopt, size, false).line.isEmpty());
}

TEST(Sparkline, StripKeepsItsHeightAndDrawsOnlyWithTwoPoints)
{
    const QColor tint(255, 0, 0);
    // Paints the strip straight onto an image, so no widget has to be shown.
    auto render = [](Sparkline& s) {
        QImage image(120, Sparkline::height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        s.paintStrip(p, image.size());
        return image;
    };
    // Counts the pixels with any ink in the rows from y0 up to, but not including, y1.
    auto inked = [](const QImage& img, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qAlpha(img.pixel(x, y)) > 0;
        return n;
    };

    for (SparkStyle style : {SparkStyle::bars, SparkStyle::area, SparkStyle::mirrored}) {
        // The first series alone decides whether there is anything to draw: its single point is
        // too few, even with three points in the second.
        Sparkline empty(series({4}), 30, std::nullopt, tint, style, series({1, 2, 3}), Qt::blue);
        EXPECT_EQ(empty.sizeHint().height(), 28);
        EXPECT_FALSE(empty.isShowingData());
        EXPECT_EQ(inked(render(empty), 0, 28), 0) << int(style);
    }

    // Mirrored: a short second series leaves only the lower half empty.
    Sparkline mirrored(series({1, 5, 3, 8}), 4, std::nullopt, tint, SparkStyle::mirrored, series({2}), Qt::blue);
    const QImage m = render(mirrored);
    EXPECT_GT(inked(m, 0, 14), 0);
    // Row 14, where the halves meet, is in neither count.
    EXPECT_EQ(inked(m, 15, 28), 0);
    mirrored.setPoints(series({1, 5, 3, 8}), series({2, 6, 1, 9}));
    EXPECT_GT(inked(render(mirrored), 15, 28), 0);

    // Bars are the tint at 0.7.
    Sparkline bars(series({10, 10, 10, 20}), 4, std::nullopt, tint, SparkStyle::bars);
    // Four slots are 30 wide each, so the last bar starts at x = 90 and is 28.5 wide. Its 20 is
    // the highest value and fills the height, which puts (105, 14) well inside it.
    const QColor c = render(bars).pixelColor(105, 14);
    // The pixel is read with its alpha divided out, so the red stays 255 and only the alpha shows
    // the 0.7.
    EXPECT_EQ(c.red(), 255);
    EXPECT_NEAR(c.alphaF(), 0.7, 0.02);
}
