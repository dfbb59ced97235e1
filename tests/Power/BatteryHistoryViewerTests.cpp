// The battery history window over fixture histories: its figures, the start-up
// that records only into a history read as empty, the sections that come and
// go with the device filter and the view mode, deletions that ask first, the
// charge-limit card and its notification warning, the chart's states, the
// monthly table, and screenshots of both views.
#include "tests/Power/BatteryHistoryFixtures.h"
#include "tests/Power/PowerFixtures.h"

#include "Quorvel/Parts/MetricUnavailable.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "Quorvel/Power/BatteryHealthTimeline.h"
#include "Quorvel/Power/BatteryHistoryChart.h"
#include "Quorvel/Power/BatteryHistoryFigures.h"
#include "Quorvel/Power/BatteryHistoryViewer.h"
#include "Quorvel/Power/BatteryHistoryWindow.h"
#include "Quorvel/Parts/ChargeAlertPermissionNotice.h"
#include "Quorvel/Power/ChargeLimitCard.h"
#include "Quorvel/Power/ChargeSessionView.h"
#include "Quorvel/Power/DeviceStatusCard.h"
#include "Quorvel/Parts/HistoryParts.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/HealthPlot.h"

#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include "QuorvelKit/Foundation/LanguageBundle.h"
#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QScreen>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

#include <QScopeGuard>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;
namespace figures = quorvel::batteryHistoryFigures;

namespace {


// Every label text under `root` that is shown, in layout order.
QStringList visibleTexts(const QWidget* root)
{
    QStringList out;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        // isVisibleTo asks whether the label would show if root were shown, so the helper also
        // works on widgets a test never puts on screen, such as the live card of a viewer without
        // show().
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            out.append(label->text());
    }
    return out;
}

// The match is against a label's whole text, not a part of it, so "1 Session" is not found inside
// a longer label.
bool shows(const QWidget* root, const QString& text)
{
    return visibleTexts(root).contains(text);
}

// A viewer over the history rig, a charge-limit controller on a private
// settings file whose notifier the test sets up, and a confirmation the test
// answers.
struct ViewerRig {
    struct EnglishNumbers {
        // Read by its initializer before the constructor body switches the locale, so it holds the
        // one in force until then. The destructor passes null as the first argument again and puts
        // back just the locale.
        QLocale saved = kit::locale();
        EnglishNumbers() { kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English, QLocale::UnitedStates)); }
        ~EnglishNumbers() { kit::setQuorvelLocalized(nullptr, saved); }
    } english;
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    std::shared_ptr<FakeUserNotifier> notifier = std::make_shared<FakeUserNotifier>();
    std::unique_ptr<ChargeLimitController> chargeLimit;
    HistoryRig history;
    Date now = day(30);
    // What the confirmation returns. A test may change it between two deletions, because the
    // callback reads it at the moment of asking.
    bool answer = true;
    QStringList asked;

    ViewerRig()
    {
        ChargeLimitController::Dependencies d;
        d.notifier = notifier;
        // The clock reads the member at each call instead of copying it, so the controller and the
        // viewers share one fixed time and follow it if a test moves it.
        d.clock = [this] { return now; };
        chargeLimit = std::make_unique<ChargeLimitController>(settings, std::move(d));
    }

    BatteryHistoryViewer::Dependencies dependencies()
    {
        return BatteryHistoryViewer::Dependencies{
            *chargeLimit, {}, [] { return true; },
            [this](QWidget*, const QString& title, const QString&) {
                // The title is noted before the answer is given, so a declined question shows up
                // in the list just like an accepted one.
                asked.append(title);
                return answer;
            },
            [this] { return now; }, QTimeZone::utc()};
    }

    // Each call builds a new model and a new viewer over the same history, and the caller takes
    // ownership. The window calls it again when the language changes.
    BatteryHistoryViewer* make() { return new BatteryHistoryViewer(history.make(), dependencies()); }
};

// Either part may be absent: a battery without diagnostics, diagnostics without a battery, or
// neither. The cards have to cope with each combination.
TelemetrySnapshot snapshotWith(std::optional<BatterySample> battery, std::optional<BatteryDiagnostics> diagnostics = {})
{
    TelemetrySnapshot s;
    s.battery = std::move(battery);
    s.batteryDiagnostics = std::move(diagnostics);
    return s;
}

// The level is a fraction, so 0.62 stands for 62%. The default of 95 minutes to full is what the
// tests below read back as "1h 35m".
BatterySample charging(double level, PowerState state = PowerState::charging, std::optional<qint64> minutes = 95)
{
    BatterySample s = laptopSample();
    s.level = level;
    s.state = state;
    s.timeRemaining = minutes;
    s.wattage = 31.2;
    return s;
}

// Four records of this computer and one of a synced device. The counts below rest on this split:
// four health cards for this computer, three after a deletion, and four of the five records left
// in the history.
QList<BatteryHistoryPoint> fixtureHistory()
{
    return {record(120, 88.6, 412, local, localModel), record(80, 91.2, 350, local, localModel),
            record(40, 94.8, 290, local, localModel), record(10, 97.9, 230, local, localModel),
            record(95, 93.1, 120, QStringLiteral("studio"), QStringLiteral("Framework Laptop 13"))};
}

} // namespace

