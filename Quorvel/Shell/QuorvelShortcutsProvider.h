#pragma once

#include "Quorvel/Shell/ShortcutActions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel {

// The four actions published where the desktop offers a program's actions
// without any set-up by the user: the desktop entry's actions (the launcher's
// right-click menu). Today's data usage is an action of the command line only.
struct AppShortcut {
    ShortcutAction action;
    // Phrases that name the action; each ends in the program's name token.
    QStringList phrases;
    QString shortTitle;  // English key
    QString systemImage; // symbol name, mapped to an icon like every symbol

    bool operator==(const AppShortcut&) const = default;
};

class QuorvelShortcutsProvider {
public:
    QuorvelShortcutsProvider() = delete;

    // Stands for the program's name at the end of every phrase.
    static constexpr const char* applicationNameToken = "${applicationName}";

    // The four shortcuts in their fixed order, built anew on each call.
    static QList<AppShortcut> appShortcuts();

    // The desktop entry's action id for a shortcut ("BatteryStatus"), and the
    // entry's text of that action (its group, name and command line, which
    // runs `program --action NAME`).
    static QString desktopActionId(ShortcutAction action);
    static QString desktopActionGroup(const AppShortcut& shortcut, const QString& program);
};

} // namespace quorvel
