/*
 * Runs the folder-backed record store with several writers on one temporary folder, and checks
 * what each one sees of the others' saves. A save becomes sealed files in that folder. Another
 * store learns of it through rescan, catchUp or its own watching, and then emits recordChanged for
 * a subscribed type or serves it through fetchRecord. The fixture's stores run on one hand-set
 * clock, so the tests choose which save is newer. Tests that count notifications subscribe first
 * and then attach a signal spy before the save or catch-up that should reach it. The last tests
 * cover the store without a key, the null store and the scripted fake.
 */
#include "CloudTestSupport.h"

#include "tests/support/FakeCloudRecordStore.h"
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"
#include "QuorvelKit/Platform/NullCloudRecordStore.h"
#include "QuorvelKit/Platform/SealedFile.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCborMap>
#include <QCborValue>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSize>
#include <QTest>
#include <QTemporaryDir>

using namespace quorvel;
using quorvel::test::CloudMachine;
using quorvel::test::ManualClock;
using RecordCode = CloudRecordError::Code;
using RecordReason = CloudRecordNotification::Reason;

namespace {

// The writer id goes into the record's file name after a tilde and comes back as lastModifiedBy.
// The two ids must differ, or both stores would write the same file and treat each other's saves
// as their own.
const QString recordWriterA = QStringLiteral("AAAA-app");
const QString recordWriterB = QStringLiteral("BBBB-widgets");
const QString previewType = QStringLiteral("QuorvelScreenPreview");

// Blocks the calling thread without running its event loop, so it suits only futures that finish
// without that loop's help; the tests wait for catchUp with qWaitFor instead. A failed request
// throws its stored exception from here. QFuture<void> has no result to return, hence the
// compile-time branch.
template <typename T>
T await(QFuture<T> future)
{
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

// The code a request failed with, or absent when it succeeded.
template <typename T>
std::optional<RecordCode> failureOf(QFuture<T> future)
{
    // waitForFinished rethrows the exception stored in the future, and it works for void futures
    // as well, where result() does not exist. Only CloudRecordError is caught: an exception of
    // another type leaves this helper and fails the test.
    try {
        future.waitForFinished();
    } catch (const CloudRecordError& e) {
        return e.code();
    }
    return std::nullopt;
}

// Unpacks the first argument of each emission the spy has recorded so far. The spy is never
// cleared, so positions count from its creation: after a create and an update, at(0) is still the
// create and at(1) the update.
QList<CloudRecordNotification> notifications(const QSignalSpy& spy)
{
    QList<CloudRecordNotification> out;
    for (const auto& args : spy)
        out.append(args.at(0).value<CloudRecordNotification>());
    return out;
}

// Two programs of one machine on one folder: same account, different writers.
struct RecordsOneFolder : ::testing::Test {
    // The folder the stores share. The directories, the machine and the clock are declared ahead
    // of the stores because the stores' initializers use them; members are destroyed in reverse
    // order, so the stores go first.
    QTemporaryDir dir;
    // Holds what is private to each program: the stores get the subfolders a and b, and the source
    // files for assets lie beside them. Keeping it apart from the shared folder lets tests count
    // the files there exactly.
    QTemporaryDir runtime;
    CloudMachine machine;
    ManualClock clock;
    FolderCloudRecordStore a{machine.account(), dir.path(), recordWriterA, runtime.filePath(QStringLiteral("a")), machine.options(clock)};
    FolderCloudRecordStore b{machine.account(), dir.path(), recordWriterB, runtime.filePath(QStringLiteral("b")), machine.options(clock)};

    // Writes the image to a real file first, because an asset is handed over as a path and a save
    // fails if the file is missing. The record name becomes that file's name, so a second call
    // with the same name overwrites the earlier source.
    CloudRecord preview(const QString& name, const QByteArray& jpeg)
    {
        const QString file = runtime.filePath(name + QStringLiteral(".jpg"));
        quorvel::test::writeFile(file, jpeg);
        return {previewType, name,
                QVariantMap{{QStringLiteral("image"), QVariant::fromValue(CloudAsset{file})},
                            {QStringLiteral("createdAt"), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)}},
                {}, {}};
    }
};

TEST_F(RecordsOneFolder, AnotherProgramSeesSavesWithTheirAssetsAndCanDeleteThem)
{
    // Both programs subscribe to the type, so when the first one later reports nothing, the reason
    // is that the save was its own and not that it had no subscription.
    await(b.saveSubscription({QStringLiteral("preview-sub"), previewType}));
    await(a.saveSubscription({QStringLiteral("preview-sub-a"), previewType}));
    // This scan runs before the spies are attached, so nothing it might report can enter the
    // counts below.
    ASSERT_TRUE(b.rescan());
    QSignalSpy spyA(&a, &CloudRecordStore::recordChanged);
    QSignalSpy spyB(&b, &CloudRecordStore::recordChanged);

    const QString name = QStringLiteral("screenpreview-0A1B");
    // The length is passed explicitly because the bytes are binary: two for the escapes, one space
    // and five letters make 8. The space also ends the second hex escape, which would otherwise
    // take in any hex digits that followed.
    await(a.saveRecord(preview(name, QByteArray("\xFF\xD8 first", 8))));
    a.rescan();
    b.rescan();
    EXPECT_EQ(spyA.size(), 0); // own saves are not reported
    ASSERT_EQ(notifications(spyB).size(), 1);
    EXPECT_EQ(notifications(spyB).at(0).subscriptionID, QStringLiteral("preview-sub"));
    EXPECT_EQ(notifications(spyB).at(0).recordName, name);
    EXPECT_EQ(notifications(spyB).at(0).reason, RecordReason::recordCreated);

    const CloudRecord fetched = await(b.fetchRecord(name));
    EXPECT_EQ(fetched.recordType, previewType);
    EXPECT_EQ(fetched.lastModifiedBy, recordWriterA);
    EXPECT_EQ(fetched.date(QStringLiteral("createdAt")), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    const auto image = fetched.asset(QStringLiteral("image"));
    ASSERT_TRUE(image);
    // The fetched asset is a copy in the reader's own runtime folder, not the path the writer
    // saved from, so a reader never depends on the writer's source file.
    EXPECT_TRUE(image->filePath.startsWith(runtime.filePath(QStringLiteral("b/"))));
    EXPECT_EQ(quorvel::test::readFile(image->filePath), QByteArray("\xFF\xD8 first", 8));
    // The mask is non-zero if either bit is set, so this fails when the group or other users can
    // read the decrypted copy.
    EXPECT_FALSE(QFileInfo(image->filePath).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup));

    // A new save replaces the record and its asset; the old asset file goes.
    clock.advance(1);
    await(a.saveRecord(preview(name, QByteArray("\xFF\xD8 second", 9))));
    b.rescan();
    ASSERT_EQ(notifications(spyB).size(), 2);
    EXPECT_EQ(notifications(spyB).at(1).reason, RecordReason::recordUpdated);
    EXPECT_EQ(quorvel::test::readFile(await(b.fetchRecord(name)).asset(QStringLiteral("image"))->filePath),
              QByteArray("\xFF\xD8 second", 9));
    const QString typeDir = SyncFolder(dir.path()).recordTypeFolder(previewType);
    EXPECT_EQ(QDir(typeDir).entryList(QDir::Files).size(), 2); // one record, one asset

    // The requester deletes what another program wrote; deletions raise nothing.
    await(b.deleteRecord(name));
    // One delete removes the record file and its asset file, although both were written by the
    // other program. A second delete then finds nothing and fails with unknownItem.
    EXPECT_TRUE(QDir(typeDir).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(failureOf(a.fetchRecord(name)), RecordCode::unknownItem);
    EXPECT_EQ(failureOf(b.deleteRecord(name)), RecordCode::unknownItem);
    b.rescan();
    EXPECT_EQ(spyB.size(), 2);
}

TEST_F(RecordsOneFolder, FetchGivesTheNewestCopyAmongManyWriters)
{
    auto signal = [](const QString& source) {
        return CloudRecord{QStringLiteral("QuorvelDeviceSignal"), QStringLiteral("signal-chargingCheck"),
                           QVariantMap{{QStringLiteral("kind"), QStringLiteral("chargingCheck")},
                                       {QStringLiteral("sourceDeviceName"), source}},
                           {}, {}};
    };
    // Both writers save under one record name. Each has its own file for it, so neither save
    // overwrites the other and the fetch has to choose between the copies.
    await(a.saveRecord(signal(QStringLiteral("A"))));
    clock.advance(2);
    await(b.saveRecord(signal(QStringLiteral("B"))));
    EXPECT_EQ(await(a.fetchRecord(QStringLiteral("signal-chargingCheck"))).string(QStringLiteral("sourceDeviceName")),
              QStringLiteral("B"));
    // A saves again with its clock behind: its save is still the newest.
    clock.advance(-60);
    // In seconds from the start, the first save was at 0, the other program's at 2, and this one
    // is at 2 - 60 = -58. Picking the highest clock reading would return the older save from B, so
    // the order must not rest on the raw clock alone.
    await(a.saveRecord(signal(QStringLiteral("A again"))));
    const CloudRecord newest = await(b.fetchRecord(QStringLiteral("signal-chargingCheck")));
    EXPECT_EQ(newest.string(QStringLiteral("sourceDeviceName")), QStringLiteral("A again"));
    EXPECT_EQ(newest.lastModifiedBy, recordWriterA);
}

TEST_F(RecordsOneFolder, ARecordWhoseAssetHasNotArrivedIsNotThereYet)
{
    // Plays the other machine: the same account writes into a separate folder, so its files can be
    // opened here but arrive only when the test copies them across.
    QTemporaryDir source;
    FolderCloudRecordStore writer(machine.account(), source.path(), QStringLiteral("CCCC"), runtime.filePath(QStringLiteral("c")),
                                  machine.options(clock));
    await(writer.saveRecord(preview(QStringLiteral("screenpreview-X"), "jpeg bytes")));
    await(b.saveSubscription({QStringLiteral("sub"), previewType}));
    b.rescan();
    QSignalSpy spy(&b, &CloudRecordStore::recordChanged);

    // The sync engine brings the record file first and the asset later.
    const QString from = SyncFolder(source.path()).recordTypeFolder(previewType);
    const QString to = SyncFolder(dir.path()).recordTypeFolder(previewType);
    QStringList assetFiles;
    // Sorts by extension: record files are copied at once, while asset names are kept back to be
    // copied later.
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        if (name.endsWith(SyncFolder::assetExtension))
            assetFiles.append(name);
        else
            QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
    }
    ASSERT_EQ(assetFiles.size(), 1);
    // The record file is present but its asset is not. The scan must stay silent and the fetch
    // must answer unknownItem, rather than hand out a record whose image cannot be opened.
    b.rescan();
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(failureOf(b.fetchRecord(QStringLiteral("screenpreview-X"))), RecordCode::unknownItem);

    QFile::copy(from + QLatin1Char('/') + assetFiles.first(), to + QLatin1Char('/') + assetFiles.first());
    // The record file has not changed since the last scan, yet it must be reported now. A store
    // that marked the record as seen on the first, incomplete scan would lose this notification
    // for good.
    b.rescan();
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(quorvel::test::readFile(await(b.fetchRecord(QStringLiteral("screenpreview-X"))).asset(QStringLiteral("image"))->filePath),
              QByteArray("jpeg bytes"));
}

TEST_F(RecordsOneFolder, AnotherAccountInTheSameFolderSeesAndTouchesNothing)
{
    await(a.saveRecord(preview(QStringLiteral("screenpreview-A"), "mine")));
    // A second machine has an account key of its own, so the files in the shared folder do not
    // open for it.
    CloudMachine stranger;
    FolderCloudRecordStore other(stranger.account(), dir.path(), QStringLiteral("DDDD"), runtime.filePath(QStringLiteral("d")),
                                 stranger.options(clock));
    // Subscribed to the very type being saved, so the silence below comes from the different key
    // and not from a missing subscription.
    await(other.saveSubscription({QStringLiteral("sub"), previewType}));
    other.rescan();
    QSignalSpy spy(&other, &CloudRecordStore::recordChanged);
    clock.advance(1);
    await(a.saveRecord(preview(QStringLiteral("screenpreview-B"), "mine too")));
    other.rescan();
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(failureOf(other.fetchRecord(QStringLiteral("screenpreview-A"))), RecordCode::unknownItem);
    EXPECT_EQ(failureOf(other.deleteRecord(QStringLiteral("screenpreview-A"))), RecordCode::unknownItem);
    // catchUp reports on the main thread, so its future finishes there.
    const QFuture<Date> caughtUp = other.catchUp(Date::distantPast());
    // Runs the event loop while waiting, for up to 60 seconds. Blocking here with await would hold
    // up the very thread the future needs in order to finish.
    EXPECT_TRUE(QTest::qWaitFor([&] { return caughtUp.isFinished(); }, 60000));
    EXPECT_EQ(spy.size(), 0);
    // Shows that the stranger's refused delete left the file in place: a program of the right
    // account still reads the record.
    EXPECT_EQ(await(b.fetchRecord(QStringLiteral("screenpreview-A"))).lastModifiedBy, recordWriterA);
}

// Record files that must not be believed, dropped beside a genuine one. Each is
// newer, so it would win if it were believed.
TEST_F(RecordsOneFolder, RecordFilesThatDoNotOpenOrLieAboutTheirNameAreIgnored)
{
    const QString name = QStringLiteral("r");
    auto titled = [](const QString& type, const QString& recordName, const QString& title) {
        return CloudRecord{type, recordName, QVariantMap{{QStringLiteral("title"), title}}, {}, {}};
    };
    await(a.saveRecord(titled(previewType, name, QStringLiteral("genuine"))));
    // The account's own seal, used to build files that open correctly, so that they have to be
    // turned down for what they contain.
    const CloudSeal seal = *machine.account().seal();
    const Date later = clock.now().addingSeconds(50);

    // The record file of `writer`, sealed under this account in a folder of its own.
    auto sealedBy = [&](const QString& writer, const CloudRecord& record) {
        // The temporary folder is removed when the lambda returns, so the sealed bytes are read
        // into memory before that. The separate clock runs 50 seconds ahead, which makes each
        // forged copy newer than the genuine one.
        QTemporaryDir elsewhere;
        ManualClock laterClock{clock.seconds + 50};
        FolderCloudRecordStore store(machine.account(), elsewhere.path(), writer, runtime.filePath(writer), machine.options(laterClock));
        await(store.saveRecord(record));
        return quorvel::test::readFile(SyncFolder(elsewhere.path()).recordPath(record.recordType, record.recordName, writer));
    };
    QByteArray tampered = sealedBy(QStringLiteral("EEEE"), titled(previewType, name, QStringLiteral("tampered")));
    // The searched text is 7 characters long, so an offset of 10 lands on the fourth letter of the
    // Base64 box. Flipping its lowest bit damages the sealed content and leaves the JSON around it
    // readable.
    tampered[tampered.indexOf("\"box\":\"") + 10] ^= 0x01;

    // A record of this account whose asset id climbs out of the folder it is copied to.
    const QString climbing = QStringLiteral("../escaped");
    QCborMap assets;
    assets.insert(QStringLiteral("image"), climbing);
    QCborMap payload;
    payload.insert(QStringLiteral("fields"), QCborMap());
    payload.insert(QStringLiteral("assets"), assets);
    // Type, name and writer all agree with the file name it is dropped under, and the seal is
    // genuine. The asset id is the one thing wrong with it, so that alone has to get it refused.
    const SealedFile climbingRecord{SealedFile::Kind::record, previewType, name, QStringLiteral("MMMM"), 1, later,
                                    QCborValue(payload).toCbor()};
    const SealedFile climbingAsset{SealedFile::Kind::asset, previewType, climbing, QStringLiteral("MMMM"), 1, later, "bytes"};
    const SyncFolder folder(dir.path());
    // The matching asset is put in place too. Without it the record would be passed over as
    // incomplete, and the check on the climbing id would not be tested.
    quorvel::test::writeFile(folder.assetPath(previewType, climbing, QStringLiteral("MMMM")), climbingAsset.encode(seal));

    struct Drop { const char* file; QByteArray bytes; };
    const Drop drops[] = {
        {"r~EEEE.qrec", tampered},                                                                       // changed in transit
        {"r~HHHH.qrec", sealedBy(QStringLiteral("GGGG"), titled(previewType, name, QStringLiteral("g")))},  // posing as another writer
        {"r~IIII.qrec", sealedBy(QStringLiteral("IIII"), titled(previewType, QStringLiteral("other"), QStringLiteral("i")))}, // another name
        {"r~KKKK.qrec", sealedBy(QStringLiteral("KKKK"), titled(QStringLiteral("OtherType"), name, QStringLiteral("k")))},    // another type
        {"r~MMMM.qrec", climbingRecord.encode(seal)},
    };
    const QString typeDir = folder.recordTypeFolder(previewType) + QLatin1Char('/');
    // Written straight into the type's folder, past the store, the way files brought by a sync
    // engine would appear.
    for (const Drop& d : drops)
        quorvel::test::writeFile(typeDir + QLatin1String(d.file), d.bytes);

    const CloudRecord fetched = await(b.fetchRecord(name));
    EXPECT_EQ(fetched.string(QStringLiteral("title")), QStringLiteral("genuine"));
    EXPECT_EQ(fetched.lastModifiedBy, recordWriterA);
    // Joined to the reader's folder, the id would resolve from runtime/b/../escaped to
    // runtime/escaped, so a file there would mean the copy had left its folder.
    EXPECT_FALSE(QFileInfo::exists(runtime.filePath(QStringLiteral("escaped"))));

    // A name that looks like a path stays one file inside its type's folder.
    await(a.saveRecord(titled(previewType, QStringLiteral("../../x"), QStringLiteral("p"))));
    EXPECT_EQ(await(b.fetchRecord(QStringLiteral("../../x"))).string(QStringLiteral("title")), QStringLiteral("p"));
    // The leading dot and both slashes are percent-encoded while the other dots stay, so ../../x
    // becomes %2E.%2F..%2Fx. No slash is left to start a new folder, and the file name does not
    // begin with a dot.
    EXPECT_TRUE(QFileInfo::exists(typeDir + QStringLiteral("%2E.%2F..%2Fx~") + recordWriterA + SyncFolder::recordExtension));
}

TEST_F(RecordsOneFolder, CatchUpReportsWhatOthersSavedSinceAGivenTime)
{
    auto alert = [](const QString& name) {
        return CloudRecord{QStringLiteral("QuorvelSecurityAlert"), name, QVariantMap{{QStringLiteral("title"), name}}, {}, {}};
    };
    await(a.saveRecord(alert(QStringLiteral("security-old"))));
    // Equal to the time of the old alert's save, since the clock has not moved. The catch-up below
    // must therefore leave out a record stamped exactly at the given time.
    const Date seen = clock.now();
    clock.advance(10);
    await(a.saveRecord(alert(QStringLiteral("security-new"))));
    await(b.saveRecord(alert(QStringLiteral("security-own"))));
    const Date newest = clock.now();

    clock.advance(1); // this program starts later and subscribes
    await(b.saveSubscription({QStringLiteral("quorvel-security-alert-v1"), QStringLiteral("QuorvelSecurityAlert")}));
    QSignalSpy spy(&b, &CloudRecordStore::recordChanged);
    const QFuture<Date> caughtUp = b.catchUp(seen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return caughtUp.isFinished(); }, 60000));
    // The future gives the time of the newest record, 10 seconds after the old one, and not the
    // time of the call, which is 11 seconds after it. A caller can pass it on as the next starting
    // point.
    EXPECT_EQ(caughtUp.result(), newest);
    // Three alerts are in the folder and one is reported: the old one is not past the given time,
    // and security-own was saved by this program itself.
    ASSERT_EQ(notifications(spy).size(), 1);
    EXPECT_EQ(notifications(spy).at(0).recordName, QStringLiteral("security-new"));
    EXPECT_EQ(notifications(spy).at(0).subscriptionID, QStringLiteral("quorvel-security-alert-v1"));
}

