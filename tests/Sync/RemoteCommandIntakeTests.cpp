// Which commands this computer runs, how often, and how their
// acknowledgements travel back: the acceptance rules on a fake clock, the
// executed list, two machines on one sync folder, the LAN entry point, the
// queue other programs fill, and the acknowledgements read from the store.
#include "SyncManagerTestSupport.h"

#include "../support/FakeCloudRecordStore.h"
#include "../support/TestSupport.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Stores/SharedPendingComputerCommandQueue.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/Linux/Proc/OpenSSLRandomSource.h"
#include "QuorvelKit/Sync/LANRemoteCrypto.h"
#include "QuorvelKit/Sync/LANRemoteServer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

#include <limits>

using namespace quorvel;
using quorvel::test::ManualClock;
using quorvel::test::SyncMachine;

namespace {

// Both ids serve unchanged as envelope targets, as the tail of store keys and as map keys, so a
// test has to use the same constant in each of these places.
const QString deskID = QStringLiteral("AAAAAAAA-0000-4000-8000-0000000000A1");
const QString laptopID = QStringLiteral("BBBBBBBB-0000-4000-8000-0000000000B2");

// Each call draws a new random commandID, so two calls never look like a repetition. To replay a
// command, a test must hand over the same envelope again. No numeric value is set here; tests that
// expect a certain volume fill it in afterwards.
RemoteCommandEnvelope envelopeFor(const QString& targetID, const QString& targetName, RemoteCommandAction action,
                                  Date issuedAt)
{
    RemoteCommandEnvelope envelope;
    envelope.commandID = QUuid::createUuid();
    envelope.targetDeviceID = targetID;
    envelope.targetDeviceName = targetName;
    envelope.senderDeviceName = QStringLiteral("Phone");
    envelope.action = action;
    envelope.issuedAt = issuedAt;
    return envelope;
}

QString idText(const QUuid& id)
{
    return json::uuidString(id);
}

// Engines that only count what they are asked.
struct CountingEngines {
    // One entry per setOutputVolume call, in order, so a comparison with the list checks both the
    // values and how often a command ran. An empty list means that no volume was set.
    QList<double> volumes;
    int locks = 0;
    bool micMuted = false;
    // Not owned. While it is null, setMicMuted changes the flag without posting anything.
    NotificationCenter* notifications = nullptr;

    // The lambdas capture this object by address, so it must stay where it is for as long as an
    // executor may call them.
    RemoteCommandExecutor::Engines engines()
    {
        RemoteCommandExecutor::Engines e;
        // Reports 0.5 until the first volume is set, then the last one set.
        e.readOutputAudioState = [this] {
            return OutputAudioState{volumes.isEmpty() ? 0.5 : volumes.last(), false};
        };
        e.setOutputVolume = [this](double v) {
            volumes.append(v);
            return OutputAudioState{v, false};
        };
        // The future is already finished when returned, so a lock command needs no real screen to
        // complete.
        e.awaitScreenLocked = [this] {
            ++locks;
            return QtFuture::makeReadyFuture(true);
        };
        e.isMicMuted = [this] { return micMuted; };
        // The flag changes before the notification goes out, so an observer that asks for the mute
        // state while being notified reads the new value.
        e.setMicMuted = [this](bool m) {
            micMuted = m;
            if (notifications)
                notifications->post(QString::fromLatin1(CrossDeviceSyncManager::micMuteChangedNotification));
        };
        return e;
    }
};

// Members are built in the order written: folder and clock must precede the machines that take
// them, and a must precede b because b joins a's account. That shared account and the shared
// folder let the two stores exchange entries.
struct CommandMachines {
    QTemporaryDir folder;
    ManualClock clock;
    SyncMachine a{folder.path(), QStringLiteral("writer-a"), deskID, QStringLiteral("Desk"), clock};
    SyncMachine b{folder.path(), QStringLiteral("writer-b"), laptopID, QStringLiteral("Laptop"), clock, &a.account()};
    CountingEngines engineA;
    CountingEngines engineB;
    CommandMachines()
    {
        // Tests that replace further entries of deps do so before their first call to manager() on
        // that machine; keep that order when adding one.
        a.deps.commandEngines = engineA.engines();
        b.deps.commandEngines = engineB.engines();
    }
};

RemoteDeviceInfo deviceInfo(const QString& id, const QString& name)
{
    RemoteDeviceInfo info;
    info.id = id;
    info.name = name;
    info.deviceType = QStringLiteral("mac");
    return info;
}

} // namespace

