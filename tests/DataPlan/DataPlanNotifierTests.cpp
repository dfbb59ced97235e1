/*
 * Checks which notices DataPlanNotifier posts as the used share of a data plan changes, using real
 * temporary settings and a fake notification service that records what it is given. Tests call
 * evaluate() with a cycle start, two switches and a fraction, then compare the recorded titles.
 * What was already posted belongs to a cycle and is kept in the settings, so several tests rebuild
 * the notifier on the same storage to show what survives. The last test covers the permission
 * request, whose answer arrives through a future.
 */
#include "Quorvel/DataPlan/DataPlanNotifier.h"

#include "QuorvelKit/Stores/BillingCycle.h"
#include "tests/DataPlan/DataPlanTestSupport.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <limits>

using namespace quorvel;
using quorvel::test::TempSettings;
using quorvel::test::waitUntil;

namespace {

const QString limitTitle = QStringLiteral("Data Plan Limit Reached");
const QString warningTitle = QStringLiteral("80% of Data Plan Used");

// The member order matters: the notifier's initializer calls make(), which uses the settings, the
// fake and the zone, so those three must be declared before it.
struct NotifierFixture {
    TempSettings settings;
    std::shared_ptr<FakeUserNotifier> fake = std::make_shared<FakeUserNotifier>();
    QTimeZone zone{"Europe/Berlin"};
    std::unique_ptr<DataPlanNotifier> notifier = make();

    std::unique_ptr<DataPlanNotifier> make()
    {
        // The zone is passed as a function that reads the fixture's member, so a test can move the
        // user to another zone without rebuilding the notifier.
        return std::make_unique<DataPlanNotifier>(
            *settings.settings, DataPlanNotifier::Dependencies{fake, [this] { return zone; }});
    }
    // The program quits and starts again.
    void relaunch()
    {
        // The old notifier goes before its settings are reopened, so whatever the new one knows
        // has to come from storage. The fake stays, and its list of deliveries keeps growing
        // across relaunches.
        notifier.reset();
        settings.reopen();
        notifier = make();
    }
    Date cycle(int month, int startDay = 1) const
    {
        // Noon on the 15th serves as "now", so start day 1 gives the 1st of that month and start
        // day 10 gives the 10th. A start day after the 15th would give a date in the month before.
        // The zone is read at the moment of the call.
        return BillingCycle::currentCycleStart(startDay, Date::fromDateTime(QDateTime(QDate(2024, month, 15), QTime(12, 0), zone)),
                                               zone);
    }
    QStringList titles() const
    {
        QStringList out;
        for (const UserNotificationRequest& r : fake->delivered)
            out.append(r.title);
        return out;
    }
};

} // namespace

