/*
 * Drives the timeline scheduler with a clock the tests set by hand and a worker that holds builds
 * back, so placing, building, merging and dropping can be checked without real waiting. Time moves
 * only when a test changes `now`; `advance` also calls runDue(), which hands due builds to the
 * worker, and finish() then runs one and delivers its timeline. The providers count their samples,
 * which shows how many builds ran. The last test leaves the fixture aside and runs the pool worker
 * on real threads.
 */
#include "QuorvelWidgets/Host/WidgetTimelineScheduler.h"
#include "QuorvelWidgets/Host/WidgetWorker.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "tests/support/TestSupport.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>

using namespace quorvel;

namespace {

struct TaggedEntry final : WidgetEntry {
    QString tag;
    TaggedEntry(Date when, QString t) : WidgetEntry(when), tag(std::move(t)) {}
};

// A provider that counts its samples and tags entries with the intent's metric.
class CountingProvider final : public WidgetProvider {
public:
    CountingProvider(double interval, std::function<Date()> clock) : WidgetProvider(interval, std::move(clock)) {}
    std::shared_ptr<const WidgetEntry> placeholder(const WidgetIntentValues&) const override
    {
        return std::make_shared<TaggedEntry>(now(), QStringLiteral("placeholder"));
    }
    std::shared_ptr<const WidgetEntry> snapshot(const WidgetIntentValues& intent) const override
    {
        // The count becomes part of the tag, so a test can tell builds apart: without a metric the
        // first entry reads "1", and with the metric "disk" the tag starts with "disk".
        const int n = ++samples;
        return std::make_shared<TaggedEntry>(now(), intent.value(QStringLiteral("metric")) + QString::number(n));
    }
    mutable std::atomic<int> samples{0};
};

// Holds each job until the test finishes it, in any order.
class ManualWorker final : public WidgetWorker {
public:
    void run(QObject* context, std::function<WidgetTimeline()> job, std::function<void(WidgetTimeline)> done) override
    {
        m_jobs.append({QPointer<QObject>(context), std::move(job), std::move(done)});
    }
    qsizetype pending() const { return m_jobs.size(); }
    void finish(qsizetype index = 0)
    {
        // Takes the job off the list before running it, so pending() no longer counts it if
        // delivery starts another build. The index must be below pending().
        Job job = m_jobs.takeAt(index);
        WidgetTimeline result = job.job();
        // The job has run by now even if its context is gone; only the delivery is skipped,
        // because the QPointer turns null when the object is destroyed.
        if (job.context)
            job.done(std::move(result));
    }

private:
    struct Job {
        QPointer<QObject> context;
        std::function<WidgetTimeline()> job;
        std::function<void(WidgetTimeline)> done;
    };
    QList<Job> m_jobs;
};

class WidgetScheduler : public ::testing::Test {
protected:
    // The order of these members matters. The clock must exist before the providers copy it, and
    // the scheduler comes after the worker and providers it points to, so it is destroyed before
    // them.
    Date now{1000};
    std::function<Date()> clock = [this] { return now; };
    CountingProvider battery{300, clock};
    CountingProvider plan{1800, clock};
    ManualWorker worker;
    WidgetTimelineScheduler scheduler{{clock, &worker, [this](const QString& kind) -> const WidgetProvider* {
                                           if (kind == QLatin1String("BatteryWidget"))
                                               return &battery;
                                           if (kind == QLatin1String("DataPlanWidget"))
                                               return &plan;
                                           // A kind without a provider is what makes add() return
                                           // false.
                                           return nullptr;
                                       }}};
    QUuid a = QUuid::createUuid();
    QUuid b = QUuid::createUuid();

