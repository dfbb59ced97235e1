#pragma once

#include "QuorvelKit/Platform/WindowOwnerSource.h"

#include <QtGlobal>

#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace quorvel {

// Window owners from the X server named by $DISPLAY: the window manager's
// client list (_NET_CLIENT_LIST) with each window's _NET_WM_PID and WM_CLASS.
// Connects on first use; without a server it answers empty and tries again
// at most once a minute. A server that does not answer within `replyTimeoutMs`
// is dropped the same way, so a hung server never holds up the caller for
// longer than that. Not thread-safe: one caller (the telemetry executor).
class XcbWindowOwnerSource final : public WindowOwnerSource {
public:
    static constexpr int defaultReplyTimeoutMs = 500;

    explicit XcbWindowOwnerSource(int replyTimeoutMs = defaultReplyTimeoutMs) : m_replyTimeoutMs(replyTimeoutMs) {}
    ~XcbWindowOwnerSource() override;
    XcbWindowOwnerSource(const XcbWindowOwnerSource&) = delete;
    XcbWindowOwnerSource& operator=(const XcbWindowOwnerSource&) = delete;

    QList<WindowOwner> windowOwners() override;

private:
    bool connect();
    void disconnect();
    // Disconnects from a server that went away or hangs; the next attempt comes
    // a retry interval later.
    void dropConnection();
    // The reply to request `sequence`, waiting until `deadlineMs` (a steady
    // clock time in ms); null on an error reply, a broken connection or time-out.
    void* replyBefore(unsigned int sequence, qint64 deadlineMs);
    std::uint32_t internAtom(const char* name, qint64 deadlineMs);

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_clientListAtom = 0;
    std::uint32_t m_pidAtom = 0;
    // On the steady clock of the reply deadlines; absent before the first attempt.
    std::optional<qint64> m_lastAttemptMs;
    int m_replyTimeoutMs = defaultReplyTimeoutMs;
    bool m_timedOut = false;
};

} // namespace quorvel
