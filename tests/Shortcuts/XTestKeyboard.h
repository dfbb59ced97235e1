#pragma once

// Other clients of a test's X server: one types through XTest, as a user's
// keyboard would, and grabs keys itself, as another program would; another
// is a window with the keyboard focus that counts the keys it gets.
#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace quorvel::test {

class XTestKeyboard {
public:
    // X key codes of a US keyboard on an evdev-numbered server.
    static constexpr std::uint8_t control = 37, alt = 64, shift = 50, super = 133, capsLock = 66, numLock = 77;

    explicit XTestKeyboard(const QByteArray& display) : m_c(xcb_connect(display.constData(), nullptr))
    {
        if (!xcb_connection_has_error(m_c))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~XTestKeyboard() { xcb_disconnect(m_c); }
    XTestKeyboard(const XTestKeyboard&) = delete;
    XTestKeyboard& operator=(const XTestKeyboard&) = delete;

    bool connected() const { return m_root != 0; }

    // Holds the modifiers, taps the key, lets the modifiers go.
    void chord(const QList<std::uint8_t>& modifiers, std::uint8_t key)
    {
        for (std::uint8_t m : modifiers)
            send(XCB_KEY_PRESS, m);
        send(XCB_KEY_PRESS, key);
        send(XCB_KEY_RELEASE, key);
        for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
            send(XCB_KEY_RELEASE, *it);
        sync();
    }
    void tap(std::uint8_t key) { chord({}, key); }

    // Grabs a key as another program; false when the server refused.
    bool grab(std::uint16_t modifiers, std::uint8_t key)
    {
        xcb_generic_error_t* error = xcb_request_check(
            m_c, xcb_grab_key_checked(m_c, 1, m_root, modifiers, key, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }

    // Gives `keycode` another symbol: every client hears of a new keyboard map.
    void remap(std::uint8_t keycode, std::uint32_t keysym)
    {
        xcb_change_keyboard_mapping(m_c, 1, keycode, 1, &keysym);
        sync();
    }

private:
    void send(std::uint8_t type, std::uint8_t key) { xcb_test_fake_input(m_c, type, key, XCB_CURRENT_TIME, m_root, 0, 0, 0); }
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
};

// A window of another client with the keyboard focus, counting the key presses it gets.
class FocusedWindow {
public:
    explicit FocusedWindow(const QByteArray& display) : m_c(xcb_connect(display.constData(), nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        const std::uint32_t values[] = {1, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_EXPOSURE};
        // Left alone by the window manager, so it keeps the focus it is given.
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                          values);
        xcb_map_window(m_c, m_window);
        sync();
        focus();
    }
    ~FocusedWindow() { xcb_disconnect(m_c); }
    FocusedWindow(const FocusedWindow&) = delete;
    FocusedWindow& operator=(const FocusedWindow&) = delete;

    void focus()
    {
        xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        sync();
    }
    // Presses of `key` (of any key: 0) received so far: after a round trip,
    // so every key the server sent before it is counted.
    int presses(std::uint8_t key = 0)
    {
        sync();
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS)
                m_pressed.append(reinterpret_cast<xcb_key_press_event_t*>(event)->detail);
            std::free(event);
        }
        return key == 0 ? static_cast<int>(m_pressed.size()) : static_cast<int>(m_pressed.count(key));
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c;
    xcb_window_t m_window = 0;
    QList<std::uint8_t> m_pressed;
};

} // namespace quorvel::test
