#pragma once

#include "QuorvelKit/Platform/PermissionProbe.h"

#include <QFuture>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

namespace quorvel {

// Looks at the session's permissions once a second while the wizard's
// permissions page is on screen: the probe runs off the main thread (the
// caller's `probe` says where) and is given a deadline. Until its first
// answer the facts are not known yet ("Checking…"); a probe that passes its
// deadline makes every part unknown until one answers again. Only one probe
// runs at a time: the next starts one interval after the last one answered.
//
// Main thread. The clock is the caller's `later` (a timer in the program, a
// hand-driven one in tests), so no wait is on the wall clock.
class PermissionMonitor : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultIntervalMs = 1000;
    // The sound server is given two seconds per call, and the probe makes two.
    static constexpr int defaultDeadlineMs = 6000;

    struct Dependencies {
        std::function<QFuture<PermissionFacts>()> probe;
        // Runs `call` on this object's thread after `delayMs`, unless `context` is gone by then.
        std::function<void(int delayMs, QObject* context, std::function<void()> call)> later;
        int intervalMs = defaultIntervalMs;
        int deadlineMs = defaultDeadlineMs;
    };

    enum class Phase { checking, answered, timedOut };

    explicit PermissionMonitor(Dependencies dependencies, QObject* parent = nullptr);
    ~PermissionMonitor() override;

    // Probes at once, then once an interval after each answer. Starting a
    // running monitor does nothing.
    void start();
    // No probe starts after this; one under way is let finish and ignored.
    void stop();
    bool isRunning() const { return m_running; }
    // A probe is under way (its answer not in yet).
    bool isProbing() const { return m_inFlight; }

    Phase phase() const { return m_phase; }
    // The last answer; every part absent while checking or after a deadline passed.
    const PermissionFacts& facts() const { return m_facts; }
    const QSet<OnboardingPermission>& granted() const { return m_granted; }
    // Probes started since this object was made.
    int probesStarted() const { return m_probes; }

signals:
    // The facts or the phase changed (a probe with the same answer says nothing).
    void factsChanged();
    // The granted set changed; emitted after factsChanged.
    void grantedChanged();

private:
    void probeNow();
    void answered(quint64 generation, const PermissionFacts& facts);
    void deadlinePassed(quint64 generation, int probe);
    void apply(Phase phase, const PermissionFacts& facts);

    Dependencies m_deps;
    bool m_running = false;
    // Bumped by stop(): answers and timers of an earlier run are ignored.
    quint64 m_generation = 0;
    bool m_inFlight = false;
    int m_probes = 0;
    Phase m_phase = Phase::checking;
    PermissionFacts m_facts;
    QSet<OnboardingPermission> m_granted;
};

} // namespace quorvel
