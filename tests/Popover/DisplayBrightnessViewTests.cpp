/*
 * Checks the brightness view and its text helpers against fake screens, a fake DDC bus, fake gamma
 * ramps and a fake backlight. Most tests plug monitors into a rig, have it build the view and wait
 * for the displays to answer, then read the rows or move their controls. DDC and backlight writes
 * travel through queues, so their effects are polled for, while texts and gamma ramps are read
 * straight after the action. Holding the fake bus freezes a moment that would otherwise pass too
 * quickly to observe. The contact sheet draws the same states as pictures for each language and
 * color scheme.
 */
#include "Quorvel/Displays/BrightnessParts.h"
#include "Quorvel/Displays/DisplayBrightnessView.h"
#include "Quorvel/Displays/ExternalDisplayRow.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelKit/Control/BuiltInBrightnessControl.h"
#include "QuorvelKit/Control/ExternalDisplayDDCController.h"
#include "QuorvelKit/Control/MediaAndPowerController.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/FakeDisplayControl.h"
#include "tests/support/TestSupport.h"

#include <QSlider>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeBacklight;
using test::FakeDdcBus;
using test::FakeGammaControl;
using test::FakeScreenList;

// The sheet's content size inside the popover's 350 × 320 sheet.
constexpr QSize sheetContent(318, 262);

// Everything but the model is fixed, so two identities are equal exactly when their model texts
// are. The rig relies on this to give a screen and its bus entry the same identity.
EdidIdentity monitorIdentity(const char* model)
{
    EdidIdentity id;
    id.manufacturer = QStringLiteral("DEL");
    id.productCode = 0xA0B1;
    id.serialNumber = 7;
    id.model = QString::fromLatin1(model);
    return id;
}

// The name doubles as the model in the identity. Without an identity the screen has nothing that
// could tie it to a monitor on the DDC bus.
ConnectedScreen screen(const char* id, const char* name, bool builtIn = false, bool withIdentity = true)
{
    ConnectedScreen s;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(name);
    s.pixelWidth = builtIn ? 2880 : 2560;
    s.pixelHeight = builtIn ? 1800 : 1440;
    s.isBuiltIn = builtIn;
    if (withIdentity)
        s.identity = monitorIdentity(name);
    return s;
}

// The displays of one computer: a laptop panel, with or without a backlight,
// and the external monitors the test plugs in.
struct BrightnessRig {
    // Members are built from the top down and destroyed from the bottom up. Fakes and queues must
    // therefore stay above the controllers that are handed them, or a controller would be torn
    // down after something it works with.
    FakeScreenList screens;
    FakeDdcBus ddc;
    FakeGammaControl gamma;
    FakeBacklight backlight;
    SerialExecutor ddcQueue{QStringLiteral("com.quorvel.test.ddc")};
    SerialExecutor backlightQueue{QStringLiteral("com.quorvel.test.backlight")};
    MediaAndPowerController media{{nullptr, nullptr, nullptr, &backlight}};
    // Left empty until makeView() so that monitors can be plugged in first. A test that needs its
    // own view fills it directly.
    std::unique_ptr<ExternalDisplayDDCController> displays;
    BuiltInBrightnessControl builtIn{media, backlightQueue};

    // The built-in screen is listed even when there is no backlight value; nullopt takes away only
    // the means of dimming it. A value is a fraction: 0.6 shows as 60%.
    explicit BrightnessRig(std::optional<double> panel = std::nullopt) : backlight(panel)
    {
        screens.list = {screen("eDP-1", "Built-in", true)};
    }
    // The keys are the standard DDC control codes: 0x10 brightness, 0x62 volume and 0x8D mute,
    // where 1 is muted and 2 is not. The monitor is entered twice, as screen DP-1 and as bus entry
    // 1, and the equal identity links the two. Recorded writes name the bus entry, the code in hex
    // and the value in decimal.
    void plugDdcMonitor(QMap<quint8, quint16> values = {{0x10, 40}, {0x62, 20}, {0x8D, 2}})
    {
        screens.list.append(screen("DP-1", "DELL U2720Q"));
        ddc.addMonitor(QStringLiteral("1"), monitorIdentity("DELL U2720Q"), values);
    }
    // It has no name, no identity and no bus entry, so the view has to number it and dim it by
    // gamma.
    void plugPlainMonitor() { screens.list.append(screen("HDMI-1", "", false, false)); }

