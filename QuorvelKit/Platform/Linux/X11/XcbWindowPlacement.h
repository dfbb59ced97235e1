#pragma once

#include "QuorvelKit/Platform/Linux/X11/EwmhGeometry.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"
#include "QuorvelKit/Platform/WindowPlacement.h"

#include <QByteArray>

#include <cstdint>

namespace quorvel {

// Other programs' windows on X11, through the window manager's standard
// properties and requests (EWMH) on a connection of its own:
// _NET_ACTIVE_WINDOW for the focused window, the top-level window at a point
// and its client (the window with WM_STATE below it); frames from the
// window's geometry, _NET_FRAME_EXTENTS and _GTK_FRAME_EXTENTS; monitors from
// RandR (the whole root without it) with each one's work area made from the
// panels' _NET_WM_STRUT_PARTIAL (the single _NET_WORKAREA would be wrong with a
// panel on a second monitor). Windows leave the maximized and full-screen
// states through _NET_WM_STATE and are placed with _NET_MOVERESIZE_WINDOW,
// else with a configure request.
//
// It works only with a window manager that lists _NET_ACTIVE_WINDOW and
// _NET_FRAME_EXTENTS among what it supports, and never on a Wayland session
// (where an X server only holds the windows of older programs). Every reply is
// waited for at most `replyTimeoutMs`. Main thread only.
class XcbWindowPlacement final : public WindowPlacement {
public:
    static constexpr int defaultReplyTimeoutMs = 500;

    // `display` empty: the one $DISPLAY names.
    XcbWindowPlacement(bool isWaylandSession, QByteArray display = {}, int replyTimeoutMs = defaultReplyTimeoutMs);
    ~XcbWindowPlacement() override;

    std::optional<QString> unavailableReason() override;
    std::optional<PlacedWindow> activeWindow() override;
    std::optional<PlacedWindow> windowAt(QPoint point) override;
    std::optional<PlacedWindow> window(quint32 id) override;
    QList<MonitorArea> monitors() override;
    void restore(quint32 id) override;
    bool place(quint32 id, const QRect& frame) override;
    bool hasCompositor() override;

    // Whether the window manager takes _NET_MOVERESIZE_WINDOW (else windows
    // are placed with configure requests); false without one.
    bool hasMoveResizeRequest();

private:
    struct Atoms;
    bool connect();
    // The values of a 32-bit property; empty when unset or not answered.
    QList<std::uint32_t> cardinals(std::uint32_t window, std::uint32_t property, std::uint32_t maxLongs);
    std::optional<PlacedWindow> describe(std::uint32_t window);
    std::optional<std::uint32_t> clientBelow(std::uint32_t topLevel);
    QList<std::uint32_t> supported();
    void sendToRoot(std::uint32_t window, std::uint32_t type, const std::uint32_t (&data)[5]);
    QSize desktopSize() const;

    bool m_isWaylandSession;
    XcbDisplayConnection m_x;
    std::unique_ptr<Atoms> m_atoms;
};

} // namespace quorvel
