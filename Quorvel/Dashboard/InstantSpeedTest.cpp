#include "Quorvel/Dashboard/InstantSpeedTest.h"

#include "Quorvel/App/WhenFinished.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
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
    m_store.setRunning(true);
    m_store.setCurrentStatusText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Testing…")));
    m_tester = m_makeTester ? m_makeTester() : nullptr;
    if (!m_tester) {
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
    try {
        if (!done.isCanceled() && done.resultCount() > 0)
            result = done.result();
    } catch (const std::exception&) {
        // Any failure of the run (a lost connection, an unreachable service,
        // a cancellation) records nothing; the error itself is not shown.
    }
    if (result) {
        m_store.recordResult(*result);
        m_store.setRunning(false);
        m_store.setCurrentStatusText(QString());
    } else {
        m_store.setRunning(false);
        m_store.setCurrentStatusText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed")));
    }
}

} // namespace quorvel
