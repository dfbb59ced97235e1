#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>

#include <array>

namespace quorvel {

// The sections of another computer's page: its remote controls and its
// shared figures. Created back from its raw value ("controls", "telemetry").
enum class RemoteMacSection { controls, telemetry };

template <>
struct EnumTraits<RemoteMacSection> {
    static constexpr std::array<EnumCase<RemoteMacSection>, 2> cases{{
        {RemoteMacSection::controls, "controls", "Controls"},
        {RemoteMacSection::telemetry, "telemetry", "Telemetry"},
    }};
};

// The section's symbol.
inline QString symbolName(RemoteMacSection section)
{
    return section == RemoteMacSection::controls ? QStringLiteral("switch.2") : QStringLiteral("waveform.path.ecg");
}

} // namespace quorvel
