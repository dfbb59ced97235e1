#pragma once

#include "QuorvelKit/Platform/InterfaceAddressSource.h"

namespace quorvel {

// getifaddrs of the live machine.
class LinuxInterfaceAddressSource final : public InterfaceAddressSource {
public:
    std::optional<QList<InterfaceAddress>> read() override;
};

} // namespace quorvel
