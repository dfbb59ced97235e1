// The usage model over a fake recorder that answers when the test says: the
// answer to the range asked last is the one kept, whichever finishes first.
#include "tests/support/TestSupport.h"

#include "Quorvel/Parts/NetworkUsageViewModel.h"

#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Daily totals that arrive only when finish(days) is called.
struct HeldUsageTotals {
    // One promise per range: asking for the same range again would replace the earlier promise and
    // cancel its future. The tests here hold different ranges only.
    std::map<int, std::shared_ptr<QPromise<QList<DailyNetworkUsagePoint>>>> pending;

    NetworkUsageViewModel::DailyTotals source()
    {
        return [this](int days) {
            auto promise = std::make_shared<QPromise<QList<DailyNetworkUsagePoint>>>();
            promise->start();
            pending[days] = promise;
            return promise->future();
        };
    }

    // The answer has exactly as many points as days were asked, so the size of the model's list
    // tells which answer was kept. The range must have been asked before, since at() throws
    // otherwise.
    void finish(int days)
    {
        QList<DailyNetworkUsagePoint> points;
        for (int i = 0; i < days; ++i)
            points.append(DailyNetworkUsagePoint{QUuid::createUuid(), Date(86400.0 * i), 1, 0, 0, 0,
                                                 std::nullopt, std::nullopt, std::nullopt, {}});
        pending.at(days)->addResult(points);
        pending.at(days)->finish();
    }
};

} // namespace

// Starts two refreshes that overlap and finishes them in either order. Both futures must finish,
// also the one whose answer is dropped.
TEST(NetworkUsageViewModel, TheRangeAskedLastIsKeptWhateverFinishesFirst)
{
    struct Case {
        const char* name;
        int askedFirst;
        int askedLast;
        int finishedFirst;
    };
    // The wanted range is once the shorter and once the longer, so keeping simply the larger or
    // the smaller answer would fail a case.
    const Case cases[] = {
        {"7D asked last finishes after 30D", 30, 7, 30},
        {"7D asked last finishes before 30D", 30, 7, 7},
        {"30D asked last finishes before 7D", 7, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldUsageTotals totals;
        NetworkUsageViewModel model(totals.source());
        QSignalSpy loading(&model, &NetworkUsageViewModel::loadingChanged);
        QFuture<void> first = model.refresh(c.askedFirst);
        QFuture<void> last = model.refresh(c.askedLast);
        EXPECT_TRUE(model.isLoading());
        // The other one of the two ranges, whichever was not finished first.
        const int finishedLast = c.finishedFirst == c.askedFirst ? c.askedLast : c.askedFirst;
        totals.finish(c.finishedFirst);
        if (c.finishedFirst == c.askedLast) {
            // The chart stops waiting once its own answer is in, the older one still out.
            ASSERT_TRUE(waitUntil([&] { return last.isFinished(); }));
            EXPECT_FALSE(model.isLoading());
            EXPECT_EQ(model.days().size(), c.askedLast);
        }
        totals.finish(finishedLast);
        ASSERT_TRUE(waitUntil([&] { return first.isFinished() && last.isFinished(); }));
        EXPECT_EQ(model.days().size(), c.askedLast);
        EXPECT_FALSE(model.isLoading());
        // The second refresh starts while the first is loading and must not signal again, nor may
        // the outdated answer when it comes in late.
        EXPECT_EQ(loading.size(), 2); // on once, off once
    }
}

// Covers a model without a source, whose refresh still finishes and leaves everything at zero, and
// one that gets the same days twice.
TEST(NetworkUsageViewModel, TheSameAnswerNotifiesNobodyAndNoUsageRollsUpToZero)
{
    NetworkUsageViewModel empty(NetworkUsageViewModel::DailyTotals{});
    QSignalSpy changed(&empty, &NetworkUsageViewModel::daysChanged);
    ASSERT_TRUE(waitUntil([f = empty.refresh(30)] { return f.isFinished(); }));
    EXPECT_TRUE(empty.days().isEmpty());
    EXPECT_EQ(empty.rollup(), NetworkUsageRollup{});
    EXPECT_EQ(changed.size(), 0);

    // Built once and copied for each answer, so both answers agree down to the ids.
    const QList<DailyNetworkUsagePoint> days{DailyNetworkUsagePoint{QUuid::createUuid(), Date(0), 5, 0, 0, 0,
                                                                   std::nullopt, std::nullopt, std::nullopt, {}}};
    NetworkUsageViewModel model([days](int) { return QtFuture::makeReadyFuture(QList<DailyNetworkUsagePoint>(days)); });
    QSignalSpy modelChanged(&model, &NetworkUsageViewModel::daysChanged);
    ASSERT_TRUE(waitUntil([f = model.refresh(7)] { return f.isFinished(); }));
    ASSERT_TRUE(waitUntil([f = model.refresh(7)] { return f.isFinished(); }));
    // The first refresh goes from no days to one and signals; the second brings equal days and
    // stays silent.
    EXPECT_EQ(modelChanged.size(), 1);
}
