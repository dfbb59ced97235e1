/*
 * Tests the files that programs exchange through one container folder: round trips, permissions,
 * damaged and foreign input, and the lock that lets one process be the writer. The sample builders
 * return the same values on every call, so one copy can be written and another compared with the
 * result, even across processes. The two-program tests restart this executable with a filter; the
 * child writes files or tries for the lock, and the parent judges the outcome. Data plan
 * arithmetic and remote command names are checked without a file.
 */
#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/RemoteCommandAction.h"
#include "QuorvelKit/Stores/SharedDataPlanSnapshot.h"
#include "QuorvelKit/Stores/SharedDevicesSnapshot.h"
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"
#include "QuorvelKit/Stores/SharedComputerTargetsStore.h"
#include "tests/Stores/StoresTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <limits>

using namespace quorvel;

namespace {

// Keeps the owner, group and other bits only. Qt also reports what the current user may do as
// separate flags, and those would spoil an exact comparison with files::privateFolder.
constexpr auto modeMask = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Both optional members are set, the carrier name goes beyond ASCII, and 5368709120 (5 x
// 1073741824) does not fit in 32 bits, so a round trip that loses any of these fails.
SharedDataPlanSnapshot samplePlan()
{
    return SharedDataPlanSnapshot{Date(700000000.5), 10.0, 5368709120, 123, 15, 12, 4, QStringLiteral("Türk Telekom")};
}

QList<SharedComputerTarget> sampleTargets()
{
    return {SharedComputerTarget{QStringLiteral("A1B2"), QStringLiteral("Studio \"Mac\""), true, Date(700000001.25)},
            SharedComputerTarget{QStringLiteral("C3D4"), QStringLiteral("Laptop"), false, Date(-5.0)}};
}

MetricHistory sampleHistory()
{
    return {{MetricKind::cpu, {HistoryPoint{Date(1.5), 12.25}, HistoryPoint{Date(2.5), 99}}},
            {MetricKind::network, {HistoryPoint{Date(3), 1e9}}}};
}

QList<SharedDeviceBattery> sampleBatteries()
{
    return {SharedDeviceBattery{QStringLiteral("M"), QStringLiteral("Mac"), QStringLiteral("laptopcomputer"), 64, true, true}};
}

} // namespace

TEST(AppGroupContainer, DefaultsToAPrivateFolderUnderTheDataHome)
{
    // The expected path uses XDG_DATA_HOME as this process sees it, so the variable has to be set;
    // unset, the expectation would become a path at the root.
    EXPECT_EQ(AppGroupContainer::defaultFolder(),
              qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/group.com.quorvel.shared"));
    test::TempContainer c;
    const QString file = c.container.fileURL(QStringLiteral("NetworkUsage.store"));
    EXPECT_EQ(file, c.container.folder() + QStringLiteral("/NetworkUsage.store"));
    EXPECT_EQ(QFileInfo(c.container.folder()).permissions() & modeMask, files::privateFolder);

    // A writer recreates a removed folder private, and its files are 0600.
    QDir(c.container.folder()).removeRecursively();
    ASSERT_TRUE(SharedComputerTargetsStore::write(c.writer, sampleTargets()));
    EXPECT_EQ(QFileInfo(c.container.folder()).permissions() & modeMask, files::privateFolder);
    EXPECT_EQ(QFileInfo(c.path(SharedComputerTargetsStore::fileName)).permissions() & modeMask, files::privateFile);
}

TEST(SharedFiles, DataPlanSnapshotRoundTripsAndLeavesAbsentMembersOut)
{
    test::TempContainer c;
    EXPECT_FALSE(SharedDataPlanSnapshot::read(c.container)) << "nothing written yet";

    ASSERT_TRUE(SharedDataPlanSnapshot::write(c.writer, samplePlan()));
    EXPECT_EQ(SharedDataPlanSnapshot::read(c.container), samplePlan());

    SharedDataPlanSnapshot bare = samplePlan();
    bare.daysUntilLimitProjection.reset();
    bare.carrierName.reset();
    ASSERT_TRUE(SharedDataPlanSnapshot::write(c.writer, bare));
    // The raw bytes are inspected because reading back cannot tell a missing member from a null
    // one; both give an empty optional.
    const QByteArray bytes = test::readFile(c.path(SharedDataPlanSnapshot::fileName));
    EXPECT_FALSE(bytes.contains("daysUntilLimitProjection"));
    EXPECT_FALSE(bytes.contains("carrierName"));
    // This works only because the carrier name is gone: the one in samplePlan() contains a space
    // itself.
    EXPECT_FALSE(bytes.contains(' ')) << "compact output";
    EXPECT_EQ(SharedDataPlanSnapshot::read(c.container), bare);
}

TEST(SharedFiles, DataPlanSnapshotReadsTheFormAnotherProgramWrites)
{
    // Written by hand from the file's documented keys, with an unknown key and null optionals.
    test::TempContainer c;
    ASSERT_TRUE(c.writer.writeBytes(QLatin1String(SharedDataPlanSnapshot::fileName),
                                    test::readFile(test::dataPath(QStringLiteral("Stores/shared_data_plan_snapshot.json")))));
    const auto read = SharedDataPlanSnapshot::read(c.container);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (SharedDataPlanSnapshot{Date(731548800.25), 2.5, 1073741824, 42, 31, 7, std::nullopt, std::nullopt}));
    EXPECT_EQ(read->billingCycleStartDay, 31) << "the stored day is kept as it is";
}

TEST(SharedFiles, NonFiniteValuesSkipTheWriteAndKeepTheOldFile)
{
    test::TempContainer c;
    ASSERT_TRUE(SharedDataPlanSnapshot::write(c.writer, samplePlan()));
    // JSON has no form for NaN or infinity, so write() has to refuse the whole snapshot. The
    // second pass relies on the first having left the good plan in the file.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        SharedDataPlanSnapshot broken = samplePlan();
        broken.planSizeGB = bad;
        EXPECT_FALSE(SharedDataPlanSnapshot::write(c.writer, broken));
        EXPECT_EQ(SharedDataPlanSnapshot::read(c.container), samplePlan());
    }
}

