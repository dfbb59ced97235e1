// The power screen for a laptop and a desktop without a battery (screenshots
// in both schemes), the record action that says "Saved!" only once the
// reading was stored, and the info sheets it opens over the popover.
#include "tests/Control/KeepAwakeFakes.h"
#include "tests/Power/PowerFixtures.h"
#include "tests/support/LeftInEnglish.h"

#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "Quorvel/Dashboard/OverlaySheetPresenter.h"
#include "Quorvel/Power/BatteryInfoSheet.h"
#include "Quorvel/Power/ComputerInfoSheet.h"
#include "Quorvel/Power/PowerBar.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Power/PowerTabView.h"
#include "Quorvel/Power/SleepBlockersCard.h"

#include "tests/Views/ContactSheet.h"
#include "tests/support/Readability.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPromise>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The screen's services over keep-awake with fakes, sheets drawn in the
// window, a record call the test answers by hand and a measured energy report.
struct PowerRig {
    // The screen's numbers follow the interface language: English here, whatever the machine's.
    struct EnglishNumbers {
        // The member initializer runs before the constructor's body, so saved holds the locale
        // from before the switch and the destructor can put it back. As the first member of the
        // rig, this object is built before the others and destroyed after them, which keeps
        // English numbers in force for the rig's whole life.
        QLocale saved = kit::locale();
        EnglishNumbers() { kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English, QLocale::UnitedStates)); }
        ~EnglishNumbers() { kit::setQuorvelLocalized(nullptr, saved); }
    } english;
    // The order of these members matters. The presenter is built with a reference to guard, so
    // guard has to come first, and services refers to the presenter and the keep-awake controller,
    // so it comes last and is destroyed first.
    KeepAwakeRig keepAwake;
    PopoverDismissGuard guard;
    OverlaySheetPresenter sheets{guard};
    // Counts calls to the record function. Each call also replaces recording with a new promise,
    // and a test ends the save by finishing that promise.
    int recordCalls = 0;
    std::shared_ptr<QPromise<void>> recording;
    // Read anew at each call of the service, so a test can change it later. False means the mode
    // is off; an empty value would mean that it could not be read.
    std::optional<bool> systemLowPower = false;
    std::unique_ptr<PowerTabServices> services;

    // The callbacks capture this, so the rig has to stay at the same address for as long as a view
    // uses its services.
    PowerRig()
    {
        // Must run before the services are filled in, since they dereference the controller.
        keepAwake.make();
        SleepBlockersCard::Dependencies card;
        // The card and the screen read the same fake time, so their texts cannot disagree, and UTC
        // keeps clock times independent of the machine's zone.
        card.clock = [this] { return keepAwake.now; };
        card.timeZone = QTimeZone::utc();
        AppEnergyReport report;
        report.cpuUsagePercent = 0.31;
        report.residentMemoryBytes = 61ull * 1024 * 1024;
        // The fields are filled by position, so this list has to follow the order in which
        // PowerTabServices declares them. The energy report comes as a future that is already
        // finished, so nothing is measured on the machine.
        services.reset(new PowerTabServices{
            sheets, *keepAwake.controller, card,
            [this](const std::optional<BatterySample>&, const std::optional<BatteryDiagnostics>&) {
                ++recordCalls;
                recording = std::make_shared<QPromise<void>>();
                // The future is started but not finished, which leaves the save pending until the
                // test calls finish() on recording.
                recording->start();
                return recording->future();
            },
            [this] { return systemLowPower; },
            [report] { return QtFuture::makeReadyFuture(std::optional<AppEnergyReport>(report)); },
            {},
            QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
            [this] { return keepAwake.now; },
            40,
            {}});
    }
};

QStringList shownFactLabels(const PowerTabView& view)
{
    QStringList labels;
    for (const PowerFact& f : view.shownFacts())
        labels.append(f.label);
    return labels;
}

} // namespace