// Calls the static rule directly, with no machine or stored list behind it. Most rows come in
// pairs on either side of a limit, so a changed comparison shows up as one failing row with its
// name.
TEST(RemoteCommandIntake, AcceptanceByTargetAgeAndRepetition)
{
    const Date now(700000000.0);
    const QString usID = deskID;
    const QString usName = QStringLiteral("Desk");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        QString targetID;
        QString targetName;
        RemoteCommandAction action;
        double age; // seconds before now; negative: issued ahead of our clock
        // The limit of the delivering channel: 300 s for the store, 20 s for the LAN.
        double maxAge;
        bool executedBefore;
        bool accepted;
    };
    const RemoteCommandAction vol = RemoteCommandAction::setVolume;
    const RemoteCommandAction lock = RemoteCommandAction::lockScreen;
    // A target id, when present, decides alone; the name counts only without one, and its case
    // matters ("desk" is not "Desk"). Lock, sleep, display sleep and preview have a 30 s limit of
    // their own, and the smaller limit wins: a lock at 31 s fails although the store allows 300,
    // and at 21 s it fails over the LAN because 20 is smaller.
    const Case cases[] = {
        {"our id", usID, QStringLiteral("Other"), vol, 0, 300, false, true},
        {"another id with our name", laptopID, usName, vol, 0, 300, false, false},
        {"no id, our name", QString(), usName, vol, 0, 300, false, true},
        {"no id, another name", QString(), QStringLiteral("desk"), vol, 0, 300, false, false},
        {"30 s ahead", usID, usName, vol, -30, 300, false, true},
        {"31 s ahead", usID, usName, vol, -31, 300, false, false},
        {"299 s old from the store", usID, usName, vol, 299, 300, false, true},
        {"300 s old from the store", usID, usName, vol, 300, 300, false, true},
        {"301 s old from the store", usID, usName, vol, 301, 300, false, false},
        {"20 s old over the LAN", usID, usName, vol, 20, 20, false, true},
        {"21 s old over the LAN", usID, usName, vol, 21, 20, false, false},
        {"short-lived at 30 s", usID, usName, lock, 30, 300, false, true},
        {"short-lived at 31 s", usID, usName, lock, 31, 300, false, false},
        {"sleep at 31 s", usID, usName, RemoteCommandAction::sleepMac, 31, 300, false, false},
        {"display sleep at 31 s", usID, usName, RemoteCommandAction::displaySleep, 31, 300, false, false},
        {"preview at 31 s", usID, usName, RemoteCommandAction::captureScreenPreview, 31, 300, false, false},
        {"short-lived over the LAN at 21 s", usID, usName, lock, 21, 20, false, false},
        {"volume at 31 s from the store", usID, usName, vol, 31, 300, false, true},
        {"already run", usID, usName, vol, 0, 300, true, false},
        {"issued at a time that is no number", usID, usName, vol, nan, 300, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Subtracting the age turns -30 into an issue time 30 s after now. A NaN age gives a NaN
        // issue time, for which every ordered comparison is false, so the rule cannot rely on "not
        // too old" and "not too early" checks that merely fail to trigger.
        RemoteCommandEnvelope envelope = envelopeFor(c.targetID, c.targetName, c.action, now.addingSeconds(-c.age));
        // An unrelated id is always present, so the accepted rows also show that a non-empty list
        // refuses nothing but its own members.
        QSet<QString> executed{QStringLiteral("11111111-2222-4333-8444-555555555555")};
        if (c.executedBefore)
            executed.insert(idText(envelope.commandID));
        EXPECT_EQ(CrossDeviceSyncManager::shouldExecuteCommand(envelope, usID, usName, executed, now, c.maxAge), c.accepted);
    }
}

