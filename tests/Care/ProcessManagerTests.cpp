/*
 * Runs ProcessManager against real child processes and the kernel, through PidfdProcessControl
 * rather than a mock. Each test starts a sleeper or a small shell tree, describes it as an
 * AggregatedProcessInfo, hands that to the manager, then compares the manager's own records with
 * the state the kernel reports. Signals take effect some time after they are sent, so process
 * states are polled for. The later tests give the manager a state file, drop that manager without
 * its quit steps and let a second one read the file, as after a crash.
 */
#include "tests/Care/ChildProcess.h"
#include "tests/support/TestSupport.h"
#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"
#include "QuorvelKit/Platform/ProcessControl.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

using namespace quorvel;
using quorvel::test::ChildProcess;
using quorvel::test::isStopped;

namespace {

// One limit for both kinds of wait here: polling for a process state, and waiting for a terminated
// child to end.
constexpr int processWaitMs = 10'000;

// The state of a process changes once the kernel schedules it after a signal.
template <typename F>
bool waitForProcess(F&& condition)
{
    return quorvel::test::waitUntil(std::forward<F>(condition), processWaitMs);
}

// The sleeper runs for 1000 seconds, a hundred times the longest single wait, so when one ends
// during a test a signal ended it.
std::unique_ptr<ChildProcess> startSleeper()
{
    return std::make_unique<ChildProcess>("/bin/sleep", QStringList{"1000"});
}

// Builds the entry a process list would hold for a live process. The start time is read from the
// kernel, since pid and start time together identify a process; a pid alone may be handed out
// again.
AggregatedProcessInfo listedProcess(qint32 pid, QList<qint32> children = {})
{
    AggregatedProcessInfo p;
    p.id = p.mainPid = pid;
    p.name = QStringLiteral("sleep");
    p.childPids = std::move(children);
    // The main process counts too, so two children give 3. The size must come from p.childPids,
    // because children has been moved from by now.
    p.subProcessCount = p.childPids.size() + 1;
    p.startTime = quorvel::test::processStartTime(pid);
    return p;
}

// A pid that belonged to a process this test started and has reaped.
qint32 freedPid()
{
    // Killing alone would not free the pid: a dead child keeps it as a zombie until it is reaped.
    // Linux hands out pids in rising order before wrapping around, so this one is unlikely to be
    // taken again within the test.
    ChildProcess gone("/bin/sleep", {"1000"});
    const qint32 pid = gone.pid();
    gone.killAndReap();
    return pid;
}

// Any state but T counts, since a resumed sleeper is normally back in S, not R. A process that is
// gone has no state at all, so it never passes as running.
bool isRunning(qint32 pid)
{
    return waitForProcess([pid] {
        const auto state = quorvel::test::processState(pid);
        return state && *state != 'T';
    });
}

// Each case breaks a single rule, and the refusal must leave no trace: no signal sent, no record
// kept, no change announced.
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
    // Being off by one is enough, so the start time has to match exactly; a close value is still
    // another process.
    reused.startTime = *live.startTime - 1;
    // Only the main pid is filled in, here and for the exited process, so the refusal has to rest
    // on the pid itself.
    AggregatedProcessInfo init;
    init.mainPid = 1;
    AggregatedProcessInfo exited;
    exited.mainPid = freedPid();
    const Case cases[] = {
        {"pid 1", init}, {"own pid", self}, {"exited", exited}, {"system critical", critical}, {"reused pid", reused},
    };

    ProcessManager manager(std::make_shared<PidfdProcessControl>());
    // Attached before the first call, so the zero expected at the end covers the refused freeze,
    // terminate and resume calls alike.
    QSignalSpy changes(&manager, &ProcessManager::frozenProcessesChanged);
    for (const Case& c : cases) {
        EXPECT_FALSE(manager.freeze(c.process)) << c.label;
        EXPECT_TRUE(manager.frozenProcesses().isEmpty()) << c.label;
    }
    // The force flag changes which signal is sent, not what may be signalled: a critical or reused
    // pid is refused even with it set.
    EXPECT_FALSE(manager.terminate(critical, true));
    EXPECT_FALSE(manager.terminate(reused, true));
    EXPECT_FALSE(manager.resume(reused));
    EXPECT_EQ(changes.count(), 0);
    // The critical and the reused entry both carry this sleeper's pid, so a signal let through by
    // mistake would show here.
    EXPECT_TRUE(quorvel::test::isUntouched(sleeper->pid()));
}

