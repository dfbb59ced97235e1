#pragma once

#include "QuorvelKit/Platform/GlobalPointerWatch.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <QByteArray>
#include <QPoint>
#include <QTimer>

#include <memory>

class QSocketNotifier;

namespace quorvel {

// The pointer's left button and motion on X11, from the raw events of the
// XInput 2 extension (2.1 or later) selected on the root window of a
// connection of its own: they come whatever window the pointer is over, and
// also while another client holds the pointer (a window manager's move
// grab), which core events do not. Only button and motion events are
// selected, never keys. The position is asked of the server when wanted.
// Motion that comes with no raw event (a remote desktop's synthetic
// pointer, XTest's absolute moves) is caught by asking for the position every
// motionPollMs while the button is down, and only then. Not on a Wayland
// session. Main thread only.
//
// Raw events name the button the device reports, before the pointer's
// button mapping: the left button is the one the mapping makes button 1 (on
// a left-handed mouse the device's third). The mapping is read at start and
// again whenever it changes.
class XInputPointerWatch final : public GlobalPointerWatch {
    Q_OBJECT
public:
    static constexpr int defaultReplyTimeoutMs = 500;
    static constexpr int motionPollMs = 33;

    // `display` empty: the one $DISPLAY names.
    explicit XInputPointerWatch(bool isWaylandSession, QByteArray display = {},
                                int replyTimeoutMs = defaultReplyTimeoutMs, QObject* parent = nullptr);
    ~XInputPointerWatch() override;

    std::optional<QString> unavailableReason() override;
    bool start() override;
    void stop() override;
    bool isWatching() const override { return m_watching; }
    std::optional<QPoint> position() override;

private:
    // The version of the extension, or why it cannot serve.
    std::optional<QString> probe();
    void readEvents();
    void handle(const void* event);
    // Events a reply wait read off the socket wait in the connection's queue.
    void readQueuedLater();
    void releaseLeft();
    // The pointer's button mapping, from the device's buttons to the ones programs see.
    void readButtonMap();
    bool isLeftButton(std::uint32_t deviceButton) const;

    bool m_isWaylandSession;
    XcbDisplayConnection m_x;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::uint8_t m_opcode = 0;
    bool m_watching = false;
    bool m_leftDown = false;
    // The device's button that went down as the left one (its release ends the drag).
    std::uint32_t m_leftDeviceButton = 0;
    QByteArray m_buttonMap;
    bool m_reading = false;
    bool m_readQueued = false;
    QTimer m_motionPoll;
    std::optional<QPoint> m_lastPosition;
};

} // namespace quorvel
