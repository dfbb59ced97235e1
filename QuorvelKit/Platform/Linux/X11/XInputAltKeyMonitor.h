#pragma once

#include "QuorvelKit/Platform/AltKeyMonitor.h"

#include <QObject>
#include <QSet>

struct xcb_connection_t;
class QSocketNotifier;

namespace quorvel {

// The Alt keys seen on X11 through the input extension's raw key events,
// which the X server sends to the root window of every client that asks,
// whoever has the focus (XInput 2.0 or later). While watching it holds a
// connection of its own to the display named by DISPLAY, read on the main
// thread; the keys that produce Alt_L or Alt_R are looked up in the keyboard
// map (again when it changes), and the keys already down when watching
// starts are read from the server's key map. Without X11 (Qt not on xcb) or
// without the extension it says why and never reports a change.
class XInputAltKeyMonitor final : public QObject, public AltKeyMonitor {
    Q_OBJECT
public:
    explicit XInputAltKeyMonitor(QObject* parent = nullptr);
    ~XInputAltKeyMonitor() override;

    std::optional<QString> unavailableReason() const override;
    void setHandler(std::function<void(bool held)> handler) override { m_handler = std::move(handler); }
    void start() override;
    void stop() override;
    bool isHeld() const override { return !m_down.isEmpty(); }

private:
    // Opens the connection and asks for the raw key events; false when it cannot.
    bool connectToDisplay();
    void readAltKeycodes();
    void readPressedKeys();
    void readEvents();
    void setDown(quint32 keycode, bool down);

    mutable std::optional<std::optional<QString>> m_unavailable; // worked out once
    std::function<void(bool)> m_handler;
    xcb_connection_t* m_connection = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    quint8 m_inputOpcode = 0;
    QSet<quint32> m_altKeycodes;
    QSet<quint32> m_down;
};

} // namespace quorvel
