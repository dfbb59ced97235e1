/*
 * Keeps a number of HTTP transfers running in one direction and counts the bytes they move. The
 * session creates a hub on its own serial executor and afterwards touches it only through tasks
 * posted there, so the hub needs no locks. A worker is not an object but a chain: when a transfer
 * finishes, its handler starts the next one until the flag is cancelled. Results leave through the
 * tally, whose counters are raised with atomic additions. stop() cancels the flag before it aborts
 * the transfers, and the destructor then deletes the hub on the executor.
 */
#include "QuorvelKit/Care/SpeedTestTransferSession.h"

#include "QuorvelKit/Foundation/OpenSslLibrary.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <cstring>
#include <QUrlQuery>

namespace quorvel {

// One upload's body, read by the client in small pieces as the connection
// takes them. What the client has taken is what counts as sent: a whole body
// handed over at once would count bytes that are only queued in memory.
class SpeedTestUploadBody : public QIODevice {
public:
    SpeedTestUploadBody(QByteArray body, std::shared_ptr<SpeedTestTransferSession::Tally> tally,
                        CancellationToken flag)
        : m_body(std::move(body)), m_tally(std::move(tally)), m_flag(std::move(flag))
    {
        // Unbuffered, since QIODevice would otherwise read ahead into a buffer of its own and
        // bytes would be counted before the client asked for them. The device is opened here
        // because post() needs it readable.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // Random access with a known size lets the client rewind the body when it has to send a
    // request again.
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_body.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Near the end only the rest is handed out: with a body of 1000 bytes, position 900 and
        // room for 400, the count is 100, and at position 1000 it is 0. QIODevice moves the
        // position on after this returns.
        const qint64 count = std::clamp<qint64>(m_body.size() - pos(), 0, maxSize);
        // constData() does not detach, so the uploads keep reading one common buffer instead of
        // each making a copy.
        std::memcpy(data, m_body.constData() + pos(), size_t(count));
        // Bytes taken after cancellation are still delivered but no longer counted, so a stopped
        // phase does not go on growing.
        if (count > 0 && !m_flag.isCancelled())
            m_tally->bytes.fetch_add(count, std::memory_order_relaxed);
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_body; // shared by every upload of the phase
    std::shared_ptr<SpeedTestTransferSession::Tally> m_tally;
    CancellationToken m_flag;
};

// The session's client and workers, living on the session's own thread.
class SpeedTestTransferHub : public QObject {
public:
    using Direction = SpeedTestTransferSession::Direction;

    // Must run on the session's thread: the network manager belongs to the thread that creates it
    // and has to be used there.
    SpeedTestTransferHub(Direction direction, QUrl url, QByteArray body, CancellationToken flag,
                         std::shared_ptr<SpeedTestTransferSession::Tally> tally)
        : m_direction(direction)
        , m_url(std::move(url))
        , m_body(std::move(body))
        , m_flag(std::move(flag))
        , m_tally(std::move(tally))
        , m_network(new QNetworkAccessManager(this))
    {
    }

    void startWorkers(int count)
    {
        for (int i = 0; i < count; ++i)
            startTransfer();
    }

    void abortAll()
    {
        // Iterates over a copy, because abort() can emit finished() before it returns and that
        // handler removes the reply from m_inFlight.
        const QSet<QNetworkReply*> running = m_inFlight;
        for (QNetworkReply* reply : running)
            cancelTransfer(reply);
    }

private:
    static bool isAccepted(const QNetworkReply* reply)
    {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // There is no status before the response headers arrive, or when the connection failed;
        // both count as not accepted.
        if (!status.isValid())
            return false;
        const int code = status.toInt();
        return code >= 200 && code <= 299;
    }

