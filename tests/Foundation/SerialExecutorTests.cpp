#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <set>
#include <thread>

#include <dlfcn.h>

using quorvel::SerialExecutor;

TEST(SerialExecutor, RunsWorkInOrderOnItsNamedThread)
{
    SerialExecutor executor(QStringLiteral("com.quorvel.test"));
    QList<int> order;
    for (int i = 0; i < 50; ++i)
        executor.post([&order, i] { order.append(i); });
    auto name = executor.submit([&] {
        EXPECT_TRUE(executor.isCurrent());
        return QThread::currentThread()->objectName();
    });
    EXPECT_EQ(name.result(), QStringLiteral("com.quorvel.test"));
    ASSERT_EQ(order.size(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_FALSE(executor.isCurrent());
}

TEST(SerialExecutor, PassesExceptionsToTheFuture)
{
    SerialExecutor executor(QStringLiteral("com.quorvel.test.throw"));
    auto future = executor.submit([]() -> int { throw std::runtime_error("boom"); });
    EXPECT_THROW(future.waitForFinished(), std::runtime_error);
}

namespace {

QStringList executorTestThreadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(comm.readAll()).trimmed());
    }
    return names;
}

} // namespace

TEST(SerialExecutor, ThreadsAreToldApartByTheirSystemNames)
{
    SerialExecutor engine(QStringLiteral("com.quorvel.telemetry"));
    SerialExecutor files(QStringLiteral("com.quorvel.telemetry.files"));
    SerialExecutor named(QStringLiteral("com.quorvel.networkUsageStore"), "net-usage");
    for (SerialExecutor* executor : {&engine, &files, &named})
        executor->submit([] {}).waitForFinished(); // the thread has named itself by then

    const QStringList names = executorTestThreadNames();
    EXPECT_TRUE(names.contains(QStringLiteral("telemetry"))) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("telemetry.files"))) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("net-usage"))) << names.join(u',').toStdString();
    // The queue label stays what the code and its logs call the queue.
    EXPECT_EQ(files.submit([] { return QThread::currentThread()->objectName(); }).result(),
              QStringLiteral("com.quorvel.telemetry.files"));

    const struct {
        const char* label;
        const char* name;
    } cases[] = {
        {"com.quorvel.telemetry", "telemetry"},
        {"com.quorvel.networkSessionStore", "networkSessionS"},
        {"worker", "worker"},
        {"com.quorvel.", "com.quorvel."},
        {"com.quorvel.aaaaaaaaaaaaaaé", "aaaaaaaaaaaaaa"}, // never cut inside a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray name = SerialExecutor::threadNameFor(QString::fromUtf8(c.label));
        EXPECT_EQ(name, QByteArray(c.name));
        EXPECT_LE(name.size(), SerialExecutor::maxThreadNameBytes);
    }
}

TEST(SerialExecutor, StartsItsThreadWithTheFirstWorkOrContext)
{
    {
        // Never used: no thread, and it goes at once.
        SerialExecutor unused(QStringLiteral("com.quorvel.test.unused"), "lazy-unused");
        EXPECT_FALSE(executorTestThreadNames().contains(QStringLiteral("lazy-unused")));
    }

    SerialExecutor posted(QStringLiteral("com.quorvel.test.posted"), "lazy-posted");
    EXPECT_FALSE(executorTestThreadNames().contains(QStringLiteral("lazy-posted")));
    int ran = 0;
    posted.post([&ran] { ++ran; });
    posted.submit([] {}).waitForFinished();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(executorTestThreadNames().contains(QStringLiteral("lazy-posted")));

    // A queued call to the context before any work still runs, on the queue's thread.
    SerialExecutor context(QStringLiteral("com.quorvel.test.context"), "lazy-context");
    QThread* ranOn = nullptr;
    QMetaObject::invokeMethod(context.context(), [&ranOn] { ranOn = QThread::currentThread(); },
                              Qt::BlockingQueuedConnection);
    EXPECT_EQ(ranOn, context.context()->thread());
    EXPECT_NE(ranOn, QThread::currentThread());
}

TEST(SerialExecutor, AnIdleQueueEndsItsThreadAndStartsItAgainWithMoreWork)
{
    const auto hasThread = [] { return executorTestThreadNames().contains(QStringLiteral("idle-ends")); };
    QList<int> order;
    {
        SerialExecutor executor(QStringLiteral("com.quorvel.test.idle"), "idle-ends");
        executor.endThreadWhenIdle(20);
        for (int round = 0; round < 3; ++round) {
            // Work in order on the named thread, each round on a thread started again.
            for (int i = 0; i < 20; ++i)
                executor.post([&order, round, i] { order.append(round * 100 + i); });
            const QString name = executor.submit([&] {
                                                 EXPECT_TRUE(executor.isCurrent());
                                                 return QThread::currentThread()->objectName();
                                             })
                                     .result();
            EXPECT_EQ(name, QStringLiteral("com.quorvel.test.idle"));
            ASSERT_TRUE(quorvel::test::waitUntil([&] { return !hasThread(); })) << "round " << round;
        }
        // Work posted as the thread ends still runs.
        for (int i = 0; i < 200; ++i) {
            executor.post([&order, i] { order.append(1000 + i); });
            if (i % 50 == 0)
                quorvel::test::waitUntil([&] { return !hasThread(); }, 200);
        }
        executor.submit([] {}).waitForFinished();
    } // and the queue goes whether its thread runs or not
    ASSERT_EQ(order.size(), 260);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(order[i], (i / 20) * 100 + i % 20);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(order[60 + i], 1000 + i);
    EXPECT_TRUE(quorvel::test::waitUntil([&] { return !hasThread(); }));

    // A queue whose context was asked for keeps its thread (timers live there).
    SerialExecutor kept(QStringLiteral("com.quorvel.test.kept"), "idle-kept");
    kept.context();
    kept.endThreadWhenIdle(1);
    bool fired = false;
    QTimer::singleShot(50, kept.context(), [&fired] { fired = true; });
    ASSERT_TRUE(quorvel::test::waitUntil([&] { return fired; }));
    EXPECT_TRUE(executorTestThreadNames().contains(QStringLiteral("idle-kept")));
}

