// The running copy's side of the single-instance socket, in this process.
#include "Quorvel/App/SingleInstanceGuard.h"
#include "tests/support/TestSupport.h"

#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::waitUntil;

// Clients that never make their request are dropped once the deadline has
// passed, so they cannot pile up descriptors in the running copy; a client
// that asks is answered.
TEST(SingleInstanceGuard, DropsClientsThatMakeNoRequestInTimeAndAnswersTheOnesThatAsk)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SingleInstanceGuard::Options options;
    options.folder = folder.path();
    options.clientDeadlineMs = 100;
    SingleInstanceGuard guard(options);
    ASSERT_EQ(guard.acquire(), SingleInstanceGuard::Start::alone);
    int quitRequests = 0;
    QObject::connect(&guard, &SingleInstanceGuard::quitRequested, [&] { ++quitRequests; });

    const struct {
        const char* name;
        QByteArray sent;
        bool answered;
    } cases[] = {
        {"silent", {}, false},
        {"half a request", QByteArrayLiteral("qui"), false},
        {"another word", QByteArrayLiteral("hello\n"), false},
        {"a request", QByteArrayLiteral("quit\n"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int quitRequestsBefore = quitRequests;
        QLocalSocket client;
        client.connectToServer(guard.socketPath());
        ASSERT_TRUE(client.waitForConnected(60000));
        client.write(c.sent);
        client.flush();
        if (c.answered) {
            ASSERT_TRUE(waitUntil([&] { return client.canReadLine(); }, 60000));
            EXPECT_EQ(client.readLine().trimmed(), QByteArray(SingleInstanceGuard::quitAcknowledgement));
            EXPECT_EQ(quitRequests, quitRequestsBefore + 1);
            client.disconnectFromServer();
        } else {
            EXPECT_TRUE(waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }, 60000));
            EXPECT_EQ(quitRequests, quitRequestsBefore);
        }
    }
}

} // namespace
} // namespace quorvel
