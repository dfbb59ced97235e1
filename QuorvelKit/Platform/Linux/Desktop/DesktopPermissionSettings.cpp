/*
 * Maps the session's desktop names to a permissions page once, at construction, and starts the
 * remembered command on request. An empty command stands for a desktop without such a page, and
 * both the availability check and open() rest on it.
 */
#include "QuorvelKit/Platform/Linux/Desktop/DesktopPermissionSettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace quorvel {

std::optional<DesktopPermissionSettings::Command>
DesktopPermissionSettings::commandFor(const QString& currentDesktop, const std::function<bool(const QString&)>& installed)
{
    for (const QString& name : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Trimming and upper-casing let " gnome" and "GNOME" match the same case.
        const QString desktop = name.trimmed().toUpper();
        std::optional<Command> command;
        // GNOME's Apps page lists each application's permissions; Plasma's
        // Flatpak permissions module those of sandboxed applications.
        if (desktop == QLatin1String("GNOME") || desktop == QLatin1String("UNITY"))
            command = Command{QStringLiteral("gnome-control-center"), {QStringLiteral("applications")}};
        else if (desktop == QLatin1String("KDE"))
            command = Command{QStringLiteral("systemsettings"), {QStringLiteral("kcm_flatpak")}};
        // An unknown name and an absent program are treated alike: the next name is tried.
        if (command && installed(command->program))
            return command;
    }
    return std::nullopt;
}

DesktopPermissionSettings::DesktopPermissionSettings()
    : m_command(commandFor(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                           [](const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }))
{
}

bool DesktopPermissionSettings::open()
{
    if (!m_command)
        return false;
    // The command holds the bare program name, so its full path is looked up again at each start.
    return QProcess::startDetached(QStandardPaths::findExecutable(m_command->program), m_command->arguments);
}

} // namespace quorvel