TEST(BatteryHistoryFigures, TimesAndBandsFollowTheirBoundaries)
{
    // Whole minutes are cut, not rounded, with one minute as the least: 3599 seconds give 59m,
    // 7325 seconds (2 h 2 min 5 s) give 2h 2m, and both 59 seconds and a negative span give 1m.
    const struct {
        double seconds;
        const char* text;
    } elapsed[] = {{59, "1m"}, {3599, "59m"}, {3600, "1h 0m"}, {7325, "2h 2m"}, {-400, "1m"}};
    for (const auto& c : elapsed)
        EXPECT_EQ(figures::elapsedText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
    EXPECT_EQ(figures::minutesText(59), QStringLiteral("59m"));
    EXPECT_EQ(figures::minutesText(60), QStringLiteral("1h 0m"));
    EXPECT_EQ(figures::minutesText(135), QStringLiteral("2h 15m"));

    ViewerRig::EnglishNumbers english;
    // With the alert on, the time to the target is the target's share of the time to full. At 79%
    // there are 21 points to full in 95 minutes and one point to 80%, so 95 × 1/21 is about 4.5,
    // shown as 5m. A target of 100 reads the same as no alert.
    const struct {
        double level;
        bool alert;
        int target;
        std::optional<qint64> minutes;
        // No value means that no line is shown at all. That differs from an empty text, and the
        // comparison below tells the two apart.
        std::optional<QString> text;
    } remaining[] = {
        {0.79, true, 80, 95, QStringLiteral("Remaining: 5m (to 80% Target)")},
        {0.80, true, 80, 95, QStringLiteral("Target Reached (80%)")},
        {0.79, false, 80, 95, QStringLiteral("Remaining: 1h 35m (Full Charge)")},
        {0.79, true, 100, 95, QStringLiteral("Remaining: 1h 35m (Full Charge)")},
        {0.85, true, 80, 0, std::nullopt}, // no time: no text, even with the target reached
        {0.85, true, 80, std::nullopt, std::nullopt},
    };
    for (const auto& c : remaining)
        EXPECT_EQ(figures::liveRemainingText(charging(c.level, PowerState::charging, c.minutes), c.alert, c.target), c.text)
            << c.level << " " << c.target;

    // Both limits belong to the better band: exactly 80 is still good and exactly 65 is still
    // fair. The values just below them pin that down.
    EXPECT_EQ(figures::healthBand(80), figures::HealthBand::good);
    EXPECT_EQ(figures::healthBand(79.99), figures::HealthBand::fair);
    EXPECT_EQ(figures::healthBand(65), figures::HealthBand::fair);
    EXPECT_EQ(figures::healthBand(64.99), figures::HealthBand::poor);
    // A name that mentions two kinds of device resolves to the laptop, even though the iPad stands
    // first in it. With nothing to go by, the phone icon is the fallback.
    EXPECT_EQ(figures::recordDeviceIcon(std::nullopt, QStringLiteral("iPad on my MacBook")), QStringLiteral("laptopcomputer"));
    EXPECT_EQ(figures::recordDeviceIcon(std::nullopt, std::nullopt), QStringLiteral("iphone"));
}

TEST(BatteryHistoryViewer, OpeningOnAnEmptyHistoryRecordsOnceAndShowsIt)
{
    ViewerRig rig;
    // What the fixture hands back when the viewer asks for a recording. The records counter counts
    // the requests, so one record in the model and one request together show that start-up
    // recorded exactly once.
    rig.history.nextRecord = record(30, 96.4, 12, local, localModel);
    std::unique_ptr<BatteryHistoryViewer> viewer(rig.make());
    viewer->resize(680, 700);
    viewer->show();
    ASSERT_TRUE(waitUntil([&] { return viewer->isStartupDone(); }));
    EXPECT_EQ(rig.history.records, 1);
    EXPECT_EQ(viewer->model().points().size(), 1);

    // Showing again loads again but finds a record: nothing more is recorded.
    viewer->hide();
    viewer->show();
    ASSERT_TRUE(waitUntil([&] { return viewer->isStartupDone(); }));
    EXPECT_EQ(rig.history.records, 1);
}

TEST(BatteryHistoryViewer, AHistoryThatCannotBeReadIsNotTakenForAnEmptyOne)
{
    ViewerRig rig;
    // A failed read leaves the model without points, just as an empty history does. Start-up has
    // to tell the two apart, or a passing read error would add a record to a history that already
    // has some.
    rig.history.failFetch = true;
    rig.history.nextRecord = record(30, 96.4, 12, local, localModel);
    std::unique_ptr<BatteryHistoryViewer> viewer(rig.make());
    viewer->show();
    ASSERT_TRUE(waitUntil([&] { return viewer->isStartupDone(); }));
    EXPECT_EQ(rig.history.records, 0);
    viewer->model().setViewMode(BatteryHistoryViewMode::healthDegradation);
    EXPECT_TRUE(shows(viewer->healthView(), QStringLiteral("No battery health recorded yet")));
}

TEST(BatteryHistoryWindow, StopsItsWorkWhenClosed)
{
    ViewerRig rig;
    ColorSchemeSource scheme(ColorScheme::dark);
    // The window is created on the heap and deletes itself when closed, so the test must not
    // delete it. The QPointer turns null when that happens, which is how the test sees it.
    QPointer<BatteryHistoryWindow> window = new BatteryHistoryWindow([&rig] { return rig.make(); }, scheme);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->viewer()->isStartupDone(); }));
    window->viewer()->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return window.isNull(); })) << "a closed window deletes itself";
}

