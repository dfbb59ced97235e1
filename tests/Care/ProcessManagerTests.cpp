#include "tests/Care/ChildProcess.h"
#include "tests/support/TestSupport.h"
#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Platform/Linux/PidfdProcessControl.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <utility>
#include <unistd.h>

using namespace quorvel;
using quorvel::test::ChildProcess;
using quorvel::test::isStopped;

namespace {

constexpr int processWaitMs = 10'000;

// The state of a process changes once the kernel schedules it after a signal.
template <typename F>
bool waitForProcess(F&& condition)
{
    return quorvel::test::waitUntil(std::forward<F>(condition), processWaitMs);
}

std::unique_ptr<ChildProcess> startSleeper()
{
    return std::make_unique<ChildProcess>("/bin/sleep", QStringList{"1000"});
}

AggregatedProcessInfo listedProcess(qint32 pid, QList<qint32> children = {})
{
    AggregatedProcessInfo p;
    p.id = p.mainPid = pid;
    p.name = QStringLiteral("sleep");
    p.childPids = std::move(children);
    p.subProcessCount = p.childPids.size() + 1;
    p.startTime = quorvel::test::processStartTime(pid);
    return p;
}

// A pid that belonged to a process this test started and has reaped.
qint32 freedPid()
{
    ChildProcess gone("/bin/sleep", {"1000"});
    const qint32 pid = gone.pid();
    gone.killAndReap();
    return pid;
}

bool isRunning(qint32 pid)
{
    return waitForProcess([pid] {
        const auto state = quorvel::test::processState(pid);
        return state && *state != 'T';
    });
}

TEST(ProcessManager, RefusesWhatItMayNotStop)
{
    const auto sleeper = startSleeper();
    const AggregatedProcessInfo live = listedProcess(sleeper->pid());

    struct Case {
        const char* label;
        AggregatedProcessInfo process;
    };
    auto self = listedProcess(static_cast<qint32>(::getpid()));
    auto critical = live;
    critical.safetyLevel = ProcessSafetyLevel::systemCritical;
    auto reused = live; // the pid now names a later process than the one listed
    reused.startTime = *live.startTime - 1;
    AggregatedProcessInfo init;
    init.mainPid = 1;
    AggregatedProcessInfo exited;
    exited.mainPid = freedPid();
    const Case cases[] = {
        {"pid 1", init}, {"own pid", self}, {"exited", exited}, {"system critical", critical}, {"reused pid", reused},
    };

    ProcessManager manager(std::make_shared<PidfdProcessControl>());
    QSignalSpy changes(&manager, &ProcessManager::frozenProcessesChanged);
    for (const Case& c : cases) {
        EXPECT_FALSE(manager.freeze(c.process)) << c.label;
        EXPECT_TRUE(manager.frozenProcesses().isEmpty()) << c.label;
    }
    EXPECT_FALSE(manager.terminate(critical, true));
    EXPECT_FALSE(manager.terminate(reused, true));
    EXPECT_FALSE(manager.resume(reused));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(quorvel::test::isUntouched(sleeper->pid()));
}

TEST(ProcessManager, FreezesAndResumesTheApplicationWithItsChildren)
{
    ChildProcess app("/bin/sh", {"-c", "/bin/sleep 1000 & /bin/sleep 1000 & wait"});
    ASSERT_TRUE(waitForProcess([&] {
        const auto kids = quorvel::test::childrenOf(app.pid());
        return kids.size() == 2
            && std::all_of(kids.begin(), kids.end(), [](qint32 kid) {
                   return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(kid)).endsWith("sleep");
               });
    }));
    const QList<qint32> kids = quorvel::test::childrenOf(app.pid());
    // A listed child id that now belongs to an unrelated process, and one that is free.
    const auto stranger = startSleeper();
    const qint32 gone = freedPid();
    const AggregatedProcessInfo process = listedProcess(app.pid(), kids + QList<qint32>{stranger->pid(), gone});

    ProcessManager manager(std::make_shared<PidfdProcessControl>());
    QSignalSpy changes(&manager, &ProcessManager::frozenProcessesChanged);
    ASSERT_TRUE(manager.freeze(process));
    for (const qint32 pid : QList<qint32>{app.pid()} + kids)
        EXPECT_TRUE(waitForProcess([pid] { return isStopped(pid); })) << pid;
    EXPECT_TRUE(quorvel::test::isUntouched(stranger->pid()));
    ASSERT_EQ(manager.frozenProcesses().size(), 1);
    EXPECT_TRUE(manager.frozenProcesses().front().isFrozen);
    EXPECT_EQ(manager.frozenProcesses().front().mainPid, app.pid());
    EXPECT_EQ(manager.frozenCount(), 1);
    EXPECT_TRUE(manager.isProcessFrozen(process));

