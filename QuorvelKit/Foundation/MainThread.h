#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <memory>
#include <utility>

namespace quorvel {

inline bool isMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Runs `work` later on the main thread, only while `owner` still exists: the
// task holds its owner weakly and does nothing once it is gone.
template <typename Owner, typename F>
void postToMain(Owner* owner, F&& work)
{
    QPointer<Owner> weak(owner);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [weak, fn = std::forward<F>(work)]() mutable {
        if (weak)
            fn(weak.data());
    }, Qt::QueuedConnection);
}

template <typename T, typename F>
void postToMain(const std::shared_ptr<T>& owner, F&& work)
{
    std::weak_ptr<T> weak(owner);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [weak, fn = std::forward<F>(work)]() mutable {
        if (auto strong = weak.lock())
            fn(strong.get());
    }, Qt::QueuedConnection);
}

// Runs `work` later on the main thread with no owner to check.
template <typename F>
void postToMain(F&& work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::forward<F>(work), Qt::QueuedConnection);
}

} // namespace quorvel
