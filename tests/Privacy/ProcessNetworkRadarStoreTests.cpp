#include "QuorvelKit/Platform/ProcessControl.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarEngine.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarStore.h"
#include "tests/support/ScriptedSocketTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <csignal>


using namespace quorvel;
using namespace quorvel::test;

namespace {

struct Bench {
    std::shared_ptr<TableScript> table = std::make_shared<TableScript>();
    std::shared_ptr<NamingResolver> resolver = std::make_shared<NamingResolver>();
    ScriptedControl control;
    std::unique_ptr<ProcessNetworkRadarEngine> engine;
    std::unique_ptr<ProcessNetworkRadarStore> store;

    Bench()
    {
        ProcessNetworkRadarEngine::Dependencies d;
        d.sockets = table;
        d.resolver = resolver;
        d.ownPid = 7777;
        engine = std::make_unique<ProcessNetworkRadarEngine>(std::move(d));
        // A long interval: each start() takes one sample at once, so the test
        // decides when samples come by stopping and starting.
        store = std::make_unique<ProcessNetworkRadarStore>(ProcessNetworkRadarStore::Dependencies{
            engine.get(), &control, 7777, 3600.0, 20});
    }

    // One sample of the table as it stands, with its port scan answered.
    void sample(const QList<TableScript::Socket>& sockets, bool readable = true)
    {
        table->set(sockets, readable);
        const quint64 before = store->samplesApplied();
        store->stop();
        store->start();
        ASSERT_TRUE(test::waitUntil([&] { return store->samplesApplied() > before; }));
        // The port scan of this tick follows the sample; a marker scan after it
        // is answered last.
        ASSERT_TRUE(test::waitUntil([&] {
            QFuture<ProcessNetworkRadarEngine::Scan> marker = engine->scan();
            marker.waitForFinished();
            QCoreApplication::processEvents();
            return store->isTableReadable() == readable;
        }));
    }
};

} // namespace

TEST(NetworkRadarStore, ChurnCountsChangedPeerSetsPerSample)
{
    using S = TableScript::Socket;
    struct Step {
        QList<S> sockets;
        QHash<qint32, qint64> scores;
    };
    // Each step is one sample; scores are checked after it.
    const QList<Step> steps = {
        {{{10, 5000, "1.1.1.1", 443}, {20, 5001, "2.2.2.2", 80}}, {{10, 0}, {20, 0}}},
        // Same peers, other local port: no change.
        {{{10, 6000, "1.1.1.1", 443}, {20, 5001, "2.2.2.2", 80}}, {{10, 0}, {20, 0}}},
        // Same address, other remote port: a change.
        {{{10, 6000, "1.1.1.1", 8443}, {20, 5001, "2.2.2.2", 80}}, {{10, 1}, {20, 0}}},
        // Two peers added at once count once; 20 leaves the sample.
        {{{10, 6000, "1.1.1.1", 8443}, {10, 6001, "3.3.3.3", 1}, {10, 6002, "4.4.4.4", 2}}, {{10, 2}, {20, 0}}},
        // 20 returns with other peers: a first sample again, no count.
        {{{10, 6000, "1.1.1.1", 8443}, {20, 5001, "9.9.9.9", 80}}, {{10, 3}, {20, 0}}},
        // An empty sample forgets everything.
        {{}, {{10, 0}, {20, 0}}},
    };
    Bench bench;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        bench.sample(steps[i].sockets);
        for (auto it = steps[i].scores.cbegin(); it != steps[i].scores.cend(); ++it)
            EXPECT_EQ(bench.store->churnScore(it.key()), it.value()) << "step " << i << " pid " << it.key();
    }
    EXPECT_TRUE(bench.store->connections().isEmpty());
    EXPECT_EQ(bench.store->churnScore(424242), 0);
}

TEST(NetworkRadarStore, EqualSampleNotifiesNobodyAndNamesArriveOncePerAddress)
{
    using S = TableScript::Socket;
    Bench bench;
    QList<S> tenToOne;
    for (quint16 i = 0; i < 10; ++i)
        tenToOne.append(S{10, quint16(5000 + i), "1.1.1.1", 443});
    tenToOne.append(S{11, 6000, "10.0.0.9", 22});
    bench.sample(tenToOne);
    // Both addresses are looked up on the resolver's own thread, in no set
    // order: the name of the first can arrive before the second is asked.
    ASSERT_TRUE(test::waitUntil([&] {
        return bench.resolver->lookups.load() >= 2
            && std::all_of(bench.store->connections().begin(), bench.store->connections().end(), [](const auto& c) {
                   return c.remoteAddress != QLatin1String("1.1.1.1") || c.resolvedHostname == QStringLiteral("host-1.1.1.1");
               });
    }));
    EXPECT_EQ(bench.resolver->lookups.load(), 2);

    QSignalSpy changes(bench.store.get(), &ProcessNetworkRadarStore::connectionsChanged);
    bench.sample(tenToOne);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(bench.resolver->lookups.load(), 2); // the unnamed address is not asked again
    const auto unnamed = std::find_if(bench.store->connections().begin(), bench.store->connections().end(),
                                      [](const auto& c) { return c.remoteAddress == QLatin1String("10.0.0.9"); });
    ASSERT_NE(unnamed, bench.store->connections().end());
    EXPECT_EQ(unnamed->displayHost(), QStringLiteral("10.0.0.9"));
}