// Follows one command id through the stored list: kept beyond the usual 50 while the command could
// still be accepted, dropped once its age alone rules it out. acceptRemoteCommand both decides and
// records, so each accepted call also lengthens or trims the list.
TEST(RemoteCommandIntake, TheExecutedListOutlivesARestartAndKeepsIdsWhileTheyCouldReturn)
{
    QTemporaryDir folder;
    ManualClock clock;
    SyncMachine machine(folder.path(), QStringLiteral("writer-a"), deskID, QStringLiteral("Desk"), clock);
    const QString key = QString::fromLatin1(CrossDeviceSyncManager::executedCommandStorageKey);

    // Issued 30 s ahead of our clock: acceptable again until it is 300 s old, 330 s from now.
    const RemoteCommandEnvelope early =
        envelopeFor(deskID, QString(), RemoteCommandAction::setVolume, clock.now().addingSeconds(30));
    // Exactly 30 s ahead is the furthest a command may be and still be accepted.
    ASSERT_TRUE(machine.manager().acceptRemoteCommand(early, clock.now(), 300));
    // Every pass makes a new id, which brings the total to 51 and leaves the early one at the
    // front as the oldest.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(machine.manager().acceptRemoteCommand(
            envelopeFor(deskID, QString(), RemoteCommandAction::setVolume, clock.now()), clock.now(), 300));
    // 51 identifiers: the oldest stays beyond the newest 50 while it is in its window.
    QStringList stored = machine.settings->stringList(key);
    EXPECT_EQ(stored.size(), 51);
    EXPECT_EQ(stored.first(), idText(early.commandID));
    // The stored form is a plain list of upper-case identifiers.
    EXPECT_EQ(machine.settings->object(key).typeId(), QMetaType::QStringList);

    // A restart reads the same list: the replay 329 s later is refused, even
    // after another acceptance trimmed the list.
    QTemporaryDir other;
    // A folder of its own and a shared settings object: what this second manager knows of earlier
    // commands can come only from the stored list. The settings still belong to the first machine,
    // which is declared earlier and therefore outlives this one.
    SyncMachine restarted(other.path(), QStringLiteral("writer-a"), deskID, QStringLiteral("Desk"), clock);
    restarted.deps.settings = machine.settings.get();
    // The early command is now 329 - 30 = 299 s old, one second inside the limit, so its age would
    // still let it through and only the list can refuse it.
    clock.advance(329);
    ASSERT_TRUE(restarted.manager().acceptRemoteCommand(
        envelopeFor(deskID, QString(), RemoteCommandAction::setVolume, clock.now()), clock.now(), 300));
    EXPECT_FALSE(restarted.manager().acceptRemoteCommand(early, clock.now(), 300));
    EXPECT_TRUE(machine.settings->stringList(key).contains(idText(early.commandID)));

    // Once no channel would accept it, the newest 50 are all that remain.
    clock.advance(2);
    ASSERT_TRUE(restarted.manager().acceptRemoteCommand(
        envelopeFor(deskID, QString(), RemoteCommandAction::setVolume, clock.now()), clock.now(), 300));
    stored = machine.settings->stringList(key);
    EXPECT_EQ(stored.size(), 50);
    EXPECT_FALSE(stored.contains(idText(early.commandID)));
    EXPECT_FALSE(restarted.manager().acceptRemoteCommand(early, clock.now(), 300)); // and too old anyway

    // A list this program cannot read counts as empty.
    machine.settings->setValue(key, 42);
    const RemoteCommandEnvelope fresh = envelopeFor(deskID, QString(), RemoteCommandAction::setVolume, clock.now());
    EXPECT_TRUE(restarted.manager().acceptRemoteCommand(fresh, clock.now(), 300));
}

// Takes a command the whole way: a writes it to its store, b pulls and runs it, and the
// acknowledgement returns through the same folder. Pulling and processing are separate steps, so
// each synchronize() must come before the processing that should see its entries.
TEST(RemoteCommandIntake, ACommandCrossesTheFolderRunsOnceAndItsAcknowledgementComesBack)
{
    CommandMachines m;
    const RemoteCommandEnvelope sent =
        m.a.manager().sendRemoteCommand(RemoteCommandAction::setVolume, 0.3, std::nullopt, std::nullopt,
                                        deviceInfo(laptopID, QStringLiteral("Laptop")));
    EXPECT_EQ(sent.senderDeviceName, QStringLiteral("Desk"));
    EXPECT_EQ(sent.targetDeviceID, laptopID);
    // Compared before the clock moves on; after the advance below the two times would differ by 5
    // s.
    EXPECT_EQ(sent.issuedAt, m.clock.now());

    m.clock.advance(5);
    m.b.kvs->synchronize();
    m.b.manager().processRemoteCommandEntries();
    // Commands finish through futures, so the result may not be there when processing returns. The
    // entry in this map marks the end of the run.
    ASSERT_TRUE(test::waitUntil([&] { return m.b.manager().latestRemoteAckByDeviceID().contains(laptopID); }));
    EXPECT_EQ(m.engineB.volumes, QList<double>{0.3});
    EXPECT_TRUE(m.engineA.volumes.isEmpty());

    // A second reading (and the sender's own) runs nothing more.
    m.b.manager().processRemoteCommandEntries();
    m.a.kvs->synchronize();
    m.a.manager().processRemoteCommandEntries();
    // Nothing is expected to happen, so there is no condition to wait for. Running the pending
    // events gives an unwanted second run the chance to show before the lists are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(m.engineB.volumes, QList<double>{0.3});
    EXPECT_TRUE(m.engineA.volumes.isEmpty());

    // The map is keyed by the device that ran the command, not by the one that sent it.
    const RemoteCommandAck ack = m.a.manager().latestRemoteAckByDeviceID().value(laptopID);
    EXPECT_EQ(ack.commandID, sent.commandID);
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Volume: 30%"));
    EXPECT_EQ(ack.transportChannel, QStringLiteral("icloud"));
    EXPECT_EQ(ack.outputVolume, 0.3);
}

