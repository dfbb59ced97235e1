#pragma once

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFuture>
#include <QString>

#include <optional>

namespace quorvel {

// An engine's answer taken off a finished future, or why there is none: the
// engine's own error text, else a plain failure (the work crashed, or its
// executor went away). For the cleaner's pane states.
template <typename T>
struct EngineAnswer {
    std::optional<T> value;
    QString failure;

    static EngineAnswer take(QFuture<T> future)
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

    static QString unknownFailure() { return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cleaner could not finish.")); }
};

} // namespace quorvel