    EXPECT_TRUE(manager.freeze(process));
    EXPECT_EQ(manager.frozenProcesses().size(), 1);
    EXPECT_EQ(changes.count(), 1);

    EXPECT_TRUE(manager.resume(process));
    for (const qint32 pid : QList<qint32>{app.pid()} + kids)
        EXPECT_TRUE(isRunning(pid)) << pid;
    EXPECT_TRUE(manager.frozenProcesses().isEmpty());
    EXPECT_EQ(manager.frozenCount(), 0);
    EXPECT_EQ(changes.count(), 2);
}

TEST(ProcessManager, MainProcessAloneIsEnoughToFreeze)
{
    const auto sleeper = startSleeper();
    ProcessManager manager(std::make_shared<PidfdProcessControl>());
    EXPECT_TRUE(manager.freeze(listedProcess(sleeper->pid(), {freedPid()})));
    EXPECT_TRUE(waitForProcess([&] { return isStopped(sleeper->pid()); }));
}

TEST(ProcessManager, ForgetsFrozenApplicationsThatExited)
{
    auto sleeper = startSleeper();
    const auto other = startSleeper();
    ProcessManager manager(std::make_shared<PidfdProcessControl>());
    ASSERT_TRUE(manager.freeze(listedProcess(sleeper->pid())));
    ASSERT_TRUE(manager.freeze(listedProcess(other->pid())));
    const qint32 pid = sleeper->pid();
    sleeper->killAndReap();

    QSignalSpy changes(&manager, &ProcessManager::frozenProcessesChanged);
    EXPECT_FALSE(manager.isFrozen(pid));
    ASSERT_EQ(manager.frozenProcesses().size(), 1);
    EXPECT_EQ(manager.frozenProcesses().front().mainPid, other->pid());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(manager.isFrozen(other->pid()));
    EXPECT_EQ(changes.count(), 1);
}

TEST(ProcessManager, ResumeOfAnApplicationNeverFrozen)
{
    const auto frozen = startSleeper();
    const auto running = startSleeper();
    ProcessManager manager(std::make_shared<PidfdProcessControl>());
    ASSERT_TRUE(manager.freeze(listedProcess(frozen->pid())));
    const auto before = manager.frozenProcesses();

    EXPECT_TRUE(manager.resume(listedProcess(running->pid())));
    EXPECT_EQ(manager.frozenProcesses(), before);
    AggregatedProcessInfo gone;
    gone.mainPid = freedPid();
    EXPECT_FALSE(manager.resume(gone));
    EXPECT_EQ(manager.frozenProcesses(), before);
}

TEST(ProcessManager, ResumeAllCountsTheApplicationsStillThere)
{
    std::unique_ptr<ChildProcess> sleepers[] = {startSleeper(), startSleeper(), startSleeper()};
    ProcessManager manager(std::make_shared<PidfdProcessControl>());
    for (const auto& sleeper : sleepers)
        ASSERT_TRUE(manager.freeze(listedProcess(sleeper->pid())));
    sleepers[1]->killAndReap();

    EXPECT_EQ(manager.resumeAll(), 2);
    EXPECT_TRUE(manager.frozenProcesses().isEmpty());
    EXPECT_EQ(manager.frozenCount(), 0);
    EXPECT_TRUE(isRunning(sleepers[0]->pid()));
    EXPECT_TRUE(isRunning(sleepers[2]->pid()));
    EXPECT_EQ(manager.resumeAll(), 0);
}

TEST(ProcessManager, TerminateResumesAFrozenApplicationFirst)
{
    struct Case {
        bool force;
        int signal;
    };
    for (const Case c : {Case{false, SIGTERM}, Case{true, SIGKILL}}) {
        ChildProcess sleeper("/bin/sleep", {"1000"});
        const AggregatedProcessInfo process = listedProcess(sleeper.pid());
        ProcessManager manager(std::make_shared<PidfdProcessControl>());
        ASSERT_TRUE(manager.freeze(process));
        ASSERT_TRUE(waitForProcess([&] { return isStopped(sleeper.pid()); }));

        EXPECT_TRUE(manager.terminate(process, c.force)) << c.force;
        EXPECT_EQ(sleeper.waitForEnd(processWaitMs), c.signal) << c.force;
        EXPECT_TRUE(manager.frozenProcesses().isEmpty());
    }
}

TEST(ProcessManager, TerminateReportsWhenNothingWasReached)
{
    auto sleeper = startSleeper();
    const AggregatedProcessInfo process = listedProcess(sleeper->pid());
    ProcessManager manager(std::make_shared<PidfdProcessControl>());
    ASSERT_TRUE(manager.freeze(process));
    sleeper->killAndReap();

    EXPECT_FALSE(manager.terminate(process, false));
    EXPECT_TRUE(manager.frozenProcesses().isEmpty());
}

} // namespace