// The LAN path answers through the returned future instead of the store, yet records ids in the
// same executed list as the store path. Both halves are checked: the answer stays out of the
// store, and a command that ran over the LAN is not run again from there.
TEST(RemoteCommandIntake, LanCommandsAnswerOnTheConnectionAndShareTheExecutedList)
{
    CommandMachines m;
    CrossDeviceSyncManager& b = m.b.manager();
    // A future that never finishes, or finishes without a result, yields an empty acknowledgement,
    // because asking it for result() would block or be invalid. The failed expectation is recorded
    // and the test carries on.
    const auto await = [](QFuture<RemoteCommandAck> future) {
        EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
        return future.isFinished() && future.resultCount() > 0 ? future.result() : RemoteCommandAck{};
    };
    RemoteCommandEnvelope command = envelopeFor(laptopID, QStringLiteral("Laptop"), RemoteCommandAction::setVolume, m.clock.now());
    command.numericValue = 0.7;
    const RemoteCommandAck answer = await(b.lanCommandHandler()(command));
    EXPECT_EQ(answer.resultMessage, QStringLiteral("Volume: 70%"));
    EXPECT_EQ(answer.transportChannel, QStringLiteral("lan"));
    // This computer's latest, in memory only.
    EXPECT_EQ(b.latestRemoteAckByDeviceID().value(laptopID), answer);
    EXPECT_FALSE(m.b.kvs->string(QString::fromLatin1(CrossDeviceSyncManager::remoteAckKeyPrefix) + laptopID));

    // The same command again, through the store: it ran already.
    m.a.kvs->set(QString::fromLatin1(CrossDeviceSyncManager::remoteCommandKeyPrefix) + laptopID,
                 QString::fromUtf8(*wire::encodeRecord(command.toJson())));
    m.a.kvs->synchronize();
    m.b.kvs->synchronize();
    b.processRemoteCommandEntries();
    QCoreApplication::processEvents();
    EXPECT_EQ(m.engineB.volumes, QList<double>{0.7});

    // Repeated, too old, or for someone else: one answer, nothing run.
    RemoteCommandEnvelope old = envelopeFor(laptopID, QString(), RemoteCommandAction::setVolume, m.clock.now().addingSeconds(-21));
    // The name fits this machine but the id is the desk's, and the id decides.
    RemoteCommandEnvelope elsewhere = envelopeFor(deskID, QStringLiteral("Laptop"), RemoteCommandAction::setVolume, m.clock.now());
    for (const RemoteCommandEnvelope& refused : {command, old, elsewhere}) {
        const RemoteCommandAck ack = await(b.handleLANCommand(refused));
        EXPECT_EQ(ack.resultMessage, QStringLiteral("Command expired or already executed"));
        // A refusal still carries the id of the refused command, so the sender can match the
        // answer to its request.
        EXPECT_EQ(ack.commandID, refused.commandID);
        EXPECT_EQ(ack.transportChannel, QStringLiteral("lan"));
        EXPECT_EQ(ack.isMicMuted, false);
        EXPECT_FALSE(ack.displays);
    }
    EXPECT_EQ(m.engineB.volumes, QList<double>{0.7});

    // A handler that outlived its manager answers without running anything.
    auto* doomed = new CrossDeviceSyncManager(m.b.deps);
    const CrossDeviceSyncManager::LanCommandHandler orphan = doomed->lanCommandHandler();
    delete doomed;
    const RemoteCommandAck unavailable =
        await(orphan(envelopeFor(laptopID, QString(), RemoteCommandAction::setVolume, m.clock.now())));
    EXPECT_EQ(unavailable.resultMessage, QStringLiteral("Sync manager unavailable"));
    // The missing channel sets this answer apart from a refusal, which is marked "lan".
    EXPECT_FALSE(unavailable.transportChannel);
}