// The open window is made in the new language at once: its title and a new
// viewer, whose Close still closes it.
TEST(BatteryHistoryWindow, ChangesLanguageWhileOpen)
{
    ViewerRig rig;
    ColorSchemeSource scheme(ColorScheme::dark);
    QPointer<BatteryHistoryWindow> window = new BatteryHistoryWindow([&rig] { return rig.make(); }, scheme);
    window->show();
    ASSERT_TRUE(waitUntil([&] { return window->viewer()->isStartupDone(); }));
    // Kept as a QPointer because the language change replaces the viewer. From here on the current
    // one has to be fetched from the window again each time.
    const QPointer<BatteryHistoryViewer> before = window->viewer();
    {
        // German for the kit and the application, English again after.
        const LanguageBundle german = LanguageBundle::forChoice(QStringLiteral("de"));
        ASSERT_TRUE(german.translator);
        // The kit is switched before the application's translator goes in. Installing a translator
        // announces the language change, and whatever is rebuilt in answer should already find the
        // kit's texts in German.
        german.makeCurrentForKit();
        QCoreApplication::installTranslator(const_cast<QTranslator*>(german.translator.get()));
        // Declared after the bundle, so it runs before the bundle and its translator are
        // destroyed, and it also runs when a failed ASSERT leaves the test early. Without it the
        // tests that follow would run in German.
        const auto english = qScopeGuard([&german] {
            QCoreApplication::removeTranslator(const_cast<QTranslator*>(german.translator.get()));
            kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English));
        });
        // The expected title comes from the same catalogue, so rewording the translation does not
        // break the test. A missing entry comes back empty and is caught by the next check, not by
        // a wait that times out.
        const QString title = german.translator->translate("Quorvel", "Battery History");
        ASSERT_FALSE(title.isEmpty());
        ASSERT_TRUE(waitUntil([&] { return window->windowTitle() == title; }));
        ASSERT_TRUE(waitUntil([&] { return before.isNull(); })) << "the viewer made in English goes";
        EXPECT_TRUE(window->isVisible());
        ASSERT_TRUE(waitUntil([&] { return window->viewer()->isStartupDone(); }));
        window->viewer()->closeButton()->click();
        ASSERT_TRUE(waitUntil([&] { return window.isNull(); }));
    }
}

