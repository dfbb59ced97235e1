#include "Quorvel/Settings/SessionPermissionProbe.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace quorvel {

PermissionStates probeSessionPermissions(const SessionFacts& facts)
{
    PermissionStates states;
    if (facts.wayland) {
        states.accessibility = {
            PermissionState::Kind::unavailable,
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable on Wayland (window snapping and global shortcuts are off)."))};
        if (!facts.hasScreenCastPortal || !facts.hasScreenCastPortal())
            states.screenRecording = {PermissionState::Kind::unavailable,
                                      kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable (no screen-sharing portal)."))};
        else if (facts.hasRestoreToken)
            states.screenRecording = {PermissionState::Kind::granted, {}};
        else
            states.screenRecording = {
                PermissionState::Kind::notGranted,
                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop asks once which screen Quorvel may record."))};
        return states;
    }
    const std::optional<QString> problem = facts.windowManagerProblem ? facts.windowManagerProblem() : std::nullopt;
    if (problem)
        states.accessibility = {PermissionState::Kind::notGranted, *problem};
    else
        states.accessibility = {PermissionState::Kind::granted, {}};
    // X11 lets every client of the display read the screen.
    states.screenRecording = {PermissionState::Kind::granted, {}};
    return states;
}

bool screenCastPortalPresent(QDBusConnection bus)
{
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service))
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    // The property the screen cast asks for first: answered only where the interface is offered.
    get << QStringLiteral("org.freedesktop.portal.ScreenCast") << QStringLiteral("AvailableCursorModes");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 3000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

} // namespace quorvel
