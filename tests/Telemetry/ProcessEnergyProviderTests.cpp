#include "QuorvelKit/Foundation/ProcessSafetyLevel.h"
#include "QuorvelKit/Platform/Linux/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/ProcProcessTable.h"
#include "QuorvelKit/Privacy/ServiceOwnerResolver.h"
#include "QuorvelKit/Telemetry/ProcessEnergyProvider.h"
#include "tests/Telemetry/FixtureTree.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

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

RunningApplication app(qint32 pid, quint64 start, const char* name, const char* id, const char* exe)
{
    RunningApplication running;
    running.pid = pid;
    running.startTime = start;
    running.localizedName = QString::fromLatin1(name);
    running.bundleIdentifier = QString::fromLatin1(id);
    running.executablePath = QString::fromLatin1(exe);
    running.isRegular = true;
    running.isFinishedLaunching = true;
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
        applications->apps = {app(1200, 5000, "Firefox", "firefox", "/usr/lib/firefox/firefox"),
                               app(1300, 6000, "Terminal", "org.gnome.Terminal", "/usr/libexec/gnome-terminal-server"),
                               app(1700, 8000, "Stuck", "stuck-app", "/opt/stuck/stuck-app")};
    }

    ProcessEnergyProvider make(const QString& root)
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
                                         [] { return std::make_shared<DesktopApplicationIndex>(); }));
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
    for (qint32 helper : {1201, 1202, 1301})
        EXPECT_FALSE(entry(reading, helper)) << helper;
    const AggregatedProcessInfo* firefox = entry(reading, 1200);
    ASSERT_TRUE(firefox);
    EXPECT_EQ(firefox->name, QStringLiteral("Firefox"));
    EXPECT_EQ(firefox->bundleIdentifier, QStringLiteral("firefox"));
    EXPECT_EQ(firefox->childPids, (QList<qint32>{1201, 1202}));
    EXPECT_EQ(firefox->subProcessCount, 3);
    EXPECT_EQ(firefox->totalResidentMemoryBytes, quint64(100000 + 50000 + 10000) * 4096);
    EXPECT_EQ(firefox->startTime, 5000u);

    // A command under a shell keeps its entry (the shell is no application).
    const AggregatedProcessInfo* make = entry(reading, 1302);
    ASSERT_TRUE(make);
    EXPECT_EQ(make->subProcessCount, 1);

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
// browser) is no helper: it keeps its own entry, and as a direct child it
// still counts in its parent's totals.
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
    EXPECT_EQ(firefox->childPids, (QList<qint32>{1201, 1202}));
    EXPECT_EQ(firefox->totalResidentMemoryBytes, quint64(100000 + 50000 + 10000) * 4096);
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
    // The user's service manager is no application: it folds nothing, but its
    // entry counts its direct children (Firefox's own 5 %).
    EXPECT_EQ(reading.aggregated[1].id, 1000);
    EXPECT_DOUBLE_EQ(reading.aggregated[1].totalCpuPercentage, 5.0);

    const AggregatedProcessInfo* reused = entry(reading, 1302);
    ASSERT_TRUE(reused);
    EXPECT_EQ(reused->totalCpuPercentage, 0.0);
    EXPECT_EQ(reused->name, QStringLiteral("cc1"));
    EXPECT_EQ(reused->startTime, 9999u);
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
