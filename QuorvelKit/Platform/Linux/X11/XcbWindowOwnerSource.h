#pragma once

#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"
#include "QuorvelKit/Platform/WindowOwnerSource.h"
#include "QuorvelKit/Platform/WindowResponsivenessSource.h"

#include <QHash>
#include <QtGlobal>

#include <cstdint>
#include <functional>

namespace quorvel {

// Window owners from the X server named by $DISPLAY: the window manager's
// client list (_NET_CLIENT_LIST) with each window's _NET_WM_PID and WM_CLASS.
// Connects on first use; without a server it answers empty and tries again
// at most once a minute. A server that does not answer within `replyTimeoutMs`
// is dropped the same way, so a hung server never holds up the caller for
// longer than that. Not thread-safe: one caller (the telemetry executor).
//
// It also tells which of those windows' processes do not respond: each call
// of unresponsivePids() sends _NET_WM_PING to every listed window that takes
// it and has no ping outstanding, collects the answers that came back to the
// root window, and names the owners of windows whose ping has gone
// unanswered for `unresponsiveAfterMs`. Never on a Wayland session, whose
// compositor does its own checks.
class XcbWindowOwnerSource final : public WindowOwnerSource, public WindowResponsivenessSource {
public:
    static constexpr int defaultReplyTimeoutMs = 500;
    static constexpr qint64 unresponsiveAfterMs = 5000;

    // `clockMs` is a steady clock in milliseconds for the pings; the
    // process's steady clock when empty.
    explicit XcbWindowOwnerSource(int replyTimeoutMs = defaultReplyTimeoutMs, bool waylandSession = false,
                                  std::function<qint64()> clockMs = {})
        : m_display(replyTimeoutMs), m_wayland(waylandSession), m_clockMs(std::move(clockMs))
    {
    }
    XcbWindowOwnerSource(const XcbWindowOwnerSource&) = delete;
    XcbWindowOwnerSource& operator=(const XcbWindowOwnerSource&) = delete;

    QList<WindowOwner> windowOwners() override;
    QSet<qint32> unresponsivePids() override;

private:
    // Connects on demand and, on a new connection, looks up the atoms and
    // forgets what was kept of the windows of the last one.
    bool connect();
    // Drops the connection (and what was kept of it) when the server went
    // away or stopped answering; true when it did.
    bool dropIfFailed();

    XcbDisplayConnection m_display;
    std::uint32_t m_clientListAtom = 0;
    std::uint32_t m_pidAtom = 0;
    std::uint32_t m_protocolsAtom = 0;
    std::uint32_t m_pingAtom = 0;
    bool m_watchingRoot = false;
    struct Ping {
        qint32 pid = 0;
        qint64 sentMs = 0;
        bool outstanding = false;
    };
    QHash<std::uint32_t, Ping> m_pings;          // by window
    QHash<std::uint32_t, bool> m_takesPing;      // by window: WM_PROTOCOLS names _NET_WM_PING
    bool m_wayland = false;
    std::function<qint64()> m_clockMs;
};

} // namespace quorvel
