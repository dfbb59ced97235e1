#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quorvel {

// The serial queue the movie is written on, with a bound on screen frames:
// a frame offered while `maxQueuedFrames` frames still wait is refused (the
// caller counts it as dropped), so a slow encoder sheds pictures instead of
// memory and latency. Other work (sound, finishing) is always taken.
class CaptureWriterQueue {
public:
    CaptureWriterQueue(const char* threadName, int maxQueuedFrames);
    ~CaptureWriterQueue(); // drops what still waits, then joins
    CaptureWriterQueue(const CaptureWriterQueue&) = delete;
    CaptureWriterQueue& operator=(const CaptureWriterQueue&) = delete;

    bool postFrame(std::function<void()> work); // false when refused
    void post(std::function<void()> work);
    // Runs `work` behind everything queued and waits for it.
    void runAndWait(const std::function<void()>& work);
    bool isCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    struct Item {
        std::function<void()> work;
        bool isFrame = false;
    };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Item> m_items;
    int m_queuedFrames = 0;
    int m_maxQueuedFrames;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace quorvel
