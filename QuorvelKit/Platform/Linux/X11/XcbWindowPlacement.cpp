/*
 * Finds, measures and moves other clients' windows by talking to the X server and the window
 * manager. Public methods go through connect() first; it brings up the connection and the atoms in
 * m_atoms, which the private helpers use without checking. Reads send their questions together
 * where they can and collect the answers against a shared deadline, so a missing answer turns into
 * an empty list or no result. restore() and place() send requests and return without waiting for
 * the window manager to act.
 */
#include "QuorvelKit/Platform/Linux/X11/XcbWindowPlacement.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <deque>

namespace quorvel {

namespace {

using Connection = XcbDisplayConnection;

// _NET_MOVERESIZE_WINDOW's first value: static gravity (the position is the
// client's own), x, y, width and height given, asked for by the user's tool.
constexpr std::uint32_t moveResizeFlags = 10 | (0xF << 8) | (2 << 12);
// _NET_WM_STATE's actions, and the source of a request the user made.
constexpr std::uint32_t stateRemove = 0;
constexpr std::uint32_t sourceUser = 2;
// How far below a top-level window its client is looked for, and among how many windows.
constexpr int clientSearchDepth = 4;
// Each window looked at costs a round trip, so this bounds the search under a frame with many
// children.
constexpr int clientSearchWindows = 64;

// Copies the values out, so the list outlives the reply. A missing reply, an unset property
// (format 0) and one with 8-bit or 16-bit items all give an empty list.
QList<std::uint32_t> valuesOf(const xcb_get_property_reply_t* reply)
{
    QList<std::uint32_t> out;
    if (!reply || reply->format != 32)
        return out;
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    // The length is in bytes: four frame extents arrive as 16 bytes and give a count of 4.
    const int count = xcb_get_property_value_length(reply) / 4;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(data[i]);
    return out;
}

QString needsX11()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Window snapping needs an X11 session"));
}

QString needsWindowManager()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Window snapping needs a window manager that follows the freedesktop "
                                                "window manager standard (EWMH)"));
}

} // namespace

struct XcbWindowPlacement::Atoms {
    xcb_atom_t supported = 0, supportingCheck = 0, activeWindow = 0, moveResize = 0, frameExtents = 0,
               gtkFrameExtents = 0, pid = 0, state = 0, maximizedVert = 0, maximizedHorz = 0, fullscreen = 0,
               type = 0, typeDesktop = 0, typeDock = 0, clientList = 0, strut = 0, strutPartial = 0, wmState = 0,
               compositor = 0;
};

XcbWindowPlacement::XcbWindowPlacement(bool isWaylandSession, QByteArray display, int replyTimeoutMs)
    : m_isWaylandSession(isWaylandSession), m_x(replyTimeoutMs, std::move(display))
{
}

// Defined where Atoms is complete, which unique_ptr needs to delete it.
XcbWindowPlacement::~XcbWindowPlacement() = default;

