/*
 * Checks that a lookup accepts only a well-formed address from an HTTP service, keeps it for 900
 * seconds and falls back to it when a later request fails. The caching and failure tests share a
 * bench that joins a loopback server, a clock moved by hand and the lookup itself. Such a test
 * sets the reply, asks, then reads both the answer and the request count, because the count tells
 * a cached answer from a fetched one. The server runs in the test's own thread, so it replies only
 * while the waiting step lets events through.
 */
#include "QuorvelKit/Privacy/PublicIPLookup.h"

#include "tests/support/TestSupport.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

// An HTTP server on loopback that answers every request with what the test
// set up last, and counts the requests.
class AddressServer : public QObject {
public:
    // Both modes count the request; closeWithoutAnswer then drops the connection without sending a
    // byte, so status and body play no part.
    enum class Mode { respond, closeWithoutAnswer };
    Mode mode = Mode::respond;
    int status = 200;
    QByteArray body;
    int requests = 0;

    AddressServer()
    {
        // No port is given, so the system picks a free one and url() has to ask the server for it.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                // The socket is the context object, so this handler goes away with the socket and
                // never runs on a deleted one.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }

private:
    void serve(QTcpSocket* socket)
    {
        // A request may arrive in several pieces, so bytes are gathered per socket until the blank
        // line that ends the headers. The reference is dead once the entry is removed below and
        // must not be used after that.
        QByteArray& received = m_received[socket];
        received += socket->readAll();
        if (!received.contains("\r\n\r\n"))
            return;
        m_received.remove(socket);
        ++requests;
        if (mode == Mode::respond) {
            socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/plain\r\n"
                          "Connection: close\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        }
        // Closes only after pending written data has gone out, so the reply above is not cut
        // short.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_received;
};

// Member order matters: the lookup is built last because its options read the server's port and
// its clock reads now through this.
struct LookupBench {
    AddressServer server;
    Date now = Date::fromUnixSeconds(1700000000);
    PublicIPLookup lookup{PublicIPLookup::Options{server.url(), [this] { return now; }}};

    std::optional<QString> ask(bool force)
    {
        QFuture<std::optional<QString>> future = lookup.currentAddress(force);
        EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
        return future.isFinished() && future.resultCount() == 1 ? future.result() : std::optional<QString>("<none>");
    }
};

} // namespace

TEST(PublicIPLookupTest, AddressIsTheTrimmedUtf8Body)
{
    const struct {
        QByteArray body;
        std::optional<QString> address;
    } cases[] = {
        {"203.0.113.7\n", QStringLiteral("203.0.113.7")},
        {" \t2001:db8::1\r\n", QStringLiteral("2001:db8::1")},
        {" \r\n\t", std::nullopt},
        {"", std::nullopt},
        {"203.0.\xff.7", std::nullopt},
        // Only an address literal is an answer: a captive portal's page or an
        // error text never becomes the public address.
        {"<html><body>Sign in to the hotel Wi-Fi</body></html>", std::nullopt},
        {"Too many requests", std::nullopt},
        {"203.0.113.7 203.0.113.8", std::nullopt},
        {"999.0.113.7", std::nullopt},
        {"203.0.113", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PublicIPLookup::addressFromBody(c.body), c.address) << c.body.toStdString();
}

TEST(PublicIPLookupTest, KeepsTheAddressFor900Seconds)
{
    LookupBench bench;
    bench.server.body = "203.0.113.7\n";
    EXPECT_EQ(bench.ask(false), "203.0.113.7");
    EXPECT_EQ(bench.server.requests, 1);

    // The reply changes before the clock does, so a cached answer and a fresh one can't look
    // alike.
    bench.server.body = "198.51.100.2";
    bench.now = bench.now.addingSeconds(899);
    EXPECT_EQ(bench.ask(false), "203.0.113.7");
    EXPECT_EQ(bench.server.requests, 1);

    // 899 + 1 = 900 seconds: an address of exactly that age is already too old, so the limit
    // itself is not part of the lifetime.
    bench.now = bench.now.addingSeconds(1);
    EXPECT_EQ(bench.ask(false), "198.51.100.2");
    EXPECT_EQ(bench.server.requests, 2);
    EXPECT_EQ(bench.lookup.lastFetch(), bench.now);

    // Forced: always a request.
    EXPECT_EQ(bench.ask(true), "198.51.100.2");
    EXPECT_EQ(bench.server.requests, 3);
}

TEST(PublicIPLookupTest, FailuresAnswerTheLastGoodAddressAndLeaveTheCache)
{
    LookupBench bench;
    // Nothing fetched yet: a failure answers none.
    bench.server.status = 500;
    // The body is a valid address, so only the status can be the reason for refusing it.
    bench.server.body = "203.0.113.7";
    EXPECT_EQ(bench.ask(false), std::nullopt);

    bench.server.status = 200;
    EXPECT_EQ(bench.ask(false), "203.0.113.7");
    const std::optional<Date> fetchedAt = bench.lookup.lastFetch();
    // Moves the clock off the fetch time, so a failure that wrongly renewed lastFetch() would show
    // up as a 10 second difference.
    bench.now = bench.now.addingSeconds(10);

    const auto failWith = [&](AddressServer::Mode mode, int status, const QByteArray& body) {
        bench.server.mode = mode;
        bench.server.status = status;
        bench.server.body = body;
        const int before = bench.server.requests;
        // Forced, because the cached address is only 10 seconds old and would otherwise be
        // returned without reaching the server.
        EXPECT_EQ(bench.ask(true), "203.0.113.7") << status << body.left(20).toStdString();
        // A connection closed without an answer is tried once more by the
        // network stack; every other failure is one request.
        if (mode == AddressServer::Mode::respond)
            EXPECT_EQ(bench.server.requests, before + 1);
        else
            EXPECT_GT(bench.server.requests, before);
        EXPECT_EQ(bench.lookup.lastFetch(), fetchedAt);
    };
    failWith(AddressServer::Mode::respond, 404, "198.51.100.2");
    failWith(AddressServer::Mode::respond, 500, "198.51.100.2");
    failWith(AddressServer::Mode::respond, 204, "");
    failWith(AddressServer::Mode::respond, 200, " \r\n");
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 can't continue one, so the body does not
    // decode.
    failWith(AddressServer::Mode::respond, 200, "\xc3\x28");
    failWith(AddressServer::Mode::respond, 200, "<!DOCTYPE html><title>Log in</title>\n");
    // A body far larger than any address is not read as one.
    failWith(AddressServer::Mode::respond, 200, QByteArray(PublicIPLookup::largestBodyBytes + 1, '1'));
    failWith(AddressServer::Mode::closeWithoutAnswer, 0, {});
    EXPECT_EQ(bench.lookup.cachedAddress(), "203.0.113.7");
}

TEST(PublicIPLookupTest, AnUnreachableServiceAnswersNone)
{
    // A port nothing listens on any more.
    quint16 port = 0;
    {
        // Listening briefly gets a free port number from the system; the end of the block destroys
        // the server and frees the port before the lookup uses it.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    PublicIPLookup lookup(PublicIPLookup::Options{QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), {}});
    QFuture<std::optional<QString>> future = lookup.currentAddress(false);
    ASSERT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
    EXPECT_EQ(future.result(), std::nullopt);
}
