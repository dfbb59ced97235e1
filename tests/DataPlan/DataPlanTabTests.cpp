// The data-plan screen: its figures as a pure function of the plan, the
// stored usage and the moment; the loads that run the plan-limit check and
// republish the widget's snapshot; its notices; and a contact sheet of its
// states.
#include "tests/DataPlan/DataPlanScreenFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/DataPlan/DataPlanSettingsView.h"
#include "Quorvel/Parts/NetworkUsageChart.h"

#include "QuorvelWidgets/Views/RingGauge.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Checks the data-plan screen from its arithmetic outward. The DataPlanTabFigures tests call make
// with a fixed plan, days, moment and zone, so they need neither a store nor an event loop. The
// DataPlanTab tests build a model or a whole view from DataPlanScreenFixture, set its usage before
// the load that should see it, and follow the result into the store, the notifier, the widget's
// file and the visible texts. Loads, publications and permission answers finish later, so the
// tests wait for a condition before asserting what depends on them.
const QString limitNotice = QStringLiteral("Data Plan Limit Reached");
const QString warningNotice = QStringLiteral("80% of Data Plan Used");

// Keeps the order of delivery, so comparing the whole list also checks which notice came first.
QStringList deliveredTitles(const FakeUserNotifier& notices)
{
    QStringList out;
    for (const UserNotificationRequest& r : notices.delivered)
        out.append(r.title);
    return out;
}

} // namespace

TEST(DataPlanTabFigures, TheRingFollowsTheShareOfThePlan)
{
    using Hue = DataPlanTabFigures::RingHue;
    const QTimeZone zone("Europe/Berlin");
    // A fixed moment in a fixed zone keeps day and cycle boundaries the same on any machine.
    const Date now = dataPlanLocal(zone, 2024, 3, 20, 15);
    struct Case {
        double fraction;
        Hue hue;
        double ring;
        double used;
        const char* label;
    };
    // The hue is green below 0.8, orange from 0.8 and red from 1. Three limits apply separately:
    // the ring stops at 1, the label at 100% and the used fraction at 1.5. So 1.3 keeps its used
    // fraction under a full ring, while 4.0 is cut to 1.5.
    const Case cases[] = {
        {0.0, Hue::green, 0.0, 0.0, "0%"},   {0.5, Hue::green, 0.5, 0.5, "50%"},     {0.79, Hue::green, 0.79, 0.79, "79%"},
        {0.8, Hue::orange, 0.8, 0.8, "80%"}, {0.99, Hue::orange, 0.99, 0.99, "99%"}, {1.0, Hue::red, 1.0, 1.0, "100%"},
        {1.3, Hue::red, 1.0, 1.3, "100%"},   {4.0, Hue::red, 1.0, 1.5, "100%"},
    };
    const DataPlanPreferences plan(10, 1, false, false, std::nullopt);
    for (const Case& c : cases) {
        // Bytes are whole, so the share can be off by half a byte. Against 10 GiB that is about
        // 5e-11, well inside the tolerance of 1e-9. The boundary case is exact: 0.8 of 10 GiB is 8
        // GiB.
        const qint64 used = qint64(std::llround(c.fraction * double(plan.planSizeBytes())));
        const DataPlanTabFigures f = DataPlanTabFigures::make(plan, {dataPlanDay(zone, 2024, 3, 20, used)}, now, zone);
        EXPECT_EQ(f.ringHue, c.hue) << c.fraction;
        EXPECT_NEAR(f.ringFraction, c.ring, 1e-9) << c.fraction;
        EXPECT_NEAR(f.usedFraction, c.used, 1e-9) << c.fraction;
        EXPECT_EQ(f.centerLabel, QString::fromLatin1(c.label)) << c.fraction;
    }
    // A plan under one byte, or use that is not there, reads 0.
    EXPECT_EQ(DataPlanTabFigures::fractionOf(5 * gib, 0), 0);
    EXPECT_EQ(DataPlanTabFigures::fractionOf(-5, 10), 0);
    // The most extreme ratio the types allow still ends at the cap, so neither the division nor a
    // conversion may overflow on the way.
    EXPECT_EQ(DataPlanTabFigures::fractionOf(std::numeric_limits<qint64>::max(), 1), 1.5);
    // The same zero-size rule seen through make: 1 GiB used against a plan of 0 must not divide by
    // zero or turn the label into nonsense.
    const DataPlanTabFigures empty =
        DataPlanTabFigures::make(DataPlanPreferences(0, 1, false, false, std::nullopt), {dataPlanDay(zone, 2024, 3, 20, gib)},
                                 now, zone);
    EXPECT_EQ(empty.usedFraction, 0);
    EXPECT_EQ(empty.centerLabel, QStringLiteral("0%"));
}

