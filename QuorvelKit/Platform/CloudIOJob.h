#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace quorvel {

// The result of one piece of folder work done on a store's I/O thread, handed
// to the main thread exactly once: either to a caller that waits for it with a
// deadline, or, when nobody waited (or the wait ran out), to the queued
// main-thread step that the I/O thread posts when it is done.
template <typename T>
class CloudIOJob {
public:
    // I/O thread.
    void finish(T result)
    {
        {
            std::lock_guard lock(m_mutex);
            m_result = std::move(result);
            m_finished = true;
        }
        m_done.notify_all();
    }

    // Main thread: true when the work finished within `timeoutMs`.
    bool waitFor(int timeoutMs)
    {
        std::unique_lock lock(m_mutex);
        return m_done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_finished; });
    }

    // Main thread: the result, the first time it is asked for after the work finished.
    std::optional<T> claim()
    {
        std::lock_guard lock(m_mutex);
        if (!m_finished || m_claimed)
            return std::nullopt;
        m_claimed = true;
        return std::move(m_result);
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_claimed = false;
    std::optional<T> m_result;
};

} // namespace quorvel
