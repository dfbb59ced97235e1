// Renders every gauge style at several values in both themes onto one contact
// sheet (gauges-contact-sheet.png in the build folder) and checks pixels that
// prove each drew what its value asks for.
#include "tests/Views/ContactSheet.h"

#include "QuorvelWidgets/Views/ArcGauge.h"
#include "QuorvelWidgets/Views/ArcGaugeGeometry.h"
#include "QuorvelWidgets/Views/BatteryCellGauge.h"
#include "QuorvelWidgets/Views/EqualizerGeometry.h"
#include "QuorvelWidgets/Views/LiquidWaveGauge.h"
#include "QuorvelWidgets/Views/LiveAreaGraph.h"
#include "QuorvelWidgets/Views/NeonBentoGauge.h"
#include "QuorvelWidgets/Views/NeonGaugeGeometry.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/RadialSegmentsGauge.h"
#include "QuorvelWidgets/Views/RadialSegmentsGeometry.h"
#include "QuorvelWidgets/Views/RingGauge.h"
#include "QuorvelWidgets/Views/TelemetryEQMeter.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <cmath>
#include <functional>
#include <limits>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Stands for a reading that is not available; the checks below expect it to look like an empty
// gauge.
const double sheetNaN = std::numeric_limits<double>::quiet_NaN();
const QColor fillA(255, 0, 128);  // loud colours, easy to tell from any theme colour
const QColor fillB(0, 200, 255);

// Whether the pixel shows the gauge's loud colours (or a blend of them) rather
// than a grey track, tick or canvas.
bool isFill(const QImage& img, QPointF at)
{
    // Rounds to the nearest pixel, so sample points should lie well inside a shape and not on its
    // soft edge.
    const QColor c = img.pixelColor(at.toPoint());
    const int hi = std::max({c.red(), c.green(), c.blue()});
    const int lo = std::min({c.red(), c.green(), c.blue()});
    // Grey has equal channels and a spread of 0, while both loud colours have 255. A straight
    // blend of the two comes closest to grey near (112, 112, 199), a spread of about 87, so 70
    // still accepts it.
    return hi - lo > 70;
}

// Thirty samples one second apart, swinging between 20 and 80, then a final one at 30 s that
// carries the value under test.
QList<HistoryPoint> history(double last)
{
    QList<HistoryPoint> out;
    for (int i = 0; i < 30; ++i)
        out.append({Date(double(i)), 50 + 30 * std::sin(i * 0.4)});
    // Samples are percentages, so 0.5 becomes 50. Out of range values and NaN go in as they are,
    // which leaves the graph to deal with them.
    out.append({Date(30.0), last * 100});
    return out;
}

// One gauge at one size. The coordinates in a check are tied to that size, so changing it means
// changing the check too.
struct GaugeCase {
    const char* name;
    QSize size;
    std::function<QWidget*(double)> make;
    // Checks one rendering of the gauge at `value`.
    std::function<void(const QImage&, double, const QColor& canvas)> check;
};

// Used as the gauge's own text, the failure trace and the sheet's label. NaN is spelled out
// because QString::number writes it as "nan".
QString valueName(double v)
{
    return std::isnan(v) ? QStringLiteral("NaN") : QString::number(v);
}

} // namespace

