// The maintenance tasks over a runner that records what would run and
// answers as scripted, and the DNS flush against a stand-in resolver on a
// private bus.
#include "QuorvelKit/Cleaner/SystemMaintenanceEngine.h"
#include "QuorvelKit/Foundation/ProcessLaunchError.h"
#include "QuorvelKit/Foundation/ProcessTimedOutError.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Platform/Linux/DBus/ResolvedResolverCache.h"

#include "tests/Cleaner/FakeResolver.h"
#include "tests/support/ThreadedServices.h"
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
    // Keyed by the bare tool name without its folder. Fill it before starting a run.
    QHash<QString, std::function<ProcessTermination()>> script;

    ProcessTermination run(const QString& executable, const QStringList& arguments, double) override
    {
        std::function<ProcessTermination()> answer;
        {
            // The lock covers only recording and lookup. The scripted answer runs after it is
            // released, as it may throw, and the call is recorded even then.
            const QMutexLocker lock(&m_mutex);
            m_calls.append((QStringList{executable} + arguments).join(QLatin1Char(' ')));
            // Takes the part after the last slash, so "/usr/bin/fc-cache" is looked up as
            // "fc-cache".
            answer = script.value(executable.section(QLatin1Char('/'), -1));
        }
        return answer ? answer() : ProcessTermination{};
    }
    CapturedProcessOutput runCapturingOutput(const QString& executable, const QStringList& arguments, double) override
    {
        // Goes through run so that the call is recorded too. The scripted status is dropped, but
        // an exception from the script still reaches the caller.
        run(executable, arguments, 0);
        return {};
    }
    QStringList calls() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_calls;
    }

private:
    // Mutable so that the const calls() can lock it.
    mutable QMutex m_mutex;
    QStringList m_calls;
};

// Holds everything one engine needs: a private data folder, a recording runner and a pretend set
// of installed tools. Tests adjust the fields first and then call run, which builds a new engine
// each time, while the recorded calls add up over the life of the bench.
struct Bench {
    QTemporaryDir dataHome;
    std::shared_ptr<RecordingRunner> runner = std::make_shared<RecordingRunner>();
    QSet<QString> installed{QStringLiteral("update-desktop-database"), QStringLiteral("update-mime-database"),
                            QStringLiteral("fc-cache"), QStringLiteral("tracker3"), QStringLiteral("balooctl6")};
    // Null by default, which stands for a system without a bus client. A test that sets it keeps
    // ownership and must keep the resolver alive during run.
    ResolverCache* resolver = nullptr;

    Bench()
    {
        QDir(dataHome.path()).mkpath(QStringLiteral("applications"));
        // Creating mime/packages also creates mime, the folder that is passed to the tool.
        QDir(dataHome.path()).mkpath(QStringLiteral("mime/packages"));
    }
    QString data(const char* relative) const { return dataHome.path() + QLatin1Char('/') + QLatin1String(relative); }

