/*
 * Drives the store of network sessions and speed tests through its asynchronous calls, with a
 * settable clock and a file in a temporary directory. Telemetry samples extend the open session
 * until the address or the kind of link changes, which closes it and opens the next. Nearly every
 * call is awaited before the next step, so clock and file are looked at only when the store has
 * caught up. Many tests then build a second store on the same path, or read the file directly, to
 * see what was really saved. The rest cover limits, unreadable files and destruction with work
 * still queued.
 */
#include "QuorvelKit/Stores/NetworkSessionStore.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/SpeedTestRecords.h"
#include "tests/support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Holds what a store needs from outside: a directory, a time and a connection name. The store gets
// a function that reads the clock through this object, so the fixture has to outlive every store
// it makes; the tests declare it first for that reason.
struct SessionStoreFixture {
    QTemporaryDir dir;
    // The store sees time only through this value, so no time passes for it until a test moves the
    // clock.
    Date clock = Date(700000000);
    QString path() const { return dir.path() + QStringLiteral("/NetworkSessionStore.json"); }
    std::unique_ptr<NetworkSessionStore> make()
    {
        // May be called again on the same directory; the new store then loads what the previous
        // one left in the file.
        return std::make_unique<NetworkSessionStore>(
            path(), NetworkSessionStore::Dependencies{[this] { return clock; }, [] { return QStringLiteral("LAN"); }});
    }
};

// A sample at the given rates; `seconds` long, it moved their bytes over that time.
NetworkSample sessionSample(double down, double up, std::optional<QString> ip = QStringLiteral("10.0.0.2"),
                            double cellDown = 0, double seconds = 1)
{
    NetworkSample s;
    s.downloadBytesPerSecond = down;
    s.uploadBytesPerSecond = up;
    s.cellularDownloadBytesPerSecond = cellDown;
    s.localIPv4Address = std::move(ip);
    // Converting a negative double to an unsigned type is undefined, hence the floor at zero. The
    // fraction is cut off, so 100.4 for one second gives 100 bytes.
    s.receivedBytes = quint64(std::max(0.0, down * seconds));
    s.sentBytes = quint64(std::max(0.0, up * seconds));
    s.cellularReceivedBytes = quint64(std::max(0.0, cellDown * seconds));
    return s;
}

TEST(NetworkSessionStore, TotalsAddTheBytesOfEachIntervalOverMixedCadences)
{
    SessionStoreFixture f;
    auto store = f.make();
    // The clock stands still during all three samples. The totals can therefore come only from the
    // byte counts in the samples, not from rates multiplied by elapsed time.
    store->recordTelemetry(sessionSample(100.4, 10)).waitForFinished();
    store->recordTelemetry(sessionSample(100, -5, QStringLiteral("10.0.0.2"), 0, 5)).waitForFinished();
    store->recordTelemetry(sessionSample(50, 2, QStringLiteral("10.0.0.2"), 0, 2.5)).waitForFinished();
    const auto open = store->activeSession().result();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->totalDownloadBytes, 100u + 500u + 125u);
    EXPECT_EQ(open->totalUploadBytes, 10u + 0u + 5u);
    // Peaks are taken from the rates and keep their fraction, while the totals above are whole
    // bytes.
    EXPECT_DOUBLE_EQ(open->peakDownloadBytesPerSecond, 100.4);
    EXPECT_DOUBLE_EQ(open->peakUploadBytesPerSecond, 10);
    EXPECT_TRUE(store->getSessions().result().isEmpty());
}

TEST(NetworkSessionStore, ChangesOfKindOrAddressCloseTheSession)
{
    SessionStoreFixture f;
    auto store = f.make();
    store->recordTelemetry(sessionSample(1, 1)).waitForFinished();
    // Cellular upload alone does not make a cellular session.
    NetworkSample upOnly = sessionSample(1, 1);
    // Kind and address are otherwise unchanged, so the session has to go on: no closed one
    // appears.
    upOnly.cellularUploadBytesPerSecond = 9;
    store->recordTelemetry(upOnly).waitForFinished();
    EXPECT_TRUE(store->getSessions().result().isEmpty());

    f.clock = f.clock.addingSeconds(10);
    store->recordTelemetry(sessionSample(1, 1, std::nullopt)).waitForFinished(); // address gone
    f.clock = f.clock.addingSeconds(10);
    // The address is absent as before; only the cellular download rate of 3 differs, and that
    // alone closes the session.
    store->recordTelemetry(sessionSample(1, 1, std::nullopt, 3)).waitForFinished(); // cellular
    const auto closed = store->getSessions().result();
    ASSERT_EQ(closed.size(), 2);
    // Closed sessions come oldest first. The end is the time at which the differing sample
    // arrived, not that of the last sample belonging to the session.
    EXPECT_EQ(closed[0].endDate, Date(700000010));
    EXPECT_EQ(closed[0].localIP, QStringLiteral("10.0.0.2"));
    EXPECT_EQ(closed[1].localIP, std::nullopt);
    EXPECT_EQ(store->activeSession().result()->interfaceType, QStringLiteral("Cellular"));
}

