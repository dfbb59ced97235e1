#pragma once

#include "QuorvelKit/Foundation/ExternalDiskInfo.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace quorvel {

// The startup volume at one instant plus the mounted external volumes.
struct DiskSample {
    quint64 total = 0;
    quint64 free = 0; // available to the user
    double readBytesPerSecond = 0.0;
    double writeBytesPerSecond = 0.0;
    QString volumeName;
    QString filesystemType; // descriptive, e.g. "Internal - ext4"
    bool isSMARTSupported = false;
    QList<ExternalDiskInfo> externalDisks; // in mount-table order
    // Reserved for the superuser: neither used nor available (as df counts).
    quint64 reserved = 0;

    bool operator==(const DiskSample&) const = default;

    // total - free - reserved (df's "Used"), 0 when free and reserved exceed total.
    quint64 used() const;
    // used / (used + free), 0 for an empty volume: df's "Use%" before it rounds up.
    double usedFraction() const;
    // df's "Use%": the used share in whole percent, rounded up.
    int usePercent() const;
};

} // namespace quorvel
