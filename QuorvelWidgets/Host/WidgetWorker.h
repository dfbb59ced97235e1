#pragma once

#include "QuorvelWidgets/Widgets/WidgetProvider.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <functional>

namespace quorvel {

// Where the host builds timelines: off the main thread, with the result
// handed back on the main thread.
class WidgetWorker {
public:
    virtual ~WidgetWorker() = default;
    // Runs `job` on a worker thread and then `done` with its result on the
    // main thread, unless `context` is gone by then.
    virtual void run(QObject* context, std::function<WidgetTimeline()> job,
                     std::function<void(WidgetTimeline)> done) = 0;
};

// A worker over a small thread pool of its own; its destructor waits for the
// jobs under way (their results are then dropped with their context).
class ThreadPoolWidgetWorker final : public WidgetWorker {
public:
    ThreadPoolWidgetWorker()
    {
        m_pool.setMaxThreadCount(2);
        m_pool.setObjectName(QStringLiteral("quorvel-widget-timelines"));
    }
    ~ThreadPoolWidgetWorker() override { m_pool.waitForDone(); }

    void run(QObject* context, std::function<WidgetTimeline()> job,
             std::function<void(WidgetTimeline)> done) override
    {
        QPointer<QObject> weak(context);
        m_pool.start([weak, job = std::move(job), done = std::move(done)]() mutable {
            WidgetTimeline result = job();
            QObject* target = weak.data();
            if (!target)
                return;
            QMetaObject::invokeMethod(
                target,
                [weak, done = std::move(done), result = std::move(result)]() mutable {
                    if (weak)
                        done(std::move(result));
                },
                Qt::QueuedConnection);
        });
    }

private:
    QThreadPool m_pool;
};

} // namespace quorvel
