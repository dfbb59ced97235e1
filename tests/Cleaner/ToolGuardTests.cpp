/*
 * Checks a guard that finds compiler tools among the running processes and freezes, resumes or
 * ends them. Listing runs against a fixture table, so sizes and order are fixed; signalling runs
 * against real child processes, or against ScriptedProcesses where the reaction to a signal has to
 * be chosen and the signals counted. A request names a process by pid and start time together, as
 * a scan returned them, because a pid alone may be reused. What the guard froze it remembers until
 * it is resumed, ended or released at quit. The simulator tests need no process.
 */
#include "tests/Care/ChildProcess.h"
#include "tests/support/TestSupport.h"
#include "QuorvelKit/Cleaner/XcodeGuardEngine.h"
#include "QuorvelKit/Platform/Linux/Proc/PidfdProcessControl.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcProcessTable.h"
#include "QuorvelKit/Platform/ProcessControl.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using namespace quorvel;
using quorvel::test::ChildProcess;

namespace {

// This is an upper limit for polling, not a pause: a wait ends as soon as its condition holds.
constexpr int processWaitMs = 10'000;

// The guard over the fixture table below tests/data (one byte per "page",
// so the stat lines carry byte counts).
XcodeGuardEngine fixtureGuard(qint32 ownPid)
{
    // Only the table is a fixture; the process control is the real one. The tests therefore only
    // scan or ask for simulators through this guard, since a signal to a pid of the fixture could
    // meet an unrelated process of this machine.
    ProcProcessTable::Options table;
    table.procRoot = test::dataPath(QStringLiteral("Cleaner/guard/proc"));
    table.pageSize = 1;
    XcodeGuardEngine::Dependencies d;
    d.table = std::make_shared<ProcProcessTable>(table);
    d.processes = std::make_shared<PidfdProcessControl>();
    d.ownPid = ownPid;
    return XcodeGuardEngine(std::move(d));
}

// The guard over this machine's processes, signalling through pidfds.
std::unique_ptr<XcodeGuardEngine> liveGuard(std::function<qint32(qint32)> groupOf = {})
{
    XcodeGuardEngine::Dependencies d;
    d.table = std::make_shared<ProcProcessTable>(ProcProcessTable::Options::live());
    d.processes = std::make_shared<PidfdProcessControl>();
    // Without an argument this stays an empty function, and the engine has to find process groups
    // by itself; the tests that freeze real children run that way.
    d.processGroupOf = std::move(groupOf);
    return std::make_unique<XcodeGuardEngine>(std::move(d));
}

// Builds by hand the record a scan would give. The start time is read from the live process so
// that the guard recognises it; for a pid without one, such as 0, it becomes 0. The name is always
// clang, so a refusal cannot be put down to a name that is not tracked.
XcodeToolProcess listed(qint32 pid)
{
    XcodeToolProcess process;
    process.pid = pid;
    process.startTime = quorvel::test::processStartTime(pid).value_or(0);
    process.name = QStringLiteral("clang");
    return process;
}

// A signal that was sent successfully need not have taken effect yet, so the state is polled.
// Gives false if it has not changed within the limit.
bool becomesStopped(qint32 pid, bool stopped)
{
    return test::waitUntil([pid, stopped] { return quorvel::test::isStopped(pid) == stopped; }, processWaitMs);
}

TEST(ToolGuard, ListsTheCompilerProcessesOfTheTableLargestFirst)
{
    // Process 107 has a name that would be listed, but it is missing from the expected rows
    // because the guard leaves out its own pid.
    XcodeGuardEngine guard = fixtureGuard(107); // 107 is a clang-named copy of this program
    const QList<XcodeToolProcess> found = guard.scanProcesses().result();

    struct Expected {
        qint32 pid;
        const char* name;
        quint64 memory;
        bool stopped;
        // The limit for memory is inclusive: 1'500'000'000 bytes make clangd a runaway, one byte
        // less leaves clang-17 an ordinary process. Memory is not the only ground, as simctl is
        // marked with only 1000 bytes.
        bool runaway;
    };
    // systemd, the kernel thread without a program, Xcode and bash are not
    // tools; the deleted program's name loses its mark; 0-byte processes
    // (a zombie, an unreadable size) come last in table order.
    const Expected expected[] = {
        {100, "clangd", 1'500'000'000, false, true},
        {101, "clang-17", 1'499'999'999, false, false},
        {104, "swift-frontend", 800'000'000, true, false},
        {102, "SourceKitService", 2000, false, false},
        {105, "simctl", 1000, false, true},
        {106, "clang++", 0, false, false},
        {109, "xcodebuild", 0, false, false},
    };
    // A wrong count ends the test here, because the loop below uses one index for both lists.
    ASSERT_EQ(found.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < found.size(); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.pid);
        EXPECT_EQ(found[i].pid, e.pid);
        EXPECT_EQ(found[i].name, QLatin1String(e.name));
        EXPECT_EQ(found[i].memoryBytes, e.memory);
        EXPECT_EQ(found[i].isStopped, e.stopped);
        EXPECT_EQ(found[i].isRunaway, e.runaway);
        // The fixture gives each process the start time 5000 + pid, so 5104 for pid 104. A time
        // taken from the wrong process would show.
        EXPECT_EQ(found[i].startTime, quint64(5000 + e.pid));
    }
    EXPECT_EQ(found[2].executablePath, QLatin1String("/opt/swift/usr/bin/swift-frontend"));
}

// The match is anchored at the start: clang-17 counts, llvm-clang does not. Names that only share
// a beginning with a tracked one, such as Xcode with xcodebuild or sourcekit-lsp with
// SourceKitService, stay out, and so does an empty name.
TEST(ToolGuard, TracksToolNamesByPrefixIgnoringCase)
{
    for (const char* name : {"clang", "CLANGD", "clang-17", "clang++", "swift", "swift-frontend", "SourceKitService",
                             "xcodebuild", "simctl", "Simulator", "IBDesignablesAgent"})
        EXPECT_TRUE(XcodeGuardEngine::isTrackedToolName(QLatin1String(name))) << name;
    for (const char* name : {"Xcode", "sourcekit-lsp", "gcc", "cc1plus", "llvm-clang", ""})
        EXPECT_FALSE(XcodeGuardEngine::isTrackedToolName(QLatin1String(name))) << name;
}

TEST(ToolGuard, FreezesResumesAndEndsAClangNamedChild)
{
    // A copy of sleep named clang, found by a scan of the live table.
    QTemporaryDir dir;
    const QString clang = dir.filePath(QStringLiteral("clang"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), clang));
    // Linux names a process after the file it executes, so the copy appears as clang without a
    // compiler being installed. Its sleep of 1000 seconds is far longer than the test, so only a
    // signal ends it in time.
    ChildProcess child(clang.toLocal8Bit().constData(), {QStringLiteral("1000")});
    const auto guard = liveGuard();

    std::optional<XcodeToolProcess> found;
    // A scan right after the start may come before the child shows its new name, so the table is
    // read again until the pid turns up.
    ASSERT_TRUE(test::waitUntil([&] {
        for (const XcodeToolProcess& p : guard->scanProcesses().result())
            if (p.pid == child.pid())
                found = p;
        return found.has_value();
    }, processWaitMs));
    EXPECT_EQ(found->name, QLatin1String("clang"));
    EXPECT_GT(found->memoryBytes, 0u);
    EXPECT_FALSE(found->isStopped);

    // The return value says that the request was carried out, and becomesStopped then looks at the
    // process itself. Both are ASSERT checks because the steps after them depend on the state
    // reached.
    ASSERT_TRUE(guard->freezeProcess(*found));
    ASSERT_TRUE(becomesStopped(child.pid(), true));
    EXPECT_EQ(guard->frozenCount(), 1);
    // A frozen process must stay in the list, or the user could not resume it. The record in found
    // keeps the old state but still serves for every later call, since pid and start time identify
    // the process.
    std::optional<XcodeToolProcess> again;
    for (const XcodeToolProcess& p : guard->scanProcesses().result())
        if (p.pid == child.pid())
            again = p;
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isStopped);

