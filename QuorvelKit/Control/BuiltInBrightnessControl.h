#pragma once

#include "QuorvelKit/Control/WriteCoalescer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>

namespace quorvel {

class MediaAndPowerController;
class SerialExecutor;

// The built-in panel's backlight as the brightness sheet shows it. The panel
// and its level are read, and levels written, on a worker queue (the write
// goes to logind over the system bus, which may be slow to answer); writes
// are coalesced like the monitors' (about ten a second, the latest level
// last). The level published is the one the user set, then the one the panel
// reports once a write settled. Main thread.
class BuiltInBrightnessControl : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 writeIntervalMs = 100;

    // `queue` runs every call on `media`'s backlight.
    BuiltInBrightnessControl(MediaAndPowerController& media, SerialExecutor& queue, QObject* parent = nullptr);

    // Looks again for the panel and reads its level.
    void refresh();
    bool isRefreshing() const { return m_refreshing; }
    // The level, 0...1; none without a panel (or before the first read ends).
    std::optional<double> level() const { return m_level; }

    // 0...1; the backlight never goes below MediaAndPowerController's floor.
    void setLevel(double level);
    // Sends a level that waits for the write interval now (a slider was let go).
    void commit();

signals:
    void changed();
    // A read or a write ended (for tests and progress).
    void settled();

private:
    void pump(bool skipInterval = false);

    MediaAndPowerController& m_media;
    SerialExecutor& m_queue;
    std::optional<double> m_level;
    bool m_refreshing = false;
    quint64 m_generation = 0;
    WriteCoalescer<double> m_writes{writeIntervalMs};
    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace quorvel