// True means that m_atoms is set, which the private helpers rely on. A lost server is tried again
// by a later call.
bool XcbWindowPlacement::connect()
{
    if (m_isWaylandSession)
        return false;
    // Atoms are numbers handed out by one server, so they are thrown away with the connection they
    // came from.
    if (m_x.failed()) {
        m_x.drop();
        m_atoms.reset();
    }
    bool fresh = false;
    if (!m_x.ensureConnected(&fresh))
        return false;
    if (!fresh && m_atoms)
        return true;
    xcb_connection_t* c = m_x.get();
    // The order here is that of the indices below: a name added in the middle shifts each atom
    // after it, so both places must change together.
    const char* names[] = {"_NET_SUPPORTED",
                           "_NET_SUPPORTING_WM_CHECK",
                           "_NET_ACTIVE_WINDOW",
                           "_NET_MOVERESIZE_WINDOW",
                           "_NET_FRAME_EXTENTS",
                           "_GTK_FRAME_EXTENTS",
                           "_NET_WM_PID",
                           "_NET_WM_STATE",
                           "_NET_WM_STATE_MAXIMIZED_VERT",
                           "_NET_WM_STATE_MAXIMIZED_HORZ",
                           "_NET_WM_STATE_FULLSCREEN",
                           "_NET_WM_WINDOW_TYPE",
                           "_NET_WM_WINDOW_TYPE_DESKTOP",
                           "_NET_WM_WINDOW_TYPE_DOCK",
                           "_NET_CLIENT_LIST",
                           "_NET_WM_STRUT",
                           "_NET_WM_STRUT_PARTIAL",
                           "WM_STATE",
                           "_NET_WM_CM_S0"};
    constexpr int count = sizeof names / sizeof names[0];
    // Asked all at once: one round trip.
    xcb_intern_atom_cookie_t cookies[count];
    // The 0 has the server create a name it does not know, so having an atom does not show that
    // the window manager supports the feature; supported() tells that.
    for (int i = 0; i < count; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    const xcb_randr_query_version_cookie_t randr = xcb_randr_query_version(c, 1, 5);
    const qint64 deadline = m_x.replyDeadline();
    xcb_atom_t atoms[count] = {};
    for (int i = 0; i < count; ++i) {
        Connection::Reply<xcb_intern_atom_reply_t> reply(
            static_cast<xcb_intern_atom_reply_t*>(m_x.replyBefore(cookies[i].sequence, deadline)));
        atoms[i] = reply ? reply->atom : XCB_ATOM_NONE;
    }
    // Monitors (RandR 1.5) are answered only to a client that asked for that version.
    std::free(m_x.replyBefore(randr.sequence, deadline));
    // Checked before m_atoms is set, so a lookup cut short by a lost server is not kept.
    if (m_x.failed())
        return false;
    auto a = std::make_unique<Atoms>();
    a->supported = atoms[0];
    a->supportingCheck = atoms[1];
    a->activeWindow = atoms[2];
    a->moveResize = atoms[3];
    a->frameExtents = atoms[4];
    a->gtkFrameExtents = atoms[5];
    a->pid = atoms[6];
    a->state = atoms[7];
    a->maximizedVert = atoms[8];
    a->maximizedHorz = atoms[9];
    a->fullscreen = atoms[10];
    a->type = atoms[11];
    a->typeDesktop = atoms[12];
    a->typeDock = atoms[13];
    a->clientList = atoms[14];
    a->strut = atoms[15];
    a->strutPartial = atoms[16];
    a->wmState = atoms[17];
    a->compositor = atoms[18];
    m_atoms = std::move(a);
    return true;
}

// Here maxLongs counts 32-bit units, and a longer value is cut there. Each call is a round trip of
// its own, which is why describe() and monitors() send their questions themselves.
QList<std::uint32_t> XcbWindowPlacement::cardinals(std::uint32_t window, std::uint32_t property, std::uint32_t maxLongs)
{
    if (property == XCB_ATOM_NONE)
        return {};
    const auto cookie = xcb_get_property(m_x.get(), 0, window, property, XCB_ATOM_ANY, 0, maxLongs);
    Connection::Reply<xcb_get_property_reply_t> reply(
        static_cast<xcb_get_property_reply_t*>(m_x.replyBefore(cookie.sequence, m_x.replyDeadline())));
    return valuesOf(reply.get());
}

QList<std::uint32_t> XcbWindowPlacement::supported()
{
    // The manager names its check window on the root and on the window
    // itself; a stale name left by one that went away is not believed.
    const QList<std::uint32_t> check = cardinals(m_x.root(), m_atoms->supportingCheck, 1);
    if (check.isEmpty() || check.first() == XCB_NONE)
        return {};
    // If the root names window 0x400001, that window must carry the same property with the value
    // 0x400001. A destroyed window gives an empty list, which differs from the one-element list
    // and so counts as no manager.
    if (cardinals(check.first(), m_atoms->supportingCheck, 1) != check)
        return {};
    return cardinals(m_x.root(), m_atoms->supported, 1024);
}

std::optional<QString> XcbWindowPlacement::unavailableReason()
{
    if (!connect())
        return needsX11();
    const QList<std::uint32_t> atoms = supported();
    if (!atoms.contains(m_atoms->activeWindow) || !atoms.contains(m_atoms->frameExtents))
        return needsWindowManager();
    return std::nullopt;
}

bool XcbWindowPlacement::hasMoveResizeRequest()
{
    // The order matters: supported() reads m_atoms, which is there only once connect() has
    // succeeded.
    return connect() && supported().contains(m_atoms->moveResize);
}

// Needs a successful connect() before it. Gives no result when the window is gone, while a missing
// property only leaves its own part of the description unset.
std::optional<PlacedWindow> XcbWindowPlacement::describe(std::uint32_t window)
{
    if (window == XCB_NONE)
        return std::nullopt;
    xcb_connection_t* c = m_x.get();
    const Atoms& a = *m_atoms;
    // Every question first, then the answers: one round trip.
    const auto geometry = xcb_get_geometry(c, window);
    // The geometry's own x and y are relative to the parent, which may be the manager's frame. The
    // window's point (0, 0) translated to the root gives its position on the desktop.
    const auto origin = xcb_translate_coordinates(c, window, m_x.root(), 0, 0);
    const auto manager = xcb_get_property(c, 0, window, a.frameExtents, XCB_ATOM_CARDINAL, 0, 4);
    const auto toolkit = xcb_get_property(c, 0, window, a.gtkFrameExtents, XCB_ATOM_CARDINAL, 0, 4);
    const auto pid = xcb_get_property(c, 0, window, a.pid, XCB_ATOM_CARDINAL, 0, 1);
    const auto state = xcb_get_property(c, 0, window, a.state, XCB_ATOM_ATOM, 0, 32);
    const auto type = xcb_get_property(c, 0, window, a.type, XCB_ATOM_ATOM, 0, 32);
    const qint64 deadline = m_x.replyDeadline();
    const auto property = [&](xcb_get_property_cookie_t cookie) {
        Connection::Reply<xcb_get_property_reply_t> reply(
            static_cast<xcb_get_property_reply_t*>(m_x.replyBefore(cookie.sequence, deadline)));
        return valuesOf(reply.get());
    };
    Connection::Reply<xcb_get_geometry_reply_t> g(
        static_cast<xcb_get_geometry_reply_t*>(m_x.replyBefore(geometry.sequence, deadline)));
    Connection::Reply<xcb_translate_coordinates_reply_t> o(
        static_cast<xcb_translate_coordinates_reply_t*>(m_x.replyBefore(origin.sequence, deadline)));
    const QList<std::uint32_t> managerExtents = property(manager);
    const QList<std::uint32_t> toolkitExtents = property(toolkit);
    const QList<std::uint32_t> pidValue = property(pid);
    const QList<std::uint32_t> states = property(state);
    const QList<std::uint32_t> types = property(type);
    // Tested only after every answer has been collected, so an early return leaves none of them
    // queued in the connection.
    if (!g || !o)
        return std::nullopt;

    PlacedWindow out;
    out.id = window;
    if (!pidValue.isEmpty() && pidValue.first() > 0)
        out.pid = pidValue.first();
    const QRect client(o->dst_x, o->dst_y, g->width, g->height);
    // The manager's extents go first and the toolkit's second, as in place(). The former are
    // borders around the client, the latter shadow margins inside the client's own window.
    out.frame = ewmh::visibleFrame(client, ewmh::FrameExtents::fromValues(managerExtents),
                                   ewmh::FrameExtents::fromValues(toolkitExtents));
    // One direction is enough: a window maximized only vertically counts too, as does a
    // full-screen one. These are the three states that restore() removes.
    out.isMaximized = states.contains(a.maximizedVert) || states.contains(a.maximizedHorz) || states.contains(a.fullscreen);
    out.isDesktopOrDock = types.contains(a.typeDesktop) || types.contains(a.typeDock);
    return out;
}

// Searches breadth first, so the match nearest the top wins. The top-level window itself is looked
// at first, which covers a client that has no frame around it.
std::optional<std::uint32_t> XcbWindowPlacement::clientBelow(std::uint32_t topLevel)
{
    // The window manager's frame holds the client a few levels down; the
    // client is the one with WM_STATE.
    xcb_connection_t* c = m_x.get();
    std::deque<std::pair<std::uint32_t, int>> queue{{topLevel, 0}};
    int looked = 0;
    while (!queue.empty() && looked < clientSearchWindows) {
        const auto [window, depth] = queue.front();
        queue.pop_front();
        ++looked;
        const auto stateCookie = xcb_get_property(c, 0, window, m_atoms->wmState, XCB_ATOM_ANY, 0, 2);
        const auto treeCookie = xcb_query_tree(c, window);
        const qint64 deadline = m_x.replyDeadline();
        Connection::Reply<xcb_get_property_reply_t> state(
            static_cast<xcb_get_property_reply_t*>(m_x.replyBefore(stateCookie.sequence, deadline)));
        Connection::Reply<xcb_query_tree_reply_t> tree(
            static_cast<xcb_query_tree_reply_t*>(m_x.replyBefore(treeCookie.sequence, deadline)));
        // An unset property is answered with type None, so another type means that WM_STATE is
        // there, whatever its value.
        if (state && state->type != XCB_ATOM_NONE)
            return window;
        // The top-level window has depth 0. At depth 3, 3 + 1 >= 4 holds and the children are not
        // queued, so the search reaches three levels below the top. A window that has vanished has
        // no tree and is passed over.
        if (!tree || depth + 1 >= clientSearchDepth)
            continue;
        // The array lies inside the tree reply and may be used only while that lives. The server
        // lists children from bottom to top.
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        // The top-most child first.
        for (int i = count - 1; i >= 0; --i)
            queue.emplace_back(children[i], depth + 1);
    }
    return std::nullopt;
}

std::optional<PlacedWindow> XcbWindowPlacement::activeWindow()
{
    if (!connect())
        return std::nullopt;
    const QList<std::uint32_t> active = cardinals(m_x.root(), m_atoms->activeWindow, 1);
    if (active.isEmpty())
        return std::nullopt;
    return describe(active.first());
}

// Goes from the point to the root's child there, then down to its client: with frame 0x10 holding
// client 0x20, the description is of 0x20. Bare desktop, or a child without a client, gives no
// result.
std::optional<PlacedWindow> XcbWindowPlacement::windowAt(QPoint point)
{
    if (!connect())
        return std::nullopt;
    xcb_connection_t* c = m_x.get();
    // Translating from the root to itself leaves the point unchanged; the request is made for its
    // child field, the mapped child of the root that contains the point.
    const auto cookie = xcb_translate_coordinates(c, m_x.root(), m_x.root(), static_cast<std::int16_t>(point.x()),
                                                  static_cast<std::int16_t>(point.y()));
    Connection::Reply<xcb_translate_coordinates_reply_t> at(
        static_cast<xcb_translate_coordinates_reply_t*>(m_x.replyBefore(cookie.sequence, m_x.replyDeadline())));
    if (!at || at->child == XCB_NONE)
        return std::nullopt;
    // Menus, tooltips and overlays are nobody's window to move.
    const auto attributesCookie = xcb_get_window_attributes(c, at->child);
    Connection::Reply<xcb_get_window_attributes_reply_t> attributes(static_cast<xcb_get_window_attributes_reply_t*>(
        m_x.replyBefore(attributesCookie.sequence, m_x.replyDeadline())));
    if (!attributes || attributes->override_redirect)
        return std::nullopt;
    const std::optional<std::uint32_t> client = clientBelow(at->child);
    return client ? describe(*client) : std::nullopt;
}

std::optional<PlacedWindow> XcbWindowPlacement::window(quint32 id)
{
    if (!connect())
        return std::nullopt;
    return describe(id);
}

// Reads the setup data received on connecting, which costs no round trip but misses later changes.
// It serves monitors() only when the root's geometry is not answered.
QSize XcbWindowPlacement::desktopSize() const
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_x.get()));
    for (xcb_screen_iterator_t s = screens; s.rem > 0; xcb_screen_next(&s))
        if (s.data->root == m_x.root())
            return QSize(s.data->width_in_pixels, s.data->height_in_pixels);
    return QSize();
}

