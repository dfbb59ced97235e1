#pragma once

#include "QuorvelKit/Platform/PrivateFolder.h"
#include "QuorvelKit/Platform/SyncFolderTrouble.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

class Settings;

// The layout of the sync folder that stands in for the user's cloud storage.
// Any file-sync engine may replicate the folder between the user's machines.
//
//   <root>/kv/<escaped key>~<writer>.qkv                  one key-value entry of one writer
//   <root>/records/<escaped type>/<escaped name>~<writer>.qrec   one record of one writer
//   <root>/records/<escaped type>/<asset id>~<writer>.qasset     an asset of such a record
//   <root>/pairing/<offer id>~<writer>.qoffer              a join offer of a pairing code (JoinOffers)
//   <root>/pairing/<offer id>~<writer>.qjoined             a computer joined through that offer
//
// A writer is one program on one machine; it only ever writes files carrying
// its own name, so no two machines write one file and the engine never has a
// conflict to resolve. Keys and names come from other machines' data, so they
// are escaped and never used as paths: every byte of their UTF-8 outside
// [A-Za-z0-9_.-] (and a leading '.') becomes %XX, and a result longer than 200
// characters is cut and ends in "%%" plus a hash of the whole text. The escaped
// form never holds '/' or '~', so the last '~' of a file name separates the
// writer. Names whose writer part is not a plain writer id (conflict copies of
// sync engines, temporary files) are ignored.
//
// Anyone whose machine replicates into the folder can put anything in it,
// links too. Everything this program does in it goes through descriptors
// opened from the root down without following a link (files::PrivateFolder):
// a link, or a folder owned by someone else, where one of our files or folders
// belongs is reported (category "quorvel.cloud.folder") and left alone, and the
// write that met it fails.
class SyncFolder {
public:
    static constexpr qsizetype maxEscapedLength = 200;
    static constexpr qsizetype maxWriterLength = 64;

    static const QString keyValueExtension; // ".qkv"
    static const QString recordExtension;   // ".qrec"
    static const QString assetExtension;    // ".qasset"

    explicit SyncFolder(QString root);

    const QString& root() const { return m_root; }
    QString keyValueFolder() const;
    QString recordsFolder() const;
    QString pairingFolder() const;
    QString recordTypeFolder(const QString& recordType) const;
    QString keyValuePath(const QString& key, const QString& writer) const;
    QString recordPath(const QString& recordType, const QString& recordName, const QString& writer) const;
    QString assetPath(const QString& recordType, const QString& assetID, const QString& writer) const;

    // Names of one writer's files inside their folder.
    static QString keyValueFileName(const QString& key, const QString& writer);
    static QString recordFileName(const QString& recordName, const QString& writer);
    static QString assetFileName(const QString& assetID, const QString& writer);

    // Creates the folders (0700) and the sync engine's ignore file when missing.
    // False when the folder cannot be used.
    bool prepare() const;

    // The two parts of the folder, each used by one store.
    enum class Part { keyValues, records };
    // What keeps `writer` from using `part` now, looked at from the root down
    // without following a link: the folders (missing ones are made again
    // first, as after the folder was removed under a running program), whether
    // this user can write in the part's folder, and links or folders standing
    // at the names of the writer's own files. None when nothing does.
    std::optional<SyncFolderTrouble> check(Part part, const QString& writer) const;

    // The folders, opened without following a link; for writing, missing ones
    // are made and all are kept 0700.
    using Use = files::PrivateFolder::Use;
    files::PrivateFolder openRoot(Use use) const;
    files::PrivateFolder openKeyValueFolder(Use use) const;
    files::PrivateFolder openRecordsFolder(Use use) const;
    files::PrivateFolder openPairingFolder(Use use) const;
    // A record type's folder by its escaped name (as listFolders gives them).
    files::PrivateFolder openRecordTypeFolder(const QString& escapedType, Use use) const;

    static QString escape(const QString& text);
    // Writer ids: 1 to 64 of [A-Za-z0-9-].
    static bool isValidWriterID(const QString& writer);

    struct ParsedName {
        QString escapedSubject;
        QString writer;
    };
    // Splits "<escaped>~<writer><extension>"; absent for any other name.
    static std::optional<ParsedName> parseFileName(const QString& fileName, const QString& extension);
    static QString fileName(const QString& escapedSubject, const QString& writer, const QString& extension);

    // What identifies one version of a file: an atomic replacement always brings
    // a new inode, an edit in place a new time or size.
    struct FileStat {
        QString name;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool operator==(const FileStat&) const = default;
    };
    // Regular files (never links) of the folder whose names end in `extension`.
    static QList<FileStat> listFiles(const files::PrivateFolder& folder, const QString& extension);
    // Sub-folders (never links) of the folder.
    static QStringList listFolders(const files::PrivateFolder& folder);
    // The content of a regular file anywhere (a file a caller hands in), not
    // following a link at its last component; absent when missing, unreadable
    // or larger than maxBytes.
    static std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes);

    // The folder in use: $QUORVEL_CLOUD_DIR, else the setting "quorvel.cloudFolder",
    // else $XDG_DATA_HOME/quorvel/cloud (local to this machine).
    static QString configuredRoot(const Settings& settings);
    // This program's writer id on this machine, made once and kept in the
    // settings under "quorvel.cloud.writer." + the program's name and in the
    // identity file beside them (IdentityFile), so the application and the
    // widget program each write their own files, under the same id after
    // damage to the settings.
    static QString writerIDForThisProgram(Settings& settings);

private:
    QString m_root;
};

} // namespace quorvel
