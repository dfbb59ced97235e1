#pragma once

#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <functional>
#include <mutex>

namespace quorvel {

// Takes the widgets' live samples. Rates and processor load are measured
// between two readings, so while the engine has no earlier reading its first
// sample would show them as 0: then it samples, waits a second and samples
// again, and the widgets get the second reading. Callers on several worker
// threads at once wait for that one priming. The wait blocks the calling
// worker, never the main thread.
class WidgetLiveSampler {
public:
    static constexpr double primingSeconds = 1.0;

    // `sample` takes one reading through the engine; `wait` blocks for the
    // given seconds.
    WidgetLiveSampler(std::function<TelemetrySnapshot()> sample, std::function<void(double)> wait)
        : m_sample(std::move(sample)), m_wait(std::move(wait))
    {
    }
    WidgetLiveSampler(const WidgetLiveSampler&) = delete;
    WidgetLiveSampler& operator=(const WidgetLiveSampler&) = delete;

    TelemetrySnapshot sample()
    {
        {
            std::lock_guard lock(m_priming);
            if (!m_primed) {
                (void)m_sample();
                m_wait(primingSeconds);
                m_primed = true;
            }
        }
        return m_sample();
    }

private:
    std::function<TelemetrySnapshot()> m_sample;
    std::function<void(double)> m_wait;
    std::mutex m_priming;
    bool m_primed = false;
};

} // namespace quorvel
