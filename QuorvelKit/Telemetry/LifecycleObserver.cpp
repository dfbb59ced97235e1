#include "QuorvelKit/Telemetry/LifecycleObserver.h"

#include <QMutex>
#include <QPointer>
#include <QTimer>

namespace quorvel {

LifecycleObserver::LifecycleObserver(CadenceControl& engine, std::shared_ptr<LifecycleEventSource> source,
                                     int sleepFlushDeadlineMs, QObject* parent)
    : QObject(parent), m_engine(engine), m_source(std::move(source)), m_sleepFlushDeadlineMs(sleepFlushDeadlineMs)
{
}

LifecycleObserver::~LifecycleObserver()
{
    if (m_isStarted)
        m_source->stop();
}

void LifecycleObserver::setActiveCadence(Cadence cadence)
{
    const Cadence old = std::exchange(m_activeCadence, cadence);
    if (cadence == old || m_isSuspended)
        return;
    m_engine.setCadence(cadence);
}

void LifecycleObserver::start()
{
    if (m_isStarted)
        return;
    m_isStarted = true;
    QPointer<LifecycleObserver> self(this);
    m_source->start([self](LifecycleEvent event, LifecycleEventSource::SleepHold hold) {
        if (self)
            self->handle(event, std::move(hold));
    });
    m_engine.setCadence(m_activeCadence);
}

void LifecycleObserver::stop()
{
    if (m_isStarted) {
        m_source->stop();
        m_isStarted = false;
    }
    m_engine.setCadence(Cadence::suspended);
}

void LifecycleObserver::handle(LifecycleEvent event, LifecycleEventSource::SleepHold hold)
{
    if (!isSleepType(event)) {
        if (!m_isSuspended)
            return;
        m_isSuspended = false;
        m_engine.setCadence(m_activeCadence);
        return;
    }
    if (m_isSuspended)
        return; // already suspended and flushed by the first sleep-type event; the hold goes now
    m_isSuspended = true;
    QFuture<void> flushed = m_engine.setCadence(Cadence::suspended);
    if (!hold)
        return;
    // Keep the system waiting until the flush is written, but never longer
    // than the deadline: whichever comes first lets go. The flush may finish
    // on a store's thread, hence the lock.
    struct HeldSleep {
        QMutex mutex;
        LifecycleEventSource::SleepHold hold;
        void release()
        {
            LifecycleEventSource::SleepHold released;
            QMutexLocker lock(&mutex);
            released = std::move(hold);
        }
    };
    auto held = std::make_shared<HeldSleep>();
    held->hold = std::move(hold);
    flushed.then(QtFuture::Launch::Sync, [held](QFuture<void>) { held->release(); });
    QTimer::singleShot(m_sleepFlushDeadlineMs, this, [held] { held->release(); });
}

} // namespace quorvel
