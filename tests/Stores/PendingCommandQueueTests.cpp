/*
 * Exercises the file-backed queue of pending commands that programs sharing one container folder
 * write to and drain. Commands go in with enqueue and come out with dequeueAll, and the tests look
 * at both the returned lists and the queue file left on disk. They cover the entry limit,
 * undecodable elements, damaged or replaced files and a lock held elsewhere. The last part starts
 * this same test executable twice as child processes, which line up through marker files in the
 * shared folder before they enqueue at once.
 */
#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/SharedPendingComputerCommandQueue.h"
#include "tests/Stores/StoresTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>

#include <memory>

using namespace quorvel;
namespace Queue = quorvel::SharedPendingComputerCommandQueue;

namespace {

// Each call makes a new random id, so two calls with the same number are not equal. A test that
// compares whole commands has to keep the one it enqueued.
PendingComputerCommand command(int n, RemoteCommandAction action = RemoteCommandAction::mediaNext)
{
    return PendingComputerCommand{QUuid::createUuid(), action, QStringLiteral("MAC-%1").arg(n),
                                     QStringLiteral("Mac %1").arg(n), Date(1000.0 + n)};
}

// Reduces a drained list to its target ids in queue order, which tests can predict although the
// command ids are random.
QList<QString> targets(const QList<PendingComputerCommand>& commands)
{
    QList<QString> out;
    for (const auto& c : commands)
        out.append(c.targetDeviceID);
    return out;
}

} // namespace

TEST(PendingCommandQueue, KeepsTheNewestSixteenInOrderAndDrainsOnce)
{
    // Seventeen commands are one more than the queue holds, so command 1 drops out and commands 2
    // to 17 come back, which is what mid(1) selects.
    test::TempContainer c;
    QList<PendingComputerCommand> queued;
    for (int i = 1; i <= 17; ++i) {
        queued.append(command(i));
        ASSERT_TRUE(Queue::enqueue(c.writer, queued.last()));
    }
    const auto drained = Queue::dequeueAll(c.writer);
    EXPECT_EQ(drained, queued.mid(1)) << "the 17th command pushes out the oldest";
    // A drain that leaves nothing behind removes the file rather than writing an empty list, and
    // draining a missing file does not create it.
    EXPECT_FALSE(QFileInfo::exists(c.path(Queue::fileName)));
    EXPECT_TRUE(Queue::dequeueAll(c.writer).isEmpty()) << "a second drain finds nothing";
    EXPECT_FALSE(QFileInfo::exists(c.path(Queue::fileName)));
}

TEST(PendingCommandQueue, SkipsButKeepsElementsItCannotDecode)
{
    // Written by another program of the group: one action this program does
    // not know, one element missing its target, between two good commands.
    test::TempContainer c;
    test::writeFile(c.path(Queue::fileName),
                    test::readFile(test::dataPath(QStringLiteral("Stores/shared_pending_mac_commands.json"))));

    // The planted file holds four elements, so this one is the fifth: three decode and are
    // drained, two stay behind.
    const PendingComputerCommand added = command(3, RemoteCommandAction::lockScreen);
    ASSERT_TRUE(Queue::enqueue(c.writer, added));
    const auto drained = Queue::dequeueAll(c.writer);
    ASSERT_EQ(drained.size(), 3);
    EXPECT_EQ(drained[0].id, QUuid::fromString(QStringLiteral("6F1C3A5E-0B7D-4C1E-9A2B-3D4E5F607182")));
    EXPECT_EQ(drained[0].action, RemoteCommandAction::setVolume);
    EXPECT_EQ(drained[0].targetDeviceName, QStringLiteral("Studio Mac"));
    // The half second has to survive decoding, so times are not cut to whole seconds.
    EXPECT_EQ(drained[0].queuedAt, Date(731548800.5));
    EXPECT_EQ(drained[1].action, RemoteCommandAction::purgeRAM);
    EXPECT_EQ(drained[2], added);

    // The two undecodable elements stay, unchanged, and are not handed out again.
    const QJsonArray left = json::parse(test::readFile(c.path(Queue::fileName))).toArray();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].toObject().value(QStringLiteral("action")).toString(), QStringLiteral("openTheCupHolder"));
    EXPECT_TRUE(Queue::dequeueAll(c.writer).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(c.path(Queue::fileName)));

    // They count towards the 16 entries and are pushed out by newer commands.
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(Queue::enqueue(c.writer, command(100 + i)));
    // The two leftovers and sixteen new commands make eighteen entries, so the two oldest fall
    // out. Those are the undecodable ones, and with them gone the drain empties the queue and
    // removes the file.
    EXPECT_EQ(Queue::dequeueAll(c.writer).size(), 16);
    EXPECT_FALSE(QFileInfo::exists(c.path(Queue::fileName)));
}

