// Programs of one machine that share the sync folder: real separate processes
// (this test executable started again as the other program), and a program that
// started before the account key existed.
#include "CloudTestSupport.h"

#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/FolderCloudRecordStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

namespace {

// The other program is this executable run with these variables set.
constexpr const char* otherProgramFolderVariable = "QUORVEL_CLOUD_OTHER_PROGRAM_FOLDER";
constexpr const char* otherProgramKeyVariable = "QUORVEL_CLOUD_OTHER_PROGRAM_KEY";
constexpr const char* otherProgramWriterVariable = "QUORVEL_CLOUD_OTHER_PROGRAM_WRITER";

const QString milestoneRecordType = QStringLiteral("QuorvelBatteryMilestone");
const QString milestoneSubscriptionID = QStringLiteral("quorvel-battery-milestone-v1");

// The record name is built from the device name, so "first" gives "milestone-first", the name the
// tests later fetch by. The writers use different device names and so never save over each other's
// record.
CloudRecord milestoneRecord(const QString& deviceName)
{
    return {milestoneRecordType, QStringLiteral("milestone-") + deviceName,
            QVariantMap{{QStringLiteral("deviceName"), deviceName}, {QStringLiteral("percentage"), 80}}, {}, {}};
}

// The code a request of the other program failed with, or absent when it succeeded.
template <typename T>
std::optional<CloudRecordError::Code> otherProgramFailure(QFuture<T> future)
{
    // waitForFinished() rethrows an exception stored in the future, which is how the error code
    // gets here. An exception of another type is not caught and fails the test that called.
    try {
        future.waitForFinished();
    } catch (const CloudRecordError& e) {
        return e.code();
    }
    return std::nullopt;
}

// Runs one of the OtherProgram tests below as a process of its own; the text
// is empty when it passed, else what it printed.
QString runOtherProgram(const char* test, const QString& folder, const QString& keyPath, const QString& writer)
{
    QProcess child;
    // Starts from this process's own environment and adds to it, so the child still finds its
    // libraries and settings; an environment with just the three variables would drop them.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(otherProgramFolderVariable), folder);
    env.insert(QLatin1String(otherProgramKeyVariable), keyPath);
    env.insert(QLatin1String(otherProgramWriterVariable), writer);
    child.setProcessEnvironment(env);
    // Error output is merged into standard output, so the single readAll() below returns both, and
    // a failure text shows what the child printed on either.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=OtherCloudProgram.") + QLatin1String(test)});
    // On a timeout the child may still be running; the QProcess destructor kills it when this
    // function returns.
    if (!child.waitForFinished(60000))
        return QStringLiteral("the other program did not finish");
    const QString output = QString::fromUtf8(child.readAll());
    // A clean exit is not enough: googletest also exits with 0 when the test was skipped or the
    // filter matched nothing, and then reports 0 tests passed. Asking for "1 test" in the summary
    // catches a misspelt test name or a variable that did not reach the child.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !output.contains(QLatin1String("[  PASSED  ] 1 test")))
        return output.isEmpty() ? QStringLiteral("the other program failed") : output;
    return {};
}

// What the other program opens: the folder and key file it was given.
struct OtherProgramStores {
    // Members are initialised in the order they are declared: the account needs the storage, and
    // both stores need the account, the options and the writer name. Moving a store above any of
    // these would hand it an object not yet constructed.
    QTemporaryDir runtime;
    FileCloudKeyStorage storage{qEnvironmentVariable(otherProgramKeyVariable)};
    CloudAccount account{storage, qEnvironmentVariable(otherProgramKeyVariable) + QStringLiteral(".lock")};
    CloudStoreOptions options = [] {
        CloudStoreOptions o;
        // The child reads what is already in the folder when it opens the stores and then ends, so
        // it has no use for later folder events.
        o.watchFolder = false;
        return o;
    }();
    const QString writer = qEnvironmentVariable(otherProgramWriterVariable);
    FolderCloudKeyValueStore keyValues{account, qEnvironmentVariable(otherProgramFolderVariable), writer, options};
    FolderCloudRecordStore records{account, qEnvironmentVariable(otherProgramFolderVariable), writer, runtime.path(), options};
};

} // namespace

