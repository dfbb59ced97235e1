// Which program opens the notification settings for each desktop, and
// GNOME's switch for this program's notifications.
#include "QuorvelKit/Platform/Linux/Desktop/DesktopNotificationSettings.h"
#include "QuorvelKit/Platform/Linux/Desktop/GnomeAppNotificationSwitch.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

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

// GNOME's switch for this program, read through a gsettings stand-in that
// answers from a file and logs what it was asked.
TEST(GnomeAppNotificationSwitch, ReadsTheProgramsSwitchInAGnomeSessionOnly)
{
    EXPECT_EQ(GnomeAppNotificationSwitch::settingsPath(QStringLiteral("quorvel.desktop")),
              QStringLiteral("/org/gnome/desktop/notifications/application/quorvel/"));
    EXPECT_EQ(GnomeAppNotificationSwitch::settingsPath(QStringLiteral("org.Example.Tool_2.desktop")),
              QStringLiteral("/org/gnome/desktop/notifications/application/org-example-tool-2/"));

    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("gsettings"));
    const QString answer = dir.filePath(QStringLiteral("answer"));
    const QString asked = dir.filePath(QStringLiteral("asked"));
    test::writeFile(tool, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + QFile::encodeName(asked) + "'\n[ -f '"
                              + QFile::encodeName(answer) + "' ] || exit 1\ncat '" + QFile::encodeName(answer) + "'\n");
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto reader = [&](const char* desktop) {
        GnomeAppNotificationSwitch::Options options;
        options.currentDesktop = QString::fromLatin1(desktop);
        options.gsettingsTool = tool;
        return GnomeAppNotificationSwitch(options);
    };

    test::writeFile(answer, "false\n");
    EXPECT_EQ(reader("ubuntu:GNOME").enabled(), false);
    EXPECT_TRUE(reader("GNOME").isTurnedOff());
    EXPECT_EQ(test::readFile(asked), QByteArray("get org.gnome.desktop.notifications.application:"
                                                "/org/gnome/desktop/notifications/application/quorvel/ enable\n")
                                         .repeated(2));
    // Elsewhere the key is not asked for: those desktops do not honour it.
    EXPECT_EQ(reader("KDE").enabled(), std::nullopt);
    EXPECT_EQ(reader("").enabled(), std::nullopt);
    test::writeFile(answer, "true\n");
    EXPECT_EQ(reader("GNOME").enabled(), true);
    // A key that cannot be read (no schema, no tool) turns nothing off.
    QFile::remove(answer);
    EXPECT_EQ(reader("GNOME").enabled(), std::nullopt);
    EXPECT_FALSE(reader("GNOME").isTurnedOff());
    GnomeAppNotificationSwitch::Options missing;
    missing.currentDesktop = QStringLiteral("GNOME");
    missing.gsettingsTool = dir.filePath(QStringLiteral("no-such-tool"));
    EXPECT_EQ(GnomeAppNotificationSwitch(missing).enabled(), std::nullopt);
    // Two reads of "false", one of "true", two of the missing answer; none without the tool.
    EXPECT_EQ(test::readFile(asked).count('\n'), 5);
}
