#pragma once

#include <QFuture>
#include <QPromise>

#include <exception>
#include <type_traits>
#include <functional>
#include <memory>
#include <vector>

namespace quorvel::futures {

// Finishes `promise` with the outcome of `future` (its result, its exception
// or its cancellation), on whichever thread finishes `future`.
template <typename T>
void forward(QFuture<T> future, std::shared_ptr<QPromise<T>> promise)
{
    future
        .then(QtFuture::Launch::Sync,
              [promise](QFuture<T> done) {
                  try {
                      if constexpr (std::is_void_v<T>) {
                          done.waitForFinished();
                      } else {
                          promise->addResult(done.result());
                      }
                  } catch (...) {
                      promise->setException(std::current_exception());
                  }
                  promise->finish();
              })
        .onCanceled([promise] {
            promise->future().cancel();
            promise->finish();
        });
}

// A started promise and its future.
template <typename T>
std::shared_ptr<QPromise<T>> startedPromise()
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    return promise;
}

// Starts each step once the future of the one before has finished, whatever
// its outcome; the returned future finishes after the last step's.
inline QFuture<void> inSequence(std::vector<std::function<QFuture<void>()>> steps)
{
    struct Run {
        std::vector<std::function<QFuture<void>()>> steps;
        std::shared_ptr<QPromise<void>> promise = startedPromise<void>();
        static void next(std::shared_ptr<Run> run, std::size_t index)
        {
            if (index == run->steps.size()) {
                run->promise->finish();
                return;
            }
            QFuture<void> step;
            try {
                step = run->steps[index]();
            } catch (...) {
                next(run, index + 1);
                return;
            }
            // Exactly one of the two handlers runs: finished (or failed), or cancelled.
            step.then(QtFuture::Launch::Sync, [run, index](QFuture<void>) { next(run, index + 1); })
                .onCanceled([run, index] { next(run, index + 1); });
        }
    };
    auto run = std::make_shared<Run>();
    run->steps = std::move(steps);
    QFuture<void> done = run->promise->future();
    Run::next(run, 0);
    return done;
}

} // namespace quorvel::futures
