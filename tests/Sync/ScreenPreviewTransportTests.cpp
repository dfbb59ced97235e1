// Screen previews as shared records, and the inline copy in a published
// acknowledgement: what is saved, what is cleaned up, and when.
#include "SyncManagerTestSupport.h"

#include "../support/FakeCloudRecordStore.h"
#include "../support/TestSupport.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/NullCloudRecordStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using namespace quorvel;
using quorvel::test::ManualClock;
using quorvel::test::SyncMachine;

namespace {

// Published acknowledgements are found under remoteAckKeyPrefix followed by this id, so
// publishedAck() and the machine itself have to use the same value.
const QString previewMachineID = QStringLiteral("AAAAAAAA-0000-4000-8000-00000000000A");
// The explicit length covers 4 marker bytes, 21 characters and the literal's closing zero byte: 4
// + 21 + 1 = 26. A larger number would read past the literal, so change it together with the text.
const QByteArray jpeg("\xFF\xD8\xFF\xE0 not really a picture", 26);

// The command id is fixed so that a test can spell out the record name derived from it. It is
// written in lower case here, which lets the upper-case form in the expected name show the
// conversion.
RemoteCommandEnvelope previewCommand()
{
    RemoteCommandEnvelope envelope;
    envelope.commandID = QUuid::fromString(QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000beef}"));
    envelope.action = RemoteCommandAction::captureScreenPreview;
    return envelope;
}

// Gives nullopt both for an upload that ended without a name and for one that did not end in time;
// the second case also records a test failure. The result count is checked first because a
// finished future may hold no result to read.
std::optional<QString> awaitName(QFuture<std::optional<QString>> future)
{
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
    return future.isFinished() && future.resultCount() > 0 ? future.result() : std::nullopt;
}

// Hidden files are listed too, so a leftover whose name starts with a dot would still be noticed.
// A folder that does not exist gives an empty list as well.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Member order matters: the machine is built from the folder's path and the clock, so both come
// before it. It is also destroyed before the record store that its manager points to.
struct PreviewMachine {
    QTemporaryDir folder;
    ManualClock clock;
    FakeCloudRecordStore records;
    SyncMachine machine{folder.path(), QStringLiteral("writer-a"), previewMachineID, QStringLiteral("Desk"), clock};
    // The manager is built from deps on the first call of manager(), so the record store has to be
    // put in place before that call.
    PreviewMachine() { machine.deps.records = &records; }
    CrossDeviceSyncManager& manager() { return machine.manager(); }
    // Names of saved records still waiting for deletion, read from the settings and not from the
    // manager, since this list is what a later run has to go by.
    QStringList pending() const
    {
        return machine.settings->stringList(QString::fromLatin1(CrossDeviceSyncManager::pendingPreviewRecordsKey));
    }
    // Reads the acknowledgement back from the key-value store, as another device would get it, and
    // not from the manager's memory. Without an entry under the key the result is nullopt.
    std::optional<RemoteCommandAck> publishedAck() const
    {
        const auto text = machine.kvs->string(QString::fromLatin1(CrossDeviceSyncManager::remoteAckKeyPrefix) + previewMachineID);
        if (!text)
            return std::nullopt;
        return json::fromBytes<RemoteCommandAck>(text->toUtf8());
    }
};

} // namespace

TEST(ScreenPreviewTransport, ASavedPreviewIsNamedAfterTheCommandAndDeletedLater)
{
    PreviewMachine m;
    const std::optional<QString> name = awaitName(m.manager().uploadScreenPreview(jpeg, previewCommand()));
    // The braces of the command id are dropped and its letters raised: {0a1b2c3d-...-beef} becomes
    // screenpreview-0A1B2C3D-...-BEEF.
    ASSERT_EQ(name, QStringLiteral("screenpreview-0A1B2C3D-0000-4000-8000-00000000BEEF"));
    ASSERT_EQ(m.records.savedRecords().size(), 1);
    const CloudRecord& saved = m.records.savedRecords().first();
    EXPECT_EQ(saved.recordType, QStringLiteral("QuorvelScreenPreview"));
    ASSERT_TRUE(saved.asset(QStringLiteral("image")));
    EXPECT_TRUE(saved.date(QStringLiteral("createdAt")));
    // The path is kept from the saved record, because the file itself is expected to be gone by
    // the time the upload's future has finished.
    const QString file = saved.asset(QStringLiteral("image"))->filePath;
    EXPECT_EQ(QFileInfo(file).absolutePath(), m.machine.deps.previewFolder);
    // The image file is gone once the save ended; the private folder stays private.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(filesIn(m.machine.deps.previewFolder).isEmpty());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(m.machine.deps.previewFolder).constData(), &info), 0);
    // Masking with 0777 leaves the permission bits alone, and 0700 means that the owner has access
    // while group and others have none.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The name is stored as soon as the save has succeeded, so that a run ending before the
    // deletion leaves a trace for the next start.
    EXPECT_EQ(m.pending(), QStringList{*name});

    // The requester fetched and deleted it first: the sender's own deletion ends quietly.
    ASSERT_EQ(m.machine.scheduler.run(CrossDeviceSyncManager::previewRecordLifetimeMs), 1);
    // The scheduled task merely begins the deletion; the name leaves the stored list once the
    // store has answered, hence the wait.
    ASSERT_TRUE(test::waitUntil([&] { return m.pending().isEmpty(); }));
    EXPECT_EQ(m.records.deletedRecordNames(), QStringList{*name});
}

