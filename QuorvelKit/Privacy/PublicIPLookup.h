#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace quorvel {

// Which public address this machine is seen under, asked of a lookup service
// over HTTPS and kept for 900 seconds, so the screens and the alerts can ask
// often without each call going to the network.
//
// Lives on the main thread; the requests run asynchronously there, so the
// thread is never blocked. Calls are not coalesced: one arriving during a
// fetch makes its own cache test and, finding nothing fresh, its own request.
// Every request has a deadline and a bound on the body it accepts.
class PublicIPLookup : public QObject {
    Q_OBJECT
public:
    static constexpr double cacheLifetimeSeconds = 900;
    // No byte for this long ends the request.
    static constexpr int transferTimeoutMs = 60000;
    // An address is a few dozen bytes; a larger body is not an answer.
    static constexpr qint64 largestBodyBytes = 4096;

    struct Options {
        QUrl endpoint = defaultEndpoint();
        std::function<Date()> clock; // default: the wall clock
    };

    // The lookup service's root URL over HTTPS, no path and no query.
    static QUrl defaultEndpoint();

    explicit PublicIPLookup(Options options, QObject* parent = nullptr);
    ~PublicIPLookup() override;

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static PublicIPLookup& shared();

    // Unless forced, an address fetched less than 900 seconds ago is answered
    // without a request. Otherwise one GET; its address is remembered and
    // answered. Any failure answers the last good address, however old, or
    // none when no fetch has ever succeeded. Never fails; finishes on the main
    // thread.
    virtual QFuture<std::optional<QString>> currentAddress(bool force);

    std::optional<QString> cachedAddress() const { return m_cachedAddress; }
    std::optional<Date> lastFetch() const { return m_lastFetch; }

    // The body as the address: UTF-8, trimmed of white space and line ends at
    // both ends; none when not UTF-8, or not an IPv4 or IPv6 literal after trimming.
    static std::optional<QString> addressFromBody(const QByteArray& body);

private:
    Options m_options;
    QNetworkAccessManager* m_network;
    std::optional<QString> m_cachedAddress;
    std::optional<Date> m_lastFetch;
};

} // namespace quorvel
