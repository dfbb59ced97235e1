#include "QuorvelKit/Privacy/PublicIPLookup.h"

#include "QuorvelKit/Foundation/OpenSslLibrary.h"
#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QStringDecoder>

#include <memory>

namespace quorvel {

QUrl PublicIPLookup::defaultEndpoint()
{
    return QUrl(QStringLiteral("https://api.ipify.org"));
}

PublicIPLookup::PublicIPLookup(Options options, QObject* parent)
    : QObject(parent), m_options(std::move(options)), m_network(new QNetworkAccessManager(this))
{
    if (!m_options.clock)
        m_options.clock = [] { return Date::now(); };
}

PublicIPLookup::~PublicIPLookup() = default;

PublicIPLookup& PublicIPLookup::shared()
{
    return SharedInstance<PublicIPLookup>::get("PublicIPLookup::shared()");
}

std::optional<QString> PublicIPLookup::addressFromBody(const QByteArray& body)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return std::nullopt;
    const QString trimmed = text.trimmed();
    // Only an IPv4 or IPv6 literal counts: a captive portal's page or a
    // service's error text is not an address. IPv4 is the full dotted quad
    // (the parser would also take short forms such as "10.1").
    const QHostAddress address(trimmed);
    if (trimmed.isEmpty() || address.isNull()
        || (address.protocol() == QAbstractSocket::IPv4Protocol && trimmed.count(QLatin1Char('.')) != 3))
        return std::nullopt;
    return trimmed;
}

QFuture<std::optional<QString>> PublicIPLookup::currentAddress(bool force)
{
    const Date now = m_options.clock();
    if (!force && m_cachedAddress && m_lastFetch && now.secondsSince(*m_lastFetch) < cacheLifetimeSeconds)
        return QtFuture::makeReadyFuture(std::optional<QString>(m_cachedAddress));

    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    QFuture<std::optional<QString>> future = promise->future();
    promise->start();
    if (!m_options.endpoint.isValid() || m_options.endpoint.isEmpty()) {
        promise->addResult(m_cachedAddress);
        promise->finish();
        return future;
    }

    // Qt's TLS loads OpenSSL; opened by us first, its state lasts until the
    // process ends (OpenSslLibrary.h).
    OpenSslLibrary::get();
    QNetworkRequest request(m_options.endpoint);
    request.setTransferTimeout(transferTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = m_network->get(request);
    // A body past the bound is cut off at once rather than read into memory.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > largestBodyBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, promise] {
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        std::optional<QString> fetched;
        if (reply->error() == QNetworkReply::NoError && status.isValid() && status.toInt() == 200) {
            const QByteArray body = reply->read(largestBodyBytes + 1);
            if (body.size() <= largestBodyBytes && reply->bytesAvailable() == 0)
                fetched = addressFromBody(body);
        }
        if (fetched) {
            m_cachedAddress = fetched;
            m_lastFetch = m_options.clock();
        }
        promise->addResult(m_cachedAddress);
        promise->finish();
    });
    return future;
}

} // namespace quorvel
