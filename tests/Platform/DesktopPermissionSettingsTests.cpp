// Which program opens the applications' permission settings for each desktop.
#include "QuorvelKit/Platform/Linux/Desktop/DesktopPermissionSettings.h"

#include <gtest/gtest.h>

using namespace quorvel;
using PermissionCommand = DesktopPermissionSettings::Command;

// Each row pairs a desktop string with the installed programs and the expected command; no command
// means there is nothing to open. XFCE gets none even with everything installed. In the last row
// KDE comes first but its program is absent, so the search moves on to GNOME and finds
// gnome-control-center.
TEST(DesktopPermissionSettings, TheSessionsDesktopPicksAnInstalledSettingsProgram)
{
    const QStringList everything{"gnome-control-center", "systemsettings"};
    const struct {
        const char* desktop;
        QStringList installed;
        std::optional<PermissionCommand> command;
    } cases[] = {
        {"GNOME", everything, PermissionCommand{"gnome-control-center", {"applications"}}},
        {"ubuntu:GNOME", everything, PermissionCommand{"gnome-control-center", {"applications"}}},
        {"KDE", everything, PermissionCommand{"systemsettings", {"kcm_flatpak"}}},
        {"XFCE", everything, std::nullopt},
        {"", everything, std::nullopt},
        {"GNOME", {}, std::nullopt}, // the desktop's settings program is not installed
        {"KDE:GNOME", {"gnome-control-center"}, PermissionCommand{"gnome-control-center", {"applications"}}},
    };
    for (const auto& c : cases) {
        // Answers from the row's own list, so the result does not depend on what the machine
        // running the test has installed.
        const auto installed = [&](const QString& program) { return c.installed.contains(program); };
        EXPECT_EQ(DesktopPermissionSettings::commandFor(QString::fromLatin1(c.desktop), installed), c.command) << c.desktop;
    }
}
