#pragma once

#include "QuorvelKit/Cleaner/OrphanLeftovers.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/ApplicationCatalogueSource.h"
#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CleanerSafetyPolicy;

// What one scan found, and whether the installed applications could be read
// at all: without them nothing is offered, which a screen must not show as
// "nothing left behind".
struct OrphanScanResult {
    QList<OrphanLeftoverGroup> groups;
    bool catalogueRead = true;

    bool operator==(const OrphanScanResult&) const = default;
};

// Finds what removed applications left in the user's Flatpak data
// (~/.var/app), caches (~/.cache) and snap data (~/snap): items whose names
// belong to nothing the catalogue lists (application ids and names, packages
// of the distribution, Flatpaks, snaps), grouped per application, largest
// first; and moves the items the user selects to the Trash.
//
// A catalogue that cannot be read offers nothing and cleans nothing: without
// it every folder would look left behind. Folders of a vendor shared by
// several applications, desktop parts, browsers' and secret stores' data,
// links and empty items are never offered. Right before its move each item
// is checked again (still a real item of a scanned folder, not protected,
// still belonging to nothing installed), and only what is gone afterwards
// counts. Nothing is cleaned while the program runs as root.
//
// A serialized engine: its operations run one at a time on its executor.
class OrphanHunterEngine {
public:
    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        // Called off the main thread.
        std::function<CleanerProfile()> profile;
        // The catalogue now (the uninstaller's); absent when it cannot be read.
        std::function<std::optional<ApplicationCatalogue>()> catalogue;
        std::function<void(const QString& path, double timeoutSeconds)> moveItemToTrash;
    };

    static constexpr quint64 sizeItemCap = 10000;
    static constexpr double trashTimeoutSeconds = 8.0;

    // A scanned folder (relative to the home folder) and its items' category.
    struct ScannedFolder {
        const char* relativePath;
        const char* category;
    };
    static const QList<ScannedFolder>& scannedFolders();

    // What the catalogue says is installed, lower-cased; empty identifiers
    // are left out (an empty prefix would hide every candidate).
    struct Installed {
        QSet<QString> identifiers;
        QSet<QString> names; // display names and their compact forms
        QStringList identifierList;
    };
    static Installed installedFrom(const ApplicationCatalogue& catalogue);
    // Whether an item of that name belongs to something installed, to the
    // desktop, to a browser or secret store, or to a vendor's shared folder.
    static bool isAccountedFor(const QString& name, const Installed& installed);

    explicit OrphanHunterEngine(Dependencies dependencies);
    ~OrphanHunterEngine();
    OrphanHunterEngine(const OrphanHunterEngine&) = delete;
    OrphanHunterEngine& operator=(const OrphanHunterEngine&) = delete;

    QFuture<QList<OrphanLeftoverGroup>> scanOrphans();
    // The same scan, saying whether the catalogue could be read.
    QFuture<OrphanScanResult> scan();
    // Moves the items selected in selected groups to the Trash; answers the
    // bytes gone.
    QFuture<quint64> cleanOrphans(const QList<OrphanLeftoverGroup>& groups);

private:
    OrphanScanResult scanNow();
    quint64 cleanNow(const QList<OrphanLeftoverGroup>& groups);

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
