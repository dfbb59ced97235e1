#pragma once

#include "QuorvelKit/Platform/ApplicationCatalogueSource.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

namespace quorvel {

// The installed applications of this machine: the desktop entries of the
// data folders (the Flatpak and snap exports included) and the AppImages in
// ~/Applications. Each entry is sorted to where it came from by its file: a
// Flatpak's export, a snap's, a file of a dpkg package, an AppImage's entry,
// or an application installed by hand. Versions, sizes and install dates come
// from the package records (dpkg's status and file lists, the Flatpak
// deployment, the snap's metadata and file), never from the entry's Version
// key (the version of the entry format). The architecture is read from the
// program's ELF header. Folder links are never followed while measuring, and
// ~/Applications is listed, not walked.
//
// The last use is the newest time the desktop's recently-used list gives
// for the application: GTK and KDE programs note there each file they open,
// and it is matched by the application's name, its desktop-file id, the id's
// last part or its program's file name. Access times are no record of use
// here: every menu reads every desktop entry, and this catalogue itself reads
// each program's header, so either file's access time would tell of the last
// scan. Without a line in the list the last use is unknown.
class LinuxApplicationCatalogue final : public ApplicationCatalogueSource {
public:
    struct FlatpakInstallation {
        QString path; // /var/lib/flatpak, ~/.local/share/flatpak
        bool isUser = false;
    };
    // Where everything is read; tests point these at a fixture tree.
    struct Roots {
        QString home;
        QStringList dataFolders;  // folders whose applications/ hold desktop entries
        QStringList searchPath;   // where programs named without a path are found
        QString dpkgFolder;       // /var/lib/dpkg
        QList<FlatpakInstallation> flatpakInstallations;
        QString snapFolder;        // /snap
        QString snapDesktopFolder; // /var/lib/snapd/desktop (its applications/ holds the entries)
        QString snapsFolder;       // /var/lib/snapd/snaps
        QString appImageFolder;    // ~/Applications
        QString recentlyUsedFile;  // the desktop's recently-used list (recently-used.xbel)
        QLocale locale;
    };

    LinuxApplicationCatalogue(Roots roots, std::shared_ptr<FsOps> fs);

    // The roots of this machine for the user whose home is `home`.
    static Roots standardRoots(const QString& home);

    std::optional<ApplicationCatalogue> read() override;
    // Tells the count after each application it has measured.
    std::optional<ApplicationCatalogue> readCounting(const ListingProgress& listed) override;

    // "Name-1.2.3-x86_64.AppImage" gives the name and the version ("Name",
    // "1.2.3"); without a version in the file name the version is empty.
    static std::pair<QString, QString> appImageNameAndVersion(const QString& fileName);

private:
    Roots m_roots;
    std::shared_ptr<FsOps> m_fs;
};

} // namespace quorvel
