#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// One application as its desktop entry (an XDG .desktop file) declares it.
struct DesktopApplication {
    QString id;   // desktop-file id: the path below applications/ with '/' as '-', without ".desktop"
    QString name; // Name in the kit's language when the entry has it, else Name
    // Exec's program resolved against the search path, symbolic links followed
    // when the file exists; absent when it cannot be found.
    std::optional<QString> executable;
    // The folder of the program when the folder belongs to this application
    // (/opt/vendor/app, /usr/lib/app), not a shared one such as /usr/bin.
    std::optional<QString> installFolder;
    QStringList windowClasses; // StartupWMClass, lower-case
    bool noDisplay = false;
    bool isTerminal = false; // a terminal emulator (Categories holds TerminalEmulator)
    QString entryPath; // the desktop entry file it was read from (empty when parsed from text)
    QString icon;      // Icon: an icon theme's name or an absolute file; empty when none

    bool operator==(const DesktopApplication&) const = default;
};

} // namespace quorvel
