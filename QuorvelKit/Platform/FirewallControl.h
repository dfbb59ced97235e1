#pragma once

#include <QString>

#include <chrono>

namespace quorvel {

// How one firewall change ended: `applied` only when the firewall was read back
// in the asked-for state; otherwise `failure` says why, in the user's words
// ("firewalld is not running", "not authorized", ...).
struct FirewallChange {
    bool applied = false;
    QString failure;
};

// Closes the machine to incoming connections on the network it is on now and
// opens it again: the stealth part of the network shield. Changes are made for
// the running system only; nothing is written to the stored configuration.
// Calls block: make them off the main thread, one at a time.
class FirewallControl {
public:
    virtual ~FirewallControl() = default;

    // Puts the active connection's interfaces into the zone that drops every
    // unsolicited packet, remembering the zone each one had.
    virtual FirewallChange engageStealth(std::chrono::milliseconds deadline) = 0;
    // Puts every interface engageStealth() moved back into its remembered zone.
    // With nothing remembered there is nothing to do, and that is applied.
    virtual FirewallChange restore(std::chrono::milliseconds deadline) = 0;
};

} // namespace quorvel
