/*
 * Takes the whole keyboard with an active X grab and passes its keys to a handler on this object's
 * thread. grab() opens and prepares a connection, then hands it to a reader thread, where
 * readKeys() waits on both the X socket and an eventfd. deliver() posts each key back through Qt's
 * event queue, stamped with m_round so that a release can invalidate it. Writing the eventfd ends
 * the reader, which closes the connection and with it the grab. release() also joins the thread,
 * while releaseFromAnyThread() only signals and leaves the join to a later release() or grab().
 */
#include "QuorvelKit/Platform/Linux/X11/XcbKeyboardGrabber.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/PhysicalKeyTable.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QThread>

#include <cstdlib>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply
// The XKB header names a field "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

Q_LOGGING_CATEGORY(lcKeyboardGrab, "quorvel.keyboardlock", QtInfoMsg)

namespace quorvel {
namespace {

constexpr std::uint32_t keysymEscape = 0xff1b;
constexpr quint32 escapeKeyCode = 53;

// xcb allocates replies with malloc, so they need free() rather than delete.
struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The reply to `sequence`, waiting no longer than the deadline; null on an
// error, a broken connection or the deadline.
void* replyBefore(xcb_connection_t* c, unsigned int sequence, const QDeadlineTimer& deadline)
{
    // A request still in the output buffer would never be answered, however long the wait.
    xcb_flush(c);
    for (;;) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(c, sequence, &reply, &error)) {
            std::free(error);
            return reply;
        }
        if (xcb_connection_has_error(c) || deadline.hasExpired())
            return nullptr;
        // Sleeps in slices of at most 50 ms: with 2000 ms left it waits up to 50 and looks again,
        // with 20 left up to 20. An interrupted poll just leads to another look.
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(std::min<qint64>(deadline.remainingTime(), 50)));
    }
}

// The keys that carry Escape on this server's keyboard map.
std::set<quint8> escapeKeycodes(xcb_connection_t* c, const QDeadlineTimer& deadline)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const auto cookie = xcb_get_keyboard_mapping(c, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1);
    Reply<xcb_get_keyboard_mapping_reply_t> map(
        static_cast<xcb_get_keyboard_mapping_reply_t*>(replyBefore(c, cookie.sequence, deadline)));
    std::set<quint8> keys;
    if (!map || map->keysyms_per_keycode == 0)
        return keys;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int count = xcb_get_keyboard_mapping_keysyms_length(map.get());
    // Dividing the index by the symbols per key gives the key: with 7 per key and a minimum of 8,
    // entries 7 to 13 belong to key code 9. The set absorbs a key that carries Escape on several
    // levels.
    for (int i = 0; i < count; ++i)
        if (syms[i] == keysymEscape)
            keys.insert(static_cast<quint8>(setup->min_keycode + i / map->keysyms_per_keycode));
    return keys;
}

// Asks the server to report a held key as presses only; false where it cannot.
bool enableDetectableRepeat(xcb_connection_t* c, const QDeadlineTimer& deadline)
{
    // This reply belongs to xcb's own cache and must not be freed.
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return false;
    // XKB requires this request before its others, which the server would otherwise reject.
    Reply<xcb_xkb_use_extension_reply_t> use(static_cast<xcb_xkb_use_extension_reply_t*>(replyBefore(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION).sequence, deadline)));
    if (!use || !use->supported)
        return false;
    const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    Reply<xcb_xkb_per_client_flags_reply_t> flags(static_cast<xcb_xkb_per_client_flags_reply_t*>(replyBefore(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0).sequence, deadline)));
    // The reply states what is now in force, so the flag must be both supported and set.
    return flags && (flags->supported & flag) && (flags->value & flag);
}

// Sends what Qt's own connection still holds (a closing menu's ungrab) and
// waits until the server has read it, so it is not taken for another client's grab.
void settleQtConnection()
{
    // Null when Qt runs on a platform other than X11; there is nothing to settle then.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* qt = x11 ? x11->connection() : nullptr;
    if (!qt || xcb_connection_has_error(qt))
        return;
    // The server handles one client's requests in order, so this reply proves that everything sent
    // earlier was read. The focus itself is of no interest.
    std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
}

} // namespace

