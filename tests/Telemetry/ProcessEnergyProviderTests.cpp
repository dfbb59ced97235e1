#include "QuorvelKit/Foundation/OpenFileLimit.h"
#include "QuorvelKit/Foundation/ProcessSafetyLevel.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcProcessTable.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"
#include "QuorvelKit/Telemetry/ProcessEnergyProvider.h"
#include "tests/Telemetry/FixtureTree.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/resource.h>

namespace quorvel {
namespace {

// The machine of tests/data/Telemetry/engine/proc: kernel threads, a user
// service manager, Firefox with two helpers, a terminal with a shell running
// make, a process with a cut name, one with parentheses in its name, a zombie
// application and this program (pid 2000).
class StaticApplications final : public RunningApplicationSource {
public:
    QList<RunningApplication> runningApplications(const QList<ProcessIdentity>& processes) override
    {
        ++calls;
        walked = processes;
        return apps;
    }
    QList<ProcessIdentity> walked;
    QList<RunningApplication> apps;
    int calls = 0;
};

RunningApplication app(qint32 pid, quint64 start, const char* name, const char* id, const char* exe,
                       QList<ProcessIdentity> helpers = {})
{
    RunningApplication running;
    running.pid = pid;
    running.startTime = start;
    running.localizedName = QString::fromLatin1(name);
    running.bundleIdentifier = QString::fromLatin1(id);
    running.executablePath = QString::fromLatin1(exe);
    running.isRegular = true;
    running.isFinishedLaunching = true;
    running.helpers = std::move(helpers);
    return running;
}

// A stat line of the fixture's shape with new times (and optionally a new start time).
QByteArray statLine(qint32 pid, const char* comm, char state, qint32 ppid, quint64 utime, quint64 stime,
                    quint64 start, quint64 rss)
{
    return QStringLiteral("%1 (%2) %3 %4 %1 %1 0 -1 4194304 100 0 0 0 %5 %6 0 0 20 0 1 0 %7 %8 %9 18446744073709551615\n")
        .arg(pid)
        .arg(QString::fromLatin1(comm))
        .arg(QLatin1Char(state))
        .arg(ppid)
        .arg(utime)
        .arg(stime)
        .arg(start)
        .arg(rss * 4096 * 3)
        .arg(rss)
        .toLatin1();
}

class ProcessEnergyProviderTest : public ::testing::Test {
protected:
    ProcessEnergyProviderTest()
    {
        applications->apps = {app(1200, 5000, "Firefox", "firefox", "/usr/lib/firefox/firefox",
                                   {{1201, 1200, 5100, 1000}, {1202, 1200, 5200, 1000}}),
                               app(1300, 6000, "Terminal", "org.gnome.Terminal", "/usr/libexec/gnome-terminal-server"),
                               app(1700, 8000, "Stuck", "stuck-app", "/opt/stuck/stuck-app")};
    }

    ProcessEnergyProvider make(const QString& root, std::shared_ptr<WindowResponsivenessSource> responsiveness = {})
    {
        ProcessEnergyProvider::Options options;
        options.logicalCores = 4;
        options.ownPid = 2000;
        options.ownExecutablePath = QStringLiteral("/usr/bin/quorvel");
        options.ownBundleIdentifier = QStringLiteral("com.quorvel.Quorvel");
        ProcProcessTable::Options table;
        table.procRoot = root;
        table.clockTicksPerSecond = 100;
        table.pageSize = 4096;
        return ProcessEnergyProvider(options, std::make_shared<ProcProcessTable>(table), applications,
                                     ServiceOwnerResolver::processOwnerLookup(
                                         [] { return std::make_shared<DesktopApplicationIndex>(); }),
                                     std::move(responsiveness));
    }

    static const AggregatedProcessInfo* entry(const ProcessEnergyReading& reading, qint32 pid)
    {
        for (const AggregatedProcessInfo& e : reading.aggregated)
            if (e.id == pid)
                return &e;
        return nullptr;
    }

