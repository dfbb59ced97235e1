#pragma once

#include <QtGlobal>

namespace quorvel {

// Byte totals of this Mac over the usual windows, all counting down and up,
// Wi-Fi and cellular.
struct NetworkUsageRollup {
    qint64 today = 0;
    qint64 yesterday = 0;
    qint64 last7Days = 0;  // the 7 calendar days ending today
    qint64 last30Days = 0; // the 30 calendar days ending today
    qint64 todayDownloaded = 0;
    qint64 todayUploaded = 0;

    bool operator==(const NetworkUsageRollup&) const = default;
};

} // namespace quorvel
