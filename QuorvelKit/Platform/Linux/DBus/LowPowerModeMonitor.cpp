#include "QuorvelKit/Platform/Linux/DBus/LowPowerModeMonitor.h"

#include "QuorvelKit/Platform/DBusClient.h"

namespace quorvel {

namespace {

struct ProfileDaemon {
    const char* service;
    const char* path;
    const char* interface;
};

// The current bus name first, then the one older daemons still use.
constexpr ProfileDaemon daemons[] = {
    {"org.freedesktop.UPower.PowerProfiles", "/org/freedesktop/UPower/PowerProfiles", "org.freedesktop.UPower.PowerProfiles"},
    {"net.hadess.PowerProfiles", "/net/hadess/PowerProfiles", "net.hadess.PowerProfiles"},
};

constexpr const char* powerSaver = "power-saver";

} // namespace

std::optional<bool> LowPowerModeMonitor::read(DBusClient& dbus)
{
    for (const ProfileDaemon& d : daemons) {
        const auto profile = dbus.property(DBusBus::system, QLatin1String(d.service), QLatin1String(d.path),
                                           QLatin1String(d.interface), QStringLiteral("ActiveProfile"));
        if (profile)
            return profile->toString() == QLatin1String(powerSaver);
    }
    return std::nullopt;
}

LowPowerModeMonitor::LowPowerModeMonitor(DBusClient& dbus, QDBusConnection bus, QObject* parent)
    : QObject(parent), m_dbus(dbus)
{
    // QtDBus delivers bus signals to named slots only.
    for (const ProfileDaemon& d : daemons)
        bus.connect(QLatin1String(d.service), QLatin1String(d.path), QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("PropertiesChanged"), this,
                    SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    m_enabled = read(m_dbus).value_or(false);
}

void LowPowerModeMonitor::refresh()
{
    const bool enabled = read(m_dbus).value_or(false);
    if (m_enabled.exchange(enabled) != enabled)
        emit changed(enabled);
}

void LowPowerModeMonitor::onPropertiesChanged(const QString& interface, const QVariantMap& changedProperties,
                                              const QStringList& invalidated)
{
    bool ours = false;
    for (const ProfileDaemon& d : daemons)
        ours = ours || interface == QLatin1String(d.interface);
    if (!ours)
        return;
    const auto profile = changedProperties.constFind(QStringLiteral("ActiveProfile"));
    if (profile != changedProperties.cend()) {
        const bool enabled = profile->toString() == QLatin1String(powerSaver);
        if (m_enabled.exchange(enabled) != enabled)
            emit changed(enabled);
    } else if (invalidated.contains(QStringLiteral("ActiveProfile"))) {
        refresh();
    }
}

void LowPowerModeMonitor::watch(std::function<void()> changed)
{
    connect(this, &LowPowerModeMonitor::changed, this, [changed = std::move(changed)](bool) { changed(); });
}

} // namespace quorvel
