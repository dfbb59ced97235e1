/*
 * Turns two independent sources into one signal, appeared(). Bus registrations are forwarded
 * straight from m_watcher, while X events wake m_notifier, whose activation runs readX() to look
 * for the tray's announcement. The constructor wires the bus first and leaves at the first X step
 * that fails, so the bus half works on its own. The atoms are interned before root events are
 * selected, because readX() compares messages against them.
 */
#include "QuorvelKit/Platform/Linux/TrayHostWatcher.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace quorvel {

namespace {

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
    , m_watcher(QStringLiteral("org.kde.StatusNotifierWatcher"), sessionBus,
                QDBusServiceWatcher::WatchForRegistration)
{
    connect(&m_watcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayHostWatcher::appeared);

    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    int screenNumber = 0;
    m_x = xcb_connect(nullptr, &screenNumber);
    // xcb_connect reports failure through a connection object in an error state, so the null test
    // alone is not enough. The object stays in m_x for the destructor to release.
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
    // Requests are buffered by xcb; without the flush the event mask might not reach the server
    // before the event loop goes idle.
    xcb_flush(m_x);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_x), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TrayHostWatcher::readX);
}

TrayHostWatcher::~TrayHostWatcher()
{
    // The notifier goes first because xcb_disconnect closes the descriptor it watches.
    delete m_notifier;
    if (m_x)
        xcb_disconnect(m_x);
}

void TrayHostWatcher::readX()
{
    bool announced = false;
    // One activation can stand for several queued events, so the queue is drained; several
    // announcements in one pass give a single signal.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_x)) {
        // The top bit marks events sent by another client, as this message is, so it is masked off
        // before comparing.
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
