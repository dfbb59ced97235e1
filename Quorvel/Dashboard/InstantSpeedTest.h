#pragma once

#include "QuorvelKit/Care/NetworkSpeedTester.h"

#include <QObject>

#include <functional>
#include <memory>

namespace quorvel {

class NetworkSpeedTestStore;

// The overview's quick speed test: one run at a time over a new tester, its
// state kept in the shared speed-test store, so every screen that lists speed
// tests sees it running and then its result. A run outlives the screen that
// started it; nothing cancels it but the end of the program.
//
// Main thread only.
class InstantSpeedTest : public QObject {
    Q_OBJECT
public:
    // A new tester for each run.
    using MakeTester = std::function<std::unique_ptr<NetworkSpeedTester>()>;

    // `parameters`: what every run measures (5 s down over 4 connections, 4 s
    // up over 2, 8 echoes unless a caller says otherwise).
    InstantSpeedTest(NetworkSpeedTestStore& store, MakeTester makeTester,
                     NetworkSpeedTester::Parameters parameters = {}, QObject* parent = nullptr);
    ~InstantSpeedTest() override;

    NetworkSpeedTestStore& store() const { return m_store; }

    // Starts a run and returns at once; does nothing while any test the store
    // knows of runs. A result goes first into the store's history; a failure
    // records nothing, leaves "Failed" as the store's status and keeps its
    // reason in failure().
    void run();

    // Why the newest run failed ("The speed-test server could not be reached
    // or refused the test."); empty while a run goes on and after a success.
    const QString& failure() const { return m_failure; }

signals:
    void failureChanged();

private:
    void finish(const QFuture<NetworkSpeedTestResult>& done);
    void setFailure(const QString& failure);

    NetworkSpeedTestStore& m_store;
    MakeTester m_makeTester;
    NetworkSpeedTester::Parameters m_parameters;
    std::unique_ptr<NetworkSpeedTester> m_tester;
    QString m_failure;
};

} // namespace quorvel
