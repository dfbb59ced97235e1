#pragma once

#include <QtGlobal>

#include <optional>

namespace quorvel {

// One process of a /proc walk as far as telling applications apart needs it.
struct ProcessIdentity {
    qint32 pid = 0;
    qint32 ppid = 0;
    quint64 startTime = 0; // clock ticks since boot
    std::optional<quint32> uid;

    bool operator==(const ProcessIdentity&) const = default;
};

} // namespace quorvel
