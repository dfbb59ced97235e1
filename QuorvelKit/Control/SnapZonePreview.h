#pragma once

#include <QRect>

namespace quorvel {

// What shows the user, during a drag, the frame a release would give the
// window. Main thread only.
class SnapZonePreview {
public:
    virtual ~SnapZonePreview() = default;
    // Shows the preview over `frame` (desktop pixels), or moves it there.
    virtual void show(const QRect& frame) = 0;
    virtual void hide() = 0;
};

} // namespace quorvel