    MaintenanceTaskOutcome run(MaintenanceTaskKind kind)
    {
        SystemMaintenanceEngine::Dependencies d;
        d.tools = runner;
        d.resolver = resolver;
        // Answers from the installed set alone, so the result does not depend on what the test
        // machine has. The path returned need not exist, since the recording runner starts
        // nothing.
        d.findTool = [this](const QString& name) -> std::optional<QString> {
            if (!installed.contains(name))
                return std::nullopt;
            return QStringLiteral("/usr/bin/") + name;
        };
        d.dataHome = dataHome.path();
        d.now = [] { return Date::fromUnixSeconds(1'800'000'000); };
        SystemMaintenanceEngine engine(std::move(d));
        // Waiting for the result here matters because the engine is a local and is destroyed on
        // return.
        return engine.run(kind).result();
    }
};

TEST(SystemMaintenance, KindsKeepTheirOrderRawValuesAndOneLock)
{
    const QList<MaintenanceTaskKind> kinds = allCases<MaintenanceTaskKind>();
    // Stops before first() and last() are used if the list has an unexpected size.
    ASSERT_EQ(kinds.size(), 5);
    EXPECT_EQ(rawValue(kinds.first()), QLatin1String("rebuildLaunchServices"));
    EXPECT_EQ(rawValue(kinds.last()), QLatin1String("thinTimeMachineSnapshots"));
    // Differs from the real raw value only in its capital R, so the lookup must respect case.
    EXPECT_FALSE(fromRaw<MaintenanceTaskKind>(QStringLiteral("RebuildLaunchServices")).has_value());
    for (MaintenanceTaskKind kind : kinds) {
        // Only the DNS flush needs administrator rights, and only snapshot thinning is not
        // offered; every other kind follows the opposite rule in each case.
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
    // Contains tracker3 as well as both Baloo tools, so the case that resets the index with this
    // set also shows that tracker3 is preferred when all are present.
    const QSet<QString> all{QStringLiteral("update-desktop-database"), QStringLiteral("update-mime-database"),
                            QStringLiteral("fc-cache"), QStringLiteral("tracker3"), QStringLiteral("balooctl6"),
                            QStringLiteral("balooctl")};
    // Serves only to supply a folder for the expected commands in the table; nothing is run on it.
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
        // Each case runs on its own bench with another temporary folder, so the probe's path
        // inside the expected commands is swapped for that bench's path before comparing.
        expected.replaceInStrings(probe.dataHome.path(), bench.dataHome.path());
        // The comparison includes order: the desktop database is updated before the MIME database.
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
    // Covers four ways a step can go wrong: a non-zero exit, death by signal, a timeout and a
    // failed start. The failing tool is sometimes the first step and sometimes the second. The
    // messages name the bare tool, and the error number 13 of the failed start does not appear in
    // the text.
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
        // A tool that was found but failed is a failure, not an unavailable task; callers can tell
        // the two apart by this flag.
        EXPECT_FALSE(outcome.unavailable);
        EXPECT_EQ(outcome.message, c.message);
        // Two calls are expected even when the first step throws, so an exception from one step
        // must not skip the next.
        EXPECT_EQ(bench.runner->calls().size(), 2) << "each step runs on its own";
    }
}

TEST(SystemMaintenance, AMissingToolRunsNothingAndIsNeverASuccess)
{
    struct Case {
        MaintenanceTaskKind kind;
        QSet<QString> installed;
    };
    // The first case has one of the two tools that the rebuild needs. Nothing may run then, not
    // even the tool that is present, so all tools have to be looked up before the first step
    // starts.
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
        // Both flags are checked because succeeded alone would be false for an ordinary failure
        // too.
        EXPECT_TRUE(outcome.unavailable);
        EXPECT_EQ(outcome.message, QLatin1String("Not available on this system"));
    }
}

TEST(SystemMaintenance, FoldersTheUserDoesNotHaveAreSkipped)
{
    Bench bench;
    // Removes only the packages folder and leaves mime itself in place. The MIME step must still
    // be skipped, so it depends on mime/packages even though the tool is given mime.
    QDir(bench.data("mime/packages")).removeRecursively();
    bench.run(MaintenanceTaskKind::rebuildLaunchServices);
    EXPECT_EQ(bench.runner->calls(), QStringList{QStringLiteral("/usr/bin/update-desktop-database ") + bench.data("applications")});

    Bench bare;
    QDir(bare.data("applications")).removeRecursively();
    QDir(bare.data("mime")).removeRecursively();
    const MaintenanceTaskOutcome outcome = bare.run(MaintenanceTaskKind::rebuildLaunchServices);
    EXPECT_TRUE(bare.runner->calls().isEmpty());
    // Having no folders to rebuild counts as success with its own message, unlike a missing tool,
    // which makes the task unavailable.
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_TRUE(outcome.message.startsWith(QLatin1String("Nothing to rebuild"))) << outcome.message.toStdString();
}

TEST(SystemMaintenance, TwoOutcomesOfOneRunDifferInTheirIds)
{
    Bench bench;
    const MaintenanceTaskOutcome first = bench.run(MaintenanceTaskKind::purgeFontCaches);
    const MaintenanceTaskOutcome second = bench.run(MaintenanceTaskKind::purgeFontCaches);
    // Kind, message and the fixed finishing time are the same in both runs, so only a new id for
    // each run can tell the outcomes apart.
    EXPECT_NE(first.id, second.id);
    EXPECT_FALSE(first.id.isNull());
    EXPECT_NE(first, second);
}

TEST(SystemMaintenance, TheDnsFlushAsksTheResolverAndTellsARefusalFromAMissingResolver)
{
    struct Case {
        const char* name;
        bool resolverRuns;
        QString errorName;
        QString errorMessage;
        bool succeeded;
        bool unavailable;
        QString message;
    };
    // Three different refusals, from the bus, from polkit and for want of a way to ask, all become
    // "Not authorized". Any other error is shown with its message, or with its name when the
    // message is empty, as the two Busy rows show. Only a resolver that is absent makes the task
    // unavailable.
    const Case cases[] = {
        {"flushed", true, {}, {}, true, false, QStringLiteral("DNS resolver cache flushed.")},
        {"the bus refused", true, QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("Access denied"),
         false, false, QStringLiteral("Not authorized")},
        {"polkit refused", true, QStringLiteral("org.freedesktop.PolicyKit1.Error.NotAuthorized"),
         QStringLiteral("Not authorized"), false, false, QStringLiteral("Not authorized")},
        {"no way to ask", true, QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"), {}, false,
         false, QStringLiteral("Not authorized")},
        {"resolver failed", true, QStringLiteral("org.freedesktop.resolve1.Busy"), QStringLiteral("Cache busy"), false, false,
         QStringLiteral("Could not flush the DNS cache: Cache busy")},
        {"resolver failed wordless", true, QStringLiteral("org.freedesktop.resolve1.Busy"), {}, false, false,
         QStringLiteral("Could not flush the DNS cache: org.freedesktop.resolve1.Busy")},
        {"no resolver", false, {}, {}, false, true, QStringLiteral("Not available on this system")},
    };
    for (const Case& c : cases) {
        // New services for each row, so a resolver name owned in one case cannot be found by the
        // next, which matters for the row without a resolver.
        ThreadedServices services;
        if (!services.isUp())
            GTEST_SKIP() << "dbus-daemon is not available";
        // Stays null when no resolver runs, and the checks on the fake at the end are skipped
        // then.
        FakeResolver* resolver = nullptr;
        if (c.resolverRuns) {
            resolver = services.add(QStringLiteral("/org/freedesktop/resolve1"), new FakeResolver);
            resolver->errorName = c.errorName;
            resolver->errorMessage = c.errorMessage;
            // The name is taken after the object is registered and configured, so a caller who
            // finds the name also finds something that answers.
            ASSERT_TRUE(services.own(QStringLiteral("org.freedesktop.resolve1")));
        }
        // Declared before the bench, which keeps only a plain pointer to it.
        ResolvedResolverCache cache(services.client);
        Bench bench;
        bench.resolver = &cache;
        const MaintenanceTaskOutcome outcome = bench.run(MaintenanceTaskKind::flushDNSCache);
        EXPECT_EQ(outcome.succeeded, c.succeeded) << c.name;
        EXPECT_EQ(outcome.unavailable, c.unavailable) << c.name;
        EXPECT_EQ(outcome.message, c.message) << c.name;
        EXPECT_TRUE(bench.runner->calls().isEmpty()) << "no tool, no shell";
        if (resolver) {
            // Exactly one request, even for a refusal or an error: the flush is not retried.
            EXPECT_EQ(resolver->flushes, 1) << c.name;
            // polkit may ask the user while the call waits.
            EXPECT_TRUE(resolver->askedInteractively) << c.name;
        }
    }
}

TEST(SystemMaintenance, AResolverThatNeverAnswersIsGivenUpOnAtTheDeadline)
{
    ThreadedServices services;
    if (!services.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // The object is registered and the name is owned, but no reply comes. This differs from a
    // missing resolver, where the call has nobody to reach.
    services.add(QStringLiteral("/org/freedesktop/resolve1"), new FakeResolver)->silent = true;
    ASSERT_TRUE(services.own(QStringLiteral("org.freedesktop.resolve1")));
    ResolvedResolverCache cache(services.client);
    // Calls the cache directly, without the engine, so that the test can choose a short deadline
    // of 300 and see the raw outcome.
    const ResolverCacheFlush flush = cache.flush(300);
    EXPECT_EQ(flush.outcome, ResolverCacheFlush::Outcome::noAnswer);
    // NoReply is the standard D-Bus error for a call whose reply did not come in time; it is kept
    // next to the noAnswer outcome.
    EXPECT_EQ(flush.errorName, QStringLiteral("org.freedesktop.DBus.Error.NoReply"));
}

} // namespace
