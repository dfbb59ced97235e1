#pragma once

#include "QuorvelKit/Cleaner/DuplicateGroup.h"

#include <QList>

#include <optional>

namespace quorvel {

// The duplicate groups found, and whether a folder's walk stopped at the entry
// cap before it had looked at everything (more duplicates may then be missing).
struct DuplicateScan {
    QList<DuplicateGroup> groups;
    std::optional<quint64> stoppedAfterItems; // the cap that stopped a walk

    bool operator==(const DuplicateScan&) const = default;
};

} // namespace quorvel
