#include "QuorvelKit/Control/RepeatingTimer.h"

#include <QTimer>

namespace quorvel {

namespace {

class QtRepeatingTimer final : public RepeatingTimer {
public:
    QtRepeatingTimer(std::chrono::milliseconds interval, std::function<void()> tick) : m_timer(new QTimer)
    {
        m_timer->setTimerType(Qt::PreciseTimer);
        m_timer->setInterval(interval);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(tick));
        m_timer->start();
    }

    // A tick may drop its own timer: the QTimer is stopped at once and
    // deleted once its signal has returned.
    ~QtRepeatingTimer() override
    {
        m_timer->stop();
        m_timer->disconnect();
        m_timer->deleteLater();
    }

private:
    QTimer* m_timer;
};

} // namespace

RepeatingTimerFactory qtRepeatingTimers()
{
    return [](std::chrono::milliseconds interval, std::function<void()> tick) -> std::unique_ptr<RepeatingTimer> {
        return std::make_unique<QtRepeatingTimer>(interval, std::move(tick));
    };
}

} // namespace quorvel
