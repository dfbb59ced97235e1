#pragma once

#include <QtGlobal>

#include <optional>

namespace quorvel {

// Reads how busy the graphics processor is. Called from the telemetry executor.
class GraphicsLoadSource {
public:
    virtual ~GraphicsLoadSource() = default;
    // The first graphics card's busy percent as the driver reports it; absent
    // when no card reports one.
    virtual std::optional<qint64> busyPercent() = 0;
};

} // namespace quorvel
