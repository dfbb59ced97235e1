#pragma once

#include "QuorvelKit/Platform/FsOps.h"

#include <QSet>
#include <QString>

#include <optional>

namespace quorvel {

// An application the user moved to the Trash, as the Trash shows it. On this
// system an application in the Trash is an AppImage ("*.AppImage") or a
// desktop entry ("*.desktop"), the suffix compared with its case. Nothing in
// the Trash is ever run or mounted: an AppImage is known by its file name
// alone (without the version and processor it may carry), a desktop entry by its "Name=" and its desktop-file id.
struct TrashedApplication {
    QString fileName; // the entry's name in the Trash
    QString name;     // the name the user knows it by
    std::optional<QString> identifier; // the desktop-file id; none for an AppImage

    bool operator==(const TrashedApplication&) const = default;

    static bool isApplicationName(const QString& fileName);
    // The Trash folder's entries, hidden ones left out unless asked for;
    // none when the folder cannot be listed.
    static std::optional<QStringList> list(FsOps& fs, const QString& folder, bool includeHidden);
    // The application names among the folder's entries (hidden ones
    // included); none when the folder cannot be listed.
    static std::optional<QSet<QString>> applicationNamesIn(FsOps& fs, const QString& folder);
    // Reads the entry `fileName` of `folder` (a desktop entry's name from its
    // "Name=", at most 64 KiB read, never through a link); the file name
    // without its suffix stands in for a name it cannot read.
    static TrashedApplication read(FsOps& fs, const QString& folder, const QString& fileName);
};

} // namespace quorvel