    ASSERT_TRUE(guard->resumeProcess(*found));
    ASSERT_TRUE(becomesStopped(child.pid(), false));
    EXPECT_EQ(guard->frozenCount(), 0);

    // Frozen, then ended: it is continued so that the request to end reaches it.
    ASSERT_TRUE(guard->freezeProcess(*found));
    ASSERT_TRUE(becomesStopped(child.pid(), true));
    EXPECT_TRUE(guard->terminateProcess(*found).result());
    // The child ended by SIGTERM, so the request was enough and no SIGKILL was needed.
    EXPECT_EQ(child.waitForEnd(processWaitMs), SIGTERM);
    EXPECT_EQ(guard->frozenCount(), 0);
    EXPECT_FALSE(guard->terminateProcess(*found).result()); // gone
}

TEST(ToolGuard, RefusesWhatItMayNotSignal)
{
    ChildProcess sleeper("/bin/sleep", {QStringLiteral("1000")});
    const XcodeToolProcess live = listed(sleeper.pid());
    const qint32 ownGroup = static_cast<qint32>(::getpgrp());

    struct Case {
        const char* label;
        XcodeToolProcess process;
        bool sameGroup = false;
    };
    auto reused = live; // the pid now names a later process than the one listed
    reused.startTime = live.startTime - 1;
    // To kill(), pid 0 means the caller's own group and -1 every process it may signal, so these
    // must never get as far as a signal. The last two rows name the living sleeper: one has a
    // wrong start time, the other differs from a valid request only in the group reported for it.
    const Case cases[] = {
        {"pid 0", listed(0)},
        {"pid -1", [] { XcodeToolProcess p; p.pid = -1; return p; }()},
        {"pid 1", listed(1)},
        {"this program", listed(static_cast<qint32>(::getpid()))},
        {"reused pid", reused},
        {"this program's group", live, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const qint32 target = c.process.pid;
        const bool sameGroup = c.sameGroup;
        // For the row marked sameGroup the lookup reports the sleeper as a member of this
        // program's group; all other lookups give the real group. A new guard for each row also
        // starts with nothing frozen.
        const auto guard = liveGuard([target, sameGroup, ownGroup](qint32 pid) {
            return sameGroup && pid == target ? ownGroup : static_cast<qint32>(::getpgid(pid));
        });
        EXPECT_FALSE(guard->freezeProcess(c.process));
        EXPECT_FALSE(guard->resumeProcess(c.process));
        EXPECT_FALSE(guard->terminateProcess(c.process).result());
        EXPECT_EQ(guard->frozenCount(), 0);
        // Checked after every row, so that a signal reaching the sleeper is reported with the row
        // that caused it.
        EXPECT_TRUE(quorvel::test::isUntouched(sleeper.pid()));
    }
}

// Processes whose facts and signals are scripted.
class ScriptedProcesses final : public ProcessControl {
public:
    // An empty uid stands for an owner that could not be read. sent holds the signals that were
    // accepted, in order; a refused one leaves no trace there.
    struct Process {
        quint64 startTime = 10;
        std::optional<quint32> uid;
        bool endsOnTerm = true;
        bool refusesTerm = false;
        bool alive = true;
        QList<int> sent;
    };
    QHash<qint32, Process> table;

    std::unique_ptr<ControlledProcess> open(qint32 pid, std::optional<quint64> expected) override
    {
        // An unknown pid, an ended process and a start time other than the expected one all give
        // null, so a reused pid looks the same as a process that is gone.
        auto it = table.find(pid);
        if (it == table.end() || !it->alive || (expected && *expected != it->startTime))
            return nullptr;
        // The handle points into the hash, whose entries can move when it grows. The table must
        // therefore be filled before the guard opens a process.
        return std::make_unique<Handle>(pid, &*it);
    }

private:
    class Handle final : public ControlledProcess {
    public:
        Handle(qint32 pid, Process* p) : m_pid(pid), m_p(p) {}
        qint32 pid() const override { return m_pid; }
        qint32 parentPid() const override { return 1; }
        quint64 startTime() const override { return m_p->startTime; }
        QByteArray name() const override { return "clangd"; }
        std::optional<quint32> uid() const override { return m_p->uid; }
        bool sendSignal(int signal) const override
        {
            // This check comes before the append, so signals to an ended process and a refused
            // SIGTERM are not logged.
            if (!m_p->alive || (signal == SIGTERM && m_p->refusesTerm))
                return false;
            m_p->sent.append(signal);
            // A scripted process ends at once, within the call. After that every signal fails, the
            // probe with 0 included, which is how the guard learns that no force is needed.
            if ((signal == SIGTERM && m_p->endsOnTerm) || signal == SIGKILL)
                m_p->alive = false;
            return true;
        }

    private:
        qint32 m_pid;
        Process* m_p;
    };
};

TEST(ToolGuard, EndsAskingFirstAndForcesOnlyWhatStays)
{
    const quint32 me = 1000;
    auto processes = std::make_shared<ScriptedProcesses>();
    processes->table.insert(500, {.uid = me, .endsOnTerm = true});
    processes->table.insert(501, {.uid = me, .endsOnTerm = false});
    processes->table.insert(502, {.uid = me, .refusesTerm = true});
    processes->table.insert(503, {.uid = 1001}); // another user's
    processes->table.insert(504, {});            // owner unreadable

    XcodeGuardEngine::Dependencies d;
    d.table = std::make_shared<ProcProcessTable>(ProcProcessTable::Options{});
    d.processes = processes;
    d.ownPid = 42;
    d.ownUid = me;
    // Each process counts as the leader of its own group, so none is refused for sharing the group
    // of this program.
    d.processGroupOf = [](qint32 pid) { return pid; };
    // The wait between asking and forcing is empty, so the test takes no real time; whether a
    // process ends is decided by its script alone.
    d.terminationGrace = [] {};
    XcodeGuardEngine guard(std::move(d));
    const auto process = [](qint32 pid) {
        XcodeToolProcess p;
        p.pid = pid;
        // This equals the default start time in the scripted table; with another value open()
        // would find no process.
        p.startTime = 10;
        return p;
    };

    struct Case {
        qint32 pid;
        bool result;
        QList<int> sent;
    };
    // Signal 0 delivers nothing and only asks whether the process can be signalled. For 501 the
    // request is followed by SIGCONT, in case it was stopped, and a second probe finds it still
    // there. For 502 the refused SIGTERM is not logged, so SIGKILL follows the first probe
    // directly. The empty lists of the last two show that the owner is checked before even a probe
    // is sent.
    const Case cases[] = {
        {500, true, {0, SIGTERM}},                    // ended within the grace: no SIGKILL
        {501, true, {0, SIGTERM, SIGCONT, 0, SIGKILL}}, // still there: forced
        {502, true, {0, SIGKILL}},                    // the request failed: SIGKILL at once
        {503, false, {}},
        {504, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pid);
        EXPECT_EQ(guard.terminateProcess(process(c.pid)).result(), c.result);
        EXPECT_EQ(processes->table[c.pid].sent, c.sent);
    }
    // Freezing follows the same rule about the owner as ending does.
    EXPECT_FALSE(guard.freezeProcess(process(503)));
    EXPECT_TRUE(processes->table[503].sent.isEmpty());
}

TEST(ToolGuard, ContinuesWhatItFrozeWhenTheProgramQuits)
{
    ChildProcess first("/bin/sleep", {QStringLiteral("1000")});
    ChildProcess second("/bin/sleep", {QStringLiteral("1000")});
    ChildProcess gone("/bin/sleep", {QStringLiteral("1000")});
    const auto guard = liveGuard();
    for (ChildProcess* child : {&first, &second, &gone}) {
        ASSERT_TRUE(guard->freezeProcess(listed(child->pid())));
        ASSERT_TRUE(becomesStopped(child->pid(), true));
    }
    // This child ends while the guard still counts it as frozen, so its entry is out of date when
    // the guard lets go.
    gone.killAndReap();

    // The result counts the processes that were really continued, so 2 and not 3. The entry of the
    // ended one is dropped as well, which leaves nothing for the second call.
    EXPECT_EQ(guard->resumeFrozen(), 2);
    EXPECT_TRUE(becomesStopped(first.pid(), false));
    EXPECT_TRUE(becomesStopped(second.pid(), false));
    EXPECT_EQ(guard->frozenCount(), 0);
    EXPECT_EQ(guard->resumeFrozen(), 0);
}

TEST(ToolGuard, HasNoSimulatorsHere)
{
    // Here the simulator calls answer with an empty list or false instead of throwing.
    XcodeGuardEngine guard = fixtureGuard(1);
    EXPECT_TRUE(guard.scanSimulators().result().isEmpty());
    EXPECT_FALSE(guard.deleteUnavailableSimulators().result());
    EXPECT_FALSE(guard.eraseSimulator(QStringLiteral("A")).result());
    EXPECT_FALSE(guard.deleteSimulator(QStringLiteral("A")).result());
}

TEST(ToolGuard, ReadsSimulatorListings)
{
    // The reverse-domain prefix goes, the first dash becomes a space and the later ones become
    // dots: iOS-17-2 turns into iOS 17.2. A text without a version comes back unchanged.
    EXPECT_EQ(XcodeGuardEngine::runtimeDisplayName(QStringLiteral("com.apple.CoreSimulator.SimRuntime.iOS-17-2")),
              QLatin1String("iOS 17.2"));
    EXPECT_EQ(XcodeGuardEngine::runtimeDisplayName(QStringLiteral("watchOS-10-0")), QLatin1String("watchOS 10.0"));
    EXPECT_EQ(XcodeGuardEngine::runtimeDisplayName(QStringLiteral("tvOS")), QLatin1String("tvOS"));
    EXPECT_EQ(XcodeGuardEngine::runtimeDisplayName(QStringLiteral("--")), QLatin1String("--"));

    struct Case {
        const char* label;
        const char* json;
        QStringList udids;
    };
    // A listing that cannot be used gives an empty list. One array element that is no object
    // discards all its devices, while an object without udid or name is skipped alone. In the last
    // case D is unavailable and A booted; then C comes before B, because the runtimes compare as
    // text and 9 is greater than the 1 of 17.
    const Case cases[] = {
        {"empty output", "", {}},
        {"no devices", R"({"runtimes":{}})", {}},
        {"devices not an object", R"({"devices":[]})", {}},
        {"an element not an object", R"({"devices":{"iOS-17-2":[{"udid":"A","name":"a"},3]}})", {}},
        {"device without udid or name skipped",
         R"({"devices":{"iOS-17-2":[{"name":"a"},{"udid":"B"},{"udid":"C","name":"c"}]}})", {"C"}},
        {"unavailable first, then booted, then runtime descending as text",
         R"({"devices":{
              "com.apple.CoreSimulator.SimRuntime.iOS-17-2":[{"udid":"A","name":"a","state":"Booted"},
                                                             {"udid":"B","name":"b"}],
              "com.apple.CoreSimulator.SimRuntime.iOS-9-0":[{"udid":"C","name":"c"},
                                                            {"udid":"D","name":"d","isAvailable":false}]}})",
         {"D", "A", "C", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QStringList udids;
        for (const SimulatorDeviceEntry& e : XcodeGuardEngine::parseSimctlDevicesJSON(QByteArray(c.json)))
            udids.append(e.udid);
        EXPECT_EQ(udids, c.udids);
    }
    // Values of the wrong type are treated like missing ones: the number 3 as state becomes
    // Shutdown, and the text "no" leaves the device available.
    const QList<SimulatorDeviceEntry> one = XcodeGuardEngine::parseSimctlDevicesJSON(
        R"({"devices":{"iOS-17-2":[{"udid":"A","name":"a","state":3,"isAvailable":"no"}]}})");
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].state, QLatin1String("Shutdown"));
    EXPECT_TRUE(one[0].isAvailable);
    EXPECT_FALSE(one[0].isBooted());
    EXPECT_EQ(one[0].runtimeName, QLatin1String("iOS 17.2"));
}

} // namespace