TEST(SharedFiles, MacTargetsRoundTripAndCorruptFilesReadAsNothing)
{
    test::TempContainer c;
    // A missing file gives an empty list, the same answer as a corrupt one, so a caller cannot
    // tell the two apart.
    EXPECT_TRUE(SharedComputerTargetsStore::read(c.container).isEmpty());
    ASSERT_TRUE(SharedComputerTargetsStore::write(c.writer, sampleTargets()));
    EXPECT_EQ(SharedComputerTargetsStore::read(c.container), sampleTargets());

    // Half a file, the wrong kind of document, one bad element: all read as nothing.
    const QByteArray corrupt[] = {
        test::readFile(c.path(SharedComputerTargetsStore::fileName)).chopped(7),
        "{\"id\":\"A\"}",
        "[{\"id\":\"A\",\"name\":\"x\",\"isKeepAwakeActive\":1,\"lastUpdated\":0}]",
        QByteArray("\xff\xfe\x00", 3),
    };
    // The truncated entry was cut from the good file before this loop starts to overwrite it. The
    // bad element has the number 1 where a boolean belongs. The last entry states its length
    // because its final byte is zero, which would end a plain C string.
    for (const QByteArray& bytes : corrupt) {
        test::writeFile(c.path(SharedComputerTargetsStore::fileName), bytes);
        EXPECT_TRUE(SharedComputerTargetsStore::read(c.container).isEmpty()) << bytes.toStdString();
        test::writeFile(c.path(SharedDataPlanSnapshot::fileName), bytes);
        EXPECT_FALSE(SharedDataPlanSnapshot::read(c.container)) << bytes.toStdString();
    }
}

