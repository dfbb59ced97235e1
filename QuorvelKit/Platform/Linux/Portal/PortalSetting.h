#pragma once

#include "QuorvelKit/Platform/DesktopSettingSource.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QFutureWatcher>
#include <QString>
#include <QVariantList>

namespace quorvel {

class DBusClient;

// One key of one namespace in the desktop portal's settings
// (org.freedesktop.portal.Settings), followed through the portal's
// SettingChanged signal. The first read runs on a worker thread with its
// deadline, so the main thread never waits on the bus; a change signal that
// arrives before it answers is newer than its answer and wins.
class PortalSetting final : public DesktopSettingSource {
    Q_OBJECT
public:
    static constexpr int defaultDeadlineMs = 250;

    // `dbus` serves the read; `signalBus` (may be disconnected) delivers changes.
    PortalSetting(DBusClient& dbus, const QDBusConnection& signalBus, QString nameSpace, QString key,
                  int deadlineMs = defaultDeadlineMs, QObject* parent = nullptr);
    ~PortalSetting() override;

    std::optional<QVariant> value() const override { return m_value; }
    bool hasFinishedReading() const override { return m_readFinished; }

    // The value inside any number of D-Bus variants: older portals answer
    // Read with a variant inside a variant.
    static QVariant unwrapped(const QVariant& value);

public Q_SLOTS:
    // The portal's SettingChanged signal (connected by signature: QDBusConnection
    // takes no function pointers); other namespaces and keys are ignored.
    void portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    QString m_namespace;
    QString m_key;
    std::optional<QVariant> m_value;
    bool m_readFinished = false;
    bool m_changedBeforeRead = false;
    QFutureWatcher<std::optional<QVariantList>> m_read;
};

} // namespace quorvel
