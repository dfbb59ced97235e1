#pragma once

#include "Quorvel/Cleaner/StartupPaneState.h"

#include <QFuture>
#include <QList>
#include <QPromise>
#include <QStringList>

#include <memory>
#include <tuple>

namespace quorvel::test {

template <typename T>
using Pending = std::shared_ptr<QPromise<T>>;

template <typename T>
QFuture<T> pendingIn(QList<Pending<T>>& into)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    into.append(promise);
    return promise->future();
}

template <typename T>
void answerWith(const Pending<T>& pending, const T& value)
{
    pending->addResult(value);
    pending->finish();
}

// The startup section's engine as futures the test completes by hand, with
// every call recorded.
struct StartupFake {
    QList<Pending<QList<StartupLaunchItem>>> scans;
    // Each switch: the entry's label, the state asked for, its answer.
    QList<std::tuple<QString, bool, Pending<bool>>> switches;
    QList<QPair<QString, Pending<bool>>> removals;
    QStringList revealed;

    std::shared_ptr<const StartupPaneServices> services();
};

// A startup entry of the user's (or, by scope, of the system's).
StartupLaunchItem startupItem(const char* label, StartupItemScope scope = StartupItemScope::userAgent, bool enabled = true,
                              bool desktopPart = false);

} // namespace quorvel::test