TEST(DataPlanTabFigures, TheProjectionReadsTheDaysLeftAtTheRecentRate)
{
    const QTimeZone zone("Europe/Berlin");
    const Date now = dataPlanLocal(zone, 2024, 3, 20, 15);
    struct Case {
        const char* name;
        double planGB;
        qint64 startDay;
        QList<DailyNetworkUsagePoint> days;
        std::optional<qint64> projected;
        const char* line;
    };
    // The rate comes from recent days, and the days left are rounded up. With 19 GiB the rate is 9
    // / 3 = 3 a day, not 9 / 7, and 10 / 3 = 3.33 becomes 4. With 7 GiB, 6 are used and the last
    // one lasts under a day, giving 1 and the singular wording. The use on 2 March lies inside the
    // cycle but outside the last 7 days, so there is no rate and no line, even though the plan is
    // exceeded.
    const Case cases[] = {
        {"nothing recorded", 20, 1, {}, std::nullopt, nullptr},
        {"over the plan with recent use", 2, 1, {dataPlanDay(zone, 2024, 3, 19, 3 * gib)}, 0,
         "You may exceed your plan today at this rate."},
        {"over the plan with no use in the last 7 days", 2, 1, {dataPlanDay(zone, 2024, 3, 2, 3 * gib)}, std::nullopt, nullptr},
        // 19 GiB, 9 used since the 18th: 10 left at 3 a day.
        {"ten left at three a day", 19, 18,
         {dataPlanDay(zone, 2024, 3, 18, 3 * gib), dataPlanDay(zone, 2024, 3, 19, 3 * gib), dataPlanDay(zone, 2024, 3, 20, 3 * gib)},
         4, "At this rate, you'll reach your limit in about 4 days."},
        {"one day left", 7, 18, {dataPlanDay(zone, 2024, 3, 19, 3 * gib), dataPlanDay(zone, 2024, 3, 20, 3 * gib)}, 1,
         "At this rate, you'll reach your limit in about 1 day."},
    };
    for (const Case& c : cases) {
        const DataPlanTabFigures f =
            DataPlanTabFigures::make(DataPlanPreferences(c.planGB, c.startDay, false, false, std::nullopt), c.days, now, zone);
        EXPECT_EQ(f.projectedDaysUntilLimit, c.projected) << c.name;
        // A null line in the table means that no line at all is expected, which differs from an
        // empty one.
        EXPECT_EQ(f.projectionLine, c.line ? std::optional<QString>(QString::fromUtf8(c.line)) : std::nullopt) << c.name;
    }
}

