#pragma once

#include "QuorvelKit/Care/NetworkSpeedTester.h"

#include <QObject>

#include <functional>
#include <memory>

namespace quorvel {

class NetworkSpeedTestStore;

// The program's speed test, shared by the overview's chip, the network
// screen's panel and the speed test window: one run at a time over a new
// tester, its state kept in the shared speed-test store, so every screen
// that lists speed tests sees it running and then its result. A start while
// the store says a test runs is refused, whoever asks. A run outlives the
// screen that started it; nothing cancels it but the end of the program.
//
// While a run goes on the store's status reads "Detecting network…", then
// "Testing on <connection>…", then the phase with its rate so far
// ("Download · 87.3 Mbps").
//
// Main thread only.
class InstantSpeedTest : public QObject {
    Q_OBJECT
public:
    // A new tester for each run.
    using MakeTester = std::function<std::unique_ptr<NetworkSpeedTester>()>;
    // Keeps a result in the network session store's history as well; the
    // speed-test history is updated once this has finished.
    using RecordSession = std::function<QFuture<void>(const NetworkSpeedTestResult&)>;
    // What a run that keeps nothing hands back: the result, or none and why.
    using Outcome = std::function<void(const std::optional<NetworkSpeedTestResult>& result, const QString& failure)>;
    // Names a result as the screen that started the run shows it, before it is kept.
    using Relabel = std::function<NetworkSpeedTestResult(NetworkSpeedTestResult)>;

    struct Dependencies {
        MakeTester makeTester;
        RecordSession recordSession; // none: the speed-test history alone keeps results
        // The connection in use, named for the status while a run starts;
        // none or empty: "Detecting network…" stays until the first phase.
        std::function<QString()> connectionName;
        // What every run measures (5 s down over 4 connections, 4 s up over
        // 2, 8 echoes unless a caller says otherwise).
        NetworkSpeedTester::Parameters parameters;
    };

    InstantSpeedTest(NetworkSpeedTestStore& store, Dependencies dependencies, QObject* parent = nullptr);
    ~InstantSpeedTest() override;

    NetworkSpeedTestStore& store() const { return m_store; }

    // Starts a run and returns at once; false, starting nothing, while any
    // test the store knows of runs. A result goes into the network session
    // store, then first into the speed-test history; a failure records
    // nothing, leaves "Failed" as the store's status and keeps its reason in
    // failure().
    bool run();
    // The same, with the result renamed by `relabel` before either history
    // keeps it. `relabel` runs after the run ends, whoever is still there:
    // it holds what it needs by value.
    bool run(Relabel relabel);
    // The speed test window's run: it holds the store's running flag like
    // any other, but keeps nothing and leaves failure() alone; `outcome` gets
    // the result or the reason (never after this object is gone). False,
    // starting nothing, while a test runs.
    bool runKeepingNothing(Outcome outcome);

    // Ends the running test early: it keeps nothing, and, as nothing went
    // wrong, leaves no failure. Nothing happens while no test runs.
    void cancel();

    // Why the newest run failed ("The speed-test server could not be reached
    // or refused the test."); empty while a run goes on, after a success and
    // after a cancel.
    const QString& failure() const { return m_failure; }
    // The medium whose loss ended the newest run early; none otherwise.
    std::optional<ActiveConnectionMedium> lostConnection() const { return m_lostConnection; }

    // What a refused start tells the user.
    static QString refusal();
    // "Download · 87.3 Mbps" or "Upload · 12.0 Mbps".
    static QString progressText(const SpeedTestProgress& progress);

signals:
    void failureChanged();

private:
    bool start(Outcome outcome, Relabel relabel);
    void finish(const QFuture<NetworkSpeedTestResult>& done, const Outcome& outcome, const Relabel& relabel);
    void settle(const std::optional<NetworkSpeedTestResult>& result, const QString& failure, const Outcome& outcome);
    void setFailure(const QString& failure);

    NetworkSpeedTestStore& m_store;
    Dependencies m_deps;
    std::unique_ptr<NetworkSpeedTester> m_tester;
    bool m_cancelled = false; // the running test was cancelled
    QString m_failure;
    std::optional<ActiveConnectionMedium> m_lostConnection;
};

} // namespace quorvel