XcbKeyboardGrabber::XcbKeyboardGrabber(QByteArray display, bool waylandSession, QObject* parent)
    : QObject(parent), m_display(std::move(display)), m_wayland(waylandSession)
{
}

XcbKeyboardGrabber::~XcbKeyboardGrabber()
{
    release();
}

// Judges by the settings alone and opens no connection, so grab() can still answer unavailable
// after this found no reason.
std::optional<QString> XcbKeyboardGrabber::unavailableReason()
{
    const QByteArray display = m_display.isEmpty() ? qgetenv("DISPLAY") : m_display;
    if (m_wayland || display.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keyboard locking is not available in this session"));
    return std::nullopt;
}

KeyboardGrabber::Grab XcbKeyboardGrabber::grab(Handler handler)
{
    // While the keyboard is held, a second call changes nothing: the first handler stays and the
    // new one is discarded.
    if (m_held.load())
        return Grab::grabbed;
    release(); // a reader the watchdog ended is joined first
    if (unavailableReason())
        return Grab::unavailable;
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), &screenNumber);
    // xcb_connect() returns an object even on failure, and that object must be disconnected too.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        qCInfo(lcKeyboardGrab) << "no X display to take the keyboard on";
        return Grab::unavailable;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    // Reached when the display names a screen number the server does not have.
    if (screens.rem == 0) {
        xcb_disconnect(c);
        return Grab::unavailable;
    }
    const xcb_window_t root = screens.data->root;
    // Shared by the XKB setup and the keyboard map; each grab attempt below gets a deadline of its
    // own.
    const QDeadlineTimer deadline(replyTimeoutMs);
    m_detectableRepeat = enableDetectableRepeat(c, deadline);
    std::set<quint8> escape = escapeKeycodes(c, deadline);
    settleQtConnection();

    std::uint8_t status = XCB_GRAB_STATUS_ALREADY_GRABBED;
    // Only a keyboard held by someone else is worth another try. One that stays busy costs 6 x 50
    // = 300 ms of sleep plus the round trips, all on the calling thread.
    for (int attempt = 0; attempt < busyAttempts; ++attempt) {
        const auto cookie = xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        Reply<xcb_grab_keyboard_reply_t> reply(
            static_cast<xcb_grab_keyboard_reply_t*>(replyBefore(c, cookie.sequence, QDeadlineTimer(replyTimeoutMs))));
        // A missing reply is turned into a status that is not success, so it ends as refused.
        status = reply ? reply->status : XCB_GRAB_STATUS_INVALID_TIME;
        if (status != XCB_GRAB_STATUS_ALREADY_GRABBED || !reply)
            break;
        QThread::msleep(busyRetryMs);
    }
    if (status != XCB_GRAB_STATUS_SUCCESS) {
        qCInfo(lcKeyboardGrab) << "keyboard refused, status" << status;
        xcb_disconnect(c);
        return Grab::refused;
    }
    // Non-blocking, so that a waker cannot stall in the write, and closed on exec, so that child
    // processes do not inherit it.
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) {
        xcb_disconnect(c);
        return Grab::refused;
    }
    {
        // Must be set before the thread starts, because readKeys() copies the descriptor once at
        // its beginning.
        const std::lock_guard<std::mutex> guard(m_wakeLock);
        m_wake = wake;
    }
    m_handler = std::move(handler);
    // Set before the thread starts, since the reader clears it when it ends. The other way round,
    // a reader that ended at once would leave it true.
    m_held = true;
    // From here the connection belongs to the reader, which disconnects it; this thread must not
    // touch it again.
    m_reader = std::thread([this, c, escape = std::move(escape), repeats = m_detectableRepeat]() mutable {
        readKeys(c, std::move(escape), repeats);
    });
    qCDebug(lcKeyboardGrab) << "keyboard grabbed; detectable repeat:" << m_detectableRepeat;
    return Grab::grabbed;
}

// The reader never reads the counter back, so a wake written before it reaches its poll still ends
// it. The lock keeps release() from closing the descriptor during the write.
void XcbKeyboardGrabber::wake()
{
    const std::lock_guard<std::mutex> guard(m_wakeLock);
    if (m_wake >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
    }
}

