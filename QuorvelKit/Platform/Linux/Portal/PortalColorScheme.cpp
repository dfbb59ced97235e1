/*
 * Translates the portal's colour-scheme setting into a light or dark preference. PortalSetting
 * does the reading and following; this class forwards its two signals and converts the current
 * value on each call, keeping no copy of its own. An absent value and an unrecognised one look the
 * same to callers, who can ask hasFinishedReading() whether the first read is over.
 */
#include "QuorvelKit/Platform/Linux/Portal/PortalColorScheme.h"

#include "QuorvelKit/Platform/Linux/Portal/PortalSetting.h"

namespace quorvel {

PortalColorScheme::PortalColorScheme(LinuxDBusClient& dbus, const QDBusConnection& signalBus, int deadlineMs, QObject* parent)
    : ColorSchemePreferenceSource(parent),
      m_setting(new PortalSetting(dbus, signalBus, QStringLiteral("org.freedesktop.appearance"),
                                  QStringLiteral("color-scheme"), deadlineMs, this))
{
    connect(m_setting, &DesktopSettingSource::changed, this, &ColorSchemePreferenceSource::changed);
    connect(m_setting, &DesktopSettingSource::firstReadFinished, this, &ColorSchemePreferenceSource::firstReadFinished);
}

PortalColorScheme::~PortalColorScheme() = default;

std::optional<ColorSchemePreference> PortalColorScheme::preference() const
{
    const std::optional<QVariant> value = m_setting->value();
    return value ? fromPortalValue(*value) : std::nullopt;
}

bool PortalColorScheme::hasFinishedReading() const
{
    return m_setting->hasFinishedReading();
}

std::optional<ColorSchemePreference> PortalColorScheme::fromPortalValue(const QVariant& value)
{
    bool ok = false;
    // The D-Bus variants are peeled off first, as toUInt() would fail on a wrapped number.
    const uint scheme = PortalSetting::unwrapped(value).toUInt(&ok);
    if (!ok)
        return std::nullopt;
    switch (scheme) {
    case 1:
        return ColorSchemePreference::dark;
    case 2:
        return ColorSchemePreference::light;
    // Covers 0 and numbers without a meaning here, such as 3.
    default:
        return std::nullopt;
    }
}

} // namespace quorvel
