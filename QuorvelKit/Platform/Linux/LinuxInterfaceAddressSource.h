#pragma once

#include "QuorvelKit/Platform/InterfaceAddressSource.h"

namespace quorvel {

// getifaddrs of the live machine.
class LinuxInterfaceAddressSource final : public InterfaceAddressSource {
public:
    // The instance the program's assembly installed; the program stops when
    // there is none.
    static LinuxInterfaceAddressSource& shared();
    std::optional<QList<InterfaceAddress>> read() override;
};

} // namespace quorvel