    std::shared_ptr<StaticApplications> applications = std::make_shared<StaticApplications>();
    const Date t0 = Date(700000000.0);
};

TEST_F(ProcessEnergyProviderTest, FoldsHelpersUnderTheirApplicationAndNamesEveryEntry)
{
    test::FixtureTree tree(QStringLiteral("engine"));
    auto provider = make(tree.root() + QStringLiteral("/proc"));
    const ProcessEnergyReading reading = provider.readAll(100, t0, false);

    // Helpers of running applications have no entry of their own.
    for (qint32 helper : {1201, 1202})
        EXPECT_FALSE(entry(reading, helper)) << helper;
    const AggregatedProcessInfo* firefox = entry(reading, 1200);
    ASSERT_TRUE(firefox);
    EXPECT_EQ(firefox->name, QStringLiteral("Firefox"));
    EXPECT_EQ(firefox->bundleIdentifier, QStringLiteral("firefox"));
    EXPECT_EQ(firefox->childPids, (QList<qint32>{1201, 1202}));
    EXPECT_EQ(firefox->subProcessCount, 3);
    EXPECT_EQ(firefox->totalResidentMemoryBytes, quint64(100000 + 50000 + 10000) * 4096);
    EXPECT_EQ(firefox->startTime, 5000u);

    // The terminal's shell and the command run in it are no helpers: each
    // keeps its own entry, and neither the terminal nor the shell collects it.
    for (qint32 own : {1300, 1301, 1302}) {
        const AggregatedProcessInfo* e = entry(reading, own);
        ASSERT_TRUE(e) << own;
        EXPECT_EQ(e->subProcessCount, 1) << own;
        EXPECT_TRUE(e->childPids.isEmpty()) << own;
    }

    // The first sample has no earlier times: every share is 0.
    for (const AggregatedProcessInfo& e : reading.aggregated)
        EXPECT_EQ(e.totalCpuPercentage, 0.0) << e.id;

    // Names: this program, a name the kernel cut at 15 bytes, a name with parentheses.
    EXPECT_EQ(entry(reading, 2000)->name, QStringLiteral("Quorvel"));
    EXPECT_EQ(entry(reading, 2000)->bundleIdentifier, QStringLiteral("com.quorvel.Quorvel"));
    EXPECT_EQ(entry(reading, 1400)->name, QStringLiteral("gnome-shell-calendar-server"));
    EXPECT_EQ(entry(reading, 1500)->name, QStringLiteral("(sd-pam)"));

    // Kernel threads are listed, with no program, and may not be stopped.
    const AggregatedProcessInfo* kworker = entry(reading, 3);
    ASSERT_TRUE(kworker);
    EXPECT_FALSE(kworker->executablePath);
    EXPECT_EQ(kworker->safetyLevel, ProcessSafetyLevel::systemCritical);

    // A zombie application is not called unresponsive: nothing checked it.
    EXPECT_FALSE(entry(reading, 1700)->isUnresponsive);

    // The applications are told the walked processes with their owners.
    EXPECT_TRUE(applications->walked.contains(ProcessIdentity{1201, 1200, 5100, 1000}));
    EXPECT_TRUE(applications->walked.contains(ProcessIdentity{3, 2, 2, 0}));

    // The energy list follows the same order with the same figures.
    ASSERT_EQ(reading.energy.size(), reading.aggregated.size());
    EXPECT_EQ(reading.energy[0].id, reading.aggregated[0].id);
    EXPECT_EQ(reading.energy[0].startTime, reading.aggregated[0].startTime);
}

// An application that another application started (a player opened from the
// browser) is no helper even when listed as one: it keeps its own entry and
// counts only there.
TEST_F(ProcessEnergyProviderTest, ApplicationStartedByAnApplicationKeepsItsOwnEntry)
{
    applications->apps.append(app(1202, 5200, "Player", "org.example.Player", "/usr/bin/player"));
    test::FixtureTree tree(QStringLiteral("engine"));
    auto provider = make(tree.root() + QStringLiteral("/proc"));
    const ProcessEnergyReading reading = provider.readAll(100, t0, false);

    const AggregatedProcessInfo* player = entry(reading, 1202);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->bundleIdentifier, QStringLiteral("org.example.Player"));
    EXPECT_EQ(player->subProcessCount, 1);
    EXPECT_FALSE(entry(reading, 1201)) << "the browser's own helper is still folded";

