// The overview's widgets page: the previews' figures (never a made-up value
// shown as this machine's), the disk strip, the guide's steps, the page's own
// telemetry store running only while it is shown, and a contact sheet of the
// cards and guides.
#include "Quorvel/Dashboard/OverlaySheetPresenter.h"
#include "Quorvel/Popover/TelemetryStore.h"
#include "Quorvel/Showcase/ShowcaseFigures.h"
#include "Quorvel/Showcase/WidgetAddGuideSheet.h"
#include "Quorvel/Showcase/WidgetPreviewCard.h"
#include "Quorvel/Showcase/WidgetsShowcaseView.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/LanguageBundle.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Telemetry/TelemetryEngine.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "tests/Telemetry/EngineTestSupport.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPainter>
#include <QPromise>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Typed as an unsigned 64-bit value so that products stay in 64 bits: 1000 * gib would not fit in
// 32.
constexpr quint64 gib = 1073741824ULL;

// Sets the two fields the disk figures are worked out from; whatever else the sample holds keeps
// its default.
DiskSample disk(quint64 total, quint64 free)
{
    DiskSample d;
    d.total = total;
    d.free = free;
    return d;
}

// A complete reading with every source present, from which tests knock out the parts they want
// absent. The expected texts below are worked out from these numbers, so a change here moves them
// too.
TelemetrySnapshot machineSnapshot(double batteryLevel = 0.625)
{
    TelemetrySnapshot s;
    s.timestamp = Date(700000000.0);
    // Used memory is expected as 34 GiB, which these numbers give both as 64 - 30 and as 8 + 20 +
    // 6. Keep the two sums equal when editing.
    s.memory = MemorySample{64 * gib, 8 * gib, 20 * gib, 0, 6 * gib, 30 * gib, 0};
    // 1000 - 643 leaves 357 used, or 35.7 %, picked so that truncating (35) and rounding (36) give
    // different answers.
    s.disk = disk(1000 * gib, 643 * gib);
    BatterySample battery;
    battery.level = batteryLevel;
    battery.isPresent = true;
    s.battery = battery;
    BatteryDiagnostics diagnostics;
    // Three different capacities, so a text that takes the wrong one is noticed.
    diagnostics.currentCapacity = 5200;
    diagnostics.fullChargeCapacity = 6000;
    diagnostics.designCapacity = 6500;
    s.batteryDiagnostics = diagnostics;
    return s;
}

