/*
 * Runs a small HTTP server on loopback, in a thread of its own, that takes uploads at /__up and
 * serves downloads at /__down at a set rate. SpeedTestServer is the face seen by the test thread;
 * it starts and destroys a core object that lives on the server thread and owns the sockets. A
 * request head is read first, then its body moves in small pieces, driven by socket signals and a
 * short timer. All connections draw on one shared byte allowance. Results reach the test thread
 * through atomics or under a lock.
 */
#include "tests/Care/SpeedTestServer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace quorvel::test {

namespace {

// Also the read buffer of each socket and the smallest cap on saved-up allowance, so even at a
// very low rate a whole chunk can be saved up.
constexpr qint64 serverChunkBytes = 16 * 1024;
constexpr int serverSocketBufferBytes = 64 * 1024;
// A small receive window keeps the client's send buffer small too: what it
// holds counts as sent without having reached the server.
constexpr int serverReceiveBufferBytes = 16 * 1024;
// No socket signal tells that new allowance has been earned, so a transfer that ran out of it goes
// on at the next tick.
constexpr int serverPumpIntervalMs = 2;
// What a 1500-byte Ethernet packet leaves after 20 bytes of IPv4 header and 20 of TCP header.
constexpr int serverSegmentBytes = 1460;
// Download body kept waiting in the socket's own buffer at most.
constexpr qint64 serverQueuedBytes = 32 * 1024;

} // namespace

// One client connection and the request it is serving.
struct SpeedTestServerConnection {
    // A request moves from readingHead to one of the two body states and back again, so a
    // connection can serve several in a row. From closing there is no way back, and data that
    // still arrives is left alone.
    enum class State { readingHead, readingBody, sendingBody, closing };
    QTcpSocket* socket = nullptr;
    State state = State::readingHead;
    QByteArray head;
    qint64 bodyLeft = 0;    // upload body still to read, or download body still to send
    qint64 bodySent = 0;    // of the current download
    // Stays valid because requests are only ever appended to the recorded list, never removed.
    int requestIndex = -1;  // into the recorded requests
};

// Lives on the server thread, where all sockets and timers are created and used. Other threads may
// touch only the atomics, and the records guarded by the lock.
class SpeedTestServerCore : public QObject {
public:
    SpeedTestServerCore(SpeedTestServer::Options options) : m_options(options) {}