    QNetworkRequest makeRequest() const
    {
        // Qt's TLS loads OpenSSL; opened by us first, its state lasts until the
        // process ends (OpenSslLibrary.h).
        OpenSslLibrary::get();
        QNetworkRequest request(m_url);
        request.setRawHeader("User-Agent", SpeedTestTransferSession::userAgent);
        // This limit is on silence: it ends a transfer that stops moving data. The timer in
        // startTransfer() limits the whole duration.
        request.setTransferTimeout(SpeedTestTransferSession::idleTimeoutMs);
        // Neither read from nor written to a cache, so the counted bytes really cross the network.
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
        // HTTP/2 would multiplex every worker onto one connection.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        // The length is stated up front because the client is told not to buffer the body and so
        // cannot measure it that way.
        if (m_direction == Direction::upload) {
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
            request.setHeader(QNetworkRequest::ContentLengthHeader, m_body.size());
            request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        }
        return request;
    }

    // Cancels a transfer still in flight. One the client has already marked
    // failed (an error status, a reset) ends by itself.
    static void cancelTransfer(QNetworkReply* reply)
    {
        if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
            reply->abort();
    }

    void countBody(QNetworkReply* reply)
    {
        // Also called from the finished handler, when the reply may already be closed or drained.
        if (!reply->isOpen() || reply->bytesAvailable() <= 0)
            return;
        // Drops the data without copying it out, and makes room in the limited read buffer so the
        // client goes on reading from the socket. The tally takes what skip() reports as dropped,
        // not what was available before.
        const qint64 skipped = reply->skip(reply->bytesAvailable());
        if (skipped > 0 && !m_flag.isCancelled())
            m_tally->bytes.fetch_add(skipped, std::memory_order_relaxed);
    }

    void startTransfer()
    {
        // Checked on every start, because the flag may be cancelled while a retry pause is running
        // or before the first workers begin.
        if (m_flag.isCancelled())
            return;
        QNetworkReply* reply = nullptr;
        if (m_direction == Direction::download) {
            reply = m_network->get(makeRequest());
        } else {
            // Each upload gets its own device, and so its own read position, over the common
            // bytes.
            auto* body = new SpeedTestUploadBody(m_body, m_tally, m_flag);
            reply = m_network->post(makeRequest(), body);
            body->setParent(reply); // the client reads it until the reply ends
        }
        m_tally->started.fetch_add(1, std::memory_order_relaxed);
        m_inFlight.insert(reply);

        // The client marks a response outside 200-299 as failed by itself and
        // ends it after its body, which is discarded uncounted; cancelling it
        // on top would race the client's own failure report.
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
            if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
                return;
            // A transfer that fails before any status arrives raises neither counter, only the
            // count of started ones.
            if (isAccepted(reply))
                m_tally->accepted.fetch_add(1, std::memory_order_relaxed);
            else
                m_tally->refused.fetch_add(1, std::memory_order_relaxed);
        });
        if (m_direction == Direction::download) {
            // When the buffer is full the client stops reading the socket, so a fast server is
            // held back instead of filling memory.
            reply->setReadBufferSize(SpeedTestTransferSession::readBufferBytes);
            connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
                if (!isAccepted(reply)) {
                    // Still drained, since an unread body would fill the buffer and keep the
                    // refused response from ending.
                    reply->skip(reply->bytesAvailable());
                    return;
                }
                countBody(reply);
            });
        }

        // A child of the reply, so it goes away with it. On expiry the abort passes through the
        // finished handler as an error, and the worker starts again after the retry pause.
        auto* limit = new QTimer(reply);
        limit->setSingleShot(true);
        connect(limit, &QTimer::timeout, reply, [reply] { cancelTransfer(reply); });
        limit->start(SpeedTestTransferSession::resourceTimeoutMs);

        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            m_inFlight.remove(reply);
            const bool accepted = isAccepted(reply);
            // Picks up the last bytes, which may have arrived without a readyRead of their own
            // being handled.
            if (m_direction == Direction::download && accepted)
                countBody(reply);
            // The status alone is not enough: a connection that breaks in the middle of a 200
            // response is accepted but carries an error, so it takes the retry path.
            const bool completed = accepted && reply->error() == QNetworkReply::NoError;
            // Deleted later, not at once, because the reply is still emitting this signal. An
            // upload's body goes with it.
            reply->deleteLater();
            if (m_flag.isCancelled())
                return;
            // A completed transfer is followed immediately to keep the connection busy; a failed
            // one waits, so a server that refuses is not flooded with requests. The hub is the
            // timer's context, so deleting it drops a pending retry.
            if (completed)
                startTransfer();
            else
                QTimer::singleShot(SpeedTestTransferSession::retryPauseMs, this, [this] { startTransfer(); });
        });
    }

    Direction m_direction;
    QUrl m_url;
    QByteArray m_body;
    CancellationToken m_flag;
    std::shared_ptr<SpeedTestTransferSession::Tally> m_tally;
    QNetworkAccessManager* m_network;
    QSet<QNetworkReply*> m_inFlight;
};

