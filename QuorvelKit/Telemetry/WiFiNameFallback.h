#pragma once

#include <QString>

#include <optional>

namespace quorvel {

class WiFiSource;

// The slow read of the current Wi-Fi network name, used when the tracker's
// live snapshot has none: asks the connection manager and the radio directly,
// within `timeoutSeconds`. Never fails; a name that cannot be had is absent.
std::optional<QString> systemProfilerSSID(WiFiSource& source, double timeoutSeconds);

} // namespace quorvel
