/*
 * Keeps a short, time-stamped list of processes seen holding a device and searches it for a recent
 * name. Each pid is named, stamped and appended at the tail while the head is trimmed. Nothing is
 * collected before start(), and stop() empties the list.
 */
#include "QuorvelKit/Privacy/LogStreamAttributor.h"

namespace quorvel {

LogStreamAttributor::LogStreamAttributor(ProcessNamer namer, Clock clock)
    : m_namer(std::move(namer)), m_clock(std::move(clock))
{
}

void LogStreamAttributor::start()
{
    QMutexLocker lock(&m_lock);
    m_started = true;
}

void LogStreamAttributor::stop()
{
    QMutexLocker lock(&m_lock);
    m_started = false;
    m_candidates.clear();
}

bool LogStreamAttributor::isStarted() const
{
    QMutexLocker lock(&m_lock);
    return m_started;
}

void LogStreamAttributor::ingest(const QList<qint32>& pids)
{
    if (!isStarted())
        return;
    for (const qint32 pid : pids) {
        if (pid <= 0)
            continue;
        // Named outside the lock: reading /proc may take a moment.
        const ProcessNaming naming = m_namer ? m_namer(pid) : ProcessNaming{};
        const Candidate candidate{pid, naming.bundleID, naming.name, m_clock()};
        // Checked again because stop() may have run during the naming; otherwise a candidate would
        // land in a list already cleared.
        QMutexLocker lock(&m_lock);
        if (!m_started)
            return;
        m_candidates.append(candidate);
        while (m_candidates.size() > maxCandidates)
            m_candidates.removeFirst();
    }
}

std::optional<LogStreamAttributor::Candidate> LogStreamAttributor::bestCandidate(double seconds,
                                                                               const QList<qint32>& among) const
{
    QMutexLocker lock(&m_lock);
    const Date threshold = m_clock().addingSeconds(-seconds);
    // With 5 seconds and a clock at 100, entries stamped 95 or later qualify. An unnamed entry is
    // passed over, so an older named one can still be returned.
    for (auto it = m_candidates.crbegin(); it != m_candidates.crend(); ++it) {
        if (it->date.secondsSinceReferenceDate() >= threshold.secondsSinceReferenceDate() && it->name
            && (among.isEmpty() || among.contains(it->pid)))
            return *it;
    }
    return std::nullopt;
}

} // namespace quorvel