    const AggregatedProcessInfo* firefox = entry(reading, 1200);
    ASSERT_TRUE(firefox);
    EXPECT_EQ(firefox->childPids, (QList<qint32>{1201}));
    EXPECT_EQ(firefox->totalResidentMemoryBytes, quint64(100000 + 50000) * 4096);
}

namespace {

struct HungWindowOwners final : WindowResponsivenessSource {
    QSet<qint32> pids;
    QSet<qint32> unresponsivePids() override { return pids; }
};

} // namespace

// An entry is unresponsive when its process or one of its helpers owns a
// window that does not answer.
TEST_F(ProcessEnergyProviderTest, WindowsThatDoNotAnswerMakeTheirEntryUnresponsive)
{
    test::FixtureTree tree(QStringLiteral("engine"));
    auto hung = std::make_shared<HungWindowOwners>();
    hung->pids = {1202, 1300};
    auto provider = make(tree.root() + QStringLiteral("/proc"), hung);
    const ProcessEnergyReading reading = provider.readAll(100, t0, false);
    EXPECT_TRUE(entry(reading, 1200)->isUnresponsive) << "through its helper";
    EXPECT_TRUE(entry(reading, 1300)->isUnresponsive);
    EXPECT_FALSE(entry(reading, 1301)->isUnresponsive);
    EXPECT_FALSE(entry(reading, 1700)->isUnresponsive);
}

TEST_F(ProcessEnergyProviderTest, SharesComeFromCpuTimeGrowthAndAReusedPidStartsAtZero)
{
    test::FixtureTree tree(QStringLiteral("engine"));
    auto provider = make(tree.root() + QStringLiteral("/proc"));
    provider.readAll(15, t0, false);

    // Five seconds later: Firefox used 1 s of processor time, its web content
    // 3 s; pid 1302 now belongs to a new process that already used 8 s.
    tree.write(QStringLiteral("/proc/1200/stat"), statLine(1200, "firefox", 'S', 1000, 4100, 1000, 5000, 100000));
    tree.write(QStringLiteral("/proc/1201/stat"), statLine(1201, "Isolated Web Co", 'S', 1200, 2300, 500, 5100, 50000));
    tree.write(QStringLiteral("/proc/1302/stat"), statLine(1302, "cc1", 'R', 1301, 800, 0, 9999, 2000));
    const ProcessEnergyReading reading = provider.readAll(15, t0.addingSeconds(5), false);

    ASSERT_FALSE(reading.aggregated.isEmpty());
    const AggregatedProcessInfo* firefox = entry(reading, 1200);
    ASSERT_TRUE(firefox);
    // (1 s + 3 s) / 5 s on 4 processors.
    EXPECT_DOUBLE_EQ(firefox->totalCpuPercentage, 20.0);
    EXPECT_DOUBLE_EQ(reading.energy[0].cpuPercentage, 20.0);
    EXPECT_EQ(reading.aggregated[0].id, 1200);
    // The user's service manager collects none of the processes it started.
    EXPECT_EQ(entry(reading, 1000)->totalCpuPercentage, 0.0);
    EXPECT_EQ(entry(reading, 1000)->subProcessCount, 1);

    const AggregatedProcessInfo* reused = entry(reading, 1302);
    ASSERT_TRUE(reused);
    EXPECT_EQ(reused->totalCpuPercentage, 0.0);
    EXPECT_EQ(reused->name, QStringLiteral("cc1"));
    EXPECT_EQ(reused->startTime, 9999u);
}

// What ps shows for each process, the list shows too: a shell running a busy
// command, timeout waiting for its child, a compiler driver waiting for the
// compiler and the kernel's thread parent stay at their own (idle) figures,
// and every process's share and memory count exactly once.
TEST_F(ProcessEnergyProviderTest, WrappersShellsAndKernelThreadsKeepTheirOwnFigures)
{
    test::FixtureTree tree(QStringLiteral("engine"));
    struct Process {
        qint32 pid;
        const char* comm;
        qint32 ppid;
        quint64 busyTicksLater; // processor ticks used in the 10 s between the samples
        quint64 rssPages;
    };
    const Process added[] = {
        {1310, "timeout", 1301, 0, 200},   {1311, "yes", 1310, 400, 150},     // timeout 60 yes
        {1320, "c++", 1302, 0, 900},       {1321, "cc1plus", 1320, 300, 70000}, // make's compiler
        {1322, "as", 1320, 20, 800},       {4, "kworker/1:0", 2, 50, 0},
        {5, "ksoftirqd/0", 2, 30, 0},      {1203, "Web Content", 1200, 200, 30000}, // a new helper, not yet listed
    };
    for (const Process& p : added)
        tree.write(QStringLiteral("/proc/%1/stat").arg(p.pid),
                   statLine(p.pid, p.comm, 'S', p.ppid, 100, 0, 10000 + p.pid, p.rssPages));
    auto provider = make(tree.root() + QStringLiteral("/proc"));
    provider.readAll(100, t0, false);
    for (const Process& p : added)
        tree.write(QStringLiteral("/proc/%1/stat").arg(p.pid),
                   statLine(p.pid, p.comm, 'S', p.ppid, 100 + p.busyTicksLater, 0, 10000 + p.pid, p.rssPages));
    // Firefox's web content used 2 s more.
    tree.write(QStringLiteral("/proc/1201/stat"), statLine(1201, "Isolated Web Co", 'S', 1200, 2200, 500, 5100, 50000));
    const ProcessEnergyReading reading = provider.readAll(100, t0.addingSeconds(10), false);

    const auto share = [&](qint32 pid) {
        const AggregatedProcessInfo* e = entry(reading, pid);
        return e ? e->totalCpuPercentage : -1.0;
    };
    // 1 tick over 10 s on 4 processors is 0.025 %.
    struct Expected {
        qint32 pid;
        double share;
    };
    const Expected expected[] = {
        {1301, 0.0}, {1302, 0.0},  {1310, 0.0},  {1311, 10.0}, {1320, 0.0}, {1321, 7.5},
        {1322, 0.5}, {2, 0.0},     {3, 0.0},     {4, 1.25},    {5, 0.75},   {1000, 0.0},
        {1, 0.0},    {1203, 5.0},  {1200, 5.0},
    };
    for (const Expected& e : expected)
        EXPECT_DOUBLE_EQ(share(e.pid), e.share) << e.pid;
    EXPECT_EQ(entry(reading, 1320)->totalResidentMemoryBytes, quint64(900) * 4096);
    EXPECT_EQ(entry(reading, 2)->totalResidentMemoryBytes, 0u);

    // Every process once: the entries add up to the machine's processes.
    double shares = 0;
    quint64 memory = 0;
    int processes = 0;
    for (const AggregatedProcessInfo& e : reading.aggregated) {
        shares += e.totalCpuPercentage;
        memory += e.totalResidentMemoryBytes;
        processes += e.subProcessCount;
    }
    EXPECT_DOUBLE_EQ(shares, 10.0 + 7.5 + 0.5 + 1.25 + 0.75 + 5.0 + 5.0);
    EXPECT_EQ(processes, 14 + 8);
    ProcProcessTable::Options options;
    options.procRoot = tree.root() + QStringLiteral("/proc");
    ProcProcessTable table(options);
    const std::optional<QList<ProcessTableEntry>> walked = table.processes();
    ASSERT_TRUE(walked);
    quint64 resident = 0;
    for (const ProcessTableEntry& process : *walked)
        resident += process.residentBytes;
    EXPECT_EQ(memory, resident);
}

TEST_F(ProcessEnergyProviderTest, NearlyEqualSharesAreOrderedByMemory)
{
    test::FixtureTree tree(QStringLiteral("engine"));
    auto provider = make(tree.root() + QStringLiteral("/proc"));
    provider.readAll(15, t0, false);
    // Over 10 s on 4 processors one tick is 0.025 %: 10.0 %, 10.025 % and 10.125 %.
    tree.write(QStringLiteral("/proc/1400/stat"), statLine(1400, "gnome-shell-cal", 'S', 1000, 405, 5, 3000, 4000));
    tree.write(QStringLiteral("/proc/1500/stat"), statLine(1500, "(sd-pam)", 'S', 1000, 401, 0, 901, 300));
    tree.write(QStringLiteral("/proc/1302/stat"), statLine(1302, "make", 'R', 1301, 505, 0, 7000, 2000));
    const ProcessEnergyReading reading = provider.readAll(15, t0.addingSeconds(10), false);

    QList<qint32> order;
    for (const AggregatedProcessInfo& e : reading.aggregated)
        if (e.id == 1302 || e.id == 1400 || e.id == 1500)
            order.append(e.id);
    // 1302 leads by share; 1400 (more memory) comes before 1500 (0.025 points busier).
    EXPECT_EQ(order, (QList<qint32>{1302, 1400, 1500}));
}

TEST_F(ProcessEnergyProviderTest, ServesTheCacheWithinTheRefreshIntervalUnlessResolvedTooShallow)
{
    test::FixtureTree tree(QStringLiteral("engine"));
    auto provider = make(tree.root() + QStringLiteral("/proc"));
    const auto first = provider.readAll(5, t0, false);
    EXPECT_EQ(first.aggregated.size(), 5);

    tree.remove(QStringLiteral("/proc/1400")); // among the five largest
    EXPECT_EQ(provider.readAll(5, t0.addingSeconds(2), false), first) << "served from the cache";
    EXPECT_NE(provider.readAll(5, t0.addingSeconds(2), true), first) << "forced: sampled afresh";

    // More entries asked for than exist: everything resolved is still less than asked,
    // so the next call samples again even within the interval.
    const auto all = provider.readAll(1000, t0.addingSeconds(3), false);
    EXPECT_LT(all.aggregated.size(), 1000);
    const int listings = applications->calls;
    tree.write(QStringLiteral("/proc/1500/stat"), statLine(1500, "(sd-pam)", 'S', 1000, 100, 0, 901, 300));
    const auto again = provider.readAll(1000, t0.addingSeconds(4), false);
    EXPECT_DOUBLE_EQ(entry(again, 1500)->totalCpuPercentage, 25.0);
    EXPECT_EQ(applications->calls, listings) << "running applications are trusted for 10 s";

    // After a reset the next call samples afresh and reports zero shares.
    provider.reset();
    for (const AggregatedProcessInfo& e : provider.readAll(1000, t0.addingSeconds(4.5), false).aggregated)
        EXPECT_EQ(e.totalCpuPercentage, 0.0);
}

TEST_F(ProcessEnergyProviderTest, UnreadableProcessListKeepsWhatItHad)
{
    test::FixtureTree tree(QStringLiteral("engine"));
    auto missing = make(tree.root() + QStringLiteral("/nowhere"));
    EXPECT_TRUE(missing.readAll(15, t0, false).aggregated.isEmpty());

    auto provider = make(tree.root() + QStringLiteral("/proc"));
    const auto first = provider.readAll(15, t0, false);
    tree.remove(QStringLiteral("/proc"));
    EXPECT_EQ(provider.readAll(15, t0.addingSeconds(10), false), first);
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

qsizetype openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

// Sets the soft limit of open files for the scope of a test.
class SoftFileLimit {
public:
    explicit SoftFileLimit(rlim_t soft)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = soft;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~SoftFileLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    SoftFileLimit(const SoftFileLimit&) = delete;
    SoftFileLimit& operator=(const SoftFileLimit&) = delete;

private:
    rlimit m_saved{};
};

// The walk keeps stat files open to save reopening them, but never more than a
// quarter of the descriptor limit: on a machine with more processes than that,
// the rest are opened per read and every process is still read.
TEST(ProcProcessTable, KeepsOpenFilesWellBelowTheDescriptorLimit)
{
    test::FixtureTree tree(QStringLiteral("engine"));
    for (qint32 pid = 5000; pid < 5040; ++pid)
        tree.write(QStringLiteral("/proc/%1/stat").arg(pid),
                   statLine(pid, "worker", 'S', 1000, 1, 1, 20000 + pid, 100));
    const qsizetype before = openDescriptors();
    std::optional<QList<ProcessTableEntry>> walked;
    {
        const SoftFileLimit limit(before + 40); // a quarter of it is about a dozen files
        ProcProcessTable::Options options;
        options.procRoot = tree.root() + QStringLiteral("/proc");
        ProcProcessTable table(options);
        table.processes();
        walked = table.processes();
        EXPECT_LE(openDescriptors() - before, (before + 40) / 4 + 1) << "kept stat files and the open /proc folder";
    }
    ASSERT_TRUE(walked);
    EXPECT_EQ(walked->size(), 14 + 40);
    EXPECT_EQ(openDescriptors(), before) << "everything closes with the table";
}

TEST(OpenFileLimit, RaisesTheSoftLimitToTheHardOne)
{
    rlimit hard{};
    ::getrlimit(RLIMIT_NOFILE, &hard);
    const SoftFileLimit limit(std::min<rlim_t>(hard.rlim_max, 256));
    EXPECT_EQ(raiseOpenFileLimit(), hard.rlim_max == RLIM_INFINITY ? ~quint64(0) : quint64(hard.rlim_max));
    rlimit now{};
    ::getrlimit(RLIMIT_NOFILE, &now);
    EXPECT_EQ(now.rlim_cur, hard.rlim_max);
}

} // namespace
} // namespace quorvel
