/*
 * Keeps cloud records as sealed files in a sync folder, one file per record and writer inside a
 * folder for the record's type, and tells subscribers about the changes other writers make.
 * Requests first check that there is a key and a usable folder, then hand copies of the folder,
 * seal and writer ID to one serial executor, so file work runs in the order it was asked for.
 * Readers choose among the writers' copies by stamp and skip a copy whose assets have not all
 * arrived. Scans compare the folder with the tables of the last applied scan; their results, like
 * save reports and catch-up events, come back to the store's thread, where the members change.
 */
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/CloudValueCodec.h"
#include "QuorvelKit/Platform/SealedFile.h"
#include "QuorvelKit/Platform/SyncFolderWatcher.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPromise>

namespace quorvel {

Q_LOGGING_CATEGORY(lcCloudRecords, "quorvel.cloud.records")

namespace {

using Code = CloudRecordError::Code;

// Payload of a record file: a CBOR map {"fields": {name: value}, "assets": {field: asset id}}.
const QString fieldsMember = QStringLiteral("fields");
const QString assetsMember = QStringLiteral("assets");

// Added to the stamp of the newest copy when the clock has not passed it, so that the later save
// still wins in isNewer().
constexpr double recordStampStepSeconds = 0.001;

// A sealed asset file is its content in Base64 inside the JSON wrapper.
constexpr qint64 maxAssetFileBytes = FolderCloudRecordStore::maxAssetBytes / 3 * 4 + 8192;

// A record file that has been unsealed and checked. It carries its folder along so that
// openAsset() and deleteFromFolder() work in the very folder the record was read from.
struct OpenedRecord {
    SealedFile file;
    QVariantMap fields;
    QHash<QString, QString> assets; // field → asset id
    files::PrivateFolder folder;    // the type folder holding the record and its assets
};

// A record file known only by its name and stat. Until openRecord() has compared the name with the
// sealed content, the writer and subject in it are mere claims.
struct Candidate {
    files::PrivateFolder folder; // the type folder, opened without following a link
    SyncFolder::ParsedName name;
    QString typeFolder; // the escaped type, as the folder is named
    SyncFolder::FileStat stat;
};

// A strict order, so equal files give false as std::sort requires. The sequence is counted by each
// writer for itself, so between writers it only breaks a tie: with equal stamps, sequence 5 beats
// 3. The writer ID decides last, which lets readers who see the same copies choose the same one.
bool isNewer(const SealedFile& a, const SealedFile& b)
{
    if (a.writtenAt != b.writtenAt)
        return a.writtenAt > b.writtenAt;
    if (a.seq != b.seq)
        return a.seq > b.seq;
    return a.writer > b.writer;
}

// Gives either the whole record or nothing: a missing file, a failed unsealing, a name mismatch or
// one bad member all end in nullopt, which callers treat as if the copy were not there.
std::optional<OpenedRecord> openRecord(const Candidate& c, const CloudSeal& seal)
{
    files::PrivateFolder folder = c.folder;
    const auto bytes = folder.read(c.stat.name, FolderCloudRecordStore::maxRecordFileBytes);
    if (!bytes)
        return std::nullopt;
    auto file = SealedFile::decode(*bytes, SealedFile::Kind::record, seal);
    // The clear names (folder and file) must agree with the sealed ones.
    if (!file || file->writer != c.name.writer || SyncFolder::escape(file->subject) != c.name.escapedSubject
        || SyncFolder::escape(file->recordType) != c.typeFolder)
        return std::nullopt;
    // toMap() gives an empty map for a value of another kind, so a payload or member that is not a
    // map counts as having no entries.
    const QCborMap payload = QCborValue::fromCbor(file->payload).toMap();
    OpenedRecord opened;
    const QCborMap fields = payload.value(fieldsMember).toMap();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // One value that cannot be decoded rejects the whole record, so a reader never gets a
        // record with fields silently left out.
        auto value = CloudValueCodec::fromCbor(it.value());
        if (!it.key().isString() || !value)
            return std::nullopt;
        opened.fields.insert(it.key().toString(), *value);
    }
    const QCborMap assets = payload.value(assetsMember).toMap();
    for (auto it = assets.cbegin(); it != assets.cend(); ++it) {
        const QString id = it.value().toString();
        // Asset ids name the asset's file and its copy in the runtime folder:
        // only a plain name (as this store makes them) is taken, never a path.
        if (!it.key().isString() || id.isEmpty() || SyncFolder::escape(id) != id)
            return std::nullopt;
        opened.assets.insert(it.key().toString(), id);
    }
    opened.file = std::move(*file);
    opened.folder = c.folder;
    return opened;
}

// The content of one asset of that very version of the record, or absent when
// it is not there (yet) or does not open.
std::optional<QByteArray> openAsset(const OpenedRecord& record, const QString& assetID, const CloudSeal& seal)
{
    files::PrivateFolder folder = record.folder;
    // The limit leaves room for Base64, which turns 3 bytes into 4 characters: 3,000,000 bytes of
    // content take 4,000,000 characters, plus 8192 for the wrapper.
    const auto bytes = folder.read(SyncFolder::assetFileName(assetID, record.file.writer), maxAssetFileBytes);
    if (!bytes)
        return std::nullopt;
    auto file = SealedFile::decode(*bytes, SealedFile::Kind::asset, seal);
    // The asset must carry the sequence and stamp of the record, not just its id: a record of
    // sequence 8 does not take an asset sealed with sequence 7. Code that writes either file has
    // to keep the two in step.
    if (!file || file->recordType != record.file.recordType || file->subject != assetID
        || file->writer != record.file.writer || file->seq != record.file.seq || file->writtenAt != record.file.writtenAt)
        return std::nullopt;
    return file->payload;
}

// Reads and unseals each asset just to learn whether it opens, so this costs as much as fetching
// them. It stops at the first one missing; a record without assets is complete.
bool isComplete(const OpenedRecord& record, const CloudSeal& seal)
{
    for (const QString& id : record.assets) {
        if (!openAsset(record, id, seal))
            return false;
    }
    return true;
}

// Record files of one type folder, optionally only those of one record name.
QList<Candidate> candidatesIn(const SyncFolder& folder, const QString& typeFolder, const QString& escapedName = {})
{
    QList<Candidate> out;
    const files::PrivateFolder dir = folder.openRecordTypeFolder(typeFolder, SyncFolder::Use::reading);
    for (const SyncFolder::FileStat& stat : SyncFolder::listFiles(dir, SyncFolder::recordExtension)) {
        auto name = SyncFolder::parseFileName(stat.name, SyncFolder::recordExtension);
        // Filtering on the escaped name needs no unsealing, so a lookup by name only opens files
        // that may belong to the record. An empty name lets the files of all records through.
        if (!name || (!escapedName.isEmpty() && name->escapedSubject != escapedName))
            continue;
        out.append({dir, *name, typeFolder, stat});
    }
    return out;
}

// Every opening copy of the record, newest first.
QList<OpenedRecord> copiesOf(const SyncFolder& folder, const QString& recordName, const CloudSeal& seal,
                             const QString& onlyTypeFolder = {})
{
    QList<OpenedRecord> out;
    const QString escapedName = SyncFolder::escape(recordName);
    // A fetch or delete knows only the record name, so all type folders are searched. A save
    // passes its own type and is compared only with copies in that folder.
    const QStringList typeFolders = onlyTypeFolder.isEmpty()
        ? SyncFolder::listFolders(folder.openRecordsFolder(SyncFolder::Use::reading))
        : QStringList{onlyTypeFolder};
    for (const QString& typeFolder : typeFolders) {
        for (const Candidate& c : candidatesIn(folder, typeFolder, escapedName)) {
            auto opened = openRecord(c, seal);
            // openRecord() compared escaped names; this compares the plain ones, so the match does
            // not depend on two names never escaping alike.
            if (opened && opened->file.subject == recordName)
                out.append(std::move(*opened));
        }
    }
    // Callers rely on this order: saveInFolder() takes first() as the copy to outdo, and
    // fetchFromFolder() returns the first complete one.
    std::sort(out.begin(), out.end(), [](const OpenedRecord& a, const OpenedRecord& b) { return isNewer(a.file, b.file); });
    return out;
}

// Being noreturn, it can end a function that must return a value, as at the bottom of
// fetchFromFolder().
[[noreturn]] void failRequest(Code code, const QString& description)
{
    throw CloudRecordError(code, description);
}

// Age is judged by the file's modification time, so the path handed out in a CloudAsset is good
// for a limited time: a later fetch of a record with assets may remove the copy.
void removeStaleAssetCopies(const QString& folder)
{
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-FolderCloudRecordStore::assetCopyLifetimeSeconds);
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries) {
        if (info.lastModified() < oldest)
            QFile::remove(info.filePath());
    }
}