TEST(PowerTabView, LaptopShowsItsBatteryAndTheModelIdentifier)
{
    // The view uses the rig's services, so the rig is declared first and is destroyed after the
    // view.
    PowerRig rig;
    PowerTabView view(*rig.services, laptopSample(), laptopDiagnostics(), laptopInfo());
    EXPECT_EQ(view.subtitleKey(), QStringLiteral("On Battery"));
    EXPECT_EQ(view.cycleBadgeText(), QStringLiteral("412 cycles · Normal"));
    EXPECT_EQ(view.headline(), view.deviceIdentifier());
    EXPECT_EQ(view.modelText(), QStringLiteral("20XW0055GE"));  // never the serial number
    // The reported 2717 mAh is shown as it is, grouped by the rig's English locale, and not
    // recalculated from the 62 % level.
    EXPECT_EQ(view.chargeMahText(), QStringLiteral("2,717 mAh"));
    EXPECT_EQ(view.chargeBar()->label(), QStringLiteral("62%"));
    EXPECT_EQ(view.chargeBar()->band(), PowerBand::green);
    EXPECT_TRUE(view.noBatteryMessage().isEmpty());
    // There is no bar when health is unknown, so the pointer is checked before use. 4382 / 5000 is
    // 87.64 %, shown with one decimal.
    ASSERT_TRUE(view.healthBar());
    EXPECT_EQ(view.healthBar()->label(), QStringLiteral("87.6%"));
    EXPECT_TRUE(view.healthSourceTag().isEmpty());
    EXPECT_TRUE(view.recordButton()->isEnabled());
    EXPECT_FALSE(view.historyButton()) << "no history sheet was given";

    // A new reading: charging, calibrated health; the card follows in place.
    BatterySample charging = laptopSample();
    charging.state = PowerState::charging;
    // 8 % falls in the red band, which reaches up to 10 %. The reported 64.9 % health replaces the
    // ratio of the capacities and lies just under the 65 % edge, so that bar turns red too.
    charging.level = 0.08;
    BatteryDiagnostics calibrated = laptopDiagnostics();
    calibrated.reportedHealth = 64.9;
    calibrated.source = BatteryDiagnostics::Source::userCalibrated;
    // Without a reported charge the text has to be worked out: 4382 x 0.08 = 350.56, cut to 350
    // mAh.
    calibrated.currentCapacity.reset();
    view.setInputs(charging, calibrated);
    EXPECT_EQ(view.subtitleKey(), QStringLiteral("Charging"));
    EXPECT_EQ(view.chargeBar()->band(), PowerBand::red);
    EXPECT_EQ(view.chargeMahText(), QStringLiteral("350 mAh"));
    EXPECT_EQ(view.healthBar()->band(), PowerBand::red);
    EXPECT_EQ(view.healthSourceTag(), QStringLiteral("entered manually"));
    EXPECT_TRUE(shownFactLabels(view).contains(QStringLiteral("Charging with")));
}

TEST(PowerTabView, DesktopWithoutABatterySaysSoAndRecordsNothing)
{
    PowerRig rig;
    BatterySample absent;  // a reading that says no battery is installed
    absent.isPresent = false;
    PowerTabView view(*rig.services, absent, std::nullopt, desktopInfo());
    EXPECT_EQ(view.subtitleKey(), QStringLiteral("No Battery"));
    EXPECT_TRUE(view.cycleBadgeText().isEmpty());
    EXPECT_TRUE(view.chargeMahText().isEmpty());
    // No bar, no level: the card says there is no battery and lists none of its figures.
    EXPECT_FALSE(view.chargeBar());
    EXPECT_EQ(view.noBatteryMessage(), QStringLiteral("No battery"));
    EXPECT_FALSE(view.healthBar()) << "health is not reported";
    EXPECT_EQ(shownFactLabels(view), (QStringList{"Low Power Mode"}));
    // The button is disabled, and recordCurrentSample() is then called directly to go past it. The
    // method itself must refuse as well, so the call count stays at 0.
    EXPECT_FALSE(view.recordButton()->isEnabled());
    view.recordCurrentSample();
    EXPECT_EQ(rig.recordCalls, 0);
    EXPECT_FALSE(view.isShowingSaved());

    // A battery plugged in later brings its bar back; taken out again, it goes.
    view.setInputs(laptopSample(), std::nullopt);
    // The bar exists only while there is a battery, so it is fetched again after each setInputs().
    // A pointer kept from before the change may no longer be valid.
    ASSERT_TRUE(view.chargeBar());
    EXPECT_EQ(view.chargeBar()->label(), QStringLiteral("62%"));
    EXPECT_TRUE(view.noBatteryMessage().isEmpty());
    view.setInputs(std::nullopt, std::nullopt);
    EXPECT_FALSE(view.chargeBar());
    EXPECT_EQ(view.noBatteryMessage(), QStringLiteral("No battery"));
}

