// The overview tab: what each card and chip opens, the busiest-apps card
// only with applications, cards never squeezed by the popover's scroll area,
// applications' icons, and a contact sheet of the whole tab for three machines.
#include "tests/Dashboard/DashboardFixtures.h"
#include "tests/Dashboard/OverviewFixture.h"
#include "tests/support/FakeDeviceListSource.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/DrawnTexts.h"

#include "Quorvel/Dashboard/DashboardPanel.h"
#include "Quorvel/Dashboard/InstantSpeedTestChip.h"
#include "Quorvel/Dashboard/OverviewGaugeCard.h"
#include "Quorvel/Dashboard/OverviewNetworkCard.h"
#include "Quorvel/Dashboard/OverviewTopAppsCard.h"
#include "Quorvel/Dashboard/SmartInsightsCard.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/MultiDeviceBatteryView.h"
#include "QuorvelWidgets/Views/NeonBentoGauge.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "tests/support/DrawnTexts.h"
#include "tests/support/TestSupport.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/Readability.h"

#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollArea>
#include <QTextItem>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Takes the snapshot by value and moves it in, so a caller can go on changing its own copy. The
// histories are read once, at the call: points added to the store later need a new call and
// setInputs(). The series between the processor's and the memory's is left empty.
OverviewInputs overviewInputsOf(TelemetrySnapshot snapshot, const MetricHistoryStore& history)
{
    SystemInfo info;
    info.logicalCores = 8;
    info.cpuBrand = QStringLiteral("AMD Ryzen 7 5800U with Radeon Graphics");
    return OverviewInputs{std::move(snapshot),
                          info,
                          history.points(MetricKind::cpu),
                          {},
                          history.points(MetricKind::memory),
                          history.points(MetricKind::network),
                          history.points(MetricKind::battery)};
}

// Builds one row for the busiest applications. The single pid fills both pid arguments of the
// constructor, and an id of nullopt stands for an application that no icon lookup by id can find,
// as "pipewire" in the contact sheet.
AggregatedProcessInfo overviewApp(qint32 pid, const char* name, std::optional<QString> id, qint64 helpers, double cpu, quint64 memory)
{
    return AggregatedProcessInfo(pid, QString::fromUtf8(name), std::nullopt, std::move(id), std::nullopt, pid, {}, helpers, cpu, memory,
                                 false, false, ProcessSafetyLevel::safe, std::nullopt);
}

// Clicks the bento frame inside a card, not the card itself: findChild() looks through descendants
// only. The point (20, 20) is in the frame's own coordinates, near its top left corner. A failed
// ASSERT_TRUE leaves only this helper, so the calling test goes on.
void clickCard(QWidget* card)
{
    auto* frame = card->findChild<QuorvelBentoCard*>();
    ASSERT_TRUE(frame);
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(20, 20));
}

} // namespace

TEST(OverviewTabView, CardsAndChipsOpenTheirDetailScreens)
{
    OverviewFixture f;
    // Declared before the view because the callback below holds it by reference.
    QList<OverviewDetailPanel> opened;
    OverviewTabView view(f.services(), overviewInputsOf(laptopSnapshot(), f.dashboard.history),
                         [&opened](OverviewDetailPanel panel) { opened.append(panel); });
    view.resize(500, 1200);
    view.show();

    // The chips: all seven, in their order, whatever else the popover shows.
    QList<OverviewDetailPanel> chipPanels;
    // Each chip is both asked for its panel and clicked, so the two lists can be compared apart:
    // chipPanels proves the order of the chips, opened proves that one click reports exactly one
    // panel, and the right one.
    for (OverviewShortcutChip* chip : view.chips()) {
        chipPanels.append(chip->panel());
        chip->click();
    }
    const QList<OverviewDetailPanel> all{OverviewDetailPanel::system, OverviewDetailPanel::network, OverviewDetailPanel::disk,
                                         OverviewDetailPanel::battery, OverviewDetailPanel::devices,
                                         OverviewDetailPanel::dataPlan, OverviewDetailPanel::widgets};
    EXPECT_EQ(chipPanels, all);
    EXPECT_EQ(opened, all);
    EXPECT_EQ(view.chips().first()->toolTip(), QStringLiteral("Open detailed System & Performance"));

    // The same list now collects the cards' clicks, so the seven entries from the chips have to go
    // first.
    opened.clear();
    for (QWidget* card : view.gridCards())
        clickCard(card);
    // Two cards lead to the system screen, which is why it stands twice. A card that opens nothing
    // adds no entry, so the list can be shorter than the grid.
    EXPECT_EQ(opened, (QList<OverviewDetailPanel>{OverviewDetailPanel::system, OverviewDetailPanel::system, OverviewDetailPanel::disk,
                                                  OverviewDetailPanel::battery, OverviewDetailPanel::network}));  // graphics: none

    // Without a receiver every click does nothing.
    OverviewTabView silent(f.services(), overviewInputsOf(laptopSnapshot(), f.dashboard.history), {});
    // Calling an empty std::function throws std::bad_function_call, so this click and the next one
    // pass only if the view checks its callback before using it.
    silent.chips().first()->click();
    clickCard(silent.gridCards().first());
}

