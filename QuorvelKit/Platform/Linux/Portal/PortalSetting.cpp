/*
 * Keeps one desktop setting current from two sources: a single asynchronous Read sent at
 * construction and the portal's SettingChanged signals. Both store an unwrapped value in m_value
 * and emit changed(). m_changedBeforeRead settles their race in favour of the signal.
 */
#include "QuorvelKit/Platform/Linux/Portal/PortalSetting.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "dbus/PortalSettingsProxy.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace quorvel {

namespace {
const QString settingPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString settingPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The proxy relays SettingChanged by its parameters' type names: a variant
// parameter is dropped unless its type is known by name before the signal is
// connected.
PortalSettingsProxy* signalProxy(const QDBusConnection& signalBus, QObject* parent)
{
    // Without a connected signal bus the value comes from the first Read alone.
    if (!signalBus.isConnected())
        return nullptr;
    qRegisterMetaType<QDBusVariant>();
    return new PortalSettingsProxy(settingPortalService, settingPortalPath, signalBus, parent);
}
} // namespace

PortalSetting::PortalSetting(LinuxDBusClient& dbus, const QDBusConnection& signalBus, QString nameSpace, QString key,
                             int deadlineMs, QObject* parent)
    : DesktopSettingSource(parent), m_namespace(std::move(nameSpace)), m_key(std::move(key)),
      m_portal(new PortalSettingsProxy(settingPortalService, settingPortalPath, dbus.connection(DBusBus::session), this)),
      m_signals(signalProxy(signalBus, this))
{
    if (m_signals)
        connect(m_signals, &PortalSettingsProxy::SettingChanged, this, &PortalSetting::portalSettingChanged);
    m_portal->setTimeout(deadlineMs);
    // Sent without waiting, so the constructor does not block and its creator can connect to the
    // signals before they are emitted.
    auto* read = new QDBusPendingCallWatcher(m_portal->Read(m_namespace, m_key), this);
    connect(read, &QDBusPendingCallWatcher::finished, this, [this, read] {
        read->deleteLater();
        m_readFinished = true;
        const QDBusPendingReply<QDBusVariant> reply = *read;
        // A change signal that arrived meanwhile is newer than this answer.
        if (!m_changedBeforeRead && !reply.isError()) {
            m_value = unwrapped(reply.value().variant());
            emit changed();
        }
        // Also emitted when the read failed, in which case m_value is left alone.
        emit firstReadFinished();
    });
}

PortalSetting::~PortalSetting() = default;

QVariant PortalSetting::unwrapped(const QVariant& value)
{
    QVariant v = value;
    // Read may answer with a variant inside a variant: taking the reply's variant removes the
    // outer layer, and one pass here the inner. After four passes whatever remains is returned,
    // still wrapped if nested deeper.
    for (int depth = 0; depth < 4 && v.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        v = qvariant_cast<QDBusVariant>(v).variant();
    return v;
}

void PortalSetting::portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    // The signal reports changes of other settings too.
    if (nameSpace != m_namespace || key != m_key)
        return;
    if (!m_readFinished)
        m_changedBeforeRead = true;
    m_value = unwrapped(value.variant());
    emit changed();
}

} // namespace quorvel
