/*
 * Builds a session's status text from the first of these that is present: time left, application
 * name, trigger reason, and finally a translated fallback.
 */
#include "QuorvelKit/Control/KeepAwakeSessionState.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <cmath>

namespace quorvel {

QString KeepAwakeSessionState::formattedRemainingTime() const
{
    if (timeRemaining && *timeRemaining > 0) {
        // Rounding up shows the last fraction of a second as 00:01, and turns 3599.2 into 3600,
        // which reads "1h 00m".
        const qint64 s = saturatingCast<qint64>(std::ceil(*timeRemaining));
        if (s < 3600)
            return QString::asprintf("%02lld:%02lld", static_cast<long long>((s % 3600) / 60),
                                     static_cast<long long>(s % 60));
        return QString::asprintf("%lldh %02lldm", static_cast<long long>(s / 3600),
                                 static_cast<long long>((s % 3600) / 60));
    }
    if (untilAppTarget)
        return untilAppTarget->name;
    if (activeTriggerReason)
        return *activeTriggerReason;
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active"));
}

} // namespace quorvel
