#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QtGlobal>

namespace quorvel {

// Whether the network card shows its rates in bytes or in bits.
enum class NetworkDisplayUnit { bytes, bits };

template <>
struct EnumTraits<NetworkDisplayUnit> {
    static constexpr std::array<EnumCase<NetworkDisplayUnit>, 2> cases{{
        {NetworkDisplayUnit::bytes, "bytes", "Bytes (KiB/s)"},
        {NetworkDisplayUnit::bits, "bits", "Bits (Kbps)"},
    }};
    // Fixed English titles: they stay English whatever the interface language.
    static constexpr bool localizedTitles = false;
};

} // namespace quorvel
