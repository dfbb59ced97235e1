/*
 * Works out which program owns the window in front or the clipboard, asks the window manager to
 * bring a window forward, and types Control+V into whatever has the focus. The queries and
 * requests go through connect(), which prepares atoms, keycodes and the watch on the root window
 * when the connection is new. A window id found on the root or the selection goes to describe()
 * for its process and class, then to name() for a desktop entry. Root property changes reach
 * drainEvents(), which keeps the last window of another process for lastForeignApplication().
 */
#include "QuorvelKit/Platform/Linux/X11/XcbFrontmostApplicationControl.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/ApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"

#include <QFileInfo>

#include <cstdlib>

#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

namespace quorvel {
namespace {

// Keysyms name symbols, not keys. connect() looks up which keycodes carry these two in the
// server's current mapping, since the fake key events need keycodes.
constexpr std::uint32_t frontmostKeysymControlL = 0xffe3;
constexpr std::uint32_t frontmostKeysymLowerV = 0x0076;
// A request that comes from a pager or a tool acting for the user, which
// window managers honour with fewer focus-stealing checks than an application's.
constexpr std::uint32_t activationSourceIndication = 2;

} // namespace

XcbFrontmostApplicationControl::XcbFrontmostApplicationControl(QString procRoot,
                                                               ApplicationIndexSource applicationIndex,
                                                               int replyTimeoutMs)
    : m_procRoot(std::move(procRoot)), m_applicationIndex(std::move(applicationIndex)), m_display(replyTimeoutMs)
{
}

// Returns true when the connection can be used, not when every feature can: a missing atom, XTest
// or key leaves its member at zero or false, and the method that needs it checks for that.
bool XcbFrontmostApplicationControl::connect()
{
    bool fresh = false;
    if (!m_display.ensureConnected(&fresh))
        return false;
    if (!fresh) {
        // The names exist once a window manager (or a client) has used them.
        if (m_activeWindowAtom == XCB_ATOM_NONE || m_pidAtom == XCB_ATOM_NONE)
            internNames();
        // Dropping a failed connection here lets a later call start over with a fresh one, which
        // runs the whole setup below again.
        if (m_display.failed()) {
            m_display.drop();
            return false;
        }
        return true;
    }
    xcb_connection_t* connection = m_display.get();
    const qint64 deadline = m_display.replyDeadline();
    // The names must come before the watch: watchActiveWindow() asks for the window in front at
    // once, and frontmostApplication() gives nothing while m_activeWindowAtom is unset. That query
    // passes through connect() again.
    internNames();
    watchActiveWindow();

    // xcb caches this reply and keeps ownership of it, so it is not held in a Reply, which would
    // free it.
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection, &xcb_test_id);
    m_hasXTest = xtest && xtest->present;
    // Keycodes found on an earlier connection may not fit this server. Zero means not found, which
    // cannot be mistaken for a key because X keycodes start at 8.
    m_controlKeycode = 0;
    m_vKeycode = 0;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // The range includes both ends: keycodes 8 to 255 make 255 - 8 + 1 = 248 keys, which still
    // fits the request's 8-bit count.
    const auto cookie = xcb_get_keyboard_mapping(connection, setup->min_keycode,
                                                 static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1));
    XcbDisplayConnection::Reply<xcb_get_keyboard_mapping_reply_t> mapping(
        static_cast<xcb_get_keyboard_mapping_reply_t*>(m_display.replyBefore(cookie.sequence, deadline)));
    if (mapping && mapping->keysyms_per_keycode > 0) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKeycode = mapping->keysyms_per_keycode;
        const int count = xcb_get_keyboard_mapping_keysyms_length(mapping.get()) / perKeycode;
        // The reply is a flat table with perKeycode symbols for each key. With 7 per key and a
        // lowest keycode of 8, i = 47 reads keysyms[329] and stands for keycode 55. The first key
        // that carries a symbol wins.
        for (int i = 0; i < count; ++i) {
            const auto keycode = static_cast<std::uint8_t>(setup->min_keycode + i);
            // The key's unshifted symbol.
            const xcb_keysym_t symbol = keysyms[i * perKeycode];
            if (symbol == frontmostKeysymControlL && m_controlKeycode == 0)
                m_controlKeycode = keycode;
            if (symbol == frontmostKeysymLowerV && m_vKeycode == 0)
                m_vKeycode = keycode;
        }
    }
    if (m_display.failed()) {
        m_display.drop();
        return false;
    }
    return true;
}

