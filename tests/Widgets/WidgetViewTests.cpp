/*
 * Checks what the battery and data plan widgets draw, and how the gallery and the edit dialog
 * behave around them. Texts are collected from the painters with textsOf, while colours are
 * checked by looking at pixels of rendered images; the same images go into contact sheets for
 * viewing by eye. Entries are made from fixed values at Date(0), and the catalogs are filled with
 * providers that return constant data. The galleries use a worker that builds inside run(), so
 * their entries can be examined right after show() without waiting for a thread.
 */
#include "QuorvelWidgets/Host/WidgetCatalog.h"
#include "QuorvelWidgets/Host/WidgetEditDialog.h"
#include "QuorvelWidgets/Host/WidgetGallery.h"
#include "QuorvelWidgets/Host/WidgetWorker.h"
#include "QuorvelWidgets/Widgets/BatteryWidgetProvider.h"
#include "QuorvelWidgets/Widgets/BatteryWidgetView.h"
#include "QuorvelWidgets/Widgets/DataPlanWidgetProvider.h"
#include "QuorvelWidgets/Widgets/DataPlanWidgetView.h"
#include "QuorvelWidgets/Views/CardButton.h"
#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"
#include "QuorvelWidgets/Views/WidgetPainting.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/Screenshots.h"
#include "tests/Widgets/WidgetTestWorker.h"
#include "tests/Widgets/TextRecorder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The tolerance applies to the sum of the three channel differences: 8 in each channel gives 24
// and still matches, as does 24 in one channel alone. Only the first colour's alpha is tested, so
// the pixel goes first and the expected colour second; a pixel with an alpha of 200 or less never
// matches.
bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return a.alpha() > 200 && std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerance;
}

// Counts with the default tolerance of 24. An empty image has no rows to visit and gives 0.
int countNear(const QImage& image, const QColor& color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += near(image.pixelColor(x, y), color) ? 1 : 0;
    return n;
}

// A fixed moment keeps day counts and texts the same whenever the tests run.
const Date when(0);

BatteryEntry battery(double level, PowerState state, std::optional<BatteryDiagnostics> diagnostics = {})
{
    TelemetrySnapshot snapshot;
    BatterySample sample;
    sample.level = level;
    sample.state = state;
    // Marked present even when the level is NaN, so that case tests the handling of the level and
    // not that of a missing battery.
    sample.isPresent = true;
    snapshot.battery = sample;
    snapshot.batteryDiagnostics = diagnostics;
    return {when, snapshot};
}

// The figures are chosen for the texts they give: 5000 of 5200 is 96.15 %, shown as "96%", and
// 31.44 degrees is shown as "31.4". Tests that need other values change their own copy.
BatteryDiagnostics laptopDiagnostics()
{
    BatteryDiagnostics d;
    d.designCapacity = 5200;
    d.fullChargeCapacity = 5000;
    d.currentCapacity = 4500;
    d.reportedCycleCount = 312;
    d.temperature = 31.44;
    return d;
}

WidgetSupport support(const char* kind, WidgetContentPainter paint)
{
    // The kind must be one the bundle knows, since the result of the lookup is dereferenced
    // unchecked. The null member does no harm here because the entries are handed straight to
    // render().
    return {*QuorvelWidgetsBundle::widget(QString::fromLatin1(kind)), nullptr, std::move(paint)};
}

