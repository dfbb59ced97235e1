/*
 * Runs a speed test as one job on a private serial executor and hands the outcome back through a
 * future, with failures travelling as exceptions. run() claims an atomic flag, publishes a fresh
 * cancellation control and submits the job. The job looks up the connection, starts a watchdog on
 * its medium, and sends echoes on a second executor while a download and then an upload phase run
 * on its own thread. Both threads share the watchdog and the control, which are borrowed by
 * reference, so the job must not end before the echo series has finished.
 */
#include "QuorvelKit/Care/NetworkSpeedTester.h"

#include "QuorvelKit/Care/ConnectionWatchdog.h"
#include "QuorvelKit/Care/NetworkSpeedTestError.h"
#include "QuorvelKit/Care/SpeedTestTransferSession.h"
#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/ICMPPing.h"
#include "QuorvelKit/Platform/ICMPPingError.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPromise>
#include <QWaitCondition>

#include <chrono>
#include <cmath>

namespace quorvel {

// The cancellation of one test, with pauses that end at once when it comes.
class SpeedTestRunControl {
public:
    void cancel()
    {
        QMutexLocker lock(&m_lock);
        // Never set back to false, so each test needs a control of its own.
        m_cancelled = true;
        // The transfer phase and the echo series can both be inside pause() at once, so all
        // waiters are woken.
        m_wake.wakeAll();
    }

    bool isCancelled() const
    {
        QMutexLocker lock(&m_lock);
        return m_cancelled;
    }

