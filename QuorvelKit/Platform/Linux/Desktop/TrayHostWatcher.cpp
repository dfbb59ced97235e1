#include "QuorvelKit/Platform/Linux/Desktop/TrayHostWatcher.h"

#include "dbus/DBusPropertiesProxy.h"
#include "dbus/StatusNotifierWatcherProxy.h"

#include <QByteArray>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>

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

    // Qt docks its icons in an XEmbed tray only while it runs on X itself.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    m_x = x11 ? x11->connection() : nullptr;
    if (!m_x || xcb_connection_has_error(m_x))
        return;
    // The default screen, as the display's name gives it (Qt's connection
    // was opened with the same name).
    int screenNumber = 0;
    char* host = nullptr;
    int displayNumber = 0;
    if (xcb_parse_display(nullptr, &host, &displayNumber, &screenNumber) == 0)
        screenNumber = 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_x));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return;
    const xcb_window_t root = screens.data->root;
    m_managerAtom = internAtom(m_x, QByteArrayLiteral("MANAGER"));
    m_selectionAtom = internAtom(m_x, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber));
    // The tray's MANAGER message goes to the root window's structure
    // listeners. The event mask on the root is one per client, and Qt's own
    // choice of events stands: structure events are added to it.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(m_x, xcb_get_window_attributes(m_x, root), nullptr);
    if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_x);
    }
    std::free(attributes);
    qGuiApp->installNativeEventFilter(this);
}

TrayHostWatcher::~TrayHostWatcher() = default;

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

bool TrayHostWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* clientMessage = reinterpret_cast<const xcb_client_message_event_t*>(event);
    // Qt reads the same message for its own tray icons: it goes on to Qt.
    if (clientMessage->type == m_managerAtom && clientMessage->format == 32
        && clientMessage->data.data32[1] == m_selectionAtom)
        QMetaObject::invokeMethod(this, &TrayHostWatcher::appeared, Qt::QueuedConnection);
    return false;
}

} // namespace quorvel