// The four lookups share one deadline. A name the server does not know yet comes back as
// XCB_ATOM_NONE, so callers test an atom before they rely on it.
void XcbFrontmostApplicationControl::internNames()
{
    const qint64 deadline = m_display.replyDeadline();
    m_activeWindowAtom = m_display.internAtom("_NET_ACTIVE_WINDOW", deadline);
    m_pidAtom = m_display.internAtom("_NET_WM_PID", deadline);
    m_clipboardAtom = m_display.internAtom("CLIPBOARD", deadline);
    m_clientListAtom = m_display.internAtom("_NET_CLIENT_LIST", deadline);
}

std::optional<QString> XcbFrontmostApplicationControl::unavailableReason()
{
    if (!connect() || !m_hasXTest)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pasting into another window needs an X11 session"));
    return std::nullopt;
}

void XcbFrontmostApplicationControl::followActiveWindow(qint64 ownPid)
{
    // Set before the watch is started, because watchActiveWindow() does nothing without it. If no
    // connection can be made now, the pid stays, and a later successful connect() starts the
    // watch.
    m_followPid = ownPid;
    // A first connection starts the watch itself.
    if (m_display.get())
        watchActiveWindow();
    else
        connect();
}

std::optional<FrontmostApplication> XcbFrontmostApplicationControl::lastForeignApplication()
{
    // xcb may already have read events from the socket while it waited for some reply, and the
    // notifier does not fire for those. Draining here counts them before the answer is given.
    // Without a connection the remembered value is returned as it is.
    if (m_followPid && m_display.get())
        drainEvents();
    return m_lastForeign;
}

void XcbFrontmostApplicationControl::watchActiveWindow()
{
    // An earlier notifier is tied to the descriptor of the connection it was made for, so it goes
    // before a new one is set up.
    m_events.reset();
    xcb_connection_t* connection = m_display.get();
    if (!m_followPid || !connection)
        return;
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, m_display.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    m_events = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    // The notifier is also the context object, so the connection ends with it. m_events is the
    // last member declared and is therefore destroyed first, while the members drainEvents() uses
    // still exist.
    QObject::connect(m_events.get(), &QSocketNotifier::activated, m_events.get(), [this] { drainEvents(); });
    // What is in front now counts as seen.
    if (const auto front = frontmostApplication(); front && front->pid != *m_followPid)
        m_lastForeign = front;
}

void XcbFrontmostApplicationControl::drainEvents()
{
    xcb_connection_t* connection = m_display.get();
    if (!connection)
        return;
    bool activeChanged = false;
    // The queue is emptied before anything is asked, so a burst of changes costs one query and
    // yields the window in front by then. Each event belongs to the caller and is freed here.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        // The top bit marks an event sent by another client. Masking it treats 0x9c like 0x1c,
        // which is 28, XCB_PROPERTY_NOTIFY.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            activeChanged = activeChanged || (change->atom == m_activeWindowAtom && m_activeWindowAtom != XCB_ATOM_NONE);
        }
        std::free(event);
    }
    if (!activeChanged || !m_followPid)
        return;
    // A window of ours, or none, in front leaves the last one remembered.
    if (const auto front = frontmostApplication(); front && front->pid != *m_followPid)
        m_lastForeign = front;
}

