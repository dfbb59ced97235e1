#pragma once

#include "QuorvelKit/Cleaner/StartupLaunchItem.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QByteArrayView>
#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class ApplicationIndex;
class StartupServiceManager;

// Lists what starts at login or at boot, and lets the user switch and remove
// the user's own entries.
//
// - The user's agents: the autostart entries of the user's configuration
//   folder ("autostart/*.desktop") and the user's own service units
//   ("systemd/user/*.service"). An entry is off when it says Hidden=true or
//   X-GNOME-Autostart-enabled=false; a unit is on when a target it is
//   WantedBy (or RequiredBy, UpheldBy) holds a link to it.
// - Global agents: the desktop's autostart entries for every user, each
//   unless a user entry of the same name takes its place.
// - System daemons: the system's service units as its service manager lists
//   them (enabled or disabled ones), read only.
//
// Switching an autostart entry rewrites its Hidden key (the entry a link
// pointed at is never written); switching a unit enables or disables its unit
// file, reloads the user's manager and starts or stops it. Removing moves the
// entry (and a unit's drop-in folder of overrides) to the Trash. The desktop's
// own parts and this program's entry are never switched or removed, and files
// over 1 MiB are not read.
//
// A serialized engine: its operations run one at a time on its executor.
class StartupItemsEngine {
public:
    struct Dependencies {
        QString home;
        QString configHome; // $XDG_CONFIG_HOME, checked
        QStringList systemAutostartFolders; // "/etc/xdg/autostart"
        std::shared_ptr<StartupServiceManager> services;
        // The installed applications, for owner names (called off the main thread).
        std::function<std::shared_ptr<const ApplicationIndex>()> applications;
        std::function<void(const QString& path, double timeoutSeconds)> moveItemToTrash;
    };

    static constexpr qint64 maxEntryBytes = 1024 * 1024;
    static constexpr double trashTimeoutSeconds = 8.0;
    // The label of this program's own autostart entry.
    static constexpr const char* ownEntryLabel = "quorvel";

    explicit StartupItemsEngine(Dependencies dependencies);
    ~StartupItemsEngine();
    StartupItemsEngine(const StartupItemsEngine&) = delete;
    StartupItemsEngine& operator=(const StartupItemsEngine&) = delete;

    QFuture<QList<StartupLaunchItem>> scanItems();
    // True when the change took effect: the entry was rewritten, or the unit
    // file was switched and (when switching on) the unit started.
    QFuture<bool> setEnabled(bool enabled, const StartupLaunchItem& item);
    // True when the entry was moved to the Trash.
    QFuture<bool> removeUserAgent(const StartupLaunchItem& item);

    // --- pure parts, for tests -------------------------------------------
    // The company part of a dotted label ("org.example.tool" gives "Example").
    static std::optional<QString> vendorName(const QString& label);
    // Whether a label names a part of the desktop or this program's entry.
    static bool isDesktopPart(const QString& label, bool hasSessionPhase);
    // An autostart entry's text with Hidden set to `hidden` (and, when
    // switching on, X-GNOME-Autostart-enabled no longer false); every other
    // line as it was.
    static QByteArray withHidden(QByteArrayView content, bool hidden);

private:
    QList<StartupLaunchItem> scanNow();
    bool setEnabledNow(bool enabled, const StartupLaunchItem& item);
    bool removeUserAgentNow(const StartupLaunchItem& item);
    enum class UserKind { autostartEntry, unitFile };
    // What an item of the user's own folders is, by its path; absent for
    // anything else (a forged or stale item).
    std::optional<UserKind> userKindOf(const StartupLaunchItem& item) const;
    QString userAutostartFolder() const;
    QString userUnitFolder() const;
    bool switchAutostartEntry(const QString& path, bool enabled);
    bool switchUnit(const QString& unitName, bool enabled);

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
