#pragma once

#include <QList>
#include <QRect>

namespace quorvel {

// The frames of the visible top-level windows of the X display named by
// $DISPLAY, top-most first, in root-window pixels. With a window manager they
// come from _NET_CLIENT_LIST_STACKING, each client grown by its
// _NET_FRAME_EXTENTS (title bar and borders); without one, from the root's
// mapped children. Override-redirect windows (menus, tooltips, our own capture
// overlays) are left out. Empty when no display answers in time.
QList<QRect> x11VisibleWindowFrames();

} // namespace quorvel