TEST(SharedFiles, DataPlanDerivedValues)
{
    struct Case {
        double planGB;
        qint64 used;
        double fraction;
        qint64 remaining;
        bool exceeded;
    };
    constexpr qint64 gb = 1073741824;
    // With 1.5 planned and nothing used, 1073741824 + 536870912 = 1610612736 bytes remain. With -1
    // gb used of 1, the remainder is 1 - (-1) = 2 gb, more than the plan itself. The rows for 0
    // and NaN have fraction 0 and yet count as exceeded, so isExceeded() cannot be replaced by a
    // test for a fraction of 1.
    const Case cases[] = {
        {0, 0, 0, 0, true},                 // an empty plan is used up
        {1, 2 * gb, 1, 0, true},            // above the plan
        {1, gb, 1, 0, true},                // exactly the plan
        {1, gb / 2, 0.5, gb / 2, false},
        {1.5, 0, 0, gb + gb / 2, false},
        {1, -gb, 0, 2 * gb, false},         // a negative count clamps the fraction
        {std::nan(""), 5, 0, 0, true},      // no plan size at all
    };
    for (const Case& c : cases) {
        SharedDataPlanSnapshot s = samplePlan();
        s.planSizeGB = c.planGB;
        s.usedCellularBytes = c.used;
        s.usedWifiBytes = 999 * gb; // plays no part
        EXPECT_DOUBLE_EQ(s.usedFraction(), c.fraction) << c.planGB << " " << c.used;
        EXPECT_EQ(s.remainingBytes(), c.remaining) << c.planGB << " " << c.used;
        EXPECT_EQ(s.isExceeded(), c.exceeded) << c.planGB << " " << c.used;
    }
    // 1e30 GB is far above the qint64 maximum of about 9.2e18 bytes, and subtracting the smallest
    // qint64 pushes the result higher still. Both results have to stop at the maximum.
    SharedDataPlanSnapshot huge = samplePlan();
    huge.planSizeGB = 1e30;
    huge.usedCellularBytes = std::numeric_limits<qint64>::min();
    EXPECT_EQ(huge.planSizeBytes(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(huge.remainingBytes(), std::numeric_limits<qint64>::max());
}

TEST(RemoteCommandAction, RawValuesInOrderAndShortLivedActions)
{
    const QStringList expected = {
        "toggleKeepAwake", "lockScreen", "purgeRAM", "mediaPlayPause", "mediaPrevious", "mediaNext",
        "volumeDown", "volumeUp", "toggleOutputMute", "setVolume", "displaySleep", "sleepMac",
        "toggleMicMute", "setDisplayBrightness", "setClipboard", "pullClipboard", "captureScreenPreview",
    };
    QStringList raws;
    QStringList shortLived;
    // Both lists are filled in enumeration order, so a reordered, added or renamed action fails
    // the comparison.
    for (RemoteCommandAction action : allCases<RemoteCommandAction>()) {
        raws.append(rawValue(action));
        EXPECT_FALSE(systemImage(action).isEmpty());
        if (requiresShortTTL(action))
            shortLived.append(rawValue(action));
    }
    EXPECT_EQ(raws, expected);
    EXPECT_EQ(shortLived, (QStringList{"lockScreen", "displaySleep", "sleepMac", "captureScreenPreview"}));
    EXPECT_EQ(title(RemoteCommandAction::volumeDown), QStringLiteral("Vol -"));
    // Raw values are case-sensitive: lockScreen is known, LockScreen is not.
    EXPECT_FALSE(fromRaw<RemoteCommandAction>(u"LockScreen"));
}

// ---- two programs ---------------------------------------------------------
// The parent starts this same test executable again with one child test
// selected; the child acts on the folder named in the environment. Run
// directly, the child test has nothing to do.

namespace {
// Parent and child have to agree on this name. A child that does not find it skips, and a skipped
// test still exits with 0, so the exit code alone would not reveal a mismatch.
constexpr const char* childFolderVariable = "QUORVEL_STORES_CHILD_FOLDER";
}

TEST(SharedFilesChild, WriteFiles)
{
    if (!qEnvironmentVariableIsSet(childFolderVariable))
        GTEST_SKIP() << "runs only as the writing program of SharedFiles.FilesWrittenByOneProgramReadInAnother";
    AppGroupContainer container(qEnvironmentVariable(childFolderVariable));
    AppGroupWriter writer(container);
    ASSERT_TRUE(SharedDataPlanSnapshot::write(writer, samplePlan()));
    ASSERT_TRUE(SharedComputerTargetsStore::write(writer, sampleTargets()));
    ASSERT_TRUE(SharedHistorySnapshot::write(writer, sampleHistory()));
    ASSERT_TRUE(SharedDevicesSnapshot::write(writer, sampleBatteries(), Date(42)));
}

TEST(SharedFiles, FilesWrittenByOneProgramReadInAnother)
{
    test::TempContainer c;
    QProcess child;
    // setProcessEnvironment() replaces the whole environment, so the child's starts as a copy of
    // this one; settings such as XDG_DATA_HOME would be lost otherwise.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(childFolderVariable), c.container.folder());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SharedFilesChild.WriteFiles")});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    EXPECT_EQ(SharedDataPlanSnapshot::read(c.container), samplePlan());
    EXPECT_EQ(SharedComputerTargetsStore::read(c.container), sampleTargets());
    EXPECT_EQ(SharedHistorySnapshot::read(c.container), sampleHistory());
    EXPECT_EQ(SharedDevicesSnapshot::read(c.container), (SharedDevicesSnapshot::Payload{Date(42), sampleBatteries()}));
}

TEST(SharedFilesChild, HoldTheWriterLock)
{
    if (!qEnvironmentVariableIsSet(childFolderVariable))
        GTEST_SKIP() << "runs only as a racing program of SharedFiles.OnlyOneProgramHoldsTheWriter";
    AppGroupContainer container(qEnvironmentVariable(childFolderVariable));
    const auto writer = AppGroupWriter::acquire(container);
    // The @@ prefix lets the parent find the answer among the lines googletest prints to the same
    // output.
    std::printf(writer ? "@@writer\n" : "@@display\n");
    // Output to a pipe is buffered and this process blocks next; without the flush the parent
    // would wait for an answer that never leaves the buffer.
    std::fflush(stdout);
    // Held until the parent closes this program's input.
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
}

// Two copies of the application started together: exactly one takes the
// writer (and records), the other samples for display only; once the writer's
// process is gone, the next start takes the lock again.
TEST(SharedFiles, OnlyOneProgramHoldsTheWriter)
{
    test::TempContainer c;
    QProcess racers[2];
    // Both start before either is waited for, so that they really compete for the lock.
    for (QProcess& racer : racers) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(childFolderVariable), c.container.folder());
        racer.setProcessEnvironment(env);
        racer.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SharedFilesChild.HoldTheWriterLock")});
    }
    QByteArray said[2];
    // Output can come in pieces, so each poll waits up to 10 ms per racer and appends what has
    // arrived. It answers true once both have printed a marker.
    const auto answered = [&] {
        for (int i = 0; i < 2; ++i) {
            racers[i].waitForReadyRead(10);
            said[i] += racers[i].readAllStandardOutput();
        }
        return said[0].contains("@@") && said[1].contains("@@");
    };
    ASSERT_TRUE(test::waitUntil(answered, 60000)) << said[0].toStdString() << said[1].toStdString();
    // Which racer wins is open, so the hits are added up: two writers would give 2, none 0.
    EXPECT_EQ(int(said[0].contains("@@writer")) + int(said[1].contains("@@writer")), 1);
    EXPECT_EQ(int(said[0].contains("@@display")) + int(said[1].contains("@@display")), 1);

    // This process cannot take it either while a racer holds it ...
    EXPECT_FALSE(AppGroupWriter::acquire(c.container));
    for (QProcess& racer : racers) {
        // Closing the input ends the child's read loop. Waiting for the exit matters, because the
        // take below could otherwise run while the lock is still held.
        racer.closeWriteChannel();
        ASSERT_TRUE(racer.waitForFinished(60000));
    }
    // ... and takes it once both are gone; a second take in the same process fails too.
    const auto writer = AppGroupWriter::acquire(c.container);
    ASSERT_TRUE(writer);
    EXPECT_TRUE(writer->holdsLock());
    EXPECT_FALSE(AppGroupWriter::acquire(c.container));
}
