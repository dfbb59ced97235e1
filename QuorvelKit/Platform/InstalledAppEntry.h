#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/AppCatalogueKinds.h"
#include "QuorvelKit/Platform/AssociatedFileEntry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace quorvel {

// One installed application of the catalogue.
//
// On this system an application is a desktop entry (or an AppImage): its
// identifier is the desktop-file id, or the Flatpak application id. The
// "bundle" is what the catalogue measures and the uninstall removes: the
// AppImage file, the Flatpak's deployed folder, the snap, the program folder
// of an application installed by hand, or, for a package of the distribution,
// its desktop entry (the package itself goes through the package manager).
// Only `totalSizeBytes`, `associatedFiles` and `isRunning` change after
// construction.
struct InstalledAppEntry {
    QString id; // the path of `bundleURL`
    QString name;
    QString bundleIdentifier;
    QString version; // empty when no package record gives one
    QUrl bundleURL;
    quint64 binarySizeBytes = 0;
    quint64 totalSizeBytes = 0;
    std::optional<QString> teamIdentifier;
    QStringList appGroupIdentifiers;
    std::optional<Date> installDate;
    std::optional<Date> lastUsedDate;
    QList<AssociatedFileEntry> associatedFiles;
    bool isRunning = false;
    bool isSystemApp = false;
    AppArchitecture architecture = AppArchitecture::unknown;
    AppSource source = AppSource::direct;
    // --- this system's own facts ---------------------------------------
    // The package that installed it (dpkg package, Flatpak id, snap name);
    // empty for an AppImage and an application installed by hand.
    QString packageName;
    // The Flatpak installation is the user's own (not the system's).
    bool isUserInstallation = false;
    // The program its desktop entry starts, resolved; empty when unknown.
    QString executablePath;
    // The desktop entry that declares it; empty for an AppImage without one.
    QString desktopEntryPath;
    // The size walk stopped at its cap: the sizes are lower bounds.
    bool sizeIsLowerBound = false;

    bool operator==(const InstalledAppEntry&) const = default;

    QString bundlePath() const { return bundleURL.toLocalFile(); }
    // The program is removed by a package manager, not moved to the Trash.
    bool isManaged() const;

    // Derived texts and flags, as of `now`.
    bool isUnused(Date now) const;
    QString installedDateFormatted(Date now) const;
    QString lastUsedFormatted(Date now) const;
    // The size with "≥" before it when the walk stopped at its cap.
    QString sizeFormatted() const;

    static constexpr double unusedAfterDays = 180.0;
    // Dates at or before 1 January 2000 (UTC) carry no information.
    static bool isUsableDate(std::optional<Date> date);
};

} // namespace quorvel
