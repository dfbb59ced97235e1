#pragma once

#include <QFuture>

namespace quorvel {

// Locks the user's session and tells when it is locked. Main thread; neither
// call blocks it.
class ScreenLocker {
public:
    virtual ~ScreenLocker() = default;

    // Asks the session to lock; returns at once.
    virtual void lockSession() = 0;
    // Finishes true as soon as the session reports itself locked, false when
    // it has not within `timeoutMs` (or cannot be asked).
    virtual QFuture<bool> waitUntilLocked(int timeoutMs) = 0;
};

} // namespace quorvel