TEST(BatteryHistoryViewer, ASyncedDeviceHidesTheChargeLimitCardRecordNowAndTheLiveCard)
{
    ViewerRig rig;
    rig.history.history = fixtureHistory();
    std::unique_ptr<BatteryHistoryViewer> viewer(rig.make());
    viewer->show();
    ASSERT_TRUE(waitUntil([&] { return viewer->isStartupDone(); }));
    viewer->setSnapshot(snapshotWith(charging(0.62)));
    BatteryHistoryViewModel& model = viewer->model();

    // Charge sessions: only this computer has entries, so no filter bar.
    EXPECT_FALSE(viewer->filterBar()->isVisibleTo(viewer.get()));
    EXPECT_TRUE(viewer->sessionView()->liveCard());
    EXPECT_FALSE(viewer->recordNowButton()->isVisibleTo(viewer.get())) << "only in the health view";
    const QWidget* title = viewer->findChild<QWidget*>(QStringLiteral("historyTitle"));
    ASSERT_TRUE(title);
    // Taken while the record button is still hidden, to be compared with the geometry after the
    // button has appeared in the health view.
    const QRect titleWithoutRecord = title->geometry();

    viewer->modeButtons()[1]->click();
    EXPECT_EQ(model.viewMode(), BatteryHistoryViewMode::healthDegradation);
    EXPECT_TRUE(viewer->filterBar()->isVisibleTo(viewer.get()));
    EXPECT_TRUE(viewer->recordNowButton()->isVisibleTo(viewer.get()));
    // The title does not move when the button comes, and stands in the middle.
    QCoreApplication::processEvents();
    EXPECT_EQ(title->geometry(), titleWithoutRecord);
    EXPECT_NEAR(title->geometry().center().x(), title->parentWidget()->width() / 2, 2);
    EXPECT_TRUE(viewer->chargeLimitCard()->isVisibleTo(viewer.get()));
    // The history holds five records, but the filter is still on this computer, so the synced
    // device's record gets no card.
    EXPECT_EQ(viewer->healthView()->cards().size(), 4);

    // A filter chip carries its device's name as object name, which is how the test finds it.
    QAbstractButton* studio = viewer->filterChips()->findChild<QAbstractButton*>(QStringLiteral("studio"));
    ASSERT_TRUE(studio);
    studio->click();
    EXPECT_EQ(model.selectedFilter(), QStringLiteral("studio"));
    EXPECT_FALSE(viewer->chargeLimitCard()->isVisibleTo(viewer.get()));
    EXPECT_FALSE(viewer->recordNowButton()->isVisibleTo(viewer.get()));
    EXPECT_EQ(viewer->statusCard()->title(), QStringLiteral("studio"));
    // The health view does have a record of this device, so the card takes its figures from there:
    // 93.1% and 120 cycles are those of the fixture's last record.
    EXPECT_EQ(viewer->statusCard()->tiles(),
              (QList<QPair<QString, QString>>{{"Health", "93.1%"}, {"Cycles", "120"}, {"Capacity", "4655 mAh"},
                                              {"OS", "Debian GNU/Linux 12 (bookworm)"}}));

    viewer->modeButtons()[0]->click();
    EXPECT_FALSE(viewer->sessionView()->liveCard()) << "this computer's charge is not the synced device's";
    EXPECT_TRUE(shows(viewer->sessionView(), QStringLiteral("No charge sessions recorded for studio yet.")));
    EXPECT_EQ(viewer->statusCard()->title(), QStringLiteral("studio")) << "no entry in this view: the filter itself";
    EXPECT_EQ(viewer->statusCard()->icon(), QStringLiteral("iphone"));
    EXPECT_EQ(viewer->statusCard()->tiles().front().first, QStringLiteral("Health")) << "its newest record still shows";

    // Pressing the shown mode again changes nothing.
    QSignalSpy changes(&model, &BatteryHistoryViewModel::changed);
    viewer->modeButtons()[0]->click();
    EXPECT_EQ(changes.count(), 0);
    // Clicking a checkable button can also uncheck it. The mode shown has to keep its button
    // checked.
    EXPECT_TRUE(viewer->modeButtons()[0]->isChecked());
}

