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
    if (m_isSuspended) {
        // Already suspended by an earlier sleep-type event (the screens went
        // off just before the system sleeps): its flush may still be running.
        m_suspensionFlush->hold(std::move(hold));
        return;
    }
    m_isSuspended = true;
    // Keep the system waiting until the flush is written, but never longer
    // than the deadline: whichever comes first lets every hold go.
    auto flush = std::make_shared<SuspensionFlush>();
    m_suspensionFlush = flush;
    flush->hold(std::move(hold));
    m_engine.setCadence(Cadence::suspended).then(QtFuture::Launch::Sync, [flush](QFuture<void>) { flush->finish(); });
    QTimer::singleShot(m_sleepFlushDeadlineMs, this, [flush] { flush->finish(); });
}

void LifecycleObserver::SuspensionFlush::hold(LifecycleEventSource::SleepHold sleepHold)
{
    LifecycleEventSource::SleepHold released;
    QMutexLocker lock(&mutex);
    if (finished)
        released = std::move(sleepHold); // nothing to wait for: let go (outside the lock)
    else if (sleepHold)
        holds.append(std::move(sleepHold));
}

void LifecycleObserver::SuspensionFlush::finish()
{
    QList<LifecycleEventSource::SleepHold> released;
    QMutexLocker lock(&mutex);
    finished = true;
    released = std::exchange(holds, {});
}

} // namespace quorvel