TEST_F(RecordsOneFolder, RequestsTheStoreCannotServeFailWithTheirCode)
{
    const CloudRecord missingFile{previewType, QStringLiteral("p"),
                                  QVariantMap{{QStringLiteral("image"), QVariant::fromValue(CloudAsset{runtime.filePath(QStringLiteral("none.jpg"))})}},
                                  {}, {}};
    // One byte over the limit, the smallest size that must be refused.
    const CloudRecord tooLarge{previewType, QStringLiteral("p"),
                               QVariantMap{{QStringLiteral("blob"), QByteArray(FolderCloudRecordStore::maxFieldBytes + 1, 'x')}}, {}, {}};
    // QSize fits in a QVariant but is not a value the store can write, so the save is rejected
    // instead of dropping the field.
    const CloudRecord badValue{previewType, QStringLiteral("p"), QVariantMap{{QStringLiteral("p"), QVariant::fromValue(QSize(1, 1))}}, {}, {}};
    const CloudRecord noName{previewType, QString(), {}, {}, {}};
    struct Case { const char* what; QFuture<void> request; RecordCode code; };
    // The four saves are started while this array is being built; the loop below only waits for
    // each and compares its code.
    const Case cases[] = {
        {"asset file missing", a.saveRecord(missingFile), RecordCode::assetFileNotFound},
        {"fields too large", a.saveRecord(tooLarge), RecordCode::limitExceeded},
        {"value not storable", a.saveRecord(badValue), RecordCode::serverRejectedRequest},
        {"no record name", a.saveRecord(noName), RecordCode::serverRejectedRequest},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureOf(c.request), c.code) << c.what;
    // Three of the refused saves used the name p. Finding nothing under it shows that a failed
    // save leaves no partial record behind.
    EXPECT_EQ(failureOf(a.fetchRecord(QStringLiteral("p"))), RecordCode::unknownItem);

    EXPECT_EQ(failureOf(a.fetchSubscription(QStringLiteral("quorvel-battery-milestone-v1"))), RecordCode::unknownItem);
    const CloudSubscription sub{QStringLiteral("quorvel-battery-milestone-v1"), QStringLiteral("QuorvelBatteryMilestone")};
    await(a.saveSubscription(sub));
    EXPECT_EQ(await(a.fetchSubscription(sub.subscriptionID)), sub);

    // This machine is created without an account key, which leaves the store signed out although
    // its folder is there and holds files.
    CloudMachine noKey(false);
    FolderCloudRecordStore signedOut(noKey.account(), dir.path(), QStringLiteral("EEEE"), runtime.path(), noKey.options(clock));
    NullCloudRecordStore null;
    // The casts give both pointers one type, which the braced list needs. A folder store without a
    // key and the null store must answer alike, so callers can handle both in the same way.
    for (CloudRecordStore* store : {static_cast<CloudRecordStore*>(&signedOut), static_cast<CloudRecordStore*>(&null)}) {
        EXPECT_FALSE(store->isSignedIn());
        EXPECT_EQ(failureOf(store->saveRecord(preview(QStringLiteral("q"), "x"))), RecordCode::notAuthenticated);
        EXPECT_EQ(failureOf(store->fetchRecord(QStringLiteral("q"))), RecordCode::notAuthenticated);
        EXPECT_EQ(failureOf(store->saveSubscription(sub)), RecordCode::notAuthenticated);
    }
}