TEST(PowerTabView, ScreenshotsOfAComputerWithoutABattery)
{
    // The folder is made first, so the two pictures saved at the end have somewhere to go.
    QDir(QCoreApplication::applicationDirPath()).mkpath(QStringLiteral("../screenshots"));
    // Both contact sheets live outside the loop and collect the dark and the light picture of
    // their subject in one file.
    ContactSheet tab;
    ContactSheet info;
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        const QString name = scheme == ColorScheme::dark ? QStringLiteral("no battery, dark") : QStringLiteral("no battery, light");
        // A new rig for each scheme keeps the state of one pass out of the next. It is declared
        // before the shot, so it is destroyed after it.
        PowerRig rig;
        auto* view = new PowerTabView(*rig.services, std::nullopt, std::nullopt, desktopInfo());
        // The height follows the view's own size hint with a little to spare, so the screen is not
        // cut off when its content grows.
        ViewShot shot(view, {500, view->sizeHint().height() + 10}, scheme);
        // Without this wait the picture could show the measuring text in place of the figures.
        ASSERT_TRUE(waitUntil([&] { return !view->energySection()->isMeasuring(); }));
        EXPECT_FALSE(view->chargeBar());
        tab.add(name, shot);
        view->batteryInfoButton()->click();
        // The cast gives null both when no sheet is open and when it is of another type, so the
        // next line checks for the two at once.
        auto* sheet = qobject_cast<BatteryInfoSheet*>(view->shownSheet());
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->subline(), QStringLiteral("No battery"));
        info.add(name, shot);
        sheet->doneButton()->click();
        // The sheet may take a moment to close, so the pass waits for it before the window and the
        // rig are torn down.
        ASSERT_TRUE(waitUntil([&] { return !view->shownSheet(); }));
    }
    EXPECT_TRUE(QFileInfo::exists(tab.save(QStringLiteral("../screenshots/power-tab-no-battery.png"))));
    EXPECT_TRUE(QFileInfo::exists(info.save(QStringLiteral("../screenshots/battery-info-sheet-no-battery.png"))));
}

