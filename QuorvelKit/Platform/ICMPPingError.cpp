/*
 * Turns the reason an echo failed into the translated message handed to the Error base, chosen
 * once when the error is constructed.
 */
#include "QuorvelKit/Platform/ICMPPingError.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

namespace {

QString icmpPingErrorText(ICMPPing::PingError kind, bool permissionDenied)
{
    // Tested before the kind, so it wins over it: socketFailed with this flag set reports the
    // missing permission, not that no socket could be opened.
    if (permissionDenied)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This system does not allow this account to send ping requests."));
    switch (kind) {
    case ICMPPing::PingError::resolutionFailed:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The ping target is not a numeric IPv4 address."));
    case ICMPPing::PingError::socketFailed:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No ping socket could be opened."));
    case ICMPPing::PingError::sendFailed:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The ping request could not be sent."));
    case ICMPPing::PingError::timedOut:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The ping request timed out."));
    case ICMPPing::PingError::malformedReply:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The ping reply was not a valid echo reply."));
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that checks enum switches can point out an unhandled kind.
    return {};
}

} // namespace

ICMPPingError::ICMPPingError(ICMPPing::PingError kind, bool permissionDenied)
    : Error(icmpPingErrorText(kind, permissionDenied)), m_kind(kind), m_permissionDenied(permissionDenied)
{
}

} // namespace quorvel
