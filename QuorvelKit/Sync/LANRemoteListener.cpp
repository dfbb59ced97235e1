#include "QuorvelKit/Sync/LANRemoteListener.h"

#include "QuorvelKit/Sync/LANRemoteCrypto.h"
#include "QuorvelKit/Sync/LANRemoteFraming.h"

#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {
namespace {

// The text every connection from this computer is counted under.
const QString thisComputerKey = QStringLiteral("this computer");

std::optional<QHostAddress> peerAddress(int fd)
{
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        return std::nullopt;
    return QHostAddress(reinterpret_cast<const sockaddr*>(&storage));
}

} // namespace

class LANRemoteListener::Connection : public QObject {
public:
    enum class State { reading, awaitingAnswer, writing, draining };

    Connection(quint64 connectionID, int socket, QString hostKey)
        : id(connectionID)
        , fd(socket)
        , host(std::move(hostKey))
        , readable(socket, QSocketNotifier::Read)
        , writable(socket, QSocketNotifier::Write)
    {
        writable.setEnabled(false);
        deadline.setSingleShot(true);
    }

    // Stops every callback and closes the socket; the object itself may still
    // be inside one of its callbacks and is deleted later.
    void shut()
    {
        readable.setEnabled(false);
        writable.setEnabled(false);
        deadline.stop();
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }

    const quint64 id;
    int fd;
    const QString host;
    State state = State::reading;
    QByteArray buffer;
    QByteArray out;
    qsizetype outOffset = 0;
    QUuid commandID;
    QSocketNotifier readable;
    QSocketNotifier writable;
    QTimer deadline;
};

QString LANRemoteListener::hostKey(const QHostAddress& peer, const QList<QHostAddress>& ownAddresses)
{
    QHostAddress address = peer;
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        address = QHostAddress(v4);
    address.setScopeId({});
    if (address.isNull() || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6)
        return {};
    if (address.isLoopback())
        return thisComputerKey;
    for (QHostAddress own : ownAddresses) {
        own.setScopeId({});
        if (own.isEqual(address, QHostAddress::ConvertV4MappedToIPv4))
            return thisComputerKey;
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        // A host picks the last 64 bits of its IPv6 addresses as it likes
        // (privacy addresses, as many as it wants): only the prefix is its.
        Q_IPV6ADDR bytes = address.toIPv6Address();
        for (int i = 8; i < 16; ++i)
            bytes[i] = 0;
        return QHostAddress(bytes).toString() + QStringLiteral("/64");
    }
    return address.toString();
}

LANRemoteListener::LANRemoteListener(Options options)
    : m_options(std::move(options))
{
}

LANRemoteListener::~LANRemoteListener()
{
    closeAll();
    if (m_options.advertiser && isListening())
        m_options.advertiser->withdraw();
    QTcpServer::close();
}

void LANRemoteListener::open(quint64 generation, const QString& token, const QString& deviceID,
                             ServiceAnnouncement announcement)
{
    m_generation = generation;
    m_token = token;
    m_deviceID = deviceID;
    if (!isListening() && !listen(m_options.address, 0)) {
        if (m_options.onOpened)
            m_options.onOpened(generation, std::nullopt);
        return;
    }
    announcement.port = serverPort();
    if (m_options.advertiser)
        m_options.advertiser->advertise(announcement);
    if (m_options.onOpened)
        m_options.onOpened(generation, serverPort());
}

void LANRemoteListener::shutdown(quint64 generation)
{
    m_generation = generation;
    m_token.clear();
    if (isListening()) {
        QTcpServer::close();
        if (m_options.advertiser)
            m_options.advertiser->withdraw();
    }
    closeAll();
}

void LANRemoteListener::incomingConnection(qintptr socketDescriptor)
{
    const int fd = static_cast<int>(socketDescriptor);
    // Over a limit the connection is closed at once, before a byte is read, so
    // a flood of idle connections holds neither descriptors nor memory.
    if (m_token.isEmpty() || connectionCount() >= m_options.limits.maxConnections) {
        ::close(fd);
        return;
    }
    // This computer's own addresses are listed only for a peer off the
    // loopback, so a local flood costs no interface listing per try.
    const std::optional<QHostAddress> peer = peerAddress(fd);
    const QString host = !peer                ? QString()
                         : peer->isLoopback() ? hostKey(*peer, {})
                                              : hostKey(*peer, QNetworkInterface::allAddresses());
    if (host.isEmpty() || m_connectionsPerHost.value(host) >= m_options.limits.maxConnectionsPerHost) {
        ::close(fd);
        return;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);

    const quint64 id = m_nextConnectionID++;
    auto connection = std::make_unique<Connection>(id, fd, host);
    QObject::connect(&connection->readable, &QSocketNotifier::activated, this, [this, id] { onReadable(id); });
    QObject::connect(&connection->writable, &QSocketNotifier::activated, this, [this, id] { onWritable(id); });
    QObject::connect(&connection->deadline, &QTimer::timeout, this, [this, id] { close(id); });
    connection->deadline.start(m_options.limits.lineTimeoutMs);
    ++m_connectionsPerHost[host];
    m_connections.emplace(id, std::move(connection));
}

