#pragma once

#include "QuorvelKit/Platform/Linux/DBus/ScreenSaverSignals.h"
#include "QuorvelKit/Platform/ScreenSaverSource.h"

#include <QDBusConnection>
#include <QObject>

namespace quorvel {

// ActiveChanged of the session's screen saver on the session bus: the
// freedesktop one (at both paths desktops use) and GNOME's. Signals are
// accepted only from the services' own bus names; a desktop without a
// screen saver service simply sends nothing. Main thread.
class DBusScreenSaverSource final : public QObject, public ScreenSaverSource {
    Q_OBJECT
public:
    explicit DBusScreenSaverSource(QDBusConnection sessionBus, QObject* parent = nullptr);
    ~DBusScreenSaverSource() override;

    void start(Handler handler) override;
    void stop() override;

private:
    ScreenSaverSignals m_signals;
    Handler m_handler;
    bool m_started = false;
};

} // namespace quorvel