TEST(DataPlanTabFigures, DaysBeforeTheCycleCountNowhereAndTodayCountsEverywhere)
{
    const QTimeZone zone("Europe/Berlin");
    const Date now = dataPlanLocal(zone, 2024, 3, 20, 15);
    // The 14th carries 5 GiB so that a cycle starting one day too early shows at once: the total
    // would be 8 GiB instead of 1 + 2 = 3.
    const QList<DailyNetworkUsagePoint> days{dataPlanDay(zone, 2024, 3, 14, 5 * gib, gib),
                                             dataPlanDay(zone, 2024, 3, 15, gib),
                                             dataPlanDay(zone, 2024, 3, 20, 2 * gib)};
    // The cycle starts on the 15th.
    const DataPlanTabFigures f = DataPlanTabFigures::make(DataPlanPreferences(20, 15, false, false, std::nullopt), days, now, zone);
    // The cycle begins at local midnight of its start day, and that day belongs to it.
    EXPECT_EQ(f.cycleStart, dataPlanLocal(zone, 2024, 3, 15));
    EXPECT_EQ(f.cycleUsedBytes, 3 * gib);
    ASSERT_EQ(f.cycleDays.size(), 2);
    EXPECT_EQ(f.cycleDays.first().id, days[1].id);
    EXPECT_EQ(f.cycleDays.last().id, days[2].id);
    EXPECT_EQ(f.usageLine, QStringLiteral("3 GiB of 20 GiB"));
    // Counted in calendar days from 20 March to 15 April: 11 to the end of March and 15 more.
    // Summer time starts in Berlin on 31 March, so one of those days has only 23 hours.
    EXPECT_EQ(f.daysLeftLine, QStringLiteral("26 days left in this cycle"));
    EXPECT_TRUE(f.hasCellularUse);

    // A start day later in the month than today: the cycle began last month.
    // A stored day above 28 is taken as 28.
    const DataPlanTabFigures late = DataPlanTabFigures::make(DataPlanPreferences(20, 25, false, false, std::nullopt), days, now, zone);
    EXPECT_EQ(late.cycleStart, dataPlanLocal(zone, 2024, 2, 25));
    DataPlanPreferences stored(20, 1, false, false, std::nullopt);
    // Set on the field after construction, as the stored day under test is one outside the range.
    stored.billingCycleStartDay = 31;
    // February 2024 has 29 days, so the 28th comes from the limit of 28 and not from the length of
    // the month.
    EXPECT_EQ(DataPlanTabFigures::make(stored, days, now, zone).cycleStart, dataPlanLocal(zone, 2024, 2, 28));

    // Wi-Fi alone is no cellular use.
    const DataPlanTabFigures wifiOnly = DataPlanTabFigures::make(
        DataPlanPreferences(20, 1, false, false, std::nullopt), {dataPlanDay(zone, 2024, 3, 19, 0, 4 * gib)}, now, zone);
    EXPECT_FALSE(wifiOnly.hasCellularUse);
    EXPECT_EQ(wifiOnly.usageLine, QStringLiteral("0 bytes of 20 GiB"));
}

TEST(DataPlanTab, ALoadThatBringsOtherDaysChecksAndPublishesTwice)
{
    DataPlanScreenFixture f;
    f.setPlan(10, true, true);
    // Over the plan: the first check posts the 100 % notice, the second the 80 % one.
    f.usage = {dataPlanDay(f.zone, 2024, 3, 19, 12 * gib)};
    DataPlanTabModel model(f.model());
    // Attached after setPlan, which works because the publication caused by the plan is not made
    // inside that call. It has to be waited for and cleared, or it would be counted with those of
    // the load.
    QSignalSpy published(f.store.get(), &DataPlanPreferencesStore::widgetSnapshotPublished);
    ASSERT_TRUE(waitUntil([&] { return published.count() == 1; })); // the plan's own update
    published.clear();

    const QFuture<void> loaded = model.load();
    // Both conditions are needed, since the future and the second publication need not complete
    // together. Waiting for at least 2 and then checking for exactly 2 makes a surplus one show as
    // a wrong count.
    ASSERT_TRUE(waitUntil([&] { return loaded.isFinished() && published.count() >= 2; }));
    EXPECT_EQ(published.count(), 2);
    ASSERT_TRUE(waitUntil([&] { return f.notices->delivered.size() == 2; }));
    EXPECT_EQ(deliveredTitles(*f.notices), (QStringList{limitNotice, warningNotice}));
    EXPECT_EQ(published.last().first().value<SharedDataPlanSnapshot>().usedCellularBytes, 12 * gib);
    EXPECT_TRUE(QFile::exists(f.container.folder() + QStringLiteral("/shared_data_plan_snapshot.json")));

    // The same days again: one check, one publication.
    published.clear();
    const QFuture<void> again = model.load();
    ASSERT_TRUE(waitUntil([&] { return again.isFinished() && published.count() >= 1; }));
    // One more turn of the event loop gives a second publication the chance to show up before the
    // count is judged.
    QCoreApplication::processEvents();
    EXPECT_EQ(published.count(), 1);
}