    QString tag(const QUuid& id) const
    {
        const auto entry = std::dynamic_pointer_cast<const TaggedEntry>(scheduler.entry(id));
        return entry ? entry->tag : QString();
    }
    void advance(double seconds)
    {
        // The clock moves first, so runDue() sees the new time. Builds that fall due are only
        // queued here; a test still has to call worker.finish().
        now = now.addingSeconds(seconds);
        scheduler.runDue();
    }
};

TEST_F(WidgetScheduler, ShowsThePlaceholderAtOnceThenOneBuiltEntryUntilItsReloadDate)
{
    QSignalSpy changed(&scheduler, &WidgetTimelineScheduler::entryChanged);
    ASSERT_TRUE(scheduler.add(a, QStringLiteral("BatteryWidget"), {}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tag(a), QStringLiteral("placeholder"));
    EXPECT_EQ(battery.samples, 0); // the placeholder never samples
    ASSERT_EQ(worker.pending(), 1);

    now = now.addingSeconds(2); // the build takes a while
    worker.finish();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(tag(a), QStringLiteral("1"));
    EXPECT_EQ(battery.samples, 1);
    // The interval counts from 1002, when the build ran, and not from the request at 1000.
    EXPECT_EQ(scheduler.reloadDate(a), Date(1002 + 300));
    EXPECT_EQ(worker.pending(), 0);

    // This reaches 1301, one second short of the reload date 1302. The next step lands on it
    // exactly, so a date that equals the clock counts as due.
    advance(299);
    EXPECT_EQ(worker.pending(), 0);
    advance(1);
    EXPECT_EQ(worker.pending(), 1);
    EXPECT_EQ(scheduler.nextDue(), std::nullopt); // nothing more while it builds
}

TEST_F(WidgetScheduler, ReloadsOnlyTheKindAskedForAndIgnoresUnknownKinds)
{
    scheduler.add(a, QStringLiteral("BatteryWidget"), {});
    scheduler.add(b, QStringLiteral("DataPlanWidget"), {});
    worker.finish();
    worker.finish();
    // Moves past the five-second gap after the builds at 1000; otherwise the reload below would be
    // put off instead of starting at once.
    advance(10);

    scheduler.reloadTimelines(QStringLiteral("DevicesLockScreenWidget"));
    scheduler.reloadTimelines(QStringLiteral("NetworkActivityWidget"));
    EXPECT_EQ(worker.pending(), 0);

    scheduler.reloadTimelines(QStringLiteral("DataPlanWidget"));
    ASSERT_EQ(worker.pending(), 1);
    worker.finish();
    EXPECT_EQ(plan.samples, 2);
    EXPECT_EQ(battery.samples, 1);

    EXPECT_FALSE(scheduler.add(QUuid::createUuid(), QStringLiteral("DevicesLockScreenWidget"), {}));
    EXPECT_FALSE(scheduler.add(a, QStringLiteral("BatteryWidget"), {})); // an id already placed
}

TEST_F(WidgetScheduler, FoldsAReloadStormIntoOneBuildAtLeastFiveSecondsApart)
{
    scheduler.add(a, QStringLiteral("BatteryWidget"), {});
    worker.finish(); // built at 1000

    advance(1);
    for (int i = 0; i < 50; ++i)
        scheduler.reloadAllTimelines();
    EXPECT_EQ(worker.pending(), 0);
    // The last build began at 1000 and the clock reads 1001, so the fifty requests share one date,
    // 1000 + 5.
    EXPECT_EQ(scheduler.nextDue(), Date(1005));

    advance(4);
    ASSERT_EQ(worker.pending(), 1);
    // While one build runs, more requests wait for it.
    for (int i = 0; i < 20; ++i)
        scheduler.reloadTimelines(QStringLiteral("BatteryWidget"));
    EXPECT_EQ(worker.pending(), 1);
    worker.finish();
    EXPECT_EQ(battery.samples, 2);
    // ...and then become one more build, five seconds after the last began.
    EXPECT_EQ(worker.pending(), 0);
    EXPECT_EQ(scheduler.nextDue(), Date(1010));
    advance(5);
    EXPECT_EQ(worker.pending(), 1);
    worker.finish();
    EXPECT_EQ(battery.samples, 3);
    EXPECT_EQ(worker.pending(), 0);
}

// Three processor widgets placed a few minutes apart would each show the
// reading of their own moment: the first one due takes the others along, so
// from then on they are built (and sample) together.
TEST_F(WidgetScheduler, WidgetsOfOneKindAreBuiltTogether)
{
    const QUuid c = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    scheduler.add(a, QStringLiteral("BatteryWidget"), {});
    worker.finish(); // built at 1000, due at 1300
    advance(100);
    scheduler.add(b, QStringLiteral("BatteryWidget"), {});
    ASSERT_EQ(worker.pending(), 2) << "placing one builds the others of its kind with it";
    worker.finish();
    worker.finish();
    advance(3);
    scheduler.add(c, QStringLiteral("BatteryWidget"), {});
    ASSERT_EQ(worker.pending(), 1) << "the others were built less than five seconds ago";
    worker.finish();
    scheduler.add(other, QStringLiteral("DataPlanWidget"), {});
    worker.finish();
    // Here a and b were built at 1100 and c at 1103, so their reload dates are 1400 and 1403. The
    // clock goes to 1401 next: c is built two seconds early, while the data plan, built at 1103
    // with an interval of 1800, stays as it is.
    EXPECT_NE(scheduler.reloadDate(c), scheduler.reloadDate(a));

    advance(298); // a and b are due; c comes along, the data plan does not
    ASSERT_EQ(worker.pending(), 3);
    while (worker.pending())
        worker.finish();
    EXPECT_EQ(scheduler.reloadDate(a), scheduler.reloadDate(b));
    EXPECT_EQ(scheduler.reloadDate(a), scheduler.reloadDate(c));
    EXPECT_EQ(plan.samples, 1);
}

TEST_F(WidgetScheduler, DropsResultsForRemovedOrReconfiguredWidgets)
{
    QSignalSpy changed(&scheduler, &WidgetTimelineScheduler::entryChanged);
    scheduler.add(a, QStringLiteral("BatteryWidget"), {});
    scheduler.remove(a);
    // The scheduler is still alive, so the worker does deliver this result; the scheduler itself
    // has to notice that the widget is gone.
    worker.finish();
    EXPECT_EQ(changed.count(), 1); // the placeholder only
    EXPECT_EQ(scheduler.entry(a), nullptr);

    // A build with the old metric arrives after the user chose another one.
    scheduler.add(b, QStringLiteral("BatteryWidget"), {{QStringLiteral("metric"), QStringLiteral("cpu")}});
    scheduler.setIntent(b, {{QStringLiteral("metric"), QStringLiteral("disk")}});
    EXPECT_EQ(worker.pending(), 1);
    worker.finish();
    EXPECT_EQ(tag(b), QStringLiteral("placeholder"));
    advance(5);
    ASSERT_EQ(worker.pending(), 1);
    worker.finish();
    // Compares only the start, since the number after it also counts samples taken for results
    // that were dropped.
    EXPECT_TRUE(tag(b).startsWith(QLatin1String("disk")));
}

TEST_F(WidgetScheduler, AResultAfterTheSchedulerIsGoneIsDropped)
{
    // Declared outside the inner scope so that it outlives the scheduler and still holds its
    // build. finish() runs that job all the same, so the job must not need the scheduler.
    ManualWorker lateWorker;
    {
        WidgetTimelineScheduler shortLived{{clock, &lateWorker, [this](const QString&) { return &battery; }}};
        shortLived.add(a, QStringLiteral("BatteryWidget"), {});
    }
    lateWorker.finish(); // nothing to deliver to; no crash
    SUCCEED();
}

TEST(WidgetWorkerPool, BuildsOffTheMainThreadAndAnswersOnIt)
{
    ThreadPoolWidgetWorker worker;
    QObject context;
    // Atomic because the job writes it on a pool thread while the test reads it on the main
    // thread. The other two are written by the answer, which is expected on the main thread.
    std::atomic<bool> offMain{false};
    std::optional<Date> answered;
    bool onMain = false;
    worker.run(
        &context,
        [&] {
            offMain = !isMainThread();
            return WidgetTimeline{nullptr, Date(7)};
        },
        [&](WidgetTimeline t) {
            answered = t.reloadAfter;
            onMain = isMainThread();
        });
    ASSERT_TRUE(test::waitUntil([&] { return answered.has_value(); }, 60000));
    EXPECT_TRUE(offMain);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(answered, Date(7));
}

} // namespace