    // The view as a sheet shows it, once the displays have answered.
    std::unique_ptr<DisplayBrightnessView> makeView()
    {
        // An existing controller is kept, together with whatever it has already read.
        if (!displays)
            displays = std::make_unique<ExternalDisplayDDCController>(screens, ddc, ddcQueue, gamma);
        DisplayBrightnessView::Dependencies deps;
        deps.displays = displays.get();
        deps.builtIn = &builtIn;
        deps.margins = QMargins(0, 4, 0, 0);
        auto view = std::make_unique<DisplayBrightnessView>(deps);
        view->resize(sheetContent);
        view->show();
        settle(*view);
        return view;
    }
    // Needs the displays controller to exist. A timeout is recorded as a failure but does not stop
    // the test, so later checks may then fail as a consequence.
    void settle(const DisplayBrightnessView& view)
    {
        EXPECT_TRUE(test::waitUntil([&] {
            return !displays->isRefreshing() && !builtIn.isRefreshing() && !view.isSpinnerShown();
        }, 60000));
    }
};

// Finds a row by its screen id, so tests don't depend on the order of rows. Gives null when there
// is none, which callers assert on before using it.
ExternalDisplayRow* rowOf(const DisplayBrightnessView& view, const QString& id)
{
    for (ExternalDisplayRow* row : view.rows())
        if (row->displayId() == id)
            return row;
    return nullptr;
}

TEST(DisplayBrightnessView, WithoutExternalDisplaysOrABacklight)
{
    BrightnessRig rig;
    const auto view = rig.makeView();
    EXPECT_EQ(view->externalHeading(), QStringLiteral("External Displays (0)"));
    EXPECT_TRUE(view->isEmptyNoteShown());
    EXPECT_TRUE(view->rows().isEmpty());
    // No panel to dim: the row is not there (rather than at 0).
    EXPECT_FALSE(view->isBuiltInRowShown());
    // No display here has headroom above standard white: the notice, no overdrive slider.
    EXPECT_TRUE(view->isHeadroomNoticeShown());
    EXPECT_EQ(view->boostSlider(), nullptr);
    // The label is found by its object name, so renaming it in the view breaks this lookup.
    const auto* notice = view->findChild<QLabel*>(QStringLiteral("headroomNotice"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), QStringLiteral("This display has no extra HDR headroom to use."));
}

TEST(DisplayBrightnessView, WithHeadroomTheOverdriveSliderHandsOverEveryMove)
{
    BrightnessRig rig;
    // Built by hand because makeView() offers no way to pass the headroom flag and the boost
    // callback.
    rig.displays = std::make_unique<ExternalDisplayDDCController>(rig.screens, rig.ddc, rig.ddcQueue, rig.gamma);
    // Declared before the view because the callback writes into it by reference and must not
    // outlive it.
    QList<double> handed;
    DisplayBrightnessView view({rig.displays.get(), nullptr, {}, true, [&](double boost) { handed.append(boost); }});
    view.resize(sheetContent);
    view.show();
    ASSERT_TRUE(view.boostSlider());
    EXPECT_FALSE(view.isHeadroomNoticeShown());
    // It opens at 0 and hands nothing over for that.
    EXPECT_EQ(view.boostLevelText(), QStringLiteral("Overdrive Level: 0%"));
    EXPECT_EQ(view.boostStatusText(), QStringLiteral("Factory Default"));
    EXPECT_TRUE(handed.isEmpty());
    // The slider counts in thousandths, so 379 is a boost of 0.379. The level text cuts off the
    // fraction and says 37%, not 38%, and the callback has run by the time setValue() returns.
    view.boostSlider()->setValue(379);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_DOUBLE_EQ(handed.first(), 0.379);
    EXPECT_EQ(view.boostLevelText(), QStringLiteral("Overdrive Level: 37%"));
    EXPECT_EQ(view.boostStatusText(), QStringLiteral("☀️ Overdrive Active"));
}