TEST(DataPlanTab, WithBothWarningsOffTheNotifierIsLeftAloneButTheWidgetIsPublished)
{
    DataPlanScreenFixture f;
    // 30 GiB is over the fixture's 20 GiB plan, so a check that did run would have something to
    // report.
    f.usage = {dataPlanDay(f.zone, 2024, 3, 19, 30 * gib)};
    DataPlanTabModel model(f.model());
    QSignalSpy published(f.store.get(), &DataPlanPreferencesStore::widgetSnapshotPublished);
    const QFuture<void> loaded = model.load();
    ASSERT_TRUE(waitUntil([&] { return loaded.isFinished() && published.count() == 2; }));
    // Stronger than the empty list below: a check would leave a cycle start behind even if it
    // posted nothing.
    EXPECT_FALSE(f.notifier->lastCycleStart().has_value());
    EXPECT_TRUE(f.notices->delivered.isEmpty());
}

TEST(DataPlanTab, NothingRecordedReadsZeroInAGreenRingAndSaysTheChartIsEmpty)
{
    DataPlanScreenFixture f;
    const auto tab = f.tab();
    tab->resize(480, 900);
    tab->show();
    // isLoading() is also false before a load has begun, so the read count proves that one took
    // place.
    ASSERT_TRUE(waitUntil([&] { return !tab->model().isLoading() && f.usageReads > 0; }));
    EXPECT_EQ(tab->ring()->fraction(), 0);
    // The colour is taken from the view's own environment, so the comparison holds in either
    // colour scheme.
    EXPECT_EQ(tab->ring()->gradient(), QList<QColor>{ViewEnvironment::colors(tab.get()).green});
    EXPECT_EQ(tab->figures().usageLine, QStringLiteral("0 bytes of 20 GiB"));
    EXPECT_EQ(tab->figures().daysLeftLine, QStringLiteral("12 days left in this cycle"));
    EXPECT_TRUE(tab->projectionText().isEmpty());
    EXPECT_TRUE(tab->permissionNoticeText().isEmpty());
    EXPECT_TRUE(tab->notRecordedText().isEmpty());
    EXPECT_EQ(tab->chartPlaceholderText(), QStringLiteral("No cellular use this cycle"));
    // isVisibleTo asks whether the chart would show along with the tab, whatever the state of the
    // window. The chart and its placeholder take each other's place.
    EXPECT_FALSE(tab->chart()->isVisibleTo(tab.get()));
    // A copy of the program that does not record says so.
    const auto second = f.tab(false);
    EXPECT_EQ(second->notRecordedText(),
              QStringLiteral("Another copy of Quorvel records this computer's network use, so its figures are not recorded here."));
}

TEST(DataPlanTab, TheLastFiguresStayDimmedWhileNewOnesLoad)
{
    DataPlanScreenFixture f;
    f.usage = {dataPlanDay(f.zone, 2024, 3, 18, gib), dataPlanDay(f.zone, 2024, 3, 19, gib)};
    {
        const auto first = f.tab();
        first->show();
        ASSERT_TRUE(waitUntil([&] { return first->figures().cycleUsedBytes == 2 * gib; }));
    }
    // Opened again: the days of the last load show at once, while the new load is out.
    f.holdUsage = true;
    f.usage.append(dataPlanDay(f.zone, 2024, 3, 20, gib));
    const auto tab = f.tab();
    tab->show();
    // Checked straight after show(), with no turn of the event loop between: the old figures must
    // be there immediately, not after a first empty display.
    EXPECT_TRUE(tab->model().isLoading());
    EXPECT_EQ(tab->figures().cycleUsedBytes, 2 * gib);
    EXPECT_TRUE(tab->chart()->isVisibleTo(tab.get()));
    f.answerUsage();
    ASSERT_TRUE(waitUntil([&] { return tab->figures().cycleUsedBytes == 3 * gib; }));
    EXPECT_FALSE(tab->model().isLoading());
    EXPECT_EQ(tab->chart()->bars().size(), 3);
}

