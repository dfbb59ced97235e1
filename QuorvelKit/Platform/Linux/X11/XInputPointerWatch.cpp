/*
 * Turns raw pointer events of the X server into signals for a press, drag and release of the left
 * button. start probes the extension, selects the events on the root and loads the button map;
 * readEvents then drains the connection and hands each event to handle. A timer that runs while
 * the button is down polls the position as a second source of drags. Waiting for a reply can move
 * events from the socket into xcb's queue, where the notifier does not see them, so start and
 * position arrange a read of their own.
 */
#include "QuorvelKit/Platform/Linux/X11/XInputPointerWatch.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace quorvel {

namespace {

constexpr std::uint32_t leftButton = 1;

} // namespace

XInputPointerWatch::XInputPointerWatch(bool isWaylandSession, QByteArray display, int replyTimeoutMs, QObject* parent)
    : GlobalPointerWatch(parent), m_isWaylandSession(isWaylandSession), m_x(replyTimeoutMs, std::move(display))
{
    m_motionPoll.setInterval(motionPollMs);
    connect(&m_motionPoll, &QTimer::timeout, this, [this] {
        const std::optional<QPoint> now = position();
        // handle clears m_lastPosition on a press, so the first poll that gets a position counts
        // as a move. Raw motion does not update it, so one movement may be signalled by both
        // sources.
        if (now && now != m_lastPosition) {
            m_lastPosition = now;
            emit leftDragged();
        }
    });
}

XInputPointerWatch::~XInputPointerWatch()
{
    stop();
}

// An empty result means success. It also sets m_opcode, by which handle recognizes the extension's
// events, so start must probe before it selects anything.
std::optional<QString> XInputPointerWatch::probe()
{
    if (m_isWaylandSession || !m_x.ensureConnected())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Window snapping needs an X11 session"));
    xcb_connection_t* c = m_x.get();
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_input_id);
    if (extension && extension->present) {
        // The request offers 2.2; a server that answers 2.1 still passes the test below.
        const auto cookie = xcb_input_xi_query_version(c, 2, 2);
        XcbDisplayConnection::Reply<xcb_input_xi_query_version_reply_t> version(
            static_cast<xcb_input_xi_query_version_reply_t*>(m_x.replyBefore(cookie.sequence, m_x.replyDeadline())));
        // Raw events reach other clients during a grab from 2.1 on.
        if (version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 1))) {
            m_opcode = extension->major_opcode;
            return std::nullopt;
        }
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The X server does not share pointer input with other programs "
                                                "(XInput 2.1 is missing)"));
}

std::optional<QString> XInputPointerWatch::unavailableReason()
{
    // A running watch has passed the probe already, so this answers without a round trip.
    if (m_watching)
        return std::nullopt;
    return probe();
}

bool XInputPointerWatch::start()
{
    if (m_watching)
        return true;
    if (probe())
        return false;
    xcb_connection_t* c = m_x.get();
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE
               | XCB_INPUT_XI_EVENT_MASK_RAW_MOTION};
    const xcb_void_cookie_t cookie = xcb_input_xi_select_events_checked(c, m_x.root(), 1, &mask.head);
    xcb_flush(c);
    // Waits for the server's verdict, so a refused selection makes start fail instead of leaving a
    // watch that hears nothing.
    XcbDisplayConnection::Reply<xcb_generic_error_t> error(xcb_request_check(c, cookie));
    if (error || xcb_connection_has_error(c))
        return false;
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &XInputPointerWatch::readEvents);
    // This must be set before readEvents, which returns at once when not watching. The button map
    // comes before it too, since presses already queued are judged by that map.
    m_watching = true;
    m_leftDown = false;
    readButtonMap();
    readEvents();
    return true;
}

void XInputPointerWatch::stop()
{
    if (!m_watching)
        return;
    // Cleared before anything is emitted: a readEvents loop further up the stack ends on it, and a
    // handler that calls stop again returns at once.
    m_watching = false;
    m_notifier.reset();
    // Nothing is selected on a connection that is gone; a live one stops the events.
    if (m_x.get() && !m_x.failed()) {
        struct {
            xcb_input_event_mask_t head;
            std::uint32_t bits;
        } none{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, 0};
        xcb_input_xi_select_events(m_x.get(), m_x.root(), 1, &none.head);
        xcb_flush(m_x.get());
    }
    // A listener that saw the press gets its release even when the watch ends in mid-drag.
    if (m_leftDown)
        releaseLeft();
}