TEST(OverviewTabView, ChipsShowTheirTitlesOnlyWhileAllOfThemFitTheRow)
{
    OverviewFixture f;
    OverviewTabView view(f.services(), overviewInputsOf(laptopSnapshot(), f.dashboard.history), {});
    // The popover's panel area is 500 points wide: the seven titles fit (tight).
    view.resize(500, 1200);
    view.show();
    // Resizing and showing post layout events; the chips' geometry is only worth reading once
    // these have been handled. The same call follows each later resize.
    QCoreApplication::processEvents();
    int right = 0;
    for (OverviewShortcutChip* chip : view.chips()) {
        EXPECT_FALSE(chip->isCompact()) << chip->text().toStdString();
        // A chip that was squeezed or stretched would differ from its size hint, even if its text
        // still looked whole.
        EXPECT_EQ(chip->width(), chip->sizeHint().width());
        right = std::max(right, chip->geometry().right());
    }
    // QRect::right() is the last pixel column inside the chip, so in a view 500 wide the largest
    // value that passes is 499.
    EXPECT_LT(right, view.width());
    // Wider (the dashboard window): the titles on their full padding.
    view.resize(700, 1200);
    QCoreApplication::processEvents();
    // At 500 the titles fit only in their tight form; 200 more points are enough for the roomier
    // one.
    EXPECT_EQ(view.chips().first()->fit(), OverviewShortcutChip::Fit::titled);
    // Narrower: the titles on two rows, every chip still inside its row.
    view.resize(300, 1200);
    QCoreApplication::processEvents();
    // Seven chips split into four above and three below.
    EXPECT_EQ(view.chipsInFirstRow(), 4);
    for (OverviewShortcutChip* chip : view.chips()) {
        EXPECT_FALSE(chip->isCompact()) << chip->text().toStdString();
        EXPECT_LE(chip->geometry().right(), view.width());
    }
    // Comparing the first chip with the last is enough to show two rows: the first one's bottom
    // edge lies above the last one's top edge.
    EXPECT_LT(view.chips().first()->geometry().bottom(), view.chips().last()->geometry().top());
    // Too narrow even for two rows: symbols alone, the titles in the tooltips.
    view.resize(180, 1200);
    QCoreApplication::processEvents();
    for (OverviewShortcutChip* chip : view.chips()) {
        EXPECT_TRUE(chip->isCompact());
        EXPECT_FALSE(chip->toolTip().isEmpty());
    }
    // Going back to the first width proves that the choice is made afresh for each size, and that
    // the compact form does not stick.
    view.resize(500, 1200);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.chipsInFirstRow(), view.chips().size());
    EXPECT_FALSE(view.chips().last()->isCompact());

    // Japanese titles are longer than one row holds: two rows of titles, not symbols.
    const test::InterfaceLanguage japanese(QStringLiteral("ja"));
    // Built after the language object above, so that its titles are made in Japanese; the view
    // from before keeps out of this check.
    OverviewTabView inJapanese(f.services(), overviewInputsOf(laptopSnapshot(), f.dashboard.history), {});
    inJapanese.resize(500, 1200);
    inJapanese.show();
    QCoreApplication::processEvents();
    for (OverviewShortcutChip* chip : inJapanese.chips()) {
        EXPECT_FALSE(chip->isCompact()) << chip->text().toStdString();
        EXPECT_LE(chip->geometry().right(), inJapanese.width());
    }
}