TEST(ProcessManager, FreezesAndResumesTheApplicationWithItsChildren)
{
    // The shell puts both sleeps in the background and waits for them, which keeps it alive as the
    // parent of exactly two children.
    ChildProcess app("/bin/sh", {"-c", "/bin/sleep 1000 & /bin/sleep 1000 & wait"});
    // Two children are not enough to go on: between fork and exec a child is still a copy of the
    // shell. Checking the exe link makes sure both have become sleep before they are listed and
    // stopped.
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
    // Four children are listed but only two are real. The stranger's parent is this test and not
    // the shell, so the manager has to check the listed ids against the live processes instead of
    // signalling them all.
    const AggregatedProcessInfo process = listedProcess(app.pid(), kids + QList<qint32>{stranger->pid(), gone});

    ProcessManager manager(std::make_shared<PidfdProcessControl>());
    QSignalSpy changes(&manager, &ProcessManager::frozenProcessesChanged);
    ASSERT_TRUE(manager.freeze(process));
    for (const qint32 pid : QList<qint32>{app.pid()} + kids)
        EXPECT_TRUE(waitForProcess([pid] { return isStopped(pid); })) << pid;
    // Checked after the real children have stopped, so a stop wrongly sent to the stranger along
    // with theirs has had time to show.
    EXPECT_TRUE(quorvel::test::isUntouched(stranger->pid()));
    ASSERT_EQ(manager.frozenProcesses().size(), 1);
    EXPECT_TRUE(manager.frozenProcesses().front().isFrozen);
    EXPECT_EQ(manager.frozenProcesses().front().mainPid, app.pid());
    EXPECT_EQ(manager.frozenCount(), 1);
    EXPECT_TRUE(manager.isProcessFrozen(process));

    // Freezing again is a success that changes nothing: still one record, and still the single
    // change signal from the first call.
    EXPECT_TRUE(manager.freeze(process));
    EXPECT_EQ(manager.frozenProcesses().size(), 1);
    EXPECT_EQ(changes.count(), 1);

    EXPECT_TRUE(manager.resume(process));
    for (const qint32 pid : QList<qint32>{app.pid()} + kids)
        EXPECT_TRUE(isRunning(pid)) << pid;
    EXPECT_TRUE(manager.frozenProcesses().isEmpty());
    EXPECT_EQ(manager.frozenCount(), 0);
    // One change for the freeze and one for the resume; the repeated freeze added none.
    EXPECT_EQ(changes.count(), 2);
}

TEST(ProcessManager, MainProcessAloneIsEnoughToFreeze)
{
    const auto sleeper = startSleeper();
    ProcessManager manager(std::make_shared<PidfdProcessControl>());
    // The only listed child is already gone. A child that cannot be reached does not turn the
    // freeze into a failure, as long as the main process was stopped.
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

    // Created after both freezes and the kill, so it counts only what the lookups below cause.
    // Those lookups notice the exit, drop the record and announce it once; with nothing further to
    // drop, the count then stays at 1.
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

    // Resuming a live process that was never frozen succeeds and leaves the other application's
    // record alone. For a process that is gone the same call fails, again without touching the
    // records.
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

    // Three were frozen and one has died, so 2 are counted, yet all three records go. A second
    // call then finds nothing and returns 0.
    EXPECT_EQ(manager.resumeAll(), 2);
    EXPECT_TRUE(manager.frozenProcesses().isEmpty());
    EXPECT_EQ(manager.frozenCount(), 0);
    EXPECT_TRUE(isRunning(sleepers[0]->pid()));
    EXPECT_TRUE(isRunning(sleepers[2]->pid()));
    EXPECT_EQ(manager.resumeAll(), 0);
}