void LANRemoteListener::onReadable(quint64 id)
{
    const auto it = m_connections.find(id);
    if (it == m_connections.end())
        return;
    Connection& connection = *it->second;
    char chunk[receiveChunkBytes];
    for (;;) {
        const ssize_t received = ::recv(connection.fd, chunk, sizeof chunk, 0);
        if (received < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                close(id);
            return;
        }
        if (connection.state == Connection::State::draining) {
            // After the answer: whatever else the peer sent is dropped unread
            // until it closes, so closing never resets the answer away.
            if (received == 0) {
                close(id);
                return;
            }
            continue;
        }
        if (connection.state != Connection::State::reading)
            return;
        if (received == 0) {
            // The peer finished sending: what it sent is the line.
            if (connection.buffer.isEmpty())
                close(id);
            else
                handleLine(connection, connection.buffer);
            return;
        }
        const qsizetype searchFrom = connection.buffer.size();
        connection.buffer.append(chunk, received);
        const qsizetype end = connection.buffer.indexOf('\n', searchFrom);
        if (end >= 0) {
            // Bytes after the first line feed are never read as a request.
            handleLine(connection, connection.buffer.left(end));
            return;
        }
        if (connection.buffer.size() > LANRemoteFraming::maxRequestBytes) {
            close(id);
            return;
        }
    }
}

void LANRemoteListener::handleLine(Connection& connection, QByteArray line)
{
    connection.state = Connection::State::awaitingAnswer;
    connection.readable.setEnabled(false);
    connection.buffer.clear();
    connection.deadline.stop();
    const std::optional<RemoteCommandEnvelope> envelope = LANRemoteCrypto::openRequest(line, m_token);
    if (!envelope) {
        close(connection.id);
        return;
    }
    connection.commandID = envelope->commandID;
    const double now = m_options.clock ? m_options.clock().secondsSinceReferenceDate() : Date::now().secondsSinceReferenceDate();
    const double age = now - envelope->issuedAt.secondsSinceReferenceDate();
    if (!(age >= -LANRemoteFraming::maxCommandLeadSeconds && age <= LANRemoteFraming::maxCommandAgeSeconds)) {
        respond(m_generation, connection.id,
                LANRemoteResponse(std::nullopt, QString::fromLatin1(LANRemoteResponse::expiredCommandMessage)));
        return;
    }
    // The requester holds the pairing, but the command is for another of the
    // user's devices (without an identifier the handler goes by the name).
    if (!envelope->targetDeviceID.isEmpty() && envelope->targetDeviceID != m_deviceID) {
        respond(m_generation, connection.id,
                LANRemoteResponse(std::nullopt, QString::fromLatin1(LANRemoteResponse::otherDeviceMessage)));
        return;
    }
    // A frame seen before is someone else's copy: it gets nothing.
    if (!admitCommand(envelope->commandID, envelope->issuedAt.secondsSinceReferenceDate(), now)) {
        close(connection.id);
        return;
    }
    // No deadline while the command runs (a screen preview takes a while);
    // only an authenticated requester gets this far.
    if (m_options.onEnvelope)
        m_options.onEnvelope(m_generation, connection.id, *envelope);
}

bool LANRemoteListener::admitCommand(const QUuid& commandID, double issuedAt, double now)
{
    for (auto it = m_seenCommands.begin(); it != m_seenCommands.end();) {
        if (it.value() < now)
            it = m_seenCommands.erase(it);
        else
            ++it;
    }
    if (m_seenCommands.contains(commandID) || m_seenCommands.size() >= maxRememberedCommands)
        return false;
    m_seenCommands.insert(commandID, issuedAt + LANRemoteFraming::maxCommandAgeSeconds);
    return true;
}

void LANRemoteListener::respond(quint64 generation, quint64 id, const LANRemoteResponse& response)
{
    if (generation != m_generation)
        return;
    const auto it = m_connections.find(id);
    if (it == m_connections.end() || it->second->state != Connection::State::awaitingAnswer)
        return;
    Connection& connection = *it->second;
    const std::optional<QByteArray> line = LANRemoteCrypto::sealResponse(response, connection.commandID, m_token);
    if (!line) {
        close(id);
        return;
    }
    send(connection, *line);
}

void LANRemoteListener::abandon(quint64 generation, quint64 id)
{
    if (generation == m_generation)
        close(id);
}

void LANRemoteListener::send(Connection& connection, const QByteArray& bytes)
{
    connection.state = Connection::State::writing;
    connection.out = bytes;
    connection.outOffset = 0;
    connection.deadline.start(m_options.limits.lineTimeoutMs);
    flush(connection);
}

void LANRemoteListener::onWritable(quint64 id)
{
    const auto it = m_connections.find(id);
    if (it != m_connections.end())
        flush(*it->second);
}

void LANRemoteListener::flush(Connection& connection)
{
    while (connection.outOffset < connection.out.size()) {
        const ssize_t sent = ::send(connection.fd, connection.out.constData() + connection.outOffset,
                                    static_cast<size_t>(connection.out.size() - connection.outOffset), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                connection.writable.setEnabled(true);
                return;
            }
            close(connection.id);
            return;
        }
        connection.outOffset += sent;
    }
    // All sent: end our side and wait for the peer to end its own.
    connection.writable.setEnabled(false);
    connection.out.clear();
    ::shutdown(connection.fd, SHUT_WR);
    connection.state = Connection::State::draining;
    connection.deadline.start(m_options.limits.lineTimeoutMs);
    connection.readable.setEnabled(true);
}

void LANRemoteListener::close(quint64 id)
{
    const auto it = m_connections.find(id);
    if (it == m_connections.end())
        return;
    std::unique_ptr<Connection> connection = std::move(it->second);
    m_connections.erase(it);
    if (--m_connectionsPerHost[connection->host] <= 0)
        m_connectionsPerHost.remove(connection->host);
    connection->shut();
    // It may be inside one of its own callbacks right now.
    connection.release()->deleteLater();
}

void LANRemoteListener::closeAll()
{
    for (auto& [id, connection] : m_connections)
        connection->shut();
    m_connections.clear();
    m_connectionsPerHost.clear();
}

} // namespace quorvel
