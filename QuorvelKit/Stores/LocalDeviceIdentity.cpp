#include "QuorvelKit/Stores/LocalDeviceIdentity.h"

#include "QuorvelKit/Platform/IdentityFile.h"
#include "QuorvelKit/Platform/Settings.h"

#include <algorithm>

namespace quorvel {
namespace {

// Longest identifier the user's other devices take from a summary.
constexpr qsizetype maxDeviceIDLength = 128;

// Any text the settings held as the identifier counts, as long as it is one
// short line: an empty one counts as none.
bool isUsableDeviceID(const QString& id)
{
    if (id.isEmpty() || id.size() > maxDeviceIDLength || id.trimmed() != id)
        return false;
    return std::none_of(id.cbegin(), id.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

QString LocalDeviceIdentity::deviceID()
{
    return deviceID(Settings::shared());
}

QString LocalDeviceIdentity::deviceID(Settings& settings)
{
    return IdentityFile::besideSettings(settings).take(
        settings, {QStringLiteral("device"), QLatin1String(deviceIDKey), &isUsableDeviceID});
}

QString LocalDeviceIdentity::deviceType()
{
    return QStringLiteral("mac");
}

} // namespace quorvel