TEST(OverviewTabView, BusiestAppsOnlyWithApplicationsAndTheChipOnTheNetworkCard)
{
    OverviewFixture f;
    // An empty snapshot carries no applications, which is the case that hides the card.
    OverviewTabView view(f.services(), overviewInputsOf(TelemetrySnapshot::empty(), f.dashboard.history), {});
    view.resize(500, 1200);
    view.show();
    // isHidden() tells whether the widget itself was hidden, whatever its ancestors do.
    // isVisible(), used further down, also needs each ancestor to be shown.
    EXPECT_TRUE(view.topAppsCard()->isHidden());
    EXPECT_FALSE(view.insightsCard()->isHidden());
    ASSERT_TRUE(view.networkCard()->findChild<InstantSpeedTestChip*>());

    TelemetrySnapshot s = laptopSnapshot();
    // setInputs() is given a snapshot with one application on the same, already visible view, so
    // the card has to appear without the tab being built again.
    s.detailedProcesses = {overviewApp(7, "Firefox", QStringLiteral("firefox"), 12, 31.5, 1'400'000'000)};
    view.setInputs(overviewInputsOf(s, f.dashboard.history));
    EXPECT_FALSE(view.topAppsCard()->isHidden());
    EXPECT_EQ(view.topAppsCard()->list()->apps().size(), 1);
    // Frames built anew on screen (new headers, a new count) show at once.
    EXPECT_TRUE(view.topAppsCard()->frame()->isVisible());
    EXPECT_TRUE(view.networkCard()->frame()->isVisible());
    // Not each grid card is a gauge card, so the cast picks out those that are and passes over the
    // rest.
    for (QWidget* card : view.gridCards())
        if (auto* gauge = qobject_cast<OverviewGaugeCard*>(card))
            EXPECT_TRUE(gauge->frame()->isVisible()) << gauge->figures().title.toStdString();

    // A rebuilt network frame keeps a chip of its own.
    f.speedTests->recordResult(NetworkSpeedTestResult{87.9, 9.0, 21.0, 2.0, 0.0, QStringLiteral("Home"), QStringLiteral("Wi-Fi"), {}});
    // The chip is looked up again on each try, through the current frame, because recording a
    // result may replace the frame and a pointer kept from before could dangle. The speed of 87.9
    // is expected as "87M": the fraction is dropped, not rounded up to 88.
    ASSERT_TRUE(waitUntil([&] {
        auto* chip = view.networkCard()->frame()->findChild<InstantSpeedTestChip*>();
        return chip && chip->labelText() == QStringLiteral("87M");
    }));
    EXPECT_TRUE(view.networkCard()->figures().subtitle.contains(QStringLiteral("21ms Ping")));

    // A new colour theme for the network card re-tints its sparkline at once.
    const QColor cyan = view.networkCard()->figures().accent;
    f.dashboard.setPreferences(MetricKind::network, [](CardPreferences& p) { p.colorTheme = ColorTheme::forest; });
    EXPECT_NE(view.networkCard()->figures().accent, cyan);
    // The expected accent is worked out for the view's own colour scheme, so the check holds in
    // dark and in light surroundings.
    EXPECT_EQ(view.networkCard()->figures().accent, OverviewNetworkFigures::accentOf(ColorTheme::forest, ViewEnvironment::colorScheme(&view)));
}

TEST(OverviewTabView, CardsInTheScrollingPanelAreaGetAtLeastTheirHeight)
{
    // The popover's panel area is a scroll area that fits its page to the
    // viewport (the metric cards' panel is one itself). A card that lets
    // itself be squeezed there draws its gauge over its rows.
    OverviewFixture f;
    fillHistory(f.dashboard.history);
    TelemetrySnapshot s = laptopSnapshot();
    s.detailedProcesses = {overviewApp(7, "Firefox", QStringLiteral("firefox"), 12, 31.5, 1'400'000'000)};
    // Shared by both halves of the test. It handles pending layout events first, then compares
    // each visible card below root with the height it asks for at the width it was given.
    const auto checkCards = [](QWidget* root, const char* what) {
        QApplication::processEvents();
        int checked = 0;
        for (QWidget* card : root->findChildren<QWidget*>()) {
            // inherits() compares class names at run time, so MetricCard is matched without its
            // type being known here. Cards hidden within root are passed over, since no layout
            // keeps their size up to date.
            if ((!qobject_cast<QuorvelBentoCard*>(card) && !card->inherits("quorvel::MetricCard")) || !card->isVisibleTo(root))
                continue;
            ++checked;
            // A card whose text wraps needs more height as it gets narrower, so its size hint
            // alone would be too small a measure. heightForWidth() counts only where the widget
            // supports it; otherwise QWidget returns -1.
            const int needed = card->hasHeightForWidth() ? card->heightForWidth(card->width()) : card->sizeHint().height();
            EXPECT_GE(card->height(), needed) << what << " " << card->metaObject()->className();
        }
        // Guards against a loop that found no cards and so checked nothing.
        EXPECT_GE(checked, 4) << what;
    };

    QScrollArea area;
    area.setWidgetResizable(true);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // holder has no parent yet; area.setWidget() takes it over, and the layout makes the overview
    // its child, so neither is deleted by hand.
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(new OverviewTabView(f.services(), overviewInputsOf(s, f.dashboard.history), {}), 0, Qt::AlignTop);
    area.setWidget(holder);
    // Of the 520 points across, the margins take 10 on each side, which leaves the overview at
    // most 500. The height is far below the 1200 that other tests give the tab, so the page has to
    // scroll.
    area.resize(520, 520);
    area.show();
    checkCards(holder, "overview");

    // The metric cards' panel goes through the same check directly, without an outer scroll area.
    DashboardPanel panel(*f.dashboard.services, s);
    panel.resize(500, 520);
    panel.show();
    checkCards(&panel, "metric cards");
}

// The devices' battery grid closes the column: right under the metric grid
// without busy applications, under the busiest applications with them; it
// lists the device list's devices, follows the list as it changes, stays
// with an empty grid counting 0 without any, and opens the devices screen.
TEST(OverviewTabView, DevicesGridClosesTheColumnAndFollowsTheDeviceList)
{
    OverviewFixture f;
    // Declared ahead of the view, which is given its address and listens to its changes.
    FakeDeviceListSource devices;
    EcosystemDeviceItem self;
    self.id = QStringLiteral("this");
    self.name = QStringLiteral("ThinkPad X1");
    self.iconName = QStringLiteral("laptopcomputer");
    self.batteryPercentage = 76;
    self.isCharging = true;
    self.connectionType = QStringLiteral("This Device");
    EcosystemDeviceItem phone;
    phone.id = QStringLiteral("phone");
    phone.name = QStringLiteral("Pixel 8");
    phone.iconName = QStringLiteral("iphone");
    phone.batteryPercentage = 18;
    phone.connectionType = QStringLiteral("Sync Folder");
    // This computer comes first; the checks below expect the first slot to be the local one.
    devices.devices = {self, phone};
    OverviewServices services = f.services();
    // f.services() passes no device list, so it is added to the local copy before the view is
    // built.
    services.devices = &devices;
    QList<OverviewDetailPanel> opened;
    fillHistory(f.dashboard.history);
    auto* view = new OverviewTabView(services, overviewInputsOf(laptopSnapshot(), f.dashboard.history),
                                     [&opened](OverviewDetailPanel panel) { opened.append(panel); });
    const int width = 500;
    // The height is asked of the view at the same width that the shot uses, so no card is squeezed
    // or stretched by the picture's size.
    ViewShot shot(view, {width, view->heightForWidth(width)}, ColorScheme::dark);
    const QImage img = shot.grab();
    MultiDeviceBatteryView* grid = view->devicesCard();
    ASSERT_TRUE(grid);
    ASSERT_TRUE(grid->isVisibleTo(view));
    EXPECT_EQ(grid->deviceSlots().size(), 2);
    EXPECT_TRUE(grid->deviceSlots().first().isLocal);
    EXPECT_EQ(grid->subtitle(), QStringLiteral("2 Devices Connected"));
    // The grid takes the host's battery from the snapshot, not from the device list's entry for
    // this computer.
    EXPECT_EQ(grid->hostBattery(), laptopSnapshot().battery);
    // No busy applications: 12 points under the last row of the metric grid.
    EXPECT_FALSE(view->topAppsCard()->isVisibleTo(view));
    const QWidget* lastCard = view->gridCards().last();
    // QRect::bottom() is the last row inside the card, hence the extra 1. A card with its top at
    // 100 and a height of 50 has its bottom at 149; a grid starting at 162 gives 162 - 149 - 1 =
    // 12.
    EXPECT_EQ(grid->geometry().top() - lastCard->geometry().bottom() - 1, 12);
    EXPECT_GE(grid->height(), grid->heightForWidth(grid->width()));
    saveScreenshot(img, QStringLiteral("overview-tab-devices-grid"));

    clickCard(grid);
    EXPECT_EQ(opened, QList<OverviewDetailPanel>{OverviewDetailPanel::devices});

    // The fake's list is edited first and change() called afterwards, since the grid is expected
    // to follow only then. One device left also tests the singular, "1 Device Connected".
    devices.devices.removeLast();
    devices.change();
    EXPECT_EQ(grid->subtitle(), QStringLiteral("1 Device Connected"));
    devices.devices.clear();
    devices.change();
    EXPECT_TRUE(grid->deviceSlots().isEmpty());
    EXPECT_EQ(grid->subtitle(), QStringLiteral("0 Devices Connected"));
    EXPECT_TRUE(grid->isVisibleTo(view));

    // With busy applications the grid follows their card.
    TelemetrySnapshot busy = laptopSnapshot();
    busy.detailedProcesses = {overviewApp(7, "Firefox", QStringLiteral("firefox"), 12, 31.5, 1'400'000'000)};
    view->setInputs(overviewInputsOf(busy, f.dashboard.history));
    // The applications' card makes the column taller, so the height is asked for again after
    // setInputs(). Without the resize and the event loop pass the geometry below would be that of
    // the old layout.
    view->resize(width, view->heightForWidth(width));
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->topAppsCard()->isVisibleTo(view));
    EXPECT_GT(grid->geometry().top(), view->topAppsCard()->geometry().bottom());
}

TEST(ApplicationIcons, EntriesIconByThemeNameOrFileOnceForEachApplication)
{
    QTemporaryDir dir;
    // Only isNull() is checked on the loaded icon, so what the picture shows does not matter, just
    // that the file can be read.
    QImage(16, 16, QImage::Format_ARGB32).save(dir.filePath(QStringLiteral("own.png")));
    QHash<QString, QString> names{{QStringLiteral("firefox"), QStringLiteral("firefox")},
                                  {QStringLiteral("own"), dir.filePath(QStringLiteral("own.png"))},
                                  {QStringLiteral("gone"), dir.filePath(QStringLiteral("missing.png"))},
                                  {QStringLiteral("path"), QStringLiteral("icons/odd")}};
    // Counts how often the entry lookup is asked, which is what shows whether an answer was kept.
    int lookups = 0;
    ApplicationIcons icons(
        [&](const std::optional<QString>& id, const std::optional<QString>& executable) -> std::optional<QString> {
            ++lookups;
            // Reached only without an id: the executable alone can name an application. An empty
            // optional compares unequal to the path, so a call with neither falls through to no
            // icon.
            if (!id && executable == QStringLiteral("/usr/lib/firefox/firefox"))
                return QStringLiteral("firefox");
            return id && names.contains(*id) ? std::optional(names.value(*id)) : std::nullopt;
        },
        [](const QString& name) {
            QPixmap pix(8, 8);
            pix.fill(Qt::red);
            return name == QLatin1String("firefox") ? QIcon(pix) : QIcon();
        });
    EXPECT_FALSE(icons.icon(QStringLiteral("firefox")).isNull());
    EXPECT_FALSE(icons.icon(QStringLiteral("own")).isNull());
    EXPECT_TRUE(icons.icon(QStringLiteral("gone")).isNull());
    // "icons/odd" is a relative path, neither a theme name that the second callback knows nor a
    // file that exists, and so yields a null icon.
    EXPECT_TRUE(icons.icon(QStringLiteral("path")).isNull());
    EXPECT_TRUE(icons.icon(QStringLiteral("unknown")).isNull());
    EXPECT_FALSE(icons.icon(std::nullopt, QStringLiteral("/usr/lib/firefox/firefox")).isNull());
    EXPECT_TRUE(icons.icon(std::nullopt, std::nullopt).isNull());
    // Seven icons were asked for, but only six lookups made: five ids and one executable path. The
    // request with neither id nor executable has nothing to look up.
    EXPECT_EQ(lookups, 6);
    icons.icon(QStringLiteral("firefox"));
    icons.icon(QStringLiteral("unknown"));
    EXPECT_EQ(lookups, 6);  // answers, a missing icon too, are kept
}

// The overview's cards at the popover's width, with figures as wide as a
// real machine's: every row label of every card sits on one line beside its
// value at the readable size, inside its column. In English each label reads
// in full; in a longer language a label may be shortened, with an ellipsis,
// and then shows its whole text as a tooltip.
TEST(OverviewTabView, EveryDetailLabelSitsBesideItsValueAtThePopoversWidth)
{
    constexpr quint64 mib = 1024ull * 1024;
    TelemetrySnapshot s = laptopSnapshot();
    // The arrow needs a memory reading in the laptop's snapshot; the same goes for the disk below.
    // 24'105 MiB is about 23.5 GiB, so the figure has several digits and leaves its label less
    // room.
    s.memory->total = 24'105 * mib;
    s.memory->app = 12'124 * mib;
    s.memory->wired = 3'287 * mib;
    s.memory->compressed = 1'403 * mib;
    s.memory->active = 14'000 * mib;
    s.disk->total = 476'805 * mib;
    s.disk->free = 141'234 * mib;
    // Without a thermal reading the "CPU Temp" and "Cooling" labels, which are required further
    // down, would not be sure to have figures beside them.
    ThermalSample thermal;
    thermal.cpuTemperature = 58.4;
    thermal.thermalState = ThermalState::fair;
    s.thermal = thermal;
    s.gpu = GPUSample(81);
    ContactSheet sheet;
    for (const char* code : {"en", "de", "fr", "ja"}) {
        const test::InterfaceLanguage language(QString::fromLatin1(code));
        const bool english = QLatin1String(code) == QLatin1String("en");
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            SCOPED_TRACE(code);
            OverviewFixture f;
            fillHistory(f.dashboard.history);
            auto* view = new OverviewTabView(f.services(), overviewInputsOf(s, f.dashboard.history), {});
            const int width = 500;  // the popover's panel width
            ViewShot shot(view, {width, view->heightForWidth(width)}, scheme);
            QStringList checked;
            for (OverviewDetailRows* rows : view->findChildren<OverviewDetailRows*>()) {
                // Hidden rows get no layout worth measuring, and an empty block has nothing to
                // compare.
                if (!rows->isVisibleTo(view) || rows->rows().isEmpty())
                    continue;
                // A paint device that records text runs in place of pixels. render() draws the
                // widget from its own top left corner, so the runs share coordinates with the
                // places computed below.
                test::DrawnTexts drawn(QSize(2000, 2000));
                rows->render(&drawn);
                const QSizeF box = rows->size();
                const QList<OverviewDetailRows::Place> places = rows->places(box.width());
                // An assertion and not an expectation, because the loop uses one index for both
                // lists.
                ASSERT_EQ(places.size(), rows->rows().size());
                for (qsizetype i = 0; i < places.size(); ++i) {
                    const OverviewDetailRow& row = rows->rows()[i];
                    const QString label = kit::tr(row.label.toUtf8().constData());
                    SCOPED_TRACE(label.toStdString());
                    // The untranslated label is kept, so the list of required labels after the
                    // loop works in each language.
                    checked.append(row.label);
                    // What is drawn on the row's line, left of the value and from it on
                    // (a text in two scripts is drawn in several runs).
                    const QRectF line = places[i].label;
                    QList<test::DrawnTexts::Run> left, right;
                    // Sorts the runs by where they start. With a value at x = 120 the limit is
                    // 119.5: a run at 119.2 belongs to the label, one at 119.6 to the value. Runs
                    // whose baseline lies outside the row's line belong to other rows.
                    for (const test::DrawnTexts::Run& r : drawn.runs()) {
                        if (r.origin.y() < line.top() || r.origin.y() > line.bottom())
                            continue;
                        (r.origin.x() < places[i].value.left() - 0.5 ? left : right).append(r);
                    }
                    // Takes its list by value, because it sorts by x to put together the text as
                    // read, whatever order the runs were drawn in. The caller's lists keep their
                    // drawing order.
                    const auto joined = [](QList<test::DrawnTexts::Run> runs) {
                        std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.origin.x() < b.origin.x(); });
                        QString text;
                        for (const auto& r : runs)
                            text += r.text;
                        return text;
                    };
                    const QString shown = joined(left);
                    EXPECT_EQ(joined(right), row.value) << "the value is drawn on its label's line";
                    const bool whole = shown == label;
                    if (english)
                        EXPECT_TRUE(whole) << "cut in a column " << box.width() << " wide: " << shown.toStdString();
                    else if (!whole) {
                        // A label "Compressed" drawn as "Compr…" passes, since dropping the last
                        // character leaves a true beginning of it. The size check rejects a lone
                        // ellipsis, whose empty remainder would be a beginning of any label.
                        EXPECT_TRUE(shown.size() > 1 && shown.endsWith(QChar(0x2026)) && label.startsWith(shown.chopped(1)))
                            << "cut without an ellipsis: " << shown.toStdString();
                        EXPECT_EQ(rows->labelAt(line.center().toPoint()), label) << "a shortened label has its whole text as tooltip";
                    }
                    // Stops here if no label was drawn, as first() on an empty list below is not
                    // allowed.
                    ASSERT_FALSE(left.isEmpty());
                    EXPECT_GE(QuorvelFont::sizeOf(left.first().font), QuorvelFont::smallestReadableSize - 0.01);
                    EXPECT_GE(line.left(), -0.5);
                    // The half point of tolerance here and in the checks around it absorbs
                    // rounding in text and layout positions.
                    EXPECT_LE(places[i].value.right(), box.width() + 0.5);
                    EXPECT_LE(line.bottom(), box.height() + 0.5) << "below the rows' height";
                    for (const auto& r : left)
                        EXPECT_LE(r.origin.x() + r.width, places[i].value.left() + 0.5) << "the label runs into its value";
                }
            }
            // Proves that the loop above really met these rows. If the cards had no visible rows,
            // its expectations would never run and the test would pass for nothing.
            for (const char* label : {"Kernel", "Compressed", "Total", "CPU Temp", "Cooling"})
                EXPECT_TRUE(checked.contains(QLatin1String(label))) << label;
            sheet.add(QStringLiteral("%1, %2").arg(QLatin1String(code), QLatin1String(scheme == ColorScheme::dark ? "dark" : "light")),
                      shot);
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("overview-tab-wide-figures.png"))));
}

TEST(OverviewTabView, ContactSheetForThreeMachines)
{
    struct Machine { const char* name; TelemetrySnapshot snapshot; };
    TelemetrySnapshot laptop = laptopSnapshot();
    laptop.detailedProcesses = {overviewApp(7, "Firefox Web Browser", QStringLiteral("firefox"), 12, 31.5, 1'400'000'000),
                                overviewApp(8, "Visual Studio Code", QStringLiteral("code"), 9, 12.2, 880'000'000),
                                overviewApp(9, "pipewire", std::nullopt, 1, 2.4, 25'000'000)};
    ThermalSample thermal;
    thermal.cpuTemperature = 58.4;
    thermal.thermalState = ThermalState::fair;
    laptop.thermal = thermal;
    laptop.gpu = GPUSample(81);
    SystemInsight hot;
    hot.id = QStringLiteral("thermal-cpu-7");
    hot.severity = InsightSeverity::warning;
    hot.category = InsightCategory::thermalCPU;
    hot.title = QStringLiteral("High Heat & CPU Load");
    hot.message = QStringLiteral("Firefox ('Web Content') with 12 processes is using 31% CPU, heating the processor to 78°C.");
    hot.plainExplanation = QStringLiteral("Freezing or quitting this process cools the processor down at once.");
    // The target is taken from the laptop's own first application, so detailedProcesses has to be
    // filled before this.
    hot.targetProcess = laptop.detailedProcesses.first();
    hot.availableActions = {InsightAction::freeze, InsightAction::terminate};
    hot.systemIcon = QStringLiteral("flame.fill");
    laptop.insights = {hot};
    TelemetrySnapshot desktop = desktopSnapshot();  // no battery
    desktop.disk.reset();                           // and no disk reading
    const Machine machines[] = {
        {"laptop", laptop},
        {"desktop without battery or disk", desktop},
        {"without network, unavailable figures", unavailableSnapshot()},
    };
    ContactSheet sheet;
    // A new fixture is made for each language, scheme and machine, so no settings or history carry
    // over from one picture to the next.
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (const Machine& m : machines) {
                OverviewFixture f;
                fillHistory(f.dashboard.history);
                // The machines are constant and shared by all rounds, so the network reading is
                // removed from a copy. Matching the start of the name picks only the third
                // machine; "desktop without battery or disk" does not begin that way.
                TelemetrySnapshot s = m.snapshot;
                if (QLatin1String(m.name).startsWith(QLatin1String("without network")))
                    s.network.reset();
                auto* view = new OverviewTabView(f.services(), overviewInputsOf(s, f.dashboard.history), {});
                const int width = 500;  // the popover's panel width
                const int height = view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
                ViewShot shot(view, {width, height}, scheme);
                const QImage img = shot.grab();
                // A view that came out blank or nearly so would pass the layout checks below; this
                // one asks for a fair amount of drawn content.
                EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 20000) << m.name;
                // Every card keeps at least its own height at this width.
                for (QWidget* card : view->gridCards())
                    EXPECT_GE(card->height(), card->minimumSizeHint().height()) << m.name;
                // No label below the smallest readable size.
                EXPECT_EQ(labelsSmallerThan(view), QStringList()) << m.name;
                if (QLatin1String(m.name) == QLatin1String("laptop"))
                    saveScreenshot(img, QStringLiteral("overview-tab-laptop-") + QLatin1String(scheme == ColorScheme::dark ? "dark" : "light"));
                sheet.add(QStringLiteral("%1, %2").arg(QLatin1String(m.name), QLatin1String(scheme == ColorScheme::dark ? "dark" : "light")),
                          shot);
                // The tooltip would hold the whole caption if the ring had shortened it, so an
                // empty one means that the caption fits.
                for (const NeonBentoGauge* ring : view->findChildren<NeonBentoGauge*>())
                    EXPECT_EQ(ring->toolTip(), QString()) << m.name;
            }
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("overview-tab-contact-sheet.png"))));
}

