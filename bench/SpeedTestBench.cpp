// The highest rates the speed test can measure on this machine: transfers to
// and from a loopback server that answers as fast as it can, counted the way
// a test phase counts them (four downloads, two uploads). Figures far above
// the links a test runs over (a gigabit is 125 MB/s) show that counting never
// limits a result. Then a whole test against a service throttled to a known
// rate, which it must measure within 5 %, beside curl's figure.
#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Care/SpeedTestTransferSession.h"
#include "QuorvelKit/Platform/Settings.h"
#include "bench/PeerTool.h"
#include "tests/Care/SpeedTestServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace quorvel;

namespace {

// Answers every download with the bytes it asks for, written in large pieces
// whenever the socket has taken the previous ones, and reads every upload as
// fast as it arrives.
class FloodServer : public QObject {
public:
    quint16 start()
    {
        auto* server = new QTcpServer(this);
        server->listen(QHostAddress::LocalHost, 0);
        connect(server, &QTcpServer::newConnection, this, [this, server] {
            while (QTcpSocket* socket = server->nextPendingConnection())
                serve(socket);
        });
        return server->serverPort();
    }

private:
    static constexpr qint64 pieceBytes = 256 * 1024;

    void serve(QTcpSocket* socket)
    {
        auto head = std::make_shared<QByteArray>();
        auto left = std::make_shared<qint64>(0);     // download body still to write
        auto uploading = std::make_shared<qint64>(0); // upload body still to read
        auto pour = [socket, left] {
            while (*left > 0 && socket->bytesToWrite() < 2 * pieceBytes) {
                const qint64 piece = std::min(*left, pieceBytes);
                socket->write(QByteArray(piece, 'x'));
                *left -= piece;
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, pour);
        connect(socket, &QTcpSocket::readyRead, socket, [socket, head, left, uploading, pour] {
            while (socket->bytesAvailable() > 0) {
                if (*uploading > 0) {
                    *uploading -= socket->skip(std::min(*uploading, socket->bytesAvailable()));
                    if (*uploading == 0)
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
                    continue;
                }
                *head += socket->read(1);
                if (!head->endsWith("\r\n\r\n"))
                    continue;
                if (head->startsWith("POST")) {
                    const qsizetype at = head->toLower().indexOf("content-length:");
                    *uploading = head->mid(at + 15, head->indexOf('\r', at) - at - 15).trimmed().toLongLong();
                } else {
                    *left = SpeedTestTransferSession::downloadRequestBytes;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(*left) + "\r\n\r\n");
                    pour();
                }
                head->clear();
            }
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
};

// Counts what one phase moves in half a second.
void measureSpeedTestPhase(benchmark::State& state, SpeedTestTransferSession::Direction direction)
{
    QThread thread;
    auto* server = new FloodServer;
    server->moveToThread(&thread);
    thread.start();
    quint16 port = 0;
    QMetaObject::invokeMethod(server, [&] { port = server->start(); }, Qt::BlockingQueuedConnection);
    const QUrl service(QStringLiteral("http://127.0.0.1:%1").arg(port));
    const bool upload = direction == SpeedTestTransferSession::Direction::upload;

    qint64 counted = 0;
    for (auto _ : state) {
        SpeedTestTransferSession session(
            direction,
            upload ? *SpeedTestTransferSession::uploadURL(service) : *SpeedTestTransferSession::downloadURL(service),
            upload ? 2 : 4, upload ? SpeedTestTransferSession::uploadBody() : QByteArray());
        QThread::msleep(500);
        session.stop();
        counted += session.transferredBytes();
    }
    state.SetBytesProcessed(counted);

    QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

void BM_SpeedTestLoopbackDownload(benchmark::State& state)
{
    measureSpeedTestPhase(state, SpeedTestTransferSession::Direction::download);
}
BENCHMARK(BM_SpeedTestLoopbackDownload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

void BM_SpeedTestLoopbackUpload(benchmark::State& state)
{
    measureSpeedTestPhase(state, SpeedTestTransferSession::Direction::upload);
}
BENCHMARK(BM_SpeedTestLoopbackUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);

} // namespace

namespace {

// A whole test as the data-plan screen runs it (5 s down over 4 connections,
// 4 s up over 2), against a loopback service throttled to a known rate: the
// download must come within 5 % of that rate. curl's own download rate
// (%{speed_download}) over the same service is given beside it.
void BM_SpeedTestAgainstAThrottledReference(benchmark::State& state)
{
    constexpr qint64 referenceBytesPerSecond = 12'500'000; // 100 Mbps
    constexpr double referenceMbps = double(referenceBytesPerSecond) * 8.0 / 1e6;
    constexpr double tolerance = 0.05;
    test::SpeedTestServer server({.bytesPerSecond = referenceBytesPerSecond});
    QTemporaryDir folder;
    Settings settings(folder.path() + QStringLiteral("/settings.ini"));
    settings.setValue(QString::fromLatin1(NetworkSpeedTester::serviceURLKey), server.url().toString());

    double measured = 0;
    double uploaded = 0;
    for (auto _ : state) {
        NetworkSpeedTester::Dependencies d;
        d.connection = [] {
            return QtFuture::makeReadyFuture(ActiveConnectionInfo{ActiveConnectionMedium::ethernet, QStringLiteral("Ethernet"),
                                                                  std::nullopt, QStringLiteral("cable.connector")});
        };
        d.mediumPresent = [](ActiveConnectionMedium) { return true; };
        NetworkSpeedTester tester(settings, std::move(d));
        NetworkSpeedTester::Parameters parameters; // the screens' own
        parameters.pingCount = 0;
        QFuture<NetworkSpeedTestResult> run = tester.run(parameters);
        while (!run.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        try {
            const NetworkSpeedTestResult result = run.result();
            measured = result.downloadMbps;
            uploaded = result.uploadMbps;
        } catch (...) {
            state.SkipWithError("the speed test failed against the loopback service");
            return;
        }
    }
    double curlElapsed = 0;
    const QUrl curlUrl(server.url().toString() + QStringLiteral("/__down?bytes=%1").arg(referenceBytesPerSecond * 3));
    const std::optional<QByteArray> curl = bench::runPeerTool(
        QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-w"),
                                 QStringLiteral("%{speed_download}"), curlUrl.toString()},
        curlElapsed);
    state.counters["reference_Mbps"] = referenceMbps;
    state.counters["download_Mbps"] = measured;
    state.counters["upload_Mbps"] = uploaded;
    state.counters["deviation_percent"] = std::abs(measured - referenceMbps) / referenceMbps * 100.0;
    if (curl)
        state.counters["curl_Mbps"] = curl->trimmed().toDouble() * 8.0 / 1e6;
    if (std::abs(measured - referenceMbps) > tolerance * referenceMbps)
        state.SkipWithError("the measured download is more than 5 % away from the loopback reference");
}
BENCHMARK(BM_SpeedTestAgainstAThrottledReference)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
