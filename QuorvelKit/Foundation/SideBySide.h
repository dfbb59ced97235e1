#pragma once

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace quorvel {

// Calls work(i, worker) once for each i below `count`, on up to `threads`
// threads side by side, the calling thread among them; each takes the next i
// as it is free, and `worker` (below `threads`) tells which thread it is, so
// a caller can keep a scratch buffer per thread. Returns when every call has
// returned. The threads are made for this call and joined before it returns,
// so what the calls wrote is the caller's to read afterwards. When no thread
// can be had, the others (at least the caller's) do the work. The first
// exception a call throws is thrown here once all threads have stopped; the
// calls not yet begun are not made.
template <typename Work>
void runSideBySide(qsizetype count, qsizetype threads, const Work& work)
{
    std::atomic<qsizetype> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto take = [&](qsizetype worker) {
        try {
            for (qsizetype i = next++; i < count; i = next++)
                work(i, worker);
        } catch (...) {
            const std::lock_guard lock(failureLock);
            if (!failure)
                failure = std::current_exception();
            next = count;
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (qsizetype worker = 1; worker < std::min(threads, count); ++worker) {
            try {
                helpers.emplace_back(take, worker);
            } catch (const std::system_error&) {
                break;
            }
        }
        take(0);
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace quorvel
