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
    quint64 reserved = 0; // for the superuser: neither used nor available

    bool operator==(const ExternalDiskInfo&) const = default;

    // total - free - reserved (df's "Used"), 0 when free and reserved exceed total.
    quint64 used() const;
    // used / (used + free), 0 for an empty volume: df's "Use%" before it rounds up.
    double usedFraction() const;
    // df's "Use%": the used share in whole percent, rounded up.
    int usePercent() const;
};

} // namespace quorvel
