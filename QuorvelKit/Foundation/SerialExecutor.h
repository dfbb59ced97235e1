#pragma once

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThread>

#include <atomic>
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
// Linux keeps at most 15 bytes of a thread's name (what top -H and
// /proc/<pid>/task/<tid>/comm show), so the labels, which share their
// "com.quorvel." start, would all look alike there. Each thread therefore also
// gets a short system name: given explicitly, or derived from the label.
class SerialExecutor {
public:
    static constexpr qsizetype maxThreadNameBytes = 15;

    // `priority` stands for the queue's quality of service (LowPriority for
    // "utility" work); by default the thread inherits the creator's.
    explicit SerialExecutor(const QString& label, QThread::Priority priority = QThread::InheritPriority);
    // `threadName` is the thread's system name (at most 15 bytes; longer is cut).
    SerialExecutor(const QString& label, const char* threadName, QThread::Priority priority = QThread::InheritPriority);
    ~SerialExecutor(); // finishes queued work, then joins the thread
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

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
    void startOnce() const;

    QString m_label;
    QByteArray m_threadName;
    QThread::Priority m_priority;
    QThread* m_thread = nullptr;
    QObject* m_context = nullptr;
    mutable std::once_flag m_started;
    mutable std::atomic_bool m_running{false};
};

} // namespace quorvel
