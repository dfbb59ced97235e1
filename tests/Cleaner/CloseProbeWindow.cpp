// A window for the quit tests: it names its process (_NET_WM_PID), accepts
// WM_DELETE_WINDOW, and either closes when asked ("close") or ignores the
// request ("ignore"). Prints "ready" once mapped; prints "asked" on every
// close request it receives. A second argument "busy" keeps it spinning on
// its event queue instead of sleeping on it, so it ranks among the busiest
// processes.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// Makes a full round trip to the X server for each name, so the caller may use the atom at once. A
// failed request gives XCB_ATOM_NONE instead of stopping the program.
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    // The 0 means "not only if it exists", so a name the server has never seen is created. The
    // length is passed without the terminating null.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    // xcb hands the reply over to the caller, who must free it. After a failure it is null, which
    // free accepts.
    std::free(reply);
    return atom;
}

} // namespace

int main(int argc, char** argv)
{
    const bool closes = argc > 1 && std::strcmp(argv[1], "close") == 0;
    const bool busy = argc > 2 && std::strcmp(argv[2], "busy") == 0;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even when it fails, so the error state has to be asked for.
    // Exit code 2 means no display, as against 1 for a connection lost later.
    if (xcb_connection_has_error(connection))
        return 2;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The iterator starts at screen 0 and has no random access, so it is stepped as many times as
    // the number from the display name.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    xcb_screen_t* screen = screens.data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 10, 10, 120, 80, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const xcb_atom_t protocols = atomNamed(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atomNamed(connection, "WM_DELETE_WINDOW");
    const xcb_atom_t pidAtom = atomNamed(connection, "_NET_WM_PID");
    const uint32_t pid = static_cast<uint32_t>(::getpid());
    // Both properties are set before the window is mapped, so a window manager that reads them on
    // mapping finds them complete.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, protocols, XCB_ATOM_ATOM, 32, 1, &deleteWindow);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, pidAtom, XCB_ATOM_CARDINAL, 32, 1, &pid);
    const char title[] = "Probe";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof title - 1, title);
    // WM_CLASS is two null-terminated strings in a row. sizeof counts both nulls, 5 + 1 + 5 + 1 =
    // 12 bytes, while the title above leaves its null out and sends 5.
    const char windowClass[] = "probe\0Probe";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof windowClass, windowClass);
    xcb_map_window(connection, window);
    // Requests wait in a local buffer. Without the flush, "ready" could be printed before the
    // server had been sent the window.
    xcb_flush(connection);
    std::printf("ready\n");
    // On a pipe stdout is block buffered, so a waiting parent would not see the line until exit.
    std::fflush(stdout);
    // Returns an event the caller must free, or null once the connection is broken, in both modes.
    const auto next = [&]() -> xcb_generic_event_t* {
        if (!busy)
            return xcb_wait_for_event(connection);
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection))
                return event;
            // A null from polling means either an empty queue or a dead connection. Without this
            // check the busy loop would spin for good after the server goes away.
            if (xcb_connection_has_error(connection))
                return nullptr;
        }
    };
    while (xcb_generic_event_t* event = next()) {
        // The top bit marks events sent by another client, as close requests are, and must be
        // masked off before comparing the type.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            if (message->type == protocols && message->data.data32[0] == deleteWindow) {
                std::printf("asked\n");
                std::fflush(stdout);
                if (closes) {
                    // Returning here skips the free at the end of the loop, so the event is
                    // released first.
                    std::free(event);
                    xcb_disconnect(connection);
                    return 0;
                }
            }
        }
        std::free(event);
    }
    // Reached only when the connection is lost, since a close that is obeyed returns 0 above.
    return 1;
}