    // Has to run on the server thread, because Qt ties the server and the timer to the thread that
    // creates them. Returns the port, or 0 if the socket could not be set up.
    quint16 start()
    {
        // Accepted sockets take the listening socket's buffer sizes, and the
        // segment size of an ordinary network instead of loopback's 64 KiB, so
        // the client's send buffer stays near what a real link would give it.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The sizes go in before listen, since TCP settles window scaling and segment size while a
        // connection is being opened; set on an accepted socket they would come too late for that.
        const int sendBuffer = serverSocketBufferBytes;
        const int receiveBuffer = serverReceiveBufferBytes;
        const int segment = serverSegmentBytes;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        ::setsockopt(fd, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        // The port stays zero, so the kernel picks a free one and several servers can run side by
        // side.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0)
            return 0;
        m_server = new QTcpServer(this);
        // Takes over a socket that is already listening, which is how the options above get in
        // before Qt sees it.
        if (!m_server->setSocketDescriptor(fd))
            return 0;
        connect(m_server, &QTcpServer::newConnection, this, [this] { accept(); });
        m_pump = new QTimer(this);
        connect(m_pump, &QTimer::timeout, this, [this] { pump(); });
        m_pump->start(serverPumpIntervalMs);
        m_clock.start();
        return m_server->serverPort();
    }

    SpeedTestServer::Options m_options;
    mutable QMutex m_lock; // guards the records below for readers on other threads
    QList<SpeedTestServer::Request> m_requests;
    int m_active = 0;
    int m_maxActive = 0;
    int m_drops = 0;
    // Atomic because the test thread reads these while a transfer is running, without taking the
    // lock.
    std::atomic<qint64> m_sent{0};
    std::atomic<qint64> m_read{0};
    std::atomic<qint64> m_consumed{0}; // body bytes moved either way

private:
    // What the bucket holds now: earned since the clock started, less what
    // moved, and never more than a tenth of a second's worth, so a stall is
    // not followed by a burst.
    qint64 allowance()
    {
        // Zero or less means no limit at all.
        if (m_options.bytesPerSecond <= 0)
            return std::numeric_limits<qint64>::max();
        // Worked out in double because the whole-number product would overflow: at 1 GB per second
        // it passes the 64-bit range after about ten seconds.
        const qint64 earned = qint64(double(m_options.bytesPerSecond) * double(m_clock.nsecsElapsed()) / 1e9);
        // At 1000000 bytes per second the cap is 100000. At 100000 a tenth would be only 10000, so
        // the chunk size of 16384 takes over.
        const qint64 cap = std::max<qint64>(serverChunkBytes, m_options.bytesPerSecond / 10);
        // After an idle second at 1000000 bytes per second, 1000000 are earned, none used and
        // 100000 may be kept, so 900000 are written off and 100000 remain. The written-off amount
        // never shrinks, so allowance lost once does not come back.
        m_forfeited = std::max(m_forfeited, earned - m_consumed - cap);
        return std::max<qint64>(0, earned - m_forfeited - m_consumed);
    }

    void accept()
    {
        // Several clients may be waiting behind a single signal, so the queue is emptied each
        // time.
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            // With a bounded buffer, upload data the server does not take yet stays in the kernel.
            // TCP then slows the client down, which is how the rate limit reaches an upload.
            socket->setReadBufferSize(serverChunkBytes);
            socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, serverSocketBufferBytes);
            auto connection = std::make_shared<SpeedTestServerConnection>();
            connection->socket = socket;
            m_connections.insert(socket, connection);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            // Room in the socket's buffer lets a download go on at once. It is also what starts
            // one, when the response head has been written.
            connect(socket, &QTcpSocket::bytesWritten, this, [this, connection] { move(connection); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
        }
    }

    void forget(QTcpSocket* socket)
    {
        const auto connection = m_connections.take(socket);
        if (connection && (connection->state == SpeedTestServerConnection::State::readingBody
                           || connection->state == SpeedTestServerConnection::State::sendingBody))
            setActive(-1);
        // This runs inside one of the socket's own signals, so it must not be deleted on the spot.
        socket->deleteLater();
    }

    // The peak only rises, so it can still be read after the requests that made it have ended.
    void setActive(int change)
    {
        QMutexLocker lock(&m_lock);
        m_active += change;
        m_maxActive = std::max(m_maxActive, m_active);
    }

    void serve(QTcpSocket* socket)
    {
        // A call queued by finishResponse can arrive after the socket was forgotten. The pointer
        // is used only as a key until the lookup has succeeded.
        const auto connection = m_connections.value(socket);
        if (!connection)
            return;
        if (connection->state != SpeedTestServerConnection::State::readingHead) {
            move(connection);
            return;
        }
        // Reading one byte at a time stops exactly at the blank line, so that upload bytes behind
        // it stay in the socket for move. The state check ends the loop once a body begins; after
        // a refusal that keeps the connection, the loop goes on with the next head.
        while (socket->bytesAvailable() > 0 && connection->state == SpeedTestServerConnection::State::readingHead) {
            connection->head += socket->read(1);
            if (connection->head.endsWith("\r\n\r\n"))
                beginRequest(*connection);
        }
    }

    void beginRequest(SpeedTestServerConnection& connection)
    {
        // Lines are split at the line feed alone; the carriage return left on each is removed by
        // the trimming further down.
        const QList<QByteArray> lines = connection.head.trimmed().split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        SpeedTestServer::Request request;
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (const QByteArray& line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            // Header names are not case-sensitive, so they are compared in lower case.
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "user-agent")
                request.userAgent = value;
            else if (name == "content-length")
                request.contentLength = value.toLongLong();
        }
        connection.head.clear();
        {
            QMutexLocker lock(&m_lock);
            // The index is the list size before appending. Both happen under one lock, so readers
            // never see half a change.
            connection.requestIndex = int(m_requests.size());
            m_requests.append(request);
        }

        // uploadStatus, if set, applies to POST alone and takes the place of the general status,
        // so uploads can be refused while downloads still work.
        const int status = request.method == "POST" && m_options.uploadStatus ? *m_options.uploadStatus : m_options.status;
        if (status != 200) {
            const QByteArray refusal = "HTTP/1.1 " + QByteArray::number(status) + " Refused\r\nContent-Length: 7\r\n";
            if (request.contentLength == 0) { // nothing left unread: the connection may stay
                connection.socket->write(refusal + "\r\nrefused");
                return;
            }
            // The body of the refused request is still on its way. On a connection kept open it
            // would be read as the head of the next request, so the connection is closed.
            connection.state = SpeedTestServerConnection::State::closing;
            connection.socket->write(refusal + "Connection: close\r\n\r\nrefused");
            // Closes only after the pending response has been written.
            connection.socket->disconnectFromHost();
            return;
        }
        setActive(+1);
        const QUrl target(QString::fromLatin1(request.target));
        if (request.method == "POST" && target.path() == QLatin1String("/__up")) {
            connection.state = SpeedTestServerConnection::State::readingBody;
            connection.bodyLeft = request.contentLength;
        } else if (request.method == "GET" && target.path() == QLatin1String("/__down")) {
            // A missing or unreadable number becomes 0, which gives an empty but complete
            // download.
            const qint64 size = QUrlQuery(target).queryItemValue(QStringLiteral("bytes")).toLongLong();
            connection.state = SpeedTestServerConnection::State::sendingBody;
            connection.bodyLeft = size;
            connection.bodySent = 0;
            // The head promises the full size even if the transfer is set to be dropped partway,
            // so the client can tell that the body was cut short.
            connection.socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                                     + QByteArray::number(size) + "\r\n\r\n");
        } else {
            setActive(-1);
            connection.state = SpeedTestServerConnection::State::closing;
            connection.socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            connection.socket->disconnectFromHost();
        }
    }

    void finishResponse(SpeedTestServerConnection& connection, const QByteArray& response)
    {
        setActive(-1);
        connection.socket->write(response);
        connection.state = SpeedTestServerConnection::State::readingHead;
        // Bytes that came in earlier have already had their readyRead, and nothing would announce
        // them again. The call is queued so that serve does not run nested inside the move that
        // led here.
        if (connection.socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, [this, socket = connection.socket] { serve(socket); },
                                      Qt::QueuedConnection);
    }

    // Moves what the bucket allows for one connection: reads upload body,
    // or writes download body while little waits in the socket's own buffer.
    void move(const std::shared_ptr<SpeedTestServerConnection>& connection)
    {
        QTcpSocket* socket = connection->socket;
        if (connection->state == SpeedTestServerConnection::State::readingBody) {
            // Takes the least of what the body still needs, what the rate allows and what has
            // arrived, so it never reads into a following request.
            const qint64 wanted = std::min({connection->bodyLeft, allowance(), socket->bytesAvailable()});
            if (wanted > 0) {
                const qint64 read = socket->skip(wanted);
                m_consumed += read;
                m_read += read;
                connection->bodyLeft -= read;
                QMutexLocker lock(&m_lock);
                m_requests[connection->requestIndex].bodyBytesRead += read;
            }
            // An upload with an empty body passes here as well, at the next timer tick at the
            // latest.
            if (connection->bodyLeft == 0)
                finishResponse(*connection, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
            return;
        }
        if (connection->state != SpeedTestServerConnection::State::sendingBody)
            return;
        // Stops while little is waiting, so that bytes counted as sent do not pile up in Qt's own
        // unlimited buffer ahead of the network.
        while (socket->bytesToWrite() < serverQueuedBytes) {
            qint64 chunk = std::min({connection->bodyLeft, allowance(), serverChunkBytes});
            // With a limit of 20000 and enough allowance, the chunks are 16384 and then 3616,
            // after which nothing is left to send and the drop below follows. A negative limit
            // means no drop.
            if (m_options.dropAfterBytes >= 0)
                chunk = std::min(chunk, m_options.dropAfterBytes - connection->bodySent);
            if (chunk <= 0)
                break;
            socket->write(QByteArray(chunk, 'x'));
            m_consumed += chunk;
            m_sent += chunk;
            connection->bodySent += chunk;
            connection->bodyLeft -= chunk;
        }
        if (m_options.dropAfterBytes >= 0 && connection->bodySent >= m_options.dropAfterBytes) {
            {
                QMutexLocker lock(&m_lock);
                ++m_drops;
            }
            // Set first, because flush can report written bytes and so call move again for this
            // connection; in this state that call returns at once.
            connection->state = SpeedTestServerConnection::State::closing;
            socket->flush();
            // Closes at once and throws away whatever flush could not hand over, unlike
            // disconnectFromHost, which would finish sending.
            socket->abort();
            return;
        }
        // The response head went out before the body, so nothing more is written. The body may
        // still be in the socket's buffer at this point.
        if (connection->bodyLeft == 0)
            finishResponse(*connection, QByteArray());
    }

    void pump()
    {
        // A copy of the list, because a dropped connection removes itself from the table in the
        // middle of the loop. The allowance is shared, so connections earlier in the list are
        // served first.
        const QList<std::shared_ptr<SpeedTestServerConnection>> connections = m_connections.values();
        for (const auto& connection : connections)
            move(connection);
    }

    QTcpServer* m_server = nullptr;
    QTimer* m_pump = nullptr;
    QElapsedTimer m_clock;
    qint64 m_forfeited = 0; // earned but never used
    QHash<QTcpSocket*, std::shared_ptr<SpeedTestServerConnection>> m_connections;
};

