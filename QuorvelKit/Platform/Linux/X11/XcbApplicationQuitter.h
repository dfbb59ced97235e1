#pragma once

#include "QuorvelKit/Platform/ApplicationQuitter.h"

#include <QList>
#include <QSet>

namespace quorvel {

// Quits applications the way the desktop does: every window whose
// _NET_WM_PID is one of the application's processes gets a _NET_CLOSE_WINDOW
// request through the window manager (the program may ask to save first); an
// application without a window gets SIGTERM. The forced quit sends SIGKILL.
// Signals go through process handles opened only while each pid still names
// the process that was listed (same start time), so a reused pid is never hit.
// Connects to the X server named by $DISPLAY for each request; without one,
// every application is treated as windowless.
class XcbApplicationQuitter final : public ApplicationQuitter {
public:
    static constexpr int defaultReplyTimeoutMs = 500;

    explicit XcbApplicationQuitter(int replyTimeoutMs = defaultReplyTimeoutMs) : m_replyTimeoutMs(replyTimeoutMs) {}

    bool requestQuit(const RunningApplication& application) override;
    bool forceQuit(const RunningApplication& application) override;

    // Sends _NET_CLOSE_WINDOW for each managed window owned by one of `pids`;
    // answers how many were asked (0 also without an X server).
    int closeWindowsOf(const QSet<qint32>& pids) const;

private:
    int m_replyTimeoutMs;
};

} // namespace quorvel
