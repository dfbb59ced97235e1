#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

// The page of GNOME's or KDE Plasma's settings where applications'
// permissions (camera, microphone, location, screen sharing of sandboxed
// applications) are granted and taken back, chosen by the session's
// XDG_CURRENT_DESKTOP and started as a program of its own with a fixed
// argument list. Other desktops have none this program knows how to open.
class DesktopPermissionSettings {
public:
    struct Command {
        QString program;
        QStringList arguments;
        bool operator==(const Command&) const = default;
    };

    // `currentDesktop` is XDG_CURRENT_DESKTOP (names separated by ':'); the
    // first name with an installed settings program wins; `installed` says
    // whether a program is on the PATH.
    static std::optional<Command> commandFor(const QString& currentDesktop,
                                             const std::function<bool(const QString&)>& installed);

    // Reads the environment and the PATH once.
    DesktopPermissionSettings();

    bool isAvailable() const { return m_command.has_value(); }
    // False when there is no such page here or it could not be started.
    bool open();

private:
    std::optional<Command> m_command;
};

} // namespace quorvel
