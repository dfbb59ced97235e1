/*
 * Answers questions about a path by scanning its interface list on each call; nothing is cached,
 * so edits to the fields show at once.
 */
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

// The pointer refers into availableInterfaces, so changing or destroying that list can invalidate
// it. A primary name missing from the list gives null.
const NetworkPathInterface* NetworkPath::primary() const
{
    if (!primaryInterface)
        return nullptr;
    for (const NetworkPathInterface& i : availableInterfaces)
        if (i.name == *primaryInterface)
            return &i;
    return nullptr;
}

std::optional<QString> NetworkPath::cellularCarrierName() const
{
    // A cellular primary without a carrier name falls through to the scan, which may return
    // another interface's operator.
    if (const NetworkPathInterface* main = primary(); main && main->kind == NetworkInterfaceKind::cellular && main->carrierName)
        return main->carrierName;
    for (const NetworkPathInterface& i : availableInterfaces)
        if (i.kind == NetworkInterfaceKind::cellular && i.carrierName)
            return i.carrierName;
    return std::nullopt;
}

} // namespace quorvel
