#include "QuorvelWidgets/Views/DesktopColorScheme.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QEvent>
#include <QGuiApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
} // namespace

DesktopColorScheme::DesktopColorScheme(DBusClient& dbus, const QDBusConnection& signalBus, int deadlineMs, QObject* parent)
    : ColorSchemeSource(colorSchemeFromPalette(QGuiApplication::palette()), parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    if (signalBus.isConnected()) {
        QDBusConnection(signalBus).connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                                           SLOT(portalSettingChanged(QString,QString,QDBusVariant)));
    }
    connect(&m_read, &QFutureWatcher<std::optional<QVariantList>>::finished, this, [this] {
        m_readFinished = true;
        const std::optional<QVariantList> reply = m_read.result();
        // A change signal that arrived meanwhile is newer than this answer.
        if (!m_changedBeforeRead && reply && !reply->isEmpty())
            m_portalScheme = colorSchemeFromPortalValue(reply->constFirst());
        refresh();
        emit firstReadFinished();
    });
    m_read.setFuture(QtConcurrent::run([&dbus, deadlineMs] {
        return dbus.call(DBusBus::session, portalService, portalPath, settingsInterface, QStringLiteral("Read"),
                         {appearanceNamespace, colorSchemeKey}, deadlineMs);
    }));
}

DesktopColorScheme::~DesktopColorScheme()
{
    // The worker holds a reference to the client only; wait so it never outlives its caller's objects.
    m_read.waitForFinished();
}

DesktopColorScheme& DesktopColorScheme::shared()
{
    return SharedInstance<DesktopColorScheme>::get("DesktopColorScheme::shared()");
}

bool DesktopColorScheme::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        refresh();
    return ColorSchemeSource::eventFilter(watched, event);
}

void DesktopColorScheme::portalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != appearanceNamespace || key != colorSchemeKey)
        return;
    if (!m_readFinished)
        m_changedBeforeRead = true;
    m_portalScheme = colorSchemeFromPortalValue(value.variant());
    refresh();
}

void DesktopColorScheme::refresh()
{
    setColorScheme(m_portalScheme.value_or(colorSchemeFromPalette(QGuiApplication::palette())));
}

} // namespace quorvel