// A limit belongs to the band below it: 0.4 is still plain overdrive and 0.41 is the next band. At
// 0.001 the level reads 0% although the status is already active, because the status looks at the
// boost and not at the rounded text. Values outside 0 to 1 read like the nearest end.
TEST(BrightnessParts, OverdriveTextsByTheBoostWithStrictBounds)
{
    const struct {
        double boost;
        const char* level;
        const char* status;
    } rows[] = {
        {0, "Overdrive Level: 0%", "Factory Default"},
        {0.001, "Overdrive Level: 0%", "☀️ Overdrive Active"},
        {0.4, "Overdrive Level: 40%", "☀️ Overdrive Active"},
        {0.41, "Overdrive Level: 41%", "🔆 1000 Nits Sustained"},
        {0.8, "Overdrive Level: 80%", "🔆 1000 Nits Sustained"},
        {0.81, "Overdrive Level: 81%", "⚡ 1600 Nits Peak"},
        {1.0, "Overdrive Level: 100%", "⚡ 1600 Nits Peak"},
        {2.0, "Overdrive Level: 100%", "⚡ 1600 Nits Peak"},
        {-1, "Overdrive Level: 0%", "Factory Default"},
        // A boost that is not a number is none at all, never full.
        {test::nan, "Overdrive Level: 0%", "Factory Default"},
    };
    for (const auto& row : rows) {
        // The expected texts hold emoji, which Latin-1 can't carry, hence fromUtf8. Streaming the
        // boost tells which table row failed, since all of them share these two lines.
        EXPECT_EQ(overdrive::levelText(row.boost), QString::fromUtf8(row.level)) << row.boost;
        EXPECT_EQ(overdrive::statusText(row.boost), QString::fromUtf8(row.status)) << row.boost;
    }
    EXPECT_EQ(overdrive::clampedBoost(test::nan), 0);
}

TEST(DisplayBrightnessView, OneRowPerMonitorSayingHowItIsDimmed)
{
    BrightnessRig rig(0.6);
    rig.plugDdcMonitor();
    rig.plugPlainMonitor();
    const auto view = rig.makeView();
    EXPECT_EQ(view->externalHeading(), QStringLiteral("External Displays (2)"));
    EXPECT_FALSE(view->isEmptyNoteShown());
    ASSERT_TRUE(view->isBuiltInRowShown());
    EXPECT_EQ(view->builtInRow()->valueText(), QStringLiteral("60%"));

    ExternalDisplayRow* ddc = rowOf(*view, QStringLiteral("DP-1"));
    ExternalDisplayRow* plain = rowOf(*view, QStringLiteral("HDMI-1"));
    ASSERT_TRUE(ddc && plain);
    EXPECT_EQ(ddc->badge()->text(), QStringLiteral("DDC/CI Hardware"));
    EXPECT_EQ(ddc->brightnessRow()->valueText(), QStringLiteral("40%"));
    EXPECT_EQ(ddc->volumeRow()->valueText(), QStringLiteral("20%"));
    EXPECT_TRUE(ddc->volumeRow()->slider()->isEnabled());
    EXPECT_TRUE(ddc->muteButton()->isEnabled());
    // Without DDC/CI: dimmed by the ramp, nothing to tell about sound.
    EXPECT_EQ(plain->badge()->text(), QStringLiteral("Software dimming"));
    // The number counts external monitors only: this screen is third in the list, after the panel
    // and DP-1, yet is called 2.
    EXPECT_EQ(plain->shownName(), QStringLiteral("External Display 2"));
    EXPECT_TRUE(plain->brightnessRow()->slider()->isEnabled());
    EXPECT_FALSE(plain->volumeRow()->slider()->isEnabled());
    EXPECT_FALSE(plain->muteButton()->isEnabled());
    plain->brightnessRow()->slider()->setValue(55);
    // Slider percent becomes a ramp factor, 55 to 0.55, with no wait because the ramp is set
    // during setValue(). Had none been set, value() would give 0 and fail here.
    EXPECT_FLOAT_EQ(rig.gamma.ramps.value(QStringLiteral("HDMI-1")), 0.55f);
}

