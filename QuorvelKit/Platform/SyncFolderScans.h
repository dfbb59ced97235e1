#pragma once

#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/CloudIOJob.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <utility>

namespace quorvel {

// How the stores over the sync folder run their folder scans, the part the
// key-value store and the record store share. A scan runs on the store's I/O
// thread and its result reaches the main thread exactly once: to a caller that
// waits for it with a deadline, else through a queued call to the store. Scans
// are numbered as they are posted; a result is "newest" when no later scan's
// result was handed over before it. At most one rescan runs at a time: one
// asked for meanwhile runs once, after it. Main thread only, apart from the
// scan itself.
template <typename Result>
class SyncFolderScans {
public:
    using Job = CloudIOJob<std::pair<quint64, Result>>;

    // `owner` receives the queued hand-overs (a call to a deleted owner is
    // dropped). `apply` takes each result with whether it is the newest;
    // `rescan` is called when a rescan that waited is due.
    SyncFolderScans(QObject* owner, std::function<void(Result, bool newest)> apply, std::function<void()> rescan)
        : m_owner(owner), m_apply(std::move(apply)), m_rescan(std::move(rescan))
    {
    }

    // Posts `scan` to `io`. `running`: it is the scan later rescans wait for.
    // The owner must drain `io` before it goes away.
    std::shared_ptr<Job> post(SerialExecutor& io, std::function<Result()> scan, bool running)
    {
        auto job = std::make_shared<Job>();
        const quint64 generation = ++m_issued;
        if (running)
            m_running = true;
        io.post([this, job, generation, scan = std::move(scan)] {
            job->finish({generation, scan()});
            QMetaObject::invokeMethod(m_owner, [this, job] { claim(job); }, Qt::QueuedConnection);
        });
        return job;
    }

    // Waits up to `deadlineMs` for `job`; hands its result over when it came in time.
    bool wait(const std::shared_ptr<Job>& job, int deadlineMs)
    {
        if (!job->waitFor(deadlineMs))
            return false;
        claim(job);
        return true;
    }

    // Before posting a rescan: false when a scan runs now, and the rescan
    // then follows it once.
    bool mayStartRescan()
    {
        if (m_running) {
            m_rescanQueued = true;
            return false;
        }
        return true;
    }

    // Results of the scans posted so far are no longer newest, nothing runs
    // and nothing waits (the account key changed under them).
    void dropPosted()
    {
        m_applied = m_issued;
        m_running = false;
        m_rescanQueued = false;
    }

private:
    void claim(const std::shared_ptr<Job>& job)
    {
        auto claimed = job->claim();
        if (!claimed)
            return;
        const quint64 generation = claimed->first;
        const bool newest = generation > m_applied;
        if (newest) {
            m_applied = generation;
            if (generation == m_issued)
                m_running = false;
        }
        m_apply(std::move(claimed->second), newest);
        if (!m_running && m_rescanQueued) {
            m_rescanQueued = false;
            m_rescan();
        }
    }

    QObject* m_owner;
    std::function<void(Result, bool)> m_apply;
    std::function<void()> m_rescan;
    quint64 m_issued = 0;
    quint64 m_applied = 0;
    bool m_running = false;
    bool m_rescanQueued = false;
};

} // namespace quorvel
