#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

// The pages of GNOME's or KDE Plasma's settings where the camera and the
// microphone are switched on and off for programs, chosen by the
// session's XDG_CURRENT_DESKTOP and started as a program of their own with a
// fixed argument list (nothing from outside reaches the command line). A page
// the desktop lacks, or a settings program that is not installed, has no
// command: the caller offers no button for it.
class DesktopPrivacySettings {
public:
    enum class Pane { camera, microphone };

    struct Command {
        QString program;
        QStringList arguments;
        bool operator==(const Command&) const = default;
    };

    // `currentDesktop` is XDG_CURRENT_DESKTOP (names separated by ':'); the
    // first name with an installed settings program that has the page wins;
    // `installed` says whether a program is on the PATH.
    static std::optional<Command> commandFor(const QString& currentDesktop, Pane pane,
                                             const std::function<bool(const QString&)>& installed);

    // Reads the environment and the PATH once.
    DesktopPrivacySettings();

    bool isAvailable(Pane pane) const;
    // False when there is no such page here or it could not be started.
    bool open(Pane pane);

private:
    std::optional<Command> m_camera;
    std::optional<Command> m_microphone;
};

} // namespace quorvel
