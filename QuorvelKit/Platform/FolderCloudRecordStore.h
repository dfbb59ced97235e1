#pragma once

#include "QuorvelKit/Platform/CloudRecordStore.h"
#include "QuorvelKit/Platform/CloudSeal.h"
#include "QuorvelKit/Platform/CloudStoreOptions.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Platform/SyncFolderScans.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CloudAccount;
class SerialExecutor;
class SyncFolderWatcher;

// The record store over the sync folder (layout in SyncFolder).
//
// A record this writer saves is one sealed file
// records/<type>/<escaped name>~<writer>.qrec holding all its fields; each asset
// field is a sealed .qasset file beside it, bound to that very version of the
// record. Assets are written before the record and the record replaces the
// previous one atomically, so a reader never sees a record without its assets;
// a record whose assets have not been replicated yet counts as not there yet.
// Fetch gives the newest complete copy among the writers; delete removes every
// writer's copy that opens under the account key.
//
// Requests run one at a time on the store's I/O thread. Subscriptions are kept
// in memory for this program; the folders of subscribed types are watched, and
// other writers' new or changed records raise recordChanged.
//
// Every rescan first looks at the folder (SyncFolder::check), subscriptions
// or not: a folder removed meanwhile is made again, and what keeps the folder
// or one of this writer's records from being used is folderTrouble() until a
// rescan finds it gone (a save that failed otherwise, until a save succeeds).
// A folder that could not be used at start is tried again at every periodic
// rescan.
class FolderCloudRecordStore : public CloudRecordStore {
    Q_OBJECT
public:
    static constexpr qsizetype maxFieldBytes = 256 * 1024;
    static constexpr qint64 maxRecordFileBytes = 512 * 1024;
    static constexpr qint64 maxAssetBytes = 16 * 1024 * 1024;
    // Decrypted assets older than this are removed from the runtime folder.
    static constexpr int assetCopyLifetimeSeconds = 600;

    FolderCloudRecordStore(CloudAccount& account, const QString& folder, const QString& writerID,
                           const QString& assetCopyFolder, CloudStoreOptions options = {}, QObject* parent = nullptr);
    ~FolderCloudRecordStore() override;

    bool isSignedIn() const override;
    QString unavailableReason() const override;
    std::optional<SyncFolderTrouble> folderTrouble() const override;
    QFuture<void> saveRecord(const CloudRecord& record) override;
    QFuture<CloudRecord> fetchRecord(const QString& recordName) override;
    QFuture<void> deleteRecord(const QString& recordName) override;
    QFuture<CloudSubscription> fetchSubscription(const QString& subscriptionID) override;
    QFuture<void> saveSubscription(const CloudSubscription& subscription) override;
    QFuture<Date> catchUp(Date since) override;

    // Looks at the folder and reads the folders of subscribed types now
    // (waiting up to the deadline) and raises the notifications due. The
    // watcher does this by itself.
    bool rescan();

    const QString& writerID() const { return m_writer; }

private:
    // What a scan remembers of one record file of another writer.
    struct Seen {
        SyncFolder::FileStat stat;
        bool opens = false;
        bool complete = false; // opens, and every asset is there and opens
        QString recordName;
        qint64 seq = 0;
        Date writtenAt;
    };
    using TypeTable = QHash<QString, Seen>; // by file name
    struct Event {
        QString recordType;
        QString recordName;
        bool created = false;
        Date writtenAt;
    };
    struct ScanResult {
        QHash<QString, TypeTable> tables; // by record type
        QList<Event> events;
        std::optional<SyncFolderTrouble> trouble; // what the look at the folder found
    };

    // Posts a scan of the subscribed types; `running`: later rescans wait for it.
    std::shared_ptr<SyncFolderScans<ScanResult>::Job> postScan(bool running);
    void apply(ScanResult result, bool newest);
    void requestRescan();
    void notify(const Event& event);
    void watchSubscribedTypes();
    void onKeyChanged();
    void becomeReady();
    // A save reached the folder (main thread); `trouble`: why it failed there.
    void saveFinished(const std::optional<SyncFolderTrouble>& trouble);
    // Runs `change` and raises folderTroubleChanged when what it reports changed.
    void changeTrouble(const std::function<void()>& change);

    CloudAccount& m_account;
    SyncFolder m_folder;
    QString m_writer;
    QString m_assetCopyFolder;
    CloudStoreOptions m_options;
    std::unique_ptr<SerialExecutor> m_io;
    // Touched only on the I/O thread: the writer's sequence.
    std::shared_ptr<qint64> m_seq = std::make_shared<qint64>(0);
    SyncFolderWatcher* m_watcher = nullptr;

    bool m_folderReady = false;
    std::optional<CloudSeal> m_seal;
    QHash<QString, CloudSubscription> m_subscriptions;
    QHash<QString, TypeTable> m_tables; // other writers' files of subscribed types
    QHash<QString, Date> m_watchedSince; // when each subscribed type began to be watched
    std::optional<SyncFolderTrouble> m_scanTrouble; // the last look at the folder
    std::optional<SyncFolderTrouble> m_saveTrouble; // the last save that failed in the folder, until one succeeds
    SyncFolderScans<ScanResult> m_scans{this, [this](ScanResult result, bool newest) { apply(std::move(result), newest); },
                                        [this] { requestRescan(); }};
};

} // namespace quorvel
