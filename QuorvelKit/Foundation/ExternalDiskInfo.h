#pragma once

#include <QString>
#include <QtGlobal>

namespace quorvel {

// One mounted external, removable or ejectable volume; identified by `id`
// (the provider uses the mount path).
struct ExternalDiskInfo {
    QString id;
    QString name;
    quint64 total = 0;
    quint64 free = 0;
    QString mountPath;
    bool isEjectable = false;
    QString filesystemType;

    bool operator==(const ExternalDiskInfo&) const = default;

    // total - free, 0 when free exceeds total.
    quint64 used() const;
    // used / total, 0 when total is 0.
    double usedFraction() const;
};

} // namespace quorvel
