#pragma once

#include "QuorvelKit/Platform/ColorSchemePreferenceSource.h"

#include <QDBusConnection>
#include <QVariant>

namespace quorvel {

class LinuxDBusClient;
class PortalSetting;

// The "color-scheme" key of the "org.freedesktop.appearance" namespace in the
// desktop portal's settings, followed through the portal (PortalSetting, a
// child of this object).
class PortalColorScheme final : public ColorSchemePreferenceSource {
    Q_OBJECT
public:
    static constexpr int defaultDeadlineMs = 250;

    // `dbus` serves the read; `signalBus` (may be disconnected) delivers changes.
    PortalColorScheme(LinuxDBusClient& dbus, const QDBusConnection& signalBus, int deadlineMs = defaultDeadlineMs,
                      QObject* parent = nullptr);
    ~PortalColorScheme() override;

    std::optional<ColorSchemePreference> preference() const override;
    bool hasFinishedReading() const override;

    // The setting's value (wrapped in any number of D-Bus variants): 1 prefers
    // dark, 2 prefers light; 0 ("no preference") and anything unreadable give none.
    static std::optional<ColorSchemePreference> fromPortalValue(const QVariant& value);

private:
    PortalSetting* m_setting;
};

} // namespace quorvel
