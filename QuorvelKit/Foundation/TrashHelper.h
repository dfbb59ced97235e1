#pragma once

#include "QuorvelKit/Foundation/CancellationToken.h"

#include <QString>

namespace quorvel {

// Moves the item at `path` (a file, a folder, or a symbolic link itself, never
// its target) to the user's freedesktop Trash, waiting at most `timeoutSeconds`.
// Throws TrashError when the Trash refuses the item, CancellationError when
// the token is cancelled first, and TrashTimedOutError when the deadline passes
// while the item is still in its place; a move that finished just after the
// deadline counts as done. A move that overruns keeps going on its own thread.
// Blocks the calling thread: never call from the main thread.
void trashItemSafely(const QString& path, double timeoutSeconds, const CancellationToken& cancellation = {});

} // namespace quorvel
