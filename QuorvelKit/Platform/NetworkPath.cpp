#include "QuorvelKit/Platform/NetworkPath.h"

namespace quorvel {

bool NetworkPath::uses(NetworkInterfaceKind kind) const
{
    return std::any_of(availableInterfaces.cbegin(), availableInterfaces.cend(),
                       [kind](const NetworkPathInterface& i) { return i.kind == kind; });
}

QSet<QString> NetworkPath::names(NetworkInterfaceKind kind) const
{
    QSet<QString> out;
    for (const NetworkPathInterface& i : availableInterfaces)
        if (i.kind == kind)
            out.insert(i.name);
    return out;
}

} // namespace quorvel
