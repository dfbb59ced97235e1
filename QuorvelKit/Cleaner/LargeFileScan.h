#pragma once

#include "QuorvelKit/Cleaner/LargeFileEntry.h"

#include <QList>

#include <optional>

namespace quorvel {

// The largest files found, and whether a folder's walk stopped at the item
// cap before it had looked at everything (larger files may then be missing).
struct LargeFileScan {
    QList<LargeFileEntry> files;
    std::optional<quint64> stoppedAfterItems; // the cap that stopped a walk

    bool operator==(const LargeFileScan&) const = default;
};

} // namespace quorvel
