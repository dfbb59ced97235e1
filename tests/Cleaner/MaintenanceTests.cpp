// The maintenance tasks over a runner that records what would run and
// answers as scripted, and the DNS flush against a stand-in resolver on a
// private bus.
#include "QuorvelKit/Cleaner/SystemMaintenanceEngine.h"
#include "QuorvelKit/Foundation/ProcessLaunchError.h"
#include "QuorvelKit/Foundation/ProcessTimedOutError.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"

#include "tests/support/DBusMock.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QDBusConnection>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Records each run as "tool arg arg" and answers what `script` says for the
// tool's name (exit 0 when it says nothing).
class RecordingRunner final : public ToolRunner {
public:
    QHash<QString, std::function<ProcessTermination()>> script;

    ProcessTermination run(const QString& executable, const QStringList& arguments, double) override
    {
        std::function<ProcessTermination()> answer;
        {
            const QMutexLocker lock(&m_mutex);
            m_calls.append((QStringList{executable} + arguments).join(QLatin1Char(' ')));
            answer = script.value(executable.section(QLatin1Char('/'), -1));
        }
        return answer ? answer() : ProcessTermination{};
    }
    CapturedProcessOutput runCapturingOutput(const QString& executable, const QStringList& arguments, double) override
    {
        run(executable, arguments, 0);
        return {};
    }
    QStringList calls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_calls;
};

struct Bench {
    QTemporaryDir dataHome;
    std::shared_ptr<RecordingRunner> runner = std::make_shared<RecordingRunner>();
    QSet<QString> installed{QStringLiteral("update-desktop-database"), QStringLiteral("update-mime-database"),
                            QStringLiteral("fc-cache"), QStringLiteral("tracker3"), QStringLiteral("balooctl6")};
    DBusClient* dbus = nullptr;

    Bench()
    {
        QDir(dataHome.path()).mkpath(QStringLiteral("applications"));
        QDir(dataHome.path()).mkpath(QStringLiteral("mime/packages"));
    }
    QString data(const char* relative) const { return dataHome.path() + QLatin1Char('/') + QLatin1String(relative); }