TEST(DisplayBrightnessView, MuteShowsOnTheRowAndGoesToTheMonitor)
{
    BrightnessRig rig;
    // The monitor starts muted with a volume of 35. The row must show 0 while muted yet still know
    // the 35 to return to.
    rig.plugDdcMonitor({{0x10, 70}, {0x62, 35}, {0x8D, 1}});
    const auto view = rig.makeView();
    ExternalDisplayRow* row = rowOf(*view, QStringLiteral("DP-1"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->volumeRow()->valueText(), QStringLiteral("Mute"));
    EXPECT_EQ(row->volumeRow()->slider()->value(), 0);
    EXPECT_EQ(row->muteButton()->symbol(), QStringLiteral("speaker.slash.fill"));
    row->muteButton()->click();
    EXPECT_EQ(row->volumeRow()->valueText(), QStringLiteral("35%"));
    EXPECT_EQ(row->muteButton()->symbol(), QStringLiteral("speaker.wave.2.fill"));
    // The row has already changed on the click; the write follows through the queue and has to be
    // waited for.
    ASSERT_TRUE(test::waitUntil([&] { return rig.ddc.writes().contains(QStringLiteral("1 8d 2")); }, 60000));
}

TEST(DisplayBrightnessView, ADraggedSliderCostsFewWritesAndEndsOnItsValue)
{
    BrightnessRig rig(0.5);
    rig.plugDdcMonitor();
    const auto view = rig.makeView();
    ExternalDisplayRow* row = rowOf(*view, QStringLiteral("DP-1"));
    ASSERT_TRUE(row);
    QSlider* slider = row->brightnessRow()->slider();
    // With the bus held, the drag runs ahead of the monitor, which is when values would pile up if
    // each were sent.
    rig.ddc.hold();
    slider->setSliderDown(true);
    // Starts at 41 because the monitor is at 40, and a slider doesn't signal a value it already
    // has. All 50 steps are thus real changes.
    for (int value = 41; value <= 90; ++value)
        slider->setValue(value);
    EXPECT_EQ(row->brightnessRow()->valueText(), QStringLiteral("90%"));
    rig.ddc.letGo();
    slider->setSliderDown(false); // let go: what waits goes at once
    ASSERT_TRUE(test::waitUntil([&] { return rig.ddc.writes().contains(QStringLiteral("1 10 90")); }, 60000));
    // Fifty slider values may cost three writes at most. The recorded writes are printed when
    // there are more.
    EXPECT_LE(rig.ddc.writes().size(), 3) << rig.ddc.writes().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(rig.ddc.writes().last(), QStringLiteral("1 10 90"));

    // The panel's backlight the same way, through its own queue.
    QSlider* panel = view->builtInRow()->slider();
    panel->setSliderDown(true);
    for (int value = 49; value >= 20; --value)
        panel->setValue(value);
    panel->setSliderDown(false);
    // The empty check comes first because last() must not be called on an empty list.
    ASSERT_TRUE(test::waitUntil([&] { return !rig.backlight.writes().isEmpty() && rig.backlight.writes().last() == 0.2; },
                                60000));
    EXPECT_LE(rig.backlight.writes().size(), 3);
}

TEST(DisplayBrightnessView, RowsKeepTheirValuesWithASpinnerWhileTheMonitorsAnswer)
{
    BrightnessRig rig;
    rig.plugDdcMonitor();
    const auto view = rig.makeView();
    ExternalDisplayRow* row = rowOf(*view, QStringLiteral("DP-1"));
    ASSERT_TRUE(row);
    // Holding the bus keeps the rescan unfinished, so the checks below see the view in the middle
    // of it.
    rig.ddc.hold();
    view->rescanButton()->click();
    EXPECT_TRUE(view->isSpinnerShown());
    // Comparing pointers shows that the row is reused and not rebuilt with the same values.
    EXPECT_EQ(rowOf(*view, QStringLiteral("DP-1")), row);
    EXPECT_EQ(row->brightnessRow()->valueText(), QStringLiteral("40%"));
    EXPECT_EQ(row->badge()->text(), QStringLiteral("DDC/CI Hardware"));
    // Must come before settle(), which waits for the refresh that the held bus is blocking.
    rig.ddc.letGo();
    rig.settle(*view);
    EXPECT_FALSE(view->isSpinnerShown());

    // Shown again after a monitor was plugged in: it is listed.
    view->hide();
    rig.plugPlainMonitor();
    view->show();
    rig.settle(*view);
    EXPECT_EQ(view->rows().size(), 2);
    EXPECT_EQ(view->externalHeading(), QStringLiteral("External Displays (2)"));
}

// Nothing compares the pictures; the test only proves that every state can be drawn and the sheet
// saved. Judging the look is left to whoever opens the image.
TEST(DisplayBrightnessView, ContactSheetOfItsStates)
{
    test::ContactSheet sheet;
    for (const QString& code : test::sheetLanguages()) {
        // Kept as a named object so that it lives for the whole loop body, spanning the creation
        // of the views and their shots.
        const test::InterfaceLanguage language(code);
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            const char* name = scheme == ColorScheme::dark ? "dark" : "light";
            {
                BrightnessRig rig;
                // release() keeps the temporary pointer from deleting the view at the end of this
                // statement. The shot is declared after the rig, so it goes first, while the
                // controllers behind the view still exist.
                test::ViewShot shot(rig.makeView().release(), sheetContent, scheme);
                sheet.add(QStringLiteral("no external display, no backlight (%1)").arg(QLatin1String(name)), shot);
            }
            {
                BrightnessRig rig(0.75);
                rig.plugDdcMonitor();
                test::ViewShot shot(rig.makeView().release(), sheetContent, scheme);
                sheet.add(QStringLiteral("backlight and a DDC/CI monitor (%1)").arg(QLatin1String(name)), shot);
            }
            {
                BrightnessRig rig;
                rig.plugPlainMonitor();
                test::ViewShot shot(rig.makeView().release(), sheetContent, scheme);
                sheet.add(QStringLiteral("software gamma (%1)").arg(QLatin1String(name)), shot);
            }
            {
                BrightnessRig rig(0.3);
                rig.plugDdcMonitor({{0x10, 90}, {0x62, 60}, {0x8D, 1}});
                rig.plugPlainMonitor();
                test::ViewShot shot(rig.makeView().release(), sheetContent, scheme);
                sheet.add(QStringLiteral("muted, and a second monitor (%1)").arg(QLatin1String(name)), shot);
            }
            // One row of the sheet holds the four states of one language in one scheme.
            sheet.newRow();
        }
        sheet.newRow();
    }
    const QString path = sheet.save(QStringLiteral("brightness-sheet-states.png"));
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(BrightnessParts, PercentTextsRoundHalvesAwayFromZero)
{
    // 74.5 tells this rounding from half-to-even, which would give 74. It also differs from the
    // overdrive level, which cuts the fraction off.
    EXPECT_EQ(percentText(74.5), QStringLiteral("75%"));
    EXPECT_EQ(percentText(74.49), QStringLiteral("74%"));
    EXPECT_EQ(percentText(0), QStringLiteral("0%"));
    EXPECT_EQ(percentText(100), QStringLiteral("100%"));
    EXPECT_EQ(percentText(test::nan), QStringLiteral("0%"));
}

} // namespace
} // namespace quorvel
