#include "QuorvelWidgets/Views/DesktopColorScheme.h"

#include <QDBusMessage>
#include <QEvent>
#include <QGuiApplication>

namespace quorvel {

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
} // namespace

DesktopColorScheme::DesktopColorScheme(const QDBusConnection& bus, std::chrono::milliseconds deadline, QObject* parent)
    : ColorSchemeSource(colorSchemeFromPalette(QGuiApplication::palette()), parent)
    , m_bus(bus)
{
    if (m_bus.isConnected()) {
        QDBusMessage read = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
        read << appearanceNamespace << colorSchemeKey;
        // A blocking read, but bounded: a missing or hung portal costs at most the deadline.
        const QDBusMessage reply = m_bus.call(read, QDBus::Block, int(deadline.count()));
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            m_portalScheme = colorSchemeFromPortalValue(reply.arguments().constFirst());
        m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                      SLOT(onPortalSettingChanged(QString,QString,QDBusVariant)));
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    refresh();
}

DesktopColorScheme& DesktopColorScheme::shared()
{
    static DesktopColorScheme* const instance = new DesktopColorScheme(QDBusConnection::sessionBus(), defaultDeadline);
    return *instance;
}

bool DesktopColorScheme::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        refresh();
    return ColorSchemeSource::eventFilter(watched, event);
}

void DesktopColorScheme::onPortalSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace != appearanceNamespace || key != colorSchemeKey)
        return;
    m_portalScheme = colorSchemeFromPortalValue(value.variant());
    refresh();
}

void DesktopColorScheme::refresh()
{
    setColorScheme(m_portalScheme.value_or(colorSchemeFromPalette(QGuiApplication::palette())));
}

} // namespace quorvel
