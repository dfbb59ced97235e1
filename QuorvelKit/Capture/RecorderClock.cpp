/*
 * Supplies the live recorder clock: time comes from a monotonic elapsed timer, and waits and ticks
 * from Qt timers that start as soon as they are made. The caller owns each returned timer and must
 * keep it for as long as the callback is wanted.
 */
#include "QuorvelKit/Capture/RecorderClock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace quorvel {

namespace {

class QtRecorderTimer final : public RecorderClock::Timer {
public:
    QtRecorderTimer(std::chrono::milliseconds interval, bool repeating, std::function<void()> fire)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setSingleShot(!repeating);
        m_timer.setInterval(interval);
        // The connection ends with m_timer, its sender, so destroying this object is what cancels
        // the callback.
        QObject::connect(&m_timer, &QTimer::timeout, [fn = std::move(fire)] { fn(); });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

class SteadyRecorderClock final : public RecorderClock {
public:
    // Times count from the making of this clock, so values from two clocks cannot be compared.
    SteadyRecorderClock() { m_elapsed.start(); }
    double nowSeconds() const override { return double(m_elapsed.nsecsElapsed()) / 1e9; }
    std::unique_ptr<Timer> after(std::chrono::milliseconds delay, std::function<void()> fire) override
    {
        return std::make_unique<QtRecorderTimer>(delay, false, std::move(fire));
    }
    std::unique_ptr<Timer> every(std::chrono::milliseconds interval, std::function<void()> tick) override
    {
        return std::make_unique<QtRecorderTimer>(interval, true, std::move(tick));
    }

private:
    QElapsedTimer m_elapsed;
};

} // namespace

std::unique_ptr<RecorderClock> makeSteadyRecorderClock()
{
    return std::make_unique<SteadyRecorderClock>();
}

} // namespace quorvel