// Touches only the atomic counter and the guarded descriptor, never the thread object or the
// handler. The keyboard is free once the reader has disconnected, which can be after this returns.
void XcbKeyboardGrabber::releaseFromAnyThread()
{
    ++m_round;
    wake();
}

// The order matters: the descriptor is closed after the join because the reader still polls it,
// and a reused number would mislead it. With nothing held the steps do nothing harmful, so the
// call may be repeated.
void XcbKeyboardGrabber::release()
{
    ++m_round;
    wake();
    if (m_reader.joinable())
        m_reader.join();
    {
        const std::lock_guard<std::mutex> guard(m_wakeLock);
        if (m_wake >= 0)
            ::close(m_wake);
        m_wake = -1;
    }
    m_handler = nullptr;
}

// Runs on the reader thread. An event posted in round 4 is dropped if a release has made it 5 by
// the time the main thread gets to it.
void XcbKeyboardGrabber::deliver(const GrabbedKeyEvent& event)
{
    const quint64 round = m_round.load();
    QMetaObject::invokeMethod(
        this,
        [this, event, round] {
            if (round == m_round.load() && m_handler)
                m_handler(event);
        },
        Qt::QueuedConnection);
}

void XcbKeyboardGrabber::readKeys(xcb_connection_t* c, std::set<quint8> escapeKeys, bool detectableRepeat)
{
    int wakeFd = -1;
    {
        const std::lock_guard<std::mutex> guard(m_wakeLock);
        wakeFd = m_wake;
    }
    std::set<quint8> down;
    // Escape is recognised by its symbol before the position is consulted, so a key remapped to
    // Escape reports as Escape.
    const auto keyCodeOf = [&escapeKeys](quint8 keycode) -> quint32 {
        if (escapeKeys.count(keycode))
            return escapeKeyCode;
        return physical_keys::keyCodeForXKeycode(keycode).value_or(GrabbedKeyEvent::unknownKey);
    };
    bool running = true;
    while (running) {
        pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        // Looked at before any X events, so keys that arrived along with the wake are not
        // delivered.
        if (fds[1].revents)
            break;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
                const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
                bool pressed = type == XCB_KEY_PRESS;
                bool repeat = pressed && down.count(key->detail);
                // Looks only at events already taken from the socket. A release of key code 38 at
                // time 5000 followed by its press at 5000 becomes one repeated press; with the
                // press at 5030 both are delivered.
                if (!pressed && !detectableRepeat) {
                    // Without the server's help a held key repeats as a release and a press at one time.
                    xcb_generic_event_t* next = xcb_poll_for_queued_event(c);
                    const auto* press = reinterpret_cast<xcb_key_press_event_t*>(next);
                    if (next && (next->response_type & 0x7f) == XCB_KEY_PRESS && press->detail == key->detail
                        && press->time == key->time) {
                        pressed = true;
                        repeat = true;
                    } else if (next) {
                        // Not a repeat: both are delivered, in order.
                        down.erase(key->detail);
                        deliver({keyCodeOf(key->detail), false, false});
                        // The following event has already left xcb's queue, so it must be handled
                        // here or it would be lost.
                        const std::uint8_t nextType = next->response_type & 0x7f;
                        if (nextType == XCB_KEY_PRESS || nextType == XCB_KEY_RELEASE) {
                            const bool nextDown = nextType == XCB_KEY_PRESS;
                            const bool nextRepeat = nextDown && down.count(press->detail);
                            if (nextDown)
                                down.insert(press->detail);
                            else
                                down.erase(press->detail);
                            deliver({keyCodeOf(press->detail), nextDown, nextRepeat});
                        }
                        std::free(next);
                        std::free(event);
                        continue;
                    }
                    std::free(next);
                }
                if (pressed)
                    down.insert(key->detail);
                else
                    down.erase(key->detail);
                deliver({keyCodeOf(key->detail), pressed, repeat});
            }
            std::free(event);
        }
        // A broken socket would make the poll return at once every time.
        if (xcb_connection_has_error(c))
            running = false;
    }
    // Closing the connection ends the grab, whatever state the server is in.
    xcb_disconnect(c);
    // Cleared last: whoever sees false knows that the connection is closed.
    m_held = false;
}

} // namespace quorvel
