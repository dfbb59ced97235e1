#pragma once

#include <atomic>
#include <memory>

namespace quorvel {

// Cooperative cancellation of blocking work: the owner keeps a copy and calls
// cancel() from any thread; the work checks isCancelled() between its waits.
// Copies share one flag. A default token is never cancelled unless cancel() is called.
class CancellationToken {
public:
    CancellationToken() : m_flag(std::make_shared<std::atomic_bool>(false)) {}

    void cancel() const { m_flag->store(true, std::memory_order_release); }
    bool isCancelled() const { return m_flag->load(std::memory_order_acquire); }

private:
    std::shared_ptr<std::atomic_bool> m_flag;
};

} // namespace quorvel
