/*
 * Builds a front-to-back list of window rectangles by asking the X server over a connection object
 * local to the call. The window manager's stacking list is the first source, and the root's
 * children serve when that list is empty or cannot be read. Either way the ids arrive bottom-most
 * first, pass through viewableFrame, which drops those that cannot be seen, and the result is
 * reversed at the end. A window that fails to answer is skipped and the rest are still returned.
 */
#include "QuorvelKit/Platform/Linux/X11/X11WindowStack.h"

#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>

namespace quorvel {
namespace {

constexpr int windowStackReplyTimeoutMs = 500;

template <typename T>
using XReply = XcbDisplayConnection::Reply<T>;

// The window's rectangle in root coordinates, when it is mapped and viewable.
std::optional<QRect> viewableFrame(XcbDisplayConnection& display, xcb_window_t window, bool skipOverrideRedirect)
{
    // The three requests go out before the first wait, so a window costs about one round trip
    // instead of three, and one deadline covers them together.
    xcb_connection_t* c = display.get();
    const qint64 deadline = display.replyDeadline();
    const auto attributesCookie = xcb_get_window_attributes(c, window);
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto translateCookie = xcb_translate_coordinates(c, window, display.root(), 0, 0);
    XReply<xcb_get_window_attributes_reply_t> attributes(
        static_cast<xcb_get_window_attributes_reply_t*>(display.replyBefore(attributesCookie.sequence, deadline)));
    XReply<xcb_get_geometry_reply_t> geometry(
        static_cast<xcb_get_geometry_reply_t*>(display.replyBefore(geometryCookie.sequence, deadline)));
    XReply<xcb_translate_coordinates_reply_t> origin(
        static_cast<xcb_translate_coordinates_reply_t*>(display.replyBefore(translateCookie.sequence, deadline)));
    // A window may be destroyed after it was listed; its requests then fail and it is left out.
    if (!attributes || !geometry || !origin)
        return std::nullopt;
    // Viewable means that the window and its ancestors are mapped, so a minimized window drops
    // out. Input-only windows have no pixels to show.
    if (attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
        return std::nullopt;
    if (skipOverrideRedirect && attributes->override_redirect)
        return std::nullopt;
    // The position comes from translating the window's own 0, 0 to the root: under a reparenting
    // window manager the geometry's x and y are relative to the frame window.
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

QList<xcb_window_t> windowList(XcbDisplayConnection& display, xcb_atom_t property)
{
    if (property == XCB_ATOM_NONE)
        return {};
    // The length is counted in 32-bit units, so up to 65536 ids are read.
    const auto cookie = xcb_get_property(display.get(), 0, display.root(), property, XCB_ATOM_WINDOW, 0, 1 << 16);
    XReply<xcb_get_property_reply_t> reply(
        static_cast<xcb_get_property_reply_t*>(display.replyBefore(cookie.sequence, display.replyDeadline())));
    // A property that does not exist answers with format 0 and ends here too.
    if (!reply || reply->format != 32)
        return {};
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: 12 bytes hold 3 ids.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return QList<xcb_window_t>(ids, ids + count);
}

// left, right, top, bottom
std::array<int, 4> frameExtents(XcbDisplayConnection& display, xcb_window_t window, xcb_atom_t property)
{
    if (property == XCB_ATOM_NONE)
        return {0, 0, 0, 0};
    const auto cookie = xcb_get_property(display.get(), 0, window, property, XCB_ATOM_CARDINAL, 0, 4);
    XReply<xcb_get_property_reply_t> reply(
        static_cast<xcb_get_property_reply_t*>(display.replyBefore(cookie.sequence, display.replyDeadline())));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16)
        return {0, 0, 0, 0};
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // Clients can write anything here. The cap is applied while the value is unsigned, so
    // 4294967295 becomes 512 and not -1.
    auto sane = [](quint32 v) { return static_cast<int>(std::min<quint32>(v, 512)); };
    return {sane(values[0]), sane(values[1]), sane(values[2]), sane(values[3])};
}

} // namespace

QList<QRect> x11VisibleWindowFrames()
{
    XcbDisplayConnection display(windowStackReplyTimeoutMs);
    if (!display.ensureConnected())
        return {};
    const qint64 deadline = display.replyDeadline();
    const xcb_atom_t stackingAtom = display.internAtom("_NET_CLIENT_LIST_STACKING", deadline);
    const xcb_atom_t extentsAtom = display.internAtom("_NET_FRAME_EXTENTS", deadline);

    QList<QRect> frames; // bottom-most first while gathering
    const QList<xcb_window_t> clients = windowList(display, stackingAtom);
    if (!clients.isEmpty()) {
        for (xcb_window_t client : clients) {
            const auto frame = viewableFrame(display, client, false);
            if (!frame)
                continue;
            const auto [left, right, top, bottom] = frameExtents(display, client, extentsAtom);
            // A client at 100, 100 of 800x600 with extents 2, 2, 30, 2 becomes 98, 70 of 804x632.
            frames.append(frame->adjusted(-left, -top, right, bottom));
        }
    } else {
        const auto cookie = xcb_query_tree(display.get(), display.root());
        XReply<xcb_query_tree_reply_t> tree(
            static_cast<xcb_query_tree_reply_t*>(display.replyBefore(cookie.sequence, display.replyDeadline())));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            const int count = xcb_query_tree_children_length(tree.get());
            // The server lists children bottom to top, the same order as the stacking list, so one
            // reversal serves both branches. Override-redirect windows are tested for only here,
            // as the tree holds them beside ordinary windows.
            for (int i = 0; i < count; ++i)
                if (const auto frame = viewableFrame(display, children[i], true))
                    frames.append(*frame);
        }
    }
    std::reverse(frames.begin(), frames.end());
    return frames;
}

} // namespace quorvel