TEST(PowerTabView, SavedShowsOnlyAfterTheReadingWasStoredThenReturns)
{
    PowerRig rig;
    PowerTabView view(*rig.services, laptopSample(), laptopDiagnostics(), laptopInfo());
    // The call has been made but its future is still pending, so the button is locked and the
    // feedback is not yet allowed to appear.
    view.recordButton()->click();
    ASSERT_EQ(rig.recordCalls, 1);
    EXPECT_FALSE(view.isShowingSaved()) << "nothing is stored yet";
    EXPECT_FALSE(view.recordButton()->isEnabled());
    // QAbstractButton::click() does nothing on a disabled button, so a second click during the
    // save starts no second record.
    view.recordButton()->click();
    EXPECT_EQ(rig.recordCalls, 1) << "one record at a time";

    // What the button says each time the feedback comes and goes.
    QStringList seen;
    // Connected before the save finishes, so the first signal is not missed. The slot reads the
    // button at the moment of the signal, which means the view has to update its text and enabled
    // state before it emits.
    QObject::connect(&view, &PowerTabView::savedFeedbackChanged, &view, [&](bool showing) {
        seen.append(QStringLiteral("%1 %2 %3")
                        .arg(showing ? QStringLiteral("on") : QStringLiteral("off"), view.recordButton()->text(),
                             view.recordButton()->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")));
    });
    rig.recording->finish();
    // Two signals are expected, one when the feedback appears and one when it goes. The button
    // stays disabled while it says "Saved!" and can be used again once its normal text is back.
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (QStringList{"on Saved! disabled", "off Record Sample enabled"}));

    // Diagnostics without a reading: the cache would keep nothing, so no call and no "Saved!".
    view.setInputs(std::nullopt, laptopDiagnostics());
    // The count stays at the 1 from the first click, so diagnostics alone do not start a record.
    view.recordCurrentSample();
    EXPECT_EQ(rig.recordCalls, 1);
}

TEST(PowerTabView, InfoSheetsOpenOverTheWindowHoldingThePopoverAndDoneClosesThem)
{
    PowerRig rig;
    auto* view = new PowerTabView(*rig.services, laptopSample(), laptopDiagnostics(), laptopInfo());
    ViewShot shot(view, {500, 900}, ColorScheme::dark);
    // Opening a sheet blocks the guard that the rig's presenter was given; in the popover this
    // keeps it from being dismissed under the sheet.
    view->computerInfoButton()->click();
    auto* mac = qobject_cast<ComputerInfoSheet*>(view->shownSheet());
    ASSERT_TRUE(mac);
    EXPECT_TRUE(rig.guard.isBlocked());
    view->batteryInfoButton()->click();
    // The second button is pressed while the first sheet is open. The same pointer must come back,
    // so the request is dropped and does not replace the sheet.
    EXPECT_EQ(view->shownSheet(), mac) << "one sheet at a time";
    mac->doneButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !view->shownSheet(); }));
    // The block has to end with the sheet, or the popover could no longer be dismissed.
    EXPECT_FALSE(rig.guard.isBlocked());

    // The request that was refused earlier works now that the first sheet is gone. The subline is
    // the serial number from the diagnostics.
    view->batteryInfoButton()->click();
    auto* battery = qobject_cast<BatteryInfoSheet*>(view->shownSheet());
    ASSERT_TRUE(battery);
    EXPECT_EQ(battery->subline(), QStringLiteral("SMP-0042"));
    const QImage img = shot.grab();
    ContactSheet sheet;
    sheet.add(QStringLiteral("battery info sheet"), shot);
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("power-info-sheet.png"))));
    battery->doneButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !view->shownSheet(); }));
}

TEST(PowerTabView, AFailedKeepAwakeShowsItsWholeReasonInThePopover)
{
    PowerRig rig;
    auto* view = new PowerTabView(*rig.services, std::nullopt, std::nullopt, desktopInfo());
    auto* area = new CardScrollArea(view);
    ViewShot shot(area, {520, 680}, ColorScheme::dark);
    // The fake is told to fail after the screen was built and before the click, so the error
    // arises from the start attempt itself.
    rig.keepAwake.assertions.failAlways = true;
    rig.keepAwake.assertions.failure = QStringLiteral("the login manager (logind) did not grant a hold");
    SleepBlockersCard* card = view->findChild<SleepBlockersCard*>();
    ASSERT_TRUE(card);
    card->keepAwakeButton()->click();
    // The card puts its own sentence in front of the text that the failing service gave, and the
    // whole of both has to be shown.
    const QString reason =
        QStringLiteral("Could not keep this computer awake: the login manager (logind) did not grant a hold");
    ASSERT_EQ(card->toggleError(), reason);
    // The card can lie below the visible part of the scroll area, so it is scrolled into view
    // before the screenshot is taken.
    area->ensureWidgetVisible(card->keepAwakeButton());

    // Several labels may carry this object name, so the one that is shown is picked.
    // isVisibleTo(card) looks at visibility within the card and does not depend on whether the
    // widgets around the card are shown.
    QLabel* label = nullptr;
    for (QLabel* candidate : card->findChildren<QLabel*>(QStringLiteral("startError")))
        if (candidate->isVisibleTo(card))
            label = candidate;
    ASSERT_TRUE(label);
    // Every wrapped line has room: the label is as tall as its text needs at
    // its width, and no wider than the card.
    EXPECT_TRUE(waitUntil([&] {
        // heightForWidth() gives the height the wrapped text needs at the current width. The
        // layout may settle some time after the text changed, so the condition is polled and not
        // checked once.
        return label->width() <= card->width() && label->height() >= label->heightForWidth(label->width());
    })) << "a label " << label->width() << " x " << label->height() << " needs "
        << label->heightForWidth(label->width()) << " in a card " << card->width() << " wide";
    saveScreenshot(shot.grab(), QStringLiteral("keep-awake-start-failed"));
}