TEST(BatteryWidgetView, ShowsLevelPowerAndDiagnosticsTexts)
{
    const auto small = textsOf(&paintBatteryWidget, WidgetFamily::systemSmall,
                               battery(0.82, PowerState::discharging, laptopDiagnostics()));
    EXPECT_TRUE(small.contains(QStringLiteral("82%")));
    EXPECT_TRUE(small.contains(QStringLiteral("4500 / 5000 mAh")));
    EXPECT_FALSE(small.contains(QStringLiteral("CHARGING")));

    // On external power, without a current capacity.
    const auto ac = textsOf(&paintBatteryWidget, WidgetFamily::systemSmall, battery(1.0, PowerState::acPowered));
    // The label depends on external power, not on a level that can still rise: it is expected at
    // 100 % with acPowered.
    EXPECT_TRUE(ac.contains(QStringLiteral("CHARGING")));
    EXPECT_TRUE(ac.contains(QStringLiteral("Connected to Power")));
    EXPECT_TRUE(textsOf(&paintBatteryWidget, WidgetFamily::systemSmall, battery(0.5, PowerState::discharging))
                    .contains(QStringLiteral("On Battery Power")));

    const auto medium = textsOf(&paintBatteryWidget, WidgetFamily::systemMedium,
                                battery(0.82, PowerState::acPowered, laptopDiagnostics()));
    for (const char* expected : {"Charging", "312 Cycles", "Maximum Health", "96%", "CURRENT", "4500 mAh", "DESIGN MAX",
                                 "5200 mAh", "TEMP", "31.4\u00B0C"})
        EXPECT_TRUE(medium.contains(QString::fromUtf8(expected))) << expected << " in " << medium.join(u'|').toStdString();

    // Starts from the full set and removes three values. The design capacity stays, which shows
    // that the medium size leaves out single figures and not the whole block.
    BatteryDiagnostics bare = laptopDiagnostics();
    bare.temperature.reset();
    bare.reportedCycleCount.reset();
    bare.currentCapacity.reset();
    const auto bareTexts =
        textsOf(&paintBatteryWidget, WidgetFamily::systemMedium, battery(0.3, PowerState::discharging, bare));
    EXPECT_TRUE(bareTexts.contains(QStringLiteral("DESIGN MAX")));
    for (const char* hidden : {"TEMP", "CURRENT"})
        EXPECT_FALSE(bareTexts.contains(QString::fromLatin1(hidden))) << hidden;
    // Searches the joined text because the cycle count is drawn with its number, as in "312
    // Cycles"; looking for a list element equal to "Cycles" would pass even if the count were
    // still drawn.
    EXPECT_FALSE(bareTexts.join(u' ').contains(QLatin1String("Cycles")));
    EXPECT_TRUE(bareTexts.contains(QStringLiteral("Discharging")));
}

TEST(BatteryWidgetView, NoBatteryStatesForAbsentAndNonFiniteLevels)
{
    // The two entries reach the same state by different ways: the empty snapshot has no battery at
    // all, while the other has a battery that is present but whose level is no number.
    const BatteryEntry placeholder(when, TelemetrySnapshot::empty());
    const BatteryEntry notANumber = battery(std::nan(""), PowerState::discharging);
    for (const BatteryEntry* entry : {&placeholder, &notANumber}) {
        // Comparing the whole list also proves that nothing else is drawn, such as a percentage
        // made from NaN.
        EXPECT_EQ(textsOf(&paintBatteryWidget, WidgetFamily::systemSmall, *entry),
                  QStringList{QStringLiteral("No Battery Sensor")});
        EXPECT_EQ(textsOf(&paintBatteryWidget, WidgetFamily::systemMedium, *entry),
                  QStringList{QStringLiteral("No Battery")});
    }
}

