#include "QuorvelKit/Sync/LANRemoteServer.h"

#include "QuorvelKit/Sync/LANRemoteCrypto.h"
#include "QuorvelKit/Sync/LANRemoteFraming.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QtConcurrent>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lanLog, "quorvel.sync.lan")

} // namespace

LANRemoteServer::LANRemoteServer(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
    m_tokenRetry.setSingleShot(true);
    connect(&m_tokenRetry, &QTimer::timeout, this, [this] {
        if (m_started && !m_authToken)
            loadToken();
    });

    LANRemoteListener::Options options;
    options.address = m_deps.listenAddress;
    options.limits = m_deps.limits.connections;
    options.clock = m_deps.clock;
    options.advertiser = m_deps.advertiser;
    // Both run on the server thread and carry their news to this one; the
    // generation tells news of an earlier start from the current one.
    QPointer<LANRemoteServer> self(this);
    options.onOpened = [self](quint64 generation, std::optional<quint16> port) {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self, generation, port] {
                if (self)
                    self->listenerOpened(generation, port);
            });
    };
    options.onEnvelope = [self](quint64 generation, quint64 connection, const RemoteCommandEnvelope& envelope) {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self, generation, connection, envelope] {
                if (self)
                    self->deliver(generation, connection, envelope);
            });
    };
    m_listener = new LANRemoteListener(std::move(options));
    m_thread.setObjectName(QString::fromLatin1(threadName));
    m_listener->moveToThread(&m_thread);
    m_thread.start();
}

LANRemoteServer::~LANRemoteServer()
{
    stop();
    m_tokenRetry.stop();
    // The load holds the token store; it must end before its owner goes.
    m_tokenLoad.waitForFinished();
    LANRemoteListener* listener = m_listener;
    QMetaObject::invokeMethod(listener, [listener] { delete listener; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void LANRemoteServer::start(CommandHandler handler)
{
    m_handler = std::move(handler);
    start();
}

void LANRemoteServer::start()
{
    m_wanted = true;
    if (!m_paused)
        startListening();
}

void LANRemoteServer::stop()
{
    m_wanted = false;
    stopListening();
}

void LANRemoteServer::setPaused(bool paused)
{
    if (m_paused == paused)
        return;
    m_paused = paused;
    if (paused)
        stopListening();
    else if (m_wanted)
        startListening();
    emit pausedChanged(paused);
}

void LANRemoteServer::startListening()
{
    if (m_started)
        return;
    m_started = true;
    ++m_generation;
    if (m_authToken)
        openListener();
    else
        loadToken();
}

void LANRemoteServer::stopListening()
{
    if (!m_started)
        return;
    m_started = false;
    // Everything tagged with the old generation is dropped from here on, on
    // this thread (commands not yet handled, answers) and on the server thread.
    const quint64 generation = ++m_generation;
    m_tokenRetry.stop();
    LANRemoteListener* listener = m_listener;
    QMetaObject::invokeMethod(listener, [listener, generation] { listener->shutdown(generation); });
    setListeningPort(std::nullopt);
}

void LANRemoteServer::loadToken()
{
    if (m_loadingToken)
        return;
    m_loadingToken = true;
    LANAuthTokenStore* tokens = m_deps.tokens;
    m_tokenLoad = QtConcurrent::run([tokens] { return tokens->load(); });
    // The answer is taken on this thread; the destructor waits for the load
    // itself, never for this. (Not QFuture::then: Qt 6.4 can run a
    // continuation twice when the work finishes while it is attached, and the
    // second run of one bound to a context crashes.)
    whenFinished(m_tokenLoad, this, [this](const QFuture<LANAuthTokenStore::Result>& load) {
        if (load.resultCount() > 0)
            tokenLoaded(load.result());
    });
}

void LANRemoteServer::tokenLoaded(const LANAuthTokenStore::Result& result)
{
    m_loadingToken = false;
    if (result.status == LANAuthTokenStore::Status::ready && !result.token.isEmpty()) {
        m_authToken = result.token;
        m_saidWhyOff = false;
        emit authTokenChanged();
        if (m_started)
            openListener();
        return;
    }
    // A locked or silent keyring, or nowhere to keep a token: the listener
    // stays off until the token is known. Said once, not at every retry.
    if (!m_saidWhyOff) {
        m_saidWhyOff = true;
        qCWarning(lanLog).noquote() << QStringLiteral("The LAN remote channel is off: %1. Trying again every %2 s.")
                                           .arg(result.reason.isEmpty() ? QStringLiteral("the pairing token is unknown")
                                                                        : result.reason)
                                           .arg(m_deps.limits.tokenRetryMs / 1000.0);
    }
    if (m_started)
        m_tokenRetry.start(m_deps.limits.tokenRetryMs);
}

void LANRemoteServer::openListener()
{
    const QString deviceID = m_deps.deviceID ? m_deps.deviceID() : QString();
    ServiceAnnouncement announcement;
    announcement.name = m_deps.serviceName ? m_deps.serviceName() : QString();
    announcement.type = QString::fromLatin1(LANRemoteFraming::bonjourServiceType);
    announcement.txt = {{QStringLiteral("id"), deviceID},
                        {QStringLiteral("v"), QString::number(LANRemoteCrypto::protocolVersion)}};
    LANRemoteListener* listener = m_listener;
    const quint64 generation = m_generation;
    const QString token = *m_authToken;
    QMetaObject::invokeMethod(listener, [listener, generation, token, deviceID, announcement] {
        listener->open(generation, token, deviceID, announcement);
    });
}

void LANRemoteServer::listenerOpened(quint64 generation, std::optional<quint16> port)
{
    if (generation != m_generation || !m_started)
        return;
    if (!port) {
        // Nothing is retried; the next start() tries again.
        m_started = false;
        ++m_generation;
    }
    setListeningPort(port);
}

void LANRemoteServer::deliver(quint64 generation, quint64 connection, const RemoteCommandEnvelope& envelope)
{
    if (generation != m_generation || !m_started)
        return;
    if (!m_handler) {
        answer(generation, connection,
               LANRemoteResponse(std::nullopt, QString::fromLatin1(LANRemoteResponse::handlerNotReadyMessage)));
        return;
    }
    // A command that failed or was cancelled gets no answer: its connection is given up.
    whenFinished(m_handler(envelope), this, [this, generation, connection](const QFuture<RemoteCommandAck>& handled) {
        if (handled.isCanceled() || handled.resultCount() == 0)
            abandon(generation, connection);
        else
            answer(generation, connection, LANRemoteResponse(handled.result(), std::nullopt));
    });
}

void LANRemoteServer::answer(quint64 generation, quint64 connection, const LANRemoteResponse& response)
{
    if (generation != m_generation)
        return;
    LANRemoteListener* listener = m_listener;
    QMetaObject::invokeMethod(listener, [listener, generation, connection, response] {
        listener->respond(generation, connection, response);
    });
}

void LANRemoteServer::abandon(quint64 generation, quint64 connection)
{
    if (generation != m_generation)
        return;
    LANRemoteListener* listener = m_listener;
    QMetaObject::invokeMethod(listener, [listener, generation, connection] { listener->abandon(generation, connection); });
}

void LANRemoteServer::setListeningPort(std::optional<quint16> port)
{
    if (m_listeningPort == port)
        return;
    m_listeningPort = port;
    emit listeningPortChanged();
}

} // namespace quorvel
