#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <array>

namespace quorvel {

// The address families the interface inventory lists. Stored strings "IPv4"
// and "IPv6"; no JSON form.
enum class NetworkAddressFamily { ipv4, ipv6 };

template <>
struct EnumTraits<NetworkAddressFamily> {
    static constexpr std::array<EnumCase<NetworkAddressFamily>, 2> cases{{
        {NetworkAddressFamily::ipv4, "IPv4"},
        {NetworkAddressFamily::ipv6, "IPv6"},
    }};
};

} // namespace quorvel