// The overview in three languages of different widths and scripts, in the
// popover's width: a contact sheet to look at, and no label cut off, also
// with the network card's speed-test chip saying that its test failed.
TEST(OverviewTabView, ContactSheetInGermanJapaneseAndFrench)
{
    ContactSheet sheet;
    for (const char* code : {"de", "ja", "fr"}) {
        const test::InterfaceLanguage language(QString::fromLatin1(code));
        for (const bool failed : {false, true}) {
            SpeedTestServer::Options server;
            // The server answers with HTTP 503, Service Unavailable, so the run ends in a failure
            // instead of a result.
            if (failed)
                server.status = 503;
            OverviewFixture f(server);
            if (failed) {
                // run() only starts the test. The wait, of up to 60 seconds, ends when the store
                // no longer reports a run, and the failure text must be there before the view is
                // built, or the picture would not show the failed state.
                f.speedTest->run();
                ASSERT_TRUE(waitUntil([&] { return !f.speedTests->isRunning(); }, 60000));
                ASSERT_FALSE(f.speedTest->failure().isEmpty());
            }
            fillHistory(f.dashboard.history);
            auto* view = new OverviewTabView(f.services(), overviewInputsOf(laptopSnapshot(), f.dashboard.history), {});
            const int width = 500;
            const int height = view->hasHeightForWidth() ? view->heightForWidth(width) : view->sizeHint().height();
            ViewShot shot(view, {width, height}, ColorScheme::dark);
            EXPECT_EQ(test::clippedTexts(view), QStringList()) << code;
            for (QWidget* card : view->gridCards())
                EXPECT_GE(card->height(), card->minimumSizeHint().height()) << code;
            // The chip stands whole inside the network card.
            auto* chip = view->networkCard()->frame()->findChild<InstantSpeedTestChip*>();
            ASSERT_TRUE(chip);
            // The chip may sit several widgets deep, so its corner is mapped into the frame's
            // coordinates before the two rectangles are compared.
            const QRect inCard(chip->mapTo(view->networkCard()->frame(), QPoint(0, 0)), chip->size());
            EXPECT_TRUE(view->networkCard()->frame()->rect().contains(inCard)) << code << (failed ? " failed" : "");
            // A chip could lie inside the frame and still be squeezed, so its width is checked
            // against its hint as well.
            EXPECT_GE(chip->width(), chip->sizeHint().width()) << code << (failed ? " failed" : "");
            sheet.add(QString::fromLatin1(code) + QLatin1String(failed ? ", speed test failed" : ""), shot);
            // Each ring's caption stands whole (a cut one carries its whole text as tooltip).
            const QList<NeonBentoGauge*> rings = view->findChildren<NeonBentoGauge*>();
            // Without this an overview that has no rings would pass the loop below unchecked.
            EXPECT_FALSE(rings.isEmpty());
            for (const NeonBentoGauge* ring : rings)
                EXPECT_EQ(ring->toolTip(), QString()) << code;
        }
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("overview-tab-languages.png"))));
}

