#pragma once

#include "QuorvelKit/Foundation/CancellationToken.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace quorvel {

namespace detail {
// Runs `body` on `pool` and waits for it at most `seconds`. Throws
// MediaOperationTimedOutError at the deadline and CancellationError as soon as
// `cancel` is cancelled; the body then runs on (or never starts, when it was
// still queued) and whatever it produces is dropped. Rethrows the body's own error.
void runWithMediaTimeLimit(double seconds, const QString& operationName, std::function<void()> body,
                           QThreadPool& pool, const CancellationToken& cancel);
} // namespace detail

// The value of `work`, run on `pool`, when it ends within `seconds`; otherwise
// MediaOperationTimedOutError naming `operationName` at the deadline itself, and
// the late value is never returned. `work` must own everything it touches: it
// may outlive the call. CancellationError when `cancel` fires first.
template <typename T>
T withMediaTimeLimit(double seconds, const QString& operationName, std::function<T()> work, QThreadPool& pool,
                     const CancellationToken& cancel = {})
{
    auto slot = std::make_shared<std::optional<T>>();
    detail::runWithMediaTimeLimit(
        seconds, operationName, [slot, work = std::move(work)] { slot->emplace(work()); }, pool, cancel);
    return std::move(**slot);
}

} // namespace quorvel