// A session on a cable is recorded as wired, never as Wi-Fi; moving from the
// cable to the radio (same address) starts a new session.
TEST(NetworkSessionStore, AWiredLinkIsRecordedAsEthernet)
{
    SessionStoreFixture f;
    auto store = f.make();
    NetworkSample wired = sessionSample(10, 1);
    wired.isWiredConnection = true;
    store->recordTelemetry(wired).waitForFinished();
    EXPECT_EQ(store->activeSession().result()->interfaceType, QStringLiteral("Ethernet"));

    f.clock = f.clock.addingSeconds(10);
    // The sample leaves the wired flag unset and keeps the address, so the kind of link is all
    // that changes.
    store->recordTelemetry(sessionSample(10, 1)).waitForFinished();
    const auto closed = store->getSessions().result();
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(closed[0].interfaceType, QStringLiteral("Ethernet"));
    EXPECT_EQ(store->activeSession().result()->interfaceType, QStringLiteral("Wi-Fi"));
}

TEST(NetworkSessionStore, LimitsAndFlush)
{
    SessionStoreFixture f;
    {
        // Written straight to the file, because going through the store would apply its limit
        // while the sessions are added. The store has to be made afterwards, since it loads this
        // file.
        PersistentNetworkPayload full{{}, {}, Date(1)};
        for (int i = 0; i < 205; ++i)
            full.sessions.append(NetworkSessionRecord{QUuid::createUuid(), Date(i), Date(i + 1), "Wi-Fi",
                                                      std::nullopt, 1, 1, 1, 1});
        test::writeFile(f.path(), json::toBytes(full));
    }
    auto store = f.make();
    store->recordTelemetry(sessionSample(1, 1)).waitForFinished();
    // The new address closes the session opened by the sample before, and adding that closed
    // session is what sets off the trimming.
    store->recordTelemetry(sessionSample(1, 1, QStringLiteral("10.0.0.9"))).waitForFinished();
    EXPECT_EQ(store->getSessions().result().size(), 205); // one dropped, one added
    store->flush().waitForFinished();
    EXPECT_EQ(store->getSessions().result().size(), 206); // flush applies no limit
    // The flush closed the open session and moved it to the list, which is where the 206th entry
    // comes from.
    EXPECT_FALSE(store->activeSession().result());

    // Reloaded from disk: the same payload.
    auto reloaded = f.make();
    // All 206 come back, so loading does not trim either.
    EXPECT_EQ(reloaded->getSessions().result(), store->getSessions().result());
}