// A stopped process does not act on SIGTERM until it is continued, so without the resume the
// unforced case would run into the time limit. SIGKILL ends a stopped process either way.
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
        // Waiting for the stop makes sure terminate meets a process that is really stopped, not
        // one whose SIGSTOP is still on its way.
        ASSERT_TRUE(waitForProcess([&] { return isStopped(sleeper.pid()); }));

        EXPECT_TRUE(manager.terminate(process, c.force)) << c.force;
        // waitForEnd gives the signal that ended the child, which shows that force selects SIGKILL
        // and its absence SIGTERM.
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

    // Nothing is left to signal, so the call reports false, but the record of the dead application
    // must still go.
    EXPECT_FALSE(manager.terminate(process, false));
    EXPECT_TRUE(manager.frozenProcesses().isEmpty());
}

} // namespace

namespace {

// Processes opened through the real control, except that they claim to
// belong to another user: a state file naming someone else's process.
class OtherUsersProcesses final : public ProcessControl {
public:
    class Handle final : public ControlledProcess {
    public:
        // The list belongs to the enclosing OtherUsersProcesses and is held by reference, so a
        // handle must not outlive the object that opened it.
        explicit Handle(std::unique_ptr<ControlledProcess> real, QList<int>& sent) : m_real(std::move(real)), m_sent(sent) {}
        qint32 pid() const override { return m_real->pid(); }
        qint32 parentPid() const override { return m_real->parentPid(); }
        quint64 startTime() const override { return m_real->startTime(); }
        QByteArray name() const override { return m_real->name(); }
        // Differs from the user running the test by one. Everything else comes from the real
        // process, so the owner is the only ground left for refusing it.
        std::optional<quint32> uid() const override { return ::getuid() + 1; }
        bool sendSignal(int signal) const override
        {
            // Recorded before it is passed on, so an attempt shows up even if the real send fails.
            m_sent.append(signal);
            return m_real->sendSignal(signal);
        }

    private:
        std::unique_ptr<ControlledProcess> m_real;
        QList<int>& m_sent;
    };

    // A process the real control cannot open stays a null handle, so only live processes get the
    // changed owner.
    std::unique_ptr<ControlledProcess> open(qint32 pid, std::optional<quint64> expectedStartTime) override
    {
        auto real = m_real.open(pid, expectedStartTime);
        return real ? std::make_unique<Handle>(std::move(real), sent) : nullptr;
    }

    QList<int> sent;

private:
    PidfdProcessControl m_real;
};

TEST(ProcessManager, FrozenApplicationsRunAgainAfterACrashAndAtQuit)
{
    QTemporaryDir dir;
    // The folder run does not exist yet in the fresh temporary directory, so the manager has to
    // create it before it can write the file.
    const QString state = dir.filePath(QStringLiteral("run/frozen-processes.json"));
    ChildProcess app("/bin/sh", {"-c", "/bin/sleep 1000 & wait"});
    ASSERT_TRUE(waitForProcess([&] { return quorvel::test::childrenOf(app.pid()).size() == 1; }));
    const QList<qint32> kids = quorvel::test::childrenOf(app.pid());
    {
        // A run that ends without its quit steps (killed, crashed) leaves the application stopped.
        ProcessManager crashed(std::make_shared<PidfdProcessControl>(), state);
        ASSERT_TRUE(crashed.freeze(listedProcess(app.pid(), kids)));
        ASSERT_TRUE(waitForProcess([&] { return isStopped(app.pid()) && isStopped(kids[0]); }));
        ASSERT_TRUE(QFileInfo::exists(state));
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(state).constData(), &info), 0);
        // The mask drops the file type bits and keeps the permissions, which must be read and
        // write for the owner and nothing for anyone else.
        EXPECT_EQ(info.st_mode & 07777, 0600u);
    }
    // The first manager has been destroyed by now. Its destructor must not resume anything, or
    // this would not behave like a crash.
    EXPECT_TRUE(isStopped(app.pid()));

    // The next start resumes it, with its child, and forgets the file.
    ProcessManager next(std::make_shared<PidfdProcessControl>(), state);
    // Counts applications, not processes: shell and sleep are both continued but make 1. The file
    // is removed with that, so the second call below finds nothing.
    EXPECT_EQ(next.resumeLeftFrozen(), 1);
    EXPECT_TRUE(isRunning(app.pid()));
    EXPECT_TRUE(isRunning(kids[0]));
    EXPECT_FALSE(QFileInfo::exists(state));
    EXPECT_EQ(next.resumeLeftFrozen(), 0);

    // Resuming everything at quit leaves no file behind either.
    ASSERT_TRUE(next.freeze(listedProcess(app.pid(), kids)));
    EXPECT_TRUE(QFileInfo::exists(state));
    EXPECT_EQ(next.resumeAll(), 1);
    EXPECT_TRUE(isRunning(app.pid()));
    EXPECT_FALSE(QFileInfo::exists(state));
}