    // Waits `ms` on the monotonic clock; false when the test was cancelled.
    bool pause(int ms)
    {
        QDeadlineTimer deadline(std::max(0, ms));
        QMutexLocker lock(&m_lock);
        // The condition is tested before the first wait, so a cancellation that came earlier ends
        // the pause at once. The deadline is a fixed point in time, so waking early and waiting
        // again does not lengthen the pause.
        while (!m_cancelled && !deadline.hasExpired())
            m_wake.wait(&m_lock, deadline);
        return !m_cancelled;
    }

private:
    mutable QMutex m_lock;
    QWaitCondition m_wake;
    bool m_cancelled = false;
};

// The raw totals of one transfer phase, which runTest() judges and turns into rates. The all-zero
// default stands for a phase that could not start.
struct NetworkSpeedTester::PhaseMeasurement {
    qint64 bytes = 0;
    double elapsedSeconds = 0.0;
    int accepted = 0; // responses with a 2xx status
    int refused = 0;  // responses with another status
    int started = 0;  // requests sent, retries included
};

// What the echo thread hands back. A lost connection travels as a flag here, and runTest() turns
// it into the error.
struct NetworkSpeedTester::PingSeries {
    PingStats stats;
    bool connectionLost = false;
};

NetworkSpeedTester::NetworkSpeedTester(Settings& settings, Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_deps(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.speedTester"), "speed-tester"))
{
    // progressed is emitted on the executor's thread, so receivers living on other threads get it
    // through a queued connection, which needs the type registered.
    qRegisterMetaType<SpeedTestProgress>();
    if (!m_deps.monotonicNanoseconds) {
        m_deps.monotonicNanoseconds = [] {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
}

NetworkSpeedTester::~NetworkSpeedTester()
{
    // Cancelling comes first, or the teardown would wait for the phases to run their full length.
    // The job uses this object's members, so the executor has to go before they do.
    cancel();
    m_executor.reset();
}

QUrl NetworkSpeedTester::serviceURL() const
{
    return serviceURL(m_settings);
}

QUrl NetworkSpeedTester::serviceURL(const Settings& settings)
{
    const std::optional<QString> stored = settings.string(QString::fromLatin1(serviceURLKey));
    // A setting that holds only blanks counts as not set.
    if (stored && !stored->trimmed().isEmpty())
        return QUrl(stored->trimmed());
    return QUrl(QString::fromLatin1(defaultServiceURL));
}

QString NetworkSpeedTester::pingHost() const
{
    const std::optional<QString> stored = m_settings.string(QString::fromLatin1(pingHostKey));
    if (stored && !stored->trimmed().isEmpty())
        return stored->trimmed();
    return QString::fromLatin1(defaultPingHost);
}

QFuture<NetworkSpeedTestResult> NetworkSpeedTester::run()
{
    return run(Parameters{});
}

QFuture<NetworkSpeedTestResult> NetworkSpeedTester::run(const Parameters& parameters)
{
    bool idle = false;
    // Test and set are one atomic step, so of two simultaneous callers only one gets through.
    if (!m_running.compare_exchange_strong(idle, true)) {
        // The refusal is a future that has already finished with the error, so callers handle it
        // like any failed test. The control of the running test is not touched.
        QPromise<NetworkSpeedTestResult> refused;
        refused.start();
        refused.setException(std::make_exception_ptr(NetworkSpeedTestError::alreadyRunning()));
        refused.finish();
        return refused.future();
    }
    auto control = std::make_shared<SpeedTestRunControl>();
    {
        // Published before the job is submitted, so a cancel() that arrives while the job is still
        // queued is remembered in the flag. A late cancel() meant for the previous test marks only
        // that test's control.
        QMutexLocker lock(&m_controlLock);
        m_control = control;
    }
    Parameters resolved = parameters;
    if (resolved.pingHost.isEmpty())
        resolved.pingHost = pingHost();
    // The service and the echo host are read here, on the caller's thread, so a settings change
    // during the test has no effect on it. The job holds its own share of the control, which
    // therefore outlives a replacement of m_control.
    return m_executor->submit([this, parameters = std::move(resolved), control, service = serviceURL()] {
        // Cleared before the future finishes, so a caller that sees the result
        // can start the next test at once.
        struct RunningGuard {
            std::atomic<bool>& running;
            ~RunningGuard() { running.store(false); }
        } guard{m_running};
        return runTest(parameters, service, *control);
    });
}

void NetworkSpeedTester::cancel()
{
    QMutexLocker lock(&m_controlLock);
    // Null until the first run(), when there is nothing to cancel.
    if (m_control)
        m_control->cancel();
}

// With 8 echoes sent and answers of 10, 20 and 30 ms, the loss is 5 / 8 = 62.5 percent, the
// average 20 ms, and the jitter sqrt(200 / 3), about 8.16 ms.
NetworkSpeedTester::PingStats NetworkSpeedTester::pingStats(const QList<double>& roundTripsMillis, int echoesSent)
{
    PingStats stats;
    if (echoesSent <= 0)
        return stats;
    // Capped at the number sent, so surplus round trips cannot make the loss negative.
    const qsizetype answered = std::min<qsizetype>(roundTripsMillis.size(), echoesSent);
    stats.packetLossPercent = double(echoesSent - answered) / double(echoesSent) * 100.0;
    // All echoes lost: the loss is 100 percent, while average and jitter stay absent.
    if (answered == 0)
        return stats;
    double sum = 0.0;
    for (qsizetype i = 0; i < answered; ++i)
        sum += roundTripsMillis[i];
    const double average = sum / double(answered);
    double squares = 0.0;
    for (qsizetype i = 0; i < answered; ++i)
        squares += (roundTripsMillis[i] - average) * (roundTripsMillis[i] - average);
    stats.averageMillis = average;
    stats.jitterMillis = std::sqrt(squares / double(answered));
    return stats;
}

std::optional<double> NetworkSpeedTester::downloadRate(qint64 bytes, double elapsedSeconds)
{
    // Written as a negated comparison so that a NaN time is turned away too. The byte limit is
    // exclusive: exactly 10,000 bytes give no rate.
    if (!(elapsedSeconds > 0.0) || bytes <= minimumDownloadBytes)
        return std::nullopt;
    // 12,500,000 bytes in 5 s are 100,000,000 bits, or 20 megabits per second.
    return double(bytes) * 8.0 / elapsedSeconds / 1'000'000.0;
}

double NetworkSpeedTester::uploadRate(qint64 bytes, double elapsedSeconds)
{
    // runTest() asks only after the upload has passed the byte limit, so there a 0 can come only
    // from the elapsed time.
    if (!(elapsedSeconds > 0.0) || bytes <= minimumUploadBytes)
        return 0.0;
    return double(bytes) * 8.0 / elapsedSeconds / 1'000'000.0;
}

QString NetworkSpeedTester::connectionType(ActiveConnectionMedium medium)
{
    return rawValue(medium);
}

bool NetworkSpeedTester::isMediumPresent(const std::optional<NetworkPath>& path, ActiveConnectionMedium medium)
{
    if (!path)
        return true;
    switch (medium) {
    case ActiveConnectionMedium::wifi:
        return path->uses(NetworkInterfaceKind::wifi);
    case ActiveConnectionMedium::cellular:
        return path->uses(NetworkInterfaceKind::cellular);
    case ActiveConnectionMedium::ethernet:
        return path->uses(NetworkInterfaceKind::wiredEthernet);
    case ActiveConnectionMedium::other:
        break;
    }
    // Only `other` gets here. An empty interface list gives false, as does one with loopback
    // alone.
    return std::any_of(path->availableInterfaces.cbegin(), path->availableInterfaces.cend(),
                       [](const NetworkPathInterface& link) { return link.kind != NetworkInterfaceKind::loopback; });
}

ActiveConnectionInfo NetworkSpeedTester::lookUpConnection(SpeedTestRunControl& control)
{
    // Stands in when the lookup is not provided, too slow, failed or without a result, so the test
    // can go on without knowing its connection.
    ActiveConnectionInfo fallback{ActiveConnectionMedium::other, displayName(ActiveConnectionMedium::other),
                                  std::nullopt, QStringLiteral("network")};
    if (!m_deps.connection)
        return fallback;
    QFuture<ActiveConnectionInfo> lookup = m_deps.connection();
    QElapsedTimer waited;
    waited.start();
    // Polled in steps of 20 ms instead of blocking on the future, so that a cancellation is
    // noticed during the wait, which may last 10 s.
    while (!lookup.isFinished() && waited.elapsed() < connectionLookupTimeoutMs) {
        if (!control.pause(20))
            throw CancellationError();
    }
    // A future that was cancelled or failed can be finished and still hold no result, so the count
    // is checked before one is taken.
    if (!lookup.isFinished() || lookup.resultCount() == 0)
        return fallback;
    try {
        return lookup.result();
    } catch (...) {
        return fallback;
    }
}

NetworkSpeedTester::PhaseMeasurement NetworkSpeedTester::measurePhase(bool upload, const QUrl& service,
                                                                      int connections, double duration,
                                                                      ConnectionWatchdog& watchdog,
                                                                      SpeedTestRunControl& control)
{
    const std::optional<QUrl> url =
        upload ? SpeedTestTransferSession::uploadURL(service) : SpeedTestTransferSession::downloadURL(service);
    if (!url)
        return PhaseMeasurement{}; // a phase without a URL moves nothing

    // Bounded before the conversion, so the product is at most 600,000,000,000 ns and fits the
    // integer. A duration of 0 skips the loop below.
    const qint64 durationNs = qint64(std::llround(clampedOrLow(duration, 0.0, longestPhaseSeconds) * 1e9));
    // Read before the session exists, so connection set-up falls inside the measured time. Taking
    // it later would raise the rates.
    const qint64 startNs = m_deps.monotonicNanoseconds();
    // Held at 0 or above, since the clock can be supplied from outside and might step back.
    const auto elapsedNs = [this, startNs] { return std::max<qint64>(0, m_deps.monotonicNanoseconds() - startNs); };
    SpeedTestTransferSession session(
        upload ? SpeedTestTransferSession::Direction::upload : SpeedTestTransferSession::Direction::download, *url,
        connections, upload ? SpeedTestTransferSession::uploadBody() : QByteArray());

    for (qint64 elapsed = elapsedNs(); elapsed < durationNs; elapsed = elapsedNs()) {
        // Leaves the loop instead of throwing, so the session is stopped first and the reason is
        // sorted out below.
        if (watchdog.isLost() || control.isCancelled())
            break;
        const qint64 bytes = session.transferredBytes();
        const double seconds = double(elapsed) / 1e9;
        emit progressed(SpeedTestProgress{
            upload ? SpeedTestProgress::Phase::upload : SpeedTestProgress::Phase::download, seconds, bytes,
            seconds > 0.0 ? double(bytes) * 8.0 / seconds / 1'000'000.0 : 0.0});
        // Rounded up to whole milliseconds: with 250,000 ns left this gives 1, where plain
        // division would give 0 and the loop would spin, emitting progress without a pause. The
        // smaller of this and the poll interval keeps the last pause from overrunning the phase.
        const qint64 leftMs = (durationNs - elapsed + 999'999) / 1'000'000;
        control.pause(int(std::min<qint64>(phasePollMs, leftMs)));
    }
    session.stop();
    // Bytes and time are both read after the stop, so they cover the same span; the last progress
    // sample may be up to one poll old.
    const PhaseMeasurement measured{session.transferredBytes(), double(elapsedNs()) / 1e9,
                                    session.responsesAccepted(), session.responsesRefused(),
                                    session.requestsStarted()};

    // A lost connection is tested first, so it is the error reported when a cancellation came as
    // well.
    if (watchdog.isLost())
        throw NetworkSpeedTestError::connectionLost(watchdog.medium());
    if (control.isCancelled())
        throw CancellationError();
    return measured;
}

NetworkSpeedTester::PingSeries NetworkSpeedTester::measurePing(const QString& host, int count,
                                                                ConnectionWatchdog& watchdog,
                                                                SpeedTestRunControl& control)
{
    PingSeries series;
    // Without a pinger the figures stay absent and the test itself goes on.
    if (!m_deps.ping)
        return series;
    QList<double> roundTrips;
    int sent = 0;
    for (int i = 0; i < count; ++i) {
        if (watchdog.isLost())
            break;
        bool impossible = false;
        // With 6 echoes answered, 1 sent in vain and 1 that never left, the loss is 1 of 7, about
        // 14.3 percent. An exception of another type counts as not sent, and the series carries
        // on.
        try {
            roundTrips.append(m_deps.ping->ping(host, echoTimeoutSeconds));
            ++sent;
        } catch (const ICMPPingError& failure) {
            if (ICMPPing::echoWasSent(failure.kind()))
                ++sent;
            // These fail the same way every time: no echo of this series can go out.
            impossible = failure.kind() == ICMPPing::PingError::resolutionFailed || failure.permissionDenied();
        } catch (...) {
        }
        // Whatever was gathered so far still goes into the statistics; if nothing was sent, they
        // are all absent.
        if (impossible)
            break;
        if (!control.pause(echoPauseMs))
            return series; // cancelled: nothing measured counts
    }
    // Asked again after the loop, because the medium can go away during the last echo or the pause
    // after it.
    if (watchdog.isLost()) {
        series.connectionLost = true;
        return series;
    }
    series.stats = pingStats(roundTrips, sent);
    return series;
}

NetworkSpeedTestResult NetworkSpeedTester::runTest(const Parameters& parameters, const QUrl& service,
                                                   SpeedTestRunControl& control)
{
    // Comes first because the watchdog has to know which medium to follow. A cancellation thrown
    // here leaves before the echo job exists, so there is nothing to wait for.
    const ActiveConnectionInfo connection = lookUpConnection(control);
    ConnectionWatchdog watchdog(connection.medium);
    // Without a presence check, the watchdog is told each time that the medium is there.
    watchdog.startMonitor(m_deps.mediumPresent ? m_deps.mediumPresent
                                               : ConnectionWatchdog::Presence([](ActiveConnectionMedium) { return true; }));

    // The echoes need an executor of their own: this method occupies the tester's thread, so a job
    // queued there could not start before it returned, and the wait for its result below would
    // never end. Declared after the watchdog, it is also destroyed before it.
    SerialExecutor pingQueue(QStringLiteral("com.quorvel.speedTest.ping"), "speed-ping");
    // The references stay valid because both ways out wait for this job: result() on success,
    // waitForFinished() on failure.
    QFuture<PingSeries> pinging = pingQueue.submit([this, &parameters, &watchdog, &control] {
        return measurePing(parameters.pingHost, std::max(0, parameters.pingCount), watchdog, control);
    });

    NetworkSpeedTestResult result;
    try {
        const PhaseMeasurement download = measurePhase(false, service, parameters.downloadConnections,
                                                       parameters.downloadDuration, watchdog, control);
        const PhaseMeasurement upload = measurePhase(true, service, parameters.uploadConnections,
                                                     parameters.uploadDuration, watchdog, control);
        const std::optional<double> downloadMbps = downloadRate(download.bytes, download.elapsedSeconds);
        // Body bytes written before a refusal or a reset still count as sent,
        // so an upload counts when the service accepted one, or when none
        // ended at all (each connection still sending its first body, none
        // refused); one whose requests ended without being accepted (refused,
        // reset) counts as none. A phase that moved nothing fails the test: a
        // rate of 0 would be kept as if the line were dead, when it says only
        // that the service would not talk.
        const bool stillSending =
            upload.refused == 0 && upload.started <= std::max(1, parameters.uploadConnections);
        // With 2 connections, 3 requests started and none accepted or refused, one request must
        // have ended without an answer, so the upload does not count.
        const bool uploaded = upload.bytes > minimumUploadBytes && (upload.accepted > 0 || stillSending);
        // Without a download only an accepted upload shows the service was reached.
        if (!downloadMbps && (upload.bytes <= minimumUploadBytes || upload.accepted == 0))
            throw NetworkSpeedTestError::serviceUnreachable();
        // The check above let this pass only with an accepted upload, so the service was reached
        // and the download alone is to blame.
        if (!downloadMbps)
            throw NetworkSpeedTestError::downloadFailed();
        if (!uploaded)
            throw NetworkSpeedTestError::uploadFailed();

        // Waits for the rest of the series. With the default parameters, 8 echoes of up to 1 s and
        // their 150 ms pauses take at most about 9.2 s, against 9 s for the two phases.
        const PingSeries ping = pinging.result();
        if (ping.connectionLost || watchdog.isLost())
            throw NetworkSpeedTestError::connectionLost(watchdog.medium());
        // A cancelled series comes back empty and without a flag, so without this check it would
        // pass for a finished test with no latency figures.
        if (control.isCancelled())
            throw CancellationError();

        result.downloadMbps = downloadMbps.value_or(0.0);
        result.uploadMbps = uploadRate(upload.bytes, upload.elapsedSeconds);
        result.pingMillis = ping.stats.averageMillis;
        result.jitterMillis = ping.stats.jitterMillis;
        result.packetLossPercent = ping.stats.packetLossPercent;
    } catch (...) {
        // The echoes stop at their next pause; they are waited for before the
        // failure leaves, since they use the watchdog and the control.
        control.cancel();
        pinging.waitForFinished();
        throw;
    }
    result.connectionName = connection.displayName;
    result.connectionType = connectionType(connection.medium);
    result.connectionDetail = connection.detailName;
    return result;
}

} // namespace quorvel
