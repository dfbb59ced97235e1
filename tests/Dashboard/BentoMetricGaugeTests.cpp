// The overview's bento gauge: the style and colours the metric's card
// preferences choose, the history the live area fetches, and a contact sheet
// of every style in both schemes.
#include "tests/Dashboard/DashboardFixture.h"
#include "tests/Dashboard/DashboardFixtures.h"

#include "Quorvel/Dashboard/BentoMetricGauge.h"

#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"

#include "QuorvelWidgets/Views/ColorThemeColors.h"
#include "QuorvelWidgets/Views/LiveAreaGraph.h"
#include "QuorvelWidgets/Views/NeonBentoGauge.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Only the kind, the value and its text vary. The title stays "CPU" for any kind, so a memory
// gauge built from these figures is announced as "CPU 50%", and the red tint is what the tint
// checks compare with. The history is left empty, which makes a live area fetch its own.
BentoGaugeFigures bentoFigures(MetricKind kind, double value, QString valueText)
{
    BentoGaugeFigures f;
    f.kind = kind;
    f.value = value;
    f.title = QStringLiteral("CPU");
    f.valueFormatted = std::move(valueText);
    f.subtitle = QStringLiteral("Intel Core i7");
    f.statusTint = QColor(Qt::red);
    return f;
}

} // namespace

// The table runs the style choice on its own, without a widget. A stored style is drawn only if
// the kind offers it, and an unset or unoffered one becomes the ring. The second half builds a
// real gauge to show that the same choice reaches the widget.
TEST(BentoMetricGauge, DrawsTheCardsStyleWhenTheMetricOffersItElseTheNeonRing)
{
    using enum GraphStyle;
    struct Case { MetricKind kind; std::optional<GraphStyle> stored; GraphStyle drawn; };
    const Case cases[] = {
        {MetricKind::cpu, std::nullopt, ring},
        {MetricKind::cpu, liquidWave, ring},      // not offered for the processor
        {MetricKind::memory, dottedRing, ring},   // nor this for memory
        {MetricKind::disk, areaSpectrum, ring},
        {MetricKind::battery, batteryIcon, batteryIcon},
        {MetricKind::cpu, bar, bar},
        {MetricKind::memory, liquidWave, liquidWave},
        {MetricKind::network, bar, ring},         // the network card offers no styles
    };
    for (const Case& c : cases) {
        CardPreferences p = CardPreferences::defaults(c.kind);
        // Starting from the kind's defaults and overwriting the style alone makes nullopt a true
        // "nothing stored" case. The processor's default is already the ring, so without the
        // overwrite the first row would not test the fallback.
        p.graphStyle = c.stored;
        EXPECT_EQ(BentoMetricGauge::effectiveStyle(c.kind, p), c.drawn) << rawValue(c.kind).toStdString();
    }

    DashboardFixture f;
    // The stored style is cleared because the processor's default is the ring. The ring found
    // below then comes from the fallback and not from the preference.
    f.setPreferences(MetricKind::cpu, [](CardPreferences& p) { p.graphStyle.reset(); });
    // The value is deliberately out of range: 1.7 has to arrive at the ring as 1, so the gauge or
    // its figure limits it. The text is passed separately and is not worked out from the value.
    BentoMetricGauge gauge(bentoFigures(MetricKind::cpu, 1.7, QStringLiteral("100%")), *f.store, f.history);
    auto* neon = qobject_cast<NeonBentoGauge*>(gauge.figure());
    ASSERT_NE(neon, nullptr);
    EXPECT_DOUBLE_EQ(neon->value(), 1);
    EXPECT_EQ(neon->tint(), QColor(Qt::red));  // the status tint under the default theme
    EXPECT_EQ(neon->subtitle(), QStringLiteral("Intel Core i7"));
}

