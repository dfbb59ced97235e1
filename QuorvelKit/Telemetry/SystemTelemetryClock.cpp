/*
 * Supplies the current date and wraps each repeating request in an object that owns a started
 * QTimer, so dropping the returned pointer stops the ticks.
 */
#include "QuorvelKit/Telemetry/SystemTelemetryClock.h"

#include <QTimer>

namespace quorvel {

namespace {

class QtRepeatingTimer final : public TelemetryClock::Timer {
public:
    QtRepeatingTimer(std::chrono::milliseconds interval, std::chrono::milliseconds leeway,
                     std::function<void()> fire)
    {
        m_timer.setTimerType(leeway <= std::chrono::milliseconds(100) ? Qt::PreciseTimer : Qt::CoarseTimer);
        m_timer.setInterval(interval);
        // The timer is also the context object, so the callback runs on the timer's thread and the
        // connection ends with it. The timer is started only after this, once type, interval and
        // callback are all in place.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
        m_timer.start();
    }

private:
    // Lives on the thread that armed it; the engine destroys it there too.
    QTimer m_timer;
};

} // namespace

Date SystemTelemetryClock::now() const
{
    return Date::now();
}

std::unique_ptr<TelemetryClock::Timer> SystemTelemetryClock::scheduleRepeating(std::chrono::milliseconds interval,
                                                                               std::chrono::milliseconds leeway,
                                                                               std::function<void()> fire)
{
    return std::make_unique<QtRepeatingTimer>(interval, leeway, std::move(fire));
}

} // namespace quorvel
