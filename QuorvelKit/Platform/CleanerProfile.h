#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

namespace quorvel {

// One of the user's folders named in user-dirs.dirs ("DOCUMENTS" and its path).
struct XdgUserDir {
    QString key;
    QString path; // clean and absolute

    bool operator==(const XdgUserDir&) const = default;
};

// Who the cleaners work for and where that user's folders are: everything
// the safety policy and the engines know about this machine, gathered once
// by the platform layer so tests can describe a whole fake home.
struct CleanerProfile {
    QString home;               // the home folder this program was given ($HOME), clean and absolute; empty when unset
    uid_t uid = 0;              // files owned by this user count as "ours"
    bool privileged = false;    // running as root: the cleaners refuse to remove anything
    std::optional<QString> cacheHomeVariable; // $XDG_CACHE_HOME as set (unchecked)
    std::optional<QString> dataHomeVariable;  // $XDG_DATA_HOME as set (unchecked)
    QList<XdgUserDir> userDirs; // the user's named folders (see XdgUserDirs)
    QStringList mountPoints;    // every mount point of the machine
    QString temporaryRoot = QStringLiteral("/tmp"); // the temporary folder ($TMPDIR), clean and absolute; empty for none

    // The path of a named folder; absent when the user has none.
    std::optional<QString> userDir(const QString& key) const;
};

// The user's named folders from a user-dirs.dirs text. A key the text does
// not set gets its usual English folder in the home folder; a key set to the
// home folder itself (the way a folder is switched off) or to something that
// is neither "$HOME/..." nor absolute is left out. Entries come in the order
// of `keys()`.
class XdgUserDirs {
public:
    XdgUserDirs() = delete;

    // DESKTOP, DOWNLOAD, TEMPLATES, PUBLICSHARE, DOCUMENTS, MUSIC, PICTURES, VIDEOS.
    static const QStringList& keys();
    // `text` absent: no user-dirs.dirs file.
    static QList<XdgUserDir> parse(std::optional<QByteArrayView> text, const QString& home);
};

} // namespace quorvel
