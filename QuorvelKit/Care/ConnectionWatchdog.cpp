/*
 * Polls a presence function on a dedicated queue thread and folds the verdicts, under a lock, into
 * a lost flag that other threads can read.
 */
#include "QuorvelKit/Care/ConnectionWatchdog.h"

#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QMutexLocker>
#include <QTimer>

namespace quorvel {

ConnectionWatchdog::ConnectionWatchdog(ActiveConnectionMedium medium) : m_medium(medium) {}

ConnectionWatchdog::~ConnectionWatchdog()
{
    stopMonitor();
}

bool ConnectionWatchdog::isLost() const
{
    QMutexLocker lock(&m_lock);
    return m_isLost;
}

void ConnectionWatchdog::record(bool present)
{
    QMutexLocker lock(&m_lock);
    if (present) {
        // Ends the run of misses but leaves m_isLost alone: miss, present, miss gives a count of
        // 1, not 2.
        m_missCount = 0;
        return;
    }
    ++m_missCount;
    if (m_missCount >= missesBeforeLoss)
        m_isLost = true;
}

void ConnectionWatchdog::startMonitor(Presence presence)
{
    // Ends an earlier monitor before a new one is built; the miss count and the lost flag carry
    // over.
    stopMonitor();
    m_monitor = std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.speedTest.watchdog"), "speed-watchdog");
    QObject* context = m_monitor->context();
    m_monitor->post([this, context, presence = std::move(presence)] {
        auto check = [this, presence] { record(presence(m_medium)); };
        check();
        // A child of the queue's context: it goes when the queue does.
        auto* timer = new QTimer(context);
        QObject::connect(timer, &QTimer::timeout, context, check);
        timer->start(checkIntervalMs);
    });
}

void ConnectionWatchdog::stopMonitor()
{
    m_monitor.reset(); // the queue's thread ends with its context and timer
}

} // namespace quorvel