TEST(BatteryHistoryViewer, TheLiveCardSaysWhetherTheBatteryIsReallyCharging)
{
    ViewerRig rig;
    // This viewer is never shown, so its start-up plays no part. The snapshots alone drive the
    // live card.
    std::unique_ptr<BatteryHistoryViewer> viewer(rig.make());
    ChargeSessionView* sessions = viewer->sessionView();

    // Charging without a session in progress: the level twice, no gain, no elapsed time.
    viewer->setSnapshot(snapshotWith(charging(0.62)));
    ASSERT_TRUE(sessions->liveCard());
    QStringList texts = visibleTexts(sessions->liveCard());
    EXPECT_TRUE(texts.contains(QStringLiteral("Charging...")));
    EXPECT_TRUE(texts.contains(QStringLiteral("62% \u2794 62%")));
    EXPECT_FALSE(texts.contains(QStringLiteral("+0%")));
    EXPECT_FALSE(std::any_of(texts.cbegin(), texts.cend(), [](const QString& t) { return t.startsWith(QStringLiteral("Elapsed")); }));
    EXPECT_TRUE(texts.contains(QStringLiteral("Remaining: 1h 35m (Full Charge)")));

    // On mains but holding its charge.
    viewer->setSnapshot(snapshotWith(charging(0.62, PowerState::acPowered)));
    // The texts are collected again after each snapshot, because the list is a copy and does not
    // follow the card.
    texts = visibleTexts(sessions->liveCard());
    EXPECT_TRUE(texts.contains(QStringLiteral("Plugged in, not charging")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Charging...")));

    // A session in progress since 45 % an hour ago.
    rig.history.store.processUpdate(false, 44, rig.now.addingSeconds(-3700));
    rig.history.store.processUpdate(true, 45, rig.now.addingSeconds(-3660));
    // The model learns of the session with some delay. A snapshot set before that would still show
    // the same level on both sides of the arrow.
    ASSERT_TRUE(waitUntil([&] { return viewer->model().activePendingSession().has_value(); }));
    viewer->setSnapshot(snapshotWith(charging(0.63)));
    texts = visibleTexts(sessions->liveCard());
    // The start comes from the session and the end from the sample: 63 − 45 gives +18%. The start
    // lies 3660 seconds before the rig's clock, which is 1h 1m.
    EXPECT_TRUE(texts.contains(QStringLiteral("45% \u2794 63%")));
    EXPECT_TRUE(texts.contains(QStringLiteral("+18%")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Elapsed: 1h 1m")));

    viewer->setSnapshot(snapshotWith(laptopSample()));
    EXPECT_FALSE(sessions->liveCard());
    viewer->setSnapshot(snapshotWith(std::nullopt));
    EXPECT_FALSE(sessions->liveCard());
}

TEST(BatteryHistoryViewer, DeletingASessionOrARecordAsksFirst)
{
    ViewerRig rig;
    const BatteryChargeSessionPoint gained = session(2, 20, 80, QStringLiteral("LOCAL-ID"));
    rig.history.store.recordSession(session(1, 60, 55, QStringLiteral("LOCAL-ID"))); // lost charge: never listed
    rig.history.store.recordSession(gained);
    rig.history.history = fixtureHistory();
    std::unique_ptr<BatteryHistoryViewer> viewer(rig.make());
    viewer->show();
    ASSERT_TRUE(waitUntil([&] { return viewer->isStartupDone(); }));
    // The store holds two sessions and the view lists one. The session that went from 60% down to
    // 55% is kept but gets no row, so the two counts in this test differ on purpose.
    ASSERT_EQ(viewer->sessionView()->rows().size(), 1);
    EXPECT_TRUE(shows(viewer->sessionView(), QStringLiteral("1 Session")));

    rig.answer = false;
    viewer->sessionView()->rows().front()->actions().front()->trigger();
    EXPECT_EQ(rig.asked, QStringList{"Delete this charge session?"});
    EXPECT_EQ(viewer->model().chargeSessions().size(), 2) << "declined: nothing is deleted";

    rig.answer = true;
    viewer->sessionView()->rows().front()->actions().front()->trigger();
    // The one left is the session that lost charge. Since it is not listed, the view turns to its
    // empty text although the store is not empty.
    EXPECT_EQ(rig.history.store.sessions().size(), 1);
    EXPECT_TRUE(viewer->sessionView()->rows().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return shows(viewer->sessionView(), QStringLiteral("No Charge Sessions Recorded Yet")); }));

    viewer->model().setViewMode(BatteryHistoryViewMode::healthDegradation);
    ASSERT_EQ(viewer->healthView()->cards().size(), 4);
    viewer->healthView()->cards().front()->actions().front()->trigger();
    EXPECT_EQ(rig.asked.last(), QStringLiteral("Delete this health record?"));
    // The card goes once the history has been changed and read again, so the test waits for it
    // instead of checking straight after the click.
    ASSERT_TRUE(waitUntil([&] { return viewer->healthView()->cards().size() == 3; }));
    EXPECT_EQ(rig.history.history.size(), 4);
}

TEST(BatteryHistoryWindow, PlacedBesideThePopoverWithTheMostRoom)
{
    const QSize size(680, 720);
    const QSize minimum(640, 540);
    // The expected rectangles keep 8 pixels from the popover. In the first row 1392 − 8 − 680
    // gives x = 704. In the third the window moves up to 1040 − 720 = 320 to stay on the screen.
    // In the fifth neither side has 640 pixels, so it goes below at 680 + 8 = 688 with the 712
    // left, centred on the popover: QRect's centre is 499, and 499 − 340 = 159.
    const struct {
        const char* name;
        QRect screen;
        QRect popover;
        // No value means that the minimum size fits on no side. In the last row the popover leaves
        // 252 pixels at most to the left and right, and less than 50 above and below.
        std::optional<QRect> expected;
    } rows[] = {
        {"popover at the top right: on its left", {0, 28, 1920, 1052}, {1392, 32, 520, 680}, QRect(704, 32, 680, 720)},
        {"popover at the top left: on its right", {0, 28, 1920, 1052}, {8, 32, 520, 680}, QRect(536, 32, 680, 720)},
        {"popover at the bottom: level with it, inside the screen", {0, 0, 1920, 1040}, {1392, 352, 520, 680},
         QRect(704, 320, 680, 720)},
        {"little room: made smaller", {0, 0, 1366, 700}, {838, 0, 520, 680}, QRect(150, 0, 680, 700)},
        {"wide and short screen: below", {0, 0, 1000, 1400}, {240, 0, 520, 680}, QRect(159, 688, 680, 712)},
        {"no side holds the minimum", {0, 0, 1024, 768}, {252, 40, 520, 680}, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto placed = BatteryHistoryWindow::placeClearOf(size, minimum, row.popover, row.screen);
        EXPECT_EQ(placed, row.expected);
        if (placed) {
            // These two hold for whatever rectangle is returned, so they also catch a mistake in a
            // row's expected value.
            EXPECT_FALSE(placed->intersects(row.popover));
            EXPECT_TRUE(row.screen.contains(*placed));
        }
    }

    // The window itself: shown clear of a popover, or the popover is closed.
    ViewerRig rig;
    ColorSchemeSource scheme(ColorScheme::dark);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    int closed = 0;
    {
        // This window lives on the stack, so it must leave the scope without being closed: closing
        // makes a window delete itself.
        BatteryHistoryWindow window([&rig] { return rig.make(); }, scheme);
        const QRect popover(screen.topLeft(), QSize(100, 60));
        window.showClearOf(popover, [&] { ++closed; });
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.frameGeometry().intersects(popover));
        EXPECT_EQ(closed, 0);
    }
    {
        BatteryHistoryWindow window([&rig] { return rig.make(); }, scheme);
        // The popover sits in the middle of the real screen. The expected call depends on that
        // screen being too small to hold the window on one side of it.
        window.showClearOf(QRect(screen.center() - QPoint(150, 150), QSize(300, 300)), [&] { ++closed; });
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(closed, 1) << "no room beside the popover: it is asked to close";
    }
}

TEST(BatteryHistoryViewer, RecordCurrentStateWaitsForTheRecordingUnderWay)
{
    ViewerRig rig;
    // Recordings now stay open until the test finishes them by hand, which gives it time to look
    // at the buttons in between.
    rig.history.holdRecords = true;
    rig.history.failFetch = true; // no start-up record
    std::unique_ptr<BatteryHistoryViewer> viewer(rig.make());
    viewer->show();
    ASSERT_TRUE(waitUntil([&] { return viewer->isStartupDone(); }));
    // Reading works again, but the model still has no points. The health view is therefore in its
    // empty state, which offers the record button used below.
    rig.history.failFetch = false;
    viewer->model().setViewMode(BatteryHistoryViewMode::healthDegradation);
    QAbstractButton* record = viewer->healthView()->recordButton();
    ASSERT_TRUE(record);
    record->click();
    EXPECT_FALSE(record->isEnabled());
    // Both buttons start the same recording, so one under way has to disable both, not just the
    // one pressed.
    EXPECT_FALSE(viewer->recordNowButton()->isEnabled());
    // click() on a disabled button does nothing. The count below stays at one for that reason.
    record->click();
    EXPECT_EQ(rig.history.records, 1);
    rig.history.heldRecords.front()->finish();
    ASSERT_TRUE(waitUntil([&] { return !viewer->model().isRecording(); }));
    EXPECT_TRUE(viewer->recordNowButton()->isEnabled());
}

TEST(BatteryHistoryViewer, ARecordingThatAddsNothingSaysWhy)
{
    ViewerRig rig;
    // Just the reason, without a capital or a full stop. The viewer puts it into its own sentence,
    // as the text expected below shows.
    rig.history.recordFails = QStringLiteral("this computer reports no battery");
    ColorSchemeSource scheme(ColorScheme::dark);
    BatteryHistoryWindow window([&rig] { return rig.make(); }, scheme);
    BatteryHistoryViewer* viewer = window.viewer();
    window.resize(680, 600);
    window.show();
    // The start-up's own record into the empty history fails the same way.
    ASSERT_TRUE(waitUntil([&] { return viewer->isStartupDone(); }));
    const QString why = QStringLiteral("Could not record the battery: this computer reports no battery.");
    EXPECT_EQ(viewer->recordFailureNote(), why);

    viewer->model().setViewMode(BatteryHistoryViewMode::healthDegradation);
    QAbstractButton* recordCurrentState = viewer->healthView()->recordButton();
    ASSERT_TRUE(recordCurrentState);
    recordCurrentState->click();
    // Checked before any event is processed: the note goes as soon as the recording starts, not
    // when it ends.
    EXPECT_TRUE(viewer->recordFailureNote().isEmpty()) << "a new recording clears the old reason";
    ASSERT_TRUE(waitUntil([&] { return !viewer->model().isRecording(); }));
    EXPECT_EQ(viewer->recordFailureNote(), why);
    // One request from start-up and one from the button. A failed recording adds no point, so the
    // empty view and its button are still there for the second.
    EXPECT_EQ(rig.history.records, 2);
    test::saveScreenshot(&window, QStringLiteral("battery-history-record-failed"));

    rig.history.recordFails.reset();
    rig.history.nextRecord = record(30, 96.4, 12, local, localModel);
    viewer->recordNowButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !viewer->model().isRecording(); }));
    EXPECT_TRUE(viewer->recordFailureNote().isEmpty());
    EXPECT_EQ(viewer->model().points().size(), 1);
}