TEST(PowerTabView, ContactSheetOfALaptopAndADesktop)
{
    ContactSheet sheet;
    // Makes a grid of four pictures: one row for each scheme, with the laptop on the left and the
    // desktop on the right.
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        for (const bool laptop : {true, false}) {
            // A separate rig for each picture keeps the hold started for the laptop from showing
            // up on the desktop.
            PowerRig rig;
            auto* view = laptop ? new PowerTabView(*rig.services, laptopSample(), laptopDiagnostics(), laptopInfo())
                                : new PowerTabView(*rig.services, std::nullopt, std::nullopt, desktopInfo());
            // Keep-awake is switched on before the shot is sized, so the size hint can take the
            // card's active state into account.
            if (laptop)
                rig.keepAwake.controller->toggle(KeepAwakeDuration::indefinite);
            ViewShot shot(view, {500, view->sizeHint().height() + 10}, scheme);
            ASSERT_TRUE(waitUntil([&] { return !view->energySection()->isMeasuring(); }));
            const QImage img = shot.grab();
            // Counts what differs from the canvas colour, so a blank or barely painted screen
            // fails here even though a file could still be saved.
            EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 20000);
            sheet.add(QStringLiteral("%1, %2").arg(laptop ? QStringLiteral("laptop") : QStringLiteral("desktop"),
                                                   scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light")),
                      shot);
        }
        // Ends the row after both computers of a scheme, so the next scheme starts below.
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("power-tab-contact-sheet.png"))));
}

namespace {

// A window like the popover's: a plain top-level holding a themed root of one
// scheme, the view inside it. Sheets open over the window, above the root.
struct ThemedWindow {
    // The themed root is given this source, so it is declared before window. Members are destroyed
    // in reverse order, which means the widgets go first and the source outlives them.
    ColorSchemeSource scheme;
    QWidget window;

    ThemedWindow(ColorScheme colorScheme, QWidget* content, QSize size) : scheme(colorScheme)
    {
        // The layout makes the themed root a child of window, so the root is deleted together with
        // the window and needs no other owner.
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QuorvelThemedRoot(scheme, content));
        // The popover paints the theme's canvas behind its screens.
        QPalette canvas = window.palette();
        // The colours are taken from the theme of the same scheme as the root. A mismatch would
        // put light text on a light ground and spoil the contrast tests.
        canvas.setColor(QPalette::Window,
                        colorScheme == ColorScheme::dark ? QuorvelTheme::dark().canvas : QuorvelTheme::light().canvas);
        window.setPalette(canvas);
        window.setAutoFillBackground(true);
        window.resize(size);
        window.show();
        // Lets the show and layout events run, so that positions and sizes are settled when the
        // constructor returns.
        QCoreApplication::processEvents();
    }

    QImage grab()
    {
        // Handles waiting events first, so a sheet that was just opened is laid out before the
        // picture is taken.
        QCoreApplication::processEvents();
        // One fixed pixel format, so the tests that read colours get the same layout on each
        // platform.
        return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

const char* schemeName(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? "dark" : "light";
}

} // namespace

// Checks three text colours on five grounds in two schemes, 30 pairs in all. 4.5 to 1 is the WCAG
// AA minimum for text of normal size.
TEST(Readability, TextTokensReachFourAndAHalfToOneOnEverySurfaceOfTheirTheme)
{
    for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        const SystemColors colors = SystemColors::forScheme(scheme);
        const QuorvelTheme& theme = scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light();
        const QList<std::pair<const char*, QColor>> texts{
            {"primary", colors.primary}, {"secondary", colors.secondary}, {"tertiary", CardStyle::tertiary(colors)}};
        // The surfaces, and the faint plates sheets and lists lay on the raised one.
        const QList<std::pair<const char*, QColor>> grounds{
            {"canvas", theme.canvas},
            {"surface", theme.surface},
            {"surfaceRaised", theme.surfaceRaised},
            {"facts plate", test::over(withOpacity(colors.primary, 0.04), theme.surfaceRaised)},
            {"group plate", test::over(withOpacity(colors.primary, 0.05), theme.surfaceRaised)},
        };
        // Text colours can be translucent too, and a contrast ratio needs two solid colours, so
        // the text is blended over the ground it is compared with.
        for (const auto& [textName, text] : texts)
            for (const auto& [groundName, ground] : grounds)
                EXPECT_GE(test::contrastRatio(test::over(text, ground), ground), 4.5)
                    << schemeName(scheme) << ": " << textName << " on " << groundName;
    }
}

