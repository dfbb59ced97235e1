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

    bool operator==(const DiskSample&) const = default;

    // total - free, 0 when free exceeds total.
    quint64 used() const;
    // used / total, 0 when total is 0.
    double usedFraction() const;
};

} // namespace quorvel
