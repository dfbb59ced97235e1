#pragma once

#include "QuorvelKit/Platform/KeyboardGrabber.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

struct xcb_connection_t;

namespace quorvel {

// The whole keyboard through the X server: an active keyboard grab
// (xcb_grab_keyboard, events not passed on) on a connection of its own, made
// for each grab. Every key then goes to us alone; the pointer stays free.
// A held key's auto-repeat arrives as presses without releases (XKB
// detectable auto-repeat on that connection; where the server lacks it, a
// release followed at once by a press of the same key at the same time is
// read as one repeat).
//
// The connection is read on a thread of its own, which also closes it: the
// server drops every grab of a closed connection, so a release from any
// thread (the lock's watchdog) frees the keyboard whatever the main thread
// does, and so does the end of this process, however it ends. Key events
// reach the handler on the main thread. Wayland gives no program the whole
// keyboard: unavailable there.
class XcbKeyboardGrabber final : public QObject, public KeyboardGrabber {
    Q_OBJECT
public:
    static constexpr int replyTimeoutMs = 2000;
    // A keyboard another client holds for a moment (a menu closing) is asked again this often.
    static constexpr int busyAttempts = 6;
    static constexpr int busyRetryMs = 50;

    // `display` empty: $DISPLAY.
    XcbKeyboardGrabber(QByteArray display, bool waylandSession, QObject* parent = nullptr);
    ~XcbKeyboardGrabber() override;

    std::optional<QString> unavailableReason() override;
    Grab grab(Handler handler) override;
    void release() override;
    void releaseFromAnyThread() override;

    bool isHeld() const { return m_held.load(); }
    // Whether the server keeps held keys down (XKB detectable auto-repeat) on the last grab.
    bool detectsRepeats() const { return m_detectableRepeat; }

private:
    // On the reader thread, which owns `connection` from its start.
    void readKeys(xcb_connection_t* connection, std::set<quint8> escapeKeys, bool detectableRepeat);
    void deliver(const GrabbedKeyEvent& event);
    void wake();

    QByteArray m_display;
    bool m_wayland;
    Handler m_handler;
    std::thread m_reader;
    std::atomic<bool> m_held{false};
    // Bumped by every release: events the reader posted before it are dropped.
    std::atomic<quint64> m_round{0};
    bool m_detectableRepeat = false;
    // The reader's wake-up (an eventfd); guarded, as any thread may write it.
    std::mutex m_wakeLock;
    int m_wake = -1;
};

} // namespace quorvel