// Works in two rounds: the first asks for the desktop, the monitors and the client list, the
// second for the strips of each listed client.
QList<MonitorArea> XcbWindowPlacement::monitors()
{
    if (!connect())
        return {};
    xcb_connection_t* c = m_x.get();
    // The desktop's size may change with the monitors: asked of the root, not the setup.
    const auto rootGeometry = xcb_get_geometry(c, m_x.root());
    // The final 1 asks for active monitors only. A server without this request answers with an
    // error, so there is no reply and the whole root becomes the one frame.
    const auto monitorsCookie = xcb_randr_get_monitors(c, m_x.root(), 1);
    const auto clientsCookie = xcb_get_property(c, 0, m_x.root(), m_atoms->clientList, XCB_ATOM_WINDOW, 0, 4096);
    const qint64 deadline = m_x.replyDeadline();
    Connection::Reply<xcb_get_geometry_reply_t> root(
        static_cast<xcb_get_geometry_reply_t*>(m_x.replyBefore(rootGeometry.sequence, deadline)));
    Connection::Reply<xcb_randr_get_monitors_reply_t> randr(
        static_cast<xcb_randr_get_monitors_reply_t*>(m_x.replyBefore(monitorsCookie.sequence, deadline)));
    Connection::Reply<xcb_get_property_reply_t> clientsReply(
        static_cast<xcb_get_property_reply_t*>(m_x.replyBefore(clientsCookie.sequence, deadline)));
    const QSize desktop = root ? QSize(root->width, root->height) : desktopSize();

    // The primary monitor first, then the others in the server's order.
    QList<QRect> frames;
    if (randr) {
        for (auto it = xcb_randr_get_monitors_monitors_iterator(randr.get()); it.rem > 0;
             xcb_randr_monitor_info_next(&it)) {
            const QRect frame(it.data->x, it.data->y, it.data->width, it.data->height);
            if (frame.isEmpty())
                continue;
            // With the server's order A, B, C and B primary, the list becomes B, A, C.
            if (it.data->primary)
                frames.prepend(frame);
            else
                frames.append(frame);
        }
    }
    if (frames.isEmpty() && desktop.isValid())
        frames.append(QRect(QPoint(0, 0), desktop));

    // Every client's strips, asked all at once.
    const QList<std::uint32_t> clients = valuesOf(clientsReply.get());
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
    cookies.reserve(clients.size());
    for (std::uint32_t client : clients)
        cookies.emplace_back(xcb_get_property(c, 0, client, m_atoms->strutPartial, XCB_ATOM_CARDINAL, 0, 12),
                             xcb_get_property(c, 0, client, m_atoms->strut, XCB_ATOM_CARDINAL, 0, 4));
    QList<ewmh::Strut> struts;
    const qint64 strutDeadline = m_x.replyDeadline();
    for (const auto& [partialCookie, plainCookie] : cookies) {
        Connection::Reply<xcb_get_property_reply_t> partial(
            static_cast<xcb_get_property_reply_t*>(m_x.replyBefore(partialCookie.sequence, strutDeadline)));
        Connection::Reply<xcb_get_property_reply_t> plain(
            static_cast<xcb_get_property_reply_t*>(m_x.replyBefore(plainCookie.sequence, strutDeadline)));
        const QList<std::uint32_t> partialValues = valuesOf(partial.get());
        const QList<std::uint32_t> plainValues = valuesOf(plain.get());
        // The 12-value form wins because it also says which stretch of an edge is reserved; adding
        // both would list the same panel twice. Strips are measured from the edges of the whole
        // desktop, not of a monitor, hence the desktop size.
        if (partialValues.size() >= 12)
            struts.append(ewmh::Strut::fromValues(partialValues, desktop));
        else if (plainValues.size() >= 4)
            struts.append(ewmh::Strut::fromValues(plainValues, desktop));
    }
    QList<MonitorArea> out;
    for (const QRect& frame : frames)
        out.append({frame, ewmh::workArea(frame, desktop, struts)});
    return out;
}

