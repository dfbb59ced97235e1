/*
 * Resolves a settings command for the camera and one for the microphone at construction, from the
 * same desktop string and the same PATH check. The two are independent, so one page can be
 * available while the other is not. open() starts the remembered command detached and does not
 * look at the environment again.
 */
#include "QuorvelKit/Platform/Linux/Desktop/DesktopPrivacySettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace quorvel {

std::optional<DesktopPrivacySettings::Command>
DesktopPrivacySettings::commandFor(const QString& currentDesktop, Pane pane, const std::function<bool(const QString&)>& installed)
{
    for (const QString& name : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString desktop = name.trimmed().toUpper();
        std::optional<Command> command;
        if (desktop == QLatin1String("GNOME") || desktop == QLatin1String("UNITY")) {
            // Two pages of GNOME's privacy settings.
            command = Command{QStringLiteral("gnome-control-center"),
                              {pane == Pane::camera ? QStringLiteral("camera") : QStringLiteral("microphone")}};
        } else if (desktop == QLatin1String("KDE")) {
            // Plasma keeps the inputs with its sound settings and has no camera page.
            if (pane == Pane::microphone)
                command = Command{QStringLiteral("systemsettings"), {QStringLiteral("kcm_pulseaudio")}};
        }
        // For the camera under KDE the command is still empty here, so "KDE:GNOME" goes on to
        // GNOME's camera page if that program is installed.
        if (command && installed(command->program))
            return command;
    }
    return std::nullopt;
}

DesktopPrivacySettings::DesktopPrivacySettings()
{
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    const auto installed = [](const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); };
    m_camera = commandFor(desktop, Pane::camera, installed);
    m_microphone = commandFor(desktop, Pane::microphone, installed);
}

bool DesktopPrivacySettings::isAvailable(Pane pane) const
{
    switch (pane) {
    case Pane::camera: return m_camera.has_value();
    case Pane::microphone: return m_microphone.has_value();
    }
    // Reached only by a value outside the enumeration; without a default case the compiler can
    // warn when a pane is added.
    return false;
}

bool DesktopPrivacySettings::open(Pane pane)
{
    // Every pane but the camera is taken as the microphone here, so a new pane needs its own
    // choice.
    const std::optional<Command>& command = pane == Pane::camera ? m_camera : m_microphone;
    if (!command)
        return false;
    return QProcess::startDetached(QStandardPaths::findExecutable(command->program), command->arguments);
}

} // namespace quorvel
