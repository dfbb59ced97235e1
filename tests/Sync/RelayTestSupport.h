/*
 * Builds battery milestone and camera alert events for the relay tests, and stands in for the
 * timer service of the code under test. Code given the function from scheduler() queues its delays
 * instead of waiting them out, and the test then fires them by delay value.
 */
#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Stores/BatteryMilestoneEvent.h"
#include "QuorvelKit/Foundation/EcosystemSecurityAlertEvent.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <utility>

namespace quorvel::test {

// Deadline timers of the code under test, fired when the test says so.
class DeadlineTimers {
public:
    std::function<void(int, std::function<void()>)> scheduler()
    {
        // The returned function keeps a pointer to this object, so DeadlineTimers has to outlive
        // whatever holds it.
        return [this](int delayMs, std::function<void()> task) { m_tasks.append({delayMs, std::move(task)}); };
    }
    // The delays waiting, in the order they were set.
    QList<int> waiting() const
    {
        QList<int> out;
        for (const auto& task : m_tasks)
            out.append(task.first);
        return out;
    }
    // Fires the timers waiting with this delay (not those they set); how many fired.
    int fire(int delayMs)
    {
        // Due tasks leave the queue before the first one runs, since a task may set a new timer
        // and change m_tasks. With 5, 8 and 5 waiting, fire(5) runs two, leaves 8 and returns 2.
        QList<std::function<void()>> due;
        for (auto it = m_tasks.begin(); it != m_tasks.end();) {
            if (it->first == delayMs) {
                due.append(std::move(it->second));
                it = m_tasks.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& task : due)
            task();
        return static_cast<int>(due.size());
    }

private:
    QList<std::pair<int, std::function<void()>>> m_tasks;
};

inline BatteryMilestoneEvent milestoneEvent(const QString& id, const QString& deviceID, const QString& deviceName,
                                            BatteryMilestoneKind kind, Date timestamp, qint64 percentage = 20)
{
    BatteryMilestoneEvent event;
    event.id = id;
    event.deviceID = deviceID;
    event.deviceName = deviceName;
    event.kind = kind;
    event.percentage = percentage;
    // The threshold equals the reading, so the event stands exactly at its limit.
    event.threshold = percentage;
    event.timestamp = timestamp;
    return event;
}

inline EcosystemSecurityAlertEvent securityEvent(const QString& id, const QString& deviceID, const QString& deviceName,
                                                 Date timestamp,
                                                 EcosystemSecurityAlertKind kind = EcosystemSecurityAlertKind::cameraAccess)
{
    return {id, deviceID, deviceName, kind, QStringLiteral("Camera in use"), QStringLiteral("zoom started using the camera."),
            timestamp};
}

} // namespace quorvel::test
