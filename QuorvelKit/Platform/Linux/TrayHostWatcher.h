#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

#include <cstdint>

struct xcb_connection_t;
class QSocketNotifier;

namespace quorvel {

// Tells when a tray host comes up on this desktop, at any time after launch
// and again each time one restarts: an XEmbed tray taking the system tray
// selection of the default screen (_NET_SYSTEM_TRAY_S<n>; a new owner
// announces itself with a MANAGER message to the root window), or a
// StatusNotifierWatcher registering on the session bus. Listens on a
// connection to the X server of its own, read as events arrive; without an X
// server only the bus is watched. Main thread.
class TrayHostWatcher final : public QObject {
    Q_OBJECT
public:
    explicit TrayHostWatcher(QDBusConnection sessionBus, QObject* parent = nullptr);
    ~TrayHostWatcher() override;

signals:
    void appeared();

private:
    void readX();

    xcb_connection_t* m_x = nullptr;
    std::uint32_t m_managerAtom = 0;
    std::uint32_t m_selectionAtom = 0;
    QSocketNotifier* m_notifier = nullptr;
    QDBusServiceWatcher m_watcher;
};

} // namespace quorvel