SpeedTestServer::SpeedTestServer(Options options)
{
    m_core = new SpeedTestServerCore(options);
    // Possible only because the core has no parent; Qt does not move an object that has one.
    m_core->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("speed-test-server"));
    m_thread.start();
    // Waits for start to finish, so the port is known before the constructor returns and url can
    // be used straight away.
    QMetaObject::invokeMethod(m_core, [this] { m_port = m_core->start(); }, Qt::BlockingQueuedConnection);
}

SpeedTestServer::~SpeedTestServer()
{
    // The sockets and the timer must be destroyed on the thread they belong to. This has to come
    // before quit, since without a running event loop the blocking call would never return.
    QMetaObject::invokeMethod(m_core, [this] { delete m_core; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

QUrl SpeedTestServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

// Adds up uploads and downloads, the same figure the rate limit works with.
qint64 SpeedTestServer::movedBytes() const
{
    return m_core->m_consumed.load();
}

QList<SpeedTestServer::Request> SpeedTestServer::requests() const
{
    // The lock is held while the copy is made, so the caller gets a consistent snapshot that later
    // requests do not change.
    QMutexLocker lock(&m_core->m_lock);
    return m_core->m_requests;
}

int SpeedTestServer::requestCount(const QByteArray& method) const
{
    QMutexLocker lock(&m_core->m_lock);
    return int(std::count_if(m_core->m_requests.cbegin(), m_core->m_requests.cend(),
                             [&method](const Request& request) { return request.method == method; }));
}

int SpeedTestServer::maxConcurrentRequests() const
{
    QMutexLocker lock(&m_core->m_lock);
    return m_core->m_maxActive;
}

int SpeedTestServer::dropsDone() const
{
    QMutexLocker lock(&m_core->m_lock);
    return m_core->m_drops;
}

// Counts what was handed to the socket, which can be ahead of what the client has received.
qint64 SpeedTestServer::bodyBytesSent() const
{
    return m_core->m_sent.load();
}

// Upload bodies only; request heads are not included.
qint64 SpeedTestServer::bodyBytesRead() const
{
    return m_core->m_read.load();
}

} // namespace quorvel::test
