#include "Quorvel/Dashboard/DesktopMotionPreference.h"

#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {

namespace {
const QString motionPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString motionPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString motionSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString interfaceNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");
} // namespace

DesktopMotionPreference::DesktopMotionPreference(DBusClient& dbus, const QDBusConnection& signalBus, Settings& settings,
                                                 int deadlineMs, QObject* parent)
    : MotionPreference(settings.boolValue(settingKey()), parent), m_settings(settings)
{
    connect(&m_settings, &Settings::valueChanged, this, [this](const QString& key) {
        if (key == settingKey())
            refresh();
    });
    if (signalBus.isConnected()) {
        QDBusConnection(signalBus).connect(motionPortalService, motionPortalPath, motionSettingsInterface,
                                           QStringLiteral("SettingChanged"), this,
                                           SLOT(portalSettingChanged(QString,QString,QDBusVariant)));
    }
    connect(&m_read, &QFutureWatcher<std::optional<QVariantList>>::finished, this, [this] {
        m_readFinished = true;
        const std::optional<QVariantList> reply = m_read.result();
        // A change signal that arrived meanwhile is newer than this answer.
        if (!m_changedBeforeRead && reply && !reply->isEmpty())
            m_animationsEnabled = animationsEnabledFromPortalValue(reply->constFirst());
        refresh();
        emit firstReadFinished();
    });
    m_read.setFuture(QtConcurrent::run([&dbus, deadlineMs] {
        return dbus.call(DBusBus::session, motionPortalService, motionPortalPath, motionSettingsInterface, QStringLiteral("Read"),
                         {interfaceNamespace, animationsKey}, deadlineMs);
    }));
}

DesktopMotionPreference::~DesktopMotionPreference()
{
    // The worker holds a reference to the client only; wait so it never outlives its caller's objects.
    m_read.waitForFinished();
}

std::optional<bool> DesktopMotionPreference::animationsEnabledFromPortalValue(const QVariant& value)
{
    QVariant v = value;
    // Older portals answer Read with a variant inside a variant; unwrap all layers.
    for (int depth = 0; depth < 4 && v.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        v = qvariant_cast<QDBusVariant>(v).variant();
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

void DesktopMotionPreference::portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != interfaceNamespace || key != animationsKey)
        return;
    if (!m_readFinished)
        m_changedBeforeRead = true;
    m_animationsEnabled = animationsEnabledFromPortalValue(value.variant());
    refresh();
}

void DesktopMotionPreference::refresh()
{
    setReduceMotion(m_animationsEnabled ? !*m_animationsEnabled : m_settings.boolValue(settingKey()));
}

} // namespace quorvel
