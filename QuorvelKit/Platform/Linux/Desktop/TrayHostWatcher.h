#pragma once

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

#include <cstdint>

class StatusNotifierWatcherProxy;

struct xcb_connection_t;

namespace quorvel {

// Tells whether a tray host is up on this desktop, and when one comes up at
// any time after launch and again each time one restarts: an XEmbed tray
// taking the system tray selection of the default screen
// (_NET_SYSTEM_TRAY_S<n>; a new owner announces itself with a MANAGER message
// to the root window), or a StatusNotifierWatcher on the session bus with a
// host registered (the watcher coming up with one, or a host registering with
// a running watcher). Listens on Qt's own connection to the X server, whose
// events it looks at before Qt handles them; where Qt does not run on X (and
// so docks no icon in an XEmbed tray) only the bus is watched. Main thread.
class TrayHostWatcher final : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // How long the bus is given to say whether a watcher has a host.
    static constexpr int busDeadlineMs = 2000;

    explicit TrayHostWatcher(QDBusConnection sessionBus, QObject* parent = nullptr);
    ~TrayHostWatcher() override;

    // Whether a tray host is up now: the tray selection has an owner, or a
    // StatusNotifierWatcher says a host is registered. Asks the X server and
    // the bus on the calling thread. Asked before Qt's tray is touched: Qt
    // decides once per process whether its icons go over D-Bus, so a program
    // started without any tray makes no icon until one comes up.
    bool isHostPresent() const;

signals:
    void appeared();

private slots:
    // The watcher's StatusNotifierHostRegistered signal.

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void askStatusNotifierHost();
    bool xSelectionOwned() const;

    QDBusConnection m_bus;
    xcb_connection_t* m_x = nullptr; // Qt's
    std::uint32_t m_managerAtom = 0;
    std::uint32_t m_selectionAtom = 0;
    QDBusServiceWatcher m_watcher;
    StatusNotifierWatcherProxy* m_statusNotifierWatcher; // child
};

} // namespace quorvel
