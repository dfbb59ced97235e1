#pragma once

#include "QuorvelKit/Platform/WindowOwner.h"

#include <QList>

namespace quorvel {

// The desktop's managed top-level windows with their owning processes, in the
// window manager's order. Empty where the display server does not tell
// (a Wayland session without X clients, no display at all).
class WindowOwnerSource {
public:
    virtual ~WindowOwnerSource() = default;

    virtual QList<WindowOwner> windowOwners() = 0;
};

} // namespace quorvel
