#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>

#include <array>

namespace quorvel {

// The sections of another computer's page: its remote controls and its
// shared figures. Created back from its raw value ("controls", "telemetry").
enum class RemoteComputerSection { controls, telemetry };

template <>
struct EnumTraits<RemoteComputerSection> {
    static constexpr std::array<EnumCase<RemoteComputerSection>, 2> cases{{
        {RemoteComputerSection::controls, "controls", "Controls"},
        {RemoteComputerSection::telemetry, "telemetry", "Telemetry"},
    }};
};

// The section's symbol.
inline QString symbolName(RemoteComputerSection section)
{
    return section == RemoteComputerSection::controls ? QStringLiteral("switch.2") : QStringLiteral("waveform.path.ecg");
}

} // namespace quorvel