// The message names its target in the window field but goes to the root, where the window manager
// listens through the substructure masks. It is only queued here, so callers must flush.
void XcbWindowPlacement::sendToRoot(std::uint32_t window, std::uint32_t type, const std::uint32_t (&data)[5])
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    std::memcpy(event.data.data32, data, sizeof data);
    xcb_send_event(m_x.get(), 0, m_x.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

void XcbWindowPlacement::restore(quint32 id)
{
    if (!connect())
        return;
    const Atoms& a = *m_atoms;
    // One message carries at most two states. Both maximized directions share the first, so the
    // manager can drop them in one step; full screen needs a second, with 0 in the unused slot.
    sendToRoot(id, a.state, {stateRemove, a.maximizedVert, a.maximizedHorz, sourceUser, 0});
    sendToRoot(id, a.state, {stateRemove, a.fullscreen, 0, sourceUser, 0});
    xcb_flush(m_x.get());
}

// Takes the visible outline and converts it to the client's rectangle for the request. True means
// only that the connection still stood after the flush, not that the window has moved.
bool XcbWindowPlacement::place(quint32 id, const QRect& frame)
{
    if (!connect())
        return false;
    // The extents as they are now: a manager may draw a maximized window without borders.
    const QRect client = ewmh::clientFor(frame, ewmh::FrameExtents::fromValues(cardinals(id, m_atoms->frameExtents, 4)),
                                         ewmh::FrameExtents::fromValues(cardinals(id, m_atoms->gtkFrameExtents, 4)));
    // X rejects a width or height of 0, so at least 1 is asked for.
    const auto width = static_cast<std::uint32_t>(std::max(1, client.width()));
    const auto height = static_cast<std::uint32_t>(std::max(1, client.height()));
    // A negative position survives the cast: -10 becomes 4294967286, whose bits are read as -10
    // again at the other end.
    const auto x = static_cast<std::uint32_t>(client.x());
    const auto y = static_cast<std::uint32_t>(client.y());
    if (hasMoveResizeRequest()) {
        sendToRoot(id, m_atoms->moveResize, {moveResizeFlags, x, y, width, height});
    } else {
        // The values must follow the order of the mask's bits, lowest first: x, y, width, height.
        const std::uint32_t values[] = {x, y, width, height};
        xcb_configure_window(m_x.get(), id,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             values);
    }
    xcb_flush(m_x.get());
    return !m_x.failed();
}

// A compositing manager announces itself by owning this selection, so an owner of None means that
// none runs. Asked on each call, because one can start or stop at any time.
bool XcbWindowPlacement::hasCompositor()
{
    if (!connect() || m_atoms->compositor == XCB_ATOM_NONE)
        return false;
    const auto cookie = xcb_get_selection_owner(m_x.get(), m_atoms->compositor);
    Connection::Reply<xcb_get_selection_owner_reply_t> owner(
        static_cast<xcb_get_selection_owner_reply_t*>(m_x.replyBefore(cookie.sequence, m_x.replyDeadline())));
    return owner && owner->owner != XCB_NONE;
}

} // namespace quorvel