namespace {

// Builds an endpoint address from the service address, or nothing unless that is a valid http or
// https address with a host. Trailing slashes are cut before joining: a service path of "/base//"
// and an endpoint path of "/x" give "/base/x". The service's own query and fragment are not
// carried over.
std::optional<QUrl> speedTestEndpoint(const QUrl& service, const char* endpointPath)
{
    if (!service.isValid() || service.host().isEmpty())
        return std::nullopt;
    const QString scheme = service.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return std::nullopt;
    QUrl url = service;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String(endpointPath));
    url.setQuery(QString());
    url.setFragment(QString());
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace

std::optional<QUrl> SpeedTestTransferSession::downloadURL(const QUrl& service)
{
    std::optional<QUrl> url = speedTestEndpoint(service, downloadPath);
    if (url) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("bytes"), QString::number(downloadRequestBytes));
        url->setQuery(query);
    }
    return url;
}

std::optional<QUrl> SpeedTestTransferSession::uploadURL(const QUrl& service)
{
    return speedTestEndpoint(service, uploadPath);
}

QByteArray SpeedTestTransferSession::uploadBody()
{
    return QByteArray(uploadBodyBytes, uploadBodyByte);
}

SpeedTestTransferSession::SpeedTestTransferSession(Direction direction, QUrl url, int connections, QByteArray body,
                                                   CancellationToken flag)
    : m_flag(std::move(flag))
    , m_tally(std::make_shared<Tally>())
    , m_queue(direction == Direction::download
                  ? std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.speedTest.download"), "speed-download")
                  : std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.speedTest.upload"), "speed-upload"))
{
    // Waits for the result, so m_hub is set before the constructor posts anything that uses it.
    // The hub is created inside the task to make the executor's thread its home.
    m_hub = m_queue
                ->submit([direction, url = std::move(url), body = std::move(body), flag = m_flag,
                          tally = m_tally]() mutable {
                    return new SpeedTestTransferHub(direction, std::move(url), std::move(body), std::move(flag),
                                                    std::move(tally));
                })
                .result();
    // A count of zero or less still gives one worker.
    m_queue->post([hub = m_hub, workers = std::max(1, connections)] { hub->startWorkers(workers); });
}

SpeedTestTransferSession::~SpeedTestTransferSession()
{
    // The order matters: the executor runs its tasks one after another, so the aborts posted by
    // stop() finish before the hub is deleted, and the deletion happens on the hub's own thread.
    stop();
    m_queue->post([hub = m_hub] { delete hub; });
    m_queue.reset(); // runs the teardown above, then joins the thread
}

void SpeedTestTransferSession::stop()
{
    // Cancelled first, because each abort leads to the finished handler, which would otherwise
    // start a successor. The aborts are posted, as replies may only be touched on their own
    // thread, so this can return before they have run. Calling it again is harmless while the
    // executor exists.
    m_flag.cancel();
    m_queue->post([hub = m_hub] { hub->abortAll(); });
}

} // namespace quorvel
