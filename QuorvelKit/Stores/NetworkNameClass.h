#pragma once

#include <QString>

namespace quorvel {

// What kind of link a network's name speaks of, read from its whole words
// (runs of letters and digits, in any letter case), so a Wi-Fi network
// called "Planet" or "Optimum" is not taken for a wired or mobile one:
// wired for "Ethernet", "LAN" or "Wired"; cellular for "Cellular", "Mobile"
// or a mobile operator's name ("Turkcell", "Vodafone", "TIM", "Iliad").
// A name may be both.
struct NetworkNameClass {
    bool wired = false;
    bool cellular = false;

    bool operator==(const NetworkNameClass&) const = default;

    static NetworkNameClass of(const QString& name);
};

} // namespace quorvel
