#pragma once

#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <QByteArrayList>

#include <optional>

namespace quorvel {

// Whether the X server's window manager follows EWMH and takes a given set of
// its requests: the root names a live check window (_NET_SUPPORTING_WM_CHECK,
// repeated on that window itself, so a manager that quit leaves no stale
// answer) and lists every one of the requests in _NET_SUPPORTED. Over a
// connection of its own to the server $DISPLAY names, each reply waited for
// only until a deadline. One caller at a time, on any one thread.
class XcbEwmhSupport {
public:
    static constexpr int replyTimeoutMs = 1000;

    explicit XcbEwmhSupport(int replyTimeoutMs = XcbEwmhSupport::replyTimeoutMs) : m_display(replyTimeoutMs) {}

    // True when a window manager lists every one of `atoms`, false when none
    // runs or one is missing; absent when the server cannot be reached or
    // does not answer in time.
    std::optional<bool> supportsAll(const QByteArrayList& atoms);

private:
    std::optional<bool> ask(const QByteArrayList& atoms);

    XcbDisplayConnection m_display;
};

} // namespace quorvel
