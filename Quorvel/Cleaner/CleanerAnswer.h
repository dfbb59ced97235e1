#pragma once

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFuture>
#include <QLoggingCategory>
#include <QString>

#include <optional>

// What the cleaner tab shows and asks, and what the engines answered (never
// file contents); end-to-end runs follow it.
Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel::cleanerAnswer {

// An engine's answer, or why there is none: its own error's text, else a
// plain failure (a crash of the work, or an executor that went away).
template <typename T>
struct Answer {
    std::optional<T> value;
    QString failure;
};

inline QString unknownFailure()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cleaner could not finish."));
}

template <typename T>
Answer<T> take(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const Error& error) {
        return {std::nullopt, error.description()};
    } catch (...) {
        return {std::nullopt, unknownFailure()};
    }
    if (future.isCanceled() || future.resultCount() < 1)
        return {std::nullopt, unknownFailure()};
    return {future.result(), {}};
}

inline bool finishedWell(QFuture<void> future)
{
    try {
        future.waitForFinished();
    } catch (...) {
        return false;
    }
    return !future.isCanceled();
}

} // namespace quorvel::cleanerAnswer
