#pragma once

#include <QFuture>

namespace quorvel {

// Whether this program may learn Wi-Fi network names. Linux puts no
// permission in front of them (the connection manager and nl80211 answer any
// local user), so the answer is always yes and no one is ever asked.
class WiFiSSIDLocationPermission {
public:
    static WiFiSSIDLocationPermission& shared();

    bool isAuthorized() const { return true; }
    // Completes at once with the answer; `timeoutSeconds` bounds the wait on
    // systems that ask the user.
    QFuture<bool> ensureAuthorized(double timeoutSeconds);
};

} // namespace quorvel
