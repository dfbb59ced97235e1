/*
 * Turns the raw addresses of the system's interfaces into a sorted list of text entries. Control
 * runs from current(), which reads the source once, to entries(), which filters, converts and
 * sorts; there each address takes its plain-language role from purpose(). The role comes from a
 * constant table whose row order decides the answer, and the sort rests on group(). Nothing is
 * kept between calls.
 */
#include "QuorvelKit/Telemetry/NetworkInterfaceInventory.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCoreApplication>

#include <algorithm>
#include <arpa/inet.h>
#include <sys/socket.h>

namespace quorvel {

namespace {

enum class Match { exact, prefix };

// The purpose strings are only marked for translation in the table, which is a compile-time
// constant; purpose() translates the chosen one when it is asked.
struct PurposeRow {
    // The bare loopback names need an exact match: as a prefix, "lo" would also take every other
    // name that starts with those two letters.
    Match match;
    const char* name;
    const char* purpose;
};

// First matching row wins. The first block names the interfaces of the common
// naming schemes ("en0", "awdl0", "utun3"...); the second block adds the kernel's
// own names on Linux machines ("lo", "wlan0", "wwan0", "tun0", "docker0"...),
// which the first block would otherwise call a plain "Network interface".
constexpr PurposeRow purposeRows[] = {
    {Match::exact, "lo0", QT_TRANSLATE_NOOP("Quorvel", "The local loopback interface (localhost)")},
    // The kernel's predictable names of wired adapters (on board, PCI slot,
    // hot-plug slot, USB by address) come before "en": never Wi-Fi.
    {Match::prefix, "eno", QT_TRANSLATE_NOOP("Quorvel", "Ethernet interface")},
    {Match::prefix, "enp", QT_TRANSLATE_NOOP("Quorvel", "Ethernet interface")},
    {Match::prefix, "ens", QT_TRANSLATE_NOOP("Quorvel", "Ethernet interface")},
    {Match::prefix, "enx", QT_TRANSLATE_NOOP("Quorvel", "Ethernet interface")},
    {Match::prefix, "en0", QT_TRANSLATE_NOOP("Quorvel", "Primary network interface (typically Wi-Fi)")},
    {Match::prefix, "en", QT_TRANSLATE_NOOP("Quorvel", "Secondary network interface (Wi-Fi or Ethernet)")},
    {Match::prefix, "pdp_ip", QT_TRANSLATE_NOOP("Quorvel", "Cellular data (PDP context)")},
    {Match::prefix, "awdl", QT_TRANSLATE_NOOP("Quorvel", "Apple Wireless Direct Link (AirDrop / AirPlay)")},
    {Match::prefix, "llw", QT_TRANSLATE_NOOP("Quorvel", "Low-latency WLAN")},
    {Match::prefix, "utun", QT_TRANSLATE_NOOP("Quorvel", "VPN / system tunnel")},
    {Match::prefix, "ipsec", QT_TRANSLATE_NOOP("Quorvel", "VPN / system tunnel")},
    {Match::prefix, "ap", QT_TRANSLATE_NOOP("Quorvel", "Personal Hotspot")},
    {Match::prefix, "bridge", QT_TRANSLATE_NOOP("Quorvel", "Bridge interface")},
    {Match::prefix, "anpi", QT_TRANSLATE_NOOP("Quorvel", "Internal co-processor link")},
    {Match::prefix, "gif", QT_TRANSLATE_NOOP("Quorvel", "IPv6-in-IPv4 tunnel")},
    {Match::prefix, "stf", QT_TRANSLATE_NOOP("Quorvel", "IPv6-in-IPv4 tunnel")},

    {Match::exact, "lo", QT_TRANSLATE_NOOP("Quorvel", "The local loopback interface (localhost)")},
    {Match::prefix, "wl", QT_TRANSLATE_NOOP("Quorvel", "Wi-Fi interface")},
    {Match::prefix, "eth", QT_TRANSLATE_NOOP("Quorvel", "Ethernet interface")},
    {Match::prefix, "ww", QT_TRANSLATE_NOOP("Quorvel", "Cellular data (mobile broadband)")},
    {Match::prefix, "usb", QT_TRANSLATE_NOOP("Quorvel", "USB tethering")},
    {Match::prefix, "rndis", QT_TRANSLATE_NOOP("Quorvel", "USB tethering")},
    {Match::prefix, "tun", QT_TRANSLATE_NOOP("Quorvel", "VPN / system tunnel")},
    {Match::prefix, "tap", QT_TRANSLATE_NOOP("Quorvel", "VPN / system tunnel")},
    {Match::prefix, "wg", QT_TRANSLATE_NOOP("Quorvel", "VPN / system tunnel")},
    {Match::prefix, "ppp", QT_TRANSLATE_NOOP("Quorvel", "VPN / system tunnel")},
    {Match::prefix, "tailscale", QT_TRANSLATE_NOOP("Quorvel", "VPN / system tunnel")},
    {Match::prefix, "sit", QT_TRANSLATE_NOOP("Quorvel", "IPv6-in-IPv4 tunnel")},
    {Match::prefix, "br", QT_TRANSLATE_NOOP("Quorvel", "Bridge interface")},
    {Match::prefix, "virbr", QT_TRANSLATE_NOOP("Quorvel", "Bridge interface")},
    {Match::prefix, "docker", QT_TRANSLATE_NOOP("Quorvel", "Bridge interface")},
    {Match::prefix, "veth", QT_TRANSLATE_NOOP("Quorvel", "Virtual Ethernet (container link)")},
};

constexpr const char* otherPurpose = QT_TRANSLATE_NOOP("Quorvel", "Network interface");

// Gives the text form of an address or a netmask held in network byte order, or nothing when the
// bytes do not fit the family.
std::optional<QString> toText(int family, const QByteArray& raw)
{
    // The IPv6 limit is the larger of the two, so one buffer holds the text of either family with
    // its closing zero.
    char buffer[INET6_ADDRSTRLEN] = {};
    const qsizetype expected = family == AF_INET ? 4 : 16;
    // inet_ntop is not told the input's length and reads 4 or 16 bytes by family alone, so a
    // shorter array must be turned away before the call.
    if (raw.size() != expected)
        return std::nullopt;
    if (!::inet_ntop(family, raw.constData(), buffer, family == AF_INET ? INET_ADDRSTRLEN : INET6_ADDRSTRLEN))
        return std::nullopt;
    return QString::fromLatin1(buffer);
}

// Sort rank of an entry: 0 in use, 1 not both up and running, 2 loopback.
int group(const NetworkInterfaceEntry& entry)
{
    // Tested first, because a loopback interface is normally up and running and would otherwise
    // rank 0.
    if (entry.isLoopback)
        return 2;
    return entry.isUp && entry.isRunning ? 0 : 1;
}

} // namespace

QString NetworkInterfaceInventory::purpose(const QString& interfaceName)
{
    // The order of the rows matters: "enp3s0" stops at "enp" and never reaches "en", while "wlan0"
    // passes the whole first block and stops at "wl". A new prefix must stand above any shorter
    // row that it begins with.
    for (const PurposeRow& row : purposeRows) {
        const QLatin1String key(row.name);
        if (row.match == Match::exact ? interfaceName == key : interfaceName.startsWith(key))
            return kit::tr(row.purpose);
    }
    return kit::tr(otherPurpose);
}

QList<NetworkInterfaceEntry> NetworkInterfaceInventory::entries(const QList<InterfaceAddress>& addresses)
{
    QList<NetworkInterfaceEntry> out;
    for (const InterfaceAddress& a : addresses) {
        // Other families must go here, because toText() takes anything but AF_INET for a 16-byte
        // address.
        if (a.family != AF_INET && a.family != AF_INET6)
            continue;
        const auto address = toText(a.family, a.address);
        if (!address)
            continue;
        // A missing or unconvertible mask only leaves the netmask absent; an unconvertible address
        // has already dropped the whole entry.
        const std::optional<QString> netmask = a.netmask.isEmpty() ? std::nullopt : toText(a.family, a.netmask);
        out.append(NetworkInterfaceEntry(a.name, purpose(a.name), *address, netmask,
                                         a.family == AF_INET ? NetworkAddressFamily::ipv4 : NetworkAddressFamily::ipv6,
                                         a.isLoopback, a.supportsMulticast, a.isUp, a.isRunning));
    }
    // Active interfaces first, then the other non-loopback ones, loopback last;
    // by name within a group, IPv4 before IPv6; equal entries keep the system's order.
    std::stable_sort(out.begin(), out.end(), [](const NetworkInterfaceEntry& l, const NetworkInterfaceEntry& r) {
        if (group(l) != group(r))
            return group(l) < group(r);
        // Names compare character by character, not by number, so "eth10" comes before "eth2".
        if (l.name != r.name)
            return l.name < r.name;
        // Relies on ipv4 having the lower raw value.
        return rawValue(l.family) < rawValue(r.family);
    });
    return out;
}

QList<NetworkInterfaceEntry> NetworkInterfaceInventory::current(InterfaceAddressSource& source)
{
    const auto addresses = source.read();
    // To the caller, a failed read looks the same as a system without addresses.
    return addresses ? entries(*addresses) : QList<NetworkInterfaceEntry>{};
}

} // namespace quorvel
