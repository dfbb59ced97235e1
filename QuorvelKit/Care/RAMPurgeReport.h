#pragma once

#include "QuorvelKit/Care/RAMPurgeController.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// What a memory purge is said to have done, from the memory available
// without swapping (MemAvailable) read just before and just after it. A
// release is claimed only when that figure rose; a purge that ran while the
// figure fell or stayed says so with both figures, and one whose figures could
// not be read says that nothing was measured.
struct RAMPurgeReport {
    enum class Kind { released, nothingReleased, notMeasured, failed };

    Kind kind = Kind::failed;
    QString title;   // an alert's title
    QString message; // an alert's text, with the figures before and after
    QString toast;   // one short line with the same figures

    bool operator==(const RAMPurgeReport&) const = default;

    // `result` none: no purge can run here; `before`/`after` none: not read.
    static RAMPurgeReport describe(std::optional<RAMPurgeController::Result> result, std::optional<quint64> before,
                                   std::optional<quint64> after);
};

} // namespace quorvel
