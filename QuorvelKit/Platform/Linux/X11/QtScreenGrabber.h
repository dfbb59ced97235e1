#pragma once

#include "QuorvelKit/Platform/ScreenGrabber.h"

namespace quorvel {

// The primary screen through Qt, on X11 only: other sessions offer no
// unattended capture, so the grab says it is unavailable there.
class QtScreenGrabber final : public ScreenGrabber {
public:
    ScreenGrab grabMainScreen() override;
};

} // namespace quorvel
