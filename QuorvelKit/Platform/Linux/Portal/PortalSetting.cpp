#include "QuorvelKit/Platform/Linux/Portal/PortalSetting.h"

#include "QuorvelKit/Platform/DBusClient.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {

namespace {
const QString settingPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString settingPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingPortalInterface = QStringLiteral("org.freedesktop.portal.Settings");
} // namespace

PortalSetting::PortalSetting(DBusClient& dbus, const QDBusConnection& signalBus, QString nameSpace, QString key,
                             int deadlineMs, QObject* parent)
    : DesktopSettingSource(parent), m_namespace(std::move(nameSpace)), m_key(std::move(key)), m_read(this)
{
    if (signalBus.isConnected()) {
        QDBusConnection(signalBus).connect(settingPortalService, settingPortalPath, settingPortalInterface,
                                           QStringLiteral("SettingChanged"), this,
                                           SLOT(portalSettingChanged(QString,QString,QDBusVariant)));
    }
    connect(&m_read, &QFutureWatcher<std::optional<QVariantList>>::finished, this, [this] {
        m_readFinished = true;
        const std::optional<QVariantList> reply = m_read.result();
        // A change signal that arrived meanwhile is newer than this answer.
        if (!m_changedBeforeRead && reply && !reply->isEmpty()) {
            m_value = unwrapped(reply->constFirst());
            emit changed();
        }
        emit firstReadFinished();
    });
    m_read.setFuture(QtConcurrent::run([&dbus, nameSpace = m_namespace, key = m_key, deadlineMs] {
        return dbus.call(DBusBus::session, settingPortalService, settingPortalPath, settingPortalInterface,
                         QStringLiteral("Read"), {nameSpace, key}, deadlineMs);
    }));
}

PortalSetting::~PortalSetting()
{
    // The worker holds a reference to the client only; wait so it never outlives its caller's objects.
    m_read.waitForFinished();
}

QVariant PortalSetting::unwrapped(const QVariant& value)
{
    QVariant v = value;
    for (int depth = 0; depth < 4 && v.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        v = qvariant_cast<QDBusVariant>(v).variant();
    return v;
}

void PortalSetting::portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != m_namespace || key != m_key)
        return;
    if (!m_readFinished)
        m_changedBeforeRead = true;
    m_value = unwrapped(value.variant());
    emit changed();
}

} // namespace quorvel
