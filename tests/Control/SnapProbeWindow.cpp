// A window for the window-snapping tests: titled, of a given place and size,
// naming a process of the test's choice (_NET_WM_PID), and optionally the
// desktop's own background (_NET_WM_WINDOW_TYPE_DESKTOP). Prints "ready"
// once mapped, then waits until it is ended.
//
//   snap_probe_window TITLE X Y WIDTH HEIGHT [PID] [desktop]
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Asks the server for an atom and waits for the answer, one round trip per call. The 0 lets the
// server create a name it doesn't know yet. On an error the result is XCB_ATOM_NONE.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    // The reply belongs to the caller and was allocated with malloc. Freeing null after an error
    // is harmless.
    std::free(reply);
    return atom;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6)
        return 2;
    const char* title = argv[1];
    const auto x = static_cast<int16_t>(std::atoi(argv[2]));
    const auto y = static_cast<int16_t>(std::atoi(argv[3]));
    const auto width = static_cast<uint16_t>(std::atoi(argv[4]));
    const auto height = static_cast<uint16_t>(std::atoi(argv[5]));
    const auto pid = static_cast<uint32_t>(argc > 6 ? std::atol(argv[6]) : ::getpid());
    // The arguments are positional, so "desktop" is recognised only after an explicit PID.
    const bool desktop = argc > 7 && std::strcmp(argv[7], "desktop") == 0;

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for
    // instead of comparing with null.
    if (xcb_connection_has_error(connection))
        return 2;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The screens can only be reached by stepping: the display name's screen number says how many
    // to pass over.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    xcb_screen_t* screen = screens.data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t background[] = {screen->white_pixel};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, x, y, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, background);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atomNamed(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL,
                        32, 1, &pid);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(std::strlen(title)), title);
    const char windowClass[] = "snapprobe\0SnapProbe";
    // WM_CLASS is two strings, each ended by a NUL. sizeof counts both with their ends, 20 bytes,
    // where strlen would stop after the first 9.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof windowClass, windowClass);
    // Placed where asked, not where the window manager would like.
    const uint32_t hints[18] = {1 | 2 | 4 | 8, static_cast<uint32_t>(x), static_cast<uint32_t>(y), width, height};
    // The property is 18 values of 32 bits; those not listed in the array are zero.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        18, hints);
    // Set before mapping, because window managers look at the type when the window appears.
    if (desktop) {
        const xcb_atom_t type = atomNamed(connection, "_NET_WM_WINDOW_TYPE_DESKTOP");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atomNamed(connection, "_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &type);
    }
    xcb_map_window(connection, window);
    // Requests are buffered until here. Without the flush "ready" could be read before the server
    // knows of the window.
    xcb_flush(connection);
    std::printf("ready\n");
    // Into a pipe stdout is buffered in full, and the loop below would keep the word back while
    // the test waits for it.
    std::fflush(stdout);
    // Blocks without using the processor. A null event means the connection broke, which ends the
    // program once the server goes away.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