TEST(DeviceStatusCard, ThisComputersBatteryOrAnEmptyRing)
{
    ViewerRig rig;
    auto model = rig.history.make();
    DeviceStatusCard card(*model, *rig.chargeLimit);

    // Diagnostics without a battery sample: the ring and the title say there is no battery, while
    // the tiles still show what the diagnostics report.
    card.setSnapshot(snapshotWith(std::nullopt, laptopDiagnostics()));
    EXPECT_EQ(card.ringText(), QStringLiteral("No battery"));
    EXPECT_FALSE(card.ringLevel());
    EXPECT_EQ(card.title(), QStringLiteral("No Battery"));
    EXPECT_TRUE(card.lines().isEmpty());
    EXPECT_EQ(card.tiles(), (QList<QPair<QString, QString>>{{"Cycles", "412"}, {"Health", "87.6%"}, {"Temp", "31.4°C"}, {"Voltage", "11.80V"}}));

    BatterySample full = laptopSample();
    // Full is told from the level here, and the ring gets it as a percentage: 1.0 becomes 100.
    full.level = 1.0;
    full.timeRemaining.reset();
    card.setSnapshot(snapshotWith(full));
    EXPECT_EQ(card.title(), QStringLiteral("Fully Charged"));
    EXPECT_EQ(card.ringLevel(), 100);
    // This snapshot has no diagnostics, and those of the snapshot before it are not kept.
    EXPECT_TRUE(card.tiles().isEmpty());

    // Plugged in with the alert off: the time goes to full.
    card.setSnapshot(snapshotWith(charging(0.62)));
    EXPECT_EQ(card.title(), QStringLiteral("Charging"));
    EXPECT_EQ(card.lines(), (QStringList{"1h 35m to full", "Power: +31.2 W"}));
    // No new snapshot follows. The card reacts to the controller and words its lines anew: 18 of
    // the 38 points to full lie below 80%, so 95 × 18/38 gives 45 minutes.
    rig.chargeLimit->setEnabled(true);
    EXPECT_EQ(card.lines().front(), QStringLiteral("45m to 80% (full in 1h 35m)"));
}

