#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/AssociatedFileEntry.h"
#include "QuorvelKit/Platform/InstalledAppEntry.h"

#include <QFuture>
#include <QIcon>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class SheetPresenter;

// What the uninstaller section calls, each answering a future taken back on
// the main thread. `listInstalledApps` is required (the cleaner tab throws without it).
struct UninstallerServices {
    // The installed applications in name order; none when the catalogue
    // cannot be read. `listed` hears how many it has found so far, from the
    // listing's thread (it may be empty).
    std::function<QFuture<std::optional<QList<InstalledAppEntry>>>(std::function<void(int listed)> listed)> listInstalledApps;
    std::function<QFuture<QList<AssociatedFileEntry>>(const InstalledAppEntry& application)> findAssociatedFiles;
    // Asks the application to quit; `confirmForceQuit` is called off the
    // main thread when it does not.
    std::function<QFuture<bool>(const InstalledAppEntry& application, std::function<bool()> confirmForceQuit)> quitApp;
    // Moves the data rows the entry's `associatedFiles` has ticked.
    std::function<QFuture<quint64>(const InstalledAppEntry& application)> resetApp;
    std::function<QFuture<quint64>(const InstalledAppEntry& application, const QList<AssociatedFileEntry>& files)> uninstallApp;
    // Tells the Trash's sentinel the name an item of ours will have in the
    // Trash, so our own uninstall raises no leftover alert.
    std::function<void(const QString& trashName)> noteTrashedByUninstaller;
    // The application's icon; a null icon draws the generic symbol.
    std::function<QIcon(const InstalledAppEntry& application)> icon;
    std::function<Date()> now;
    // Where the inspector is shown; none: it is not shown (its state still works).
    SheetPresenter* sheets = nullptr;
};

} // namespace quorvel
