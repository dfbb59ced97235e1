#include "QuorvelKit/Platform/Linux/X11/XcbEwmhSupport.h"

#include <xcb/xcb.h>

#include <algorithm>

namespace quorvel {

namespace {

using PropertyReply = XcbDisplayConnection::Reply<xcb_get_property_reply_t>;

// The first window a WINDOW property holds; none when it is unset.
std::optional<std::uint32_t> ewmhWindowProperty(XcbDisplayConnection& display, std::uint32_t window, std::uint32_t atom,
                                            qint64 deadline, bool* answered)
{
    xcb_connection_t* c = display.get();
    PropertyReply reply(static_cast<xcb_get_property_reply_t*>(
        display.replyBefore(xcb_get_property(c, 0, window, atom, XCB_ATOM_WINDOW, 0, 1).sequence, deadline)));
    *answered = reply != nullptr;
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

std::optional<bool> XcbEwmhSupport::supportsAll(const QByteArrayList& atoms)
{
    if (!m_display.ensureConnected())
        return std::nullopt;
    const std::optional<bool> answer = ask(atoms);
    // A server that went away or stopped answering is left until the retry interval has passed.
    if (m_display.failed())
        m_display.drop();
    return answer;
}

std::optional<bool> XcbEwmhSupport::ask(const QByteArrayList& atoms)
{
    xcb_connection_t* c = m_display.get();
    const qint64 deadline = m_display.replyDeadline();
    const std::uint32_t check = m_display.internAtom("_NET_SUPPORTING_WM_CHECK", deadline);
    const std::uint32_t supported = m_display.internAtom("_NET_SUPPORTED", deadline);
    if (m_display.failed())
        return std::nullopt;
    // Atoms nobody made yet: no manager can have announced them.
    if (check == XCB_ATOM_NONE || supported == XCB_ATOM_NONE)
        return false;

    bool answered = false;
    const std::optional<std::uint32_t> checkWindow = ewmhWindowProperty(m_display, m_display.root(), check, deadline, &answered);
    if (!answered)
        return std::nullopt;
    if (!checkWindow)
        return false;
    // A manager that quit leaves the root's property behind; its window is gone
    // (an error reply) or no longer points at itself.
    const std::optional<std::uint32_t> self = ewmhWindowProperty(m_display, *checkWindow, check, deadline, &answered);
    if (m_display.failed())
        return std::nullopt;
    if (!self || *self != *checkWindow)
        return false;

    constexpr std::uint32_t maxAtoms = 4096;
    PropertyReply list(static_cast<xcb_get_property_reply_t*>(m_display.replyBefore(
        xcb_get_property(c, 0, m_display.root(), supported, XCB_ATOM_ATOM, 0, maxAtoms).sequence, deadline)));
    if (!list)
        return m_display.failed() ? std::nullopt : std::optional<bool>(false);
    if (list->type != XCB_ATOM_ATOM || list->format != 32)
        return false;
    const auto* listed = static_cast<const std::uint32_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / 4;
    for (const QByteArray& name : atoms) {
        const std::uint32_t atom = m_display.internAtom(name.constData(), deadline);
        if (m_display.failed())
            return std::nullopt;
        if (atom == XCB_ATOM_NONE || std::find(listed, listed + count, atom) == listed + count)
            return false;
    }
    return true;
}

} // namespace quorvel
