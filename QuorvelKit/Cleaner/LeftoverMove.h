#pragma once

#include "QuorvelKit/Platform/FsOps.h"

#include <QString>

#include <functional>

namespace quorvel {

class CleanerSafetyPolicy;

// What became of one leftover handed to LeftoverMove.
struct LeftoverMoveResult {
    enum class Outcome {
        moved,   // in the Trash now
        gone,    // not there any more: nothing to do
        refused, // it changed since it was found, or is protected: left alone
        failed,  // the Trash did not take it
    };
    Outcome outcome = Outcome::gone;
    quint64 bytes = 0; // freed: only for `moved`
    QString reason;    // why it was refused or failed

    bool operator==(const LeftoverMoveResult&) const = default;
};

// Moves leftovers of an application to the Trash, each looked at again right
// before its move, since the folder may have changed since it was listed:
// still there; inside the home folder, reached from it through real folders
// only; not itself a link (a link swapped in would be moved in its place,
// and what it leads to is not what was found); not protected. The move goes
// through `moveToTrash` (a Trash move with a deadline), and an item still
// in its place afterwards counts as failed. Items outside the home folder
// (an application's own program file) are checked the same way apart from
// the home rule. Blocks: call it off the main thread.
class LeftoverMove {
public:
    using TrashMove = std::function<void(const QString& path, double timeoutSeconds)>;

    LeftoverMove(const CleanerSafetyPolicy& policy, FsOps& fs, TrashMove moveToTrash, double timeoutSeconds);

    // `knownSize` is what the item measured when found; 0: measure it now.
    LeftoverMoveResult move(const QString& path, quint64 knownSize) const;

private:
    const CleanerSafetyPolicy& m_policy;
    FsOps& m_fs;
    TrashMove m_moveToTrash;
    double m_timeoutSeconds;
    QString m_home;
};

} // namespace quorvel