TEST(DataPlanTab, TheGearOpensTheSettingsAndSavingChangesEveryFigure)
{
    DataPlanScreenFixture f;
    f.usage = {dataPlanDay(f.zone, 2024, 3, 19, 5 * gib)};
    QWidget window;
    window.resize(520, 900);
    // The window owns the tab through the parent link. Both are destroyed before the fixture,
    // which is declared first and supplies what the tab works with.
    auto* tab = new DataPlanTabView(f.model(), f.section(), &window);
    tab->resize(500, 900);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return tab->figures().cycleUsedBytes == 5 * gib; }));
    EXPECT_EQ(tab->figures().centerLabel, QStringLiteral("25%"));

    tab->settingsButton()->click();
    DataPlanSettingsView* sheet = tab->settingsSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(f.guard.isBlocked());
    // Fourteen steps down from 20 leave 6 GiB, chosen so that the 5 GiB used move from 25% to 83%
    // and cross the 80% boundary into orange.
    for (int i = 0; i < 14; ++i)
        sheet->planSizeStepper()->minusButton()->click();
    EXPECT_EQ(sheet->preferences().planSizeGB, 6);
    sheet->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return f.sheets.shownSheets().isEmpty(); }));
    EXPECT_EQ(f.store->preferences().planSizeGB, 6);
    EXPECT_EQ(tab->figures().centerLabel, QStringLiteral("83%"));
    EXPECT_EQ(tab->ring()->gradient(), QList<QColor>{ViewEnvironment::colors(tab).orange});
    // Reads the settings afresh, which shows that the plan was stored and not merely held in the
    // store's memory.
    EXPECT_EQ(DataPlanPreferencesStore::loadPreferences(*f.settings.settings)->planSizeGB, 6);
    // The accessor returns null again once the sheet has closed, so it must not be kept as a
    // lasting pointer.
    EXPECT_EQ(tab->settingsSheet(), nullptr);
}

TEST(DataPlanTab, ARefusedPermissionShowsTheNoticeEvenWhenItArrivesAfterTheSheetClosed)
{
    DataPlanScreenFixture f;
    f.notices->status = UserNotificationAuthorizationStatus::denied;
    QWidget window;
    window.resize(520, 900);
    auto* tab = new DataPlanTabView(f.model(), f.section(), &window);
    window.show();
    tab->settingsButton()->click();
    DataPlanSettingsView* sheet = tab->settingsSheet();
    ASSERT_NE(sheet, nullptr);
    // Sends the question off; its answer is still under way when Cancel is clicked. The reply
    // therefore has to be tied to the screen, because one tied to the sheet would be lost with it.
    sheet->warnAt80Switch()->click();
    // Cancelled before the answer comes: nothing is saved, the answer still reaches the screen.
    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !tab->permissionNoticeText().isEmpty(); }));
    EXPECT_EQ(tab->permissionNoticeText(), QStringLiteral("Notifications are disabled for Quorvel — enable them in "
                                                          "Settings to get plan-limit alerts."));
    // Refused permission and a cancelled edit are separate matters: the notice appears, yet the
    // switch's new state is not stored.
    EXPECT_FALSE(f.store->preferences().warnAt80Percent);
    EXPECT_TRUE(f.sheets.shownSheets().isEmpty());

    // An answer that comes after the screen has gone reaches nothing.
    tab->settingsButton()->click();
    tab->settingsSheet()->warnAt100Switch()->click();
    // Deleting the tab by hand is allowed although the window is its parent, since a QObject
    // leaves its parent's list on destruction. The open sheet has to go with it, and the pending
    // answer must not touch the deleted view.
    delete tab;
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.sheets.shownSheets().isEmpty());
}

