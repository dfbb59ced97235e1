/*
 * Builds an entry from its parts and derives the id from two of them.
 */
#include "QuorvelKit/Telemetry/NetworkInterfaceEntry.h"

namespace quorvel {

// The id copies name_ and address_ before the initialisers below move them away. Members
// initialise in declaration order, so id must stay declared ahead of both.
NetworkInterfaceEntry::NetworkInterfaceEntry(QString name_, QString purpose_, QString address_,
                                             std::optional<QString> netmask_, NetworkAddressFamily family_,
                                             bool isLoopback_, bool supportsMulticast_, bool isUp_, bool isRunning_)
    : id(name_ + QLatin1Char('#') + address_),
      name(std::move(name_)),
      purpose(std::move(purpose_)),
      address(std::move(address_)),
      netmask(std::move(netmask_)),
      family(family_),
      isLoopback(isLoopback_),
      supportsMulticast(supportsMulticast_),
      isUp(isUp_),
      isRunning(isRunning_)
{
}

} // namespace quorvel
