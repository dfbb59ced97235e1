#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Platform/NetworkCounterSource.h"

#include <QHash>

#include <memory>
#include <optional>

namespace quorvel {

// Network traffic of the machine's real interfaces as per-second rates. A value
// owned by the telemetry engine and called only from its queue.
//
// Rates and totals come from per-interface deltas: an interface seen for the
// first time (a newly attached adapter, a phone starting to share its data)
// seeds its baseline and adds nothing to that interval; one that disappears
// drops out; a counter that went backwards adds nothing. The totals start at the
// sum of the counters at the first read and then grow by those deltas only, so
// they never jump by an adapter's whole lifetime nor fall when one is unplugged.
class NetworkProvider {
public:
    explicit NetworkProvider(std::shared_ptr<NetworkCounterSource> source);

    // Nothing on the first read after creation or reset, when the interval is
    // not positive, or when the interfaces cannot be listed.
    std::optional<NetworkSample> read(Date at);
    // Forgets the previous reading; the next read only records.
    void reset();

private:
    struct Previous {
        QHash<QString, NetworkInterfaceCounters> interfaces; // by name and index
        quint64 totalReceived = 0;
        quint64 totalSent = 0;
        Date timestamp;
    };

    std::shared_ptr<NetworkCounterSource> m_source;
    std::optional<Previous> m_previous;
};

} // namespace quorvel
