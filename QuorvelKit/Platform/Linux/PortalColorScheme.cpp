/*
 * Keeps a light or dark preference in step with the desktop portal from two inputs: one Read call
 * made on a worker thread, and the SettingChanged signals. The constructor subscribes before it
 * starts the read, so a change between the two is not lost. Both inputs go through fromPortalValue
 * and end in changed(). The read's answer is taken up by the watcher on this object's thread, so
 * the worker touches neither the preference nor the flags.
 */
#include "QuorvelKit/Platform/Linux/PortalColorScheme.h"

#include "QuorvelKit/Platform/DBusClient.h"

#include <QDBusArgument>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
} // namespace

PortalColorScheme::PortalColorScheme(DBusClient& dbus, const QDBusConnection& signalBus, int deadlineMs, QObject* parent)
    : ColorSchemePreferenceSource(parent), m_read(this)
{
    if (signalBus.isConnected()) {
        // connect() is not const, so it is called on a copy, which shares the same underlying bus
        // connection.
        QDBusConnection(signalBus).connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                                           SLOT(portalSettingChanged(QString,QString,QDBusVariant)));
    }
    // Connected before setFuture below, so that even a read that finishes at once is reported.
    // firstReadFinished goes out after a failed read too, with the preference left as it was.
    connect(&m_read, &QFutureWatcher<std::optional<QVariantList>>::finished, this, [this] {
        m_readFinished = true;
        const std::optional<QVariantList> reply = m_read.result();
        // A change signal that arrived meanwhile is newer than this answer.
        if (!m_changedBeforeRead && reply && !reply->isEmpty()) {
            m_preference = fromPortalValue(reply->constFirst());
            emit changed();
        }
        emit firstReadFinished();
    });
    m_read.setFuture(QtConcurrent::run([&dbus, deadlineMs] {
        return dbus.call(DBusBus::session, portalService, portalPath, settingsInterface, QStringLiteral("Read"),
                         {appearanceNamespace, colorSchemeKey}, deadlineMs);
    }));
}

PortalColorScheme::~PortalColorScheme()
{
    // The worker holds a reference to the client only; wait so it never outlives its caller's objects.
    m_read.waitForFinished();
}

std::optional<ColorSchemePreference> PortalColorScheme::fromPortalValue(const QVariant& value)
{
    QVariant v = value;
    // Older portals answer Read with a variant inside a variant; unwrap all layers.
    for (int depth = 0; depth < 4 && v.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        v = qvariant_cast<QDBusVariant>(v).variant();
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    switch (scheme) {
    case 1:
        return ColorSchemePreference::dark;
    case 2:
        return ColorSchemePreference::light;
    default:
        return std::nullopt;
    }
}

void PortalColorScheme::portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != appearanceNamespace || key != colorSchemeKey)
        return;
    // The flag matters only while the read is pending; later signals simply replace the
    // preference. A value of 0 clears it, and changed() is emitted even when the preference stays
    // the same.
    if (!m_readFinished)
        m_changedBeforeRead = true;
    m_preference = fromPortalValue(value.variant());
    emit changed();
}

} // namespace quorvel