TEST(ProcessManager, AnApplicationListedWithoutItsStartTimeIsStillRecordedForTheNextStart)
{
    // A list that did not read the start time still leaves a record: the live
    // main process gives it, so the next start can resume the application.
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("frozen-processes.json"));
    const auto app = startSleeper();
    AggregatedProcessInfo listed = listedProcess(app->pid());
    // The process itself is alive and unchanged; only the listed start time is missing.
    listed.startTime.reset();
    {
        ProcessManager crashed(std::make_shared<PidfdProcessControl>(), state);
        ASSERT_TRUE(crashed.freeze(listed));
        ASSERT_TRUE(waitForProcess([&] { return isStopped(app->pid()); }));
    }
    ProcessManager next(std::make_shared<PidfdProcessControl>(), state);
    // A count of 1 shows that the record did get a start time, because an entry without one is
    // passed over, as the next test checks.
    EXPECT_EQ(next.resumeLeftFrozen(), 1);
    EXPECT_TRUE(isRunning(app->pid()));
}

TEST(ProcessManager, AStateFileNamingWhatIsNotOursChangesNothing)
{
    // Stopped by the test itself, not through a manager. It stays stopped throughout, so a SIGCONT
    // sent on the word of any of the files below would be seen.
    const auto stopped = startSleeper();
    ::kill(stopped->pid(), SIGSTOP);
    ASSERT_TRUE(waitForProcess([&] { return isStopped(stopped->pid()); }));
    const quint64 start = *quorvel::test::processStartTime(stopped->pid());

    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("frozen-processes.json"));
    // The file is closed when the lambda returns, so the manager created next reads the complete
    // text. A failed assertion in here leaves only the lambda, not the test.
    const auto write = [&](const QByteArray& json) {
        QFile file(state);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    };
    const QByteArray pid = QByteArray::number(stopped->pid());
    struct Case {
        const char* label;
        QByteArray json;
    };
    // Each entry spoils one thing: whom the pid names, whether its start time fits or is there at
    // all, or the shape of the file. The reused pid differs from the real start time by just 1.
    const Case cases[] = {
        {"pid 1", R"([{"pid":1,"startTime":"1","children":[]}])"},
        {"this program", "[{\"pid\":" + QByteArray::number(::getpid()) + ",\"startTime\":\"1\",\"children\":[]}]"},
        {"a reused pid", "[{\"pid\":" + pid + ",\"startTime\":\"" + QByteArray::number(start - 1) + "\",\"children\":[]}]"},
        {"no start time", "[{\"pid\":" + pid + ",\"children\":[]}]"},
        {"a freed pid", "[{\"pid\":" + QByteArray::number(freedPid()) + ",\"startTime\":\"1\"}]"},
        {"not a list", R"({"pid":1})"},
        {"not JSON", "\x01\x02"},
    };
    for (const Case& c : cases) {
        write(c.json);
        ProcessManager manager(std::make_shared<PidfdProcessControl>(), state);
        EXPECT_EQ(manager.resumeLeftFrozen(), 0) << c.label;
        EXPECT_TRUE(isStopped(stopped->pid())) << c.label;
        // The file goes even when nothing in it was usable, which is why each case writes it anew.
        EXPECT_FALSE(QFileInfo::exists(state)) << c.label;
    }

    // Another user's process with the recorded start time: not ours to continue.
    write("[{\"pid\":" + pid + ",\"startTime\":\"" + QByteArray::number(start) + "\",\"children\":[]}]");
    auto others = std::make_shared<OtherUsersProcesses>();
    ProcessManager manager(others, state);
    EXPECT_EQ(manager.resumeLeftFrozen(), 0);
    // Pid and start time are both right this time, so only the owner can have held the SIGCONT
    // back.
    EXPECT_FALSE(others->sent.contains(SIGCONT));
    EXPECT_TRUE(isStopped(stopped->pid()));
}

} // namespace