// One flush has two effects for queued commands: those for another device are written to the
// store, and those for this one are also started directly. The queue time becomes the issue time,
// so waiting in the queue counts towards a command's age.
TEST(RemoteCommandIntake, QueuedCommandsAreForwardedAndOursRunAtOnce)
{
    CommandMachines m;
    // Puts a command into machine a's shared container as another program would, dated back by
    // secondsAgo, and returns it so that its id and time can be compared later. The name matches
    // neither machine, which leaves the target id to decide.
    const auto queue = [&](const QString& target, RemoteCommandAction action, double secondsAgo) {
        PendingComputerCommand pending;
        pending.id = QUuid::createUuid();
        pending.action = action;
        pending.targetDeviceID = target;
        pending.targetDeviceName = QStringLiteral("whatever");
        pending.queuedAt = m.clock.now().addingSeconds(-secondsAgo);
        EXPECT_TRUE(SharedPendingComputerCommandQueue::enqueue(*m.a.writer_, pending));
        return pending;
    };
    // Two for the other machine (the later replaces the earlier) and a lock
    // for this one, queued 20 s ago: it must not wait for the next reading.
    queue(laptopID, RemoteCommandAction::volumeUp, 40);
    const PendingComputerCommand later = queue(laptopID, RemoteCommandAction::volumeDown, 30);
    // At 20 s the lock is still inside the 30 s limit for short-lived actions; queued 31 s ago it
    // would be refused.
    const PendingComputerCommand lock = queue(deskID, RemoteCommandAction::lockScreen, 20);

    m.a.manager().flushPendingAppGroupCommands();
    // The queue file is gone after the flush, so a second flush would not find the same commands
    // again.
    EXPECT_FALSE(QFileInfo::exists(m.a.containerFile(SharedPendingComputerCommandQueue::fileName)));
    ASSERT_TRUE(test::waitUntil([&] { return m.a.manager().latestRemoteAckByDeviceID().contains(deskID); }));
    EXPECT_EQ(m.engineA.locks, 1);
    const RemoteCommandAck ack = m.a.manager().latestRemoteAckByDeviceID().value(deskID);
    EXPECT_EQ(ack.commandID, lock.id);
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Screen locked"));

    const auto forwarded = json::fromBytes<RemoteCommandEnvelope>(
        m.a.kvs->string(QString::fromLatin1(CrossDeviceSyncManager::remoteCommandKeyPrefix) + laptopID)->toUtf8());
    EXPECT_EQ(forwarded.commandID, later.id);
    // Keeps the time of queueing, 30 s ago, rather than the time of forwarding; otherwise each
    // hand-over would make an old command look new.
    EXPECT_EQ(forwarded.issuedAt, later.queuedAt);
    EXPECT_EQ(forwarded.senderDeviceName, QStringLiteral("Desk"));
    EXPECT_FALSE(forwarded.numericValue);
    EXPECT_TRUE(m.engineB.volumes.isEmpty());

    // One of ours queued more than 300 s ago is forwarded but never run.
    queue(deskID, RemoteCommandAction::volumeUp, 301);
    m.a.manager().flushPendingAppGroupCommands();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(m.engineA.volumes.isEmpty());
}

// The same envelope arrives twice as a record and once through the store. The shared commandID,
// not the channel, has to keep it to a single run.
TEST(RemoteCommandIntake, ACommandDeliveredAsARecordAndThroughTheStoreRunsOnce)
{
    CommandMachines m;
    RemoteCommandEnvelope command =
        envelopeFor(laptopID, QStringLiteral("Laptop"), RemoteCommandAction::setVolume, m.clock.now());
    command.numericValue = 0.25;
    // Hands the command over directly, with no store entry for it yet, so this first run owes
    // nothing to the store.
    m.b.manager().ingestDirectCloudCommand(command);
    ASSERT_TRUE(test::waitUntil([&] { return m.b.manager().latestRemoteAckByDeviceID().contains(laptopID); }));
    // Published like a command read from the store.
    EXPECT_TRUE(m.b.kvs->string(QString::fromLatin1(CrossDeviceSyncManager::remoteAckKeyPrefix) + laptopID));

    m.a.kvs->set(QString::fromLatin1(CrossDeviceSyncManager::remoteCommandKeyPrefix) + laptopID,
                 QString::fromUtf8(*wire::encodeRecord(command.toJson())));
    m.a.kvs->synchronize();
    m.b.kvs->synchronize();
    // Both channels repeat the command after it has finished, so the remembered id is what stops
    // them.
    m.b.manager().processRemoteCommandEntries();
    m.b.manager().ingestDirectCloudCommand(command);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(m.engineB.volumes, QList<double>{0.25});
}

namespace {
// Parent and child are the same program and agree through this variable: its presence turns the
// child test on, and its value names the container folder.
constexpr const char* flushFolderVariable = "QUORVEL_FLUSH_CHILD_FOLDER";
// Shared by both tests, so the parent looks for exactly the targets the child has queued.
constexpr int commandsFromChild = 12;
} // namespace

// Half of a test that needs two processes. In a normal run it skips itself; started by the parent
// with the folder variable set, it queues commands while the parent flushes the same file. Its
// suite name differs, so a filter on the parent's suite leaves it out.
TEST(RemoteCommandIntakeChild, EnqueueWhileFlushing)
{
    if (!qEnvironmentVariableIsSet(flushFolderVariable))
        GTEST_SKIP() << "runs only as the queueing program of RemoteCommandIntake.AnotherProgramQueuesDuringAFlush";
    const QString folder = qEnvironmentVariable(flushFolderVariable);
    AppGroupContainer container(folder);
    AppGroupWriter writer(container);
    // Tells the parent that this process is up and about to queue. Without the signal the parent
    // could spend its flushes before the first command exists.
    test::writeFile(folder + QStringLiteral("/ready"), {});
    for (int i = 0; i < commandsFromChild; ++i) {
        PendingComputerCommand pending;
        pending.id = QUuid::createUuid();
        pending.action = RemoteCommandAction::mediaNext;
        // A different target for each command, because a later command for the same target would
        // replace the earlier one and hide a loss.
        pending.targetDeviceID = QStringLiteral("target-") + QString::number(i);
        pending.targetDeviceName = QStringLiteral("Elsewhere");
        pending.queuedAt = Date::now();
        ASSERT_TRUE(SharedPendingComputerCommandQueue::enqueue(writer, pending));
        QThread::msleep(2); // let the other program's flushes fall between them
    }
}