TEST(FolderCloudRecordStoreWatcher, AnotherProgramsSaveIsReportedWithoutAnExplicitRescan)
{
    QTemporaryDir dir, runtime;
    CloudMachine machine;
    CloudStoreOptions options;
    // A short delay between a file change and the scan it sets off keeps this test quick. It uses
    // default options otherwise, not the fixture's hand-set clock.
    options.debounceMs = 20;
    FolderCloudRecordStore a(machine.account(), dir.path(), recordWriterA, runtime.filePath(QStringLiteral("a")), options);
    FolderCloudRecordStore b(machine.account(), dir.path(), recordWriterB, runtime.filePath(QStringLiteral("b")), options);
    await(b.saveSubscription({QStringLiteral("sub"), QStringLiteral("QuorvelBatteryMilestone")}));
    QSignalSpy spy(&b, &CloudRecordStore::recordChanged);
    await(a.saveRecord({QStringLiteral("QuorvelBatteryMilestone"), QStringLiteral("milestone-A"), {{QStringLiteral("percentage"), 80}}, {}, {}}));
    // Nothing here calls rescan, so the signal can come only from the store noticing the change
    // itself. The wait runs the event loop and ends at the first signal; 60 seconds is just the
    // limit for a slow machine.
    ASSERT_TRUE(spy.wait(60000));
    EXPECT_EQ(notifications(spy).at(0).recordName, QStringLiteral("milestone-A"));
}

