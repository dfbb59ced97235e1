#include "Quorvel/Dashboard/InstantSpeedTest.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

InstantSpeedTest::InstantSpeedTest(NetworkSpeedTestStore& store, MakeTester makeTester,
                                   NetworkSpeedTester::Parameters parameters, QObject* parent)
    : QObject(parent), m_store(store), m_makeTester(std::move(makeTester)), m_parameters(std::move(parameters))
{
}

// A tester still running is cancelled by its own destructor, which waits for it.
InstantSpeedTest::~InstantSpeedTest() = default;

void InstantSpeedTest::run()
{
    if (m_store.isRunning() || m_tester)
        return;
    setFailure(QString());
    m_store.setRunning(true);
    m_store.setCurrentStatusText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Testing…")));
    m_tester = m_makeTester ? m_makeTester() : nullptr;
    if (!m_tester) {
        setFailure(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The speed test cannot run on this computer.")));
        m_store.setRunning(false);
        m_store.setCurrentStatusText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed")));
        return;
    }
    whenFinished(m_tester->run(m_parameters), this,
                 [this](const QFuture<NetworkSpeedTestResult>& done) { finish(done); });
}

void InstantSpeedTest::finish(const QFuture<NetworkSpeedTestResult>& done)
{
    // The tester's thread has handed over its result; it goes once this
    // handler has returned.
    if (m_tester)
        m_tester.release()->deleteLater();
    std::optional<NetworkSpeedTestResult> result;
    // Any failure of the run (a lost connection, an unreachable service, a
    // cancellation) records nothing; its reason is kept for the chip.
    QString failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The speed test was stopped before it finished."));
    try {
        // A failed run is also a cancelled future: waiting rethrows its error.
        QFuture<NetworkSpeedTestResult>(done).waitForFinished();
        if (!done.isCanceled() && done.resultCount() > 0)
            result = done.result();
    } catch (const Error& error) {
        failure = error.description();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (result) {
        m_store.recordResult(*result);
        m_store.setRunning(false);
        m_store.setCurrentStatusText(QString());
    } else {
        // The reason first: the chip redraws as the store stops running.
        setFailure(failure);
        m_store.setRunning(false);
        m_store.setCurrentStatusText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed")));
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
