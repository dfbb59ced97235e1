/*
 * One shared flag ties the steps together: a signal sets it, the function given to clean()
 * receives it, and answer() reads it to choose the text.
 */
#include "Quorvel/App/ActionTermination.h"

#include "Quorvel/Shell/ShortcutActions.h"
#include "QuorvelKit/Foundation/TerminationSignals.h"

#include <csignal>

namespace quorvel {

ActionTermination::ActionTermination(QCoreApplication& app)
{
    onTerminationSignals(app, m_signalOwner, [this](int signalNumber) { onSignal(signalNumber); });
}

QFuture<quint64> ActionTermination::clean(const std::function<QFuture<quint64>(Stop)>& start)
{
    m_clean = start(m_stop);
    return *m_clean;
}

QString ActionTermination::answer(const QString& answer) const
{
    // A stopped clean that ended without a result has no total to report, so the given answer
    // stays.
    if (!stoppedClean() || !m_clean || m_clean->resultCount() == 0)
        return answer;
    return ShortcutAnswers::junkCleanStopped(m_clean->result());
}

void ActionTermination::onSignal(int signalNumber)
{
    if (m_clean && !m_clean->isFinished()) {
        m_stop->store(true);
        return;
    }
    if (m_clean)
        return; // done: its answer is on its way
    // With the default action back, the raise ends the process by the signal itself: a shell
    // reports 130 for SIGINT (128 + 2).
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

} // namespace quorvel
