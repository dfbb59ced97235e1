/*
 * Checks the gauge widgets through their getters, size hints and tooltips; no pixel colours are
 * compared here. The first two tests read values from gauges that are never shown. The neon tests
 * size a gauge to its own hint and grab it before they look at the tooltip, which is how they tell
 * a cut caption from a whole one. The wave test needs a real window, because it follows the
 * animation as the gauge and its host are shown and hidden.
 */
#include "QuorvelWidgets/Views/ArcGauge.h"
#include "QuorvelWidgets/Views/BatteryCellGauge.h"
#include "QuorvelWidgets/Views/LiquidWaveGauge.h"
#include "QuorvelWidgets/Views/LiveAreaGraph.h"
#include "QuorvelWidgets/Views/NeonBentoGauge.h"
#include "QuorvelWidgets/Views/NeonGaugeGeometry.h"
#include "QuorvelWidgets/Views/RadialSegmentsGauge.h"
#include "QuorvelWidgets/Views/RingGauge.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/TelemetryEQMeter.h"
#include "tests/support/LeftInEnglish.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>

#include <limits>

using namespace quorvel;

namespace {
// NaN compares false with every number, so a plain range clamp lets it through; the gauges have to
// treat it separately.
const double widgetNaN = std::numeric_limits<double>::quiet_NaN();
}

// One table drives every gauge through the same checks. Each row wraps a constructor and a getter
// in lambdas, because the argument lists and getter names differ between the widgets.
TEST(Gauges, InputsAreClampedAndEmptyGradientsTakeTheirDefaults)
{
    // Read from the running application, so the arc and ring rows hold for whatever highlight
    // colour the platform supplies.
    const QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    const SystemColors c = SystemColors::forScheme(ColorScheme::dark);
    // Compared as a list, so a gauge that reorders or drops a colour fails.
    const QList<QColor> mine{Qt::red, Qt::blue};

    struct Case {
        const char* name;
        std::function<double(double)> fractionAfter;
        // May be null, for a gauge that takes one colour instead of a gradient.
        std::function<QList<QColor>(QList<QColor>)> gradientAfter;
        QList<QColor> defaults;
    };
    // The live area row passes an empty history and reads the fallback fraction, the value it is
    // given beside the history.
    const Case cases[] = {
        {"arc", [](double f) { return ArcGauge(f, {}, Qt::gray).fraction(); },
         [](QList<QColor> g) { return ArcGauge(0, g, Qt::gray).gradient(); }, {accent}},
        {"segments", [](double f) { return RadialSegmentsGauge(f, {}, QString()).fraction(); },
         [](QList<QColor> g) { return RadialSegmentsGauge(0, g, QString()).gradient(); }, {c.cyan, c.blue}},
        {"wave", [](double f) { return LiquidWaveGauge(f, {}, QString()).fraction(); },
         [](QList<QColor> g) { return LiquidWaveGauge(0, g, QString()).gradient(); }, {c.blue, c.cyan}},
        {"equaliser", [](double f) { return TelemetryEQMeter(f, {}, QString(), QString()).fraction(); },
         [](QList<QColor> g) { return TelemetryEQMeter(0, g, QString(), QString()).gradient(); }, {c.green, c.orange}},
        {"battery", [](double f) { return BatteryCellGauge(f, {}, QString(), false).fraction(); },
         [](QList<QColor> g) { return BatteryCellGauge(0, g, QString(), false).gradient(); }, {c.green, c.mint}},
        {"live area", [](double f) { return LiveAreaGraph({}, 8, f, {}, QString()).fallbackFraction(); },
         [](QList<QColor> g) { return LiveAreaGraph({}, 8, 0, g, QString()).gradient(); }, {c.cyan, c.blue}},
        {"ring", [](double f) { return RingGauge(f, GraphStyle::ring, {}).fraction(); },
         [](QList<QColor> g) { return RingGauge(0, GraphStyle::ring, g).gradient(); }, {accent}},
        {"neon", [](double f) { return NeonBentoGauge(f, QString(), QString(), std::nullopt, Qt::green, 100, 8).value(); },
         nullptr, {}},
    };
    for (const Case& k : cases) {
        EXPECT_DOUBLE_EQ(k.fractionAfter(0.42), 0.42) << k.name;
        EXPECT_DOUBLE_EQ(k.fractionAfter(-0.3), 0.0) << k.name;
        EXPECT_DOUBLE_EQ(k.fractionAfter(1.8), 1.0) << k.name;
        // EXPECT_DOUBLE_EQ also fails when the actual value is NaN, so a NaN that slips through is
        // caught.
        EXPECT_DOUBLE_EQ(k.fractionAfter(widgetNaN), 0.0) << k.name;  // never a full gauge
        // Calling an empty std::function throws, so the neon row has to skip both gradient checks.
        if (k.gradientAfter) {
            EXPECT_EQ(k.gradientAfter({}), k.defaults) << k.name;
            EXPECT_EQ(k.gradientAfter(mine), mine) << k.name;
        }
    }
}