TEST(NetworkRadarStore, StartTwiceStartsOnceAndStopKeepsTheLists)
{
    Bench bench;
    bench.store->stop(); // never started: nothing happens
    EXPECT_FALSE(bench.store->isRunning());
    bench.sample({{10, 3000, nullptr, 0}, {10, 5000, "1.1.1.1", 443}});
    bench.store->start();
    EXPECT_TRUE(bench.store->isRunning());
    bench.store->stop();
    EXPECT_FALSE(bench.store->isRunning());
    EXPECT_EQ(bench.store->connections().size(), 1);
    EXPECT_EQ(bench.store->listeningPorts().size(), 1);
}

TEST(NetworkRadarStore, StreamEndedByANewerOneLetsStartWorkAgain)
{
    Bench bench;
    bench.sample({{10, 5000, "1.1.1.1", 443}});
    ASSERT_TRUE(bench.store->isRunning());
    QObject other;
    RadarStream newer = bench.engine->stream(3600, &other, [](const auto&) {});
    ASSERT_TRUE(test::waitUntil([&] { return !bench.store->isRunning(); }));
    newer.cancel();
    const quint64 before = bench.store->samplesApplied();
    bench.store->start();
    EXPECT_TRUE(bench.store->isRunning());
    EXPECT_TRUE(test::waitUntil([&] { return bench.store->samplesApplied() > before; }));
}

TEST(NetworkRadarStore, UnreadableTableIsToldApartFromAnIdleOne)
{
    Bench bench;
    EXPECT_FALSE(bench.store->hasSampled());
    bench.sample({}, false);
    EXPECT_TRUE(bench.store->hasSampled());
    EXPECT_FALSE(bench.store->isTableReadable());
    bench.sample({});
    EXPECT_TRUE(bench.store->isTableReadable());
    EXPECT_TRUE(bench.store->connections().isEmpty());
}

TEST(NetworkRadarStore, StopSignalsOnlyTheProcessThatStillOwnsThePort)
{
    using Outcome = ProcessNetworkRadarStore::StopOutcome;
    struct Case {
        const char* name;
        qint32 pid;
        quint16 port;
        ProcessSafetyLevel safety;
        std::optional<quint64> rowStartTime; // as the row the user saw carries it
        bool alive;
        quint64 liveStartTime;
        bool permitted;
        Outcome expected;
    };
    const quint64 t = 400; // TableScript's start time of pid 40
    const QList<Case> cases = {
        {"owner", 40, 3000, ProcessSafetyLevel::safe, t, true, t, true, Outcome::sent},
        {"pid 0", 0, 3000, ProcessSafetyLevel::safe, t, true, t, true, Outcome::refusedReservedPid},
        {"pid 1", 1, 3000, ProcessSafetyLevel::safe, t, true, t, true, Outcome::refusedReservedPid},
        {"this program", 7777, 3000, ProcessSafetyLevel::safe, t, true, t, true, Outcome::refusedOwnProcess},
        {"system critical", 40, 3000, ProcessSafetyLevel::systemCritical, t, true, t, true, Outcome::refusedSystemCritical},
        {"port not this pid's", 40, 3001, ProcessSafetyLevel::safe, t, true, t, true, Outcome::notOwner},
        {"gone", 40, 3000, ProcessSafetyLevel::safe, t, false, t, true, Outcome::gone},
        {"pid reused", 40, 3000, ProcessSafetyLevel::safe, t, true, t + 1, true, Outcome::gone},
        {"row older than scan", 40, 3000, ProcessSafetyLevel::safe, t - 5, true, t, true, Outcome::gone},
        {"not permitted", 40, 3000, ProcessSafetyLevel::safe, t, true, t, false, Outcome::failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        bench.sample({{40, 3000, nullptr, 0}, {40, 3002, nullptr, 0}, {41, 3001, nullptr, 0}});
        bench.store->stop();
        ASSERT_EQ(bench.store->listeningPorts().size(), 3);
        if (c.alive)
            bench.control.processes.insert(40, {c.liveStartTime, c.permitted});
        ListeningPortInfo row = bench.store->listeningPorts().first();
        row.pid = c.pid;
        row.port = c.port;
        row.safetyLevel = c.safety;
        row.startTime = c.rowStartTime;
        const QList<ListeningPortInfo> before = bench.store->listeningPorts();

        EXPECT_EQ(bench.store->terminate(row), c.expected);
        if (c.expected != Outcome::sent) {
            EXPECT_TRUE(bench.control.sent.isEmpty());
            EXPECT_EQ(bench.store->listeningPorts(), before);
            continue;
        }
        EXPECT_EQ(bench.control.sent, (QList<QPair<qint32, int>>{{40, SIGTERM}}));
        // Both of its ports leave at once; the other program's stays.
        ASSERT_EQ(bench.store->listeningPorts().size(), 1);
        EXPECT_EQ(bench.store->listeningPorts().first().pid, 41);
        // It ignored the signal: the rescan brings its ports back.
        EXPECT_TRUE(test::waitUntil([&] { return bench.store->listeningPorts().size() == 3; }));
    }
}