void XInputPointerWatch::readButtonMap()
{
    const auto cookie = xcb_get_pointer_mapping(m_x.get());
    XcbDisplayConnection::Reply<xcb_get_pointer_mapping_reply_t> reply(
        static_cast<xcb_get_pointer_mapping_reply_t*>(m_x.replyBefore(cookie.sequence, m_x.replyDeadline())));
    // No answer: the buttons as the device numbers them.
    m_buttonMap = reply ? QByteArray(reinterpret_cast<const char*>(xcb_get_pointer_mapping_map(reply.get())),
                                     xcb_get_pointer_mapping_map_length(reply.get()))
                        : QByteArray();
}

// Raw events carry the device's own button number, and the map gives the logical one at index
// number - 1. With a left-handed map of 3, 2, 1, device button 3 finds 1 and is the left button,
// while device button 1 finds 3 and is not. Numbers beyond the map are compared as they are.
bool XInputPointerWatch::isLeftButton(std::uint32_t deviceButton) const
{
    if (deviceButton >= 1 && deviceButton <= static_cast<std::uint32_t>(m_buttonMap.size()))
        return static_cast<std::uint8_t>(m_buttonMap[deviceButton - 1]) == leftButton;
    return deviceButton == leftButton;
}

void XInputPointerWatch::releaseLeft()
{
    // State and timer are settled before the signal, so a handler that calls stop does not cause a
    // second release.
    m_leftDown = false;
    m_motionPoll.stop();
    emit leftReleased();
}

std::optional<QPoint> XInputPointerWatch::position()
{
    if (!m_x.get() || m_x.failed())
        return std::nullopt;
    const auto cookie = xcb_query_pointer(m_x.get(), m_x.root());
    XcbDisplayConnection::Reply<xcb_query_pointer_reply_t> pointer(
        static_cast<xcb_query_pointer_reply_t*>(m_x.replyBefore(cookie.sequence, m_x.replyDeadline())));
    // Runs even when no reply came, because the wait alone may have queued events.
    readQueuedLater();
    if (!pointer)
        return std::nullopt;
    return QPoint(pointer->root_x, pointer->root_y);
}

void XInputPointerWatch::readQueuedLater()
{
    // A loop that is already reading will reach the new events itself, and one pending timer is
    // enough for several calls.
    if (m_reading || m_readQueued || !m_watching)
        return;
    m_readQueued = true;
    // Deferred to the event loop so that position does not emit signals in the middle of its
    // caller's work.
    QTimer::singleShot(0, this, [this] {
        m_readQueued = false;
        readEvents();
    });
}

void XInputPointerWatch::readEvents()
{
    // A handler that ends up here again must not start a nested loop; the outer one goes on to the
    // remaining events.
    if (!m_watching || m_reading)
        return;
    m_reading = true;
    xcb_connection_t* c = m_x.get();
    // A handler may ask for the position, whose wait queues further events: read until none is left.
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        handle(event);
        std::free(event);
        if (!m_watching)
            break;
    }
    m_reading = false;
    if (m_watching && xcb_connection_has_error(c)) {
        // The server went away; the program's own watch ends the program.
        m_watching = false;
        m_notifier.reset();
        if (m_leftDown)
            releaseLeft();
    }
}

void XInputPointerWatch::handle(const void* raw)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    // Sent to every client when the buttons are mapped anew (xinput, a desktop's mouse settings).
    if ((event->response_type & 0x7f) == XCB_MAPPING_NOTIFY) {
        if (static_cast<const xcb_mapping_notify_event_t*>(raw)->request == XCB_MAPPING_POINTER)
            readButtonMap();
        return;
    }
    if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
        return;
    const auto* generic = static_cast<const xcb_ge_generic_event_t*>(raw);
    if (generic->extension != m_opcode)
        return;
    const auto* input = static_cast<const xcb_input_raw_button_press_event_t*>(raw);
    switch (generic->event_type) {
    case XCB_INPUT_RAW_BUTTON_PRESS:
        if (!m_leftDown && isLeftButton(input->detail)) {
            m_leftDown = true;
            // Remembered so that the release matches the same physical button even if the map
            // changes in mid-drag.
            m_leftDeviceButton = input->detail;
            m_lastPosition.reset();
            // Started before the signal: if a handler calls stop, releaseLeft can still end the
            // poll, which would otherwise start after the watch was over.
            m_motionPoll.start();
            emit leftPressed();
        }
        break;
    case XCB_INPUT_RAW_BUTTON_RELEASE:
        if (m_leftDown && input->detail == m_leftDeviceButton)
            releaseLeft();
        break;
    case XCB_INPUT_RAW_MOTION:
        if (m_leftDown)
            emit leftDragged();
        break;
    default:
        break;
    }
}

} // namespace quorvel
