/*
 * Chooses the one hardware address and the one IPv4 address that stand for this computer. Each
 * lookup filters the interface entries, ranks the remaining ones by default route and link role,
 * and returns the text of the best rank. The overloads taking a source read the live list first
 * and then run the same selection.
 */
#include "QuorvelKit/Sync/LANNetworkUtilities.h"

#include "QuorvelKit/Sync/WakeOnLANPacketBuilder.h"

#include <sys/socket.h>

namespace quorvel {
namespace {

// Lower wins, so the default route's interface beats Ethernet even when it is itself Wi-Fi.
constexpr int defaultRouteRank = 0;
constexpr int ethernetRank = 1;
constexpr int wifiRank = 2;

// The first text of the lowest rank (the list is in the system's order).
std::optional<QString> bestRanked(const QList<QPair<int, QString>>& kept)
{
    std::optional<QPair<int, QString>> best;
    // The strict comparison keeps the earlier of two equals: ranks 1, 0, 0 yield the second entry,
    // not the third. An empty list yields nothing.
    for (const auto& pair : kept)
        if (!best || pair.first < best->first)
            best = pair;
    if (!best)
        return std::nullopt;
    return best->second;
}

// With no default route the comparison below is false for every name, and the role alone decides.
std::optional<int> rankWithRoute(const QString& interfaceName, const LANInterfaceFacts& facts,
                                 const std::optional<QString>& defaultRoute)
{
    const LANInterfaceRole role = facts.role(interfaceName);
    if (role == LANInterfaceRole::excluded)
        return std::nullopt;
    // A default route through a tunnel or bridge gives that link no rank: the
    // role is asked first.
    if (defaultRoute == interfaceName)
        return defaultRouteRank;
    // Any role that is neither excluded nor Ethernet ranks as Wi-Fi.
    return role == LANInterfaceRole::ethernet ? ethernetRank : wifiRank;
}

} // namespace

std::optional<int> LANNetworkUtilities::rank(const QString& interfaceName, const LANInterfaceFacts& facts)
{
    return rankWithRoute(interfaceName, facts, facts.defaultRouteInterface());
}

std::optional<QString> LANNetworkUtilities::primaryHardwareMACAddress(const QList<InterfaceAddress>& addresses,
                                                                      const LANInterfaceFacts& facts)
{
    // Asked once before the loop, so all entries are ranked against the same route.
    const std::optional<QString> route = facts.defaultRouteInterface();
    QList<QPair<int, QString>> kept;
    for (const InterfaceAddress& entry : addresses) {
        // Only link-layer entries carry the hardware address; lengths other than six bytes are
        // passed over.
        if (entry.family != AF_PACKET || entry.hardwareAddress.size() != WakeOnLANPacketBuilder::macAddressBytes)
            continue;
        const std::optional<int> r = rankWithRoute(entry.name, facts, route);
        if (!r)
            continue;
        const QString text = WakeOnLANPacketBuilder::formatMACAddress(entry.hardwareAddress);
        // Parsing serves purely as a test here: an address whose text it rejects is dropped, and
        // the formatted text is what gets kept.
        if (!WakeOnLANPacketBuilder::parseMACAddress(text))
            continue;
        kept.append({*r, text});
    }
    return bestRanked(kept);
}

std::optional<QString> LANNetworkUtilities::primaryLocalIPv4(const QList<InterfaceAddress>& addresses,
                                                             const LANInterfaceFacts& facts)
{
    const std::optional<QString> route = facts.defaultRouteInterface();
    QList<QPair<int, QString>> kept;
    for (const InterfaceAddress& entry : addresses) {
        // Unlike the hardware address lookup, this one needs the link up, since the address is
        // meant for reaching the computer now.
        if (!entry.isUp || entry.isLoopback || entry.family != AF_INET || entry.numericHost.isEmpty())
            continue;
        if (entry.numericHost.startsWith(QLatin1String("169.254.")))
            continue;
        const std::optional<int> r = rankWithRoute(entry.name, facts, route);
        if (!r)
            continue;
        // Entries are ranked, not interfaces: two addresses on one interface tie, and the first
        // listed wins.
        kept.append({*r, entry.numericHost});
    }
    return bestRanked(kept);
}

std::optional<QString> LANNetworkUtilities::primaryHardwareMACAddress(InterfaceAddressSource& source,
                                                                      const LANInterfaceFacts& facts)
{
    const auto addresses = source.read();
    // A failed read and a list without a suitable entry look the same to the caller: no value.
    if (!addresses)
        return std::nullopt;
    return primaryHardwareMACAddress(*addresses, facts);
}

std::optional<QString> LANNetworkUtilities::primaryLocalIPv4(InterfaceAddressSource& source,
                                                             const LANInterfaceFacts& facts)
{
    const auto addresses = source.read();
    if (!addresses)
        return std::nullopt;
    return primaryLocalIPv4(*addresses, facts);
}

} // namespace quorvel