// `trouble` is set when the save fails in the folder (not for a record refused as it stands).
void saveInFolder(const SyncFolder& folder, const CloudSeal& seal, const QString& writer, const CloudRecord& record,
                  Date now, qint64& seq, std::optional<SyncFolderTrouble>& trouble)
{
    if (record.recordType.isEmpty() || record.recordName.isEmpty())
        failRequest(Code::serverRejectedRequest, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A record needs a type and a name.")));
    // Whatever can make the record itself unacceptable is checked before the folder is opened. A
    // refused record thus changes no file, uses up no sequence number and leaves `trouble` unset.
    QCborMap fields;
    QList<std::pair<QString, QByteArray>> assets;
    for (auto it = record.fields.cbegin(); it != record.fields.cend(); ++it) {
        // An asset's content goes to a file of its own, so its field is left out of `fields` and
        // comes back through the asset map, from field name to asset id.
        if (it.value().metaType() == QMetaType::fromType<CloudAsset>()) {
            const QString path = it.value().value<CloudAsset>().filePath;
            // Checked ahead of the read so that a file over the limit is reported as limitExceeded
            // and not as unreadable. A missing file has size 0 here and is caught by readFile()
            // below.
            if (QFileInfo(path).size() > FolderCloudRecordStore::maxAssetBytes)
                failRequest(Code::limitExceeded, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The file of field %@ is too large."), {it.key()}));
            auto content = SyncFolder::readFile(path, FolderCloudRecordStore::maxAssetBytes);
            if (!content)
                failRequest(Code::assetFileNotFound, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The file of field %@ cannot be read."), {it.key()}));
            assets.append({it.key(), *content});
            continue;
        }
        auto value = CloudValueCodec::toCbor(it.value());
        if (!value)
            failRequest(Code::serverRejectedRequest, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Field %@ holds a value that cannot be stored."), {it.key()}));
        fields.insert(it.key(), *value);
    }
    // Measured on the encoded CBOR of the plain fields; asset contents have their own limit and do
    // not count here.
    if (QCborValue(fields).toCbor().size() > FolderCloudRecordStore::maxFieldBytes)
        failRequest(Code::limitExceeded, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The record is too large.")));

    // Stamped no earlier than just after the newest copy it replaces.
    const QString typeFolder = SyncFolder::escape(record.recordType);
    files::PrivateFolder dir = folder.openRecordTypeFolder(typeFolder, SyncFolder::Use::writing);
    if (!dir) {
        // Must be set before the throw, since saveRecord() reports a failed save to the store only
        // when it finds trouble here.
        trouble = SyncFolderTrouble::ofFailedWrite(dir, {});
        failRequest(Code::internalError, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The sync folder cannot be written: %@"), {dir.error()}));
    }
    const QList<OpenedRecord> copies = copiesOf(folder, record.recordName, seal, typeFolder);
    // Clocks of different machines may disagree. If the newest copy is stamped 100.000 and the
    // clock here says 99.500, the save is stamped 100.001; a clock at 100.200 is used as it is.
    Date stamp = now;
    if (!copies.isEmpty() && !(stamp > copies.first().file.writtenAt))
        stamp = copies.first().file.writtenAt.addingSeconds(recordStampStepSeconds);
    // One number serves the record and all its assets. It is used up even if a write fails below,
    // so files left from a failed save cannot share a sequence with the next one.
    const qint64 thisSeq = ++seq;
    // This writer's own last copy, if any. Its record file has the same name as the new one and is
    // replaced by it, but its assets have other names and must be removed separately.
    std::optional<OpenedRecord> previous;
    for (const OpenedRecord& copy : copies) {
        if (copy.file.writer == writer) {
            previous = copy;
            break;
        }
    }

    // Assets first, then the record that names them: a reader never finds a
    // record whose assets this writer has not written.
    QCborMap assetIDs;
    QStringList written;
    // Trouble and reason are taken before the removals, which work on the same `dir` and could
    // change what it reports. Only files of this save are removed, so the previous version keeps
    // its assets.
    auto fail = [&dir, &written, &trouble](const QString& failedName) {
        trouble = SyncFolderTrouble::ofFailedWrite(dir, failedName);
        const QString reason = dir.error();
        for (const QString& name : std::as_const(written))
            dir.remove(name);
        failRequest(Code::internalError, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The sync folder cannot be written: %@"), {reason}));
    };
    for (const auto& [field, content] : assets) {
        // A new random id for each save keeps the new assets from overwriting those of the
        // previous version, which readers still need until the record file is replaced. The 16
        // bytes become 32 hex digits.
        const QString id = QString::fromLatin1(CloudSeal::randomBytes(16).toHex());
        const SealedFile file{SealedFile::Kind::asset, record.recordType, id, writer, thisSeq, stamp, content};
        const QString name = SyncFolder::assetFileName(id, writer);
        if (!dir.write(name, file.encode(seal)))
            fail(name);
        written.append(name);
        assetIDs.insert(field, id);
    }
    QCborMap payload;
    payload.insert(fieldsMember, fields);
    payload.insert(assetsMember, assetIDs);
    const SealedFile file{SealedFile::Kind::record, record.recordType, record.recordName, writer, thisSeq, stamp,
                          QCborValue(payload).toCbor()};
    // This write is the switch: before it readers find the previous version, after it the new one
    // with its assets in place.
    if (const QString name = SyncFolder::recordFileName(record.recordName, writer); !dir.write(name, file.encode(seal)))
        fail(name);
    // Only now does no record file of this writer name the old assets. Removing them earlier would
    // leave the previous version incomplete if a write above failed.
    if (previous) {
        for (const QString& id : std::as_const(previous->assets))
            dir.remove(SyncFolder::assetFileName(id, writer));
    }
}

// Falls back to an older copy while a newer one is still arriving: if writer A's copy stamped 100
// lacks an asset and writer B's stamped 90 has all of its own, B's is returned. If no copy is
// complete, the record counts as unknown.
CloudRecord fetchFromFolder(const SyncFolder& folder, const CloudSeal& seal, const QString& recordName,
                            const QString& assetCopyFolder)
{
    for (const OpenedRecord& copy : copiesOf(folder, recordName, seal)) {
        // The newest copy whose assets have all arrived.
        QHash<QString, QByteArray> contents;
        bool complete = true;
        for (auto it = copy.assets.cbegin(); it != copy.assets.cend() && complete; ++it) {
            // Contents are held in memory until each has opened, so an incomplete copy leaves no
            // files in the runtime folder.
            auto content = openAsset(copy, it.value(), seal);
            complete = content.has_value();
            if (complete)
                contents.insert(it.key(), *content);
        }
        if (!complete)
            continue;
        CloudRecord record{copy.file.recordType, copy.file.subject, copy.fields, copy.file.writtenAt, copy.file.writer};
        if (!contents.isEmpty()) {
            if (!files::ensurePrivateFolder(assetCopyFolder))
                failRequest(Code::internalError, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The runtime folder cannot be written.")));
            removeStaleAssetCopies(assetCopyFolder);
            for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
                // openRecord() let only plain names through as ids, so the path stays inside the
                // copy folder. Saves make new ids, so copies of different versions do not
                // overwrite each other.
                const QString path = assetCopyFolder + QLatin1Char('/') + copy.assets.value(it.key());
                if (!files::writeAtomically(path, it.value()))
                    failRequest(Code::internalError, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The runtime folder cannot be written.")));
                record.fields.insert(it.key(), QVariant::fromValue(CloudAsset{path}));
            }
        }
        return record;
    }
    failRequest(Code::unknownItem, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The record %@ does not exist."), {recordName}));
}

// Deletes the copies of all writers, not just this one's; otherwise an older copy by another
// writer would show up as the record again. Copies that do not open under this seal are not found
// and stay.
void deleteFromFolder(const SyncFolder& folder, const CloudSeal& seal, const QString& recordName)
{
    int removed = 0;
    for (const OpenedRecord& copy : copiesOf(folder, recordName, seal)) {
        // The record first, so no reader is left with a record whose assets are gone.
        files::PrivateFolder dir = copy.folder;
        const QString recordFile = SyncFolder::recordFileName(recordName, copy.file.writer);
        // The copy was read a moment ago and may be gone or replaced by something else. If the
        // record file is not removed here, its assets stay too and the copy is not counted.
        if (dir.entry(recordFile).kind != files::PrivateFolder::EntryKind::file || !dir.remove(recordFile))
            continue;
        ++removed;
        for (const QString& id : copy.assets)
            dir.remove(SyncFolder::assetFileName(id, copy.file.writer));
    }
    // One removed copy is enough for success, even if others could not be removed.
    if (removed == 0)
        failRequest(Code::unknownItem, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The record %@ does not exist."), {recordName}));
}

// The highest sequence among this writer's records, to go on from after a restart.
qint64 ownHighestSeq(const SyncFolder& folder, const CloudSeal& seal, const QString& writer)
{
    // With own records of sequence 4, 9 and 7 the result is 9 and the next save takes 10. Without
    // any that open it is 0.
    qint64 highest = 0;
    for (const QString& typeFolder : SyncFolder::listFolders(folder.openRecordsFolder(SyncFolder::Use::reading))) {
        for (const Candidate& c : candidatesIn(folder, typeFolder)) {
            if (c.name.writer != writer)
                continue;
            if (auto opened = openRecord(c, seal))
                highest = std::max(highest, opened->file.seq);
        }
    }
    return highest;
}

// After a change of account key: this writer's records and assets sealed anew.
void resealOwn(const SyncFolder& folder, const CloudSeal& from, const CloudSeal& to, const QString& writer)
{
    // Only this writer's files are rewritten; those of other writers are left alone. Records that
    // do not open under the old seal are skipped.
    for (const QString& typeFolder : SyncFolder::listFolders(folder.openRecordsFolder(SyncFolder::Use::reading))) {
        for (const Candidate& c : candidatesIn(folder, typeFolder)) {
            if (c.name.writer != writer)
                continue;
            auto opened = openRecord(c, from);
            if (!opened)
                continue;
            files::PrivateFolder dir = c.folder;
            for (const QString& id : std::as_const(opened->assets)) {
                if (auto content = openAsset(*opened, id, from)) {
                    // Sequence and stamp are kept, so the resealed asset still matches its record
                    // in openAsset() and the record does not look like a new version.
                    SealedFile asset{SealedFile::Kind::asset, opened->file.recordType, id, writer, opened->file.seq,
                                     opened->file.writtenAt, *content};
                    dir.write(SyncFolder::assetFileName(id, writer), asset.encode(to));
                }
            }
            dir.write(c.stat.name, opened->file.encode(to));
        }
    }
}

} // namespace

FolderCloudRecordStore::FolderCloudRecordStore(CloudAccount& account, const QString& folder, const QString& writerID,
                                               const QString& assetCopyFolder, CloudStoreOptions options, QObject* parent)
    : CloudRecordStore(parent)
    , m_account(account)
    , m_folder(folder)
    , m_writer(writerID)
    , m_assetCopyFolder(assetCopyFolder)
    , m_options(std::move(options))
    , m_io(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cloud.records")))
{
    m_io->endThreadWhenIdle();
    connect(&m_account, &CloudAccount::keyChanged, this, &FolderCloudRecordStore::onKeyChanged);
    m_seal = m_account.seal();
    if (m_options.watchFolder) {
        // The periodic tick runs also while there is no account key, so a key
        // that the other program of this machine stores meanwhile is picked up.
        m_watcher = new SyncFolderWatcher(m_options.debounceMs, m_options.rescanIntervalMs, this);
        // A reload that brings another key asks for its rescan through onKeyChanged(), so the tick
        // only asks when nothing was reloaded.
        connect(m_watcher, &SyncFolderWatcher::rescanDue, this, [this] {
            if (!m_account.reloadIfChanged())
                requestRescan();
        });
    }
    // Comes last because it needs the seal, posts to m_io and hands folders to m_watcher.
    becomeReady();
}

// Posted work may hold `this` for its queued calls, so the executor has to finish while the object
// still exists. Calls queued but not yet delivered are dropped by Qt together with their receiver.
FolderCloudRecordStore::~FolderCloudRecordStore()
{
    // Requests in progress finish before the store goes away.
    m_io.reset();
}

// Does nothing without a key or once the folder is ready, so it can be called again on each retry
// until it succeeds.
void FolderCloudRecordStore::becomeReady()
{
    if (!m_seal || m_folderReady)
        return;
    const std::optional<SyncFolderTrouble> before = m_scanTrouble;
    changeTrouble([this] {
        // An invalid writer ID stops here before prepare() touches the folder, since the ID
        // becomes part of file names.
        m_folderReady = SyncFolder::isValidWriterID(m_writer) && m_folder.prepare();
        m_scanTrouble = m_folderReady ? std::nullopt : m_folder.check(SyncFolder::Part::records, m_writer);
        // The check may find nothing wrong with the folder, for instance when the writer ID was
        // the obstacle. A general refusal then stands in, so that a store that is not ready has a
        // trouble to show.
        if (!m_folderReady && !m_scanTrouble)
            m_scanTrouble = SyncFolderTrouble{SyncFolderTrouble::Kind::refused, m_folder.root()};
    });
    if (!m_folderReady) {
        // Said once; the periodic rescans look again.
        if (m_scanTrouble != before)
            qCWarning(lcCloudRecords).noquote() << "sync folder cannot be used:" << m_scanTrouble->description();
        return;
    }
    // Said only after an earlier failure; a folder that works at the first try is not logged.
    if (before)
        qCInfo(lcCloudRecords).noquote() << "the sync folder can be used again:" << m_folder.root();
    // The executor works in order, so saves requested after this function returns count on from
    // the highest sequence found. The maximum keeps the counter from going back.
    m_io->post([folder = m_folder, seal = *m_seal, writer = m_writer, seq = m_seq] {
        *seq = std::max(*seq, ownHighestSeq(folder, seal, writer));
    });
    watchSubscribedTypes();
}

// Both parts are needed: the key can go away later while m_folderReady stays true.
bool FolderCloudRecordStore::isSignedIn() const
{
    return m_folderReady && m_seal.has_value();
}

// Trouble that stops syncing comes first, then that of the last save, then milder trouble from a
// scan.
std::optional<SyncFolderTrouble> FolderCloudRecordStore::folderTrouble() const
{
    if (m_scanTrouble && m_scanTrouble->stopsSync())
        return m_scanTrouble;
    return m_saveTrouble ? m_saveTrouble : m_scanTrouble;
}

// Changes to the trouble members go through here, so that listeners hear once per change and only
// if the visible trouble or the signed-in state differs afterwards.
void FolderCloudRecordStore::changeTrouble(const std::function<void()>& change)
{
    const std::optional<SyncFolderTrouble> before = folderTrouble();
    const bool wasSignedIn = isSignedIn();
    change();
    if (folderTrouble() != before || isSignedIn() != wasSignedIn)
        emit folderTroubleChanged();
}

void FolderCloudRecordStore::saveFinished(const std::optional<SyncFolderTrouble>& trouble)
{
    changeTrouble([this, &trouble] { m_saveTrouble = trouble; });
}

QString FolderCloudRecordStore::unavailableReason() const
{
    if (!m_seal)
        return m_account.unavailableReason();
    if (!m_folderReady)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The sync folder %@ cannot be used."), {m_folder.root()});
    return {};
}

QFuture<void> FolderCloudRecordStore::saveRecord(const CloudRecord& record)
{
    if (!isSignedIn())
        return failedFuture<void>(CloudRecordError(Code::notAuthenticated, unavailableReason()));
    // The clock is read now, so the stamp tells when the save was requested, not when its turn
    // came. The seal is copied as well: a save queued before a key change still uses the old key,
    // and resealOwn(), posted after it, seals it anew.
    return m_io->submit([this, folder = m_folder, seal = *m_seal, writer = m_writer, record, now = m_options.clock(),
                         seq = m_seq] {
        std::optional<SyncFolderTrouble> trouble;
        // What the folder did with the save reaches the main thread; dropped when the store is gone by then.
        const auto report = [this, &trouble] {
            QMetaObject::invokeMethod(this, [this, trouble] { saveFinished(trouble); }, Qt::QueuedConnection);
        };
        try {
            saveInFolder(folder, seal, writer, record, now, *seq, trouble);
        } catch (const CloudRecordError&) {
            // A record refused for its own content says nothing about the folder, so earlier save
            // trouble stays. A successful save reports none and thereby clears it.
            if (trouble)
                report();
            throw;
        }
        report();
    });
}

QFuture<CloudRecord> FolderCloudRecordStore::fetchRecord(const QString& recordName)
{
    if (!isSignedIn())
        return failedFuture<CloudRecord>(CloudRecordError(Code::notAuthenticated, unavailableReason()));
    return m_io->submit([folder = m_folder, seal = *m_seal, recordName, copies = m_assetCopyFolder] {
        return fetchFromFolder(folder, seal, recordName, copies);
    });
}

QFuture<void> FolderCloudRecordStore::deleteRecord(const QString& recordName)
{
    if (!isSignedIn())
        return failedFuture<void>(CloudRecordError(Code::notAuthenticated, unavailableReason()));
    return m_io->submit([folder = m_folder, seal = *m_seal, recordName] { deleteFromFolder(folder, seal, recordName); });
}

// Subscriptions are held in memory, so this answers at once without the executor.
QFuture<CloudSubscription> FolderCloudRecordStore::fetchSubscription(const QString& subscriptionID)
{
    if (!isSignedIn())
        return failedFuture<CloudSubscription>(CloudRecordError(Code::notAuthenticated, unavailableReason()));
    const auto it = m_subscriptions.constFind(subscriptionID);
    if (it == m_subscriptions.cend())
        return failedFuture<CloudSubscription>(
            CloudRecordError(Code::unknownItem, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The subscription %@ does not exist."), {subscriptionID})));
    return QtFuture::makeReadyFuture(*it);
}

QFuture<void> FolderCloudRecordStore::saveSubscription(const CloudSubscription& subscription)
{
    if (!isSignedIn())
        return failedFuture<void>(CloudRecordError(Code::notAuthenticated, unavailableReason()));
    if (subscription.subscriptionID.isEmpty() || subscription.recordType.isEmpty())
        return failedFuture<void>(
            CloudRecordError(Code::serverRejectedRequest, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A subscription needs an identifier and a record type."))));
    // Set only by the first subscription to a type. Moving it on a later one could make the first
    // look skip records saved in between.
    if (!m_watchedSince.contains(subscription.recordType))
        m_watchedSince.insert(subscription.recordType, m_options.clock());
    m_subscriptions.insert(subscription.subscriptionID, subscription);
    m_folder.openRecordTypeFolder(SyncFolder::escape(subscription.recordType), SyncFolder::Use::writing);
    watchSubscribedTypes();
    requestRescan();
    return QtFuture::makeReadyFuture();
}

void FolderCloudRecordStore::watchSubscribedTypes()
{
    if (!m_watcher || !m_folderReady)
        return;
    QStringList folders{m_folder.recordsFolder()};
    for (const CloudSubscription& s : std::as_const(m_subscriptions))
        folders.append(m_folder.recordTypeFolder(s.recordType));
    m_watcher->watch(folders);
}

std::shared_ptr<SyncFolderScans<FolderCloudRecordStore::ScanResult>::Job> FolderCloudRecordStore::postScan(bool running)
{
    QSet<QString> types;
    for (const CloudSubscription& s : std::as_const(m_subscriptions))
        types.insert(s.recordType);
    // The scan works on copies taken now and touches no member from the executor's thread. The
    // seal is dereferenced here, so callers must have checked isSignedIn().
    auto scan = [types, previous = m_tables, watchedSince = m_watchedSince, folder = m_folder, seal = *m_seal,
                 self = m_writer] {
        ScanResult result;
        result.trouble = folder.check(SyncFolder::Part::records, self);
        for (const QString& type : types) {
            // The first look at a type reports only what was saved after the
            // type began to be watched; older records are for catchUp().
            const bool firstLook = !previous.contains(type);
            const Date since = watchedSince.value(type, Date::distantPast());
            const TypeTable before = previous.value(type);
            QSet<QString> knownNames;
            // Tells creation from update by record name, not by file: if "note" is known from
            // writer A and writer B saves its first copy, that is an update.
            for (const Seen& seen : before) {
                if (seen.opens)
                    knownNames.insert(seen.recordName);
            }
            // Built anew from the files present, so a deleted file simply drops out, without an
            // event.
            TypeTable table;
            for (const Candidate& c : candidatesIn(folder, SyncFolder::escape(type))) {
                // This store's own saves are not reported back to it.
                if (c.name.writer == self)
                    continue;
                const SyncFolder::FileStat& stat = c.stat;
                const auto prev = before.constFind(stat.name);
                // Unchanged files are not read again, except a record still
                // waiting for its assets.
                if (prev != before.cend() && prev->stat == stat && (!prev->opens || prev->complete)) {
                    // This also covers files that did not open: they are not tried again until
                    // their stat changes or onKeyChanged() clears the tables.
                    table.insert(stat.name, *prev);
                    continue;
                }
                Seen seen;
                seen.stat = stat;
                if (auto opened = openRecord(c, seal)) {
                    seen.opens = true;
                    seen.complete = isComplete(*opened, seal);
                    seen.recordName = opened->file.subject;
                    seen.seq = opened->file.seq;
                    seen.writtenAt = opened->file.writtenAt;
                }
                // Compares versions, not stats, so a file sealed anew with the same sequence and
                // stamp gives no event. A record first seen without its assets gives none either;
                // once they arrive, `!prev->complete` lets it be reported, and the scan after that
                // finds it unchanged.
                const bool changed = prev == before.cend() || !prev->complete || prev->seq != seen.seq
                                     || prev->writtenAt != seen.writtenAt;
                if (seen.complete && changed && (!firstLook || seen.writtenAt >= since))
                    result.events.append({type, seen.recordName, !knownNames.contains(seen.recordName), seen.writtenAt});
                // Incomplete and unopened files are entered too, or the next scan would take them
                // for new ones.
                table.insert(stat.name, seen);
            }
            result.tables.insert(type, table);
        }
        return result;
    };
    return m_scans.post(*m_io, std::move(scan), running);
}

// An outdated result is dropped together with its events. The newer scan was posted before these
// could be applied, so it compared against the same tables and finds the changes itself; applying
// both would report them twice.
void FolderCloudRecordStore::apply(ScanResult result, bool newest)
{
    if (!newest)
        return;
    changeTrouble([this, &result] {
        m_scanTrouble = result.trouble;
        // Every look finds what stands in the folder's way (a folder, a
        // link or folder at one of our names) while it stands; only a
        // write that failed otherwise waits for a write that succeeds.
        if (m_saveTrouble && m_saveTrouble->kind != SyncFolderTrouble::Kind::writeFailed)
            m_saveTrouble.reset();
    });
    watchSubscribedTypes(); // again, when the folders were made again
    // Tables are stored before any event goes out, so a rescan requested by a listener compares
    // with the new state and does not report the same changes again.
    for (auto it = result.tables.begin(); it != result.tables.end(); ++it)
        m_tables.insert(it.key(), std::move(it.value()));
    for (const Event& event : std::as_const(result.events))
        notify(event);
}

// Emits once per matching subscription, so two subscriptions to the same type each get their own
// notification.
void FolderCloudRecordStore::notify(const Event& event)
{
    for (const CloudSubscription& s : std::as_const(m_subscriptions)) {
        if (s.recordType != event.recordType || !(event.created ? s.firesOnCreation : s.firesOnUpdate))
            continue;
        emit recordChanged({s.subscriptionID, event.recordType, event.recordName,
                            event.created ? CloudRecordNotification::Reason::recordCreated
                                          : CloudRecordNotification::Reason::recordUpdated,
                            event.writtenAt});
    }
}

void FolderCloudRecordStore::requestRescan()
{
    // A retry that succeeds does not scan at once; that is left to the next request.
    if (!isSignedIn()) {
        // A folder that could not be used is looked at again.
        if (m_seal && !m_folderReady)
            becomeReady();
        return;
    }
    if (m_scans.mayStartRescan())
        postScan(true);
}

// Blocks the caller, for at most ioDeadlineMs, until the scan is done. Signing in is tested twice
// because requestRescan() may just have made the folder usable.
bool FolderCloudRecordStore::rescan()
{
    if (!isSignedIn())
        requestRescan(); // a folder that could not be used is looked at again
    if (!isSignedIn())
        return false;
    return m_scans.wait(postScan(true), m_options.ioDeadlineMs);
}

// Reports what other writers saved after `since` and returns the stamp to pass next time. With
// since 100 and records stamped 100, 105 and 103, events come for 103 and 105 and the result is
// 105. If nothing is newer, `since` itself is returned.
QFuture<Date> FolderCloudRecordStore::catchUp(Date since)
{
    if (!isSignedIn())
        return failedFuture<Date>(CloudRecordError(Code::notAuthenticated, unavailableReason()));
    // A QPromise can be moved but not copied, and both the posted work and the queued call hold
    // it, hence the shared pointer.
    auto promise = std::make_shared<QPromise<Date>>();
    promise->start();
    QSet<QString> types;
    for (const CloudSubscription& s : std::as_const(m_subscriptions))
        types.insert(s.recordType);
    m_io->post([this, promise, types, since, folder = m_folder, seal = *m_seal, self = m_writer] {
        QList<Event> events;
        Date newest = since;
        for (const QString& type : types) {
            const QString typeFolder = SyncFolder::escape(type);
            for (const Candidate& c : candidatesIn(folder, typeFolder)) {
                if (c.name.writer == self)
                    continue;
                auto opened = openRecord(c, seal);
                if (!opened || !(opened->file.writtenAt > since) || !isComplete(*opened, seal))
                    continue;
                // There is no earlier table to compare with here, so each record is given as
                // created and reaches only subscriptions that fire on creation.
                events.append({type, opened->file.subject, true, opened->file.writtenAt});
                newest = std::max(newest, opened->file.writtenAt);
            }
        }
        std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.writtenAt < b.writtenAt; });
        // Events are emitted before the result is set, so whoever waits for the future has been
        // notified by then. If the store goes first, the call is dropped and destroying the
        // unfinished promise cancels the future.
        QMetaObject::invokeMethod(this, [this, promise, events, newest] {
            for (const Event& event : events)
                notify(event);
            promise->addResult(newest);
            promise->finish();
        }, Qt::QueuedConnection);
    });
    return promise->future();
}

void FolderCloudRecordStore::onKeyChanged()
{
    // Resealing needs the old key as well as the new one. When a key arrives after a time without
    // any, this is empty and no files are resealed.
    const std::optional<CloudSeal> previous = m_seal;
    m_seal = m_account.seal();
    if (!m_seal)
        return;
    if (!m_folderReady) {
        becomeReady();
        return;
    }
    if (previous) {
        // Runs after the saves already queued, which used the old seal, and before later ones,
        // which take the new seal.
        m_io->post([folder = m_folder, from = *previous, to = *m_seal, writer = m_writer] {
            resealOwn(folder, from, to, writer);
        });
    }
    // What the new key opens counts as already there; catchUp() reports it.
    // Scans still running read under the old key: their results are dropped.
    m_tables.clear();
    // With the tables cleared, the next scan is a first look at each type again. Without moving
    // these times, records saved since the subscription began would be reported a second time.
    for (auto it = m_watchedSince.begin(); it != m_watchedSince.end(); ++it)
        it.value() = m_options.clock();
    m_scans.dropPosted();
    requestRescan();
}

} // namespace quorvel