TEST(Gauges, FixedHeights)
{
    TelemetryEQMeter eq(0.5, {}, QStringLiteral("CPU"), QStringLiteral("50 %"));
    EXPECT_DOUBLE_EQ(eq.stripRect().height(), 22);
    // The strip's top may be fractional, so the hint rounds up: a top of 18.4 would give 40.4,
    // hence 41.
    EXPECT_EQ(eq.sizeHint().height(), int(std::ceil(eq.stripRect().top() + 22)));
    EXPECT_GE(eq.stripRect().top(), 5 + 10);  // a caption line and 5 points above the strip
    EXPECT_EQ(BatteryCellGauge(0.5, {}, QStringLiteral("50 %"), true).sizeHint().height(), 34);
    LiveAreaGraph graph({}, 8, 0.5, {}, QString());
    EXPECT_EQ(graph.sizeHint().height(), 68);
    // The badge is placed from the widget's width, and an unshown widget has the width given here:
    // 200 - 12 = 188.
    graph.resize(200, 68);
    EXPECT_EQ(graph.badgeRect(), QRectF(188, 0, 12, 4));  // an empty badge keeps its padding
}

// The overview's ring (78 points, a 7 point stroke): a ten-letter caption of
// another language ("FESTPLATTE") stands whole in the hole; only a longer one
// is cut, with the whole caption as tooltip.
TEST(NeonBentoGauge, ALongCaptionGivesUpItsLetterSpacingBeforeItIsCut)
{
    struct Case {
        const char* title;
        bool cut;
    };
    for (const Case& c : {Case{"Festplatte", false}, Case{"Datenträgerauslastung", true}}) {
        // The second title holds a non-ASCII letter, so the bytes are decoded as UTF-8.
        NeonBentoGauge gauge(0.77, QString::fromUtf8(c.title), QStringLiteral("77%"), std::nullopt, Qt::blue, 78, 7);
        gauge.resize(gauge.sizeHint());
        // Paints the unshown widget at once, so the tooltip below is read after a complete paint.
        gauge.grab();
        EXPECT_EQ(!gauge.toolTip().isEmpty(), c.cut) << c.title;
    }
}

// The overview's smaller ring (64 points, a 6 point stroke) holds each of its
// captions whole in every language ("PROCESSEUR", "FESTPLATTE"): a long word
// widens the ring instead of being cut, and the English captions leave the
// ring at its size.
TEST(NeonBentoGauge, TheOverviewsSmallRingHoldsEachCaptionWholeInEveryLanguage)
{
    QStringList languages = test::finishedLanguages();
    languages.prepend(QStringLiteral("en"));
    for (const QString& code : languages) {
        // Lives until the end of the loop body, so each gauge is built, measured and painted while
        // it exists.
        const test::InterfaceLanguage language(code);
        for (const char* title : {"CPU", "RAM", "Disk", "GPU", "Pack"}) {
            NeonBentoGauge gauge(0.5, QString::fromLatin1(title), QStringLiteral("50%"), QStringLiteral("Normal"), Qt::blue, 64, 6);
            gauge.resize(gauge.sizeHint());
            gauge.grab();
            EXPECT_TRUE(gauge.toolTip().isEmpty()) << code.toStdString() << " " << title << ": " << gauge.toolTip().toStdString();
            if (code == QLatin1String("en")) {
                // The same gauge without a caption gives the ring's own size; an equal hint shows
                // that the English caption widened nothing. Other languages are exempt, as their
                // words may widen it.
                const QSize plain = NeonBentoGauge(0.5, QString(), QStringLiteral("50%"), QStringLiteral("Normal"), Qt::blue, 64, 6).sizeHint();
                EXPECT_EQ(gauge.sizeHint(), plain) << title;
            }
        }
    }
}

TEST(LiquidWaveGauge, AnimatesAtTwentyFourFramesOnlyWhileShown)
{
    // The clock stands still for the whole test, so new frames cannot depend on time moving. It is
    // declared before the host, which owns the gauge, and so outlives the lambda that refers to
    // it.
    double seconds = 10;
    auto* gauge = new LiquidWaveGauge(0.5, {}, QStringLiteral("50%"), nullptr, [&seconds] { return Date(seconds); });
    QWidget host;
    gauge->setParent(&host);
    EXPECT_DOUBLE_EQ(LiquidWaveGauge::phaseAt(Date(10)), 24.0);
    // An interval of 42 ms passes (42 * 24 = 1008), while 41 ms would not (984).
    EXPECT_GE(LiquidWaveGauge::frameIntervalMs * 24, 1000);  // at most 24 frames a second
    EXPECT_FALSE(gauge->isAnimating());

    host.resize(120, 120);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_TRUE(gauge->isAnimating());
    // Frames keep coming on their own, with nothing changed by the caller.
    const int before = gauge->paintCount();
    // Returns as soon as three more paints have happened; the long limit only matters on a slow
    // machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gauge->paintCount() >= before + 3; }, 60000));

    gauge->hide();
    EXPECT_FALSE(gauge->isAnimating());
    const int hiddenStart = gauge->paintCount();
    // Delivers anything queued before the hide, such as a posted repaint, so a late frame would
    // show up in the count below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(gauge->paintCount(), hiddenStart);  // no frame is pending either

    gauge->show();
    EXPECT_TRUE(gauge->isAnimating());
    // The gauge itself is not explicitly hidden here, so showing the host again brings it back as
    // well.
    host.hide();  // hiding the window stops it too
    EXPECT_FALSE(gauge->isAnimating());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_TRUE(gauge->isAnimating());  // and showing it again resumes
}
