// Which program opens the notification settings for each desktop.
#include "QuorvelKit/Platform/Linux/Desktop/DesktopNotificationSettings.h"

#include <gtest/gtest.h>

using namespace quorvel;
using Command = DesktopNotificationSettings::Command;

TEST(DesktopNotificationSettings, TheSessionsDesktopPicksAnInstalledSettingsProgram)
{
    const QStringList everything{"gnome-control-center", "systemsettings", "xfce4-notifyd-config"};
    const struct {
        const char* desktop;
        QStringList installed;
        std::optional<Command> command;
    } cases[] = {
        {"GNOME", everything, Command{"gnome-control-center", {"notifications"}}},
        {"ubuntu:GNOME", everything, Command{"gnome-control-center", {"notifications"}}},
        {"KDE", everything, Command{"systemsettings", {"kcm_notifications"}}},
        {"XFCE", everything, Command{"xfce4-notifyd-config", {}}},
        {"X-Cinnamon", everything, std::nullopt},
        {"", everything, std::nullopt},
        {"GNOME", {}, std::nullopt}, // the desktop's settings program is not installed
        {"KDE:GNOME", {"gnome-control-center"}, Command{"gnome-control-center", {"notifications"}}},
    };
    for (const auto& c : cases) {
        const auto installed = [&](const QString& program) { return c.installed.contains(program); };
        EXPECT_EQ(DesktopNotificationSettings::commandFor(QString::fromLatin1(c.desktop), installed), c.command) << c.desktop;
    }
}