TEST(DataPlanTab, WithoutAModemOrAPlanOfTheUsersNoPlanIsMadeUp)
{
    const QString noModem = QStringLiteral("This computer has no mobile broadband");
    const QString notYetKnown = QStringLiteral("No data plan set up");
    struct Case {
        const char* name;
        // Three states: present, absent, and not looked at yet.
        std::optional<bool> modem;
        bool userPlan;
        QString noPlanText; // empty: the figures show
        QString usageLine;
    };
    // A plan is in force if the user has set one or a modem is known to be present. Unknown
    // hardware counts as no plan, like an absent modem, but gets its own text so that the screen
    // does not claim something not yet found out.
    const Case cases[] = {
        {"no modem, no plan", false, false, noModem, {}},
        {"no modem, a plan set", false, true, {}, QStringLiteral("3 GiB of 8 GiB")},
        {"a modem, no plan", true, false, {}, QStringLiteral("3 GiB of 20 GiB")},
        {"a modem, a plan set", true, true, {}, QStringLiteral("3 GiB of 8 GiB")},
        {"hardware not looked at yet, no plan", std::nullopt, false, notYetKnown, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataPlanScreenFixture f(std::nullopt, 0.3, c.modem);
        if (c.userPlan)
            f.setPlan(8, true, true);
        f.usage = {dataPlanDay(f.zone, 2024, 3, 19, 3 * gib)};
        const auto tab = f.tab();
        tab->resize(480, 900);
        tab->show();
        ASSERT_TRUE(waitUntil([&] { return !tab->model().isLoading() && f.usageReads > 0; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(tab->noPlanText(), c.noPlanText);
        EXPECT_EQ(tab->model().hasPlan(), c.noPlanText.isEmpty());
        EXPECT_EQ(tab->ring()->isVisibleTo(tab.get()), c.noPlanText.isEmpty());
        // With 3 GiB used, a plan shows the chart and therefore no placeholder. Without a plan
        // both are gone, so an empty cycle is not reported for a plan that does not exist.
        EXPECT_EQ(tab->chartPlaceholderText().isEmpty() && !tab->chart()->isVisibleTo(tab.get()), !c.noPlanText.isEmpty());
        EXPECT_EQ(tab->setUpButton()->isVisibleTo(tab.get()), !c.noPlanText.isEmpty());
        if (c.noPlanText.isEmpty())
            EXPECT_EQ(tab->figures().usageLine, c.usageLine);
        // The widget's file holds the plan in force, and is gone without one.
        EXPECT_TRUE(waitUntil([&] {
            return !f.widgets->kinds().isEmpty()
                   && SharedDataPlanSnapshot::read(f.container).has_value() == c.noPlanText.isEmpty();
        }));
        // The user's plan warns at 80 and 100 %: 3 of 8 GiB posts nothing, but the notifier looks at the cycle.
        EXPECT_EQ(f.notifier->lastCycleStart().has_value(), c.userPlan);
    }
}

TEST(DataPlanTab, APlanSetByHandOnAComputerWithoutAModemIsKept)
{
    DataPlanScreenFixture f(std::nullopt, 0.3, false);
    f.usage = {dataPlanDay(f.zone, 2024, 3, 19, 5 * gib)};
    QWidget window;
    window.resize(520, 900);
    auto* tab = new DataPlanTabView(f.model(), f.section(), &window);
    tab->resize(500, 900);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return !tab->model().isLoading() && f.usageReads > 0; }));
    EXPECT_FALSE(tab->noPlanText().isEmpty());
    // The usual values must not be written to the settings unasked, or the next start would take
    // them for the user's own choice.
    EXPECT_FALSE(DataPlanPreferencesStore::loadPreferences(*f.settings.settings).has_value());

    tab->setUpButton()->click();
    DataPlanSettingsView* sheet = tab->settingsSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet starts from the usual values; saving them as they are makes them the user's plan.
    EXPECT_EQ(sheet->preferences().planSizeGB, 20);
    // Nothing was edited, so Save must store the plan even when it equals the starting values.
    // Skipping an unchanged save would leave this user without a plan.
    sheet->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return f.sheets.shownSheets().isEmpty(); }));
    // The sheet closing does not by itself show that the screen has taken over the plan, so that
    // is awaited separately.
    ASSERT_TRUE(waitUntil([&] { return tab->noPlanText().isEmpty(); }));
    EXPECT_EQ(tab->figures().usageLine, QStringLiteral("5 GiB of 20 GiB"));
    EXPECT_TRUE(tab->ring()->isVisibleTo(tab));
    ASSERT_TRUE(waitUntil([&] { return SharedDataPlanSnapshot::read(f.container).has_value(); }));
    EXPECT_EQ(SharedDataPlanSnapshot::read(f.container)->planSizeGB, 20);

    // Next launch, still without a modem: the stored plan is the user's.
    DataPlanPreferencesStore::Dependencies again;
    again.dailyTotals = [](int) { return QtFuture::makeReadyFuture(QList<DailyNetworkUsagePoint>{}); };
    again.clock = [&f] { return f.now; };
    again.calendar = [&f] { return f.zone; };
    again.mobileBroadband = false;
    DataPlanPreferencesStore relaunched(*f.settings.settings, again);
    EXPECT_TRUE(relaunched.isUserPlan());
    ASSERT_TRUE(relaunched.plan().has_value());
    EXPECT_EQ(relaunched.plan()->planSizeGB, 20);
}

