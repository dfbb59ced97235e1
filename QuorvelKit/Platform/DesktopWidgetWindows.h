#pragma once

#include <QtGlobal>

namespace quorvel {

// Keeps the widget program's windows on the desktop: below other windows,
// on every workspace, and out of the task bar and the pager. Implementations
// answer at once and never throw; where the desktop offers no way to ask,
// they do nothing.
class DesktopWidgetWindows {
public:
    virtual ~DesktopWidgetWindows() = default;
    // `windowId` is the native id of a top-level window of this program. Call
    // it once the window exists and again once it is shown.
    virtual void keepOnDesktop(quintptr windowId) = 0;
};

} // namespace quorvel
