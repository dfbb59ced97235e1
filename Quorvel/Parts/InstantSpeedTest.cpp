#include "Quorvel/Parts/InstantSpeedTest.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelKit/Care/NetworkSpeedTestError.h"
#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcSpeedTest, "quorvel.app.speedtest")

namespace quorvel {

InstantSpeedTest::InstantSpeedTest(NetworkSpeedTestStore& store, Dependencies dependencies, QObject* parent)
    : QObject(parent), m_store(store), m_deps(std::move(dependencies))
{
}

// A tester still running is cancelled by its own destructor, which waits for it.
InstantSpeedTest::~InstantSpeedTest() = default;

QString InstantSpeedTest::refusal()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A speed test is already running."));
}

QString InstantSpeedTest::progressText(const SpeedTestProgress& progress)
{
    const QString rate = QString::number(progress.mbps, 'f', 1); // a decimal point whatever the locale
    return progress.phase == SpeedTestProgress::Phase::download
               ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Download · %@ Mbps"), {rate})
               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Upload · %@ Mbps"), {rate});
}

bool InstantSpeedTest::run()
{
    return start({}, {});
}

bool InstantSpeedTest::run(Relabel relabel)
{
    return start({}, std::move(relabel));
}

bool InstantSpeedTest::runKeepingNothing(Outcome outcome)
{
    if (!outcome)
        outcome = [](const std::optional<NetworkSpeedTestResult>&, const QString&) {};
    return start(std::move(outcome), {});
}

void InstantSpeedTest::cancel()
{
    if (!m_tester)
        return;
    qCDebug(lcSpeedTest) << "speed test cancelled";
    m_cancelled = true;
    m_tester->cancel();
}

bool InstantSpeedTest::start(Outcome outcome, Relabel relabel)
{
    if (m_store.isRunning() || m_tester) {
        qCDebug(lcSpeedTest) << "speed test refused: one is running";
        return false;
    }
    qCDebug(lcSpeedTest) << "speed test started" << (outcome ? "keeping nothing" : "kept in the histories");
    if (!outcome) {
        m_lostConnection.reset();
        setFailure(QString());
    }
    m_cancelled = false;
    m_store.setRunning(true);
    const QString connection = m_deps.connectionName ? m_deps.connectionName() : QString();
    m_store.setCurrentStatusText(connection.isEmpty()
                                     ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Detecting network…"))
                                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Testing on %@…"), {connection}));
    m_tester = m_deps.makeTester ? m_deps.makeTester() : nullptr;
    if (!m_tester) {
        settle(std::nullopt, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The speed test cannot run on this computer.")),
               outcome);
        return true;
    }
    connect(m_tester.get(), &NetworkSpeedTester::progressed, this, [this](const SpeedTestProgress& progress) {
        if (m_store.isRunning())
            m_store.setCurrentStatusText(progressText(progress));
    });
    whenFinished(m_tester->run(m_deps.parameters), this,
                 [this, outcome = std::move(outcome), relabel = std::move(relabel)](const QFuture<NetworkSpeedTestResult>& done) {
                     finish(done, outcome, relabel);
                 });
    return true;
}

void InstantSpeedTest::finish(const QFuture<NetworkSpeedTestResult>& done, const Outcome& outcome,
                              const Relabel& relabel)
{
    // The tester's thread has handed over its result; it goes once this
    // handler has returned, and no late progress of it reaches the store.
    if (m_tester) {
        m_tester->disconnect(this);
        m_tester.release()->deleteLater();
    }
    std::optional<NetworkSpeedTestResult> result;
    // Any failure of the run (a lost connection, an unreachable service, a
    // phase that moved nothing, a cancellation) records nothing; its reason
    // is kept for the screens.
    QString failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The speed test was stopped before it finished."));
    std::optional<ActiveConnectionMedium> lost;
    try {
        // A failed run is also a cancelled future: waiting rethrows its error.
        QFuture<NetworkSpeedTestResult>(done).waitForFinished();
        if (!done.isCanceled() && done.resultCount() > 0)
            result = done.result();
    } catch (const NetworkSpeedTestError& error) {
        failure = error.description();
        if (error.kind() == NetworkSpeedTestError::Kind::connectionLost)
            lost = error.medium();
    } catch (const Error& error) {
        failure = error.description();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    // A test the user cancelled failed at nothing, whatever it ended with.
    if (std::exchange(m_cancelled, false)) {
        result.reset();
        failure.clear();
        lost.reset();
    }
    if (!outcome)
        m_lostConnection = lost;
    if (result && relabel)
        result = relabel(*result);
    if (!result || outcome || !m_deps.recordSession) {
        settle(result, failure, outcome);
        return;
    }
    // The session store holds the result no later than the history shows it.
    whenFinished(m_deps.recordSession(*result), this,
                 [this, result](const QFuture<void>&) { settle(result, QString(), {}); });
}

void InstantSpeedTest::settle(const std::optional<NetworkSpeedTestResult>& result, const QString& failure,
                              const Outcome& outcome)
{
    if (outcome) {
        m_store.setRunning(false);
        m_store.setCurrentStatusText(QString());
        outcome(result, result ? QString() : failure);
        return;
    }
    // The log says so once the screens following the store have the outcome.
    if (result) {
        m_store.recordResult(*result);
        m_store.setRunning(false);
        m_store.setCurrentStatusText(QString());
        qCDebug(lcSpeedTest) << "speed test result kept";
    } else if (failure.isEmpty()) {
        setFailure(QString());
        m_store.setRunning(false);
        m_store.setCurrentStatusText(QString());
        qCDebug(lcSpeedTest) << "speed test ended by a cancel";
    } else {
        // The reason first: the screens redraw as the store stops running.
        setFailure(failure);
        m_store.setRunning(false);
        m_store.setCurrentStatusText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed")));
        qCDebug(lcSpeedTest) << "speed test failed:" << failure;
    }
}

void InstantSpeedTest::setFailure(const QString& failure)
{
    if (failure == m_failure)
        return;
    m_failure = failure;
    emit failureChanged();
}

} // namespace quorvel
