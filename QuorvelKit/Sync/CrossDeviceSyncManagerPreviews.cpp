// The sync manager's screen previews: writing and uploading this computer's
// previews, fetching the ones other devices upload, and clearing leftovers.
#include "QuorvelKit/Sync/CrossDeviceSyncManager.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Platform/CloudRecordStore.h"
#include "QuorvelKit/Platform/NullCloudRecordStore.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"

#include <QDir>
#include <QFile>
#include <QPromise>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

// Why a finished request of the record store failed; absent when it
// succeeded. A cancelled request counts as an internal error.
template <typename T>
std::optional<CloudRecordError::Code> requestFailure(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const CloudRecordError& e) {
        return e.code();
    } catch (...) {
        return CloudRecordError::Code::internalError;
    }
    if (future.isCanceled())
        return CloudRecordError::Code::internalError;
    return std::nullopt;
}

} // namespace

// ---- screen previews -------------------------------------------------------

bool CrossDeviceSyncManager::isRunningUnderTests() const
{
    return !m_deps.records || qobject_cast<NullCloudRecordStore*>(m_deps.records) != nullptr;
}

void CrossDeviceSyncManager::rememberPendingPreviewRecord(const QString& name, bool pending)
{
    if (!m_deps.settings)
        return;
    const QString key = QString::fromLatin1(pendingPreviewRecordsKey);
    QStringList names = m_deps.settings->stringList(key);
    const bool listed = names.contains(name);
    if (pending == listed)
        return;
    if (pending)
        names.append(name);
    else
        names.removeAll(name);
    if (names.isEmpty())
        m_deps.settings->remove(key);
    else
        m_deps.settings->setValue(key, names);
}

void CrossDeviceSyncManager::cleanUpLeftoverPreviews()
{
    // Records a run saved and could not delete before it ended.
    if (!isCloudKitDisabledForProcess() && m_deps.settings) {
        const QStringList leftovers = m_deps.settings->stringList(QString::fromLatin1(pendingPreviewRecordsKey));
        for (const QString& name : leftovers) {
            whenFinished(m_deps.records->deleteRecord(name), this, [this, name](const QFuture<void>& deleted) {
                // Kept for the next start while the store could not be reached.
                const auto failure = requestFailure(deleted);
                if (!failure || *failure == CloudRecordError::Code::unknownItem)
                    rememberPendingPreviewRecord(name, false);
            });
        }
    }
    // The acknowledgement an earlier run published with its image inline.
    if (!m_deps.kvs)
        return;
    const std::optional<QString> stored = m_deps.kvs->string(ackKey(m_deps.localDeviceID));
    if (!stored)
        return;
    try {
        const auto published = json::fromBytes<RemoteCommandAck>(stored->toUtf8());
        if (published.screenPreviewJPEGData || published.screenPreviewCloudAssetRecordName) {
            RemoteCommandAck stripped = published;
            stripped.screenPreviewJPEGData.reset();
            stripped.screenPreviewCloudAssetRecordName.reset();
            writeAck(stripped);
        }
    } catch (const DecodeError&) {
    }
}