TEST(OtherCloudProgram, ReadsAndWritesAsTheSameAccount)
{
    // In an ordinary run of the whole test program the variable is not set, and the test skips
    // itself instead of opening stores on an empty path.
    if (!qEnvironmentVariableIsSet(otherProgramFolderVariable))
        GTEST_SKIP() << "runs only as the other program of CloudTwoPrograms";
    OtherProgramStores other;
    ASSERT_TRUE(other.keyValues.isSignedIn());
    EXPECT_EQ(other.keyValues.string(QStringLiteral("device_telemetry_first")), QStringLiteral("from the first program"));
    QFuture<CloudRecord> fetched = other.records.fetchRecord(QStringLiteral("milestone-first"));
    // Checked before result() is called, because result() would throw the stored error again
    // instead of giving a readable failure.
    ASSERT_EQ(otherProgramFailure(fetched), std::nullopt);
    EXPECT_EQ(fetched.result().string(QStringLiteral("deviceName")), QStringLiteral("first"));

    // The first program waits for exactly this key and the record saved below, so their names and
    // texts must match what it expects.
    ASSERT_TRUE(other.keyValues.set(QStringLiteral("device_telemetry_second"), QStringLiteral("from the second program")));
    ASSERT_TRUE(other.keyValues.synchronize());
    ASSERT_EQ(otherProgramFailure(other.records.saveRecord(milestoneRecord(QStringLiteral("second")))), std::nullopt);
}

TEST(OtherCloudProgram, SeesNothingOfAnotherAccount)
{
    if (!qEnvironmentVariableIsSet(otherProgramFolderVariable))
        GTEST_SKIP() << "runs only as the other program of CloudTwoPrograms";
    OtherProgramStores other;
    ASSERT_TRUE(other.keyValues.isSignedIn());
    EXPECT_TRUE(other.keyValues.dictionaryRepresentation().isEmpty());
    // The record does exist in the folder, written under the first account. To this account it
    // must look like a record that was never saved, not like a damaged or forbidden one.
    EXPECT_EQ(otherProgramFailure(other.records.fetchRecord(QStringLiteral("milestone-first"))), CloudRecordError::Code::unknownItem);

    // Written so that the first program, once this process has ended, can check that foreign
    // entries in the shared folder stay invisible to it as well.
    ASSERT_TRUE(other.keyValues.set(QStringLiteral("device_telemetry_third"), QStringLiteral("from another account")));
    ASSERT_TRUE(other.keyValues.synchronize());
    ASSERT_EQ(otherProgramFailure(other.records.saveRecord(milestoneRecord(QStringLiteral("third")))), std::nullopt);
}

TEST(CloudTwoPrograms, ExchangeKeysAndRecordsWhileAThirdWithAnotherAccountSeesNothing)
{
    QTemporaryDir folder, keys, runtime;
    const QString keyPath = keys.filePath(QStringLiteral("first.key"));
    FileCloudKeyStorage storage(keyPath);
    CloudAccount account(storage, keyPath + QStringLiteral(".lock"));
    // This program learns of the others' writes the way the programs do: folder
    // events (and the periodic rescan behind them), no explicit rescan.
    CloudStoreOptions options;
    // Short intervals keep the wait brief: if a folder event is missed, the rescan still comes
    // about every half second, far inside the 60 second limit used below.
    options.debounceMs = 20;
    options.rescanIntervalMs = 500;
    FolderCloudKeyValueStore keyValues(account, folder.path(), QStringLiteral("FIRST"), options);
    FolderCloudRecordStore records(account, folder.path(), QStringLiteral("FIRST"), runtime.path(), options);
    // Saved before any record is written, since the notification expected later has to carry this
    // subscription's ID.
    records.saveSubscription({milestoneSubscriptionID, milestoneRecordType}).waitForFinished();
    // Both spies are in place before this program's own writes. The later counts of exactly one
    // therefore also show that its own key and record were not reported back to it as outside
    // changes.
    QSignalSpy keySpy(&keyValues, &CloudKeyValueStore::externalChange);
    QSignalSpy recordSpy(&records, &CloudRecordStore::recordChanged);

    ASSERT_TRUE(keyValues.set(QStringLiteral("device_telemetry_first"), QStringLiteral("from the first program")));
    ASSERT_TRUE(keyValues.synchronize());
    records.saveRecord(milestoneRecord(QStringLiteral("first"))).waitForFinished();

    const QString second = runOtherProgram("ReadsAndWritesAsTheSameAccount", folder.path(), keyPath, QStringLiteral("SECOND"));
    ASSERT_TRUE(second.isEmpty()) << second.toStdString();
    // Waiting for the child blocked without running this thread's event loop; qWaitFor runs it, so
    // that timers and folder events can be handled. It returns as soon as both signals have
    // arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !keySpy.isEmpty() && !recordSpy.isEmpty(); }, 60000));
    // An ASSERT, because at(0) below needs an entry to exist.
    ASSERT_EQ(keySpy.size(), 1);
    EXPECT_EQ(keySpy.at(0).at(1).toStringList(), QStringList{QStringLiteral("device_telemetry_second")});
    EXPECT_EQ(keyValues.string(QStringLiteral("device_telemetry_second")), QStringLiteral("from the second program"));
    ASSERT_EQ(recordSpy.size(), 1);
    const auto notification = recordSpy.at(0).at(0).value<CloudRecordNotification>();
    EXPECT_EQ(notification.subscriptionID, milestoneSubscriptionID);
    EXPECT_EQ(notification.recordName, QStringLiteral("milestone-second"));
    QFuture<CloudRecord> fetched = records.fetchRecord(QStringLiteral("milestone-second"));
    ASSERT_EQ(otherProgramFailure(fetched), std::nullopt);
    // The name is the writer name handed to the child, which shows that the record was read from
    // the other process's write and not made here.
    EXPECT_EQ(fetched.result().lastModifiedBy, QStringLiteral("SECOND"));

    // Same folder but a different key file, one that does not exist yet, so the child ends up with
    // an account of its own.
    const QString third =
        runOtherProgram("SeesNothingOfAnotherAccount", folder.path(), keys.filePath(QStringLiteral("third.key")), QStringLiteral("THIRD"));
    ASSERT_TRUE(third.isEmpty()) << third.toStdString();
    // Proving that nothing arrives cannot rest on waiting, so both stores are made to look at the
    // folder now. The counts must stay at the one signal each got from the second program.
    keyValues.synchronize();
    records.rescan();
    EXPECT_EQ(keySpy.size(), 1);
    EXPECT_EQ(recordSpy.size(), 1);
    EXPECT_EQ(keyValues.dictionaryRepresentation().keys(),
              (QStringList{QStringLiteral("device_telemetry_first"), QStringLiteral("device_telemetry_second")}));
    EXPECT_EQ(otherProgramFailure(records.fetchRecord(QStringLiteral("milestone-third"))), CloudRecordError::Code::unknownItem);
}

