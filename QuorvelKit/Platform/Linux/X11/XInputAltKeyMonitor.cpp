/*
 * Follows the Alt keys by keeping the set of Alt keycodes that are down and calling the handler
 * when that set turns empty or stops being empty. start opens the connection, selects raw key
 * events, loads the Alt keycodes and seeds the set from the keys already pressed. From then on a
 * socket notifier drives readEvents, which passes key events to setDown and reloads the keycodes
 * when the keyboard map changes. stop takes this down again and also serves as the cleanup for a
 * connection that failed halfway.
 */
#include "QuorvelKit/Platform/Linux/X11/XInputAltKeyMonitor.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <memory>

Q_LOGGING_CATEGORY(lcAltKey, "quorvel.platform.altkey")

namespace quorvel {
namespace {

// These are keysyms, matched against the keyboard map; the keycodes that produce them depend on
// the server's map.
constexpr xcb_keysym_t altLeft = 0xffe9;
constexpr xcb_keysym_t altRight = 0xffea;

// xcb hands out replies allocated with malloc, so they must be released with free, not delete. A
// null reply is fine.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

// The input extension's opcode when the server speaks XInput 2.0 or later; 0 otherwise.
quint8 inputExtension(xcb_connection_t* c)
{
    // 0 can stand for "not usable" because the X protocol gives extensions major opcodes from 128
    // up. The extension data belongs to the connection and must not be freed.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_input_id);
    if (!extension || !extension->present)
        return 0;
    auto version = owned(xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 0), nullptr));
    if (!version || version->major_version < 2)
        return 0;
    return extension->major_opcode;
}

} // namespace

XInputAltKeyMonitor::XInputAltKeyMonitor(QObject* parent) : QObject(parent) {}

XInputAltKeyMonitor::~XInputAltKeyMonitor()
{
    stop();
}

// The outer optional tells whether the check has run, the inner one holds the reason. The answer
// is kept for the life of the object, so a later change of the session goes unnoticed.
std::optional<QString> XInputAltKeyMonitor::unavailableReason() const
{
    if (m_unavailable)
        return *m_unavailable;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        m_unavailable = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This session does not tell a program when Alt is held, so "
                                                             "pins cannot let clicks through here."));
        return *m_unavailable;
    }
    // A short-lived connection just for this check; m_connection stays null, which start relies on
    // to tell that nothing is being watched.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool speaksInput2 = c && !xcb_connection_has_error(c) && inputExtension(c) != 0;
    if (c)
        xcb_disconnect(c);
    // Stores an empty inner optional, meaning "checked and available". Assigning std::nullopt
    // would clear the outer one instead and leave nothing for the return below to read.
    if (speaksInput2)
        m_unavailable = std::optional<QString>();
    else
        m_unavailable = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The X server does not tell a program when Alt is held "
                                                             "(no XInput 2), so pins cannot let clicks through here."));
    return *m_unavailable;
}

bool XInputAltKeyMonitor::connectToDisplay()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (!m_connection || xcb_connection_has_error(m_connection)) {
        // stop also releases a connection object that is in error and leaves m_connection null, so
        // start can be tried again.
        stop();
        return false;
    }
    m_inputOpcode = inputExtension(m_connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (m_inputOpcode == 0 || screens.rem == 0) {
        stop();
        return false;
    }
    // Raw key events of every device: a key pressed on any keyboard (the
    // test server's XTest device too) reaches the root whoever has the focus.
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } mask{};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL;
    // The length counts 32-bit words, and the server reads the mask from directly behind the
    // header, hence the struct that keeps the two together.
    mask.head.mask_len = 1;
    mask.bits = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE;
    xcb_input_xi_select_events(m_connection, screens.data->root, 1, &mask.head);
    // The keycodes must be loaded first: readPressedKeys looks only at keys in that set.
    readAltKeycodes();
    readPressedKeys();
    xcb_flush(m_connection);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &XInputAltKeyMonitor::readEvents);
    return true;
}

