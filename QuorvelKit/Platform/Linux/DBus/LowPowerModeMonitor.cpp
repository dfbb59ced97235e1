/*
 * Tracks whether the power-saver profile is active, under either of the profile daemon's two bus
 * names. read() asks the daemon and blocks; the monitor subscribes to both names, takes a first
 * reading, then updates m_enabled from change signals. The flag is atomic, so isEnabled() can be
 * called from other threads, and `changed` is emitted only when its value flips.
 */
#include "QuorvelKit/Platform/Linux/DBus/LowPowerModeMonitor.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "dbus/DBusPropertiesProxy.h"
#include "dbus/HadessPowerProfilesProxy.h"
#include "dbus/PowerProfilesProxy.h"

namespace quorvel {

namespace {

const QString currentService = QStringLiteral("org.freedesktop.UPower.PowerProfiles");
const QString currentPath = QStringLiteral("/org/freedesktop/UPower/PowerProfiles");
const QString olderService = QStringLiteral("net.hadess.PowerProfiles");
const QString olderPath = QStringLiteral("/net/hadess/PowerProfiles");

constexpr const char* powerSaver = "power-saver";

// A daemon always has an active profile: none read means none answered.
template <typename Proxy>
std::optional<bool> readProfile(const QString& service, const QString& path, const QDBusConnection& system)
{
    // The generated getter blocks for the property and gives an empty string when the read fails,
    // which is what the check below relies on.
    Proxy daemon(service, path, system);
    daemon.setTimeout(LowPowerModeMonitor::readTimeoutMs);
    const QString profile = daemon.activeProfile();
    if (profile.isEmpty())
        return std::nullopt;
    return profile == QLatin1String(powerSaver);
}

} // namespace

std::optional<bool> LowPowerModeMonitor::read(LinuxDBusClient& dbus)
{
    // The current bus name first, then the one older daemons still use.
    const QDBusConnection system = dbus.connection(DBusBus::system);
    // This tests whether there was an answer, not what it was: "balanced" yields a present false
    // and is returned without trying the older name. With neither daemon answering, both timeouts
    // can add up to about 1000 ms.
    if (const auto current = readProfile<PowerProfilesProxy>(currentService, currentPath, system))
        return current;
    return readProfile<HadessPowerProfilesProxy>(olderService, olderPath, system);
}

LowPowerModeMonitor::LowPowerModeMonitor(LinuxDBusClient& dbus, QDBusConnection bus, QObject* parent)
    : QObject(parent), m_dbus(dbus), m_current(new DBusPropertiesProxy(currentService, currentPath, bus, this)),
      m_older(new DBusPropertiesProxy(olderService, olderPath, bus, this))
{
    // Connected before the first read, so a switch of profile during that read still arrives as a
    // signal.
    for (DBusPropertiesProxy* daemon : {m_current, m_older})
        connect(daemon, &DBusPropertiesProxy::PropertiesChanged, this, &LowPowerModeMonitor::onPropertiesChanged);
    m_enabled = read(m_dbus).value_or(false);
}

LowPowerModeMonitor::~LowPowerModeMonitor() = default;

void LowPowerModeMonitor::refresh()
{
    const bool enabled = read(m_dbus).value_or(false);
    // exchange() stores the new value and returns the old one in a single step. Going from false
    // to true emits once; a second true, for instance from the other bus name, finds true already
    // there and stays silent.
    if (m_enabled.exchange(enabled) != enabled)
        emit changed(enabled);
}

void LowPowerModeMonitor::onPropertiesChanged(const QString& interface, const QVariantMap& changedProperties,
                                              const QStringList& invalidated)
{
    if (interface != QLatin1String(PowerProfilesProxy::staticInterfaceName())
        && interface != QLatin1String(HadessPowerProfilesProxy::staticInterfaceName()))
        return;
    const auto profile = changedProperties.constFind(QStringLiteral("ActiveProfile"));
    if (profile != changedProperties.cend()) {
        const bool enabled = profile->toString() == QLatin1String(powerSaver);
        if (m_enabled.exchange(enabled) != enabled)
            emit changed(enabled);
    } else if (invalidated.contains(QStringLiteral("ActiveProfile"))) {
        // The daemon may name a property as invalidated without sending its value, so it has to be
        // read again, which blocks this thread.
        refresh();
    }
}

void LowPowerModeMonitor::watch(std::function<void()> changed)
{
    // The callback runs on the monitor's thread and ends with the monitor. Each watch() adds a
    // callback beside the earlier ones, and none is called for the current state.
    connect(this, &LowPowerModeMonitor::changed, this, [changed = std::move(changed)](bool) { changed(); });
}

} // namespace quorvel