TEST(DataPlanNotifier, PostsEachNoticeOncePerCycle)
{
    struct Step {
        double fraction;
        QStringList posted; // titles posted by this evaluation
    };
    struct Case {
        const char* name;
        bool warnAt80;
        bool warnAt100;
        QList<Step> steps;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One evaluation posts at most one notice, and the limit goes first. Jumping from 0.1 to 1.2
    // therefore gives the limit notice, the next evaluation at 1.2 gives the 80% notice, and 1.3
    // gives nothing. Both thresholds are inclusive: 0.8 and 1.0 already post.
    const QList<Case> cases = {
        {"rising past 80 then 100", true, true,
         {{0.5, {}}, {0.79, {}}, {0.8, {warningTitle}}, {0.95, {}}, {1.0, {limitTitle}}, {1.4, {}}}},
        {"jumping straight to 100", true, true, {{0.1, {}}, {1.2, {limitTitle}}, {1.2, {warningTitle}}, {1.3, {}}}},
        {"only 80 on, beyond the plan", true, false, {{1.5, {warningTitle}}, {2.0, {}}}},
        {"only 100 on, between 80 and 100", false, true, {{0.85, {}}, {0.999, {}}, {1.0, {limitTitle}}}},
        {"both off", false, false, {{0.9, {}}, {3.0, {}}}},
        {"not a number", true, true, {{nan, {}}, {std::numeric_limits<double>::infinity(), {limitTitle}}}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps one case's posted notices from silencing the next.
        NotifierFixture f;
        for (const Step& step : c.steps) {
            // The count before the call lets mid() pick out just the titles this step added.
            const qsizetype before = f.fake->delivered.size();
            f.notifier->evaluate(f.cycle(3), c.warnAt80, c.warnAt100, step.fraction);
            EXPECT_EQ(f.titles().mid(before), step.posted) << c.name << " at " << step.fraction;
        }
    }
}

TEST(DataPlanNotifier, NoticesSayWhatHappenedWithTheDefaultSoundAndFreshIdentifiers)
{
    NotifierFixture f;
    // Two evaluations are needed for two notices, and their rising fractions fix the order: the
    // warning first, then the limit.
    f.notifier->evaluate(f.cycle(3), true, true, 0.9);
    f.notifier->evaluate(f.cycle(3), true, true, 1.0);
    ASSERT_EQ(f.fake->delivered.size(), 2);
    const UserNotificationRequest& warning = f.fake->delivered[0];
    const UserNotificationRequest& limit = f.fake->delivered[1];
    EXPECT_EQ(warning.body, QStringLiteral("You're approaching your cellular data limit for this billing cycle."));
    EXPECT_EQ(limit.body, QStringLiteral("You've used 100% of your cellular data plan for this billing cycle."));
    // Upper-case hexadecimal digits and no braces, whereas QUuid's own toString() writes lower
    // case.
    const QRegularExpression upperUuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    for (const UserNotificationRequest& r : f.fake->delivered) {
        EXPECT_TRUE(upperUuid.match(r.identifier).hasMatch()) << r.identifier.toStdString();
        EXPECT_TRUE(r.playsDefaultSound);
    }
    EXPECT_NE(warning.identifier, limit.identifier);
}

TEST(DataPlanNotifier, ARelaunchOrAnotherTimeZoneRepeatsNothingWhileANewCycleRearms)
{
    NotifierFixture f;
    f.notifier->evaluate(f.cycle(3), true, true, 0.9);
    EXPECT_EQ(f.titles(), QStringList{warningTitle});

    // The program starts again in the middle of the cycle.
    f.relaunch();
    // This notifier has not evaluated anything yet, so the flag can only have come from the
    // settings.
    EXPECT_TRUE(f.notifier->notified80());
    f.notifier->evaluate(f.cycle(3), true, true, 0.95);
    EXPECT_EQ(f.titles(), QStringList{warningTitle});

    // The user flies to Tokyo: the cycle starts at midnight there now, an
    // instant eight hours earlier, but on the same calendar date.
    f.zone = QTimeZone("Asia/Tokyo");
    // Without time-zone data the zone would be invalid and the comparison of instants below would
    // mean nothing.
    ASSERT_TRUE(f.zone.isValid());
    const Date tokyoStart = f.cycle(3);
    // cycle() reads the fixture's zone, so the zone goes back to Berlin for one comparison. It
    // proves that the two starts of 1 March are different instants, without which the next
    // evaluation would not test the calendar-date rule.
    f.zone = QTimeZone("Europe/Berlin");
    ASSERT_NE(tokyoStart, f.cycle(3));
    f.zone = QTimeZone("Asia/Tokyo");
    f.notifier->evaluate(tokyoStart, true, true, 0.97);
    EXPECT_EQ(f.titles(), QStringList{warningTitle});
    // The 80% notice already came in Berlin, so crossing 100% adds the limit notice alone.
    f.notifier->evaluate(tokyoStart, true, true, 1.1);
    EXPECT_EQ(f.titles(), (QStringList{warningTitle, limitTitle}));
    f.relaunch();
    f.notifier->evaluate(tokyoStart, true, true, 1.1);
    EXPECT_EQ(f.fake->delivered.size(), 2);

    // The next cycle: both notices may come again.
    f.notifier->evaluate(f.cycle(4), true, true, 0.3);
    EXPECT_FALSE(f.notifier->notified80());
    EXPECT_FALSE(f.notifier->notified100());
    EXPECT_EQ(f.notifier->lastCycleStart(), QDate(2024, 4, 1));
    // Both notices are due again at 1.0, and it takes two calls to get them: the limit, then the
    // warning.
    f.notifier->evaluate(f.cycle(4), true, true, 1.0);
    f.notifier->evaluate(f.cycle(4), true, true, 1.0);
    EXPECT_EQ(f.titles(), (QStringList{warningTitle, limitTitle, limitTitle, warningTitle}));

    // The user moves the start day: the cycle start moves, and so it is a new cycle.
    f.notifier->evaluate(f.cycle(4, 10), true, true, 1.0);
    EXPECT_EQ(f.titles().size(), 5);
}

TEST(DataPlanNotifier, AStateThatDoesNotReadBackStartsAfresh)
{
    // One bad field discards the whole state. Month 13 is no date and "yes" is no boolean, and
    // though both blobs say notified100 is true, the limit notice must still be posted.
    const QByteArray blobs[] = {"garbage", R"({"cycleStart":"2024-13-01","notified80":true,"notified100":true})",
                                R"({"cycleStart":"2024-03-01","notified80":"yes","notified100":true})", "[]"};
    for (const QByteArray& blob : blobs) {
        NotifierFixture f;
        f.settings.settings->setValue(QStringLiteral("dataPlanNotifierState"), blob);
        // The blob was stored behind a running notifier, so it takes a relaunch to have it read.
        f.relaunch();
        EXPECT_FALSE(f.notifier->lastCycleStart()) << blob.constData();
        f.notifier->evaluate(f.cycle(3), true, true, 1.0);
        EXPECT_EQ(f.titles(), QStringList{limitTitle}) << blob.constData();
    }
}

TEST(DataPlanNotifier, AsksForPermissionOnlyWhileTheChoiceIsOpen)
{
    using Status = UserNotificationAuthorizationStatus;
    struct Case {
        const char* name;
        Status status;
        bool grants;
        std::optional<QString> error;
        bool allowed;
        int prompts;
    };
    // The denied and ephemeral rows leave the fake willing to grant, so an unwanted prompt would
    // show in the count. An error outweighs a grant: the failing row grants, yet the answer is
    // false.
    const Case cases[] = {
        {"allowed", Status::authorized, true, std::nullopt, true, 0},
        {"provisional", Status::provisional, true, std::nullopt, true, 0},
        {"denied", Status::denied, true, std::nullopt, false, 0},
        {"ephemeral", Status::ephemeral, true, std::nullopt, false, 0},
        {"open and granted", Status::notDetermined, true, std::nullopt, true, 1},
        {"open and refused", Status::notDetermined, false, std::nullopt, false, 1},
        {"open and failing", Status::notDetermined, true, QStringLiteral("no server"), false, 1},
    };
    for (const Case& c : cases) {
        NotifierFixture f;
        f.fake->status = c.status;
        f.fake->grantsRequest = c.grants;
        f.fake->requestError = c.error;
        const QFuture<bool> answer = f.notifier->requestAuthorizationIfNeeded();
        // result() blocks on an unfinished future, so the test waits with a time limit first.
        ASSERT_TRUE(waitUntil([&] { return answer.isFinished(); })) << c.name;
        EXPECT_EQ(answer.result(), c.allowed) << c.name;
        ASSERT_EQ(f.fake->authorizationRequests.size(), c.prompts) << c.name;
        if (c.prompts) {
            EXPECT_EQ(f.fake->authorizationRequests[0], (UserNotificationOptions{true, true, false})) << c.name;
        }
    }

    // After a refusal a later call asks no more.
    NotifierFixture f;
    // The same notifier is asked twice. The second answer is still false, and the single recorded
    // request shows that no new prompt was made.
    f.fake->status = Status::notDetermined;
    f.fake->grantsRequest = false;
    QFuture<bool> answer = f.notifier->requestAuthorizationIfNeeded();
    ASSERT_TRUE(waitUntil([&] { return answer.isFinished(); }));
    answer = f.notifier->requestAuthorizationIfNeeded();
    ASSERT_TRUE(waitUntil([&] { return answer.isFinished(); }));
    EXPECT_FALSE(answer.result());
    EXPECT_EQ(f.fake->authorizationRequests.size(), 1);
}
