#pragma once

#include <QList>

namespace quorvel {

// Processor load over the interval between two reads, each figure a percent of
// the ticks counted in that interval.
struct CPUSample {
    double user = 0.0;
    double system = 0.0;
    double idle = 0.0;
    double nice = 0.0;
    // Busy percent of each logical processor in the host's order; empty when no
    // per-processor figures could be compared.
    QList<double> perCore;
    // The part of `idle` spent waiting for a disk or other device (so user,
    // system, nice and idle still make the whole).
    double ioWait = 0.0;

    // Field by field with IEEE rules, perCore included (see elementwiseEqual).
    bool operator==(const CPUSample& other) const;

    // 100 - idle, clamped to 0...100.
    double busy() const;
};

} // namespace quorvel
