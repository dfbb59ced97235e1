#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/ServiceAdvertiser.h"
#include "QuorvelKit/Sync/LANRemoteResponse.h"
#include "QuorvelKit/Sync/RemoteCommandEnvelope.h"

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace quorvel {

// The LAN remote channel's listener. It lives on the server's own thread and
// does all the work an unknown peer can cause there: it accepts, reads one
// line per connection under a deadline and a byte limit, opens and
// authenticates the frame, checks its age, refuses replays and refuses a
// command whose targetDeviceID names another device (it is answered
// "Command for another device"). Only an authenticated envelope for this
// computer leaves this thread (through `onEnvelope`); the answer
// comes back through respond(), is sealed here and sent, and the connection is
// closed. Every failure closes the connection without a word.
//
// Every call below belongs to the listener's thread. Work is tagged with the
// generation of the server's start; answers for another generation are dropped.
class LANRemoteListener : public QTcpServer {
public:
    // Most simultaneous connections, overall and per host (see hostKey()):
    // one host holds a quarter of the slots at most; more are closed at once. A connection has `lineTimeoutMs` for its
    // request line, and as long again, once the answer is sent, for the peer
    // to finish.
    static constexpr int defaultLineTimeoutMs = 5000;
    static constexpr int defaultMaxConnections = 16;
    static constexpr int defaultMaxConnectionsPerHost = 4;
    // Receive chunks; a line is at most maxRequestBytes plus one chunk.
    static constexpr int receiveChunkBytes = 16384;
    // Command identifiers remembered against replays (each until its age limit passes).
    static constexpr int maxRememberedCommands = 4096;

    struct Limits {
        int lineTimeoutMs = defaultLineTimeoutMs;
        int maxConnections = defaultMaxConnections;
        int maxConnectionsPerHost = defaultMaxConnectionsPerHost;
    };

    struct Options {
        QHostAddress address = QHostAddress::Any;
        Limits limits;
        std::function<Date()> clock; // called on this thread
        ServiceAdvertiser* advertiser = nullptr;
        // Called on this thread; the receiver carries them to its own.
        std::function<void(quint64 generation, std::optional<quint16> port)> onOpened;
        std::function<void(quint64 generation, quint64 connection, const RemoteCommandEnvelope& envelope)> onEnvelope;
    };

    explicit LANRemoteListener(Options options);
    ~LANRemoteListener() override;

    // Listens on a system-chosen port with this token and announces the
    // service on that port; reports the port (absent on failure). Commands
    // are taken for `deviceID` (this computer's) only.
    void open(quint64 generation, const QString& token, const QString& deviceID, ServiceAnnouncement announcement);
    // Stops listening and announcing, closes every connection.
    void shutdown(quint64 generation);
    void respond(quint64 generation, quint64 connection, const LANRemoteResponse& response);
    void abandon(quint64 generation, quint64 connection);

    int connectionCount() const { return static_cast<int>(m_connections.size()); }

    // The host a peer address stands for, as far as the listener can know it
    // from the address alone; `ownAddresses` are this computer's interface
    // addresses. Empty for an address that names no host.
    //  - The port is no part of it: reconnecting from new ports adds no slots.
    //  - An IPv4 peer of a dual-stack listener arrives as ::ffff:a.b.c.d; it
    //    is the host a.b.c.d. The IPv6 scope is dropped.
    //  - Every loopback address (all of 127/8, ::1) and every address of this
    //    computer's own interfaces is this computer: one host, whichever of
    //    its addresses a local program dials from.
    //  - Any other IPv4 address is a host of its own.
    //  - An IPv6 address stands for its /64: a host can give itself any
    //    number of addresses there, so the prefix is the most that tells
    //    hosts apart. The machines of one network segment then share one
    //    host's slots; each request takes its slot for a moment only.
    //  - Nothing ties another machine's IPv4 and IPv6 addresses together:
    //    such a machine holds a share for each.
    static QString hostKey(const QHostAddress& peer, const QList<QHostAddress>& ownAddresses);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    class Connection;

    void onReadable(quint64 id);
    void onWritable(quint64 id);
    // Takes the line by value: it is often cut from the buffer it clears.
    void handleLine(Connection& connection, QByteArray line);
    void send(Connection& connection, const QByteArray& bytes);
    void flush(Connection& connection);
    void close(quint64 id);
    void closeAll();
    bool admitCommand(const QUuid& commandID, double issuedAt, double now);

    Options m_options;
    quint64 m_generation = 0;
    QString m_token;
    QString m_deviceID;
    quint64 m_nextConnectionID = 1;
    std::map<quint64, std::unique_ptr<Connection>> m_connections;
    QHash<QString, int> m_connectionsPerHost;
    // Command identifier -> the last time (seconds since 2001) its frame could pass the age check.
    QHash<QUuid, double> m_seenCommands;
};

} // namespace quorvel