// A thread's event loop (a GLib main context under Qt) is woken by the thread
// that queues an event for it, after the event is queued. On a loaded machine
// the queueing thread can lose its core in between, and the loop may handle the
// event, end, and free its context before the wake comes. The functions below
// stand in for GLib's (the program's definitions come before the library's):
// they keep track of the contexts Qt makes and frees, and can hold one wake
// back until its loop has gone, as the scheduler might, counting a wake that
// finds its loop gone instead of touching freed memory.
namespace {

struct HeldWakes {
    std::recursive_mutex lock;
    std::condition_variable_any changed;
    std::set<void*> made;
    std::set<void*> gone;
    std::thread::id heldOn;        // the thread whose next wake is held back
    std::function<void()> onHeld; // runs as that wake is held
    int lateWakes = 0;
};

HeldWakes& heldWakes()
{
    static auto* wakes = new HeldWakes; // lives on past the end of main, as Qt's threads may
    return *wakes;
}

template <typename Function>
Function glibFunction(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" void* g_main_context_new()
{
    static const auto next = glibFunction<void* (*)()>("g_main_context_new");
    void* context = next();
    HeldWakes& wakes = heldWakes();
    const std::lock_guard lock(wakes.lock);
    wakes.made.insert(context);
    wakes.gone.erase(context);
    return context;
}

extern "C" void g_main_context_unref(void* context)
{
    static const auto next = glibFunction<void (*)(void*)>("g_main_context_unref");
    HeldWakes& wakes = heldWakes();
    {
        const std::lock_guard lock(wakes.lock);
        if (wakes.made.erase(context) > 0)
            wakes.gone.insert(context);
        // Under the lock: a wake let through meanwhile reaches a living context.
        next(context);
    }
    wakes.changed.notify_all();
}

extern "C" void g_main_context_wakeup(void* context)
{
    static const auto next = glibFunction<void (*)(void*)>("g_main_context_wakeup");
    HeldWakes& wakes = heldWakes();
    std::unique_lock lock(wakes.lock);
    if (wakes.heldOn == std::this_thread::get_id()) {
        wakes.heldOn = {};
        const std::function<void()> onHeld = std::move(wakes.onHeld);
        lock.unlock();
        onHeld();
        lock.lock();
        // The hold only widens the window the scheduler leaves: a loop free to
        // end does so well within it, and one that waits for this wake to be
        // done is let go when it runs out. A machine too slow to end a loop in
        // time lets a fault pass unseen here, never fails sound code.
        wakes.changed.wait_for(lock, std::chrono::milliseconds(200), [&] { return wakes.gone.count(context) > 0; });
    }
    if (wakes.gone.count(context) > 0) {
        ++wakes.lateWakes;
        return;
    }
    next(context);
}

TEST(SerialExecutor, AWakeHeldBackAfterTheLastPostNeverOutlivesTheThreadsLoop)
{
    // Ending the queue, and the last work posted to a queue that ends its idle
    // thread at once: the thread is busy as the post is queued, so it can handle
    // the post without waiting for the wake, and the wake is held back.
    for (const bool endsIdle : {false, true}) {
        SCOPED_TRACE(endsIdle ? "post to a queue that ends idle" : "end of the queue");
        auto executor = std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.test.wake"), "held-wake");
        if (endsIdle)
            executor->endThreadWhenIdle(0);
        std::binary_semaphore busy(0);
        std::binary_semaphore go(0);
        std::atomic_bool glibLoop = false;
        executor->post([&] {
            glibLoop = QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib");
            busy.release();
            if (glibLoop)
                go.acquire();
        });
        busy.acquire();
        if (!glibLoop) {
            executor.reset();
            GTEST_SKIP() << "the threads' event loops are not GLib's";
        }
        {
            HeldWakes& wakes = heldWakes();
            const std::lock_guard lock(wakes.lock);
            wakes.lateWakes = 0;
            wakes.onHeld = [&go] { go.release(); };
            wakes.heldOn = std::this_thread::get_id();
        }
        std::atomic_bool ran = false;
        if (endsIdle) {
            executor->post([&ran] { ran = true; });
            EXPECT_TRUE(quorvel::test::waitUntil([&] { return ran.load(); }));
        }
        executor.reset();
        const std::lock_guard lock(heldWakes().lock);
        EXPECT_EQ(heldWakes().heldOn, std::thread::id()) << "the wake was never held";
        EXPECT_EQ(heldWakes().lateWakes, 0) << "a wake came after the thread's loop had gone";
        EXPECT_EQ(ran.load(), endsIdle);
    }
}