TEST(ScreenPreviewTransport, AFailedOrLateSaveGivesNoNameAndLeavesNothing)
{
    PreviewMachine m;
    // The store refuses one request, so the upload ends by itself, without its time limit being
    // run.
    m.records.failNextRequest(CloudRecordError::Code::serverRejectedRequest);
    EXPECT_FALSE(awaitName(m.manager().uploadScreenPreview(jpeg, previewCommand())));
    EXPECT_TRUE(filesIn(m.machine.deps.previewFolder).isEmpty());
    EXPECT_TRUE(m.pending().isEmpty());

    // A save that ends after the 12 s limit: no name, and the record it
    // still made is deleted.
    m.records.setLatencyMs(50);
    // The save needs 50 ms of real time, while the limit is run by hand right after the call, so
    // the limit comes first and settles the future without a name.
    QFuture<std::optional<QString>> late = m.manager().uploadScreenPreview(jpeg, previewCommand());
    // (The failed upload's own limit runs too, and finds it settled.)
    ASSERT_EQ(m.machine.scheduler.run(CrossDeviceSyncManager::previewRequestTimeoutMs), 2);
    EXPECT_FALSE(awaitName(late));
    EXPECT_TRUE(filesIn(m.machine.deps.previewFolder).isEmpty());
    // The deletion can follow only after the late save has ended, so the test waits for it before
    // looking at what the store still holds.
    ASSERT_TRUE(test::waitUntil([&] { return m.records.deletedRecordNames().size() == 1; }));
    EXPECT_TRUE(m.records.records().isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return m.pending().isEmpty(); }));
}

TEST(ScreenPreviewTransport, AFetchedPreviewIsReadOnceAndItsRecordDeleted)
{
    PreviewMachine m;
    QTemporaryDir assets;
    const QString copy = assets.filePath(QStringLiteral("copy.jpg"));
    // A CloudAsset carries a file path, not bytes, so the incoming record needs a real file that
    // the manager can read and then remove.
    test::writeFile(copy, jpeg);
    m.records.receiveRemoteSave(CloudRecord{QStringLiteral("QuorvelScreenPreview"), QStringLiteral("screenpreview-X"),
                                            {{QStringLiteral("image"), QVariant::fromValue(CloudAsset{copy})}}, {}, {}});
    QFuture<std::optional<QByteArray>> fetched = m.manager().fetchCloudScreenPreview(QStringLiteral("screenpreview-X"));
    ASSERT_TRUE(test::waitUntil([&] { return fetched.isFinished(); }));
    EXPECT_EQ(fetched.result(), jpeg);
    EXPECT_FALSE(QFile::exists(copy));
    // The bytes are handed over before the record's deletion has necessarily ended, so the empty
    // store is waited for separately.
    ASSERT_TRUE(test::waitUntil([&] { return m.records.records().isEmpty(); }));

    // A record that is not there, and a store that does not answer in time.
    fetched = m.manager().fetchCloudScreenPreview(QStringLiteral("screenpreview-X"));
    ASSERT_TRUE(test::waitUntil([&] { return fetched.isFinished(); }));
    EXPECT_FALSE(fetched.result());
    m.records.setHanging(true);
    fetched = m.manager().fetchCloudScreenPreview(QStringLiteral("screenpreview-Y"));
    m.machine.scheduler.run(CrossDeviceSyncManager::previewRequestTimeoutMs);
    // No wait is needed: running the limit settles the future within the call, even though the
    // store still has not answered.
    ASSERT_TRUE(fetched.isFinished());
    EXPECT_FALSE(fetched.result());
}

