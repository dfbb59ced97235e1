#include "QuorvelKit/Platform/Linux/Desktop/TrayHostWatcher.h"

#include "dbus/DBusPropertiesProxy.h"
#include "dbus/StatusNotifierWatcherProxy.h"

#include <QByteArray>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace quorvel {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

std::uint32_t internAtom(xcb_connection_t* c, const QByteArray& name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.constData()), nullptr);
    const std::uint32_t atom = reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

TrayHostWatcher::TrayHostWatcher(QDBusConnection sessionBus, QObject* parent)
    : QObject(parent)
    , m_bus(sessionBus)
    , m_watcher(watcherService, sessionBus, QDBusServiceWatcher::WatchForRegistration)
    , m_statusNotifierWatcher(new StatusNotifierWatcherProxy(watcherService, watcherPath, sessionBus, this))
{
    m_statusNotifierWatcher->setTimeout(busDeadlineMs);
    // A watcher that comes up counts once it says a host is there (the
    // tray's icons register with a watcher only then); a host that registers
    // later with a running watcher counts too.
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayHostWatcher::askStatusNotifierHost);
    if (m_bus.isConnected())
        connect(m_statusNotifierWatcher, &StatusNotifierWatcherProxy::StatusNotifierHostRegistered, this,
                &TrayHostWatcher::appeared);

    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    int screenNumber = 0;
    m_x = xcb_connect(nullptr, &screenNumber);
    if (!m_x || xcb_connection_has_error(m_x))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_x));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return;
    const xcb_window_t root = screens.data->root;
    m_managerAtom = internAtom(m_x, QByteArrayLiteral("MANAGER"));
    m_selectionAtom = internAtom(m_x, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber));
    // The tray's MANAGER message goes to the root window's structure
    // listeners; this connection is one of them (each client has its own
    // event mask on the root).
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_x);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_x), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TrayHostWatcher::readX);
}

TrayHostWatcher::~TrayHostWatcher()
{
    delete m_notifier;
    if (m_x)
        xcb_disconnect(m_x);
}

bool TrayHostWatcher::isHostPresent() const
{
    if (xSelectionOwned())
        return true;
    if (!m_bus.isConnected() || !m_bus.interface() || !m_bus.interface()->isServiceRegistered(watcherService))
        return false;
    // An unanswered read is false.
    return m_statusNotifierWatcher->isStatusNotifierHostRegistered();
}

bool TrayHostWatcher::xSelectionOwned() const
{
    if (!m_x || m_selectionAtom == XCB_ATOM_NONE || xcb_connection_has_error(m_x))
        return false;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(m_x, xcb_get_selection_owner(m_x, m_selectionAtom), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    // Events that came in while the reply was awaited are queued already,
    // unseen by the socket notifier: they are read next.
    QMetaObject::invokeMethod(const_cast<TrayHostWatcher*>(this), &TrayHostWatcher::readX, Qt::QueuedConnection);
    return owned;
}

void TrayHostWatcher::askStatusNotifierHost()
{
    auto* properties = new DBusPropertiesProxy(watcherService, watcherPath, m_bus, this);
    properties->setTimeout(busDeadlineMs);
    auto* pending = new QDBusPendingCallWatcher(
        properties->Get(QString::fromLatin1(StatusNotifierWatcherProxy::staticInterfaceName()),
                        QStringLiteral("IsStatusNotifierHostRegistered")),
        this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, properties](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        properties->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (!reply.isError() && reply.value().variant().toBool())
            emit appeared();
    });
}

void TrayHostWatcher::readX()
{
    bool announced = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_x)) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->type == m_managerAtom && message->format == 32
                && message->data.data32[1] == m_selectionAtom)
                announced = true;
        }
        std::free(event);
    }
    if (xcb_connection_has_error(m_x))
        m_notifier->setEnabled(false); // the server went away: nothing more will come
    if (announced)
        emit appeared();
}

} // namespace quorvel