// Under the system theme the gradient runs from the status tint at 0.7 opacity to the full tint.
// Any status colour is ignored once a theme such as ocean is chosen: the gradient is then the
// theme's own for that scheme, and the tint is its first stop.
TEST(BentoMetricGauge, ColoursComeFromTheStatusUnderTheDefaultThemeElseFromTheTheme)
{
    const QColor red(Qt::red);
    const BentoMetricGauge::Colors status = BentoMetricGauge::colors(ColorTheme::system, red, ColorScheme::dark);
    EXPECT_EQ(status.tint, red);
    ASSERT_EQ(status.gradient.size(), 2);
    // The expected alpha goes through withOpacity as well, because QColor stores its channels as
    // 16-bit integers and 0.7 does not survive that exactly.
    EXPECT_DOUBLE_EQ(status.gradient[0].alphaF(), withOpacity(red, 0.7).alphaF());
    EXPECT_EQ(status.gradient[1], red);
    const BentoMetricGauge::Colors ocean = BentoMetricGauge::colors(ColorTheme::ocean, red, ColorScheme::light);
    EXPECT_EQ(ocean.gradient, gradient(ColorTheme::ocean, ColorScheme::light));
    EXPECT_EQ(ocean.tint, ocean.gradient.first());
}

// The build count tells a rebuilt figure from an updated one. New figures must reuse the existing
// widget, while a change to this card's own style or theme replaces it.
TEST(BentoMetricGauge, FollowsTheCardsPreferencesAndUpdatesValuesInPlace)
{
    DashboardFixture f;
    BentoMetricGauge gauge(bentoFigures(MetricKind::memory, 0.4, QStringLiteral("40%")), *f.store, f.history);
    EXPECT_EQ(gauge.style(), GraphStyle::ring);
    // The count is taken after construction, so the checks measure only what later calls add,
    // however many builds the constructor needed.
    const int builds = gauge.buildCount();
    gauge.setFigures(bentoFigures(MetricKind::memory, 0.5, QStringLiteral("50%")));
    EXPECT_EQ(gauge.buildCount(), builds);  // a new value, no new gauge
    BentoGaugeFigures withHistory = bentoFigures(MetricKind::memory, 0.5, QStringLiteral("50%"));
    withHistory.historyPoints = {HistoryPoint{Date(1), 50}};
    gauge.setFigures(withHistory);
    EXPECT_EQ(gauge.buildCount(), builds);  // the ring draws no history
    EXPECT_EQ(qobject_cast<NeonBentoGauge*>(gauge.figure())->valueFormatted(), QStringLiteral("50%"));

    // Nothing is called on the gauge after this change. It has to hear of it from the store and
    // rebuild itself with the figures it was last given.
    f.setPreferences(MetricKind::memory, [](CardPreferences& p) { p.graphStyle = GraphStyle::gaugeArc; });
    EXPECT_EQ(gauge.style(), GraphStyle::gaugeArc);
    // 1.1 times 78 is 85.8, which rounds to 86.
    EXPECT_EQ(gauge.figure()->size(), QSize(86, 86));  // 1.1 of 78
    EXPECT_EQ(gauge.accessibleName(), QStringLiteral("CPU 50%"));
    // Another card's change leaves it alone.
    const int afterStyle = gauge.buildCount();
    f.setPreferences(MetricKind::disk, [](CardPreferences& p) { p.colorTheme = ColorTheme::bloom; });
    EXPECT_EQ(gauge.buildCount(), afterStyle);
    f.setPreferences(MetricKind::memory, [](CardPreferences& p) { p.colorTheme = ColorTheme::forest; });
    // The style stays the arc, so this one extra build comes from the theme alone.
    EXPECT_EQ(gauge.buildCount(), afterStyle + 1);
}