// Switched to each language, the overview shows none of its texts in English.
TEST(OverviewTabView, NoTextIsLeftInEnglishInAnyLanguage)
{
    // The English texts to look for, some of them single words and some whole sentences. A new
    // text on the tab is covered by this test only once it is added here.
    static const char* const english[] = {
        "App",   "Battery", "CPU",      "CPU Temp", "Cooling", "DOWN",   "Data Plan",    "Devices", "Free",
        "GPU",   "Health",  "Idle",     "Kernel",   "Network", "Normal", "Not reported", "Power",   "RAM",
        "Speed", "Storage", "System",   "Temp",     "Thermal", "Total",  "UP",           "Used",    "User",
        "Widgets", "SMART INSIGHTS ENGINE", "System Stable",
        "System is stable. No high CPU load or memory pressure detected.",
        "CPU temperature: not reported by this computer. Background tasks are running smoothly.",
        "CPU Vitality",
        "Memory Pressure",
        "Storage & Disks",
        "Battery Health",
        "GPU & Thermals",
    };
    OverviewFixture f;
    // A factory and not a finished view, so that a new tab can be built after each change of
    // language. The fixture is captured by reference and outlives the views made here.
    const auto overview = [&f] {
        // The empty callback is written out with its type because make_unique cannot deduce one
        // from plain braces.
        auto view = std::make_unique<OverviewTabView>(f.services(), overviewInputsOf(laptopSnapshot(), f.dashboard.history),
                                                      std::function<void(OverviewDetailPanel)>{});
        view->resize(420, 1200);
        view->show();
        return view;
    };
    // Comparing with an empty list, not just testing for emptiness, lets a failure print the texts
    // that were found.
    EXPECT_EQ(test::untranslatedAnywhere(overview, english), QStringList());
}
