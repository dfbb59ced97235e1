#pragma once

#include "tests/support/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <atomic>

namespace quorvel::test {

// The desktop portal's settings (org.freedesktop.portal.Settings), served
// through the adaptor generated from the description the program's proxy is
// generated from (register it with ExportAdaptors at
// /org/freedesktop/portal/desktop under org.freedesktop.portal.Desktop): Read
// answers `values` (namespace, key), and, as the portal does, the error
// NotFound for a key it does not have. announce() sends SettingChanged.
class FakePortalSettings : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    FakePortalSettings();

    QMap<QPair<QString, QString>, QVariant> values;
    int reads = 0;

    void announce(const QString& nameSpace, const QString& key, const QVariant& value)
    {
        emit SettingChanged(nameSpace, key, QDBusVariant(value));
    }

public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key);

Q_SIGNALS:
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
};

// The fake portal on a private bus of its own, answering on this thread (the
// program reads it without blocking). `client` is the program's connection;
// the portal's name is owned while serve(true).
class PortalOnPrivateBus {
public:
    PortalOnPrivateBus()
    {
        if (bus.address().isEmpty())
            return;
        static std::atomic<int> serial{0};
        const int n = ++serial;
        m_desktopName = QStringLiteral("fake-portal-%1").arg(n);
        m_clientName = QStringLiteral("portal-client-%1").arg(n);
        desktop = QDBusConnection::connectToBus(bus.address(), m_desktopName);
        client = QDBusConnection::connectToBus(bus.address(), m_clientName);
        desktop.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings, QDBusConnection::ExportAdaptors);
        serve(true);
    }
    ~PortalOnPrivateBus()
    {
        if (m_desktopName.isEmpty())
            return;
        desktop.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(m_desktopName);
        QDBusConnection::disconnectFromBus(m_clientName);
    }
    PortalOnPrivateBus(const PortalOnPrivateBus&) = delete;
    PortalOnPrivateBus& operator=(const PortalOnPrivateBus&) = delete;

    bool isUp() const { return client.isConnected(); }
    void serve(bool on)
    {
        const QString name = QStringLiteral("org.freedesktop.portal.Desktop");
        if (on)
            desktop.registerService(name);
        else
            desktop.unregisterService(name);
    }

    PrivateBus bus;
    QDBusConnection desktop{QString()};
    QDBusConnection client{QString()};
    FakePortalSettings settings;

private:
    QString m_desktopName;
    QString m_clientName;
};

} // namespace quorvel::test