    MaintenanceTaskOutcome run(MaintenanceTaskKind kind)
    {
        SystemMaintenanceEngine::Dependencies d;
        d.tools = runner;
        d.dbus = dbus;
        d.findTool = [this](const QString& name) -> std::optional<QString> {
            if (!installed.contains(name))
                return std::nullopt;
            return QStringLiteral("/usr/bin/") + name;
        };
        d.dataHome = dataHome.path();
        d.now = [] { return Date::fromUnixSeconds(1'800'000'000); };
        SystemMaintenanceEngine engine(std::move(d));
        return engine.run(kind).result();
    }
};

TEST(SystemMaintenance, KindsKeepTheirOrderRawValuesAndOneLock)
{
    const QList<MaintenanceTaskKind> kinds = allCases<MaintenanceTaskKind>();
    ASSERT_EQ(kinds.size(), 5);
    EXPECT_EQ(rawValue(kinds.first()), QLatin1String("rebuildLaunchServices"));
    EXPECT_EQ(rawValue(kinds.last()), QLatin1String("thinTimeMachineSnapshots"));
    EXPECT_FALSE(fromRaw<MaintenanceTaskKind>(QStringLiteral("RebuildLaunchServices")).has_value());
    for (MaintenanceTaskKind kind : kinds) {
        EXPECT_EQ(maintenanceTask::requiresAdmin(kind), kind == MaintenanceTaskKind::flushDNSCache) << rawValue(kind).toStdString();
        EXPECT_EQ(maintenanceTask::isOffered(kind), kind != MaintenanceTaskKind::thinTimeMachineSnapshots);
    }
}

TEST(SystemMaintenance, EachKindRunsItsToolsAsArgumentLists)
{
    struct Case {
        MaintenanceTaskKind kind;
        QSet<QString> installed;
        QStringList calls;
    };
    const QSet<QString> all{QStringLiteral("update-desktop-database"), QStringLiteral("update-mime-database"),
                            QStringLiteral("fc-cache"), QStringLiteral("tracker3"), QStringLiteral("balooctl6"),
                            QStringLiteral("balooctl")};
    Bench probe;
    const Case cases[] = {
        {MaintenanceTaskKind::rebuildLaunchServices, all,
         {QStringLiteral("/usr/bin/update-desktop-database ") + probe.data("applications"),
          QStringLiteral("/usr/bin/update-mime-database ") + probe.data("mime")}},
        {MaintenanceTaskKind::resetSpotlightIndex, all, {QStringLiteral("/usr/bin/tracker3 reset --filesystem")}},
        // A desktop with Baloo only.
        {MaintenanceTaskKind::resetSpotlightIndex, {QStringLiteral("balooctl")}, {QStringLiteral("/usr/bin/balooctl purge")}},
        {MaintenanceTaskKind::purgeFontCaches, all, {QStringLiteral("/usr/bin/fc-cache -r")}},
    };
    for (const Case& c : cases) {
        Bench bench;
        bench.installed = c.installed;
        const MaintenanceTaskOutcome outcome = bench.run(c.kind);
        // The engine's folders are those of its own bench.
        QStringList expected = c.calls;
        expected.replaceInStrings(probe.dataHome.path(), bench.dataHome.path());
        EXPECT_EQ(bench.runner->calls(), expected) << rawValue(c.kind).toStdString();
        EXPECT_TRUE(outcome.succeeded) << outcome.message.toStdString();
        EXPECT_FALSE(outcome.unavailable);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.finishedAt, Date::fromUnixSeconds(1'800'000'000));
    }
}

TEST(SystemMaintenance, AFailingStepFailsTheTaskAndTheOtherStepStillRuns)
{
    struct Case {
        const char* failing;
        std::function<ProcessTermination()> answer;
        QString message;
    };
    const Case cases[] = {
        {"update-mime-database", [] { return ProcessTermination{TerminationReason::exit, 2}; },
         QStringLiteral("update-mime-database failed with exit status 2.")},
        {"update-desktop-database", [] { return ProcessTermination{TerminationReason::uncaughtSignal, 9}; },
         QStringLiteral("update-desktop-database was ended by signal 9.")},
        {"update-mime-database", []() -> ProcessTermination { throw ProcessTimedOutError(QStringLiteral("update-mime-database")); },
         QStringLiteral("update-mime-database did not finish within 60 seconds.")},
        {"update-desktop-database",
         []() -> ProcessTermination { throw ProcessLaunchError(QStringLiteral("/usr/bin/update-desktop-database"), 13); },
         QStringLiteral("update-desktop-database could not be started.")},
    };
    for (const Case& c : cases) {
        Bench bench;
        bench.runner->script.insert(QString::fromLatin1(c.failing), c.answer);
        const MaintenanceTaskOutcome outcome = bench.run(MaintenanceTaskKind::rebuildLaunchServices);
        EXPECT_FALSE(outcome.succeeded) << c.failing;
        EXPECT_FALSE(outcome.unavailable);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(bench.runner->calls().size(), 2) << "each step runs on its own";
    }
}

TEST(SystemMaintenance, AMissingToolRunsNothingAndIsNeverASuccess)
{
    struct Case {
        MaintenanceTaskKind kind;
        QSet<QString> installed;
    };
    const Case cases[] = {
        {MaintenanceTaskKind::rebuildLaunchServices, {QStringLiteral("update-desktop-database")}},
        {MaintenanceTaskKind::resetSpotlightIndex, {QStringLiteral("fc-cache")}},
        {MaintenanceTaskKind::purgeFontCaches, {QStringLiteral("tracker3")}},
        // Nothing to thin here, whatever is installed.
        {MaintenanceTaskKind::thinTimeMachineSnapshots, {QStringLiteral("fc-cache"), QStringLiteral("tracker3")}},
        // No bus client: no resolver.
        {MaintenanceTaskKind::flushDNSCache, {}},
    };
    for (const Case& c : cases) {
        Bench bench;
        bench.installed = c.installed;
        const MaintenanceTaskOutcome outcome = bench.run(c.kind);
        EXPECT_TRUE(bench.runner->calls().isEmpty()) << rawValue(c.kind).toStdString();
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_TRUE(outcome.unavailable);
        EXPECT_EQ(outcome.message, QLatin1String("Not available on this system"));
    }
}

TEST(SystemMaintenance, FoldersTheUserDoesNotHaveAreSkipped)
{
    Bench bench;
    QDir(bench.data("mime/packages")).removeRecursively();
    bench.run(MaintenanceTaskKind::rebuildLaunchServices);
    EXPECT_EQ(bench.runner->calls(), QStringList{QStringLiteral("/usr/bin/update-desktop-database ") + bench.data("applications")});

    Bench bare;
    QDir(bare.data("applications")).removeRecursively();
    QDir(bare.data("mime")).removeRecursively();
    const MaintenanceTaskOutcome outcome = bare.run(MaintenanceTaskKind::rebuildLaunchServices);
    EXPECT_TRUE(bare.runner->calls().isEmpty());
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_TRUE(outcome.message.startsWith(QLatin1String("Nothing to rebuild"))) << outcome.message.toStdString();
}

TEST(SystemMaintenance, TwoOutcomesOfOneRunDifferInTheirIds)
{
    Bench bench;
    const MaintenanceTaskOutcome first = bench.run(MaintenanceTaskKind::purgeFontCaches);
    const MaintenanceTaskOutcome second = bench.run(MaintenanceTaskKind::purgeFontCaches);
    EXPECT_NE(first.id, second.id);
    EXPECT_FALSE(first.id.isNull());
    EXPECT_NE(first, second);
}

// A stand-in systemd-resolved whose FlushCaches runs `code` (Python).
class StandInResolver {
public:
    StandInResolver(const QString& address, const QString& code)
        : m_service(address, {QStringLiteral("org.freedesktop.resolve1"), QStringLiteral("/org/freedesktop/resolve1"),
                              QStringLiteral("org.freedesktop.resolve1.Manager")}),
          m_address(address), m_code(code)
    {
    }
    bool addFlush() const
    {
        return runPythonOnBus(m_address, QStringLiteral(R"(
mock = dbus.Interface(bus.get_object('org.freedesktop.resolve1', '/org/freedesktop/resolve1'), 'org.freedesktop.DBus.Mock')
mock.AddMethod('org.freedesktop.resolve1.Manager', 'FlushCaches', '', '', '''%1''')
)").arg(m_code));
    }
    // How many times FlushCaches was called.
    bool flushedTimes(int times) const
    {
        return runPythonOnBus(m_address, QStringLiteral(R"(
mock = dbus.Interface(bus.get_object('org.freedesktop.resolve1', '/org/freedesktop/resolve1'), 'org.freedesktop.DBus.Mock')
calls = [c for c in mock.GetCalls() if c[1] == 'FlushCaches']
assert len(calls) == %1, calls
)").arg(times));
    }

private:
    DBusMockService m_service;
    QString m_address;
    QString m_code;
};

TEST(SystemMaintenance, TheDnsFlushAsksTheResolverAndTellsARefusalFromAMissingResolver)
{
    if (!hasDBusMock())
        GTEST_SKIP() << "python3-dbusmock is not installed";
    struct Case {
        const char* name;
        std::optional<QString> code; // none: no resolver on the bus
        bool succeeded;
        bool unavailable;
        QString message;
    };
    const Case cases[] = {
        {"flushed", QString(), true, false, QStringLiteral("DNS resolver cache flushed.")},
        {"polkit refused",
         QStringLiteral("raise dbus.exceptions.DBusException('Access denied', name='org.freedesktop.DBus.Error.AccessDenied')"), false,
         false, QStringLiteral("Not authorized")},
        {"resolver failed",
         QStringLiteral("raise dbus.exceptions.DBusException('Cache busy', name='org.freedesktop.resolve1.Busy')"), false, false,
         QStringLiteral("Could not flush the DNS cache: Cache busy")},
        {"no resolver", std::nullopt, false, true, QStringLiteral("Not available on this system")},
    };
    for (const Case& c : cases) {
        PrivateBus bus;
        if (bus.address().isEmpty())
            GTEST_SKIP() << "dbus-daemon is not available";
        LinuxDBusClient client(QDBusConnection::connectToBus(bus.address(), QStringLiteral("quorvel-maintenance-") + QLatin1String(c.name)));
        std::unique_ptr<StandInResolver> resolver;
        if (c.code) {
            resolver = std::make_unique<StandInResolver>(bus.address(), *c.code);
            ASSERT_TRUE(waitUntil([&] { return client.isServiceRegistered(DBusBus::system, QStringLiteral("org.freedesktop.resolve1")); },
                                  60000));
            ASSERT_TRUE(resolver->addFlush());
        }
        Bench bench;
        bench.dbus = &client;
        const MaintenanceTaskOutcome outcome = bench.run(MaintenanceTaskKind::flushDNSCache);
        EXPECT_EQ(outcome.succeeded, c.succeeded) << c.name;
        EXPECT_EQ(outcome.unavailable, c.unavailable) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_TRUE(bench.runner->calls().isEmpty()) << "no tool, no shell";
        if (resolver)
            EXPECT_TRUE(resolver->flushedTimes(1)) << c.name;
    }
}

} // namespace
