#pragma once

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <type_traits>

namespace quorvel {

// A named serial queue: work posted here runs one item at a time, in order, on
// a thread of its own named after the label ("com.quorvel.telemetry"). State
// owned by a serialized object is touched only from its executor.
class SerialExecutor {
public:
    // `priority` stands for the queue's quality of service (LowPriority for
    // "utility" work); by default the thread inherits the creator's.
    explicit SerialExecutor(const QString& label, QThread::Priority priority = QThread::InheritPriority);
    ~SerialExecutor(); // finishes queued work, then joins the thread
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    const QString& label() const { return m_label; }
    bool isCurrent() const { return QThread::currentThread() == m_thread; }
    // A QObject living on the executor's thread, for timers and queued connections.
    QObject* context() const { return m_context; }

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
    QString m_label;
    QThread* m_thread = nullptr;
    QObject* m_context = nullptr;
};

} // namespace quorvel
