/*
 * Runs the speed tester end to end against a loopback server, with scripted echoes and a network
 * path that the test controls, and checks its pure calculations directly. The bench holds these
 * parts and hands them to the tester as dependencies; run() returns a future, which finish()
 * unwraps into a result and failure() into the expected error. On a throttled server, phase time
 * is derived from the bytes moved, so durations stand for amounts of data. The tester calls back
 * into the bench, so the bench has to be declared first and destroyed last.
 */
#include "QuorvelKit/Care/ConnectionWatchdog.h"
#include "QuorvelKit/Care/NetworkSpeedTestError.h"
#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Platform/ICMPPingError.h"
#include "QuorvelKit/Platform/Settings.h"

#include "tests/Care/SpeedTestServer.h"
#include "tests/support/TestSupport.h"

#include <QMutexLocker>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <variant>

using namespace quorvel;
using test::SpeedTestServer;
using PingError = ICMPPing::PingError;

namespace {

// Answers echoes from a script, one entry per echo; the last entry repeats.
class ScriptedPing : public ICMPPing {
public:
    using Outcome = std::variant<double, ICMPPingError>;
    // An empty script is not an error: the index becomes -1, and value() then gives a default
    // outcome, a round trip of 0.0.
    explicit ScriptedPing(QList<Outcome> script) : m_script(std::move(script)) {}

    // Both arguments are ignored, so the outcome depends on the number of calls so far and nothing
    // else.
    double ping(const QString&, double) override
    {
        QMutexLocker lock(&m_lock);
        // With three entries, calls 0, 1 and 2 take them in turn and any later call gets entry 2
        // again.
        const Outcome outcome = m_script.value(std::min<qsizetype>(m_calls, m_script.size() - 1));
        ++m_calls;
        // The error is thrown under its own type, so callers can catch it as an ICMPPingError. The
        // lock is released as the exception leaves.
        if (const auto* failure = std::get_if<ICMPPingError>(&outcome))
            throw *failure;
        return std::get<double>(outcome);
    }

    int calls() const
    {
        QMutexLocker lock(&m_lock);
        return m_calls;
    }

private:
    // Mutable so that the const calls() can lock it too. The lock lets a test read the count while
    // echoes are answered on another thread.
    mutable QMutex m_lock;
    QList<Outcome> m_script;
    int m_calls = 0;
};

// A tester over the loopback server, scripted echoes and a network path the
// test controls.
struct SpeedTesterBench {
    // Declared before settings, whose path is taken from it.
    QTemporaryDir folder;
    Settings settings{folder.filePath(QStringLiteral("quorvel.conf"))};
    std::unique_ptr<SpeedTestServer> server;
    ActiveConnectionInfo connection{ActiveConnectionMedium::wifi, QStringLiteral("Wi-Fi: Home"),
                                    QStringLiteral("802.11ax, 5 GHz"), QStringLiteral("wifi")};
    // Shared, so the test can still ask for the number of calls after the tester has been given
    // its copy.
    std::shared_ptr<ScriptedPing> ping = std::make_shared<ScriptedPing>(QList<ScriptedPing::Outcome>{12.0});
    // Asked with the medium and the number of the check (from 1).
    std::function<bool(ActiveConnectionMedium, int)> presence = [](ActiveConnectionMedium, int) { return true; };
    // Times the phases. With a throttle: the server's progress, so phases
    // last a set amount of data however busy the machine is. Without one:
    // the steady clock.
    std::function<qint64()> clock;
    // Atomic, and the list below has its own lock, so that presence checks may come from a thread
    // other than the test's.
    std::atomic<int> checks{0};
    QMutex askedLock;
    QList<ActiveConnectionMedium> askedMedia;
    // Context object of the progress connection. Steps are delivered in the thread it lives in, so
    // the progress list needs no lock.
    QObject receiver;
    QList<SpeedTestProgress> progress;

