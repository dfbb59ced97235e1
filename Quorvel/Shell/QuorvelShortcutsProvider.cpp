/*
 * Builds the fixed table of published shortcuts and turns an entry into the text of a desktop
 * action group. The group's id comes from the switch here, while the command-line name comes from
 * the action catalogue, so the written command matches what shortcutActionNamed accepts.
 */
#include "Quorvel/Shell/QuorvelShortcutsProvider.h"

namespace quorvel {
namespace {

// The token follows directly, so the text must bring its own trailing space.
QString phrase(const char* text)
{
    return QLatin1String(text) + QLatin1String(QuorvelShortcutsProvider::applicationNameToken);
}

} // namespace

QList<AppShortcut> QuorvelShortcutsProvider::appShortcuts()
{
    return {
        {ShortcutAction::runSpeedTest,
         {phrase("Run Speed Test with "), phrase("Speed test with ")},
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Run Speed Test")),
         QStringLiteral("speedometer")},
        {ShortcutAction::getBatteryStatus,
         {phrase("Get Battery Status in "), phrase("Battery status in ")},
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Battery Status")),
         QStringLiteral("battery.100.bolt")},
        {ShortcutAction::cleanJunkFiles,
         {phrase("Clean Junk Files with "), phrase("Clean cache with ")},
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Clean Junk")),
         QStringLiteral("trash.circle")},
        {ShortcutAction::getSystemStatus,
         {phrase("Get System Status with "), phrase("System status in ")},
         QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "System Status")),
         QStringLiteral("cpu")},
    };
}

QString QuorvelShortcutsProvider::desktopActionId(ShortcutAction action)
{
    switch (action) {
    case ShortcutAction::runSpeedTest:
        return QStringLiteral("RunSpeedTest");
    case ShortcutAction::getBatteryStatus:
        return QStringLiteral("BatteryStatus");
    // Has an id although appShortcuts() does not list it: the switch covers the whole enum.
    case ShortcutAction::getDailyDataUsage:
        return QStringLiteral("DataUsage");
    case ShortcutAction::cleanJunkFiles:
        return QStringLiteral("CleanJunk");
    case ShortcutAction::getSystemStatus:
        return QStringLiteral("SystemStatus");
    }
    return {};
}

QString QuorvelShortcutsProvider::desktopActionGroup(const AppShortcut& shortcut, const QString& program)
{
    // Battery status with program "quorvel" gives group BatteryStatus, name "Battery Status" and
    // command "quorvel --action battery-status". The multi-argument arg() substitutes in one pass,
    // so a "%1" inside the program path stays as it is.
    return QStringLiteral("[Desktop Action %1]\nName=%2\nExec=%3 --action %4\n")
        .arg(desktopActionId(shortcut.action), shortcut.shortTitle, program,
             QLatin1String(shortcutActionInfo(shortcut.action).name));
}

} // namespace quorvel