TEST(PendingCommandQueue, CorruptOrForeignFilesAreNeverRead)
{
    test::TempContainer c;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("planted.json"));
    // The file outside holds a valid queue. An empty drain through the link therefore shows that
    // the link was refused, not that its content failed to decode.
    test::writeFile(outside, json::toBytes(QList<PendingComputerCommand>{command(9)}));

    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"truncated", [&] { test::writeFile(c.path(Queue::fileName), "[{\"id\":"); }},
        {"object instead of list", [&] { test::writeFile(c.path(Queue::fileName), "{}"); }},
        {"symbolic link to a readable queue", [&] { QFile::link(outside, c.path(Queue::fileName)); }},
        {"folder in its place", [&] { QDir().mkpath(c.path(Queue::fileName)); }},
    };
    // Each state is planted twice, once for draining and once for enqueueing, because the two
    // react differently: a drain returns nothing in all four cases, while an enqueue replaces
    // damaged content but refuses a link or folder.
    for (const Case& k : cases) {
        k.plant();
        EXPECT_TRUE(Queue::dequeueAll(c.writer).isEmpty()) << k.name;
        // The first call clears a folder and the second a file or link. Removing the link leaves
        // its target alone, and the place must be empty before the next planting.
        QDir(c.path(Queue::fileName)).removeRecursively();
        QFile::remove(c.path(Queue::fileName));

        k.plant();
        const auto fresh = command(1);
        // A link or a folder where the queue belongs is left alone, and nothing is queued.
        const bool leftAlone = std::string(k.name) == "folder in its place" || std::string(k.name).starts_with("symbolic link");
        EXPECT_EQ(Queue::enqueue(c.writer, fresh), !leftAlone) << k.name;
        if (!leftAlone) {
            // Only the new command comes back, so the damaged content was replaced as a whole.
            EXPECT_EQ(Queue::dequeueAll(c.writer), QList<PendingComputerCommand>{fresh}) << k.name;
        }
        QDir(c.path(Queue::fileName)).removeRecursively();
        QFile::remove(c.path(Queue::fileName));
    }
    // The planted file outside the container was neither read nor changed.
    EXPECT_EQ(json::fromBytes<QList<PendingComputerCommand>>(test::readFile(outside)).size(), 1);
}

TEST(PendingCommandQueue, WaitsForTheLockAndGivesUpWithoutLosingCommands)
{
    test::TempContainer c;
    ASSERT_TRUE(Queue::enqueue(c.writer, command(1)));
    {
        // Another program holds the queue.
        files::FileLock held(c.container.fileURL(QLatin1String(Queue::lockFileName)));
        // The refusals below mean something only if the lock is really held here.
        ASSERT_TRUE(held.isLocked());
        EXPECT_FALSE(Queue::enqueue(c.writer, command(2))) << "not stored, and says so";
        EXPECT_TRUE(Queue::dequeueAll(c.writer).isEmpty());
    }
    // The lock was released at the end of the block. Command 1 outlived the refused drain, and
    // command 2, whose enqueue returned false, never got in.
    EXPECT_EQ(targets(Queue::dequeueAll(c.writer)), QList<QString>{QStringLiteral("MAC-1")});
}

