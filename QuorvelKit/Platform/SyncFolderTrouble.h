#pragma once

#include <QString>

#include <optional>

namespace quorvel {

namespace files {
class PrivateFolder;
}

// What keeps the sync folder, or one of this program's files in it, from
// being used, as the stores over the folder meet it. Trouble with a folder
// (the sync folder, its "kv" or "records" folder) stops sharing through it;
// trouble with one file stops only what that file holds.
struct SyncFolderTrouble {
    enum class Kind {
        link,        // a symbolic link where one of the folders belongs
        notAFolder,  // something else than a folder where one belongs
        foreign,     // a folder owned by another user
        missing,     // the folder is gone and could not be made again
        unwritable,  // this user cannot write in the folder (read-only, a read-only mount)
        refused,     // the system refused to open it (permissions, an input/output error)
        blockedFile, // a link or a folder where one of this program's files belongs
        writeFailed, // a file could not be written for another reason (a full disk, an input/output error)
    };

    Kind kind = Kind::refused;
    QString path;

    bool operator==(const SyncFolderTrouble&) const = default;

    // Whether sharing through the folder stops (else only one file's content).
    bool stopsSync() const { return kind != Kind::blockedFile && kind != Kind::writeFailed; }
    // One sentence in the interface language naming the path and what is wrong.
    QString description() const;

    // What a folder handle met when it was opened; none when it is open.
    static std::optional<SyncFolderTrouble> ofFolder(const files::PrivateFolder& folder);
    // Why writing the file `name` into `folder` failed (the handle's last error).
    static SyncFolderTrouble ofFailedWrite(const files::PrivateFolder& folder, const QString& name);
};

} // namespace quorvel
