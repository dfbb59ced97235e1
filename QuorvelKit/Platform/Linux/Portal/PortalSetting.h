#pragma once

#include "QuorvelKit/Platform/DesktopSettingSource.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>
#include <QVariantList>

class PortalSettingsProxy;

namespace quorvel {

class LinuxDBusClient;

// One key of one namespace in the desktop portal's settings
// (org.freedesktop.portal.Settings), followed through the portal's
// SettingChanged signal, through the proxy generated from the portal's
// description. The first read is an asynchronous call with its deadline, so
// the main thread never waits on the bus; a change signal that arrives before
// it answers is newer than its answer and wins.
class PortalSetting final : public DesktopSettingSource {
    Q_OBJECT
public:
    static constexpr int defaultDeadlineMs = 250;

    // `dbus` serves the read; `signalBus` (may be disconnected) delivers changes.
    PortalSetting(LinuxDBusClient& dbus, const QDBusConnection& signalBus, QString nameSpace, QString key,
                  int deadlineMs = defaultDeadlineMs, QObject* parent = nullptr);
    ~PortalSetting() override;

    std::optional<QVariant> value() const override { return m_value; }
    bool hasFinishedReading() const override { return m_readFinished; }

    // The value inside any number of D-Bus variants: older portals answer
    // Read with a variant inside a variant.
    static QVariant unwrapped(const QVariant& value);

    // The portal's SettingChanged signal; other namespaces and keys are ignored.
    void portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    QString m_namespace;
    QString m_key;
    std::optional<QVariant> m_value;
    bool m_readFinished = false;
    bool m_changedBeforeRead = false;
    PortalSettingsProxy* m_portal;  // child: the read
    PortalSettingsProxy* m_signals; // child: the changes; null without a bus
};

} // namespace quorvel