// Figures::from turns one set of inputs (snapshot, usage, disk history) into ready texts and
// numbers. The test walks it through no inputs, a full machine, a machine with parts missing, and
// usage totals.
TEST(ShowcaseFigures, ComeFromTheSampleAndReadADashWithoutOne)
{
    // Before the first snapshot nothing is shown as this machine's.
    const showcase::Figures waiting = showcase::Figures::from({});
    EXPECT_TRUE(waiting.waiting);
    for (const QString& text : {waiting.batteryText, waiting.memoryPercentText, waiting.memoryDetailText,
                                waiting.diskPercentText, waiting.diskDetailText, waiting.todayText, waiting.last30DaysText})
        EXPECT_EQ(text, QStringLiteral("\u2014"));
    // Unset rather than zero: further down the same ring field is expected to hold a real 0, so
    // the two states must stay distinguishable.
    EXPECT_FALSE(waiting.diskRingPercent);
    EXPECT_FALSE(waiting.batteryPercent);
    EXPECT_TRUE(waiting.diskBarsArePlaceholder);
    EXPECT_TRUE(waiting.capacityText.isEmpty());

    // The battery's percentage rounds to the nearest, halves away from zero.
    for (const auto& [level, percent] : std::vector<std::pair<double, int>>{{0.625, 63}, {0.624, 62}, {1.0, 100}}) {
        // 0.625 is exact in binary, so 62.5 is a true tie: rounding to even would give 62, not the
        // expected 63. 0.624 gives 62.4 and goes down.
        const showcase::Figures f = showcase::Figures::from({machineSnapshot(level), {}, {}});
        EXPECT_EQ(f.batteryPercent, percent) << level;
        EXPECT_EQ(f.batteryText, QString::number(percent) + QLatin1Char('%'));
    }
    const showcase::Figures live = showcase::Figures::from({machineSnapshot(), {}, {}});
    // Current charge over full-charge capacity; the design capacity of 6500 does not appear.
    EXPECT_EQ(live.capacityText, QStringLiteral("5200 / 6000mAh"));
    EXPECT_EQ(live.memoryPercentText, QStringLiteral("53.1%")); // 34 of 64 GiB
    EXPECT_EQ(live.memoryDetailText, QStringLiteral("34.00 / 64.00 GiB"));
    EXPECT_EQ(live.diskRingPercent, 35); // 35.7 %: the ring truncates
    EXPECT_EQ(live.diskPercentText, QStringLiteral("36%")); // the card rounds
    EXPECT_EQ(live.diskDetailText, QStringLiteral("357.0 / 1000.0 GiB"));

    // A machine without a battery says so; a disk whose free space passes its
    // total, or with no total, uses nothing.
    TelemetrySnapshot odd = machineSnapshot();
    // The reading and its diagnostics are separate optionals, so both have to go for a machine
    // without a battery.
    odd.battery.reset();
    odd.batteryDiagnostics.reset();
    // The sizes are unsigned: 100 - 200 GiB would wrap round to a huge used amount, so the
    // subtraction must be guarded. Expected is 0 used.
    odd.disk = disk(100 * gib, 200 * gib);
    // A total of zero must not be divided by; the share is expected as 0, not as NaN.
    odd.memory = MemorySample{};
    showcase::Figures f = showcase::Figures::from({odd, {}, {}});
    EXPECT_FALSE(f.waiting);
    EXPECT_EQ(f.batteryText, QStringLiteral("No battery"));
    EXPECT_EQ(f.diskRingPercent, 0);
    EXPECT_EQ(f.diskPercentText, QStringLiteral("0%"));
    EXPECT_EQ(f.memoryPercentText, QStringLiteral("0.0%"));
    EXPECT_EQ(f.memoryFraction, 0);
    // The same zero-total case for the disk, where free and total are both left at their defaults.
    odd.disk = DiskSample{};
    EXPECT_EQ(showcase::Figures::from({odd, {}, {}}).diskPercentText, QStringLiteral("0%"));

    // Usage per window: 1.5 x 2^30 bytes, and a window with nothing in it shows 0.
    NetworkUsageRollup usage;
    // Yesterday is left unset on purpose; it is the window expected to read 0.00 GiB.
    usage.today = 1610612736;
    usage.last7Days = 1610612736;
    // The LL suffix keeps the product in 64 bits: 4831838208 is past the 32-bit range. Divided by
    // 2^30 it is 4.50.
    usage.last30Days = 3 * 1610612736LL;
    f = showcase::Figures::from({machineSnapshot(), usage, {}});
    EXPECT_EQ(f.todayText, QStringLiteral("1.50 GiB"));
    EXPECT_EQ(f.yesterdayText, QStringLiteral("0.00 GiB"));
    EXPECT_EQ(f.last30DaysText, QStringLiteral("4.50 GiB"));
}

// The small battery card's band stands for the charge: none at all without a
// battery (it read as a full one), a quarter of its height at 25 %.
TEST(ShowcaseFigures, TheBatteryBandIsAsHighAsTheCharge)
{
    // Measures the band by painting the card off screen and counting the teal pixels down one
    // column. The image is exactly as high as the card, so one row stands for one unit of height.
    const auto tealRows = [](const showcase::Figures& figures) {
        QImage image(160, WidgetPreviewCard::homeCardHeight, QImage::Format_ARGB32_Premultiplied);
        // A black ground cannot pass the teal test below, so pixels the card leaves unpainted
        // count as nothing.
        image.fill(Qt::black);
        QPainter p(&image);
        WidgetPreviewCard::paintCard(p, QRectF(image.rect()), ShowcaseWidgetKind::smallBattery, figures);
        // Painting has to be finished before the pixels are read back.
        p.end();
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(30, y); // clear of the rounded corner and the footer
            // Strong green and blue with little red: white or grey text fails on its red, dark
            // background on its green and blue.
            rows += c.green() > 120 && c.blue() > 110 && c.red() < 90 ? 1 : 0;
        }
        return rows;
    };
    // Without a battery the charge is unknown, which must not fall back to a full band.
    TelemetrySnapshot none = machineSnapshot();
    none.battery.reset();
    none.batteryDiagnostics.reset();
    EXPECT_EQ(tealRows(showcase::Figures::from({none, {}, {}})), 0) << "no battery: no band";
    EXPECT_EQ(tealRows(showcase::Figures::from({TelemetrySnapshot::empty(), {}, {}})), 0) << "before the first reading";
    EXPECT_EQ(showcase::batteryBandHeight(100), showcase::batteryBandFullHeight);
    EXPECT_EQ(showcase::batteryBandHeight(25), showcase::batteryBandFullHeight / 4);
    EXPECT_EQ(showcase::batteryBandHeight(0), 0.0);
    // A floor, not a proportion: a quarter comes to about 13 rows, so 1 % would be around half a
    // row. A charge of 0 gets no floor and draws nothing.
    EXPECT_EQ(showcase::batteryBandHeight(1), 3.0);
    TelemetrySnapshot quarter = machineSnapshot();
    quarter.battery->level = 0.25;
    // Ties the painted card to the computed height. The two rows of tolerance allow for edge rows
    // whose blended colour misses the teal thresholds.
    EXPECT_NEAR(tealRows(showcase::Figures::from({quarter, {}, {}})), 13, 2);
}

