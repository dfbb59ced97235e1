#pragma once

#include "QuorvelKit/Platform/LifecycleEventSource.h"
#include "QuorvelKit/Telemetry/Cadence.h"
#include "QuorvelKit/Telemetry/CadenceControl.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <memory>

namespace quorvel {

// Ties the sampling cadence to what the user sees and to the session: the
// application assigns the cadence it needs (foreground while the popover or
// the detached window shows, background while something off screen needs
// data, else suspended), and the observer suspends the engine while the
// machine or its screens sleep or the session is switched away.
//
// Confined to the main thread. A sleep holds the system back (through the
// source's hold) until the engine's suspension flush is written, or at most
// the flush deadline (logind itself waits no longer than its delay limit). On wake the observer applies the cadence needed
// now, which may itself be suspended.
class LifecycleObserver : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultSleepFlushDeadlineMs = 3000;

    LifecycleObserver(CadenceControl& engine, std::shared_ptr<LifecycleEventSource> source,
                      int sleepFlushDeadlineMs = defaultSleepFlushDeadlineMs, QObject* parent = nullptr);
    ~LifecycleObserver() override;

    Cadence activeCadence() const { return m_activeCadence; }
    // Stored always; sent to the engine when it changed and the machine is awake.
    void setActiveCadence(Cadence cadence);
    bool isSuspended() const { return m_isSuspended; }
    bool isStarted() const { return m_isStarted; }

    // Listens to the session and sends the active cadence; a second call does nothing.
    void start();
    // Stops listening and suspends the engine.
    void stop();

private:
    void handle(LifecycleEvent event, LifecycleEventSource::SleepHold hold);
    // The holds of one suspension's sleep-type events, let go together when
    // its flush is written or the deadline passed. The flush may finish on a
    // store's thread, hence the lock.
    struct SuspensionFlush {
        void hold(LifecycleEventSource::SleepHold sleepHold);
        void finish();

        QMutex mutex;
        bool finished = false;
        QList<LifecycleEventSource::SleepHold> holds;
    };

    CadenceControl& m_engine;
    std::shared_ptr<LifecycleEventSource> m_source;
    Cadence m_activeCadence = Cadence::background;
    bool m_isSuspended = false;
    bool m_isStarted = false;
    int m_sleepFlushDeadlineMs;
    // The current suspension's flush: a later sleep-type event waits for it too.
    std::shared_ptr<SuspensionFlush> m_suspensionFlush;
};

} // namespace quorvel