TEST(ChargeLimitCard, TheSwitchShowsTheTargetsAndWritesTheController)
{
    ViewerRig rig;
    ChargeLimitCard card(*rig.chargeLimit, {});
    card.show();
    EXPECT_FALSE(card.toggle()->isChecked());
    EXPECT_FALSE(card.targetPicker()->isVisibleTo(&card));
    EXPECT_FALSE(card.explanation()->isVisibleTo(&card));

    card.toggle()->click();
    EXPECT_TRUE(rig.chargeLimit->isEnabled());
    EXPECT_TRUE(card.targetPicker()->isVisibleTo(&card));
    EXPECT_EQ(card.targetPicker()->selectedIndex(), 0);
    EXPECT_TRUE(card.explanation()->text().contains(QStringLiteral("reaches 80%")));

    // The picker's signal is sent directly instead of clicking a segment. Index 0 stood for 80
    // above, and index 3 is 100.
    emit card.targetPicker()->picked(3);
    EXPECT_EQ(rig.chargeLimit->targetLimit(), 100);
    EXPECT_EQ(rig.settings.integer(QString::fromLatin1(ChargeLimitController::targetKey)), 100);
    EXPECT_TRUE(card.explanation()->text().contains(QStringLiteral("reaches 100%")));

    // 95 is not one of the targets on offer, so no segment is selected, yet the explanation still
    // names the value in force.
    rig.chargeLimit->setTargetLimit(95); // set elsewhere
    EXPECT_EQ(card.targetPicker()->selectedIndex(), -1);
    EXPECT_TRUE(card.explanation()->text().contains(QStringLiteral("reaches 95%")));
}

TEST(ChargeAlertPermissionNotice, ShowsOnlyWhileAnAlertIsOnAndNotificationsAreRefused)
{
    ViewerRig rig;
    rig.notifier->status = UserNotificationAuthorizationStatus::denied;
    // The charge-limit alert is off in new settings, so with this one off too no alert could be
    // blocked and the notice has to stay hidden.
    rig.chargeLimit->setLowBatteryAlertEnabled(false);
    int opened = 0;
    QWidget host;
    // The host owns the notice. The callback counts its calls and returns true, as if the settings
    // had been opened.
    auto* notice = new ChargeAlertPermissionNotice(*rig.chargeLimit, [&] { return ++opened > 0; }, &host);
    host.show();
    // The answer arrives later, hence the wait. Without it the hidden notice below could merely
    // mean that the refusal is not known yet.
    rig.chargeLimit->refreshNotificationAuthorization();
    ASSERT_TRUE(waitUntil([&] { return rig.chargeLimit->notificationsBlocked(); }));
    EXPECT_FALSE(notice->isVisibleTo(&host)) << "both alerts are off";

    rig.chargeLimit->setLowBatteryAlertEnabled(true);
    EXPECT_TRUE(notice->isVisibleTo(&host));
    notice->settingsButton()->click();
    EXPECT_EQ(opened, 1);
    rig.chargeLimit->setLowBatteryAlertEnabled(false);
    EXPECT_FALSE(notice->isVisibleTo(&host));

    // A status not asked yet is not a refusal; showing re-reads it.
    rig.chargeLimit->setEnabled(true);
    ASSERT_TRUE(notice->isVisibleTo(&host));
    rig.notifier->status = UserNotificationAuthorizationStatus::notDetermined;
    // Hiding and showing again is what makes the notice ask for the status. Changing the fake
    // notifier alone would go unnoticed.
    notice->hide();
    notice->show();
    ASSERT_TRUE(waitUntil([&] { return !rig.chargeLimit->notificationsBlocked(); }));
    EXPECT_FALSE(notice->isVisibleTo(&host));

    ChargeAlertPermissionNotice withoutSettings(*rig.chargeLimit, {});
    EXPECT_FALSE(withoutSettings.settingsButton()) << "a desktop without notification settings gets no button";
}