// Each value is a percentage. Height is value / 100 * 38 with a least of 4, and opacity runs from
// 0.4 at 0 to 0.95 at 100, so 50 gives 19 high and 0.4 + 0.275 = 0.675.
TEST(ShowcaseFigures, DiskStripKeepsTheNewestPointsOrDrawsThePlaceholder)
{
    // All points share one date, so the bars are expected in the order of the list.
    const auto points = [](std::initializer_list<double> values) {
        QList<HistoryPoint> out;
        for (double v : values)
            out.append(HistoryPoint{Date(0), v});
        return out;
    };
    const QList<showcase::Bar> bars = showcase::diskBars(points({0, 5, 50, 100}));
    ASSERT_EQ(bars.size(), 4);
    EXPECT_DOUBLE_EQ(bars[0].height, 4);
    EXPECT_DOUBLE_EQ(bars[0].opacity, 0.4);
    EXPECT_DOUBLE_EQ(bars[1].height, 4); // 1.9 computed: the 4-point least
    EXPECT_DOUBLE_EQ(bars[2].height, 19);
    EXPECT_DOUBLE_EQ(bars[2].opacity, 0.675);
    EXPECT_DOUBLE_EQ(bars[3].height, 38);
    EXPECT_DOUBLE_EQ(bars[3].opacity, 0.95);

    // More points than the strip has room for, each value equal to its index, so a bar's height
    // tells which point it came from.
    QList<HistoryPoint> forty;
    for (int i = 0; i < 40; ++i)
        forty.append(HistoryPoint{Date(i), double(i)});
    const QList<showcase::Bar> newest = showcase::diskBars(forty);
    ASSERT_EQ(newest.size(), showcase::diskBarCount);
    EXPECT_DOUBLE_EQ(newest.last().height, 39 / 100.0 * 38);
    // The first bar left is value 12, so the 12 oldest were dropped and 28 remain. Its height is
    // 4.56, just above the least of 4.
    EXPECT_DOUBLE_EQ(newest.first().height, std::max(12 / 100.0 * 38, 4.0));

    // No history still yields a full strip, with a fixed pattern of heights in place of readings.
    const QList<showcase::Bar> placeholder = showcase::diskBars({});
    ASSERT_EQ(placeholder.size(), showcase::diskBarCount);
    const QList<double> firstHeights{36, 15, 20, 28, 20, 36, 28, 15, 20, 28};
    for (int i = 0; i < firstHeights.size(); ++i)
        EXPECT_DOUBLE_EQ(placeholder[i].height, firstHeights[i]) << i;
    // Bars 17 and 18 stand on either side of the drop in opacity, so a shift of the pattern by one
    // bar fails here. The two values are the same extremes that real bars have at 100 and 0.
    EXPECT_DOUBLE_EQ(placeholder[17].opacity, 0.95);
    EXPECT_DOUBLE_EQ(placeholder[18].opacity, 0.4);
}