// While one session goes on, the file is written once a minute, not at every
// sample: a program that ends without closing the session (a crash) keeps it
// as of the last write, and loses at most the minute since.
TEST(NetworkSessionStore, ASessionOpenWhenTheProgramEndsIsKeptToItsLastSavedSample)
{
    SessionStoreFixture f;
    const Date start = f.clock;
    // Reads the file afresh at each call, so that two moments can be compared byte by byte.
    const auto written = [&] { return test::readFile(f.path()); };
    {
        auto store = f.make();
        store->recordTelemetry(sessionSample(100, 10)).waitForFinished(); // a new session: written
        const QByteArray first = written();
        f.clock = start.addingSeconds(30);
        store->recordTelemetry(sessionSample(50, 5)).waitForFinished();
        EXPECT_EQ(written(), first); // within the minute: not written
        // Exactly 60 seconds after the first write already counts as a minute.
        f.clock = start.addingSeconds(60);
        store->recordTelemetry(sessionSample(20, 2)).waitForFinished();
        EXPECT_NE(written(), first); // a minute after the last write
        f.clock = start.addingSeconds(65);
        store->recordTelemetry(sessionSample(7, 7)).waitForFinished(); // lost with the crash
    } // gone without a flush, as in a crash

    auto store = f.make();
    const auto sessions = store->getSessions().result();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].startDate, start);
    // The end is the time of the last saved sample. The clock stood at 65 seconds when the store
    // went away, but nothing in the file says so.
    EXPECT_EQ(sessions[0].endDate, start.addingSeconds(60));
    // 100 + 50 + 20: the sample at 30 seconds caused no write of its own, but its bytes were part
    // of the write at 60. Only the 7 of the last sample are missing.
    EXPECT_EQ(sessions[0].totalDownloadBytes, 170u);
    EXPECT_EQ(sessions[0].totalUploadBytes, 17u);
    // The recovered session is not resumed; the next sample starts a new one.
    EXPECT_FALSE(store->activeSession().result());

    // Once saved it is an ordinary closed session, never counted twice.
    store->flush().waitForFinished();
    EXPECT_EQ(json::fromBytes<PersistentNetworkPayload>(test::readFile(f.path())).sessions, sessions);
    EXPECT_EQ(f.make()->getSessions().result(), sessions);

    // A flush writes what the last minute added.
    store->recordTelemetry(sessionSample(100, 10)).waitForFinished();
    // Only 5 seconds pass, so the second sample does not cause a write by itself and reaches the
    // file through the flush: 100 + 1 = 101.
    f.clock = f.clock.addingSeconds(5);
    store->recordTelemetry(sessionSample(1, 1)).waitForFinished();
    store->flush().waitForFinished();
    const auto flushed = json::fromBytes<PersistentNetworkPayload>(test::readFile(f.path())).sessions;
    ASSERT_EQ(flushed.size(), 2);
    EXPECT_EQ(flushed[1].totalDownloadBytes, 101u);
}

TEST(NetworkSessionStore, SpeedTestsNewestFirstCappedAt50)
{
    SessionStoreFixture f;
    auto store = f.make();
    NetworkSpeedTestResult result{100, 20, 12, 1, 0, QStringLiteral("Home"), QStringLiteral("Wi-Fi"), std::nullopt};
    for (int i = 0; i < 51; ++i) {
        // The download rate serves as a serial number from 0 to 50, which shows later which
        // results were dropped.
        result.downloadMbps = i;
        store->recordSpeedTest(result, i == 50 ? std::optional<QString>(QStringLiteral("Ethernet")) : std::nullopt)
            .waitForFinished();
    }
    // This overload takes bare numbers and no connection name, so the name comes from the function
    // the fixture supplied.
    store->recordSpeedTest(1, 2, 3, QStringLiteral("Wi-Fi"), std::nullopt).waitForFinished();
    const auto tests = store->getSpeedTests().result();
    ASSERT_EQ(tests.size(), 50);
    EXPECT_EQ(tests[0].connectionName, QStringLiteral("LAN"));
    // The interface passed with the last result wins over the one inside it. The result before had
    // none passed, so its own value is used.
    EXPECT_EQ(tests[1].interfaceType, QStringLiteral("Ethernet"));
    EXPECT_EQ(tests[2].interfaceType, QStringLiteral("Wi-Fi"));
    EXPECT_EQ(tests[1].serverName, QStringLiteral("Cloudflare CDN"));
    // 52 tests were recorded and 50 are kept. The newest is the separate one, followed by 50, 49
    // and so on down to 2.
    EXPECT_EQ(tests.back().downloadMbps, 2); // 0 and 1 dropped

    const SpeedTestRecord record{QUuid::createUuid(), Date(5), 1, 2, 3, 4, 5, "Cafe", "Wi-Fi", "5 GHz"};
    // Only the first three numbers are carried over; the 4, the 5 and the band have no counterpart
    // in the expected record.
    EXPECT_EQ(SpeedTestHistoryRecord::fromRecord(record),
              (SpeedTestHistoryRecord{record.id, Date(5), 1, 2, 3, "Cloudflare CDN", "Wi-Fi", QStringLiteral("Cafe")}));
}

TEST(NetworkSessionStore, SpeedTestWithoutLatencyKeepsItAbsent)
{
    SessionStoreFixture f;
    auto store = f.make();
    // The three absent values stand for measurements that were not made, which must stay distinct
    // from a latency of 0.
    const NetworkSpeedTestResult unmeasured{80, 10, std::nullopt, std::nullopt, std::nullopt,
                                            QStringLiteral("Home"), QStringLiteral("Wi-Fi"), std::nullopt};
    store->recordSpeedTest(unmeasured).waitForFinished();
    const auto stored = store->getSpeedTests().result();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].latencyMs, std::nullopt);
    // The key is left out altogether instead of being written as null.
    EXPECT_FALSE(stored[0].toJson().contains(QStringLiteral("latencyMs")));
    // The first store is destroyed before another one opens the same file, so the two never work
    // on it together.
    store.reset();
    EXPECT_EQ(f.make()->getSpeedTests().result(), stored);
}

