#pragma once

#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <functional>
#include <mutex>
#include <optional>

namespace quorvel {

// Takes the widgets' live samples. Rates and processor load are measured
// between two readings, so while the engine has no earlier reading its first
// sample would show them as 0: then it samples, waits a second and samples
// again, and the widgets get the second reading. Callers on several worker
// threads at once wait for that one priming. The wait blocks the calling
// worker, never the main thread.
//
// Widgets refreshed together share one reading: a reading younger than
// `freshSeconds` is handed out again. Two engine readings a few milliseconds
// apart would measure the processor over a tick or two, where one busy tick
// reads as 100 % and none as 0 %, and two widgets of one refresh would
// disagree.
class WidgetLiveSampler {
public:
    static constexpr double primingSeconds = 1.0;
    static constexpr double freshSeconds = 1.0;

    // `sample` takes one reading through the engine; `wait` blocks for the
    // given seconds; `now` tells monotonic seconds.
    WidgetLiveSampler(std::function<TelemetrySnapshot()> sample, std::function<void(double)> wait,
                      std::function<double()> now)
        : m_sample(std::move(sample)), m_wait(std::move(wait)), m_now(std::move(now))
    {
    }
    WidgetLiveSampler(const WidgetLiveSampler&) = delete;
    WidgetLiveSampler& operator=(const WidgetLiveSampler&) = delete;

    TelemetrySnapshot sample()
    {
        // One reading at a time: readings taken side by side are what this
        // sampler keeps apart.
        std::lock_guard lock(m_reading);
        if (!m_primed) {
            (void)m_sample();
            m_wait(primingSeconds);
            m_primed = true;
        }
        const double now = m_now();
        if (m_last && now >= m_lastAt && now - m_lastAt < freshSeconds)
            return *m_last;
        m_last = m_sample();
        m_lastAt = now;
        return *m_last;
    }

private:
    std::function<TelemetrySnapshot()> m_sample;
    std::function<void(double)> m_wait;
    std::function<double()> m_now;
    std::mutex m_reading;
    bool m_primed = false;
    std::optional<TelemetrySnapshot> m_last;
    double m_lastAt = 0;
};

} // namespace quorvel