// The expected texts are English, so the test relies on English being the language in force when
// it runs.
TEST(ShowcaseGuide, StepsNameTheWidgetProgramsWidgetAndSize)
{
    const QStringList disk = showcase::guideSteps(ShowcaseWidgetKind::mediumDisk);
    // Stops the test here on a wrong count, since the lines below index the list directly.
    ASSERT_EQ(disk.size(), 3);
    EXPECT_TRUE(disk[0].contains(QLatin1String("Quorvel Widgets")));
    EXPECT_TRUE(disk[1].contains(QLatin1String("Add Widget")));
    EXPECT_EQ(disk[2], QStringLiteral("Pick \u201cSystem Snapshot\u201d in the medium size showing Disk, and place it on the desktop."));
    EXPECT_EQ(showcase::guideHeader(ShowcaseWidgetKind::mediumDisk), QStringLiteral("Medium Widget"));
    // The name and size must follow each other directly, with the quotation marks, as the sentence
    // shows them.
    EXPECT_TRUE(showcase::guideSteps(ShowcaseWidgetKind::smallBattery)[2].contains(QStringLiteral("\u201cBattery & Health\u201d in the small size")));
    EXPECT_TRUE(showcase::guideSteps(ShowcaseWidgetKind::mediumNetwork)[2].contains(QLatin1String("Network Activity")));
    EXPECT_TRUE(showcase::guideSteps(ShowcaseWidgetKind::smallMemory)[2].contains(QLatin1String("small size showing Memory")));
    const QStringList lock = showcase::guideSteps(ShowcaseWidgetKind::lockScreen);
    EXPECT_TRUE(lock[2].contains(QLatin1String("System Snapshot")));
    EXPECT_EQ(showcase::guideHeader(ShowcaseWidgetKind::lockScreen), QStringLiteral("Lock Screen Widget"));
    // The first two steps are common to both widgets; what differs between them is in the third.
    EXPECT_EQ(showcase::guideSteps(ShowcaseWidgetKind::smallBattery).mid(0, 2), showcase::guideSteps(ShowcaseWidgetKind::smallMemory).mid(0, 2));
}

// Gives each test a real engine on a fake machine and a manual clock, a sheet presenter, and a
// usage read that stays open until the test answers it.
class WidgetsShowcasePage : public ::testing::Test {
protected:
    WidgetsShowcasePage()
    {
        // The page's expected 53.1% comes from the same memory sample as the plain figures test,
        // so both must agree.
        machine->memory = machineSnapshot().memory;
        machine->disk = machineSnapshot().disk;
        TelemetryEngine::Dependencies d;
        d.providers = std::make_unique<test::FakeProviders>(machine);
        d.clock = clock;
        engine = std::make_unique<TelemetryEngine>(std::move(d));
    }
    // Runs what is still queued for the main thread while the members exist; they are destroyed
    // only after this body.
    ~WidgetsShowcasePage() override { test::drainMainThread(); }

    // The functions handed out capture the fixture, so a page made from them must be gone before
    // the fixture is.
    WidgetsShowcaseView::Dependencies dependencies()
    {
        WidgetsShowcaseView::Dependencies page;
        // The page gets a store of its own from this factory, while the engine underneath belongs
        // to the fixture.
        page.makeTelemetryStore = [this] {
            TelemetryStore::Sources sources;
            sources.engine = engine.get();
            sources.histories = [] { return MetricHistory{}; };
            return std::make_unique<TelemetryStore>(sources);
        };
        // Every call returns the future of the one shared promise, so a second read made after it
        // was answered has its result at once.
        page.dailyTotals = [this](int days) {
            ++reads;
            // The 30-day figure needs at least that many days. EXPECT is used because ASSERT
            // returns nothing and would not compile in a lambda that returns a future.
            EXPECT_GE(days, 30);
            return promise.future();
        };
        page.diskHistory = [] { return QList<HistoryPoint>{}; };
        page.sheets = &sheets;
        return page;
    }

    std::shared_ptr<test::FakeMachine> machine = std::make_shared<test::FakeMachine>();
    std::shared_ptr<test::ManualClock> clock = std::make_shared<test::ManualClock>();
    std::unique_ptr<TelemetryEngine> engine;
    PopoverDismissGuard dismissGuard;
    // Built from dismissGuard, so it has to be declared after it.
    OverlaySheetPresenter sheets{dismissGuard};
    // Neither started nor finished here: each test decides when, or whether, the usage totals
    // arrive.
    QPromise<QList<DailyNetworkUsagePoint>> promise;
    int reads = 0;
};

