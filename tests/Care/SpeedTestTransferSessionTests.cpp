/*
 * Runs a transfer session against a loopback server over real sockets and checks what each end
 * counted. Most tests build the server, then a session whose construction starts the transfers,
 * poll with waitUntil until enough has moved, and compare the session's counters with the
 * server's. The server is declared before the session, so the session is destroyed first and its
 * workers have a peer until they end. Thresholds are minimums or upper bounds because the two ends
 * run on separate threads.
 */
#include "QuorvelKit/Care/SpeedTestTransferSession.h"

#include "tests/Care/SpeedTestServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace quorvel;
using Direction = SpeedTestTransferSession::Direction;
using test::SpeedTestServer;

TEST(SpeedTestTransferSession, FormsEndpointsOnlyForWebURLs)
{
    struct Case {
        const char* service;
        std::optional<const char*> download;
        std::optional<const char*> upload;
    };
    // The query and fragment of the service address are dropped and its path is kept, with one
    // slash before the endpoint: "/base/?x=1#f" becomes "/base/__down?bytes=25000000". A web
    // scheme without a host, or a host without a scheme, gives no endpoint.
    const Case cases[] = {
        {"https://speed.example.net", "https://speed.example.net/__down?bytes=25000000",
         "https://speed.example.net/__up"},
        {"https://speed.example.net/", "https://speed.example.net/__down?bytes=25000000",
         "https://speed.example.net/__up"},
        {"http://127.0.0.1:8080/base/?x=1#f", "http://127.0.0.1:8080/base/__down?bytes=25000000",
         "http://127.0.0.1:8080/base/__up"},
        {"ftp://speed.example.net", std::nullopt, std::nullopt},
        {"https://", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"speed.example.net", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.service);
        const QUrl service(QString::fromLatin1(c.service));
        const auto download = SpeedTestTransferSession::downloadURL(service);
        const auto upload = SpeedTestTransferSession::uploadURL(service);
        // These two must stop the test on a mismatch, since the values are dereferenced below.
        // Each row has both endpoints or neither, so checking download alone is enough there.
        ASSERT_EQ(download.has_value(), c.download.has_value());
        ASSERT_EQ(upload.has_value(), c.upload.has_value());
        if (download) {
            EXPECT_EQ(download->toString(), QString::fromLatin1(*c.download));
            EXPECT_EQ(upload->toString(), QString::fromLatin1(*c.upload));
        }
    }
}

