#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// GNOME's switch for one application's notifications: the key "enable" of
// the relocatable schema org.gnome.desktop.notifications.application at
// /org/gnome/desktop/notifications/application/<id>/, where <id> is the
// desktop entry's name without ".desktop", in lower case, every character
// other than a-z, 0-9 and '-' made a '-'. GNOME Shell shows nothing of an
// application whose switch is off.
//
// Read with the gsettings tool (by argument vector, with a deadline) only in
// a GNOME session: other desktops do not honour the key, so a value left from
// an earlier GNOME session must not count there. A key that cannot be read
// turns nothing off. The read blocks up to its deadline: call it off the main
// thread (the notifier's queue does).
class GnomeAppNotificationSwitch {
public:
    static constexpr const char* schema = "org.gnome.desktop.notifications.application";
    static constexpr double toolTimeoutSeconds = 2.0;

    struct Options {
        QString currentDesktop;                    // $XDG_CURRENT_DESKTOP
        QString desktopEntry = QStringLiteral("quorvel.desktop");
        QString gsettingsTool = QStringLiteral("/usr/bin/gsettings");
    };

    explicit GnomeAppNotificationSwitch(Options options);

    // The schema path of a desktop entry's switch ("/org/gnome/desktop/notifications/application/quorvel/").
    static QString settingsPath(const QString& desktopEntry);
    // GNOME's switch as it stands; none outside GNOME or when it cannot be read.
    std::optional<bool> enabled() const;
    // The switch is read and off.
    bool isTurnedOff() const { return enabled() == false; }

private:
    Options m_options;
};

} // namespace quorvel