TEST_F(WidgetsShowcasePage, RunsItsStoreOnlyWhileShownAndReadsUsageEachTime)
{
    WidgetsShowcaseView page(dependencies());
    ASSERT_NE(page.telemetryStore(), nullptr);
    // Creating the page makes its store but does not start it; that waits for the page to be
    // shown.
    EXPECT_FALSE(page.telemetryStore()->isRunning());
    EXPECT_EQ(page.figures().memoryPercentText, QStringLiteral("\u2014"));

    page.resize(500, 700);
    page.show();
    EXPECT_TRUE(page.telemetryStore()->isRunning());
    EXPECT_EQ(reads, 1);
    // The first snapshot arrives some time after show(), so the dash is waited out rather than
    // checked once.
    ASSERT_TRUE(test::waitUntil([&] { return page.figures().memoryPercentText != QStringLiteral("\u2014"); }, 60000));
    // The card holds figures of its own, so this proves that the page passes new ones on to its
    // previews.
    EXPECT_EQ(page.preview(ShowcaseWidgetKind::smallMemory)->figures().memoryPercentText, QStringLiteral("53.1%"));
    // While the totals are out, usage reads a dash; once they answer, figures.
    EXPECT_EQ(page.figures().todayText, QStringLiteral("\u2014"));
    // A promise must be started before it takes a result. The empty list is an answer too: the
    // text turns from a dash into 0.00 GiB.
    promise.start();
    promise.addResult(QList<DailyNetworkUsagePoint>{});
    promise.finish();
    ASSERT_TRUE(test::waitUntil([&] { return page.figures().todayText != QStringLiteral("\u2014"); }, 60000));
    EXPECT_EQ(page.figures().todayText, QStringLiteral("0.00 GiB"));

    page.hide();
    EXPECT_FALSE(page.telemetryStore()->isRunning());
    // Showing the page again restarts the same store and reads usage afresh, so the count reaches
    // 2 although the first read was answered.
    page.show();
    EXPECT_TRUE(page.telemetryStore()->isRunning());
    EXPECT_EQ(reads, 2);
}

// The second round is the point of the test: a page that kept its pointer to the closed guide
// could not open a new one.
TEST_F(WidgetsShowcasePage, APreviewOpensItsGuideAgainAfterItClosed)
{
    QWidget host;
    host.resize(520, 800);
    // Parented to the host, which deletes it when the test ends, before the fixture's members go.
    auto* page = new WidgetsShowcaseView(dependencies(), &host);
    page->resize(500, 700);
    host.show();
    for (int round = 0; round < 2; ++round) {
        page->preview(ShowcaseWidgetKind::mediumDisk)->click();
        ASSERT_NE(page->guide(), nullptr);
        EXPECT_EQ(page->guide()->kind(), ShowcaseWidgetKind::mediumDisk);
        EXPECT_EQ(page->guide()->headerText(), QStringLiteral("Medium Widget"));
        EXPECT_EQ(page->guide()->stepTexts().size(), 3);
        page->guide()->doneButton()->click();
        // The guide goes away some time after the click, so the next round must not begin until
        // the page reports none.
        ASSERT_TRUE(test::waitUntil([&] { return page->guide() == nullptr; }, 60000));
    }
}

TEST_F(WidgetsShowcasePage, GoneBeforeItsUsageAnswers)
{
    {
        // The inner scope destroys the page while its usage read is still open.
        WidgetsShowcaseView page(dependencies());
        page.show();
        EXPECT_EQ(reads, 1);
    }
    // The answer reaches a page that is gone: nothing is touched.
    promise.start();
    // Carries one entry, so that the late answer has something to deliver.
    promise.addResult(QList<DailyNetworkUsagePoint>{DailyNetworkUsagePoint{}});
    promise.finish();
    // Runs any queued continuation here, so that a touch of the destroyed page would show up in
    // this test.
    test::drainMainThread();
}

// The page takes the popover's scheme: its canvas and headings are light in a
// light popover and dark in a dark one (the widget previews keep the look they
// have on the desktop).
TEST_F(WidgetsShowcasePage, FollowsThePopoversColourScheme)
{
    test::ContactSheet sheet;
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        auto* page = new WidgetsShowcaseView(dependencies());
        // Takes its height from the size hint so that the whole page is in the picture, not just
        // what a window would show.
        test::ViewShot shot(page, QSize(500, page->sizeHint().height()), scheme);
        // Four pixels in from the top right corner, where the bare canvas is expected.
        const QColor canvas = shot.grab().pixelColor(page->width() - 4, 4);
        // Lightness runs from 0 to 255, so 128 splits light from dark. Comparing two booleans
        // covers both schemes with one line.
        EXPECT_EQ(canvas.lightness() > 128, scheme == ColorScheme::light) << canvas.name().toStdString();
        // Found by object name, so renaming the heading in the page breaks this lookup.
        const auto* heading = page->findChild<QLabel*>(QStringLiteral("widgetsHomeHeader"));
        ASSERT_NE(heading, nullptr);
        // 4.5 to 1 is the WCAG AA minimum contrast for normal text.
        EXPECT_GE(contrastRatio(heading->palette().color(QPalette::WindowText), canvas), 4.5);
        sheet.add(QLatin1String(scheme == ColorScheme::light ? "light" : "dark"), shot);
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("widgets-showcase-page.png")).isEmpty());
}

