#pragma once

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThread>


#include <functional>
#include <mutex>
#include <memory>
#include <type_traits>

namespace quorvel {

// A named serial queue: work posted here runs one item at a time, in order, on
// a thread of its own named after the label ("com.quorvel.telemetry"). State
// owned by a serialized object is touched only from its executor.
//
// The thread starts with the first work posted or the first call of
// context(): a queue that is never used costs no thread (its stack, its
// event loop and its share of the allocator).
//
// A queue told to end its thread when idle (endThreadWhenIdle) lets the
// thread go once no work came for a while, and starts it again with the
// next work: a queue that works now and then holds no thread between. Only for queues whose work leaves nothing living on the thread
// (no object, timer or socket made there): asking for context() keeps the
// thread for good.
//
// Linux keeps at most 15 bytes of a thread's name (what top -H and
// /proc/<pid>/task/<tid>/comm show), so the labels, which share their
// "com.quorvel." start, would all look alike there. Each thread therefore also
// gets a short system name: given explicitly, or derived from the label.
class SerialExecutor {
public:
    static constexpr qsizetype maxThreadNameBytes = 15;
    // How long a queue that ends its idle thread waits for more work first.
    static constexpr int idleThreadMs = 2000;

    // `priority` stands for the queue's quality of service (LowPriority for
    // "utility" work); by default the thread inherits the creator's.
    explicit SerialExecutor(const QString& label, QThread::Priority priority = QThread::InheritPriority);
    // `threadName` is the thread's system name (at most 15 bytes; longer is cut).
    SerialExecutor(const QString& label, const char* threadName, QThread::Priority priority = QThread::InheritPriority);
    ~SerialExecutor(); // finishes queued work, then joins the thread
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    // From now on the thread ends after `idleMs` without work (see above).
    void endThreadWhenIdle(int idleMs = idleThreadMs);

    const QString& label() const { return m_label; }
    const QByteArray& threadName() const { return m_threadName; }
    // The label without its "com.quorvel." start, cut to 15 bytes.
    static QByteArray threadNameFor(const QString& label);
    bool isCurrent() const { return QThread::currentThread() == m_thread; }
    // A QObject living on the executor's thread, for timers and queued
    // connections; starts the thread.
    QObject* context() const;

    void post(std::function<void()> work);

    template <typename F>
    auto submit(F&& work) -> QFuture<std::invoke_result_t<F>>
    {
        using R = std::invoke_result_t<F>;
        auto promise = std::make_shared<QPromise<R>>();
        QFuture<R> future = promise->future();
        promise->start();
        post([promise, fn = std::forward<F>(work)]() mutable {
            try {
                if constexpr (std::is_void_v<R>) {
                    fn();
                } else {
                    promise->addResult(fn());
                }
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
        });
        return future;
    }

private:
    // Both with m_lock held: the thread runs once this returns.
    void runThreadLocked() const;
    // On the thread, after each piece of work and when the idle wait ends.
    void workDone();
    void endThreadIfIdle(quint64 generation);

    QString m_label;
    QByteArray m_threadName;
    QThread::Priority m_priority;
    QThread* m_thread = nullptr;
    QObject* m_context = nullptr;
    mutable std::mutex m_lock;
    // Guarded by m_lock: work posted and not yet done, whether the thread
    // is kept for good, and whether it was told to end and may not have yet.
    mutable int m_pending = 0;
    // Counts the times the queue went empty: names the newest idle wait.
    quint64 m_idleSince = 0;
    mutable bool m_keepsThread = true;
    mutable bool m_ending = false;
    int m_idleMs = idleThreadMs;
    mutable bool m_contextAsked = false;
};

} // namespace quorvel
