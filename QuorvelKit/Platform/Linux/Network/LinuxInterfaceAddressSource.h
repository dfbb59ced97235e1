#pragma once

#include "QuorvelKit/Platform/InterfaceAddressSource.h"

namespace quorvel {

// getifaddrs of the live machine; the first IPv4 address of a few interfaces
// by SIOCGIFADDR, which asks the kernel for one interface's address alone.
class LinuxInterfaceAddressSource final : public InterfaceAddressSource {
public:
    std::optional<QList<InterfaceAddress>> read() override;
    std::optional<InterfaceAddress> firstIPv4(const QStringList& names) override;
};

} // namespace quorvel
