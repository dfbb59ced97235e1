#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <utility>

namespace quorvel {

// Runs `handler(future)` on `context`'s thread once `future` has finished or
// was cancelled, unless `context` is destroyed first: then nothing runs. (A
// continuation bound to a context with QFuture::then must not outlive that
// context, which an owner that stops its work cannot promise.)
template <typename T, typename Handler>
void whenFinished(const QFuture<T>& future, QObject* context, Handler&& handler)
{
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, handler = std::forward<Handler>(handler)]() mutable {
                         watcher->deleteLater();
                         handler(watcher->future());
                     });
    watcher->setFuture(future);
}

} // namespace quorvel