// Opens both info sheets in each scheme and looks at the painted pixels, because a sheet lies over
// the window and above the themed root, where it could miss the theme of the screen below.
TEST(Readability, InfoSheetsFollowTheThemeOfTheScreenTheyOpenFrom)
{
    for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        PowerRig rig;
        auto* view = new PowerTabView(*rig.services, laptopSample(), laptopDiagnostics(), laptopInfo());
        ThemedWindow shown(scheme, view, {500, 900});
        ASSERT_TRUE(waitUntil([&] { return !view->energySection()->isMeasuring(); }));
        test::saveScreenshot(shown.grab(), QStringLiteral("power-tab-") + QLatin1String(schemeName(scheme)));
        // The sheets are opened in turn in the same window, so each one must be closed before the
        // next button is pressed.
        for (QAbstractButton* opener : {view->computerInfoButton(), view->batteryInfoButton()}) {
            opener->click();
            // Cast to the base class that both sheets share; the loop needs nothing that belongs
            // to one of them alone.
            auto* sheet = qobject_cast<FactsSheet*>(view->shownSheet());
            ASSERT_TRUE(sheet);
            // One picture serves the plate check, the contrast check and the saved file, so a
            // failure can be looked up in the very image that was measured.
            const QImage image = shown.grab();
            const QString name = QStringLiteral("%1-%2")
                                     .arg(qobject_cast<ComputerInfoSheet*>(sheet) ? QStringLiteral("computer-info-sheet")
                                                                             : QStringLiteral("battery-info-sheet"),
                                          QLatin1String(schemeName(scheme)));
            test::saveScreenshot(image, name);
            // The plate (seen in the sheet's margin) is the theme's raised
            // surface, not the other theme's.
            const QPoint margin = sheet->mapTo(&shown.window, QPoint(6, sheet->height() / 2));
            const QuorvelTheme& theme = scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light();
            // rgb() leaves out transparency, so only the colours themselves are compared.
            EXPECT_EQ(image.pixelColor(margin).rgb(), theme.surfaceRaised.rgb()) << name.toStdString();
            // Collects the labels whose contrast is too low, so one run reports all of those found
            // and not just the first.
            const QList<test::LabelContrast> low = test::labelsBelow(image, &shown.window, sheet);
            EXPECT_TRUE(low.isEmpty()) << name.toStdString() << "\n" << test::describe(low);
            sheet->doneButton()->click();
            ASSERT_TRUE(waitUntil([&] { return !view->shownSheet(); }));
        }
    }
}

// Switched to each language, the screen shows none of these texts in English.
TEST(PowerTabView, NoTextIsLeftInEnglishInAnyLanguage)
{
    // These have to match the wording on the screen character for character, including the
    // ellipsis and the "&". A text that is reworded there but not here would no longer be checked.
    static const char* const english[] = {
        "Battery Charge", "Battery Health", "Battery Info…", "Battery Temperature", "Calculating energy footprint…",
        "Charge Cycles", "Computer Info…", "Design Capacity", "Device Identifier", "Disabled", "Full Charge Capacity",
        "Keep Awake", "Keep Awake Mode, Safeguards & Auto-Triggers", "Low Power Mode", "Model",
        "No apps preventing sleep. This computer will sleep normally when idle.", "POWER & BATTERY HEALTH",
        "Power Draw", "QUORVEL APP ENERGY IMPACT", "Record Sample", "SLEEP & KEEP AWAKE", "Time Remaining",
        "Battery Health & Diagnostics",
    };
    PowerRig rig;
    // A function that builds the screen is passed on, not a finished view, so the helper can make
    // a new one whenever it needs it. The rig stays outside and outlives the views.
    const auto power = [&rig] {
        auto view = std::make_unique<PowerTabView>(*rig.services, laptopSample(), laptopDiagnostics(), laptopInfo());
        view->resize(420, 1400);
        view->show();
        return view;
    };
    // Comparing with an empty list makes a failure print the texts that were left in English.
    EXPECT_EQ(test::untranslatedAnywhere(power, english), QStringList());
}
