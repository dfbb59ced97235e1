/*
 * Reads and writes the history sync choice straight through the settings, with no cached copy to
 * keep in step.
 */
#include "QuorvelKit/Stores/HistorySyncPreference.h"

#include "QuorvelKit/Platform/Settings.h"

namespace quorvel::HistorySyncPreference {

bool isEnabled(const Settings& settings)
{
    return settings.boolValue(QLatin1String(settingsKey));
}

void setEnabled(Settings& settings, bool enabled)
{
    settings.setValue(QLatin1String(settingsKey), enabled);
}

} // namespace quorvel::HistorySyncPreference
