#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// Where the devices screen puts the report and history files it offers: each
// run writes into a folder of its own, made by mkdtemp under
// "<runtime folder>/quorvel/exports" (folders 0700, files 0600), so a run never
// touches another run's files. No step follows a symbolic link: a link planted
// in place of "quorvel" or "exports" stops the export, and removing a run's
// folder unlinks its entries (a link is removed as a link) without descending.
class DeviceExportFolders {
public:
    DeviceExportFolders() = delete;

    struct File {
        QString name;
        QByteArray bytes;
    };

    // "<runtime folder>/quorvel/exports" ($XDG_RUNTIME_DIR through QStandardPaths).
    static QString defaultRoot();
    // A new empty folder "<name>-XXXXXX" under `root`, made with the levels
    // "quorvel/exports" when they are missing; absent when `root`'s last two
    // levels are not private folders of this user (a link, another owner) or
    // the folder cannot be made.
    static std::optional<QString> makeRunFolder(const QString& root, const QString& name);
    // Writes each file atomically (0600) into `folder`, in order, skipping a
    // file that cannot be written; gives the paths written. With
    // `stopAtFailure` nothing after a failed file is attempted and the result
    // is empty.
    static QStringList writeFiles(const QString& folder, const QList<File>& files, bool stopAtFailure);
    // Removes a run folder made under `root` and the files in it. Entries are
    // unlinked, never followed; a folder outside `root` is left alone.
    static void removeRunFolder(const QString& root, const QString& folder);
    // Copies `files` into `destination` (a folder the user chose), replacing
    // files of the same names; gives the paths written.
    static QStringList copyFiles(const QStringList& files, const QString& destination);
};

} // namespace quorvel