TEST(NetworkSessionStore, ClearingSpeedTestsKeepsTheSessions)
{
    SessionStoreFixture f;
    auto store = f.make();
    store->recordTelemetry(sessionSample(1, 1)).waitForFinished();
    // Leaves one closed session and one still open, so that clearing is tested against both.
    store->recordTelemetry(sessionSample(1, 1, QStringLiteral("10.0.0.9"))).waitForFinished();
    store->recordSpeedTest(1, 2, 3, QStringLiteral("Wi-Fi"), std::nullopt).waitForFinished();
    store->recordSpeedTest(4, 5, 6, QStringLiteral("Wi-Fi"), std::nullopt).waitForFinished();
    store->clearSpeedTests().waitForFinished();
    EXPECT_TRUE(store->getSpeedTests().result().isEmpty());
    // Counts the closed session only; the second one is still open in this store.
    EXPECT_EQ(store->getSessions().result().size(), 1);
    store.reset();
    auto reread = f.make();
    EXPECT_TRUE(reread->getSpeedTests().result().isEmpty());
    EXPECT_EQ(reread->getSessions().result().size(), 2); // the open one was closed at its last sample
}

TEST(NetworkSessionStore, JsonFormAndBadFiles)
{
    const NetworkSessionRecord session{QUuid("{6F1C2D3E-0000-4000-8000-000000000001}"), Date(10), std::nullopt,
                                       "Wi-Fi", std::nullopt, 5, 6, 1.5, 2};
    // Pins the stored form exactly: keys in alphabetical order, an uppercase id without braces,
    // and no keys for the missing end date and address.
    EXPECT_EQ(json::toBytes(session),
              QByteArray(R"({"id":"6F1C2D3E-0000-4000-8000-000000000001","interfaceType":"Wi-Fi",)"
                         R"("peakDownloadBytesPerSecond":1.5,"peakUploadBytesPerSecond":2,"startDate":10,)"
                         R"("totalDownloadBytes":5,"totalUploadBytes":6})"));
    const PersistentNetworkPayload payload{{session}, {}, Date(3)};
    EXPECT_EQ(json::fromBytes<PersistentNetworkPayload>(json::toBytes(payload)), payload);

    // The first text is valid JSON but lacks the date of the last update, the second is no JSON at
    // all. Both have to be treated alike.
    for (const QByteArray& bad : {QByteArray(R"({"sessions":[],"speedTests":[]})"), QByteArray("not json")}) {
        // A new directory for each text, so that exactly one file set aside can be expected below.
        SessionStoreFixture f;
        test::writeFile(f.path(), bad);
        auto store = f.make();
        // An unreadable file gives an empty store, not a failure to start.
        EXPECT_TRUE(store->getSessions().result().isEmpty());
        store->flush().waitForFinished();
        // The date comes from the fixture's clock, which shows that the file now present was
        // written by this store.
        EXPECT_EQ(json::fromBytes<PersistentNetworkPayload>(test::readFile(f.path())).lastUpdated, f.clock);
        // The unreadable file was not overwritten: it is kept beside the new one.
        const QStringList aside =
            QDir(f.dir.path()).entryList({QStringLiteral("NetworkSessionStore.json.damaged-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1) << bad.constData();
        EXPECT_EQ(test::readFile(f.dir.filePath(aside[0])), bad);
    }
}

TEST(NetworkSessionStore, DestroyingTheStoreFinishesItsQueuedWorkFirst)
{
    SessionStoreFixture f;
    auto store = f.make();
    for (int i = 0; i < 20; ++i) // not awaited: still queued when the store goes away
        store->recordTelemetry(sessionSample(1, 1, QStringLiteral("10.0.1.%1").arg(i)));
    // Returns only when the queue is empty, so the file can be read straight afterwards. Twenty
    // addresses make twenty sessions; the last is still open and is not in the file's list of
    // closed ones, which leaves 19.
    store.reset();
    // Each new address closed the previous session, and the last save reached the file.
    EXPECT_EQ(json::fromBytes<PersistentNetworkPayload>(test::readFile(f.path())).sessions.size(), 19);
}

} // namespace
} // namespace quorvel
