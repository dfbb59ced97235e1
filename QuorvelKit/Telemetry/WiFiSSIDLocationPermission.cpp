/*
 * Wraps the fixed answer in an already finished future; the shared instance is created on first
 * use and never deleted.
 */
#include "QuorvelKit/Telemetry/WiFiSSIDLocationPermission.h"

namespace quorvel {

WiFiSSIDLocationPermission& WiFiSSIDLocationPermission::shared()
{
    static auto* permission = new WiFiSSIDLocationPermission;
    return *permission;
}

QFuture<bool> WiFiSSIDLocationPermission::ensureAuthorized(double)
{
    return QtFuture::makeReadyFuture(isAuthorized());
}

} // namespace quorvel