// ---- two programs ---------------------------------------------------------

namespace {
constexpr const char* queueFolderVariable = "QUORVEL_QUEUE_CHILD_FOLDER";
constexpr const char* queueTagVariable = "QUORVEL_QUEUE_CHILD_TAG";
// Two children with eight commands each make sixteen, exactly the queue's limit. Nothing is pushed
// out even if the parent does not drain once during the bursts; a larger number could lose
// commands.
constexpr int commandsPerChild = 8;
} // namespace

TEST(PendingCommandQueueChild, EnqueueBurst)
{
    // In an ordinary run the variable is unset and the test skips itself. The parent test sets it
    // for its children.
    if (!qEnvironmentVariableIsSet(queueFolderVariable))
        GTEST_SKIP() << "runs only as a queueing program of PendingCommandQueue.TwoProgramsQueueAtOnce";
    const QString folder = qEnvironmentVariable(queueFolderVariable);
    const QString tag = qEnvironmentVariable(queueTagVariable);
    AppGroupContainer container(folder);
    AppGroupWriter writer(container);

    // Start together with the other program, so the two bursts overlap.
    test::writeFile(folder + QStringLiteral("/ready-") + tag, {});
    // The wait is limited to 30 seconds, so a child whose parent died does not hang.
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(folder + QStringLiteral("/go")) && waited.elapsed() < 30000)
        QThread::msleep(1);
    for (int i = 0; i < commandsPerChild; ++i) {
        PendingComputerCommand cmd = command(i);
        // Targets become A0 to A7 or B0 to B7, which lets the parent tell who queued a command and
        // in what order.
        cmd.targetDeviceID = tag + QString::number(i);
        ASSERT_TRUE(Queue::enqueue(writer, cmd));
    }
}

TEST(PendingCommandQueue, TwoProgramsQueueAtOnce)
{
    // Two programs enqueue at the same moment while this one drains: every
    // command arrives exactly once and each program's commands keep their order.
    test::TempContainer c;
    // The file x need not exist; its path only serves to find the container's folder.
    const QString folder = QFileInfo(c.container.fileURL(QStringLiteral("x"))).absolutePath();
    const QStringList tags = {QStringLiteral("A"), QStringLiteral("B")};
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString& tag : tags) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(queueFolderVariable), folder);
        env.insert(QLatin1String(queueTagVariable), tag);
        child->setProcessEnvironment(env);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=PendingCommandQueueChild.EnqueueBurst")});
        children.push_back(std::move(child));
    }
    QElapsedTimer waited;
    waited.start();
    while (!(QFileInfo::exists(folder + QStringLiteral("/ready-A")) && QFileInfo::exists(folder + QStringLiteral("/ready-B")))
           && waited.elapsed() < 60000)
        QThread::msleep(1);
    test::writeFile(folder + QStringLiteral("/go"), {});
    QList<QString> received;
    for (auto& child : children) {
        // Every unsuccessful wait lasts about a millisecond and is followed by a drain, so drains
        // keep competing with the children for the lock.
        while (!child->waitForFinished(1))
            received.append(targets(Queue::dequeueAll(c.writer)));
        ASSERT_EQ(child->exitCode(), 0) << child->readAllStandardOutput().toStdString();
    }
    // Picks up whatever was queued after the last drain in the loop.
    received.append(targets(Queue::dequeueAll(c.writer)));

    ASSERT_EQ(received.size(), 2 * commandsPerChild) << received.join(u',').toStdString();
    for (const QString& tag : tags) {
        QList<QString> mine;
        // How the two programs interleave is left open, so order is checked separately for each
        // tag.
        for (const QString& t : received)
            if (t.startsWith(tag))
                mine.append(t);
        QList<QString> expected;
        for (int i = 0; i < commandsPerChild; ++i)
            expected.append(tag + QString::number(i));
        EXPECT_EQ(mine, expected);
    }
}
