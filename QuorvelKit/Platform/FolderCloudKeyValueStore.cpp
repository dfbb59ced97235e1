#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/CloudValueCodec.h"
#include "QuorvelKit/Platform/SealedFile.h"
#include "QuorvelKit/Platform/SyncFolderWatcher.h"

#include <QCborMap>
#include <QCborValue>
#include <QLoggingCategory>
#include <QSet>

namespace quorvel {

Q_LOGGING_CATEGORY(lcCloudKeyValue, "quorvel.cloud.kv")

namespace {

// Payload of a key-value file: a CBOR map {"v": value}, or an empty map for a removal.
const QString valueMember = QStringLiteral("v");

// How much later than the copy it replaces a new write is stamped at the least.
constexpr double minimumStepSeconds = 0.001;

} // namespace

FolderCloudKeyValueStore::FolderCloudKeyValueStore(CloudAccount& account, const QString& folder, const QString& writerID,
                                                   CloudStoreOptions options, QObject* parent)
    : CloudKeyValueStore(parent)
    , m_account(account)
    , m_folder(folder)
    , m_writer(writerID)
    , m_options(std::move(options))
    , m_io(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cloud.kv")))
{
    m_io->endThreadWhenIdle();
    Q_ASSERT(SyncFolder::isValidWriterID(m_writer));
    connect(&m_account, &CloudAccount::keyChanged, this, &FolderCloudKeyValueStore::onKeyChanged);
    m_seal = m_account.seal();
    if (m_options.watchFolder) {
        // The periodic tick runs also while there is no account key: the other
        // program of this machine may be making or joining it right now, and the
        // key it stores is picked up here.
        m_watcher = new SyncFolderWatcher(m_options.debounceMs, m_options.rescanIntervalMs, this);
        connect(m_watcher, &SyncFolderWatcher::rescanDue, this, [this] {
            if (!m_account.reloadIfChanged())
                requestRescan();
        });
    }
    becomeReady(ChangeReason::serverChange);
}

FolderCloudKeyValueStore::~FolderCloudKeyValueStore()
{
    // Pending writes are finished before the store goes away.
    m_io.reset();
}

bool FolderCloudKeyValueStore::isSignedIn() const
{
    return m_folderReady && m_seal.has_value();
}

std::optional<SyncFolderTrouble> FolderCloudKeyValueStore::folderTrouble() const
{
    if (m_scanTrouble && m_scanTrouble->stopsSync())
        return m_scanTrouble;
    return m_writeTrouble ? m_writeTrouble : m_scanTrouble;
}

void FolderCloudKeyValueStore::changeTrouble(const std::function<void()>& change)
{
    const std::optional<SyncFolderTrouble> before = folderTrouble();
    const bool wasSignedIn = isSignedIn();
    change();
    if (folderTrouble() != before || isSignedIn() != wasSignedIn)
        emit folderTroubleChanged();
}

QString FolderCloudKeyValueStore::unavailableReason() const
{
    if (!m_seal)
        return m_account.unavailableReason();
    if (!m_folderReady)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The sync folder %@ cannot be used."), {m_folder.root()});
    return {};
}

void FolderCloudKeyValueStore::becomeReady(ChangeReason reason)
{
    if (!m_seal)
        return;
    if (!m_folderReady) {
        const std::optional<SyncFolderTrouble> before = m_scanTrouble;
        changeTrouble([this] {
            m_folderReady = SyncFolder::isValidWriterID(m_writer) && m_folder.prepare();
            m_scanTrouble = m_folderReady ? std::nullopt : m_folder.check(SyncFolder::Part::keyValues, m_writer);
            if (!m_folderReady && !m_scanTrouble)
                m_scanTrouble = SyncFolderTrouble{SyncFolderTrouble::Kind::refused, m_folder.root()};
        });
        if (!m_folderReady) {
            // Said once; the periodic rescans look again.
            if (m_scanTrouble != before)
                qCWarning(lcCloudKeyValue).noquote() << "sync folder cannot be used:" << m_scanTrouble->description();
            return;
        }
        if (before)
            qCInfo(lcCloudKeyValue).noquote() << "the sync folder can be used again:" << m_folder.root();
    }
    // The first read also takes this writer's own files, left by earlier runs.
    m_scans.wait(postScan(true, reason, false), m_options.ioDeadlineMs);
    if (m_watcher)
        m_watcher->watch({m_folder.keyValueFolder()});
}

bool FolderCloudKeyValueStore::isNewer(const Copy& a, const Copy& b)
{
    if (a.writtenAt != b.writtenAt)
        return a.writtenAt > b.writtenAt;
    if (a.seq != b.seq)
        return a.seq > b.seq;
    return a.writer > b.writer;
}

std::optional<FolderCloudKeyValueStore::Copy> FolderCloudKeyValueStore::openCopy(const QByteArray& bytes,
                                                                                 const SyncFolder::ParsedName& name,
                                                                                 const CloudSeal& seal)
{
    auto file = SealedFile::decode(bytes, SealedFile::Kind::keyValue, seal);
    // The clear name must agree with the sealed one: a file renamed to pose as
    // another writer's or another key's is not believed.
    if (!file || file->writer != name.writer || SyncFolder::escape(file->subject) != name.escapedSubject)
        return std::nullopt;
    const QCborValue payload = QCborValue::fromCbor(file->payload);
    if (!payload.isMap())
        return std::nullopt;
    Copy copy;
    copy.key = file->subject;
    copy.writer = file->writer;
    copy.seq = file->seq;
    copy.writtenAt = file->writtenAt;
    const QCborMap map = payload.toMap();
    if (map.contains(valueMember)) {
        const QCborValue cbor = map.value(valueMember);
        auto value = CloudValueCodec::fromCbor(cbor);
        if (!value)
            return std::nullopt;
        copy.value = *value;
        copy.valueBytes = cbor.toCbor();
    }
    return copy;
}

bool FolderCloudKeyValueStore::isLaterOfOneWriter(const Copy& a, const Copy& b)
{
    // One writer numbers its writes: the sequence orders them whatever its clock did.
    if (a.seq != b.seq)
        return a.seq > b.seq;
    return a.writtenAt > b.writtenAt;
}

FolderCloudKeyValueStore::ScanResult FolderCloudKeyValueStore::scan(const QString& folder, const CloudSeal& seal,
                                                                    const FileTable& previous, const QString& self,
                                                                    bool includeOwn, const FileTable& ownFiles,
                                                                    const QHash<QString, Copy>& ownCopies)
{
    ScanResult result;
    result.trouble = SyncFolder(folder).check(SyncFolder::Part::keyValues, self);
    files::PrivateFolder dir = SyncFolder(folder).openKeyValueFolder(SyncFolder::Use::reading);
    if (!dir)
        return result;
    result.ok = true;
    QHash<QString, Copy> ownByKey;
    for (const SyncFolder::FileStat& stat : SyncFolder::listFiles(dir, SyncFolder::keyValueExtension)) {
        const auto name = SyncFolder::parseFileName(stat.name, SyncFolder::keyValueExtension);
        if (!name)
            continue;
        const bool own = name->writer == self;
        if (own && !includeOwn) {
            // This writer's own file, as the sync engine left it: read only
            // when it changed since it was last seen, and written again when
            // it holds less than this writer's latest (an older copy brought
            // back by the engine, a damaged one).
            const auto seen = ownFiles.constFind(stat.name);
            if (seen != ownFiles.cend() && seen->stat == stat) {
                result.ownFiles.insert(stat.name, *seen);
                continue;
            }
            FileEntry entry{stat, std::nullopt};
            if (auto bytes = dir.read(stat.name, maxFileBytes))
                entry.copy = openCopy(*bytes, *name, seal);
            result.ownFiles.insert(stat.name, entry);
            for (const Copy& latest : ownCopies) {
                if (SyncFolder::keyValueFileName(latest.key, self) != stat.name)
                    continue;
                if (!entry.copy || isLaterOfOneWriter(latest, *entry.copy))
                    result.staleOwn.append(latest.key);
                break;
            }
            continue;
        }
        const auto known = own ? previous.cend() : previous.constFind(stat.name);
        if (known != previous.cend() && known->stat == stat) {
            result.files.insert(stat.name, *known);
            continue;
        }
        FileEntry entry{stat, std::nullopt};
        if (auto bytes = dir.read(stat.name, maxFileBytes))
            entry.copy = openCopy(*bytes, *name, seal);
        // A file being rewritten in place (or damaged) leaves the writer's last
        // copy that opened standing until the file opens again or is deleted:
        // the key never reads as removed while its next value is on its way.
        if (!entry.copy && known != previous.cend())
            entry.copy = known->copy;
        // A write of this writer older than the one already read (the sync
        // engine delivered them out of order, or brought an old copy back)
        // never replaces it: the file's stat is taken, its content is not.
        if (entry.copy && known != previous.cend() && known->copy && isLaterOfOneWriter(*known->copy, *entry.copy))
            entry.copy = known->copy;
        if (own) {
            // Seen now: the scans after this one read the file again only once it changes.
            result.ownFiles.insert(stat.name, entry);
            if (entry.copy) {
                auto it = ownByKey.find(entry.copy->key);
                if (it == ownByKey.end() || isNewer(*entry.copy, *it))
                    ownByKey.insert(entry.copy->key, *entry.copy);
            }
        } else {
            result.files.insert(stat.name, entry);
        }
    }
    result.own = ownByKey.values();
    if (!includeOwn) {
        // An own file that is gone (the folder was emptied or removed) is written again.
        for (const Copy& latest : ownCopies) {
            const QString fileName = SyncFolder::keyValueFileName(latest.key, self);
            if (ownFiles.contains(fileName) && !result.ownFiles.contains(fileName))
                result.staleOwn.append(latest.key);
        }
    }
    return result;
}

std::shared_ptr<SyncFolderScans<FolderCloudKeyValueStore::ScanResult>::Job>
FolderCloudKeyValueStore::postScan(bool includeOwn, ChangeReason reason, bool running)
{
    return m_scans.post(
        *m_io,
        [includeOwn, reason, root = m_folder.root(), seal = *m_seal, previous = m_files, self = m_writer,
         ownFiles = m_ownFiles, ownCopies = m_own] {
            ScanResult result = scan(root, seal, previous, self, includeOwn, ownFiles, ownCopies);
            result.reason = reason;
            return result;
        },
        running);
}

void FolderCloudKeyValueStore::apply(ScanResult result, bool newest)
{
    const QHash<QString, Copy> before = m_view;
    // What this writer stored in earlier runs counts even when the scan that
    // found it comes late.
    for (const Copy& copy : std::as_const(result.own)) {
        m_seq = std::max(m_seq, copy.seq);
        auto it = m_own.find(copy.key);
        if (it == m_own.end() || isNewer(copy, *it))
            m_own.insert(copy.key, copy);
    }
    // Scans run one after another; other writers' files from a scan older than
    // one already applied are stale.
    if (newest && result.ok) {
        m_files = std::move(result.files);
        m_ownFiles = std::move(result.ownFiles);
        for (const QString& key : std::as_const(result.staleOwn)) {
            const auto latest = m_own.constFind(key);
            if (latest == m_own.cend())
                continue;
            qCInfo(lcCloudKeyValue) << "wrote again this computer's latest" << key << "over an older or missing copy";
            m_ownFiles.remove(SyncFolder::keyValueFileName(key, m_writer));
            postWrite(*latest);
        }
    }
    if (newest) {
        changeTrouble([this, &result] {
            m_scanTrouble = result.trouble;
            // Every look finds what stands in the folder's way (a folder, a
            // link or folder at one of our names) while it stands; only a
            // write that failed otherwise waits for a write that succeeds.
            if (m_writeTrouble && m_writeTrouble->kind != SyncFolderTrouble::Kind::writeFailed)
                m_writeTrouble.reset();
        });
        // Nothing in the way: the writes that failed are made again.
        if (result.ok && !result.trouble) {
            for (const QString& key : QSet<QString>(m_unwritten)) {
                if (const auto latest = m_own.constFind(key); latest != m_own.cend())
                    postWrite(*latest);
                else
                    m_unwritten.remove(key);
            }
            if (m_unwritten.isEmpty())
                changeTrouble([this] { m_writeTrouble.reset(); });
        }
        if (m_watcher && result.ok)
            m_watcher->watch({m_folder.keyValueFolder()}); // again, when it was made again
    }
    rebuildView();

    QSet<QString> keys;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        keys.insert(it.key());
    for (auto it = m_view.cbegin(); it != m_view.cend(); ++it)
        keys.insert(it.key());
    QStringList changed;
    for (const QString& key : std::as_const(keys)) {
        const auto b = before.constFind(key);
        const auto a = m_view.constFind(key);
        const bool hadValue = b != before.cend() && b->value.has_value();
        const bool hasValue = a != m_view.cend() && a->value.has_value();
        if (hadValue != hasValue || (hasValue && a->valueBytes != b->valueBytes))
            changed.append(key);
    }
    if (!changed.isEmpty()) {
        changed.sort();
        emit externalChange(result.reason, changed);
    }
}

void FolderCloudKeyValueStore::requestRescan()
{
    if (!isSignedIn()) {
        // A folder that could not be used is looked at again.
        if (m_seal && !m_folderReady)
            becomeReady(ChangeReason::serverChange);
        return;
    }
    if (m_scans.mayStartRescan())
        postScan(false, ChangeReason::serverChange, true);
}

void FolderCloudKeyValueStore::rebuildView()
{
    QHash<QString, Copy> view;
    auto offer = [&view](const Copy& copy) {
        auto it = view.find(copy.key);
        if (it == view.end() || isNewer(copy, *it))
            view.insert(copy.key, copy);
    };
    for (const FileEntry& entry : std::as_const(m_files)) {
        if (entry.copy)
            offer(*entry.copy);
    }
    for (const Copy& copy : std::as_const(m_own))
        offer(copy);
    m_view = std::move(view);
}

QVariant FolderCloudKeyValueStore::object(const QString& key) const
{
    const auto it = m_view.constFind(key);
    if (it == m_view.cend() || !it->value)
        return {};
    return *it->value;
}

QVariantMap FolderCloudKeyValueStore::dictionaryRepresentation() const
{
    QVariantMap out;
    for (auto it = m_view.cbegin(); it != m_view.cend(); ++it) {
        if (it->value)
            out.insert(it.key(), *it->value);
    }
    return out;
}

bool FolderCloudKeyValueStore::set(const QString& key, const QVariant& value)
{
    if (!isSignedIn() || key.isEmpty())
        return false;
    Copy copy;
    copy.key = key;
    copy.writer = m_writer;
    if (value.isValid()) {
        auto cbor = CloudValueCodec::toCbor(value);
        if (!cbor) {
            qCWarning(lcCloudKeyValue) << "refused a value that is not a property-list value for" << key;
            return false;
        }
        copy.valueBytes = cbor->toCbor();
        if (copy.valueBytes.size() > maxValueBytes) {
            qCWarning(lcCloudKeyValue) << "refused a value of" << copy.valueBytes.size() << "bytes for" << key;
            return false;
        }
        // Kept in the form every reader decodes, so a value reads the same here
        // and on the other machines.
        copy.value = CloudValueCodec::fromCbor(*cbor);
    }
    const auto current = m_view.constFind(key);
    // The value this writer's file already holds, as every reader sees it:
    // sealing and writing it again would change nothing but its stamp.
    if (current != m_view.cend() && current->writer == m_writer && !m_unwritten.contains(key)
        && current->value.has_value() == copy.value.has_value() && current->valueBytes == copy.valueBytes) {
        const auto own = m_own.constFind(key);
        if (own != m_own.cend() && own->seq == current->seq)
            return true;
    }
    Date stamp = m_options.clock();
    if (current != m_view.cend() && !(stamp > current->writtenAt))
        stamp = current->writtenAt.addingSeconds(minimumStepSeconds);
    copy.writtenAt = stamp;
    copy.seq = ++m_seq;
    m_own.insert(key, copy);
    m_view.insert(key, copy);
    postWrite(copy);
    return true;
}

bool FolderCloudKeyValueStore::remove(const QString& key)
{
    return set(key, QVariant());
}

void FolderCloudKeyValueStore::postWrite(const Copy& copy)
{
    SealedFile file;
    file.kind = SealedFile::Kind::keyValue;
    file.subject = copy.key;
    file.writer = copy.writer;
    file.seq = copy.seq;
    file.writtenAt = copy.writtenAt;
    QCborMap payload;
    if (copy.value)
        payload.insert(valueMember, QCborValue::fromCbor(copy.valueBytes));
    file.payload = QCborValue(payload).toCbor();
    m_io->post([this, key = copy.key, file = std::move(file), seal = *m_seal, folder = m_folder,
                name = SyncFolder::keyValueFileName(copy.key, copy.writer), failed = m_writeFailed] {
        files::PrivateFolder dir = folder.openKeyValueFolder(SyncFolder::Use::writing);
        std::optional<SyncFolderTrouble> trouble;
        if (!dir.write(name, file.encode(seal))) {
            qCWarning(lcCloudKeyValue).noquote() << "could not write" << name << "-" << dir.error();
            failed->store(true);
            trouble = SyncFolderTrouble::ofFailedWrite(dir, name);
        }
        // Dropped when the store is gone by then.
        QMetaObject::invokeMethod(this, [this, key, trouble] { writeFinished(key, trouble); }, Qt::QueuedConnection);
    });
}

void FolderCloudKeyValueStore::writeFinished(const QString& key, const std::optional<SyncFolderTrouble>& trouble)
{
    changeTrouble([&] {
        if (trouble) {
            m_unwritten.insert(key);
            m_writeTrouble = trouble;
        } else {
            m_unwritten.remove(key);
            if (m_unwritten.isEmpty())
                m_writeTrouble.reset();
        }
    });
}

bool FolderCloudKeyValueStore::synchronize()
{
    if (!isSignedIn())
        requestRescan(); // a folder that could not be used is looked at again
    if (!isSignedIn())
        return false;
    // Queued behind every pending write, so a finished scan means flushed writes.
    const bool finished = m_scans.wait(postScan(false, ChangeReason::serverChange, true), m_options.ioDeadlineMs);
    const bool writeFailed = m_writeFailed->exchange(false);
    return finished && !writeFailed;
}

void FolderCloudKeyValueStore::onKeyChanged()
{
    m_seal = m_account.seal();
    if (!m_seal)
        return;
    if (!m_folderReady) {
        // The first key of this program: everything in the folder is new to it.
        becomeReady(ChangeReason::accountChange);
        return;
    }
    // Other writers' files are read afresh under the new key, and this writer's
    // values are sealed again so the machines on the new key can read them.
    m_files.clear();
    for (const Copy& copy : std::as_const(m_own))
        postWrite(copy);
    m_scans.wait(postScan(false, ChangeReason::accountChange, true), m_options.ioDeadlineMs);
}

} // namespace quorvel