// Checks that no command gets lost when one process adds to the queue while another empties it. A
// command dropped between reading and removing the file would appear as a missing store key.
TEST(RemoteCommandIntake, AnotherProgramQueuesDuringAFlush)
{
    CommandMachines m;
    // The file "x" need not exist; its path is only used to find the container folder.
    const QString folder = QFileInfo(m.a.containerFile("x")).absolutePath();
    QProcess child;
    // The given environment replaces the child's whole environment, so it starts as a copy of our
    // own and gains the one variable.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(flushFolderVariable), folder);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=RemoteCommandIntakeChild.EnqueueWhileFlushing")});
    ASSERT_TRUE(test::waitUntil([&] { return QFileInfo::exists(folder + QStringLiteral("/ready")); }, 60000));
    // Flush over and over while the other program queues.
    while (!child.waitForFinished(1))
        m.a.manager().flushPendingAppGroupCommands();
    // A failed assertion in the child gives a non-zero exit code; its output is then shown here.
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    // Picks up commands queued after the last flush of the loop, since the child may end between
    // two passes.
    m.a.manager().flushPendingAppGroupCommands();

    const QVariantMap store = m.a.kvs->dictionaryRepresentation();
    for (int i = 0; i < commandsFromChild; ++i)
        EXPECT_TRUE(store.contains(QString::fromLatin1(CrossDeviceSyncManager::remoteCommandKeyPrefix)
                                   + QStringLiteral("target-") + QString::number(i)))
            << i;
}

// Muting by command also posts the mute notification, which on its own leads to a state report
// under the same device id. The command's acknowledgement must survive that report, in memory and
// in the store, while a later change without a command must still be reported.
TEST(RemoteCommandIntake, AMicrophoneCommandsAcknowledgementIsNotOverwrittenByTheStateReport)
{
    CommandMachines m;
    NotificationCenter notifications;
    m.engineB.notifications = &notifications;
    m.b.deps.commandEngines = m.engineB.engines();
    // The engine posts to the same centre the manager listens to, and both read the same flag.
    // That link is what makes the command raise a state report at all.
    m.b.deps.notifications = &notifications;
    m.b.deps.isMicMuted = [&] { return m.engineB.micMuted; };
    CrossDeviceSyncManager& b = m.b.manager();
    b.start();
    // Lets work queued by start() finish before the command is sent, so it cannot be mistaken for
    // a result of the command.
    QCoreApplication::processEvents();

    const RemoteCommandEnvelope sent = m.a.manager().sendRemoteCommand(
        RemoteCommandAction::toggleMicMute, std::nullopt, std::nullopt, std::nullopt, deviceInfo(laptopID, QStringLiteral("Laptop")));
    m.b.kvs->synchronize();
    b.processRemoteCommandEntries();
    // Waits for the command's own id rather than for an entry, because a state report fills the
    // same entry, as the end of this test shows.
    ASSERT_TRUE(test::waitUntil([&] { return b.latestRemoteAckByDeviceID().value(laptopID).commandID == sent.commandID; }));
    // Let the state report the mute raised run, then look again.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    const RemoteCommandAck ack = b.latestRemoteAckByDeviceID().value(laptopID);
    EXPECT_EQ(ack.commandID, sent.commandID);
    EXPECT_EQ(ack.isMicMuted, true);
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Microphone muted"));
    const auto published = json::fromBytes<RemoteCommandAck>(
        m.b.kvs->string(QString::fromLatin1(CrossDeviceSyncManager::remoteAckKeyPrefix) + laptopID)->toUtf8());
    EXPECT_EQ(published.commandID, sent.commandID);

    // A change made elsewhere is still reported.
    m.engineB.micMuted = false;
    notifications.post(QString::fromLatin1(CrossDeviceSyncManager::micMuteChangedNotification));
    ASSERT_TRUE(test::waitUntil([&] { return b.latestRemoteAckByDeviceID().value(laptopID).commandID != sent.commandID; }));
    EXPECT_EQ(b.latestRemoteAckByDeviceID().value(laptopID).resultMessage, QStringLiteral("Microphone live"));
}

