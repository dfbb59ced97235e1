#include "Quorvel/Onboarding/PermissionMonitor.h"

#include <QFutureWatcher>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPermissions, "quorvel.app.onboarding.permissions")

namespace quorvel {

PermissionMonitor::PermissionMonitor(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    Q_ASSERT(m_deps.probe && m_deps.later);
}

PermissionMonitor::~PermissionMonitor() = default;

void PermissionMonitor::start()
{
    if (m_running)
        return;
    m_running = true;
    ++m_generation;
    // A probe of the run before may still be under way: its answer is
    // ignored, and this run's first probe starts once it has come.
    if (!m_inFlight)
        probeNow();
}

void PermissionMonitor::stop()
{
    if (!m_running)
        return;
    m_running = false;
    ++m_generation;
}

void PermissionMonitor::probeNow()
{
    if (!m_running || m_inFlight)
        return;
    m_inFlight = true;
    const quint64 generation = m_generation;
    const int probe = ++m_probes;
    // A watcher of this object's own: an answer that comes after this object
    // is gone reaches nothing.
    auto* watcher = new QFutureWatcher<PermissionFacts>(this);
    connect(watcher, &QFutureWatcher<PermissionFacts>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        const QFuture<PermissionFacts> future = watcher->future();
        answered(generation, future.isValid() && future.resultCount() > 0 ? future.result() : PermissionFacts{});
    });
    watcher->setFuture(m_deps.probe());
    m_deps.later(m_deps.deadlineMs, this, [this, generation, probe] { deadlinePassed(generation, probe); });
}

void PermissionMonitor::answered(quint64 generation, const PermissionFacts& facts)
{
    m_inFlight = false;
    if (!m_running)
        return;
    if (generation == m_generation)
        apply(Phase::answered, facts);
    // The next look one interval after this answer; a run started while this
    // probe was under way begins now.
    if (generation != m_generation) {
        probeNow();
        return;
    }
    m_deps.later(m_deps.intervalMs, this, [this, generation] {
        if (generation == m_generation)
            probeNow();
    });
}

void PermissionMonitor::deadlinePassed(quint64 generation, int probe)
{
    // Only the probe this deadline was set for, while it is still under way.
    if (generation != m_generation || probe != m_probes || !m_inFlight)
        return;
    qCInfo(lcPermissions) << "the permission probe did not answer within" << m_deps.deadlineMs << "ms";
    apply(Phase::timedOut, PermissionFacts{});
}

void PermissionMonitor::apply(Phase phase, const PermissionFacts& facts)
{
    if (phase == m_phase && facts == m_facts)
        return;
    m_phase = phase;
    m_facts = facts;
    qCDebug(lcPermissions).noquote() << "onboarding permissions:" << facts.describe();
    emit factsChanged();
    const QSet<OnboardingPermission> granted = facts.granted();
    if (granted != m_granted) {
        m_granted = granted;
        emit grantedChanged();
    }
}

} // namespace quorvel
