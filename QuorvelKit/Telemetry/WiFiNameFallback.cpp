/*
 * Reduces a full interface read to its network name, treating an empty name as none.
 */
#include "QuorvelKit/Telemetry/WiFiNameFallback.h"

#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Platform/WiFiSource.h"

namespace quorvel {

std::optional<QString> systemProfilerSSID(WiFiSource& source, double timeoutSeconds)
{
    // 4.0 s becomes 4000; zero or a negative limit becomes 1 ms.
    const int timeoutMs = qMax(1, saturatingRound<int>(timeoutSeconds * 1000.0));
    const auto link = source.currentInterface(timeoutMs);
    if (!link || !link->ssid || link->ssid->isEmpty())
        return std::nullopt;
    return link->ssid;
}

} // namespace quorvel
