#pragma once

#include "QuorvelKit/Platform/LoginItemService.h"

#include <QString>

namespace quorvel {

// Launch at login through the freedesktop autostart folder: registering writes
// "<folder>/quorvel.desktop" (or the given program's entry) atomically, unregistering removes it. The item is
// enabled while that entry exists and is not switched off by the desktop's own
// settings (Hidden=true or X-GNOME-Autostart-enabled=false).
class XdgAutostartLoginItem final : public LoginItemService {
public:
    // What the entry says of the program it starts.
    struct Program {
        QString entryName = QStringLiteral("quorvel"); // the file is "<entryName>.desktop"
        QString name = QStringLiteral("Quorvel");
        QString comment = QStringLiteral("System companion in the tray");
    };

    XdgAutostartLoginItem(QString autostartFolder, QString executablePath);
    XdgAutostartLoginItem(QString autostartFolder, QString executablePath, Program program);

    // $XDG_CONFIG_HOME/autostart.
    static QString defaultAutostartFolder();

    QString entryPath() const;

    Status status() const override;
    bool registerItem() override;
    bool unregisterItem() override;

    // One argument of an Exec line, quoted and escaped as desktop entries require.
    static QString execArgument(const QString& argument);

private:
    QString m_folder;
    QString m_executablePath;
    Program m_program;
};

} // namespace quorvel
