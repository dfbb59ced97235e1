#pragma once

namespace quorvel {

class Settings;

// The user's choice whether histories are synchronised between devices (shown
// and changed in the settings window), and the identifier of the cloud
// container they would use.
namespace HistorySyncPreference {

inline constexpr const char* settingsKey = "historySyncToICloudEnabled";
inline constexpr const char* containerIdentifier = "iCloud.com.quorvel.shared";

// False until the user turns it on.
bool isEnabled(const Settings& settings);
void setEnabled(Settings& settings, bool enabled);

} // namespace HistorySyncPreference
} // namespace quorvel
