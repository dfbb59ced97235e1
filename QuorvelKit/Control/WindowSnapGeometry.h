#pragma once

#include "QuorvelKit/Control/SnapZone.h"

#include <QRectF>

namespace quorvel {

// The frames of the snap zones. Areas come in bottom-left-origin screen
// coordinates ("top" zones have the larger y); flipped() converts a frame to
// the top-left-origin coordinates windows are placed in, and back. Pure, any
// thread.
class WindowSnapGeometry {
public:
    WindowSnapGeometry() = delete;

    // The zone inside `area`. Every zone but maximize reads the area as if its
    // width and height were non-negative; the right and top pieces take the
    // remainder so the pieces always end at the area's far edges. maximize is
    // the area exactly as given.
    static QRectF frame(SnapZone zone, const QRectF& area);
    // `rect` with its vertical position mirrored about a primary screen of
    // height `primaryScreenHeight`; the same formula converts both ways.
    static QRectF flipped(const QRectF& rect, double primaryScreenHeight);
};

} // namespace quorvel