TEST(ScreenPreviewTransport, AProgramWithoutSharedRecordsNeverUploads)
{
    PreviewMachine m;
    NullCloudRecordStore none;
    // Replaces the store set by PreviewMachine. This works because manager() has not been called
    // yet, so the manager is built with the null store.
    m.machine.deps.records = &none;
    EXPECT_TRUE(m.manager().isCloudKitDisabledForProcess());
    EXPECT_FALSE(awaitName(m.manager().uploadScreenPreview(jpeg, previewCommand())));
    // The refusal comes before any work on disk: not even the preview folder has been created.
    EXPECT_FALSE(QDir(m.machine.deps.previewFolder).exists());
    QFuture<std::optional<QByteArray>> fetched = m.manager().fetchCloudScreenPreview(QStringLiteral("screenpreview-X"));
    ASSERT_TRUE(fetched.isFinished());
    EXPECT_FALSE(fetched.result());
}

TEST(ScreenPreviewTransport, TheInlineImageLeavesThePublishedAcknowledgementUnlessANewerOneCame)
{
    PreviewMachine m;
    RemoteCommandAck ack;
    ack.commandID = QUuid::createUuid();
    ack.action = RemoteCommandAction::captureScreenPreview;
    ack.resultMessage = QStringLiteral("Screen preview captured (1 KB)");
    ack.screenPreviewJPEGData = jpeg;
    m.manager().recordAndPublishAck(ack);
    EXPECT_EQ(m.publishedAck()->screenPreviewJPEGData, jpeg);
    // One task is waiting with this delay, the one queued by publishing an acknowledgement that
    // carries an image.
    ASSERT_EQ(m.machine.scheduler.run(CrossDeviceSyncManager::inlinePreviewLifetimeMs), 1);
    EXPECT_FALSE(m.publishedAck()->screenPreviewJPEGData);
    EXPECT_EQ(m.publishedAck()->resultMessage, ack.resultMessage);
    // In memory the latest acknowledgement keeps its image.
    EXPECT_EQ(m.manager().latestRemoteAckByDeviceID().value(previewMachineID).screenPreviewJPEGData, jpeg);

    // Publishing with the image again queues a second clean-up, which is still waiting when the
    // newer acknowledgement takes over the key.
    m.manager().recordAndPublishAck(ack);
    RemoteCommandAck newer = ack;
    newer.commandID = QUuid::createUuid();
    newer.screenPreviewJPEGData.reset();
    newer.resultMessage = QStringLiteral("newer");
    m.manager().recordAndPublishAck(newer);
    m.machine.scheduler.run(CrossDeviceSyncManager::inlinePreviewLifetimeMs);
    // A clean-up that wrote back the acknowledgement it was queued for would bring the old message
    // back here.
    EXPECT_EQ(m.publishedAck()->resultMessage, QStringLiteral("newer"));
}

TEST(ScreenPreviewTransport, AStartCleansUpWhatAnEarlierRunLeft)
{
    PreviewMachine m;
    // An earlier run saved a record it never deleted and published an image inline.
    CloudRecord leftover{QStringLiteral("QuorvelScreenPreview"), QStringLiteral("screenpreview-OLD"), {}, {}, {}};
    // Of the two names put in the pending list below, only screenpreview-OLD exists in the store.
    // Both have to leave the list, so a record that is already missing must count as deleted.
    m.records.receiveRemoteSave(leftover);
    m.machine.settings->setValue(QString::fromLatin1(CrossDeviceSyncManager::pendingPreviewRecordsKey),
                                 QStringList{QStringLiteral("screenpreview-OLD"), QStringLiteral("screenpreview-GONE")});
    RemoteCommandAck earlier;
    earlier.commandID = QUuid::createUuid();
    earlier.action = RemoteCommandAction::captureScreenPreview;
    earlier.resultMessage = QStringLiteral("captured");
    earlier.screenPreviewJPEGData = jpeg;
    earlier.screenPreviewCloudAssetRecordName = QStringLiteral("screenpreview-OLD");
    // Stored directly under this machine's own key, which gives start() something to find without
    // this manager having published it.
    m.machine.kvs->set(QString::fromLatin1(CrossDeviceSyncManager::remoteAckKeyPrefix) + previewMachineID,
                       QString::fromUtf8(json::toBytes(earlier)));

    m.manager().start();
    // Checked straight after start() without a wait, so the acknowledgement must be rewritten
    // within that call. The record name goes together with the image, since the record it points
    // to is being deleted; the message stays.
    EXPECT_FALSE(m.publishedAck()->screenPreviewJPEGData);
    EXPECT_FALSE(m.publishedAck()->screenPreviewCloudAssetRecordName);
    EXPECT_EQ(m.publishedAck()->resultMessage, QStringLiteral("captured"));
    ASSERT_TRUE(test::waitUntil([&] { return m.pending().isEmpty(); }));
    EXPECT_TRUE(m.records.records().isEmpty());
}
