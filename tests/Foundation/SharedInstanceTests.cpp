/*
 * Pins down how one object is made available to the whole process. An Installation either refers
 * to an object its caller owns or holds a factory for one, and get() answers from whichever is
 * installed until the Installation leaves scope. InstalledThing counts its live objects, which
 * shows when a made one is created and destroyed. The death tests use a type of their own and run
 * their failing calls in a child process.
 */
#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QtConcurrent>

#include <gtest/gtest.h>

#include <atomic>

namespace quorvel {
namespace {

struct InstalledThing {
    explicit InstalledThing(int v) : value(v) { ++alive; }
    ~InstalledThing() { --alive; }
    int value;
    // Atomic because the factory runs inside get(), which may be called on a pool thread, while
    // the checks read the count on the test's thread.
    static inline std::atomic<int> alive{0};
};

struct NeverInstalledThing {};

TEST(SharedInstance, ServesWhatIsInstalledAndMakesLazilyOnceWhileInstalled)
{
    {
        InstalledThing owned(1);
        SharedInstance<InstalledThing>::Installation installed(owned);
        EXPECT_EQ(&SharedInstance<InstalledThing>::get("InstalledThing::shared()"), &owned);
    }

    std::atomic<int> made{0};
    {
        SharedInstance<InstalledThing>::Installation installed([&] {
            ++made;
            return std::make_unique<InstalledThing>(2);
        });
        EXPECT_EQ(made.load(), 0) << "nothing is made before it is asked for";
        // Six mapped calls compete for the first get(); whichever wins, all must see the value 2
        // and the factory must have run once.
        const QList<int> values = QtConcurrent::blockingMapped(
            QList<int>{1, 2, 3, 4, 5, 6}, [](int) { return SharedInstance<InstalledThing>::get("InstalledThing::shared()").value; });
        EXPECT_EQ(values, (QList<int>{2, 2, 2, 2, 2, 2}));
        EXPECT_EQ(made.load(), 1);
        EXPECT_EQ(InstalledThing::alive.load(), 1);
    }
    EXPECT_EQ(InstalledThing::alive.load(), 0) << "what was made goes with the installation";

    // A later installation starts afresh.
    InstalledThing again(3);
    // Declared after the object it refers to, so it is destroyed first.
    SharedInstance<InstalledThing>::Installation installed(again);
    EXPECT_EQ(SharedInstance<InstalledThing>::get("InstalledThing::shared()").value, 3);
}

TEST(SharedInstanceDeathTest, AskingWithoutAnInstallationStopsTheProgram)
{
    // The threadsafe style starts the child by running the test binary afresh instead of only
    // forking, which matters when pool threads already exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SharedInstance<NeverInstalledThing>::get("NeverInstalledThing::shared()"),
                 "NeverInstalledThing::shared\\(\\) was used, but the program installed none");
    const auto installTwice = [] {
        NeverInstalledThing first;
        NeverInstalledThing second;
        SharedInstance<NeverInstalledThing>::Installation one(first);
        SharedInstance<NeverInstalledThing>::Installation two(second);
    };
    EXPECT_DEATH(installTwice(), "a second process-wide instance");
}

} // namespace
} // namespace quorvel
