#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>
#include <optional>

namespace quorvel::test {

class SpeedTestServerCore;

// A loopback HTTP/1.1 server with the speed-test service's two endpoints, on
// a thread of its own: GET "/__down?bytes=N" answers N bytes, POST "/__up"
// reads the body and answers 200. Bodies move through one token bucket shared
// by every connection, so all transfers together go at most at
// `bytesPerSecond`. Socket buffers are kept small so little data sits between
// the two ends.
//
// movedBytes() over the rate is a clock that advances only as fast as the
// server really moves data: phases timed by it measure the throttle exactly
// however busy the machine is, since a stall stops the clock as well.
class SpeedTestServer {
public:
    struct Options {
        qint64 bytesPerSecond = 0; // 0: as fast as possible
        int status = 200;          // every response's status; other than 200 closes the connection
        qint64 dropAfterBytes = -1; // a download connection is reset after this many body bytes
        std::optional<int> uploadStatus; // the uploads' status instead of `status`
    };

    struct Request {
        QByteArray method;
        QByteArray target; // path and query
        QByteArray userAgent;
        qint64 contentLength = 0;
        qint64 bodyBytesRead = 0;
    };

    explicit SpeedTestServer(Options options);
    ~SpeedTestServer();

    QUrl url() const; // "http://127.0.0.1:<port>"

    // Body bytes sent and read so far, together.
    qint64 movedBytes() const;

    QList<Request> requests() const;
    int requestCount(const QByteArray& method) const;
    int maxConcurrentRequests() const;
    int dropsDone() const;
    qint64 bodyBytesSent() const;
    qint64 bodyBytesRead() const;

private:
    QThread m_thread;
    SpeedTestServerCore* m_core = nullptr;
    quint16 m_port = 0;
};

} // namespace quorvel::test
