#include "QuorvelKit/Foundation/LocalDeviceIdentity.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Platform/Linux/HostnameSource.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QUuid>

namespace quorvel {
namespace {

constexpr int identityLockTimeoutMs = 2000;
constexpr qint64 displayNameLifetimeMs = 60 * 1000;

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

QString LocalDeviceIdentity::displayName()
{
    static QMutex mutex;
    static QString cached;
    static QDeadlineTimer expiry(QDeadlineTimer::Forever);
    {
        QMutexLocker lock(&mutex);
        if (!cached.isEmpty() && !expiry.hasExpired())
            return cached;
    }
    const QString name = displayName(HostnameSource::shared()); // outside the lock: may wait on D-Bus
    QMutexLocker lock(&mutex);
    cached = name;
    expiry.setRemainingTime(displayNameLifetimeMs);
    return cached;
}

QString LocalDeviceIdentity::displayName(const HostnameSource& source)
{
    return source.displayName();
}

QString LocalDeviceIdentity::nonisolatedDisplayName()
{
    return displayName();
}

QString LocalDeviceIdentity::deviceType()
{
    return QStringLiteral("mac");
}

} // namespace quorvel