// Feeds b a series of acknowledgements from the desk under one key. Two rules are followed: the
// execution time decides which acknowledgement stays, and a preview kept in a cloud record is
// requested once per record name, whether the request succeeds or runs out of time.
TEST(RemoteCommandIntake, AcknowledgementsFromTheStoreKeepTheNewestAndFetchEachPreviewOnce)
{
    CommandMachines m;
    FakeCloudRecordStore records;
    m.b.deps.records = &records;
    CrossDeviceSyncManager& b = m.b.manager();
    const QString ackKey = QString::fromLatin1(CrossDeviceSyncManager::remoteAckKeyPrefix) + deskID;
    // Makes one full delivery: a writes and pushes, b pulls and processes. Each call overwrites
    // the previous entry, since the key stays the same.
    const auto publish = [&](const RemoteCommandAck& ack) {
        m.a.kvs->set(ackKey, QString::fromUtf8(*wire::encodeRecord(ack.toJson())));
        m.a.kvs->synchronize();
        m.b.kvs->synchronize();
        b.processRemoteCommandEntries();
    };
    RemoteCommandAck first;
    first.commandID = QUuid::createUuid();
    first.action = RemoteCommandAction::captureScreenPreview;
    first.executedAt = Date(700000100.0);
    first.resultMessage = QStringLiteral("inline");
    first.screenPreviewJPEGData = QByteArray("jpeg-1");
    publish(first);
    EXPECT_EQ(b.latestRemoteAckByDeviceID().value(deskID), first);
    EXPECT_EQ(b.latestScreenPreviewByDeviceID().value(deskID).data, QByteArray("jpeg-1"));

    // An older acknowledgement changes nothing.
    RemoteCommandAck older = first;
    // With a fresh id, only the execution time, 50 s earlier, shows that this one is out of date.
    older.commandID = QUuid::createUuid();
    older.executedAt = Date(700000050.0);
    older.screenPreviewJPEGData = QByteArray("jpeg-0");
    publish(older);
    EXPECT_EQ(b.latestRemoteAckByDeviceID().value(deskID), first);
    EXPECT_EQ(b.latestScreenPreviewByDeviceID().value(deskID).data, QByteArray("jpeg-1"));

    // An empty inline image with a record name: the record is fetched once, then deleted.
    QTemporaryDir assets;
    const QString assetPath = assets.filePath(QStringLiteral("image.jpg"));
    test::writeFile(assetPath, QByteArray("jpeg-2"));
    CloudRecord record;
    record.recordType = QString::fromLatin1(CrossDeviceSyncManager::previewRecordType);
    record.recordName = QStringLiteral("screenpreview-1");
    record.fields.insert(QStringLiteral("image"), QVariant::fromValue(CloudAsset{assetPath}));
    // Places the record in the fake store as though another machine had saved it.
    records.receiveRemoteSave(record);
    RemoteCommandAck viaRecord = first;
    viaRecord.commandID = QUuid::createUuid();
    viaRecord.executedAt = Date(700000200.0);
    // The copy of the first acknowledgement still holds "jpeg-1", so the inline image has to be
    // emptied for the record to be used.
    viaRecord.screenPreviewJPEGData = QByteArray();
    viaRecord.screenPreviewCloudAssetRecordName = QStringLiteral("screenpreview-1");
    publish(viaRecord);
    // Delivered again before the event loop has run, while the first request is still open. The
    // name in the in-flight set must keep a second request from starting.
    publish(viaRecord);
    EXPECT_TRUE(b.inFlightCloudPreviewRecordNames().contains(QStringLiteral("screenpreview-1")));
    ASSERT_TRUE(test::waitUntil([&] { return b.completedCloudPreviewRecordNames().contains(QStringLiteral("screenpreview-1")); }));
    EXPECT_EQ(b.latestScreenPreviewByDeviceID().value(deskID).data, QByteArray("jpeg-2"));
    EXPECT_EQ(records.deletedRecordNames(), QStringList{QStringLiteral("screenpreview-1")});
    EXPECT_TRUE(b.inFlightCloudPreviewRecordNames().isEmpty());
    // By now the name has moved from the in-flight set to the completed one, which has to stop a
    // new request for a record that is already deleted.
    publish(viaRecord);
    QCoreApplication::processEvents();
    EXPECT_EQ(records.deletedRecordNames().size(), 1);

    // A fetch that takes 13 s yields nothing and is not tried again.
    records.setLatencyMs(13000);
    RemoteCommandAck slow = viaRecord;
    slow.executedAt = Date(700000300.0);
    slow.screenPreviewCloudAssetRecordName = QStringLiteral("screenpreview-2");
    // Earlier requests may have left deadlines of the same length waiting, so the count before
    // serves as the baseline for spotting the new one.
    const int deadlinesBefore = m.b.scheduler.waiting(CrossDeviceSyncManager::previewRequestTimeoutMs);
    publish(slow);
    // The new deadline must be registered before it is fired below; otherwise the slow request
    // would never be cut off in this test.
    ASSERT_TRUE(test::waitUntil(
        [&] { return m.b.scheduler.waiting(CrossDeviceSyncManager::previewRequestTimeoutMs) > deadlinesBefore; }));
    // Fires the deadline by hand, so the test does not sit through the real timeout or the 13 s
    // reply.
    m.b.scheduler.run(CrossDeviceSyncManager::previewRequestTimeoutMs);
    ASSERT_TRUE(test::waitUntil([&] { return b.completedCloudPreviewRecordNames().contains(QStringLiteral("screenpreview-2")); }));
    // The timeout leaves the previous picture in place, while the acknowledgement that named the
    // missing one is still taken over as the latest.
    EXPECT_EQ(b.latestScreenPreviewByDeviceID().value(deskID).data, QByteArray("jpeg-2"));
    EXPECT_EQ(b.latestRemoteAckByDeviceID().value(deskID), slow);
}

