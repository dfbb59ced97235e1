#include "QuorvelWidgets/Views/ArcGaugeGeometry.h"
#include "QuorvelWidgets/Views/BatteryCellGeometry.h"
#include "QuorvelWidgets/Views/EqualizerGeometry.h"
#include "QuorvelWidgets/Views/LiquidWaveGeometry.h"
#include "QuorvelWidgets/Views/LiveAreaGeometry.h"
#include "QuorvelWidgets/Views/NeonGaugeGeometry.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/RadialSegmentsGeometry.h"
#include "QuorvelWidgets/Views/RingGaugeGeometry.h"

#include <gtest/gtest.h>

#include <QPainterPathStroker>

#include <cmath>
#include <limits>

using namespace quorvel;

namespace {

const double geometryNaN = std::numeric_limits<double>::quiet_NaN();

// The outline a pen of `width` with round caps covers along `path`.
QRectF strokedBounds(const QPainterPath& path, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    return stroker.createStroke(path).boundingRect();
}

QPainterPath linePath(const QLineF& line)
{
    QPainterPath p(line.p1());
    p.lineTo(line.p2());
    return p;
}

::testing::AssertionResult inside(const QRectF& drawn, QSizeF size)
{
    const QRectF view = QRectF(QPointF(0, 0), size).adjusted(-0.01, -0.01, 0.01, 0.01);
    if (view.contains(drawn))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drawn (" << drawn.x() << ", " << drawn.y() << ", " << drawn.width() << " x "
                                         << drawn.height() << ") leaves " << size.width() << " x " << size.height();
}

QList<HistoryPoint> percents(const QList<double>& values)
{
    QList<HistoryPoint> out;
    for (qsizetype i = 0; i < values.size(); ++i)
        out.append({Date(double(i)), values[i]});
    return out;
}

} // namespace

TEST(ArcGaugeGeometry, FillFollowsTheClampedFraction)
{
    struct Case { double fraction; std::optional<double> end; };
    const Case cases[] = {
        {0, std::nullopt}, {0.5, 270.0}, {1, 390.0}, {-0.2, std::nullopt}, {1.7, 390.0}, {geometryNaN, std::nullopt}, {0.25, 210.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArcGaugeGeometry::make(c.fraction, {120, 120}).fillEndDegrees, c.end) << c.fraction;
}

TEST(ArcGaugeGeometry, RadiusFollowsTheWidthUnlessTheHeightIsShort)
{
    struct Case { QSizeF size; double radius; bool drawable; };
    const Case cases[] = {
        {{120, 120}, 50, true},    // (W − 20) / 2
        {{300, 600}, 140, true},   // taller than wide: the width decides
        {{200, 100}, 42, true},    // wider than tall: shrunk so the ticks stay inside
        {{15, 15}, 0, false},      // too small for any arc
    };
    for (const Case& c : cases) {
        const ArcGaugeGeometry g = ArcGaugeGeometry::make(1.0, c.size);
        EXPECT_DOUBLE_EQ(g.radius, c.radius) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(g.drawable, c.drawable);
        if (!g.drawable)
            continue;
        ASSERT_EQ(g.ticks.size(), 9);
        // First and last ticks at the arc's two ends, 4 to 8 points outside the radius.
        EXPECT_NEAR(g.ticks.front().p1().x(), g.center.x() + (g.radius + 4) * std::cos(qDegreesToRadians(150.0)), 1e-9);
        EXPECT_NEAR(g.ticks.back().p2().y(), g.center.y() + (g.radius + 8) * std::sin(qDegreesToRadians(390.0)), 1e-9);
        EXPECT_NEAR(g.ticks[4].p2().y(), g.center.y() - g.radius - 8, 1e-9);  // the middle tick at the top
        const QRectF arc = strokedBounds(paint::arc(g.center, g.radius, 150, 390), ArcGaugeGeometry::lineWidth);
        EXPECT_TRUE(inside(arc, c.size));
        for (const QLineF& t : g.ticks)
            EXPECT_TRUE(inside(strokedBounds(linePath(t), 1.5, Qt::FlatCap), c.size));
        EXPECT_DOUBLE_EQ(g.labelColumn.width(), 0.46 * c.size.width());
    }
}

TEST(RadialSegmentsGeometry, LitCountsAndTones)
{
    struct Case { double fraction; int lit; };
    const Case cases[] = {{0, 0}, {1, 24}, {0.5, 12}, {1.0 / 48, 1}, {-1, 0}, {2, 24}, {geometryNaN, 0}, {0.52, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(RadialSegmentsGeometry::make(c.fraction, {100, 100}, false).litCount, c.lit) << c.fraction;

    using Tone = RadialSegmentsGeometry::Tone;
    const RadialSegmentsGeometry full = RadialSegmentsGeometry::make(1, {100, 100}, false);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(full.segments[i].tone, i <= 14 ? Tone::first : Tone::last) << i;
    for (const auto& s : RadialSegmentsGeometry::make(1, {100, 100}, true).segments)
        EXPECT_EQ(s.tone, Tone::first);  // one colour throughout
    const RadialSegmentsGeometry half = RadialSegmentsGeometry::make(0.5, {100, 100}, false);
    EXPECT_EQ(half.segments[11].tone, Tone::first);
    EXPECT_EQ(half.segments[12].tone, Tone::unlit);
}

TEST(RadialSegmentsGeometry, RingShrinksOnlyWhenTheGlowWouldLeaveTheView)
{
    struct Case { QSizeF size; double outer; double labelWidth; };
    const Case cases[] = {
        {{100, 100}, 46, 2 * 35 * 0.82},    // 0.46 × 100; the glow still fits
        {{200, 120}, 55.2, 2 * 44.2 * 0.82},
        {{60, 60}, 27, 2 * 16 * 0.82},      // 0.46 × 60 = 27.6 would put the glow past the edge
        {{10, 10}, 2, 24 * 0.82},           // tiny: the label block keeps its 24-point floor
    };
    for (const Case& c : cases) {
        const RadialSegmentsGeometry g = RadialSegmentsGeometry::make(1, c.size, false);
        EXPECT_NEAR(g.outerRadius, c.outer, 1e-9) << c.size.width();
        EXPECT_NEAR(g.labelBlock.width(), c.labelWidth, 1e-9) << c.size.width();
        ASSERT_EQ(g.segments.size(), 24);
        EXPECT_NEAR(g.segments.front().line.angle(), 360 - 140, 1e-6);  // QLineF angles run the other way
        for (const auto& s : g.segments) {
            EXPECT_TRUE(inside(strokedBounds(linePath(s.line), RadialSegmentsGeometry::glowWidth), c.size));
            // Segments never reach past the centre.
            EXPECT_LE(QLineF(g.center, s.line.p1()).length(), g.outerRadius + 1e-9);
        }
    }
}

TEST(LiquidWaveGeometry, LevelAndAmplitude)
{
    struct Case { double fraction; double surface; double amplitude; };
    const Case cases[] = {
        {0, 0.94, 1.5}, {0.5, 0.5, 4.5}, {1, 0.04, 1.5}, {0.97, 0.04, 4.5}, {0.02, 0.94, 1.5},
        {0.06, 0.94, 4.5}, {-1, 0.94, 1.5}, {2, 0.04, 1.5}, {geometryNaN, 0.94, 1.5},
    };
    for (const Case& c : cases) {
        const LiquidWaveGeometry g = LiquidWaveGeometry::make(c.fraction, {100, 100}, 0);
        EXPECT_NEAR(g.surfaceY, c.surface * 100, 1e-9) << c.fraction;
        EXPECT_DOUBLE_EQ(g.amplitude, c.amplitude) << c.fraction;
    }
}

TEST(LiquidWaveGeometry, TwoFullPeriodsAcrossTheWidth)
{
    for (auto [width, samples] : {std::pair{120.0, 40}, std::pair{30.0, 20}, std::pair{301.0, 100}}) {
        const QSizeF size(width, 80);
        const double phase = 1.3;
        const LiquidWaveGeometry g = LiquidWaveGeometry::make(0.5, size, phase);
        EXPECT_EQ(g.sampleCount, samples);
        ASSERT_EQ(g.front.size(), samples + 3);
        ASSERT_EQ(g.back.size(), samples + 3);
        EXPECT_EQ(g.front.front(), QPointF(0, 80));
        EXPECT_EQ(g.front.back(), QPointF(width, 80));
        EXPECT_NEAR(g.front[1].y(), 4.5 * std::sin(phase) + 40, 1e-9);
        EXPECT_NEAR(g.front[samples + 1].y(), g.front[1].y(), 1e-9);  // one full period
        EXPECT_NEAR(g.back[1].y(), 4.5 * std::sin(phase + 3 * M_PI / 4) + 40, 1e-9);
    }
    // A huge phase (seconds since 2001 × 2.4) gives the same wave as its remainder.
    const double big = 2.4 * 8.0e8;
    EXPECT_NEAR(LiquidWaveGeometry::make(0.5, {100, 100}, big).front[1].y(),
                LiquidWaveGeometry::make(0.5, {100, 100}, std::fmod(big, 2 * M_PI)).front[1].y(), 1e-6);
}

TEST(EqualizerGeometry, LitCountsAndTones)
{
    struct Case { double fraction; int lit; };
    const Case cases[] = {{0, 0}, {0.005, 0}, {0.02, 1}, {0.5, 11}, {1, 22}, {geometryNaN, 0}, {-0.5, 0}, {3, 22}};
    for (const Case& c : cases)
        EXPECT_EQ(EqualizerGeometry::make(c.fraction, {300, 22}).litCount, c.lit) << c.fraction;

    using Tone = EqualizerGeometry::Tone;
    const EqualizerGeometry full = EqualizerGeometry::make(1, {300, 22});
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(full.bars[i].tone, i <= 11 ? Tone::first : (i <= 16 ? Tone::last : Tone::red)) << i;
    EXPECT_NEAR(full.bars.front().rect.height(), 0.62 * 22, 1e-9);
    EXPECT_NEAR(full.bars.back().rect.height(), 0.62 * 22, 1e-9);
    EXPECT_NEAR(full.bars[10].rect.center().y(), 11, 1e-9);  // centred vertically
}

TEST(EqualizerGeometry, BarsFillTheWidthAndGapsShrinkWhenNarrow)
{
    struct Case { double width; double barWidth; double pitch; };
    const Case cases[] = {
        {300, (300 - 52.5) / 22, (300 - 52.5) / 22 + 2.5},  // the full figure
        {96.5, 2, 4.5},                                     // the narrowest with 2.5-point gaps
        {80, 2, 2 + 36.0 / 21},                             // gaps shrink instead of overflowing
        {30, 30.0 / 22, 30.0 / 22},                         // no gaps left: bars share the width
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        const EqualizerGeometry g = EqualizerGeometry::make(1, {c.width, 22});
        EXPECT_NEAR(g.barWidth, c.barWidth, 1e-9) << c.width;
        EXPECT_NEAR(g.pitch, c.pitch, 1e-9) << c.width;
        EXPECT_NEAR(g.bars.back().rect.right(), c.width, 1e-9) << c.width;
    }
}

TEST(BatteryCellGeometry, FillCapAndThresholds)
{
    struct Case { double fraction; double fillWidth; bool low; bool light; };
    const Case cases[] = {
        {0, 14, true, false},        // a stub even when empty
        {0.19, 186 * 0.19, true, false},
        {0.2, 186 * 0.2, false, false},
        {0.35, 186 * 0.35, false, false},
        {0.36, 186 * 0.36, false, true},
        {1, 186, false, true},
        {1.4, 186, false, true},
        {-1, 14, true, false},
        {geometryNaN, 14, true, false},
    };
    for (const Case& c : cases) {
        const BatteryCellGeometry g = BatteryCellGeometry::make(c.fraction, {200, 34});
        EXPECT_NEAR(g.fill.width(), c.fillWidth, 1e-9) << c.fraction;
        EXPECT_EQ(g.lowCharge, c.low) << c.fraction;
        EXPECT_EQ(g.lightText, c.light) << c.fraction;
    }
    const BatteryCellGeometry g = BatteryCellGeometry::make(0.5, {200, 34});
    EXPECT_EQ(g.cell, QRectF(0, 0, 192, 34));
    EXPECT_EQ(g.fill.topLeft(), QPointF(3, 3));
    EXPECT_DOUBLE_EQ(g.fill.height(), 28);
    EXPECT_EQ(g.cap, QRectF(196, 10, 4, 14));
    // In a cramped row the stub never leaves the cell.
    const BatteryCellGeometry tiny = BatteryCellGeometry::make(0, {15, 34});
    EXPECT_LE(tiny.fill.right(), tiny.cell.right() - 3);
    EXPECT_TRUE(inside(tiny.cap, {15, 34}));
}

TEST(LiveAreaGeometry, LevelsGuidesAndWindow)
{
    const QSizeF size(200, 68);
    const LiveAreaGeometry flat = LiveAreaGeometry::make({}, 20, 0.5, size);
    EXPECT_DOUBLE_EQ(flat.plotHeight, 58);
    EXPECT_EQ(flat.guideLines, (QList<double>{49.5, 35, 20.5}));
    EXPECT_DOUBLE_EQ(flat.y(0), 64);
    EXPECT_EQ(flat.positions, (QList<QPointF>{{0, 35}, {200, 35}}));  // the fallback level edge to edge

    struct Case { const char* name; QList<double> values; int barCount; double fallback; QList<double> expected; };
    const Case cases[] = {
        {"one point falls back", {80}, 20, 0.25, {0.25, 0.25}},
        {"NaN fallback is empty", {}, 20, geometryNaN, {0, 0}},
        {"fallback above 1", {}, 20, 3, {1, 1}},
        {"two points", {10, 90}, 20, 0, {0.1, 0.9}},
        {"clamped values", {150, -5, geometryNaN, 50}, 20, 0, {1, 0, 0, 0.5}},
        {"barCount below 8 still shows 8", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3, 0, {0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.10}},
    };
    for (const Case& c : cases) {
        const LiveAreaGeometry g = LiveAreaGeometry::make(percents(c.values), c.barCount, c.fallback, size);
        ASSERT_EQ(g.values.size(), c.expected.size()) << c.name;
        for (qsizetype i = 0; i < g.values.size(); ++i)
            EXPECT_NEAR(g.values[i], c.expected[i], 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(g.positions.front().x(), 0) << c.name;
        EXPECT_DOUBLE_EQ(g.positions.back().x(), 200) << c.name;
    }

    QList<double> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.append(i * 5);
    EXPECT_EQ(LiveAreaGeometry::make(percents(twenty), 12, 0, size).values.size(), 12);
    EXPECT_NEAR(LiveAreaGeometry::make(percents(twenty), 12, 0, size).values.front(), 0.40, 1e-9);

    // Two points: a straight line (the curve's control point is the first point), exact at both ends.
    const LiveAreaGeometry two = LiveAreaGeometry::make(percents({100, 0}), 8, 0, size);
    EXPECT_EQ(two.line.pointAtPercent(0), QPointF(0, 6));
    EXPECT_EQ(two.line.currentPosition(), QPointF(200, 64));
    EXPECT_NEAR(two.line.pointAtPercent(0.5).y(), 35, 0.5);
    EXPECT_TRUE(two.area.contains(QPointF(190, 66)));
}

TEST(RingGaugeGeometry, ArcFromTheTopAndRadiusThatFits)
{
    struct Case { double fraction; std::optional<double> end; };
    const Case cases[] = {{0, std::nullopt}, {0.25, 0.0}, {1, 270.0}, {geometryNaN, std::nullopt}, {-1, std::nullopt}, {2, 270.0}};
    for (const Case& c : cases)
        EXPECT_EQ(RingGaugeGeometry::make(c.fraction, {64, 64}).endDegrees, c.end) << c.fraction;

    // Track, arc and label share one circle, centred, sized by the shorter side.
    struct SizeCase { QSizeF size; double radius; QPointF center; };
    const SizeCase sizes[] = {{{64, 64}, 29, {32, 32}},    {{50, 100}, 22, {25, 50}}, {{100, 50}, 22, {50, 25}},
                              {{220, 68}, 31, {110, 34}}, {{68, 30}, 12, {34, 15}},  {{4, 4}, 0, {2, 2}}};
    for (const SizeCase& c : sizes) {
        SCOPED_TRACE(std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()));
        const RingGaugeGeometry g = RingGaugeGeometry::make(1, c.size);
        EXPECT_DOUBLE_EQ(g.radius, c.radius);
        EXPECT_EQ(g.center, c.center);
        EXPECT_EQ(g.track, QRectF(c.center.x() - c.radius, c.center.y() - c.radius, 2 * c.radius, 2 * c.radius));
        EXPECT_EQ(g.labelBox.center(), g.center);
        if (g.radius > 0) {
            EXPECT_TRUE(g.track.contains(g.labelBox));
            EXPECT_TRUE(inside(strokedBounds(paint::arc(g.center, g.radius, -90, 270), RingGaugeGeometry::lineWidth), c.size));
        }
    }
}

TEST(NeonGaugeGeometry, RingTextAndRoomForTheGlow)
{
    // A value that is not a number draws an empty ring, never a closed one.
    EXPECT_FALSE(NeonGaugeGeometry::make(geometryNaN, 120, 10, 0, {200, 200}).endDegrees);
    struct Case { double value; std::optional<double> end; };
    const Case cases[] = {{0, std::nullopt}, {-0.5, std::nullopt}, {0.5, 90.0}, {1, 270.0}, {1.5, 270.0}};
    for (const Case& c : cases)
        EXPECT_EQ(NeonGaugeGeometry::make(c.value, 120, 10, 0, {200, 200}).endDegrees, c.end) << c.value;

    // Given its preferred size, the ring keeps `size`; text sizes follow the ring, not the subtitle or line.
    for (double size : {80.0, 160.0}) {
        const QSizeF preferred = NeonGaugeGeometry::preferredSize(size, 10, 14);
        const NeonGaugeGeometry g = NeonGaugeGeometry::make(1, size, 10, 14, preferred);
        EXPECT_DOUBLE_EQ(g.ringSize, size);
        EXPECT_DOUBLE_EQ(g.valueFontSize, 0.22 * size);
        EXPECT_DOUBLE_EQ(g.titleFontSize, 0.1 * size);
        EXPECT_DOUBLE_EQ(g.subtitleRect.top(), g.frame.bottom() + 6);
        EXPECT_DOUBLE_EQ(g.subtitleRect.height(), 14);
        const QRectF glow = g.frame.adjusted(-NeonGaugeGeometry::margin(10), -NeonGaugeGeometry::margin(10),
                                             NeonGaugeGeometry::margin(10), NeonGaugeGeometry::margin(10));
        EXPECT_TRUE(inside(glow.adjusted(0, 0, 0, -NeonGaugeGeometry::margin(10)), preferred));
        EXPECT_TRUE(inside(g.subtitleRect, preferred));
    }
    // Too little room: the ring shrinks to fit, the line width stays.
    const NeonGaugeGeometry small = NeonGaugeGeometry::make(1, 120, 10, 0, {80, 80});
    EXPECT_DOUBLE_EQ(small.ringSize, 80 - 2 * 11);
    EXPECT_DOUBLE_EQ(small.valueFontSize, 0.22 * small.ringSize);
    EXPECT_TRUE(inside(small.frame.adjusted(-11, -11, 11, 11), {80, 80}));
    EXPECT_DOUBLE_EQ(NeonGaugeGeometry::make(1, 120, 10, 0, {10, 10}).ringSize, 0);
}

// A caption wider than the hole widens the ring (to 1.25 times its size at
// most) and the texts keep the sizes of the ring asked for.
TEST(NeonGaugeGeometry, ACaptionWiderThanTheHoleWidensTheRing)
{
    // 64 points with a 6 point line: a hole of 64 − 12 − 4 = 48.
    EXPECT_DOUBLE_EQ(NeonGaugeGeometry::hole(64, 6), 48);
    EXPECT_DOUBLE_EQ(NeonGaugeGeometry::hole(10, 6), 0);
    struct Case {
        double caption;
        double ring;
    };
    const Case cases[] = {
        {0, 64}, {48, 64},                       // fits the hole as it is
        {55, 55 + 1 + 12 + 4},                   // a ring just wide enough
        {200, 80},                               // no wider than 1.25 × 64: cut there
        {std::numeric_limits<double>::quiet_NaN(), 64},
        {std::numeric_limits<double>::infinity(), 64},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(NeonGaugeGeometry::ringFor(64, 6, c.caption), c.ring) << c.caption;
        const QSizeF preferred = NeonGaugeGeometry::preferredSize(64, 6, 14, c.caption);
        const NeonGaugeGeometry g = NeonGaugeGeometry::make(0.5, 64, 6, 14, preferred, c.caption);
        EXPECT_DOUBLE_EQ(g.ringSize, c.ring) << c.caption;
        EXPECT_DOUBLE_EQ(g.valueFontSize, 0.22 * 64) << c.caption;
        EXPECT_DOUBLE_EQ(g.titleFontSize, 0.1 * 64) << c.caption;
        EXPECT_TRUE(inside(g.subtitleRect, preferred)) << c.caption;
    }
    EXPECT_DOUBLE_EQ(NeonGaugeGeometry::ringFor(geometryNaN, 6, 100), 0);
    // Less room than the widened ring wants: it shrinks as any ring does.
    EXPECT_DOUBLE_EQ(NeonGaugeGeometry::make(1, 64, 6, 0, {80, 80}, 55).ringSize, 80 - 2 * 9);
}

// The caption's line lies under the value, where the clear disc inside the
// ring (2 points off its inner edge) is narrower than across its middle: the
// caption gets the disc's chord at the line's far edge, no wider than the
// hole, and a caption wider than that widens the ring until the chord holds it.
TEST(NeonGaugeGeometry, ACaptionUnderTheValueGetsTheDiscsChordThere)
{
    // 64 points with a 6 point line: the disc's radius is 32 − 3 − 2 = 27.
    struct Room {
        double ring;
        double below;
        double room;
    };
    const Room rooms[] = {
        {64, 0, 48},                                   // across the middle: the hole
        {64, 13, 2 * std::sqrt(27.0 * 27 - 13 * 13)},  // under the value: narrower
        {64, -13, 2 * std::sqrt(27.0 * 27 - 13 * 13)}, // above it alike
        {80, 13, 64},                                  // a wide ring: the hole again
        {64, 27, 0},                                   // at the disc's edge
        {64, geometryNaN, 0},
    };
    for (const Room& r : rooms)
        EXPECT_DOUBLE_EQ(NeonGaugeGeometry::captionRoom(r.ring, 6, r.below), r.room) << r.ring << " " << r.below;

    // "AKKUPACK" at its narrowest (48 points) under the value fitted the hole
    // of a 65 point ring and reached the ring at both ends.
    for (const double caption : {40.0, 47.0, 48.0, 55.0}) {
        const double ring = NeonGaugeGeometry::ringFor(64, 6, caption, 13);
        EXPECT_GE(NeonGaugeGeometry::captionRoom(ring, 6, 13), caption) << caption;
    }
    EXPECT_DOUBLE_EQ(NeonGaugeGeometry::ringFor(64, 6, 40, 13), 64);  // fits as it is
    EXPECT_GT(NeonGaugeGeometry::ringFor(64, 6, 48, 13), NeonGaugeGeometry::ringFor(64, 6, 48));
    EXPECT_DOUBLE_EQ(NeonGaugeGeometry::ringFor(64, 6, 200, 13), 80);  // no wider than 1.25 × 64
}