// Twelve cases, five values and two themes give 120 renderings. Each must first leave some ink on
// the canvas, then pass its case's own pixel checks.
TEST(GaugesContactSheet, EveryGaugeAtSeveralValuesInBothThemes)
{
    const QList<GaugeCase> cases{
        {"arc", {120, 120},
         [](double v) { return new ArcGauge(v, {fillA, fillB}, QColor(128, 128, 128, 90), valueName(v), QStringLiteral("GB")); },
         [](const QImage& img, double v, const QColor&) {
             // Built with the same value and size as the widget, so the sample points follow the
             // arc if its layout changes.
             const ArcGaugeGeometry g = ArcGaugeGeometry::make(v, {120, 120});
             const bool filled = !std::isnan(v) && v > 0;
             EXPECT_EQ(isFill(img, paint::polar(g.center, g.radius, 160)), filled);   // just past the start
             // Angles grow clockwise with 270 at the top, so 380 lies 20 degrees past 3 o'clock.
             // At 0.5 the arc is still far from it.
             EXPECT_EQ(isFill(img, paint::polar(g.center, g.radius, 380)), !std::isnan(v) && v >= 1);  // near the end
         }},
        {"arc wide", {200, 90},
         [](double v) { return new ArcGauge(v, {fillA, fillB}, QColor(128, 128, 128, 90), valueName(v)); },
         [](const QImage& img, double v, const QColor& canvas) {
             // Shrunk to fit: the top tick is whole, inside the view.
             EXPECT_GT(inkIn(img, QRect(99, 0, 3, 4), canvas), 0);
             const ArcGaugeGeometry g = ArcGaugeGeometry::make(v, {200, 90});
             // The top is halfway between the two angles sampled for the square arc, so at 0.5 the
             // fill would end right about here; only the full value gives a clear answer.
             if (v >= 1) {
                 EXPECT_TRUE(isFill(img, paint::polar(g.center, g.radius, 270)));
             }
         }},
        {"segments", {120, 120},
         [](double v) { return new RadialSegmentsGauge(v, {fillA, fillB}, valueName(v), QStringLiteral("Load")); },
         [](const QImage& img, double v, const QColor&) {
             const auto g = RadialSegmentsGeometry::make(v, {120, 120}, false);
             // The expected state comes from the lit count, so NaN and negative values need no
             // special case here.
             EXPECT_EQ(isFill(img, g.segments.front().line.center()), g.litCount > 0);
             EXPECT_EQ(isFill(img, g.segments.back().line.center()), g.litCount == 24);
         }},
        {"segments small", {56, 56},
         [](double v) { return new RadialSegmentsGauge(v, {fillA, fillB}, valueName(v)); },
         [](const QImage& img, double v, const QColor&) {
             const auto g = RadialSegmentsGeometry::make(v, {56, 56}, false);
             // The limit is 25.76 for this size.
             EXPECT_LT(g.outerRadius, 0.46 * 56);  // shrunk so the glow stays inside
             EXPECT_EQ(isFill(img, g.segments.front().line.center()), g.litCount > 0);
         }},
        {"wave", {120, 120},
         [](double v) { return new LiquidWaveGauge(v, {fillA, fillB}, valueName(v), nullptr, [] { return Date(0); }); },
         [](const QImage& img, double v, const QColor&) {
             // The clock is fixed at 0 for this gauge, so the wave has the same shape in every
             // rendering and fixed pixels can be sampled.
             EXPECT_TRUE(isFill(img, {60, 112}));                             // liquid at the bottom, even when empty
             EXPECT_EQ(isFill(img, {60, 14}), !std::isnan(v) && v >= 0.96);   // the top fills only when full
         }},
        {"equaliser", {220, 40},
         [](double v) { return new TelemetryEQMeter(v, {fillA, fillB}, QStringLiteral("CPU"), valueName(v)); },
         [](const QImage& img, double v, const QColor&) {
             // The check receives only an image, so a second meter of the same size tells where
             // the strip lies. It must be resized before it is asked.
             TelemetryEQMeter probe(v, {}, QString(), QString());
             probe.resize(220, 40);
             const QRectF strip = probe.stripRect();
             const auto g = EqualizerGeometry::make(v, strip.size());
             // Bars are measured from the strip's corner, so the corner is added to reach image
             // coordinates.
             EXPECT_EQ(isFill(img, g.bars.front().rect.center() + strip.topLeft()), g.litCount > 0);
             // Index 14 is the fifteenth bar, lit once at least 15 are.
             EXPECT_EQ(isFill(img, g.bars[14].rect.center() + strip.topLeft()), g.litCount > 14);
         }},
        {"battery", {220, 34},
         [](double v) { return new BatteryCellGauge(v, {fillA, fillB}, valueName(v), v > 0.4); },
         [](const QImage& img, double v, const QColor& canvas) {
             // More than 100 of the 260 pixels must differ from the canvas, at every value
             // including 0 and NaN.
             EXPECT_GT(inkIn(img, QRect(4, 4, 10, 26), canvas), 100);  // the stub or bar at the left
             EXPECT_EQ(isFill(img, {200, 17}), !std::isnan(v) && v >= 1);
         }},
        {"live area", {220, 68},
         [](double v) { return new LiveAreaGraph(history(v), 30, 0.5, {fillA, fillB}, valueName(v)); },
         [](const QImage& img, double v, const QColor&) {
             // NaN is handled before the clamp, which would return it unchanged.
             const double level = std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
             // The newest sample sits at the right edge. Its height runs from y = 6 at 1 through
             // 35 at 0.5 to 64 at 0.
             EXPECT_TRUE(isFill(img, {218, (1 - level) * 58 + 6}));  // the end dot
         }},
        {"ring", {80, 80},
         [](double v) { return new RingGauge(v, GraphStyle::ring, {fillA, fillB}, valueName(v)); },
         [](const QImage& img, double v, const QColor&) {
             const bool any = !std::isnan(v) && v > 0;
             EXPECT_EQ(isFill(img, {43, 4}), any);    // just right of the top
             // Three quarters of the way round, so the arc needs 0.75 to get here; 0.8 leaves a
             // margin.
             EXPECT_EQ(isFill(img, {4, 40}), any && v >= 0.8);  // 9 o'clock
         }},
        {"dotted ring", {80, 80},
         [](double v) { return new RingGauge(v, GraphStyle::dottedRing, {fillA, fillB}, valueName(v)); },
         [](const QImage& img, double v, const QColor&) { EXPECT_EQ(isFill(img, {76, 40}), !std::isnan(v) && v >= 0.3); }},
        {"ring wide", {140, 70},
         [](double v) { return new RingGauge(v, GraphStyle::ring, {fillA, fillB}, valueName(v)); },
         [](const QImage& img, double v, const QColor& canvas) {
             // One circle of half the inset height, centred: the arc's top sits on the track's top,
             // nothing is drawn beside the circle, and the value is written inside it.
             EXPECT_EQ(isFill(img, {73, 3}), !std::isnan(v) && v > 0);
             // The 30 columns at either side stay exactly the canvas colour, so a ring stretched
             // to the widget's width would fail.
             EXPECT_EQ(inkIn(img, QRect(0, 0, 30, 70), canvas), 0);
             EXPECT_EQ(inkIn(img, QRect(110, 0, 30, 70), canvas), 0);
             // A box centred on (70, 35), the middle of the widget, where the value text belongs.
             EXPECT_GT(inkIn(img, QRect(55, 28, 30, 14), canvas), 10);
         }},
        {"neon", {150, 170},
         [](double v) { return new NeonBentoGauge(v, QStringLiteral("Memory"), valueName(v), QStringLiteral("of 32 GB"), fillA, 120, 10); },
         [](const QImage& img, double v, const QColor&) {
             const auto g = NeonGaugeGeometry::make(v, 120, 10, 14, {150, 170});
             const bool any = !std::isnan(v) && v > 0;
             EXPECT_EQ(isFill(img, paint::polar(g.center, 60, -80)), any);  // just past the top
             // From the top at -90 this is 260 of 360 degrees, about 0.72 of the ring, so 0.5
             // falls short and 1 covers it.
             EXPECT_EQ(isFill(img, paint::polar(g.center, 60, 170)), any && v >= 0.8);
         }},
    };

    ContactSheet sheet;
    // Empty, half and full, then a negative value and NaN, which must both look empty.
    const QList<double> values{0, 0.5, 1, -0.4, sheetNaN};
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        const char* theme = scheme == ColorScheme::dark ? "dark" : "light";
        for (const GaugeCase& c : cases) {
            for (double v : values) {
                // Every rendering gets a new widget, so nothing carries over from the previous
                // value or theme.
                ViewShot shot(c.make(v), c.size, scheme);
                const QImage img = shot.grab();
                // Set before the checks, so a failure inside a shared lambda still names its
                // gauge, theme and value.
                SCOPED_TRACE(std::string(c.name) + " " + theme + " at " + valueName(v).toStdString());
                EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 20);
                c.check(img, v, shot.canvas());
                sheet.add(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.name), QLatin1String(theme), valueName(v)), shot);
            }
            // Each row holds one gauge in one theme, with its five values side by side.
            sheet.newRow();
        }
    }
    // The checks above are non-fatal expectations, so the sheet is still written when some of them
    // fail and can be looked at then.
    const QString path = sheet.save(QStringLiteral("gauges-contact-sheet.png"));
    EXPECT_TRUE(QFileInfo::exists(path));
}
