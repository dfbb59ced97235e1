/*
 * Reads and writes the chosen interval as a number of seconds in the settings, with one hour for
 * whatever matches no case.
 */
#include "QuorvelKit/Sync/CrossDeviceSyncInterval.h"

#include "QuorvelKit/Platform/Settings.h"

#include <limits>

namespace quorvel::CrossDeviceSyncPreference {

CrossDeviceSyncInterval interval(const Settings& settings)
{
    const qint64 stored = settings.integer(QString::fromLatin1(intervalKey));
    // Checked before narrowing: 4294967596 would otherwise wrap to 300 on a 32-bit int and read as
    // five minutes.
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max())
        return CrossDeviceSyncInterval::oneHour;
    return fromRaw<CrossDeviceSyncInterval>(static_cast<int>(stored)).value_or(CrossDeviceSyncInterval::oneHour);
}

void setInterval(Settings& settings, CrossDeviceSyncInterval interval)
{
    settings.setValue(QString::fromLatin1(intervalKey), rawValue(interval));
}

} // namespace quorvel::CrossDeviceSyncPreference