// Three gauges cover the cases: a style the kind does not offer, points handed in by the caller,
// and no points at all. Only the last may read the history, once when built and once more when new
// figures arrive.
TEST(BentoMetricGauge, TheLiveAreaFetchesHistoryOnlyWhenTheCallerGivesNone)
{
    DashboardFixture f;
    f.setPreferences(MetricKind::disk, [](CardPreferences& p) { p.graphStyle = GraphStyle::areaSpectrum; });
    f.setPreferences(MetricKind::cpu, [](CardPreferences& p) {
        p.graphStyle = GraphStyle::areaSpectrum;
        p.timelineDensity = TimelineDensity::detailed;
    });
    // The disk does not offer the live area: a ring, and nothing fetched.
    BentoMetricGauge disk(bentoFigures(MetricKind::disk, 0.3, QStringLiteral("30%")), *f.store, f.history);
    EXPECT_EQ(disk.historyFetchCount(), 0);

    BentoGaugeFigures given = bentoFigures(MetricKind::cpu, 0.3, QStringLiteral("30%"));
    given.historyPoints = {HistoryPoint{Date(1), 30}, HistoryPoint{Date(2), 40}};
    BentoMetricGauge withPoints(given, *f.store, f.history);
    given.value = 0.6;
    // The value changes but the points are still there, so neither the constructor nor this update
    // has a reason to fetch.
    withPoints.setFigures(given);
    EXPECT_EQ(withPoints.historyFetchCount(), 0);
    EXPECT_EQ(withPoints.style(), GraphStyle::areaSpectrum);
    // A history that grew each second is drawn by the same graph.
    const int built = withPoints.buildCount();
    given.historyPoints.append(HistoryPoint{Date(3), 60});
    withPoints.setFigures(given);
    EXPECT_EQ(withPoints.buildCount(), built);
    ASSERT_NE(qobject_cast<LiveAreaGraph*>(withPoints.figure()), nullptr);
    // The unchanged build count alone would also hold if the graph had ignored the update.
    // Comparing all three points shows that the kept graph really took the new one.
    EXPECT_EQ(qobject_cast<LiveAreaGraph*>(withPoints.figure())->points(), given.historyPoints);

    // No points are given, so the constructor fetches at once. The count is 1 although nothing has
    // been recorded yet and the result is empty: an empty answer still counts as a fetch.
    BentoMetricGauge fetching(bentoFigures(MetricKind::cpu, 0.3, QStringLiteral("30%")), *f.store, f.history);
    EXPECT_EQ(fetching.historyFetchCount(), 1);
    EXPECT_TRUE(fetching.fetchedHistory().isEmpty());
    // The sample must be recorded before setFigures, because that call does the second fetch and
    // has to find it.
    f.history.record(55, MetricKind::cpu, f.now);
    fetching.setFigures(bentoFigures(MetricKind::cpu, 0.55, QStringLiteral("55%")));
    EXPECT_EQ(fetching.historyFetchCount(), 2);
    ASSERT_EQ(fetching.fetchedHistory().size(), 1);
    auto* graph = qobject_cast<LiveAreaGraph*>(fetching.figure());
    ASSERT_NE(graph, nullptr);
    // 1.3 times 78 is 101.4 and 0.8 times 78 is 62.4, which round to 101 and 62.
    EXPECT_EQ(graph->size(), QSize(101, 62));  // 1.3 by 0.8 of 78
}

TEST(BentoMetricGauge, ContactSheetOfEveryStyle)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (GraphStyle style : allCases<GraphStyle>()) {
                for (ColorTheme theme : {ColorTheme::system, ColorTheme::ocean}) {
                    // A fresh fixture for each picture keeps one style's or theme's preferences
                    // from carrying over to the next. It is declared before the shot, so the store
                    // and history the gauge was given outlive the shot.
                    DashboardFixture f;
                    // The figures carry no points, so the live area draws what it fetches here.
                    // The history has to be filled before the gauge is built.
                    fillHistory(f.history);
                    // Each style needs a kind that offers it, or the gauge would fall back to the
                    // ring and the sheet would show the wrong picture. Memory offers neither the
                    // battery icon nor the dotted ring, so those go to the battery and the
                    // processor.
                    const MetricKind kind = style == GraphStyle::batteryIcon ? MetricKind::battery
                                            : style == GraphStyle::dottedRing ? MetricKind::cpu
                                                                              : MetricKind::memory;
                    f.setPreferences(kind, [&](CardPreferences& p) {
                        p.graphStyle = style;
                        p.colorTheme = theme;
                    });
                    BentoGaugeFigures figures = bentoFigures(kind, 0.62, QStringLiteral("62%"));
                    figures.title = QStringLiteral("RAM");
                    figures.subtitle = QStringLiteral("Normal");
                    // This replaces the helper's red and shows only under the system theme, since
                    // ocean brings its own colours.
                    figures.statusTint = SystemColors::forScheme(scheme).blue;
                    auto* gauge = new BentoMetricGauge(figures, *f.store, f.history);
                    ViewShot shot(gauge, {130, 130}, scheme);
                    const QImage img = shot.grab();
                    // A floor that tells a drawn gauge from a blank one. How each style looks is
                    // left to the eye, on the saved sheet.
                    EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 400) << rawValue(style).toStdString();
                    sheet.add(QStringLiteral("%1 %2 %3").arg(rawValue(style), rawValue(theme),
                                                            QLatin1String(scheme == ColorScheme::dark ? "dark" : "light")),
                              shot);
                }
            }
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("bento-gauge-contact-sheet.png"))));
}