    explicit SpeedTesterBench(SpeedTestServer::Options options = {})
        : server(std::make_unique<SpeedTestServer>(options))
    {
        // Points the tester at the loopback server. A test that wants another address overwrites
        // this value before it calls run().
        settings.setValue(QString::fromLatin1(NetworkSpeedTester::serviceURLKey), server->url().toString());
        if (options.bytesPerSecond > 0) {
            // Nanoseconds are bytes moved divided by the rate: at 2,000,000 bytes per second,
            // 600,000 bytes count as 0.3 s. The clock stands still while the server moves nothing.
            clock = [server = server.get(), rate = double(options.bytesPerSecond)] {
                return qint64(double(server->movedBytes()) * 1e9 / rate);
            };
        }
    }

    std::unique_ptr<NetworkSpeedTester> makeTester()
    {
        // The ping object and the clock are copied here, so a test must replace them before
        // calling makeTester(). The connection and the presence function are looked up through the
        // bench when they are asked for.
        NetworkSpeedTester::Dependencies d;
        d.connection = [this] { return QtFuture::makeReadyFuture(connection); };
        d.mediumPresent = [this](ActiveConnectionMedium medium) {
            {
                // The lock covers the list alone and is released before presence runs, so a test's
                // own function is never called while it is held.
                QMutexLocker lock(&askedLock);
                askedMedia.append(medium);
            }
            return presence(medium, ++checks);
        };
        d.ping = ping;
        d.monotonicNanoseconds = clock;
        auto tester = std::make_unique<NetworkSpeedTester>(settings, std::move(d));
        QObject::connect(tester.get(), &NetworkSpeedTester::progressed, &receiver,
                         [this](const SpeedTestProgress& step) { progress.append(step); });
        return tester;
    }

    bool reached(SpeedTestProgress::Phase phase, qint64 bytes) const
    {
        // The comparison is strict, so asking for 0 bytes means that at least one byte was
        // reported in that phase.
        return std::any_of(progress.cbegin(), progress.cend(), [&](const SpeedTestProgress& step) {
            return step.phase == phase && step.bytes > bytes;
        });
    }
};

NetworkSpeedTester::Parameters shortTest(double seconds = 0.3, int pingCount = 1)
{
    // The duration applies to the download and the upload alike. Tests that need one phase longer
    // than the other change the field afterwards.
    NetworkSpeedTester::Parameters parameters;
    parameters.downloadDuration = seconds;
    parameters.uploadDuration = seconds;
    parameters.pingCount = pingCount;
    return parameters;
}

NetworkSpeedTestResult finish(QFuture<NetworkSpeedTestResult> future)
{
    // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded as a
    // failure and the code goes on to result().
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
    // Rethrows the error if the test failed, which then fails the calling test as well.
    return future.result();
}

// Waits for a run that is meant to fail and returns its error. Each other ending is recorded as a
// test failure and gives nullopt, so callers must check before dereferencing.
template <typename E>
std::optional<E> failure(QFuture<NetworkSpeedTestResult> future, int timeoutMs = 5000)
{
    // Returning here matters: result() on an unfinished future would block without a limit.
    if (!test::waitUntil([&] { return future.isFinished(); }, timeoutMs)) {
        ADD_FAILURE() << "the test did not end";
        return std::nullopt;
    }
    try {
        // Called for its exception alone. The handler for E comes first, as handlers are tried in
        // order and the general one would otherwise take an E derived from std::exception.
        future.result();
    } catch (const E& error) {
        return error;
    } catch (const std::exception& other) {
        ADD_FAILURE() << "failed otherwise: " << other.what();
        return std::nullopt;
    }
    ADD_FAILURE() << "the test did not fail";
    return std::nullopt;
}

} // namespace