TEST(FakeCloudRecordStore, PlaysLatencyHangsFailuresAndOtherDevicesSaves)
{
    FakeCloudRecordStore store;
    QSignalSpy spy(&store, &CloudRecordStore::recordChanged);
    await(store.saveSubscription({QStringLiteral("sub"), QStringLiteral("QuorvelRemoteCommand")}));
    store.receiveRemoteSave({QStringLiteral("QuorvelRemoteCommand"), QStringLiteral("remotecmd-X"), {{QStringLiteral("payload"), QStringLiteral("{}")}}, {}, {}});
    // Checked without running the event loop, so the fake has to emit the signal before
    // receiveRemoteSave returns.
    ASSERT_EQ(notifications(spy).size(), 1);
    EXPECT_EQ(notifications(spy).at(0).recordName, QStringLiteral("remotecmd-X"));

    // The failure is used up by one request: the first fetch gets the code, and the same fetch
    // repeated succeeds with the record unharmed.
    store.failNextRequest(RecordCode::serverRejectedRequest);
    EXPECT_EQ(failureOf(store.fetchRecord(QStringLiteral("remotecmd-X"))), RecordCode::serverRejectedRequest);
    EXPECT_EQ(await(store.fetchRecord(QStringLiteral("remotecmd-X"))).string(QStringLiteral("payload")), QStringLiteral("{}"));

    store.setLatencyMs(30);
    const QFuture<void> slow = store.deleteRecord(QStringLiteral("remotecmd-X"));
    // With a latency set, the future must come back unfinished; it completes only while the event
    // loop runs in the wait below.
    EXPECT_FALSE(slow.isFinished());
    EXPECT_TRUE(QTest::qWaitFor([&] { return slow.isFinished(); }, 60000));
    EXPECT_EQ(store.deletedRecordNames(), QStringList{QStringLiteral("remotecmd-X")});

    store.setHanging(true);
    const QFuture<CloudRecord> hung = store.fetchRecord(QStringLiteral("anything"));
    // 50 ms is longer than the 30 ms latency still in force, so a future that is unfinished after
    // it is hanging and not merely slow.
    QTest::qWait(50);
    EXPECT_FALSE(hung.isFinished());
}

} // namespace
