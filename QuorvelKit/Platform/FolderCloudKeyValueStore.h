#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Platform/CloudSeal.h"
#include "QuorvelKit/Platform/CloudStoreOptions.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Platform/SyncFolderScans.h"

#include <QHash>
#include <QSet>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CloudAccount;
class SerialExecutor;
class SyncFolderWatcher;

// The key-value store over the sync folder (layout in SyncFolder).
//
// Each key this writer sets is one sealed file kv/<escaped key>~<writer>.qkv; a
// removal is written as a sealed "removed" entry, so it travels like any write.
// The value of a key is the copy with the greatest (written-at, sequence,
// writer) among every writer's copies that open under the account key; a file
// that does not open, is named for another writer or key, or is half written
// is never read: until it changes, the copy that file last held counts (none
// for a new file). A new write is stamped no earlier than just after the copy
// it replaces, so it wins even against a machine whose clock runs ahead.
//
// Own files are read only once, at start, to pick up what this writer stored
// before; afterwards the writer's values live in memory and later scans look
// only at other writers' files, which is why own writes never come back as
// external changes.
//
// Every scan first looks at the folder (SyncFolder::check): a folder removed
// meanwhile is made again and this writer's values written into it anew, and
// what keeps the folder from being used is folderTrouble() until a scan finds
// it gone. A write that fails is tried again after the next scan that finds
// nothing wrong. A folder that could not be used at start is tried again at
// every periodic rescan.
class FolderCloudKeyValueStore : public CloudKeyValueStore {
    Q_OBJECT
public:
    static constexpr qsizetype maxValueBytes = 256 * 1024;
    static constexpr qint64 maxFileBytes = 512 * 1024;

    FolderCloudKeyValueStore(CloudAccount& account, const QString& folder, const QString& writerID,
                             CloudStoreOptions options = {}, QObject* parent = nullptr);
    ~FolderCloudKeyValueStore() override;

    QVariant object(const QString& key) const override;
    QVariantMap dictionaryRepresentation() const override;
    bool set(const QString& key, const QVariant& value) override;
    bool remove(const QString& key) override;
    bool synchronize() override;
    bool isSignedIn() const override;
    QString unavailableReason() const override;
    std::optional<SyncFolderTrouble> folderTrouble() const override;

    const QString& writerID() const { return m_writer; }
    const SyncFolder& folder() const { return m_folder; }

private:
    struct Copy {
        QString key;
        QString writer;
        qint64 seq = 0;
        Date writtenAt;
        std::optional<QVariant> value; // absent: the key was removed
        QByteArray valueBytes;         // the value's encoding, to compare copies
    };
    struct FileEntry {
        SyncFolder::FileStat stat;
        std::optional<Copy> copy; // absent: the file does not open
    };
    using FileTable = QHash<QString, FileEntry>;
    struct ScanResult {
        bool ok = false;
        ChangeReason reason = ChangeReason::serverChange;
        FileTable files;
        QList<Copy> own; // only when the scan looked at this writer's files
        FileTable ownFiles; // this writer's files as last read (scans that skip them)
        QStringList staleOwn; // keys whose own file holds less than the latest write, or is gone
        std::optional<SyncFolderTrouble> trouble; // what the look at the folder found
    };

    static bool isNewer(const Copy& a, const Copy& b);
    // Whether `a` came after `b` from their one writer (the sequence first).
    static bool isLaterOfOneWriter(const Copy& a, const Copy& b);
    static std::optional<Copy> openCopy(const QByteArray& bytes, const SyncFolder::ParsedName& name, const CloudSeal& seal);
    static ScanResult scan(const QString& folder, const CloudSeal& seal, const FileTable& previous,
                           const QString& self, bool includeOwn, const FileTable& ownFiles,
                           const QHash<QString, Copy>& ownCopies);

    void becomeReady(ChangeReason reason);
    // Posts a scan of the folder; `running`: later rescans wait for it.
    std::shared_ptr<SyncFolderScans<ScanResult>::Job> postScan(bool includeOwn, ChangeReason reason, bool running);
    void apply(ScanResult result, bool newest);
    void requestRescan();
    void postWrite(const Copy& copy);
    // A write of `key` finished (main thread); `trouble`: why it failed.
    void writeFinished(const QString& key, const std::optional<SyncFolderTrouble>& trouble);
    // Runs `change` and raises folderTroubleChanged when what it reports changed.
    void changeTrouble(const std::function<void()>& change);
    void rebuildView();
    void onKeyChanged();

    CloudAccount& m_account;
    SyncFolder m_folder;
    QString m_writer;
    CloudStoreOptions m_options;
    std::unique_ptr<SerialExecutor> m_io;
    SyncFolderWatcher* m_watcher = nullptr;

    bool m_folderReady = false;
    std::optional<CloudSeal> m_seal;
    FileTable m_files;            // other writers' files as last read
    FileTable m_ownFiles;         // this writer's files as last read
    QHash<QString, Copy> m_own;   // this writer's latest copy per key
    QHash<QString, Copy> m_view;  // the winning copy per key (removals included)
    qint64 m_seq = 0;
    std::optional<SyncFolderTrouble> m_scanTrouble;  // the last look at the folder
    std::optional<SyncFolderTrouble> m_writeTrouble; // the last failed write, while one waits
    QSet<QString> m_unwritten;                      // keys whose last write failed
    SyncFolderScans<ScanResult> m_scans{this, [this](ScanResult result, bool newest) { apply(std::move(result), newest); },
                                        [this] { requestRescan(); }};
    std::shared_ptr<std::atomic<bool>> m_writeFailed = std::make_shared<std::atomic<bool>>(false);
};

} // namespace quorvel
