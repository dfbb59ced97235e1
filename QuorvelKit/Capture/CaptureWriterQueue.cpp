/*
 * Runs posted work one item at a time, in posting order, on a single thread it owns. Producers
 * append under m_mutex and signal m_wake; run() calls each item with the mutex released, so
 * posting continues during slow work. Once the destructor sets m_stopping, waiting items are
 * dropped, but its join still waits for the one running.
 */
#include "QuorvelKit/Capture/CaptureWriterQueue.h"

#include <pthread.h>

namespace quorvel {

CaptureWriterQueue::CaptureWriterQueue(const char* threadName, int maxQueuedFrames)
    : m_maxQueuedFrames(std::max(1, maxQueuedFrames))
{
    // Linux rejects thread names longer than 15 bytes, so a longer one is cut.
    m_thread = std::thread([this, name = QByteArray(threadName).left(15)] {
        pthread_setname_np(pthread_self(), name.constData());
        run();
    });
}

CaptureWriterQueue::~CaptureWriterQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_items.clear();
        m_queuedFrames = 0;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool CaptureWriterQueue::postFrame(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping || m_queuedFrames >= m_maxQueuedFrames)
            return false;
        m_items.push_back({std::move(work), true});
        ++m_queuedFrames;
    }
    m_wake.notify_one();
    return true;
}

void CaptureWriterQueue::post(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_items.push_back({std::move(work), false});
    }
    m_wake.notify_one();
}

void CaptureWriterQueue::runAndWait(const std::function<void()>& work)
{
    // On the queue's own thread, waiting would block the only thread able to run the item, so the
    // work runs at once, ahead of queued items.
    if (isCurrent()) {
        work();
        return;
    }
    std::mutex doneMutex;
    std::condition_variable doneWake;
    bool done = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_items.push_back({[&] {
                               work();
                               // Holding the lock while notifying keeps the waiter from returning
                               // and destroying doneWake during the call.
                               std::lock_guard doneLock(doneMutex);
                               done = true;
                               doneWake.notify_all();
                           },
                           false});
    }
    m_wake.notify_one();
    std::unique_lock doneLock(doneMutex);
    doneWake.wait(doneLock, [&] { return done; });
}

void CaptureWriterQueue::run()
{
    for (;;) {
        Item item;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_items.empty(); });
            if (m_stopping)
                return;
            item = std::move(m_items.front());
            m_items.pop_front();
            // The slot is freed before the work runs: with a bound of 8, one frame can be running
            // while 8 wait.
            if (item.isFrame)
                --m_queuedFrames;
        }
        item.work();
    }
}

} // namespace quorvel