// The widget program may start while the application is still making the
// account key (or before it joined one); it has no key then, and picks up the
// one the application stores without being restarted.
TEST(CloudTwoPrograms, AProgramWithoutTheKeyPicksItUpWhenTheOtherStoresIt)
{
    QTemporaryDir folder, keys, runtime;
    const QString keyPath = keys.filePath(QStringLiteral("account.key"));
    FileCloudKeyStorage storage(keyPath);
    CloudStoreOptions options;
    options.debounceMs = 20;
    options.rescanIntervalMs = 50;
    // Without permission to create a key, and with no key file in the fresh folder, this account
    // stays signed out. Otherwise it would make a key itself and there would be nothing to pick
    // up.
    CloudAccount waiting(storage, keyPath + QStringLiteral(".lock"), /*createWhenMissing=*/false);
    FolderCloudKeyValueStore keyValues(waiting, folder.path(), QStringLiteral("WIDGETS"), options);
    FolderCloudRecordStore records(waiting, folder.path(), QStringLiteral("WIDGETS"), runtime.path(), options);
    ASSERT_FALSE(keyValues.isSignedIn());
    ASSERT_FALSE(records.isSignedIn());
    QSignalSpy keySpy(&keyValues, &CloudKeyValueStore::externalChange);

    // Uses the same key file and lock file as the waiting account, but may create the key. The
    // waiting account is not told of it by any call here.
    CloudAccount making(storage, keyPath + QStringLiteral(".lock"));
    ASSERT_TRUE(making.hasKey());
    FolderCloudKeyValueStore app(making, folder.path(), QStringLiteral("APP"), options);
    app.set(QStringLiteral("device_telemetry_app"), QStringLiteral("v"));
    app.synchronize();

    // The value becomes readable only after the waiting side has both taken up the key and read
    // the application's entry, so this one condition covers both steps.
    EXPECT_TRUE(QTest::qWaitFor([&] { return keyValues.string(QStringLiteral("device_telemetry_app")).has_value(); }, 60000));
    EXPECT_EQ(waiting.fingerprint(), making.fingerprint());
    EXPECT_TRUE(records.isSignedIn());
    ASSERT_FALSE(keySpy.isEmpty());
    // The entry has to be reported as part of an account change, not as an ordinary change from
    // outside. Only the last signal is looked at, so earlier ones would not fail the test.
    EXPECT_EQ(keySpy.last().at(0).value<CloudKeyValueStore::ChangeReason>(), CloudKeyValueStore::ChangeReason::accountChange);
    EXPECT_EQ(keySpy.last().at(1).toStringList(), QStringList{QStringLiteral("device_telemetry_app")});
}
