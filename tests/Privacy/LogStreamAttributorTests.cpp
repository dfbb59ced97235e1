#include "QuorvelKit/Privacy/LogStreamAttributor.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct AttributorRig {
    double now = 1000;
    // Even pids belong to a named application; odd ones are daemons without a name.
    LogStreamAttributor attributor{
        [](qint32 pid) {
            if (pid % 2 != 0)
                return ProcessNaming{};
            return ProcessNaming{QStringLiteral("org.app%1").arg(pid), QStringLiteral("App %1").arg(pid)};
        },
        [this] { return Date(now); }};
};

TEST(LogStreamAttributor, NamesTheNewestNamedHolderWithinTheWindow)
{
    AttributorRig rig;
    rig.attributor.ingest({2}); // before start: ignored
    EXPECT_EQ(rig.attributor.bestCandidate(3), std::nullopt);

    rig.attributor.start();
    rig.attributor.ingest({2, 4});
    rig.now += 1;
    rig.attributor.ingest({7}); // newest, but without a name
    auto best = rig.attributor.bestCandidate(3);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->pid, 4);
    EXPECT_EQ(best->bundleID, QStringLiteral("org.app4"));
    EXPECT_EQ(best->name, QStringLiteral("App 4"));
    // Limited to given processes.
    EXPECT_EQ(rig.attributor.bestCandidate(3, {2, 7})->pid, 2);
    EXPECT_EQ(rig.attributor.bestCandidate(3, {7}), std::nullopt);

    // Exactly 3 seconds counts; older does not.
    rig.now += 2;
    EXPECT_EQ(rig.attributor.bestCandidate(3)->pid, 4);
    rig.now += 0.01;
    EXPECT_EQ(rig.attributor.bestCandidate(3), std::nullopt);

    rig.attributor.stop();
    rig.attributor.ingest({6});
    EXPECT_EQ(rig.attributor.bestCandidate(3), std::nullopt);
}

TEST(LogStreamAttributor, KeepsTheNewestFortyAndSkipsUnknownHolders)
{
    AttributorRig rig;
    rig.attributor.start();
    rig.attributor.ingest({0, -1}); // unknown holders are no candidates
    EXPECT_EQ(rig.attributor.bestCandidate(3), std::nullopt);
    for (qint32 pid = 2; pid <= 82; pid += 2) // 41 named holders
        rig.attributor.ingest({pid});
    EXPECT_EQ(rig.attributor.bestCandidate(3, {2}), std::nullopt);
    EXPECT_EQ(rig.attributor.bestCandidate(3, {4})->pid, 4);
    EXPECT_EQ(rig.attributor.bestCandidate(3)->pid, 82);
}

} // namespace
} // namespace quorvel