TEST(BatteryHistoryChart, EmptyBaselineAndLineStatesAndAnAxisThatLastsAsLongAsTheChart)
{
    ViewerRig::EnglishNumbers english;
    BatteryHistoryChart chart;
    EXPECT_FALSE(chart.axisPicker());
    EXPECT_FALSE(chart.plot());
    ASSERT_TRUE(chart.findChild<MetricUnavailable*>());
    EXPECT_EQ(chart.findChild<MetricUnavailable*>()->message(), QStringLiteral("No battery records yet"));

    // More than 100% of the design capacity: the label is held at 100.0%, while the plotted mark
    // keeps its real height.
    const BatteryHistoryPoint first = record(1, 112.0, 230, local, localModel);
    chart.setPoints({first});
    // One record gives a baseline without a choice of axis. The picker comes with the second
    // record.
    EXPECT_FALSE(chart.axisPicker());
    ASSERT_TRUE(chart.plot());
    EXPECT_EQ(BatteryHistoryChart::baselineLabel(first), QStringLiteral("Current Health: 100.0% · Cycle 230"));
    // The chart is not shown, so it gets its size here for the mark positions to be worked out.
    chart.resize(400, 220);
    const QRectF plot = chart.plot()->plotRect();
    // Widget coordinates grow downwards, so a smaller y lies higher than the plot's upper edge.
    EXPECT_LT(chart.plot()->markPositions().front().y(), plot.top()) << "above the scale's top: the scale does not widen";

    chart.setPoints({record(2, 90, 300, local, localModel), first});
    ASSERT_TRUE(chart.axisPicker());
    EXPECT_EQ(chart.axisPicker()->selectedIndex(), 0);
    emit chart.axisPicker()->picked(1);
    EXPECT_EQ(chart.axis(), healthPlot::Axis::cycleCount);
    chart.setPoints({record(3, 89, 300, local, localModel), record(2, 90, 300, local, localModel), first});
    EXPECT_EQ(chart.axisPicker()->selectedIndex(), 1) << "the axis stays while the chart does";
    const QList<QPointF> marks = chart.plot()->markPositions();
    EXPECT_DOUBLE_EQ(marks[0].x(), marks[1].x()) << "same cycle count, same place";

    // The axis belongs to one chart and is not stored, so a new chart starts with dates although
    // the other one shows cycles.
    BatteryHistoryChart again({record(2, 90, 300, local, localModel), first});
    EXPECT_EQ(again.axis(), healthPlot::Axis::date);
}

TEST(MonthlyBatterySummaryTable, RowsPerMonthOrAOneLineNote)
{
    // The thousands separator in "1,412" comes from the kit's locale, so the test fixes it to US
    // English.
    ViewerRig::EnglishNumbers english;
    // Without data the table is a single row with a single cell, and the header row is left out as
    // well.
    EXPECT_EQ(MonthlyBatterySummaryTable({}).rowTexts(), QList<QStringList>{{"Not enough data yet for a monthly summary"}});
    const Date march = Date::fromDateTime(QDateTime(QDate(2026, 3, 1), QTime(0, 0), QTimeZone::utc()));
    const QList<QStringList> rows = MonthlyBatterySummaryTable({MonthlyBatterySummary(march, 100.4, 1412)}).rowTexts();
    // The header and the one month. An average of 100.4 is held at 100.0%, like the chart's label.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{"Period", "Avg. Health", "Cycles"}));
    EXPECT_EQ(rows[1][1], QStringLiteral("100.0%"));
    EXPECT_EQ(rows[1][2], QStringLiteral("1,412"));
}

TEST(BatteryHistoryViewer, ScreenshotsOfBothViews)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            // A new rig for each colour scheme, so the mode and the filter chosen for one set of
            // shots do not carry over to the next.
            ViewerRig rig;
            rig.history.history = fixtureHistory();
            rig.history.store.recordSession(session(20, 22, 80, QStringLiteral("LOCAL-ID"), local, localModel));
            BatteryChargeSessionPoint estimated = session(26, 35, 100, QStringLiteral("LOCAL-ID"), local, localModel);
            // A session whose start was not observed, next to an ordinary one, so that the sheet
            // shows both kinds of row.
            estimated.startObserved = false;
            estimated.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
            rig.history.store.recordSession(estimated);
            rig.chargeLimit->setEnabled(true);
            auto* viewer = rig.make();
            ViewShot shot(viewer, {680, 1100}, scheme);
            ASSERT_TRUE(waitUntil([&] { return viewer->isStartupDone(); }));
            // Rebuilt sections are laid out and shown by posted events: let them through.
            const auto settled = [&]() -> const ViewShot& {
                // Handling one posted event may post another, such as a layout after a rebuild, so
                // a single pass might catch the view half done.
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::processEvents();
                return shot;
            };
            viewer->setSnapshot(snapshotWith(charging(0.71), laptopDiagnostics()));
            sheet.add(QStringLiteral("charge sessions"), settled());
            viewer->modeButtons()[1]->click();
            sheet.add(QStringLiteral("battery health"), settled());
            // The filter is set on the model instead of through a chip. The mode stays on battery
            // health, where the synced device has a record to show.
            viewer->model().setSelectedFilter(QStringLiteral("studio"));
            sheet.add(QStringLiteral("synced device"), settled());
            sheet.newRow();
        }
        // Each scheme already ends its own row, so this second call sets one language apart from
        // the next.
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("battery-history-window.png"))));
}
