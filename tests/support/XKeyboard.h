#pragma once

// Keys for any text typed into a virtual display. xdotool types a character
// that no key gives by binding it to a spare key for that one keystroke and
// unbinding it right after: a program slowed down by a loaded machine reads
// the new layout only once the key was unbound again, and the character is
// lost. bindKeysFor() gives each such character a key of its own for the
// display's life before xdotool types it, so every keystroke finds its key.
// Header-only; a test that calls it links xcb.

#include <QSet>
#include <QString>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace quorvel::test {

// The keysym of a character: Latin-1 is its own keysym, the rest are Unicode keysyms.
inline xcb_keysym_t keysymOf(char32_t character)
{
    return (character >= 0x20 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff)
        ? xcb_keysym_t(character)
        : xcb_keysym_t(0x01000000 | character);
}

// Binds every character of `text` that no key of `display` gives to a spare
// key (one with no symbols), both with and without Shift. False when the
// display cannot be reached or has too few spare keys.
inline bool bindKeysFor(const QString& display, const QString& text)
{
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_keycode_t first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t* mapping =
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, first, count), nullptr);
    if (!mapping) {
        xcb_disconnect(connection);
        return false;
    }
    const int perKey = mapping->keysyms_per_keycode;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    QSet<xcb_keysym_t> present;
    std::vector<xcb_keycode_t> spare;
    for (int key = 0; key < count; ++key) {
        bool empty = true;
        for (int level = 0; level < perKey; ++level) {
            if (const xcb_keysym_t keysym = keysyms[key * perKey + level]) {
                present.insert(keysym);
                empty = false;
            }
        }
        if (empty)
            spare.push_back(xcb_keycode_t(first + key));
    }
    std::free(mapping);
    bool bound = true;
    for (const char32_t character : text.toUcs4()) {
        const xcb_keysym_t keysym = keysymOf(character);
        if (present.contains(keysym))
            continue;
        if (spare.empty()) {
            bound = false;
            break;
        }
        const xcb_keysym_t both[2] = {keysym, keysym};
        const xcb_void_cookie_t done = xcb_change_keyboard_mapping_checked(connection, 1, spare.back(), 2, both);
        spare.pop_back();
        if (xcb_generic_error_t* error = xcb_request_check(connection, done)) {
            std::free(error);
            bound = false;
            break;
        }
        present.insert(keysym);
    }
    xcb_disconnect(connection);
    return bound;
}

} // namespace quorvel::test