TEST(SpeedTestTransferSession, DownloadCountsBodyBytesAndSendsTheServiceRequest)
{
    // At 4,000,000 bytes per second a 25,000,000-byte body takes over six seconds, so neither
    // connection finishes its first request before stop(), and exactly two requests are expected.
    SpeedTestServer server({.bytesPerSecond = 4'000'000});
    SpeedTestTransferSession session(Direction::download, *SpeedTestTransferSession::downloadURL(server.url()), 2);
    ASSERT_TRUE(test::waitUntil([&] { return session.transferredBytes() > 500'000; }));
    // One connection could carry the 500,000 bytes alone, so the second has to be waited for
    // separately.
    ASSERT_TRUE(test::waitUntil([&] { return server.maxConcurrentRequests() == 2; }));
    session.stop();

    // Bytes the server has sent may still sit in socket buffers when the session stops, so the two
    // counts need not be equal.
    EXPECT_LE(session.transferredBytes(), server.bodyBytesSent()); // only body bytes, never headers
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    for (const auto& request : requests) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.target, "/__down?bytes=25000000");
        EXPECT_EQ(request.userAgent, "Quorvel-SpeedTest/1.0");
    }
}

TEST(SpeedTestTransferSession, UploadCountsSentBodyBytes)
{
    SpeedTestServer server({.bytesPerSecond = 4'000'000});
    // With a single connection the uploads run one after another. Passing 2,500,000 bytes
    // therefore means that one 2,000,000-byte body is complete and the second is at least 500,000
    // bytes in, which is why the first request's figures below are exact.
    SpeedTestTransferSession session(Direction::upload, *SpeedTestTransferSession::uploadURL(server.url()), 1,
                                     SpeedTestTransferSession::uploadBody());
    // More than one whole body: the worker starts the next upload when one ends.
    // The server lists a request once it has read its head, which on a loaded
    // machine can come after the client has sent part of its body.
    ASSERT_TRUE(test::waitUntil([&] { return session.transferredBytes() > 2'500'000 && server.requests().size() >= 2; }));
    session.stop();

    const auto requests = server.requests();
    ASSERT_GE(requests.size(), 2);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/__up");
    EXPECT_EQ(requests[0].contentLength, 2'000'000);
    EXPECT_EQ(requests[0].bodyBytesRead, 2'000'000);
    EXPECT_EQ(requests[0].userAgent, "Quorvel-SpeedTest/1.0");
    EXPECT_GE(session.responsesAccepted(), 1);
    EXPECT_EQ(session.responsesRefused(), 0);
}

TEST(SpeedTestTransferSession, ConnectionCountBelowOneRunsOneWorker)
{
    for (int connections : {0, -3}) {
        SCOPED_TRACE(connections);
        SpeedTestServer server({.bytesPerSecond = 2'000'000});
        SpeedTestTransferSession session(Direction::download, *SpeedTestTransferSession::downloadURL(server.url()),
                                         connections);
        // 200,000 bytes is a small part of the 25,000,000 requested, so the first request is still
        // running and a second one could only come from a second worker.
        ASSERT_TRUE(test::waitUntil([&] { return session.transferredBytes() > 200'000; }));
        EXPECT_EQ(session.requestsStarted(), 1);
        EXPECT_EQ(server.maxConcurrentRequests(), 1);
    }
}

TEST(SpeedTestTransferSession, CancelledFlagSendsNothing)
{
    SpeedTestServer server({});
    CancellationToken flag;
    // Cancelled before the session exists, so its start already finds the flag set.
    flag.cancel();
    {
        SpeedTestTransferSession session(Direction::download, *SpeedTestTransferSession::downloadURL(server.url()), 4,
                                         {}, flag);
        // On its own this could pass merely by being early; the server's count after the scope
        // settles it.
        EXPECT_EQ(session.requestsStarted(), 0);
    } // the destructor waits for the session's thread, which has run its start by then
    EXPECT_EQ(server.requests().size(), 0);
}

TEST(SpeedTestTransferSession, RefusedResponsesCountNoBytesAndAreReplaced)
{
    for (int status : {404, 500}) {
        SCOPED_TRACE(status);
        SpeedTestServer server({.status = status});
        SpeedTestTransferSession session(Direction::download, *SpeedTestTransferSession::downloadURL(server.url()), 2);
        ASSERT_TRUE(test::waitUntil([&] { return server.requestCount("GET") >= 6; }));
        session.stop();
        EXPECT_EQ(session.transferredBytes(), 0);
        // With two connections, up to two of the six requests the server has seen may not have
        // been handled by the session yet when it stops: 6 - 2 = 4.
        EXPECT_GE(session.responsesRefused(), 4);
        EXPECT_EQ(session.responsesAccepted(), 0);
    }
}

TEST(SpeedTestTransferSession, DroppedConnectionKeepsItsBytesAndIsReplaced)
{
    SpeedTestServer server({.dropAfterBytes = 300'000});
    SpeedTestTransferSession session(Direction::download, *SpeedTestTransferSession::downloadURL(server.url()), 1);
    // More bytes than one connection carries: the worker asked again after each drop.
    ASSERT_TRUE(test::waitUntil([&] { return server.dropsDone() >= 3 && session.transferredBytes() > 300'000; }));
    session.stop();
    // A reset can discard data the client has not read yet, so the session may count less than the
    // server sent, but not more.
    EXPECT_LE(session.transferredBytes(), server.bodyBytesSent());
    // There is one worker and each drop ends one request, so three drops need at least three
    // starts.
    EXPECT_GE(session.requestsStarted(), 3);
}