std::optional<FrontmostApplication> XcbFrontmostApplicationControl::frontmostApplication()
{
    if (!connect() || m_activeWindowAtom == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_connection_t* connection = m_display.get();
    const qint64 deadline = m_display.replyDeadline();
    using PropertyReply = XcbDisplayConnection::Reply<xcb_get_property_reply_t>;
    const auto propertyReply = [&](xcb_get_property_cookie_t cookie) {
        return PropertyReply(
            static_cast<xcb_get_property_reply_t*>(m_display.replyBefore(cookie.sequence, deadline)));
    };

    PropertyReply active = propertyReply(
        xcb_get_property(connection, 0, m_display.root(), m_activeWindowAtom, XCB_ATOM_WINDOW, 0, 1));
    std::uint32_t window = 0;
    // An unset property is answered with format 0 and no value, so both checks are needed before
    // the value is read. The length is in bytes, and one window id takes 4.
    if (active && active->format == 32 && xcb_get_property_value_length(active.get()) >= 4)
        window = *static_cast<const std::uint32_t*>(xcb_get_property_value(active.get()));
    if (window == XCB_WINDOW_NONE) {
        if (m_display.failed())
            m_display.drop();
        return std::nullopt;
    }
    // describe() sets its own deadline and drops the connection itself if it fails, so nothing is
    // left to check here.
    return describe(window);
}

std::optional<FrontmostApplication> XcbFrontmostApplicationControl::clipboardOwner()
{
    if (!connect() || m_clipboardAtom == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_connection_t* connection = m_display.get();
    const qint64 deadline = m_display.replyDeadline();
    const XcbDisplayConnection::Reply<xcb_get_selection_owner_reply_t> owner(static_cast<xcb_get_selection_owner_reply_t*>(
        m_display.replyBefore(xcb_get_selection_owner(connection, m_clipboardAtom).sequence, deadline)));
    if (!owner || owner->owner == XCB_WINDOW_NONE) {
        if (m_display.failed())
            m_display.drop();
        return std::nullopt;
    }
    std::optional<FrontmostApplication> application = describe(owner->owner);
    if (!application || application->pid > 0)
        return application;
    // The selection is often served by a hidden window that carries no
    // _NET_WM_PID. The server gives each client one range of ids, so a window
    // of the same client that does say its process names the owner.
    const std::uint32_t mask = xcb_get_setup(connection)->resource_id_mask;
    // With a mask of 0x1fffff, owner 0x3a00007 gives client 0x3a00000. Window 0x3a00012 has the
    // same base and so the same client; 0x3c00004 belongs to another.
    const std::uint32_t client = owner->owner & ~mask;
    // The window manager's client list (its windows sit in frames), then the
    // root's own children (no window manager).
    QList<xcb_window_t> candidates;
    const XcbDisplayConnection::Reply<xcb_get_property_reply_t> clients(static_cast<xcb_get_property_reply_t*>(
        m_display.replyBefore(xcb_get_property(connection, 0, m_display.root(), m_clientListAtom, XCB_ATOM_WINDOW, 0, 4096).sequence,
                              deadline)));
    if (m_clientListAtom != XCB_ATOM_NONE && clients && clients->format == 32) {
        const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(clients.get()));
        for (int i = 0; i < xcb_get_property_value_length(clients.get()) / 4; ++i)
            candidates.append(ids[i]);
    }
    const XcbDisplayConnection::Reply<xcb_query_tree_reply_t> tree(static_cast<xcb_query_tree_reply_t*>(
        m_display.replyBefore(xcb_query_tree(connection, m_display.root()).sequence, deadline)));
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            candidates.append(children[i]);
    }
    // Managed windows come first in the list, so they are preferred. A window may appear in both
    // sources, which only repeats a query that found no process.
    for (const xcb_window_t candidate : std::as_const(candidates)) {
        if ((candidate & ~mask) != client || candidate == owner->owner)
            continue;
        if (std::optional<FrontmostApplication> sibling = describe(candidate); sibling && sibling->pid > 0) {
            // The process and names come from the sibling, but the window reported remains the one
            // that owns the selection.
            sibling->window = owner->owner;
            return sibling;
        }
    }
    if (m_display.failed())
        m_display.drop();
    // No sibling named a process: the owner is still returned, with whatever names its window
    // class gave.
    return application;
}

std::optional<FrontmostApplication> XcbFrontmostApplicationControl::describe(std::uint32_t window)
{
    xcb_connection_t* connection = m_display.get();
    const qint64 deadline = m_display.replyDeadline();
    using PropertyReply = XcbDisplayConnection::Reply<xcb_get_property_reply_t>;
    const auto propertyReply = [&](xcb_get_property_cookie_t cookie) {
        return PropertyReply(
            static_cast<xcb_get_property_reply_t*>(m_display.replyBefore(cookie.sequence, deadline)));
    };
    // Both requests are sent before either reply is awaited, so they share one round trip. A
    // window destroyed meanwhile gives no properties, and the result then carries little more than
    // its id.
    const auto pidCookie = xcb_get_property(connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    const auto classCookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    PropertyReply pid = propertyReply(pidCookie);
    PropertyReply cls = propertyReply(classCookie);
    if (m_display.failed()) {
        m_display.drop();
        return std::nullopt;
    }

    FrontmostApplication application;
    application.window = window;
    if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) >= 4) {
        const std::uint32_t value = *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
        // The property is unsigned and set by the client itself. A value above 2147483647 would
        // turn negative as qint32, so it is ignored like zero, and later code tests pid > 0.
        if (value > 0 && value <= 0x7fffffffu)
            application.pid = static_cast<qint32>(value);
    }
    const auto [instance, className] = XcbDisplayConnection::windowClass(cls.get());
    name(application, instance, className);
    return application;
}