TEST(DataPlanWidgetView, ShowsThePlanAndSaysWhenNoneIsSetUp)
{
    // The placeholder has used 7 of 20 GiB, which gives the 35 % used and the 13.0 GiB left
    // expected in both sizes.
    const DataPlanEntry placeholder(when, DataPlanWidgetProvider::placeholderPlan(when));
    const auto small = textsOf(&paintDataPlanWidget, WidgetFamily::systemSmall, placeholder);
    for (const char* expected : {"Carrier", "14d left", "35%", "13.0", "GiB LEFT", "~18d rate"})
        EXPECT_TRUE(small.contains(QString::fromLatin1(expected))) << expected << " in " << small.join(u'|').toStdString();
    // The plan is counted in GiB (2^30 bytes), as the used figure is.
    EXPECT_TRUE(small.contains(QStringLiteral("7 GiB / 20 GiB")))
        << small.join(u'|').toStdString();

    const auto medium = textsOf(&paintDataPlanWidget, WidgetFamily::systemMedium, placeholder);
    for (const char* expected : {"13.0", "35% Used", "Day 1 reset", "TOTAL QUOTA", "20 GiB", "14 Days", "~18 Days"})
        EXPECT_TRUE(medium.contains(QString::fromLatin1(expected))) << expected << " in " << medium.join(u'|').toStdString();

    // Carrier name and projection are optional. Without a name the small size says "Cellular" and
    // the medium one "Cellular Plan"; without a projection the medium size says "Normal".
    SharedDataPlanSnapshot unnamed = DataPlanWidgetProvider::placeholderPlan(when);
    unnamed.carrierName.reset();
    unnamed.daysUntilLimitProjection.reset();
    EXPECT_TRUE(textsOf(&paintDataPlanWidget, WidgetFamily::systemSmall, DataPlanEntry(when, unnamed))
                    .contains(QStringLiteral("Cellular")));
    const auto mediumUnnamed = textsOf(&paintDataPlanWidget, WidgetFamily::systemMedium, DataPlanEntry(when, unnamed));
    EXPECT_TRUE(mediumUnnamed.contains(QStringLiteral("Cellular Plan")));
    EXPECT_TRUE(mediumUnnamed.contains(QStringLiteral("Normal")));

    // No file: no invented plan.
    for (WidgetFamily family : {WidgetFamily::systemSmall, WidgetFamily::systemMedium})
        EXPECT_EQ(textsOf(&paintDataPlanWidget, family, DataPlanEntry(when, std::nullopt)),
                  QStringList{QStringLiteral("No data plan set up")});
}

