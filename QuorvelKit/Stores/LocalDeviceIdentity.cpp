#include "QuorvelKit/Stores/LocalDeviceIdentity.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QUuid>

namespace quorvel {
namespace {

constexpr int identityLockTimeoutMs = 2000;

std::optional<QString> storedID(const Settings& settings)
{
    auto stored = settings.string(QLatin1String(LocalDeviceIdentity::deviceIDKey));
    if (!stored || stored->isEmpty())
        return std::nullopt;
    return stored;
}

} // namespace

QString LocalDeviceIdentity::deviceID()
{
    return deviceID(Settings::shared());
}

QString LocalDeviceIdentity::deviceID(Settings& settings)
{
    if (auto stored = storedID(settings))
        return *stored;
    // Both programs share the settings file: take the lock, then look again,
    // since the other one may have made the identifier while we waited. If the
    // lock cannot be had in time we still answer; at worst the later write wins.
    const files::FileLock lock(settings.filePath() + QStringLiteral(".identity-lock"), identityLockTimeoutMs);
    settings.synchronize();
    if (auto stored = storedID(settings))
        return *stored;
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    settings.setValue(QLatin1String(deviceIDKey), made);
    settings.synchronize(); // on disk before the lock is released
    return made;
}

QString LocalDeviceIdentity::deviceType()
{
    return QStringLiteral("mac");
}

} // namespace quorvel
