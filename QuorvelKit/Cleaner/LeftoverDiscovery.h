#pragma once

#include "QuorvelKit/Platform/AssociatedFileEntry.h"
#include "QuorvelKit/Platform/FsOps.h"
#include "QuorvelKit/Platform/InstalledAppEntry.h"

#include <QList>
#include <QString>

namespace quorvel {

class CleanerSafetyPolicy;

// Finds the files and folders that belong to one installed application: the
// application itself, then what it keeps in the user's folders.
//
// | where                          | kind               | rule                  | confidence |
// |--------------------------------|--------------------|-----------------------|------------|
// | ~/.var/app (Flatpak data)      | container          | name rule             | 95         |
// | ~/snap (snap data)             | container          | name rule             | 95         |
// | ~/.config                      | applicationSupport | exact identifier      | 90         |
// | ~/.local/share                 | applicationSupport | exact identifier      | 90         |
// | ~/.cache                       | caches             | name rule             | 90         |
// | ~/.local/state                 | logs               | exact identifier      | 90         |
// | ~/.config/autostart (*.desktop)| launchAgent        | identifier or program | 100        |
// | ~/.config/systemd/user (units) | launchAgent        | exact identifier      | 100        |
// | ~/.local/share/applications    | other              | the app's own entry   | 100        |
//
// An item that carries the application's full identifier starts selected; one
// that only carries its name (or the last part of its identifier) is listed
// unselected, since another program may own it. The configuration and data
// folders hold the desktop's own parts beside the applications', so there
// only an exact identifier counts, and never a desktop part. Every item passes
// the safety policy; nothing is changed. Reads only the first level of each
// folder and measures matched items with the folder-size rule.
class LeftoverDiscovery {
public:
    enum class NameMatch {
        none,
        identifier, // the full identifier, or the identifier followed or preceded by "."
        name,       // the display name, its compact form, or the identifier's last part
    };

    LeftoverDiscovery(const CleanerSafetyPolicy& policy, FsOps& fs);

    QList<AssociatedFileEntry> find(const InstalledAppEntry& application);

    // The name rule, ignoring case. The identifier's last part counts only
    // with 4 characters or more, the compact display name likewise.
    static NameMatch nameMatch(const QString& candidate, const QString& identifier, const QString& displayName);
    // The candidate is the identifier itself, ignoring case.
    static bool isExactIdentifier(const QString& candidate, const QString& identifier);

private:
    void listFolder(const QString& folder, AssociatedFileType type, int confidence, bool exactOnly,
                    const InstalledAppEntry& application, QList<AssociatedFileEntry>& out);
    void listLaunchItems(const QString& folder, const QStringList& suffixes, bool matchProgram,
                         const InstalledAppEntry& application, QList<AssociatedFileEntry>& out);
    QStringList names(const QString& folder);

    const CleanerSafetyPolicy& m_policy;
    FsOps& m_fs;
    QString m_home;
};

} // namespace quorvel