TEST(WidgetViews, ContactSheetOfEveryStateInEachSize)
{
    const WidgetSupport batteryWidget = support("BatteryWidget", &paintBatteryWidget);
    const WidgetSupport planWidget = support("DataPlanWidget", &paintDataPlanWidget);
    const widgetpaint::Inks& ink = widgetpaint::inks();
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        // Must be created before anything is drawn in this pass and live until its end, as the
        // states are rendered anew for each language.
        const InterfaceLanguage language(code);

        BatteryDiagnostics worn = laptopDiagnostics();
        worn.reportedHealth = 79.4;
        // The order of the rows matters: the comparison after the loops takes "none" and "NaN" by
        // their positions 5 and 6, so a row inserted before them would shift it to other states.
        // While on external power the ring is green even at 1 %; on battery the expected colour
        // goes from teal at 82 % to orange at 35 % and red at 20 %.
        const struct {
            const char* name;
            BatteryEntry entry;
            QColor ring; // at the top of the ring; invalid: no ring
        } batteries[] = {
            {"laptop 82%", battery(0.82, PowerState::discharging, laptopDiagnostics()), QColor::fromRgbF(0.15f, 0.82f, 0.65f)},
            {"laptop 20% worn", battery(0.20, PowerState::discharging, worn), ink.hues.red},
            {"laptop 35%", battery(0.35, PowerState::discharging), ink.hues.orange},
            {"charging 1%", battery(0.01, PowerState::charging, laptopDiagnostics()), ink.hues.green},
            {"AC 100%", battery(1.0, PowerState::acPowered), ink.hues.green},
            {"none", BatteryEntry(when, TelemetrySnapshot::empty()), QColor()},
            {"NaN", battery(std::nan(""), PowerState::discharging), QColor()},
        };
        for (WidgetFamily family : {WidgetFamily::systemSmall, WidgetFamily::systemMedium}) {
            for (const auto& c : batteries) {
                SCOPED_TRACE(std::string(c.name) + " " + rawValue(family).toStdString());
                const QImage image = render(batteryWidget, family, c.entry);
                // The ring and bar are drawn in the level's colour.
                if (c.ring.isValid()) {
                    // A minimum and not an exact count, since smoothed edges blend with the
                    // background and may fall outside the tolerance.
                    EXPECT_GT(countNear(image, c.ring), 60);
                }
                sheet.add(QStringLiteral("battery %1 %2").arg(QLatin1String(c.name), rawValue(family)), image);
            }
            sheet.newRow();
        }
        // A level that is not a number draws exactly the no-battery state.
        EXPECT_EQ(render(batteryWidget, WidgetFamily::systemSmall, batteries[5].entry),
                  render(batteryWidget, WidgetFamily::systemSmall, batteries[6].entry));

        // This is 2^30, the unit the plan size is counted in, so 16 of these in a plan of 20 are
        // exactly 80 %.
        constexpr qint64 gigabyte = 1073741824;
        // Changes only size, usage and projection of the placeholder plan, so the rows below share
        // its other values, among them the 14 days left.
        const auto plan = [](double gb, qint64 used, std::optional<qint64> projection = 18) {
            SharedDataPlanSnapshot p = DataPlanWidgetProvider::placeholderPlan(when);
            p.planSizeGB = gb;
            p.usedCellularBytes = used;
            p.daysUntilLimitProjection = projection;
            return DataPlanEntry(when, p);
        };
        // Exactly 80 % stays purple. The next row adds a single byte and also lowers the
        // projection to 10 days, fewer than the 14 left, and is orange. A plan of size 0 must not
        // break the used share and is red with nothing used. 1e300 GB in bytes is about 1.07e309,
        // beyond the range of a double, yet the plan must still be drawn as hardly used.
        const struct {
            const char* name;
            DataPlanEntry entry;
            QColor dot; // the medium size's status dot
        } plans[] = {
            {"placeholder", DataPlanEntry(when, DataPlanWidgetProvider::placeholderPlan(when)), ink.hues.purple},
            {"80 %", plan(20, 16 * gigabyte), ink.hues.purple},
            {"over 80 %", plan(20, 16 * gigabyte + 1, 10), ink.hues.orange},
            {"over plan", plan(20, 25 * gigabyte), ink.hues.red},
            {"0 GB", plan(0, 0, std::nullopt), ink.hues.red},
            {"1e300 GB", plan(1e300, gigabyte), ink.hues.purple},
            {"no file", DataPlanEntry(when, std::nullopt), QColor()},
        };
        for (WidgetFamily family : {WidgetFamily::systemSmall, WidgetFamily::systemMedium}) {
            for (const auto& c : plans) {
                SCOPED_TRACE(std::string(c.name) + " " + rawValue(family).toStdString());
                const QImage image = render(planWidget, family, c.entry);
                // The small size is still rendered and added to the sheet, but its colours are not
                // checked.
                if (c.dot.isValid() && family == WidgetFamily::systemMedium) {
                    EXPECT_GT(countNear(image, c.dot), 10);
                }
                sheet.add(QStringLiteral("data plan %1 %2").arg(QLatin1String(c.name), rawValue(family)), image);
            }
            sheet.newRow();
        }
        sheet.newRow();
    }
    const QString path = sheet.save(QStringLiteral("widgets-contact-sheet.png"));
    EXPECT_TRUE(QFileInfo::exists(path));
}

} // namespace