void XInputAltKeyMonitor::readAltKeycodes()
{
    m_altKeycodes.clear();
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    // Keycodes lie between 8 and 255, so the count is at most 248 and fits the request's 8-bit
    // field.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = owned(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, std::uint8_t(count)), nullptr));
    if (!map || map->keysyms_per_keycode == 0)
        return;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map.get());
    const int length = xcb_get_keyboard_mapping_keysyms_length(map.get());
    // The map is a flat table with keysyms_per_keycode entries for each key. With 7 per key and a
    // minimum keycode of 8, index 393 belongs to keycode 8 + 393 / 7 = 64.
    for (int i = 0; i < length; ++i)
        if (symbols[i] == altLeft || symbols[i] == altRight)
            m_altKeycodes.insert(quint32(setup->min_keycode + i / map->keysyms_per_keycode));
}

void XInputAltKeyMonitor::readPressedKeys()
{
    auto keys = owned(xcb_query_keymap_reply(m_connection, xcb_query_keymap(m_connection), nullptr));
    if (!keys)
        return;
    // The reply is a bitmap of 32 bytes, one bit per keycode: 64 is bit 0 of byte 8. The bound
    // keeps the index inside those bytes.
    for (const quint32 keycode : std::as_const(m_altKeycodes))
        if (keycode < 256 && (keys->keys[keycode / 8] >> (keycode % 8)) & 1)
            m_down.insert(keycode);
}

void XInputAltKeyMonitor::start()
{
    if (m_connection || unavailableReason())
        return;
    const bool wasHeld = isHeld();
    if (!connectToDisplay()) {
        qCDebug(lcAltKey) << "the Alt keys cannot be watched";
        return;
    }
    qCDebug(lcAltKey) << "watching the Alt keys:" << m_altKeycodes.size() << "keys";
    // An Alt key already down when watching starts brings no press event, so the handler hears of
    // it here.
    if (isHeld() != wasHeld && m_handler)
        m_handler(isHeld());
}

void XInputAltKeyMonitor::stop()
{
    // The notifier goes before the connection, because xcb_disconnect closes the descriptor it
    // watches. The handler is not called from here; a caller that needs to report a release must
    // compare isHeld beforehand, as readEvents does.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_down.clear();
}

void XInputAltKeyMonitor::setDown(quint32 keycode, bool down)
{
    if (!m_altKeycodes.contains(keycode))
        return;
    // Only the change of the whole set is reported. Left down gives true, right down and left up
    // give nothing, and right up gives false.
    const bool before = isHeld();
    if (down)
        m_down.insert(keycode);
    else
        m_down.remove(keycode);
    if (isHeld() != before) {
        qCDebug(lcAltKey) << "Alt" << (isHeld() ? "held" : "released");
        if (m_handler)
            m_handler(isHeld());
    }
}

void XInputAltKeyMonitor::readEvents()
{
    if (!m_connection)
        return;
    if (xcb_connection_has_error(m_connection)) {
        // The display went away: nothing is held any more.
        const bool wasHeld = isHeld();
        stop();
        if (wasHeld && m_handler)
            m_handler(false);
        return;
    }
    // The handler run from setDown may call stop, which nulls m_connection; the condition is
    // tested again before each poll for that reason.
    while (m_connection) {
        xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
        if (!event)
            break;
        // The top bit only marks events sent by another client and is masked off.
        const quint8 type = event->response_type & 0x7f;
        if (type == XCB_GE_GENERIC) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            // Generic events are shared among extensions, so the event type means something only
            // once the opcode matches.
            if (generic->extension == m_inputOpcode
                && (generic->event_type == XCB_INPUT_RAW_KEY_PRESS || generic->event_type == XCB_INPUT_RAW_KEY_RELEASE)) {
                const auto* key = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(event);
                setDown(key->detail, generic->event_type == XCB_INPUT_RAW_KEY_PRESS);
            }
        } else if (type == XCB_MAPPING_NOTIFY) {
            const auto* mapping = reinterpret_cast<const xcb_mapping_notify_event_t*>(event);
            if (mapping->request == XCB_MAPPING_KEYBOARD)
                readAltKeycodes();
        }
        std::free(event);
    }
}

} // namespace quorvel
