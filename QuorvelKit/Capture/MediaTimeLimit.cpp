/*
 * Runs a body on a thread pool while the calling thread waits for it, up to a steady-clock
 * deadline. Both sides share one state under a mutex: the pool job leaves the body's error and the
 * done flag there, and the caller marks it abandoned before throwing. A job that starts after that
 * mark returns without running the body; a body already running is not interrupted.
 */
#include "QuorvelKit/Capture/MediaTimeLimit.h"

#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"

#include <QThreadPool>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

namespace quorvel::detail {

namespace {

struct TimeLimitState {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    std::exception_ptr error;
};

} // namespace

void runWithMediaTimeLimit(double seconds, const QString& operationName, std::function<void()> body,
                           QThreadPool& pool, const CancellationToken& cancel)
{
    using Clock = std::chrono::steady_clock;
    // NaN would pass through std::clamp, so it counts as 0; the cap of 1e7 s (about 115 days)
    // keeps the conversion to clock ticks from overflowing.
    const double limit = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 1e7);
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));

    // Owned by both sides: a late job still locks this mutex after the caller has thrown.
    auto state = std::make_shared<TimeLimitState>();
    pool.start([state, body = std::move(body)] {
        {
            const std::lock_guard lock(state->mutex);
            if (state->abandoned)
                return; // the caller stopped waiting before this work began
        }
        std::exception_ptr error;
        try {
            body();
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(state->mutex);
        state->error = error;
        state->done = true;
        state->finished.notify_all();
    });

    std::unique_lock lock(state->mutex);
    // `done` is tested first, so a finished body wins over a cancellation or a passed deadline.
    while (!state->done) {
        if (cancel.isCancelled()) {
            state->abandoned = true;
            throw CancellationError();
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            state->abandoned = true;
            throw MediaOperationTimedOutError(operationName);
        }
        // Cancellation has no wake-up of its own: look at it at least every 50 ms.
        state->finished.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(50)));
    }
    if (state->error)
        std::rethrow_exception(state->error);
}

} // namespace quorvel::detail
