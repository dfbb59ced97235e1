#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <cstdint>

namespace quorvel::ewmh {

// What is drawn around a program's own window, in pixels, in the order the
// properties hold them: the window manager's title bar and borders outside it
// (_NET_FRAME_EXTENTS), or a toolkit's shadow and resize margins inside it
// (_GTK_FRAME_EXTENTS).
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const FrameExtents&) const = default;
    // The first four values of the property; zero for what is missing or
    // beyond any screen (a broken client's numbers).
    static FrameExtents fromValues(const QList<std::uint32_t>& values);
};

// The strips of the desktop a panel keeps for itself, as _NET_WM_STRUT_PARTIAL
// gives them: the width of each strip from the edge of the whole desktop, and
// the range it covers along that edge (both ends included).
struct Strut {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int leftStartY = 0, leftEndY = 0;
    int rightStartY = 0, rightEndY = 0;
    int topStartX = 0, topEndX = 0;
    int bottomStartX = 0, bottomEndX = 0;

    bool operator==(const Strut&) const = default;
    // Twelve values of _NET_WM_STRUT_PARTIAL, or four of the older
    // _NET_WM_STRUT (which covers the whole edge of a `desktop`-sized root).
    static Strut fromValues(const QList<std::uint32_t>& values, QSize desktop);
};

// What the user sees of a window whose own window is `client` (desktop pixels).
QRect visibleFrame(const QRect& client, const FrameExtents& manager, const FrameExtents& toolkit);
// The own window that shows as `frame`: the inverse of visibleFrame.
QRect clientFor(const QRect& frame, const FrameExtents& manager, const FrameExtents& toolkit);

// The part of `monitor` that windows may fill once the panels' strips are
// taken off. A strip counts on a monitor when its inner edge lies on that
// monitor and its range meets it, so a panel along the inner edge of a
// second monitor (its strip measured from the desktop's edge, across the
// first) narrows only the second. The whole monitor when the strips would
// leave nothing.
QRect workArea(const QRect& monitor, QSize desktop, const QList<Strut>& struts);

} // namespace quorvel::ewmh
