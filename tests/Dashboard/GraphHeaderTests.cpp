// The graph header picks and lays out one gauge per style.
#include "Quorvel/Parts/MetricBar.h"
#include "Quorvel/Dashboard/MetricGraphHeader.h"

#include "QuorvelWidgets/Views/ArcGauge.h"
#include "QuorvelWidgets/Views/BatteryCellGauge.h"
#include "QuorvelWidgets/Views/LiquidWaveGauge.h"
#include "QuorvelWidgets/Views/LiveAreaGraph.h"
#include "QuorvelWidgets/Views/RadialSegmentsGauge.h"
#include "QuorvelWidgets/Views/RingGauge.h"
#include "QuorvelWidgets/Views/TelemetryEQMeter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quorvel;

namespace {

// Only the style and the fraction vary. The labels are fixed, so 42% does not follow the fraction,
// and the theme, bar fraction and bar tint keep their defaults, which the tests below rely on.
GraphHeaderFigures headerFigures(GraphStyle style, double fraction)
{
    GraphHeaderFigures f;
    f.style = style;
    f.fraction = fraction;
    f.centerLabel = QStringLiteral("42%");
    f.unitLabel = QStringLiteral("CPU");
    f.barLabel = QStringLiteral("User");
    f.barValue = QStringLiteral("12.0%");
    return f;
}

// The fraction the gauge was given, whatever its type.
std::optional<double> gaugeFraction(QWidget* gauge)
{
    // The gauges share no interface for the fraction, so each type is tried in turn. A null or
    // unknown gauge falls through to nullopt, which equals no number and so fails the comparison
    // instead of crashing. A new gauge type needs a line here.
    if (auto* g = qobject_cast<MetricBar*>(gauge)) return g->fraction();
    if (auto* g = qobject_cast<BatteryCellGauge*>(gauge)) return g->fraction();
    if (auto* g = qobject_cast<RingGauge*>(gauge)) return g->fraction();
    if (auto* g = qobject_cast<ArcGauge*>(gauge)) return g->fraction();
    if (auto* g = qobject_cast<RadialSegmentsGauge*>(gauge)) return g->fraction();
    if (auto* g = qobject_cast<LiquidWaveGauge*>(gauge)) return g->fraction();
    if (auto* g = qobject_cast<TelemetryEQMeter*>(gauge)) return g->fraction();
    if (auto* g = qobject_cast<LiveAreaGraph*>(gauge)) return g->fallbackFraction();
    return std::nullopt;
}

} // namespace

TEST(MetricGraphHeader, EachStyleDrawsItsGaugeAtItsSize)
{
    struct Case {
        GraphStyle style;
        const char* type;
        int side;  // 0: across the width
    };
    // Both ring styles use the same class and size, so this table cannot tell them apart; the
    // check after the loop does.
    const Case cases[] = {
        {GraphStyle::bar, "quorvel::MetricBar", 0},
        {GraphStyle::batteryIcon, "quorvel::BatteryCellGauge", 0},
        {GraphStyle::ring, "quorvel::RingGauge", 68},
        {GraphStyle::dottedRing, "quorvel::RingGauge", 68},
        {GraphStyle::gaugeArc, "quorvel::ArcGauge", 96},
        {GraphStyle::radialSegments, "quorvel::RadialSegmentsGauge", 96},
        {GraphStyle::liquidWave, "quorvel::LiquidWaveGauge", 84},
        {GraphStyle::ledMatrix, "quorvel::TelemetryEQMeter", 0},
        {GraphStyle::areaSpectrum, "quorvel::LiveAreaGraph", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.style).toStdString());
        MetricGraphHeader header(headerFigures(c.style, 0.5));
        header.resize(300, 120);
        // Shown so that the layout is applied before sizes and positions are read.
        header.show();
        ASSERT_NE(header.gauge(), nullptr);
        EXPECT_STREQ(header.gauge()->metaObject()->className(), c.type);
        if (c.side > 0) {
            EXPECT_EQ(header.gauge()->size(), QSize(c.side, c.side));
            // Both centres are rounded down to whole pixels. A gauge of 68 in a width of 300 spans
            // 116 to 183, centre 149, and the header spans 0 to 299, also 149.
            EXPECT_EQ(header.gauge()->geometry().center().x(), header.rect().center().x());  // centred
        } else {
            EXPECT_EQ(header.gauge()->width(), 300);
        }
        // Out-of-range fractions draw full and empty.
        header.setFigures(headerFigures(c.style, 1.3));
        // The gauge is asked for again after each change, so the check holds whether it was
        // updated or replaced. The limits are compared exactly: 1.3 must arrive as 1 and -0.1 as
        // 0.
        EXPECT_EQ(gaugeFraction(header.gauge()), 1.0);
        header.setFigures(headerFigures(c.style, -0.1));
        EXPECT_EQ(gaugeFraction(header.gauge()), 0.0);
    }
    const GraphStyle dotted = GraphStyle::dottedRing;
    MetricGraphHeader header(headerFigures(dotted, 0.5));
    EXPECT_EQ(qobject_cast<RingGauge*>(header.gauge())->style(), GraphStyle::dottedRing);
}

TEST(MetricGraphHeader, BarFillsToTheFractionUnlessGivenItsOwn)
{
    GraphHeaderFigures f = headerFigures(GraphStyle::bar, 0.6);
    MetricGraphHeader header(f);
    auto* bar = qobject_cast<MetricBar*>(header.gauge());
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(bar->fraction(), 0.6);
    EXPECT_EQ(bar->tint(), CardTint::primaryOf(ColorTheme::system));
    // Once set, the bar's own fraction wins over the general one, so the bar shows 0.25 while
    // fraction stays 0.6. The tint works the same way, replacing the theme's primary colour.
    f.barFraction = 0.25;
    f.barTint = CardTint::named(CardTint::Role::red);
    header.setFigures(f);
    // Still the pointer taken before the update, so this depends on the bar being kept for a
    // change of values.
    EXPECT_DOUBLE_EQ(bar->fraction(), 0.25);
    EXPECT_EQ(bar->tint(), CardTint::named(CardTint::Role::red));
}

// Separates changes that keep the gauge from those that replace it. Samples arrive often, so new
// figures must not cost a new widget, while a new theme or style does rebuild.
TEST(MetricGraphHeader, NewValuesUpdateTheGaugeInPlace)
{
    GraphHeaderFigures f = headerFigures(GraphStyle::ring, 0.2);
    MetricGraphHeader header(f);
    QWidget* first = header.gauge();
    // Taken after construction, so the first build is not counted and the later checks measure
    // differences.
    const int builds = header.buildCount();
    f.fraction = 0.7;
    f.centerLabel = QStringLiteral("70%");
    header.setFigures(f);
    EXPECT_EQ(header.gauge(), first);
    EXPECT_EQ(header.buildCount(), builds);
    EXPECT_DOUBLE_EQ(qobject_cast<RingGauge*>(first)->fraction(), 0.7);

    // From here on the gauge may be a new widget, so the earlier pointer must not be used again.
    // Theme and style cost one build each, two in all.
    f.theme = ColorTheme::bloom;
    header.setFigures(f);
    EXPECT_EQ(header.buildCount(), builds + 1);
    f.style = GraphStyle::gaugeArc;
    header.setFigures(f);
    EXPECT_EQ(header.buildCount(), builds + 2);
    EXPECT_NE(qobject_cast<ArcGauge*>(header.gauge()), nullptr);
}
