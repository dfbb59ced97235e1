/*
 * Checks what the widget bundle declares: its descriptors, the size of each family, and how an
 * intent settles stored parameter values. The expected descriptors stand in a table and are
 * compared with the bundle's list by position. The intent tests send stored values through
 * resolved() and read the metric from the result, the path on which an unknown value turns into
 * CPU.
 */
#include "QuorvelWidgets/Widgets/QuorvelWidgetsBundle.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

TEST(WidgetBundle, ListsTheFiveWidgetsInOrderWithTheirSizesAndIntervals)
{
    using F = WidgetFamily;
    const QList<WidgetDescriptor> widgets = QuorvelWidgetsBundle::widgets();
    // The checks below index up to widgets[4], so a wrong count has to end the test here.
    ASSERT_EQ(widgets.size(), 5);
    const struct {
        const char* kind;
        QList<F> families;
        double interval;
        const char* intent;
    } expected[] = {
        {"DataPlanWidget", {F::systemSmall, F::systemMedium}, 1800, "EmptyWidgetIntent"},
        {"SystemSnapshotWidget", {F::systemSmall, F::systemMedium, F::systemLarge}, 600, "SelectMetricIntent"},
        {"NetworkActivityWidget", {F::systemMedium}, 900, "EmptyWidgetIntent"},
        {"BatteryWidget", {F::systemSmall, F::systemMedium}, 300, "EmptyWidgetIntent"},
        {"MultiDeviceBatteryWidget", {F::systemSmall, F::systemMedium, F::systemLarge}, 300, "EmptyWidgetIntent"},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].kind);
        EXPECT_EQ(widgets[i].kind, QString::fromLatin1(expected[i].kind));
        EXPECT_EQ(widgets[i].families, expected[i].families);
        EXPECT_EQ(widgets[i].reloadIntervalSeconds, expected[i].interval);
        EXPECT_EQ(widgets[i].intent.typeName, QString::fromLatin1(expected[i].intent));
    }
    // Index 3 is BatteryWidget and index 0 DataPlanWidget in the table above, so reordering the
    // bundle breaks these lines as well as the loop.
    EXPECT_EQ(widgets[3].background, WidgetContainerBackground::solid(QColor::fromRgbF(0.08f, 0.12f, 0.18f)));
    EXPECT_EQ(widgets[0].readsFiles, QStringList{QStringLiteral("shared_data_plan_snapshot.json")});
    EXPECT_TRUE(widgets[3].readsFiles.isEmpty());
    // Kinds other programs name but this bundle lacks are not widgets here.
    EXPECT_FALSE(QuorvelWidgetsBundle::widget(u"DevicesLockScreenWidget"));
}

TEST(WidgetBundle, FamiliesHaveTheirDesktopSizes)
{
    // The snap, free-spot and host tests repeat these sizes as literals, so a change here also
    // shifts their expected positions.
    EXPECT_EQ(widgetSize(WidgetFamily::systemSmall), QSize(170, 170));
    EXPECT_EQ(widgetSize(WidgetFamily::systemMedium), QSize(364, 170));
    EXPECT_EQ(widgetSize(WidgetFamily::systemLarge), QSize(364, 382));
}

TEST(WidgetIntents, MetricIntentOffersThreeMetricsAndDefaultsToCPU)
{
    const WidgetIntentDefinition intent = selectMetricIntent();
    EXPECT_STREQ(intent.title, "Select Metric");
    ASSERT_EQ(intent.parameters.size(), 1);
    const WidgetIntentParameter& metric = intent.parameters.first();
    EXPECT_STREQ(metric.title, "Metric");
    QStringList titles;
    for (const auto& option : metric.options)
        titles.append(QString::fromUtf8(option.title));
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("CPU"), QStringLiteral("Memory"), QStringLiteral("Disk")}));

    // A new widget, and stored values that are not an option, take CPU.
    EXPECT_EQ(intent.resolved({}), (WidgetIntentValues{{QStringLiteral("metric"), QStringLiteral("cpu")}}));
    // "CPU" is the option's title, while the stored value is "cpu". Case counts, so the title
    // falls back to the default just like an unknown or empty string.
    for (const char* stored : {"network", "CPU", ""})
        EXPECT_EQ(selectedMetric(intent.resolved({{QStringLiteral("metric"), QString::fromLatin1(stored)}})),
                  WidgetMetricKind::cpu)
            << stored;
    EXPECT_FALSE(fromRaw<WidgetMetricKind>(u"network"));
    EXPECT_FALSE(fromRaw<WidgetMetricKind>(u"CPU"));
    // Values for parameters the intent lacks are dropped; a chosen option stays.
    EXPECT_EQ(intent.resolved({{QStringLiteral("metric"), QStringLiteral("disk")}, {QStringLiteral("x"), QStringLiteral("y")}}),
              (WidgetIntentValues{{QStringLiteral("metric"), QStringLiteral("disk")}}));
}

TEST(WidgetIntents, EmptyIntentHasNoParameters)
{
    const WidgetIntentDefinition intent = emptyWidgetIntent();
    EXPECT_STREQ(intent.title, "Quorvel");
    EXPECT_TRUE(intent.parameters.isEmpty());
    // "disk" is a valid metric elsewhere, but resolved() keeps only the intent's own parameters.
    EXPECT_TRUE(intent.resolved({{QStringLiteral("metric"), QStringLiteral("disk")}}).isEmpty());
}

} // namespace
