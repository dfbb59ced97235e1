#pragma once

#include <QDBusConnection>
#include <QObject>

#include <memory>

class GnomeScreenSaverProxy;
class ScreenSaverProxy;

namespace quorvel {

// The desktop screen saver's ActiveChanged on the session bus, from whichever
// one the desktop runs: the freedesktop one (at either of its usual paths) or
// GNOME's. Signals are accepted only from the services' own names. Follows
// while following() is true; without a bus nothing comes.
class ScreenSaverSignals final : public QObject {
    Q_OBJECT
public:
    explicit ScreenSaverSignals(QDBusConnection sessionBus, QObject* parent = nullptr);
    ~ScreenSaverSignals() override;

    void follow(bool on);
    bool following() const { return m_following; }

signals:
    void activeChanged(bool active);

private:
    QDBusConnection m_session;
    bool m_following = false;
    std::unique_ptr<ScreenSaverProxy> m_freedesktop;
    std::unique_ptr<ScreenSaverProxy> m_freedesktopRoot;
    std::unique_ptr<GnomeScreenSaverProxy> m_gnome;
};

} // namespace quorvel