// Sends real frames through a local socket to the server, which passes opened commands to the
// manager's LAN handler. It joins the sealing, the server and the acceptance rules that other
// tests reach separately.
TEST(RemoteCommandIntake, ASealedLanCommandRunsOnceAndItsSealedAcknowledgementComesBack)
{
    CommandMachines m;
    // A fixed copy that also serves as the server's clock. The manager's clock is not advanced
    // either, so the command has age zero for both.
    const Date now = m.clock.now();
    Settings settings(m.folder.filePath(QStringLiteral("lan.ini")));
    FileCloudKeyStorage keyring(m.folder.filePath(QStringLiteral("lan-keyring")), 1, 4096);
    FileCloudKeyStorage file(m.folder.filePath(QStringLiteral("lan-token")), 1, 4096);
    OpenSSLRandomSource random;
    // The server keeps a pointer to this store, which in turn works on the objects above it.
    // Declared before the server, they are destroyed after it.
    LANAuthTokenStore tokens(keyring, file, settings, random);
    LANRemoteServer::Dependencies deps;
    deps.tokens = &tokens;
    deps.clock = [now] { return now; };
    deps.serviceName = [] { return QStringLiteral("Laptop"); };
    deps.deviceID = [] { return laptopID; };
    deps.listenAddress = QHostAddress::LocalHost;
    LANRemoteServer server(std::move(deps));
    server.start(m.b.manager().lanCommandHandler());
    // The port has no value until the server is listening, and the exchanges below dereference it.
    ASSERT_TRUE(test::waitUntil([&] { return server.listeningPort().has_value(); }, 60000));
    const QString token = server.authToken().value_or(QString());

    // Sends one line on a new connection and gathers what arrives until the server closes it. An
    // empty result therefore means the server hung up without answering. The write may come before
    // the connection stands, because the socket buffers it.
    const auto exchange = [&](const QByteArray& line) {
        QTcpSocket socket;
        QByteArray received;
        bool closed = false;
        QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
        socket.connectToHost(QHostAddress::LocalHost, *server.listeningPort());
        socket.write(line);
        EXPECT_TRUE(test::waitUntil([&] { return closed; }, 60000));
        return received;
    };

    RemoteCommandEnvelope command =
        envelopeFor(laptopID, QStringLiteral("Laptop"), RemoteCommandAction::setVolume, now);
    command.numericValue = 0.4;
    const QByteArray line = *LANRemoteCrypto::sealRequest(command, token);
    // Opening the response takes the command id as well as the token, so the answer is checked
    // against this particular request.
    const auto response = LANRemoteCrypto::openResponse(exchange(line), command.commandID, token);
    ASSERT_TRUE(response && response->ack);
    EXPECT_EQ(response->ack->commandID, command.commandID);
    EXPECT_EQ(response->ack->resultMessage, QStringLiteral("Volume: 40%"));
    EXPECT_EQ(response->ack->transportChannel, QStringLiteral("lan"));
    EXPECT_EQ(m.engineB.volumes, QList<double>{0.4});

    // A copy of the frame, and a frame under another token: no answer, nothing run.
    EXPECT_TRUE(exchange(line).isEmpty());
    RemoteCommandEnvelope forged = envelopeFor(laptopID, QString(), RemoteCommandAction::setVolume, now);
    // A value unlike 0.4, so that if this command ran, it would add a visible second entry to the
    // list.
    forged.numericValue = 1.0;
    EXPECT_TRUE(exchange(*LANRemoteCrypto::sealRequest(forged, QString(32, QLatin1Char('z')))).isEmpty());
    EXPECT_EQ(m.engineB.volumes, QList<double>{0.4});
}