// Draws every card and a choice of guides into one picture to be looked at; the one thing asserted
// is that the picture was saved.
TEST(WidgetsShowcaseContactSheet, CardsAndGuides)
{
    test::ContactSheet sheet;
    for (const QString& code : test::sheetLanguages()) {
        // A named object, so it lives until the end of this pass through the loop.
        const test::InterfaceLanguage language(code);
        NetworkUsageRollup usage;
        usage.today = 2458910000LL;
        usage.yesterday = 3400000000LL;
        usage.last7Days = 31990000000LL;
        usage.last30Days = 180700000000LL;
        QList<HistoryPoint> history;
        // 34 points, more than the strip's 28, with values that jump about between 30 and 49: 30,
        // 37, 44, 31 and so on.
        for (int i = 0; i < 34; ++i)
            history.append(HistoryPoint{Date(i), double(30 + (i * 7) % 20)});
        TelemetrySnapshot noBattery = machineSnapshot();
        noBattery.battery.reset();
        noBattery.batteryDiagnostics.reset();
        // One row of cards per state. The first entry also supplies the figures for the guides
        // further down, so its place matters.
        const QList<std::pair<QString, showcase::Inputs>> machines{
            {QStringLiteral("fixture machine"), {machineSnapshot(), usage, history}},
            {QStringLiteral("no battery"), {noBattery, usage, history}},
            {QStringLiteral("before the first snapshot"), {}},
        };
        for (const auto& [caption, inputs] : machines) {
            const showcase::Figures figures = showcase::Figures::from(inputs);
            // Goes through all cases of the enum, so a new widget kind appears on the sheet
            // without a change here.
            for (ShowcaseWidgetKind kind : allCases<ShowcaseWidgetKind>()) {
                // Small cards are 160 wide; of the rest, the lock screen card has its own width
                // and height, and the others share the home card's height.
                const QSize size = showcase::isSmall(kind) ? QSize(160, WidgetPreviewCard::homeCardHeight)
                                   : kind == ShowcaseWidgetKind::lockScreen ? QSize(340, WidgetPreviewCard::lockCardHeight)
                                                                             : QSize(334, WidgetPreviewCard::homeCardHeight);
                QImage tile(size, QImage::Format_ARGB32_Premultiplied);
                tile.fill(QColor(30, 30, 30));
                QPainter p(&tile);
                WidgetPreviewCard::paintCard(p, QRectF(QPointF(0, 0), QSizeF(size)), kind, figures);
                p.end();
                sheet.add(caption + QStringLiteral(" · ") + rawValue(kind), tile);
            }
            sheet.newRow();
        }
        // Each guide in English, and one in German.
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
            // Replaces the kit's language for the guides that follow, whatever language the outer
            // loop chose.
            LanguageBundle::forChoice(language).makeCurrentForKit();
            // Both languages go through the same three kinds, which makes six guides for each pass
            // of the outer loop.
            for (ShowcaseWidgetKind kind : {ShowcaseWidgetKind::lockScreen, ShowcaseWidgetKind::mediumDisk, ShowcaseWidgetKind::smallMemory}) {
                auto* guide = new WidgetAddGuideSheet(kind, showcase::Figures::from(machines.first().second), {});
                test::ViewShot shot(guide, guide->size(), ColorScheme::dark);
                sheet.add(language + QStringLiteral(" · ") + rawValue(kind), shot);
            }
            sheet.newRow();
        }
        // The loop above ends with German current, so English is put back before the next pass and
        // for the tests that run later.
        LanguageBundle::forChoice(QStringLiteral("en")).makeCurrentForKit();
        sheet.newRow();
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("widgets-showcase-contact-sheet.png")).isEmpty());
}

} // namespace
} // namespace quorvel