TEST(DataPlanTab, AModemFoundOrGoneChangesTheScreenAndTheWidgetFile)
{
    // Starts with the hardware unknown and no plan stored, so the modem's state alone decides
    // whether there is a plan.
    DataPlanScreenFixture f(std::nullopt, 0.3, std::nullopt);
    const auto tab = f.tab();
    tab->show();
    ASSERT_TRUE(waitUntil([&] { return !tab->model().isLoading() && f.usageReads > 0; }));
    // The tab's own load may still be publishing; only what follows a change is counted.
    QSignalSpy changed(f.store.get(), &DataPlanPreferencesStore::preferencesChanged);
    QSignalSpy published(f.store.get(), &DataPlanPreferencesStore::widgetSnapshotPublished);
    QSignalSpy withdrawn(f.store.get(), &DataPlanPreferencesStore::widgetSnapshotWithdrawn);
    f.store->setMobileBroadband(true);
    // The change is signalled inside the call, so no wait is needed; the publication and the file
    // follow later.
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(waitUntil([&] {
        return published.count() > 0 && SharedDataPlanSnapshot::read(f.container).has_value();
    }));
    EXPECT_TRUE(tab->noPlanText().isEmpty());
    f.store->setMobileBroadband(true); // nothing new: no change
    EXPECT_EQ(changed.count(), 1);
    // Losing the modem takes away the plan that rested on it. The file has to be removed too, or
    // the widget would go on showing a plan no longer in force.
    f.store->setMobileBroadband(false);
    EXPECT_EQ(changed.count(), 2);
    // Checks both the signal and the file, so neither an announcement without a removal nor a
    // silent removal passes.
    ASSERT_TRUE(waitUntil([&] {
        return withdrawn.count() > 0 && !SharedDataPlanSnapshot::read(f.container).has_value();
    }));
    EXPECT_EQ(tab->noPlanText(), QStringLiteral("This computer has no mobile broadband"));
}

TEST(DataPlanTab, ContactSheet)
{
    ContactSheet contact;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        struct State {
            const char* caption;
            qint64 used;
            bool denied;
        };
        const State states[] = {{"nothing recorded", 0, false}, {"half the plan", 10 * gib, false},
                                {"over the plan", 26 * gib, false}, {"notices refused", 17 * gib, true},
                                {"no modem, no plan", 0, false}};
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (const State& s : states) {
                // The last state is picked out by its caption. QByteArray compares the characters,
                // where two plain char pointers would compare addresses; a changed caption must be
                // changed here as well.
                DataPlanScreenFixture f(std::nullopt, 0.3, QByteArray(s.caption) != "no modem, no plan");
                // The last day takes what integer division leaves over, so the three days add up
                // exactly to the intended use: 10 would split into 3, 3 and 4. With no use the
                // list stays empty, which gives the state with nothing recorded.
                if (s.used > 0)
                    f.usage = {dataPlanDay(f.zone, 2024, 3, 15, s.used / 3), dataPlanDay(f.zone, 2024, 3, 18, s.used / 3),
                               dataPlanDay(f.zone, 2024, 3, 20, s.used - 2 * (s.used / 3), gib)};
                auto* tab = new DataPlanTabView(f.model(), f.section());
                ViewShot shot(tab, QSize(500, 820), scheme);
                // Reported straight to the model, which spares the picture a trip through the
                // sheet and the notifier.
                if (s.denied)
                    tab->model().reportPermissionDenied();
                // The load has finished and any refusal has been reported before the shot is
                // added, so the caption matches the state.
                ASSERT_TRUE(waitUntil([&] { return f.usageReads > 0 && !tab->model().isLoading(); }));
                QCoreApplication::processEvents();
                contact.add(QString::fromLatin1(s.caption), shot);
            }
            contact.newRow();
        }
        contact.newRow();
    }
    EXPECT_FALSE(contact.save(QStringLiteral("data-plan-tab.png")).isEmpty());
}
