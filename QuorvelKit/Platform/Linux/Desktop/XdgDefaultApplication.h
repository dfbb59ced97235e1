#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

class DesktopApplicationIndex;

// The application the desktop opens a content type ("x-scheme-handler/http")
// with, read from the mimeapps.list files and the desktop entries as the XDG
// rules order them. Read here rather than through GIO: GIO's lookup starts a
// file-watching thread of its own that stays for the life of the program.
class XdgDefaultApplication {
public:
    XdgDefaultApplication() = delete;

    // The desktop-file id (without ".desktop") for the type on this machine;
    // absent when no installed application is set up for it or declares it.
    // Any thread.
    static std::optional<QString> idFor(const QString& contentType);

    // The mimeapps.list files, the most important first: in $XDG_CONFIG_HOME,
    // $XDG_CONFIG_DIRS, then the applications folder of $XDG_DATA_HOME and
    // $XDG_DATA_DIRS, each folder's lists of the current desktops
    // ($XDG_CURRENT_DESKTOP, lower-case: "gnome-mimeapps.list") before its own.
    static QStringList standardListFiles();

    // The first installed application of the type's "Default Applications",
    // list by list; without one, the first installed one associated with it:
    // the lists' "Added Associations", then the entries whose MimeType holds
    // it, in the index's order, less the lists' "Removed Associations".
    // `lists` holds the files' contents, the most important first.
    static std::optional<QString> find(const QString& contentType, const QList<QByteArray>& lists,
                                       const DesktopApplicationIndex& index);
};

} // namespace quorvel
