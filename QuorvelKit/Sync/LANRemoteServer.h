#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Sync/LANAuthTokenStore.h"
#include "QuorvelKit/Sync/LANRemoteListener.h"
#include "QuorvelKit/Sync/RemoteCommandAck.h"
#include "QuorvelKit/Sync/RemoteCommandEnvelope.h"

#include <QFuture>
#include <QHostAddress>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <functional>
#include <optional>

namespace quorvel {

class ServiceAdvertiser;

// This computer's end of the LAN remote channel: a TCP listener on a
// system-chosen port, announced as "_quorvel._tcp" with TXT "id" (this
// computer's device identifier) and "v" ("2"), that takes one sealed request
// line per connection and answers with one sealed response line.
//
// The listener runs on a thread of its own ("com.quorvel.lan.server"), where
// frames are read, opened, authenticated, age-checked and checked to name
// this computer (LANRemoteListener); only an authenticated envelope for this
// computer reaches the main thread, where the command
// handler runs. The pairing token is loaded on a pool thread; while its storage
// does not answer (or nothing can keep a new one), the listener stays off, the
// log says why once, and the load is tried again.
//
// Main thread only. start() and stop() may be called any number of times.
class LANRemoteServer : public QObject {
    Q_OBJECT
public:
    // Always finishes with an acknowledgement for the envelope's commandID.
    using CommandHandler = std::function<QFuture<RemoteCommandAck>(const RemoteCommandEnvelope&)>;

    static constexpr const char* threadName = "com.quorvel.lan.server";
    static constexpr int defaultTokenRetryMs = 30000;

    struct Limits {
        LANRemoteListener::Limits connections;
        int tokenRetryMs = defaultTokenRetryMs;
    };

    struct Dependencies {
        LANAuthTokenStore* tokens = nullptr;     // used on a pool thread
        ServiceAdvertiser* advertiser = nullptr; // used on the server thread; may be absent
        std::function<Date()> clock;             // called on the server thread
        std::function<QString()> serviceName;    // the name announced; read at each start
        std::function<QString()> deviceID;       // TXT "id"; read at each start
        QHostAddress listenAddress = QHostAddress::Any;
        Limits limits;
    };

    explicit LANRemoteServer(Dependencies dependencies, QObject* parent = nullptr);
    ~LANRemoteServer() override;

    // Installs the handler (replacing an earlier one, also while listening) and starts.
    void start(CommandHandler handler);
    // Starts listening and announcing unless already started: at once when the
    // token is known, else once it has been loaded.
    void start();
    // Stops listening and announcing, closes every accepted connection, and
    // drops every command not yet handed to the handler and every answer not
    // yet sent. The handler stays installed.
    void stop();
    // While paused (the network shield is up on a network that is not
    // trusted) nothing listens or announces; a start() meanwhile is kept and
    // takes effect when the pause ends, and a stop() meanwhile is kept too.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }

    // Listening, or about to once the token is known.
    bool isStarted() const { return m_started; }
    // The port while the listener is up.
    std::optional<quint16> listeningPort() const { return m_listeningPort; }
    // The pairing token once loaded. Never logged.
    std::optional<QString> authToken() const { return m_authToken; }

signals:
    void listeningPortChanged();
    void authTokenChanged();
    // The network shield paused the channel, or let it go again.
    void pausedChanged(bool paused);

private:
    void startListening();
    void stopListening();
    void loadToken();
    void tokenLoaded(const LANAuthTokenStore::Result& result);
    void openListener();
    void listenerOpened(quint64 generation, std::optional<quint16> port);
    void deliver(quint64 generation, quint64 connection, const RemoteCommandEnvelope& envelope);
    void answer(quint64 generation, quint64 connection, const LANRemoteResponse& response);
    void abandon(quint64 generation, quint64 connection);
    void setListeningPort(std::optional<quint16> port);

    Dependencies m_deps;
    QThread m_thread;
    LANRemoteListener* m_listener = nullptr; // lives on m_thread
    CommandHandler m_handler;
    bool m_wanted = false;  // asked to run by start(), not yet stopped
    bool m_paused = false;
    bool m_started = false; // listening or loading the token for it
    quint64 m_generation = 0;
    bool m_loadingToken = false;
    bool m_saidWhyOff = false; // the log says why the token is unknown, once until it is known
    QFuture<LANAuthTokenStore::Result> m_tokenLoad;
    QTimer m_tokenRetry;
    std::optional<quint16> m_listeningPort;
    std::optional<QString> m_authToken;
};

} // namespace quorvel
