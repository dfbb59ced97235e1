#pragma once

#include "QuorvelKit/Foundation/Error.h"

namespace quorvel {

// A cleaner refused an operation: it runs as root, it was given no home folder
// of the user's, or the item asked for is no longer what the user picked.
class CleanerError : public Error {
public:
    enum class Reason {
        runningAsRoot,   // cleaning as root could reach every user's files
        notInUserFolders, // the item is not a file inside the folders the cleaner searched
        itemChanged,     // the item vanished or became something else (a link, a folder)
        homeUnusable,    // $HOME is unset, or not a folder the user owns (the path is the home given)
    };

    CleanerError(Reason reason, const QString& path = {});
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

} // namespace quorvel
