#pragma once

#include "QuorvelKit/Foundation/SpeedTestRecords.h"
#include "QuorvelKit/Platform/NetworkPath.h"
#include "QuorvelKit/Telemetry/ActiveConnectionInfo.h"

#include <QFuture>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class ConnectionWatchdog;
class ICMPPing;
class SerialExecutor;
class Settings;
class SpeedTestRunControl;

// Where a running speed test stands, reported about ten times a second.
struct SpeedTestProgress {
    enum class Phase { download, upload };
    Phase phase = Phase::download;
    double elapsedSeconds = 0.0;
    qint64 bytes = 0;
    double mbps = 0.0; // the rate so far

    bool operator==(const SpeedTestProgress&) const = default;
};

// Measures the Internet connection in use: download and upload throughput
// over several parallel HTTP transfers to the speed-test service (one phase
// after the other), and latency, jitter and loss from a short series of ICMP
// echoes sent alongside the phases. A watchdog follows the medium the test
// started on (Wi-Fi, cellular, Ethernet; for any other connection, that the
// path is still up) and ends the test when it goes away, so a result measured
// across two links is never returned.
//
// Runs one test at a time on its own thread; run() while a test runs fails
// with alreadyRunning. cancel() ends the running test at its next poll (at
// most about 0.1 s in a phase) with CancellationError. The service is read
// from the setting "quorvel_speed_test_service_url" at each run, and the
// echo host, unless the caller names one, from "quorvel_speed_test_ping_host".
//
// Rates count every byte from the start of a phase to its end, connection
// set-up included; a download of 10,000 bytes or fewer gives 0, an upload of
// 1,000 bytes or fewer gives 0. A phase that moved no more than that fails
// the test: downloadFailed or uploadFailed, serviceUnreachable when neither
// moved anything. Latency figures are absent when they could not be
// measured; loss counts only echoes that were actually sent.
class NetworkSpeedTester : public QObject {
    Q_OBJECT
public:
    static constexpr const char* serviceURLKey = "quorvel_speed_test_service_url";
    // The host the echoes go to unless a caller names one.
    static constexpr const char* pingHostKey = "quorvel_speed_test_ping_host";
    static constexpr const char* defaultServiceURL = "https://speed.cloudflare.com";
    // A public DNS resolver that answers echoes.
    static constexpr const char* defaultPingHost = "1.1.1.1";
    static constexpr qint64 minimumDownloadBytes = 10'000; // a usable download moves more than this
    static constexpr qint64 minimumUploadBytes = 1'000;    // a usable upload moves more than this
    static constexpr int phasePollMs = 100;
    static constexpr double echoTimeoutSeconds = 1.0;
    static constexpr int echoPauseMs = 150;
    static constexpr int connectionLookupTimeoutMs = 10'000;
    // Longer phase durations are cut to this.
    static constexpr double longestPhaseSeconds = 600.0;

    // What the callers pass: 5 s of download over 4 connections, 4 s of upload
    // over 2, and 8 echoes.
    struct Parameters {
        double downloadDuration = 5.0;
        double uploadDuration = 4.0;
        int downloadConnections = 4; // below 1 counts as 1
        int uploadConnections = 2;
        QString pingHost; // dotted-decimal IPv4; empty: pingHost()
        int pingCount = 8;                                        // below 0 counts as 0
    };

    // The outcome of the echo series.
    struct PingStats {
        std::optional<double> averageMillis;
        std::optional<double> jitterMillis;      // population standard deviation
        std::optional<double> packetLossPercent; // of the echoes sent
        bool operator==(const PingStats&) const = default;
    };

    struct Dependencies {
        // The connection in use when the test starts.
        std::function<QFuture<ActiveConnectionInfo>()> connection;
        // Whether a medium is still part of the path; asked from the watchdog's thread.
        std::function<bool(ActiveConnectionMedium)> mediumPresent;
        // Sends the echoes; none: latency is not measured.
        std::shared_ptr<ICMPPing> ping;
        // The monotonic clock the phases are timed by, in nanoseconds;
        // default: the steady clock.
        std::function<qint64()> monotonicNanoseconds;
    };

    NetworkSpeedTester(Settings& settings, Dependencies dependencies, QObject* parent = nullptr);
    ~NetworkSpeedTester() override; // cancels a running test and waits for it to end

    // Finishes on the tester's thread with the result, or fails with
    // NetworkSpeedTestError or CancellationError.
    QFuture<NetworkSpeedTestResult> run(const Parameters& parameters);
    QFuture<NetworkSpeedTestResult> run(); // with the callers' parameters
    void cancel();
    bool isRunning() const { return m_running.load(); }

    // The service from the setting, else the default.
    QUrl serviceURL() const;
    static QUrl serviceURL(const Settings& settings);
    // The echo host from the setting, else the default.
    QString pingHost() const;

    // Average and jitter of the answered echoes (absent with none); loss of
    // the `echoesSent` (absent when none was sent).
    static PingStats pingStats(const QList<double>& roundTripsMillis, int echoesSent);
    // Megabits per second, or none when the download moved too little.
    static std::optional<double> downloadRate(qint64 bytes, double elapsedSeconds);
    // Megabits per second, 0 when the upload moved too little.
    static double uploadRate(qint64 bytes, double elapsedSeconds);
    // "Wi-Fi", "Cellular", "Ethernet" or "Network".
    static QString connectionType(ActiveConnectionMedium medium);
    // Whether `path` still carries `medium`; for `other`, whether any link
    // besides loopback is up. With no path read yet, present: absence is not
    // known.
    static bool isMediumPresent(const std::optional<NetworkPath>& path, ActiveConnectionMedium medium);

signals:
    void progressed(const quorvel::SpeedTestProgress& progress);

private:
    struct PhaseMeasurement;
    struct PingSeries;

    NetworkSpeedTestResult runTest(const Parameters& parameters, const QUrl& service, SpeedTestRunControl& control);
    ActiveConnectionInfo lookUpConnection(SpeedTestRunControl& control);
    PhaseMeasurement measurePhase(bool upload, const QUrl& service, int connections, double duration,
                                  ConnectionWatchdog& watchdog, SpeedTestRunControl& control);
    PingSeries measurePing(const QString& host, int count, ConnectionWatchdog& watchdog,
                           SpeedTestRunControl& control);

    Settings& m_settings;
    Dependencies m_deps;
    std::atomic<bool> m_running{false};
    QMutex m_controlLock; // guards m_control
    std::shared_ptr<SpeedTestRunControl> m_control;
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::SpeedTestProgress)
