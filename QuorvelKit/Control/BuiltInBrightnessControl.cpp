/*
 * Keeps a displayed brightness level in step with the panel while the slow reads and writes run on
 * a worker queue. Results come back through postToMain(), so the members are touched on the main
 * thread alone. A level set by the user shows at once, waits in the coalescer, and is sent by
 * pump(), which a timer, a commit or a finished write can start.
 */
#include "QuorvelKit/Control/BuiltInBrightnessControl.h"

#include "QuorvelKit/Control/MediaAndPowerController.h"
#include "QuorvelKit/Foundation/MainThread.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QPointer>

namespace quorvel {

namespace {

const QString panel = QStringLiteral("backlight");
constexpr int levelSlot = 0;

} // namespace

BuiltInBrightnessControl::BuiltInBrightnessControl(MediaAndPowerController& media, SerialExecutor& queue, QObject* parent)
    : QObject(parent), m_media(media), m_queue(queue)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { pump(); });
}

// Of two overlapping refreshes only the later may set the level: the first answer carries
// generation 1 while the member is already 2, so it just emits settled(). The media controller is
// captured as a plain pointer and has to outlive the queued work.
void BuiltInBrightnessControl::refresh()
{
    m_refreshing = true;
    emit changed();
    const quint64 generation = ++m_generation;
    QPointer<BuiltInBrightnessControl> self(this);
    MediaAndPowerController* media = &m_media;
    m_queue.post([self, media, generation] {
        const std::optional<double> level = media->readBuiltInBrightness();
        postToMain([self, generation, level] {
            // The control may have been destroyed while the read was on the worker.
            if (!self)
                return;
            if (generation == self->m_generation) {
                self->m_refreshing = false;
                // A level the user set meanwhile is on its way to the panel.
                if (!self->m_writes.isWaiting(panel, levelSlot))
                    self->m_level = level;
                emit self->changed();
            }
            emit self->settled();
        });
    });
}

void BuiltInBrightnessControl::setLevel(double level)
{
    // Without a level read from a panel there is nothing to set.
    if (!m_level)
        return;
    const double clamped = MediaAndPowerController::clampedBrightness(level);
    if (clamped == *m_level && !m_writes.isWaiting(panel, levelSlot))
        return;
    m_level = clamped;
    emit changed();
    m_writes.offer(panel, levelSlot, clamped);
    pump();
}

void BuiltInBrightnessControl::commit()
{
    pump(true);
}

void BuiltInBrightnessControl::pump(bool skipInterval)
{
    const qint64 now = m_clock.elapsed();
    for (const WriteCoalescer<double>::Batch& batch : m_writes.take(now, skipInterval)) {
        const double target = batch.writes.value(levelSlot);
        QPointer<BuiltInBrightnessControl> self(this);
        MediaAndPowerController* media = &m_media;
        m_queue.post([self, media, target] {
            const std::optional<double> taken = media->setBuiltInBrightness(target);
            postToMain([self, taken] {
                if (!self)
                    return;
                // Reported before the checks and the pump() below, which ask the coalescer about
                // this panel again.
                self->m_writes.settled(panel);
                // What the panel says it took, unless a newer level waits.
                if (taken && !self->m_writes.isWaiting(panel, levelSlot) && taken != self->m_level) {
                    self->m_level = taken;
                    emit self->changed();
                }
                emit self->settled();
                self->pump();
            });
        });
    }
    // Wakes up when the next waiting level is due, or at once if that moment has passed.
    if (const std::optional<qint64> due = m_writes.nextDueMs())
        m_timer.start(static_cast<int>(std::max<qint64>(0, *due - now)));
    else
        m_timer.stop();
}

} // namespace quorvel
