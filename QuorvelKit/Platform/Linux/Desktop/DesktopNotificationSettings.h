#pragma once

#include "QuorvelKit/Platform/NotificationSettingsOpener.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

// The notification settings of GNOME, KDE Plasma or Xfce, chosen by the
// session's XDG_CURRENT_DESKTOP and started as a program of their own with a
// fixed argument list (nothing from outside reaches the command line). Other
// desktops have none this program knows how to open.
class DesktopNotificationSettings final : public NotificationSettingsOpener {
public:
    struct Command {
        QString program;
        QStringList arguments;
        bool operator==(const Command&) const = default;
    };

    // `currentDesktop` is XDG_CURRENT_DESKTOP (names separated by ':'), the
    // first name with an installed settings program wins; `installed` says
    // whether a program is on the PATH.
    static std::optional<Command> commandFor(const QString& currentDesktop,
                                             const std::function<bool(const QString&)>& installed);

    // Reads the environment and the PATH once.
    DesktopNotificationSettings();

    bool isAvailable() const override { return m_command.has_value(); }
    bool open() override;

private:
    std::optional<Command> m_command;
};

} // namespace quorvel
