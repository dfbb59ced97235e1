// Which sample a card shows for each refresh interval.
#include "Quorvel/Dashboard/CardRefreshGate.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// Samples offered at the given seconds (a missing value offers none); what is
// displayed after each.
struct GateCase {
    const char* name;
    RefreshInterval interval;
    QList<std::pair<double, std::optional<int>>> offers;
    // Pairs with offers by index. The loop runs over offers alone, so this list needs an entry for
    // each of them; nullopt means nothing is on screen yet.
    QList<std::optional<int>> displayed;
};

} // namespace

TEST(CardRefreshGate, ShowsSamplesAsOftenAsTheIntervalAllows)
{
    // A timed interval counts from the last sample shown, not from zero. With one minute, the
    // sample at 5 shows, the one at 30 is 25 seconds later and held back, and the one at 65 is
    // exactly 60 seconds later and shows.
    const GateCase cases[] = {
        {"off freezes on the first sample", RefreshInterval::off,
         {{0, 1}, {1, 2}, {100, 3}}, {1, 1, 1}},
        {"off waits for a first sample", RefreshInterval::off,
         {{0, std::nullopt}, {1, 2}, {2, 3}}, {std::nullopt, 2, 2}},
        {"follow the application shows every sample", RefreshInterval::followApp,
         {{0, 1}, {0.2, 2}, {0.4, 3}}, {1, 2, 3}},
        {"ten seconds with a sample every second", RefreshInterval::tenSeconds,
         {{0, 1}, {1, 2}, {9, 3}, {10, 4}, {11, 5}, {19.9, 6}, {20, 7}}, {1, 1, 1, 4, 4, 4, 7}},
        {"one second: exactly one interval later is shown", RefreshInterval::oneSecond,
         {{0, 1}, {0.5, 2}, {1, 3}}, {1, 1, 3}},
        {"one minute: the first sample is shown at once", RefreshInterval::oneMinute,
         {{5, 1}, {30, 2}, {65, 3}}, {1, 1, 3}},
        {"an absent sample keeps the last one on screen", RefreshInterval::followApp,
         {{0, 1}, {1, std::nullopt}, {2, 3}}, {1, 1, 3}},
        {"a held-back sample is dropped, not shown later", RefreshInterval::threeSeconds,
         {{0, 1}, {1, 2}, {3.5, std::nullopt}}, {1, 1, 1}},
    };
    for (const GateCase& c : cases) {
        // A fresh gate per case, because the displayed sample and the last update carry over from
        // one offer to the next.
        CardRefreshGate<int> gate;
        for (qsizetype i = 0; i < c.offers.size(); ++i) {
            gate.offer(c.offers[i].second, c.interval, Date(1000 + c.offers[i].first));
            EXPECT_EQ(gate.displayed, c.displayed[i]) << c.name << ", offer " << i;
        }
    }
}

TEST(CardRefreshGate, OnlyTimedReplacementsMoveTheLastUpdate)
{
    CardRefreshGate<int> gate;
    EXPECT_TRUE(gate.offer(1, RefreshInterval::followApp, Date(50)));
    // Following the application shows the sample without stamping it, so the switch to ten seconds
    // starts from the distant past and the offer at 60 passes at once.
    EXPECT_EQ(gate.lastUpdate, Date::distantPast());
    EXPECT_TRUE(gate.offer(2, RefreshInterval::tenSeconds, Date(60)));
    EXPECT_EQ(gate.lastUpdate, Date(60));
    // Five of the ten seconds have passed since 60, and off refuses once a sample is displayed.
    // Neither refusal may move lastUpdate.
    EXPECT_FALSE(gate.offer(3, RefreshInterval::tenSeconds, Date(65)));
    EXPECT_FALSE(gate.offer(4, RefreshInterval::off, Date(90)));
    EXPECT_EQ(gate.lastUpdate, Date(60));
}
