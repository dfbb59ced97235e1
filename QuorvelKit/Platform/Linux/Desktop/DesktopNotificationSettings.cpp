/*
 * Picks the settings program once, in the constructor, and keeps it as an optional command that
 * open() later starts detached. The choice depends only on the two arguments of commandFor, so it
 * can be made without the real environment or PATH.
 */
#include "QuorvelKit/Platform/Linux/Desktop/DesktopNotificationSettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace quorvel {

std::optional<DesktopNotificationSettings::Command>
DesktopNotificationSettings::commandFor(const QString& currentDesktop, const std::function<bool(const QString&)>& installed)
{
    // With "ubuntu:GNOME" the first name matches no case and leaves the command empty, so the loop
    // goes on to GNOME.
    for (const QString& name : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString desktop = name.trimmed().toUpper();
        std::optional<Command> command;
        if (desktop == QLatin1String("GNOME") || desktop == QLatin1String("UNITY"))
            command = Command{QStringLiteral("gnome-control-center"), {QStringLiteral("notifications")}};
        else if (desktop == QLatin1String("KDE"))
            command = Command{QStringLiteral("systemsettings"), {QStringLiteral("kcm_notifications")}};
        else if (desktop == QLatin1String("XFCE"))
            command = Command{QStringLiteral("xfce4-notifyd-config"), {}};
        // A program that is not installed does not end the search; a later name may still give
        // one.
        if (command && installed(command->program))
            return command;
    }
    return std::nullopt;
}

DesktopNotificationSettings::DesktopNotificationSettings()
    : m_command(commandFor(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                           [](const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }))
{
}

bool DesktopNotificationSettings::open()
{
    if (!m_command)
        return false;
    return QProcess::startDetached(QStandardPaths::findExecutable(m_command->program), m_command->arguments);
}

} // namespace quorvel