std::optional<QString> CrossDeviceSyncManager::writePreviewFile(const QByteArray& jpeg) const
{
    if (m_deps.previewFolder.isEmpty())
        return std::nullopt;
    const QByteArray folder = QFile::encodeName(m_deps.previewFolder);
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    // The folder must be ours and private: never write through a link or
    // into a folder another user can read.
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return std::nullopt;
    if ((info.st_mode & 0077) != 0 && ::chmod(folder.constData(), info.st_mode & 0700) != 0)
        return std::nullopt;

    QByteArray path = folder + "/screenpreview-XXXXXX.jpg";
    const int fd = ::mkstemps(path.data(), 4); // made 0600, a name no one else holds
    if (fd < 0)
        return std::nullopt;
    qsizetype written = 0;
    while (written < jpeg.size()) {
        const ssize_t n = ::write(fd, jpeg.constData() + written, static_cast<size_t>(jpeg.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    const bool complete = written == jpeg.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!complete) {
        ::unlink(path.constData());
        return std::nullopt;
    }
    return QFile::decodeName(path);
}

QFuture<std::optional<QString>> CrossDeviceSyncManager::uploadScreenPreview(const QByteArray& jpeg,
                                                                            const RemoteCommandEnvelope& envelope)
{
    if (isCloudKitDisabledForProcess())
        return readyFuture(std::optional<QString>());
    const QString name = QString::fromLatin1(previewRecordPrefix) + json::uuidString(envelope.commandID);
    const std::optional<QString> file = writePreviewFile(jpeg);
    if (!file)
        return readyFuture(std::optional<QString>());

    CloudRecord record;
    record.recordType = QString::fromLatin1(previewRecordType);
    record.recordName = name;
    record.fields.insert(QStringLiteral("image"), QVariant::fromValue(CloudAsset{*file}));
    record.fields.insert(QStringLiteral("createdAt"), m_deps.clock().toDateTime());

    // Listed before the save, so a run that ends before the deletion leaves
    // the name for the next start to delete.
    rememberPendingPreviewRecord(name, true);
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto settled = std::make_shared<bool>(false);
    const QString path = *file;
    const auto settle = [promise, settled, path](std::optional<QString> result) {
        *settled = true;
        QFile::remove(path);
        promise->addResult(std::move(result));
        promise->finish();
    };

    whenFinished(m_deps.records->saveRecord(record), this, [this, name, settled, settle](const QFuture<void>& saved) {
        const bool ok = !requestFailure(saved);
        if (*settled) {
            // Ended after its deadline: the sender counted it as failed, so
            // nobody will ask for the record. Delete it now.
            if (ok)
                whenFinished(m_deps.records->deleteRecord(name), this, [this, name](const QFuture<void>&) {
                    rememberPendingPreviewRecord(name, false);
                });
            else
                rememberPendingPreviewRecord(name, false);
            return;
        }
        if (!ok) {
            rememberPendingPreviewRecord(name, false);
            settle(std::nullopt);
            return;
        }
        deleteScreenPreviewRecordLater(name);
        settle(name);
    });
    schedule(previewRequestTimeoutMs, [settled, settle] {
        if (!*settled)
            settle(std::nullopt);
    });
    return promise->future();
}

QFuture<std::optional<QByteArray>> CrossDeviceSyncManager::fetchCloudScreenPreview(const QString& recordName)
{
    if (isCloudKitDisabledForProcess())
        return readyFuture(std::optional<QByteArray>());
    auto promise = std::make_shared<QPromise<std::optional<QByteArray>>>();
    promise->start();
    auto settled = std::make_shared<bool>(false);
    const auto settle = [promise, settled](std::optional<QByteArray> image) {
        *settled = true;
        promise->addResult(std::move(image));
        promise->finish();
    };
    whenFinished(m_deps.records->fetchRecord(recordName), this,
                [this, recordName, settled, settle](const QFuture<CloudRecord>& fetched) {
                    if (*settled)
                        return;
                    if (requestFailure(fetched) || fetched.resultCount() == 0) {
                        settle(std::nullopt);
                        return;
                    }
                    std::optional<QByteArray> image;
                    if (const std::optional<CloudAsset> asset = fetched.result().asset(QStringLiteral("image"))) {
                        // The store's private copy is read once and removed.
                        QFile file(asset->filePath);
                        if (file.open(QIODevice::ReadOnly) && file.size() <= maxPreviewImageBytes)
                            image = file.readAll();
                        file.close();
                        QFile::remove(asset->filePath);
                    }
                    // Read (or empty): the record has done its job either way.
                    m_deps.records->deleteRecord(recordName);
                    settle(image && !image->isEmpty() ? image : std::nullopt);
                });
    schedule(previewRequestTimeoutMs, [settled, settle] {
        if (!*settled)
            settle(std::nullopt);
    });
    return promise->future();
}

void CrossDeviceSyncManager::deleteScreenPreviewRecordLater(const QString& name)
{
    schedule(previewRecordLifetimeMs, [this, name] {
        // Already gone when the requester fetched it: the error is expected.
        whenFinished(m_deps.records->deleteRecord(name), this,
                    [this, name](const QFuture<void>&) { rememberPendingPreviewRecord(name, false); });
    });
}

} // namespace quorvel
