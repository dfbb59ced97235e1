#pragma once

#include "QuorvelKit/Platform/ColorSchemePreferenceSource.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QFutureWatcher>
#include <QVariantList>

namespace quorvel {

class DBusClient;

// The "color-scheme" key of the "org.freedesktop.appearance" namespace in the
// desktop portal's settings, followed through the portal's SettingChanged
// signal. The first read runs on a worker thread with its deadline, so the
// main thread never waits on the bus; a change signal that arrives before it
// answers is newer than its answer and wins.
class PortalColorScheme final : public ColorSchemePreferenceSource {
    Q_OBJECT
public:
    static constexpr int defaultDeadlineMs = 250;

    // `dbus` serves the read; `signalBus` (may be disconnected) delivers changes.
    PortalColorScheme(DBusClient& dbus, const QDBusConnection& signalBus, int deadlineMs = defaultDeadlineMs,
                      QObject* parent = nullptr);
    ~PortalColorScheme() override;

    std::optional<ColorSchemePreference> preference() const override { return m_preference; }
    bool hasFinishedReading() const override { return m_readFinished; }

    // The setting's value (wrapped in any number of D-Bus variants): 1 prefers
    // dark, 2 prefers light; 0 ("no preference") and anything unreadable give none.
    static std::optional<ColorSchemePreference> fromPortalValue(const QVariant& value);

public Q_SLOTS:
    // The portal's SettingChanged signal (connected by signature: QDBusConnection
    // takes no function pointers).
    void portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    std::optional<ColorSchemePreference> m_preference;
    bool m_readFinished = false;
    bool m_changedBeforeRead = false;
    QFutureWatcher<std::optional<QVariantList>> m_read;
};

} // namespace quorvel
