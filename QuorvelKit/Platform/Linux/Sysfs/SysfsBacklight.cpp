/*
 * Reads and sets the brightness of the built-in panel as a fraction from 0 to 1. Reading and
 * writing both start by picking the device afresh, then take its maximum to convert between the
 * fraction and the driver's raw steps. Reads come straight from sysfs, while writes go out as a
 * blocking call over the system bus connection obtained in the constructor.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/SysfsBacklight.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindCalls.h"
#include "dbus/Login1SessionProxy.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Lower is preferred. A type that is unknown or could not be read ranks last at 3, so such a
// device is still used when nothing better exists.
int backlightTypeRank(const QString& type)
{
    if (type == QLatin1String("firmware"))
        return 0;
    if (type == QLatin1String("platform"))
        return 1;
    if (type == QLatin1String("raw"))
        return 2;
    return 3;
}

QString readBacklightFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(256)).trimmed();
}

} // namespace

SysfsBacklight::SysfsBacklight(QString sysRoot, LinuxDBusClient& bus)
    : m_root(std::move(sysRoot)), m_system(bus.connection(DBusBus::system))
{
}

std::optional<QString> SysfsBacklight::device()
{
    const QDir dir(m_root + QStringLiteral("/class/backlight"));
    std::optional<QString> best;
    // One above the worst rank, so the first usable folder is taken; the strict comparison below
    // then keeps the earlier name among equals.
    int bestRank = 4;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString base = dir.filePath(name);
        if (!QFile::exists(base + QStringLiteral("/max_brightness")))
            continue;
        const int rank = backlightTypeRank(readBacklightFile(base + QStringLiteral("/type")));
        if (rank < bestRank) {
            best = name;
            bestRank = rank;
        }
    }
    return best;
}

std::optional<qint64> SysfsBacklight::readNumber(const QString& device, const QString& file) const
{
    bool ok = false;
    const qint64 value = readBacklightFile(m_root + QStringLiteral("/class/backlight/") + device + QLatin1Char('/') + file)
                             .toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> SysfsBacklight::brightness()
{
    const auto dev = device();
    if (!dev)
        return std::nullopt;
    const auto max = readNumber(*dev, QStringLiteral("max_brightness"));
    auto value = readNumber(*dev, QStringLiteral("actual_brightness"));
    // actual_brightness is what the hardware reports; brightness, the last requested value, stands
    // in when that can't be read.
    if (!value)
        value = readNumber(*dev, QStringLiteral("brightness"));
    if (!max || *max <= 0 || !value)
        return std::nullopt;
    return std::clamp(static_cast<double>(*value) / static_cast<double>(*max), 0.0, 1.0);
}

bool SysfsBacklight::setBrightness(double level)
{
    const auto dev = device();
    // NaN passes through std::clamp unchanged, so it has to be stopped before the rounding.
    if (!dev || !std::isfinite(level))
        return false;
    const auto max = readNumber(*dev, QStringLiteral("max_brightness"));
    if (!max || *max <= 0)
        return false;
    // With a maximum of 937, a level of 0.5 gives 468.5, which rounds to 469.
    const auto raw = static_cast<uint>(std::clamp<qint64>(std::llround(std::clamp(level, 0.0, 1.0) * *max), 0, *max));
    // The caller's own session, as logind names it; made on the calling thread, which blocks on it.
    Login1SessionProxy session(LogindCalls::service, QStringLiteral("/org/freedesktop/login1/session/auto"), m_system);
    session.setTimeout(callTimeoutMs);
    QDBusPendingReply<> reply = session.SetBrightness(QStringLiteral("backlight"), *dev, raw);
    reply.waitForFinished();
    return !reply.isError();
}

} // namespace quorvel