namespace {

// The battery widget showing `laptop`, and the cellular plan's widget with no plan yet.
void addLaptopAndPlan(WidgetCatalog& catalog, const TelemetrySnapshot& laptop)
{
    const auto clock = [] { return Date(0); };
    // The provider's lambda keeps its own copy of the snapshot, so callers may pass a temporary,
    // as the gallery tests do.
    catalog.add(QStringLiteral("BatteryWidget"),
                std::make_unique<BatteryWidgetProvider>([laptop] { return laptop; }, clock), &paintBatteryWidget);
    catalog.add(QStringLiteral("DataPlanWidget"),
                std::make_unique<DataPlanWidgetProvider>([] { return std::optional<SharedDataPlanSnapshot>(); }, clock),
                &paintDataPlanWidget);
}

// The "Add …" buttons of a gallery, sorted.
QStringList addButtons(const WidgetGallery& gallery)
{
    // The buttons wanted are known by their object names, which have the form "kind/size"; other
    // push buttons have no slash and are left out. Sorting makes the result independent of the
    // order in which the gallery creates its children.
    QStringList buttons;
    for (const QPushButton* b : gallery.findChildren<QPushButton*>())
        if (b->objectName().contains(u'/'))
            buttons.append(b->objectName());
    buttons.sort();
    return buttons;
}

TEST(WidgetGallery, DrawsEachWidgetInEachSizeFromItsSnapshot)
{
    WidgetCatalog catalog([] { return true; }); // a computer with a modem
    addLaptopAndPlan(catalog, battery(0.64, PowerState::charging, laptopDiagnostics()).snapshot);
    // The catalog, worker and scheme are declared before the gallery that is given them, so they
    // are destroyed after it.
    test::ImmediateWidgetWorker worker;
    ColorSchemeSource scheme;
    WidgetGallery gallery(catalog, worker, scheme);
    gallery.resize(760, 720);
    gallery.show();

    // The snapshots replaced the placeholders: the live sample, and no plan.
    const auto shownBattery = std::dynamic_pointer_cast<const BatteryEntry>(gallery.entry(QStringLiteral("BatteryWidget")));
    ASSERT_TRUE(shownBattery);
    EXPECT_TRUE(shownBattery->snapshot.battery);
    const auto shownPlan = std::dynamic_pointer_cast<const DataPlanEntry>(gallery.entry(QStringLiteral("DataPlanWidget")));
    ASSERT_TRUE(shownPlan);
    // The placeholder holds a sample plan while this provider returns none, so an empty snapshot
    // proves that the placeholder was replaced.
    EXPECT_FALSE(shownPlan->snapshot);
    // One button per widget and size it comes in.
    EXPECT_EQ(addButtons(gallery), (QStringList{QStringLiteral("BatteryWidget/systemMedium"), QStringLiteral("BatteryWidget/systemSmall"),
                                    QStringLiteral("DataPlanWidget/systemMedium"),
                                    QStringLiteral("DataPlanWidget/systemSmall")}));

    const QString folder = QCoreApplication::applicationDirPath();
    QCoreApplication::processEvents(); // laid out as shown, its scroll bar settled
    EXPECT_TRUE(gallery.grab().save(folder + QStringLiteral("/widgets-gallery.png")));
    WidgetEditDialog form("System Snapshot", selectMetricIntent(),
                          {{QStringLiteral("metric"), QStringLiteral("memory")}}, scheme);
    form.show();
    EXPECT_TRUE(form.grab().save(folder + QStringLiteral("/widgets-edit-form.png")));
}

TEST(WidgetGallery, OffersTheCellularPlanOnlyOnAComputerWithAModem)
{
    const auto clock = [] { return Date(0); };
    for (const bool modem : {false, true}) {
        SCOPED_TRACE(modem ? "modem" : "no modem");
        WidgetCatalog catalog([modem] { return modem; });
        catalog.add(QStringLiteral("DataPlanWidget"),
                    std::make_unique<DataPlanWidgetProvider>([] { return std::optional<SharedDataPlanSnapshot>(); }, clock),
                    &paintDataPlanWidget);
        catalog.add(QStringLiteral("BatteryWidget"),
                    std::make_unique<BatteryWidgetProvider>([] { return TelemetrySnapshot::empty(); }, clock), &paintBatteryWidget);
        test::ImmediateWidgetWorker worker;
        ColorSchemeSource scheme;
        WidgetGallery gallery(catalog, worker, scheme);
        gallery.resize(760, 720);
        gallery.show();

        QStringList expected{QStringLiteral("BatteryWidget/systemMedium"), QStringLiteral("BatteryWidget/systemSmall")};
        if (modem)
            expected << QStringLiteral("DataPlanWidget/systemMedium") << QStringLiteral("DataPlanWidget/systemSmall");
        expected.sort();
        EXPECT_EQ(addButtons(gallery), expected);
        // The buttons alone would not show whether the plan's name or description is still on
        // view, so the labels are searched too. The comparison works both ways: the word must
        // appear with a modem and must be absent without one.
        bool named = false;
        for (const QLabel* label : gallery.findChildren<QLabel*>())
            named = named || label->text().contains(QLatin1String("Cellular"));
        EXPECT_EQ(named, modem);
        // A plan widget placed while a modem was there still shows.
        EXPECT_TRUE(catalog.find(QStringLiteral("DataPlanWidget")));
        if (!modem)
            saveScreenshot(&gallery, QStringLiteral("widgets-gallery-no-modem"));
    }
}

// The gallery and the edit form as the popover's cards look: our buttons (no
// stock push button or button box), the cards' canvas of the desktop's scheme,
// followed when it changes, and nothing cut, misplaced or too faint to read in
// either scheme and in each sheet language.
TEST(WidgetGallery, GalleryAndEditFormFollowTheSchemeInEveryLanguage)
{
    WidgetCatalog catalog([] { return true; });
    addLaptopAndPlan(catalog, battery(0.64, PowerState::discharging, laptopDiagnostics()).snapshot);
    test::ImmediateWidgetWorker worker;
    const auto drawnByOurViews = [](QWidget* window) {
        EXPECT_TRUE(window->findChildren<QDialogButtonBox*>().isEmpty());
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        // Without this check a window with no buttons at all would pass, as the loop below would
        // have nothing to test.
        EXPECT_FALSE(buttons.isEmpty());
        for (QPushButton* button : buttons)
            EXPECT_TRUE(qobject_cast<CardButton*>(button)) << button->text().toStdString();
    };
    // The canvas shows in the cards' margin at the window's top left.
    const auto canvasAt = [](QWidget* window) { return window->grab().toImage().pixelColor(8, 8); };

    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const QString look = code + (scheme == ColorScheme::dark ? QStringLiteral(" dark") : QStringLiteral(" light"));
            SCOPED_TRACE(look.toStdString());
            // Made anew for each pass, so the switch at the end of one pass does not carry over
            // into the next.
            ColorSchemeSource source(scheme);
            const QuorvelTheme& theme = scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light();

            WidgetGallery gallery(catalog, worker, source);
            gallery.resize(760, 720);
            gallery.show();
            drawnByOurViews(&gallery);
            // The canvas is a plain fill, so a tolerance of 3 is enough; the default of 24 could
            // accept a neighbouring shade.
            EXPECT_TRUE(near(canvasAt(&gallery), theme.canvas, 3));
            sheet.add(QStringLiteral("gallery ") + look, &gallery);

            WidgetEditDialog form("System Snapshot", selectMetricIntent(),
                                  {{QStringLiteral("metric"), QStringLiteral("memory")}}, source);
            form.show();
            // Lets queued layout and paint work finish before the form is examined and pictured.
            QCoreApplication::processEvents();
            drawnByOurViews(&form);
            EXPECT_TRUE(near(canvasAt(&form), theme.canvas, 3));
            // The choice box takes the scheme's colours too.
            EXPECT_EQ(form.choice(QStringLiteral("metric"))->palette().color(QPalette::Base).rgb(), theme.surface.rgb());
            sheet.add(QStringLiteral("edit form ") + look, &form);
            // An intent without parameters, so the form's state with nothing to choose is pictured
            // as well.
            WidgetEditDialog none("Battery & Health", emptyWidgetIntent(), {}, source);
            none.show();
            QCoreApplication::processEvents();
            sheet.add(QStringLiteral("edit form, no settings ") + look, &none);

            // The desktop switches scheme: both windows follow at once.
            const ColorScheme other = scheme == ColorScheme::dark ? ColorScheme::light : ColorScheme::dark;
            // Comes after the windows were added to the sheet, so that their pictures show the
            // scheme named in the label. No events are processed before the checks below, so both
            // windows must take the new colours by the time they are grabbed.
            source.setColorScheme(other);
            const QColor otherCanvas = (other == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light()).canvas;
            EXPECT_TRUE(near(canvasAt(&gallery), otherCanvas, 3));
            EXPECT_TRUE(near(canvasAt(&form), otherCanvas, 3));
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("widgets-gallery-contact-sheet.png"))));
}

} // namespace