void XcbFrontmostApplicationControl::name(FrontmostApplication& application, const QString& windowInstance,
                                          const QString& windowClass) const
{
    // Held for the whole call so that the index stays alive while entry, a bare pointer obtained
    // from it, is read.
    const std::shared_ptr<const ApplicationIndex> index =
        m_applicationIndex ? m_applicationIndex() : nullptr;
    const QString processFolder =
        application.pid > 0 ? kernelfs::path(m_procRoot, QStringLiteral("/%1").arg(application.pid)) : QString();
    // The link's target is empty when it cannot be read, for example for another user's process;
    // the lookups by executable are then skipped.
    const QString executable =
        processFolder.isEmpty() ? QString() : QFileInfo(processFolder + QStringLiteral("/exe")).symLinkTarget();

    const DesktopApplication* entry = nullptr;
    if (index && !processFolder.isEmpty()) {
        // The launch scope names the desktop entry the program was started from.
        const auto cgroup = kernelfs::read(processFolder + QStringLiteral("/cgroup"), 4096);
        if (const auto unit = cgroup ? LinuxRunningApplicationSource::unitOfCgroup(*cgroup) : std::nullopt) {
            for (const QString& id : LinuxRunningApplicationSource::desktopIdCandidates(*unit)) {
                if ((entry = index->byId(id)))
                    break;
            }
        }
    }
    // Each lookup runs only if the earlier ones found nothing: launch scope, then window class,
    // then executable.
    if (index && !entry && !windowClass.isEmpty())
        entry = index->byWindowClass(windowClass);
    if (index && !entry && !executable.isEmpty())
        entry = index->byExecutable(executable);
    if (entry) {
        application.bundleIdentifier = entry->id;
        application.localizedName = entry->name;
        return;
    }
    // No desktop entry: the program's own name stands in.
    if (!executable.isEmpty())
        application.bundleIdentifier = QFileInfo(executable).fileName();
    else if (!windowInstance.isEmpty())
        application.bundleIdentifier = windowInstance;
    // The kernel cuts comm to 15 characters, so the window class is preferred and comm serves
    // windows without one.
    if (!windowClass.isEmpty())
        application.localizedName = windowClass;
    else if (!processFolder.isEmpty())
        application.localizedName = kernelfs::readText(processFolder + QStringLiteral("/comm"));
    if (application.localizedName && application.localizedName->isEmpty())
        application.localizedName.reset();
}

bool XcbFrontmostApplicationControl::activate(const FrontmostApplication& application)
{
    if (!connect() || m_activeWindowAtom == XCB_ATOM_NONE || application.window == XCB_WINDOW_NONE)
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = application.window;
    message.type = m_activeWindowAtom;
    message.data.data32[0] = activationSourceIndication;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // The event goes to the root while message.window names the target; the redirect mask delivers
    // it to the window manager. True means only that the request was sent, as the manager may
    // still decline it.
    xcb_send_event(m_display.get(), 0, m_display.root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_display.get());
    return !m_display.failed();
}

bool XcbFrontmostApplicationControl::postPasteKeystroke()
{
    if (!connect() || !m_hasXTest || m_controlKeycode == 0 || m_vKeycode == 0)
        return false;
    xcb_connection_t* connection = m_display.get();
    const xcb_window_t root = m_display.root();
    // Control has to be down before V and released after it, or the focused window would receive a
    // plain v. The server sends the keys to whichever window has the focus, so the target must be
    // in front already. The time argument is a delay here, and XCB_CURRENT_TIME is 0, so the
    // events follow at once.
    xcb_test_fake_input(connection, XCB_KEY_PRESS, m_controlKeycode, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_KEY_PRESS, m_vKeycode, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_KEY_RELEASE, m_vKeycode, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_KEY_RELEASE, m_controlKeycode, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_flush(connection);
    return !m_display.failed();
}

} // namespace quorvel