TEST(NetworkSpeedTester, PingStatisticsCountOnlyEchoesSent)
{
    using Stats = NetworkSpeedTester::PingStats;
    struct Case {
        QList<double> roundTrips;
        int sent;
        Stats expected;
    };
    // For 10, 20, 30 and 40 the mean is 25 and the squared deviations sum to 500; divided by 4
    // that is 125, whose root is the jitter. Four of five echoes returned, so the loss is 20
    // percent. One of eight gives 87.5.
    const Case cases[] = {
        {{}, 0, Stats{}},                                // nothing sent: nothing known
        {{}, 8, Stats{std::nullopt, std::nullopt, 100.0}}, // all lost
        {{20.0}, 8, Stats{20.0, 0.0, 87.5}},
        {{10.0, 20.0}, 2, Stats{15.0, 5.0, 0.0}},        // population deviation, not sample
        {{10.0, 20.0, 30.0, 40.0}, 5, Stats{25.0, std::sqrt(125.0), 20.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        EXPECT_EQ(NetworkSpeedTester::pingStats(c.roundTrips, c.sent), c.expected);
    }
}

TEST(NetworkSpeedTester, RatesNeedMoreThanTheMinimumBytes)
{
    // Exactly 10,000 bytes is still too few. One more gives 10,001 × 8 / 1,000,000 = 0.080008
    // Mbps.
    EXPECT_EQ(NetworkSpeedTester::downloadRate(10'000, 1.0), std::nullopt);
    EXPECT_NEAR(*NetworkSpeedTester::downloadRate(10'001, 1.0), 0.080008, 1e-9);
    EXPECT_EQ(NetworkSpeedTester::downloadRate(25'000'000, 5.0), 40.0);
    // A duration of zero must not reach the division, however many bytes there are.
    EXPECT_EQ(NetworkSpeedTester::downloadRate(25'000'000, 0.0), std::nullopt);
    // An upload has a lower limit, 1,000 bytes, and reports too little data as 0.0 where a
    // download reports no value.
    EXPECT_EQ(NetworkSpeedTester::uploadRate(1'000, 1.0), 0.0);
    EXPECT_NEAR(NetworkSpeedTester::uploadRate(1'001, 1.0), 0.008008, 1e-9);
    EXPECT_EQ(NetworkSpeedTester::uploadRate(2'000'000, 0.0), 0.0);
}

TEST(NetworkSpeedTester, MediumPresenceFollowsThePath)
{
    using Kind = NetworkInterfaceKind;
    using Medium = ActiveConnectionMedium;
    // Always wraps a path, even one without interfaces. That is a path known to be down, unlike
    // nullopt, which means that none has been read.
    const auto path = [](std::initializer_list<Kind> kinds) {
        NetworkPath made;
        for (Kind kind : kinds)
            made.availableInterfaces.append({QStringLiteral("if%1").arg(made.availableInterfaces.size()), kind});
        return std::optional<NetworkPath>(made);
    };
    struct Case {
        std::optional<NetworkPath> path;
        Medium medium;
        bool present;
    };
    const Case cases[] = {
        {path({Kind::wifi}), Medium::wifi, true},
        {path({Kind::wiredEthernet}), Medium::wifi, false},
        {path({Kind::wiredEthernet, Kind::wifi}), Medium::ethernet, true},
        {path({Kind::cellular}), Medium::cellular, true},
        {path({Kind::loopback}), Medium::cellular, false},
        // Any other connection is watched for the path staying up, not for Wi-Fi.
        {path({Kind::other}), Medium::other, true},
        {path({Kind::wiredEthernet}), Medium::other, true},
        {path({Kind::loopback}), Medium::other, false},
        {path({}), Medium::other, false},
        {std::nullopt, Medium::wifi, true}, // not read yet: not known to be gone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.medium).toStdString());
        EXPECT_EQ(NetworkSpeedTester::isMediumPresent(c.path, c.medium), c.present);
    }
}

TEST(ConnectionWatchdog, LosesTheConnectionAfterTwoMissesInARow)
{
    struct Case {
        QList<bool> checks;
        bool lost;
    };
    // A successful check starts the count again, so two misses with a hit between them do no harm.
    const Case cases[] = {
        {{true, true}, false},
        {{false}, false},
        {{false, true, false}, false},
        {{false, false}, true},
        {{true, false, false, true}, true}, // once lost, always lost
    };
    for (const Case& c : cases) {
        // A new watchdog for each case, since the lost state does not go away.
        ConnectionWatchdog watchdog(ActiveConnectionMedium::wifi);
        for (bool present : c.checks)
            watchdog.record(present);
        EXPECT_EQ(watchdog.isLost(), c.lost);
    }
}

TEST(NetworkSpeedTester, ThrottledRatesAreMeasuredWithinTenPercent)
{
    // Bytes per second, shared by all connections. The phases are timed by
    // the server's own progress, so a busy machine slows both alike. What sits
    // in buffers between the two ends when a phase stops (up to a megabyte or
    // two on a busy machine) is counted by one end and not the other, so the
    // phases run long enough for that to stay small.
    constexpr qint64 throttle = 8'000'000;
    // 8,000,000 × 8 / 1,000,000 = 64 Mbps, so a tolerance of ten percent accepts 57.6 to 70.4.
    constexpr double throttleMbps = throttle * 8 / 1e6;
    SpeedTesterBench bench({.bytesPerSecond = throttle});
    auto tester = bench.makeTester();
    // Four seconds at this rate are 32 MB a phase. Two megabytes left in buffers are then about 6
    // percent, within the tolerance.
    const NetworkSpeedTester::Parameters parameters = shortTest(4.0, 4);
    const NetworkSpeedTestResult result = finish(tester->run(parameters));

    EXPECT_NEAR(result.downloadMbps, throttleMbps, throttleMbps * 0.10);
    EXPECT_NEAR(result.uploadMbps, throttleMbps, throttleMbps * 0.10);
    // All four echoes take 12 ms, so mean, deviation and loss are exact and can be compared
    // without a margin.
    EXPECT_EQ(result.pingMillis, 12.0);
    EXPECT_EQ(result.jitterMillis, 0.0);
    EXPECT_EQ(result.packetLossPercent, 0.0);
    EXPECT_EQ(result.connectionName, QStringLiteral("Wi-Fi: Home"));
    EXPECT_EQ(result.connectionType, QStringLiteral("Wi-Fi"));
    EXPECT_EQ(result.connectionDetail, QStringLiteral("802.11ax, 5 GHz"));
    EXPECT_EQ(bench.server->requestCount("GET"), 4);
    EXPECT_TRUE(bench.reached(SpeedTestProgress::Phase::download, 0));
    EXPECT_TRUE(bench.reached(SpeedTestProgress::Phase::upload, 0));
    EXPECT_FALSE(tester->isRunning());
}

TEST(NetworkSpeedTester, CancelEndsEitherPhaseAtOnce)
{
    for (const auto phase : {SpeedTestProgress::Phase::download, SpeedTestProgress::Phase::upload}) {
        SCOPED_TRACE(int(phase));
        SpeedTesterBench bench({.bytesPerSecond = 2'000'000});
        auto tester = bench.makeTester();
        // Sixty seconds is far beyond the 5 s that failure() waits, so the run can end in time
        // only through cancel().
        NetworkSpeedTester::Parameters parameters = shortTest(60.0, 100);
        // To reach the upload, the download before it has to be short.
        parameters.downloadDuration = phase == SpeedTestProgress::Phase::download ? 60.0 : 0.3;
        QFuture<NetworkSpeedTestResult> running = tester->run(parameters);
        // Cancelling waits until data has moved in the chosen phase, so the cancel hits a running
        // transfer and not the preparations.
        ASSERT_TRUE(test::waitUntil([&] { return bench.reached(phase, 100'000); }));
        tester->cancel();
        // Cancellation arrives as an exception in the future, like other failures, and not as a
        // result with partial figures.
        EXPECT_TRUE(failure<CancellationError>(running));
        EXPECT_FALSE(tester->isRunning());
        if (phase == SpeedTestProgress::Phase::download) {
            // Cancelling the download must not let the run go on into the upload.
            EXPECT_EQ(bench.server->requestCount("POST"), 0);
        }
    }
}

TEST(NetworkSpeedTester, RunsOneTestAtATime)
{
    SpeedTesterBench bench({.bytesPerSecond = 2'000'000});
    auto tester = bench.makeTester();
    QFuture<NetworkSpeedTestResult> first = tester->run(shortTest());
    EXPECT_TRUE(tester->isRunning());
    // The refusal comes through the returned future. The run already under way is not disturbed
    // and still delivers its result below.
    const auto refused = failure<NetworkSpeedTestError>(tester->run(shortTest()));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind(), NetworkSpeedTestError::Kind::alreadyRunning);

    EXPECT_GT(finish(first).downloadMbps, 0.0);
    EXPECT_GT(finish(tester->run(shortTest())).downloadMbps, 0.0); // the next test may start
}

TEST(NetworkSpeedTester, UnreachableOrRefusingServiceFailsTheTest)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        // The system picks a free port, and the probe gives it up at the end of this block.
        // Connecting to it afterwards finds no listener.
        closedPort = probe.serverPort();
    }
    struct Case {
        const char* name;
        int status;
        std::optional<QString> service; // none: the bench's server
    };
    const Case cases[] = {
        {"nothing listening", 200, QStringLiteral("http://127.0.0.1:%1").arg(closedPort)},
        {"not a web address", 200, QStringLiteral("ftp://127.0.0.1")},
        {"refusing every request", 404, std::nullopt},
        {"failing every request", 503, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpeedTesterBench bench({.status = c.status});
        // Has to come after the bench is built, because its constructor stores the address of its
        // own server under the same key.
        if (c.service)
            bench.settings.setValue(QString::fromLatin1(NetworkSpeedTester::serviceURLKey), *c.service);
        auto tester = bench.makeTester();
        const auto failed = failure<NetworkSpeedTestError>(tester->run(shortTest(0.4)));
        ASSERT_TRUE(failed);
        // A service that refuses everything counts as unreachable. When the uploads alone are
        // refused, the kind is uploadFailed instead.
        EXPECT_EQ(failed->kind(), NetworkSpeedTestError::Kind::serviceUnreachable);
    }
}

TEST(NetworkSpeedTester, TheEchoHostComesFromTheSettingElseTheDefault)
{
    SpeedTesterBench bench;
    auto tester = bench.makeTester();
    EXPECT_EQ(tester->pingHost(), QStringLiteral("1.1.1.1"));
    // Spaces around the host are trimmed. The tester already exists here, so the setting is read
    // at each call and not kept from construction.
    bench.settings.setValue(QString::fromLatin1(NetworkSpeedTester::pingHostKey), QStringLiteral(" 127.0.0.1 "));
    EXPECT_EQ(tester->pingHost(), QStringLiteral("127.0.0.1"));
}

TEST(NetworkSpeedTester, APhaseThatMovedNothingFailsTheTest)
{
    struct Case {
        const char* name;
        SpeedTestServer::Options options;
        NetworkSpeedTestError::Kind kind;
    };
    const Case cases[] = {
        {"uploads refused", {.uploadStatus = 503}, NetworkSpeedTestError::Kind::uploadFailed},
        {"downloads reset before their first byte", {.dropAfterBytes = 0}, NetworkSpeedTestError::Kind::downloadFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These cases set no throttle, so the steady clock times the phases. A clock driven by
        // moved bytes would not advance when nothing moves, and the phase would not end.
        SpeedTesterBench bench(c.options);
        auto tester = bench.makeTester();
        // Long enough for the refusals to be seen however busy the machine.
        const auto failed = failure<NetworkSpeedTestError>(tester->run(shortTest(1.5)), 15000);
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->kind(), c.kind);
        EXPECT_FALSE(failed->description().isEmpty());
    }
}

TEST(NetworkSpeedTester, LostMediumEndsTheTestWithoutAResult)
{
    SpeedTesterBench bench({.bytesPerSecond = 2'000'000});
    // Declared before the tester, so that it is destroyed after it: the presence function holds a
    // reference to this flag.
    std::atomic<bool> present{true};
    bench.presence = [&present](ActiveConnectionMedium, int) { return present.load(); };
    auto tester = bench.makeTester();
    NetworkSpeedTester::Parameters parameters = shortTest(60.0, 100);
    parameters.downloadDuration = 0.3;
    QFuture<NetworkSpeedTestResult> running = tester->run(parameters);
    ASSERT_TRUE(test::waitUntil([&] { return bench.reached(SpeedTestProgress::Phase::upload, 0); }));
    // From here each check misses, and the second miss in a row makes the connection count as
    // lost.
    present = false;
    // Long before the upload's 60 s are over.
    const auto lost = failure<NetworkSpeedTestError>(running);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->kind(), NetworkSpeedTestError::Kind::connectionLost);
    EXPECT_EQ(lost->medium(), ActiveConnectionMedium::wifi);
}

TEST(NetworkSpeedTester, OneMissedCheckIsForgiven)
{
    SpeedTesterBench bench({.bytesPerSecond = 2'000'000});
    // Check 2 misses and check 3 succeeds, which resets the count before a second miss can follow.
    bench.presence = [](ActiveConnectionMedium, int check) { return check != 2; };
    auto tester = bench.makeTester();
    const NetworkSpeedTestResult result = finish(tester->run(shortTest(0.7)));
    EXPECT_GT(result.downloadMbps, 0.0);
    // At least three checks must have run. With fewer, the test could have ended before the check
    // that follows the miss.
    EXPECT_GE(bench.checks.load(), 3);
}

TEST(NetworkSpeedTester, OtherConnectionsAreWatchedAsTheirOwnMedium)
{
    SpeedTesterBench bench({.bytesPerSecond = 2'000'000});
    bench.connection = {ActiveConnectionMedium::other, QStringLiteral("Network"), std::nullopt,
                        QStringLiteral("network")};
    auto tester = bench.makeTester();
    const NetworkSpeedTestResult result = finish(tester->run(shortTest()));
    EXPECT_EQ(result.connectionType, QStringLiteral("Network"));
    EXPECT_EQ(result.connectionDetail, std::nullopt);
    QMutexLocker lock(&bench.askedLock);
    // Needed for the next line to mean anything: on an empty list, count and size would both be 0
    // and agree.
    ASSERT_FALSE(bench.askedMedia.isEmpty());
    EXPECT_EQ(bench.askedMedia.count(ActiveConnectionMedium::other), bench.askedMedia.size());
}

TEST(NetworkSpeedTester, LatencyIsAbsentWhenItCannotBeMeasured)
{
    struct Case {
        const char* name;
        QList<ScriptedPing::Outcome> script;
        int pingCount;
        NetworkSpeedTester::PingStats expected;
        int echoesTried;
    };
    const ICMPPingError denied(PingError::socketFailed, true);
    // In the case with one echo not sent, two of the three tries left and both returned: mean 15,
    // deviation 5, loss 0 and not a third. When all are lost, the single entry repeats for four
    // tries.
    const Case cases[] = {
        // Not permitted on this system: one try, then no figures at all.
        {"not permitted", {denied}, 8, {}, 1},
        {"no echo asked for", {12.0}, 0, {}, 0},
        // An echo that never left does not count as lost.
        {"one not sent",
         {ICMPPingError(PingError::sendFailed), 10.0, 20.0},
         3,
         {15.0, 5.0, 0.0},
         3},
        {"all lost", {ICMPPingError(PingError::timedOut)}, 4, {std::nullopt, std::nullopt, 100.0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpeedTesterBench bench({.bytesPerSecond = 2'000'000});
        // Replaced before makeTester(), which copies the pointer.
        bench.ping = std::make_shared<ScriptedPing>(c.script);
        auto tester = bench.makeTester();
        // finish() would rethrow a failure, so getting a result here shows that missing latency
        // figures do not fail the whole test.
        const NetworkSpeedTestResult result = finish(tester->run(shortTest(0.2, c.pingCount)));
        EXPECT_EQ(result.pingMillis, c.expected.averageMillis);
        EXPECT_EQ(result.jitterMillis, c.expected.jitterMillis);
        EXPECT_EQ(result.packetLossPercent, c.expected.packetLossPercent);
        // Tells giving up from carrying on: a denied echo stops the series after one try of eight,
        // while timeouts use up all the tries.
        EXPECT_EQ(bench.ping->calls(), c.echoesTried);
    }
}
