/*
 * Checks the Homebrew engine from its pure parsers up to real child processes. The parsing tests
 * call static functions on literal text, while the fixture tests build an engine whose brew
 * lookup, clock, deadlines and process runner are all injected. A scripted runner stands in for
 * brew in most of them, so each test sets answers, calls the engine, waits on the returned result
 * and then inspects the recorded calls. The last tests use the real process runner with small
 * shell scripts, to cover killing, surviving and reaping a child and the environment it is given.
 */
#include "QuorvelKit/Cleaner/HomebrewPackageManagerEngine.h"
#include "QuorvelKit/Foundation/ProcessLaunchError.h"
#include "QuorvelKit/Foundation/ProcessStillRunningError.h"
#include "QuorvelKit/Foundation/ProcessTimedOutError.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>

#include <signal.h>

using namespace quorvel;

namespace {

using Kind = HomebrewPackageKind;

HomebrewOutdatedPackage package(const char* name, QStringList installed, const char* current, bool pinned, Kind kind)
{
    return {QLatin1String(name), std::move(installed), QLatin1String(current), pinned, kind};
}

// Writes a shell script and returns its path, so a call can be used directly as a value. With
// executable false the file exists but has no execute bit, which lets a test tell "present" from
// "can be run".
QString makeTool(const QString& path, const QByteArray& body, bool executable = true)
{
    test::writeFile(path, "#!/bin/sh\n" + body + '\n');
    QFile::setPermissions(path, executable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

// A runner answering from a script keyed by the first argument, recording
// every call.
struct ScriptedRunner {
    // With timesOut set the run throws, whatever the status says. The staysRunning flag matters
    // only for calls that allow the process to outlive its deadline; other calls fall through to
    // status and output.
    struct Answer {
        int status = 0;
        QByteArray output;
        bool timesOut = false;
        bool staysRunning = false;
    };
    struct Call {
        QString executable;
        QStringList arguments;
        ProcessRunOptions options;
    };
    // The key is the whole argument list joined by spaces, for example "upgrade --cask firefox". A
    // command without an entry gets a default Answer, which is exit status 0 with no output, so
    // unlisted commands succeed.
    QHash<QString, Answer> answers;
    // Guards the call list and the answer lookup, since the engine may call the runner from other
    // threads. Tests touch both fields directly only after result() has returned.
    QMutex lock;
    QList<Call> calls;

    HomebrewPackageManagerEngine::Runner runner()
    {
        // The lambda holds a plain pointer to this object, so the object must outlive the engine.
        // The fixture ensures that: the script is a member, while engines are locals of the test
        // body.
        return [this](const QString& executable, const QStringList& arguments, const ProcessRunOptions& options) {
            Answer answer;
            {
                const QMutexLocker locker(&lock);
                calls.append({executable, arguments, options});
                // The answer is copied under the lock and used after it is released, so throwing
                // or returning below never holds up another call.
                answer = answers.value(arguments.join(QLatin1Char(' ')));
            }
            if (answer.timesOut)
                throw ProcessTimedOutError(QStringLiteral("brew"));
            // Throwing only when the caller asked for leaveRunningAtDeadline ties the stillRunning
            // outcome to that option: an upgrade that forgot to set it would get the plain status
            // instead, and the test would fail.
            if (answer.staysRunning && options.leaveRunningAtDeadline)
                throw ProcessStillRunningError(QStringLiteral("brew"));
            return CapturedProcessOutput{answer.status, answer.output, TerminationReason::exit};
        };
    }
    QStringList commands()
    {
        const QMutexLocker locker(&lock);
        QStringList out;
        for (const Call& call : calls)
            out.append(call.arguments.join(QLatin1Char(' ')));
        // Sorted so that expectations do not depend on which call arrived first. The expected
        // lists are therefore alphabetical and say nothing about running order.
        out.sort();
        return out;
    }
};

// Gives each test an empty temporary folder, a fresh script and a fixed clock. No brew exists
// until a test calls makeTool on brewPath(), so leaving that call out is how a test gets a machine
// without Homebrew.
class HomebrewFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedRunner scripted;
    // Fixed, so a whole snapshot including its time can be compared with one equality.
    Date now = Date::fromUnixSeconds(1'700'000'000);

    QString brewPath() const { return dir.filePath(QStringLiteral("bin/brew")); }

    std::unique_ptr<HomebrewPackageManagerEngine> engine(HomebrewPackageManagerEngine::Runner runner,
                                                         HomebrewPackageManagerEngine::Deadlines deadlines = {})
    {
        HomebrewPackageManagerEngine::Dependencies dependencies;
        dependencies.run = std::move(runner);
        // The first candidate is not created by these tests, so finding brew also proves that the
        // lookup moves on to the next path.
        dependencies.brewCandidates = {dir.filePath(QStringLiteral("missing/brew")), brewPath()};
        dependencies.now = [this] { return now; };
        // An empty Deadlines keeps the engine's own defaults, which the tests below check as 25,
        // 20, 120, 180 and 300 seconds.
        dependencies.deadlines = deadlines;
        return std::make_unique<HomebrewPackageManagerEngine>(std::move(dependencies));
    }
};

bool processExists(pid_t pid)
{
    // Signal 0 delivers nothing and only checks that the target can be signalled. A zombie still
    // counts as existing. The pid must be positive because zero and negative values address
    // process groups, and a pid file that fails to parse yields 0.
    return pid > 0 && ::kill(pid, 0) == 0;
}

// Gone for good: not even a zombie waiting to be reaped.
bool processReaped(pid_t pid)
{
    // ESRCH is checked explicitly because kill can also fail with EPERM, which means that the
    // process does exist.
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

TEST(HomebrewParsing, OutdatedReportVariants)
{
    struct Row {
        const char* name;
        QByteArray json;
        QList<HomebrewOutdatedPackage> expected;
    };
    // The first row covers the accepted shapes. For jq the string "1.6" becomes a one-item list,
    // and the list "1.7", "1.7.1" gives its first entry as the current version. For zz an empty
    // string gives no installed versions, the number 7 becomes "?", and "yes" does not count as
    // pinned because it is not a boolean.
    const Row rows[] = {
        {"versions as list and as string",
         R"({"formulae":[{"name":"git","installed_versions":["2.43.0","2.42.1"],"current_version":"2.44.0","pinned":true},
                         {"name":"jq","installed_versions":"1.6","current_version":["1.7","1.7.1"]},
                         {"name":"xz","installed_versions":[],"current_version":[]},
                         {"name":"zz","installed_versions":"","current_version":7,"pinned":"yes"}],"casks":[]})",
         {package("git", {QStringLiteral("2.43.0"), QStringLiteral("2.42.1")}, "2.44.0", true, Kind::formula),
          package("jq", {QStringLiteral("1.6")}, "1.7", false, Kind::formula),
          package("xz", {}, "?", false, Kind::formula), package("zz", {}, "?", false, Kind::formula)}},
        {"a pinned cask stays unpinned; a formula sorts ahead of a cask of its name",
         R"({"casks":[{"name":"firefox","installed_versions":["120"],"current_version":"121","pinned":true}],
             "formulae":[{"name":"Firefox","installed_versions":["1"],"current_version":"2"}]})",
         {package("Firefox", {QStringLiteral("1")}, "2", false, Kind::formula),
          package("firefox", {QStringLiteral("120")}, "121", false, Kind::cask)}},
        {"sorted by name ignoring case", R"({"formulae":[{"name":"wget"},{"name":"Git"},{"name":"ffmpeg"}]})",
         {package("ffmpeg", {}, "?", false, Kind::formula), package("Git", {}, "?", false, Kind::formula),
          package("wget", {}, "?", false, Kind::formula)}},
        {"empty objects and unnamed entries skipped",
         R"({"formulae":[{},{"name":""},{"name":3},{"name":"ok","current_version":"1"}]})",
         {package("ok", {}, "1", false, Kind::formula)}},
        {"a list with a non-object is not read", R"({"formulae":[{"name":"a"},1],"casks":[{"name":"b"}]})",
         {package("b", {}, "?", false, Kind::cask)}},
        {"empty object", "{}", {}},
        {"not an object", "[]", {}},
        {"not JSON", "Error: no network", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // List equality also compares positions, so the sort order is tested along with the
        // fields.
        EXPECT_EQ(HomebrewPackageManagerEngine::parseOutdatedJSON(row.json), row.expected);
    }
}

TEST(HomebrewParsing, PackageTextsAndJson)
{
    const HomebrewOutdatedPackage git = package("git", {QStringLiteral("2.43.0")}, "2.44.0", false, Kind::formula);
    EXPECT_EQ(git.id(), QStringLiteral("Formula:git"));
    EXPECT_EQ(git.versionTransitionText(), QStringLiteral("2.43.0 \u2192 2.44.0"));
    // With no installed version the left side of the transition falls back to "?".
    EXPECT_EQ(package("x", {}, "1", false, Kind::cask).versionTransitionText(), QStringLiteral("? \u2192 1"));
    EXPECT_EQ(package("x", {}, "1", false, Kind::cask).id(), QStringLiteral("Cask:x"));
    const QJsonObject json = git.toJson();
    EXPECT_EQ(json.value(QStringLiteral("kind")).toString(), QStringLiteral("Formula"));
    // The round trip compares the whole package, so a field that is written but not read back, or
    // the reverse, shows up here if its value differs from the default.
    EXPECT_EQ(HomebrewOutdatedPackage::fromJson(json), git);
}

TEST(HomebrewParsing, DryRunNamesEachOnceSorted)
{
    // The header starting with "==>" is dropped, and the carriage return, surrounding spaces,
    // U+2028 and vertical tab do not end up in a name. Both spellings of libyaml, one padded and
    // one followed by separators, collapse into a single entry.
    EXPECT_EQ(HomebrewPackageManagerEngine::parseAutoremoveDryRun(
                  QStringLiteral("==> Would autoremove 2 unneeded formulae:\r\n  libyaml \nGettext\n\nlibyaml\u2028\x0b")),
              (QStringList{QStringLiteral("Gettext"), QStringLiteral("libyaml")}));
    EXPECT_TRUE(HomebrewPackageManagerEngine::parseAutoremoveDryRun(QStringLiteral("==> Nothing\n")).isEmpty());
}

TEST_F(HomebrewFixture, ToolIsFoundInOrderLinuxbrewFirst)
{
    const QString shared = makeTool(dir.filePath(QStringLiteral("home/linuxbrew/.linuxbrew/bin/brew")), "exit 0");
    const QString own = makeTool(dir.filePath(QStringLiteral("ann/.linuxbrew/bin/brew")), "exit 0");
    const QString plain = makeTool(dir.filePath(QStringLiteral("plain/brew")), "exit 0", false);
    EXPECT_EQ(HomebrewPackageManagerEngine::resolveBrewExecutable({shared, own}), shared);
    // Neither of the first two entries may win: one is a file without the execute bit, the other a
    // directory, whose execute bit only means it can be entered. The lookup has to check for both
    // a regular file and permission to run it.
    EXPECT_EQ(HomebrewPackageManagerEngine::resolveBrewExecutable({plain, dir.path(), own}), own);
    EXPECT_EQ(HomebrewPackageManagerEngine::resolveBrewExecutable({plain}), std::nullopt);
    EXPECT_EQ(HomebrewPackageManagerEngine::standardBrewPaths(QStringLiteral("/home/ann")),
              (QStringList{QStringLiteral("/home/linuxbrew/.linuxbrew/bin/brew"),
                           QStringLiteral("/home/ann/.linuxbrew/bin/brew"), QStringLiteral("/opt/homebrew/bin/brew"),
                           QStringLiteral("/usr/local/bin/brew")}));
}

TEST_F(HomebrewFixture, WithoutTheToolNothingRuns)
{
    const auto brew = engine(scripted.runner());
    const HomebrewAuditSnapshot snapshot = brew->scan().result();
    // Without brew the snapshot still carries the current time, and reportTimedOut stays false
    // because no report was started.
    EXPECT_EQ(snapshot, (HomebrewAuditSnapshot{false, std::nullopt, {}, {}, now, false}));
    EXPECT_EQ(brew->upgradeAll().result(), HomebrewActionOutcome::notInstalled);
    EXPECT_EQ(brew->autoremoveOrphans({}).result(), HomebrewActionOutcome::notInstalled);
    EXPECT_TRUE(scripted.commands().isEmpty());
}

TEST_F(HomebrewFixture, ScanRunsBothReportsAndKeepsTheOneThatWorked)
{
    makeTool(brewPath(), "exit 0");
    // The output is valid JSON naming git, yet the status is 1. The empty package list expected
    // below shows that the exit status decides and that output from a failed run is not used.
    scripted.answers.insert(QStringLiteral("outdated --json=v2"), {1, R"({"formulae":[{"name":"git"}]})"});
    scripted.answers.insert(QStringLiteral("autoremove --dry-run"), {0, "==> Would autoremove:\nlibyaml\n"});
    const auto brew = engine(scripted.runner());
    HomebrewAuditSnapshot snapshot = brew->scan().result();
    EXPECT_TRUE(snapshot.isInstalled);
    EXPECT_EQ(snapshot.brewPath, brewPath());
    EXPECT_TRUE(snapshot.outdatedPackages.isEmpty());
    EXPECT_FALSE(snapshot.reportTimedOut) << "a failed report is not a late one";
    EXPECT_EQ(snapshot.orphanFormulae, QStringList{QStringLiteral("libyaml")});
    EXPECT_EQ(scripted.commands(), (QStringList{QStringLiteral("autoremove --dry-run"), QStringLiteral("outdated --json=v2")}));
    for (const ScriptedRunner::Call& call : scripted.calls) {
        EXPECT_EQ(call.executable, brewPath());
        EXPECT_FALSE(call.options.leaveRunningAtDeadline);
        // The two reports have separate deadlines: 25 seconds for the outdated list and 20 for the
        // dry run.
        EXPECT_EQ(call.options.timeoutSeconds, call.arguments.first() == QLatin1String("outdated") ? 25.0 : 20.0);
        EXPECT_EQ(call.options.environmentAdditions,
                  (QList<QPair<QString, QString>>{{QStringLiteral("HOMEBREW_NO_AUTO_UPDATE"), QStringLiteral("1")},
                                                  {QStringLiteral("HOMEBREW_NO_INSTALL_CLEANUP"), QStringLiteral("1")}}));
    }

    // The roles are now swapped: the outdated report succeeds and the dry run times out. The one
    // package is kept, and reportTimedOut marks the empty orphan list as unknown.
    scripted.answers[QStringLiteral("outdated --json=v2")].status = 0;
    scripted.answers[QStringLiteral("autoremove --dry-run")].timesOut = true;
    snapshot = brew->scan().result();
    EXPECT_EQ(snapshot.outdatedPackages.size(), 1);
    EXPECT_TRUE(snapshot.orphanFormulae.isEmpty());
    EXPECT_TRUE(snapshot.reportTimedOut);
}

TEST_F(HomebrewFixture, UpgradesPassTheKindAndNameAndOutliveTheirDeadline)
{
    makeTool(brewPath(), "exit 0");
    // The last flag is staysRunning, so only the plain "upgrade" command reports a process that
    // outlives its deadline.
    scripted.answers.insert(QStringLiteral("upgrade"), {0, {}, false, true});
    scripted.answers.insert(QStringLiteral("upgrade --cask firefox"), {1, {}});
    const auto brew = engine(scripted.runner());
    EXPECT_EQ(brew->upgradePackage(package("git", {}, "2", false, Kind::formula)).result(), HomebrewActionOutcome::succeeded);
    EXPECT_EQ(brew->upgradePackage(package("firefox", {}, "2", false, Kind::cask)).result(), HomebrewActionOutcome::failed);
    EXPECT_EQ(brew->upgradeAll().result(), HomebrewActionOutcome::stillRunning);
    // A name brew could read as an option never reaches it.
    for (const char* name : {"--force", "-v", "a b", ""})
        EXPECT_EQ(brew->upgradePackage(package(name, {}, "2", false, Kind::formula)).result(), HomebrewActionOutcome::failed);
    // Three commands for seven requests: the four rejected names fail before the runner is called.
    // The kind travels as a flag, so a formula and a cask sharing a name stay distinct.
    EXPECT_EQ(scripted.commands(), (QStringList{QStringLiteral("upgrade"), QStringLiteral("upgrade --cask firefox"),
                                                QStringLiteral("upgrade --formula git")}));
    for (const ScriptedRunner::Call& call : scripted.calls) {
        EXPECT_TRUE(call.options.leaveRunningAtDeadline);
        // One argument means the plain "upgrade" of everything, with 300 seconds; a single package
        // has three arguments and gets 180.
        EXPECT_EQ(call.options.timeoutSeconds, call.arguments.size() == 1 ? 300.0 : 180.0);
    }
}

TEST_F(HomebrewFixture, OrphansGoOnlyWhileTheDryRunStillNamesTheListShown)
{
    makeTool(brewPath(), "exit 0");
    scripted.answers.insert(QStringLiteral("autoremove --dry-run"), {0, "==> Would autoremove:\nlibyaml\ngettext\n"});
    const auto brew = engine(scripted.runner());
    // The caller passes the list the user saw. The fresh dry run also names gettext, so going
    // ahead would remove something that was never shown.
    EXPECT_EQ(brew->autoremoveOrphans({QStringLiteral("libyaml")}).result(), HomebrewActionOutcome::orphansChanged);
    // This compares whole commands, so the recorded "autoremove --dry-run" does not match.
    EXPECT_FALSE(scripted.commands().contains(QStringLiteral("autoremove")));
    // The names are given in a different order from the parser's sorted result, gettext before
    // libyaml, so the comparison must not depend on order.
    EXPECT_EQ(brew->autoremoveOrphans({QStringLiteral("libyaml"), QStringLiteral("gettext")}).result(),
              HomebrewActionOutcome::succeeded);
    EXPECT_TRUE(scripted.commands().contains(QStringLiteral("autoremove")));
    // The dry run comes first and the removal after it, so the last recorded call is the removal
    // with its own 120-second deadline.
    EXPECT_EQ(scripted.calls.last().options.timeoutSeconds, 120.0);

    // When the dry run itself fails there is no list to compare, and the outcome is failed, not
    // orphansChanged.
    scripted.answers[QStringLiteral("autoremove --dry-run")].status = 1;
    EXPECT_EQ(brew->autoremoveOrphans({QStringLiteral("libyaml"), QStringLiteral("gettext")}).result(),
              HomebrewActionOutcome::failed);
}

// The real runner over a stand-in brew that ignores SIGTERM: a report run is
// killed at its deadline, an upgrade is left running; the two Homebrew
// settings reach it.
TEST_F(HomebrewFixture, RealToolIsKilledAfterAReportAndLeftRunningAfterAnUpgrade)
{
    const QByteArray folder = QFile::encodeName(dir.path());
    // The script writes its own pid to a file named after the first argument, then ignores TERM,
    // so a polite stop has no effect. Only autoremove exits; outdated and upgrade loop until
    // killed. Both reports write the same text to the env file, so it does not matter which one
    // writes last.
    makeTool(brewPath(), "echo $$ > '" + folder + "'/pid.\"$1\"\n"
                         "trap '' TERM\n"
                         "echo \"$HOMEBREW_NO_AUTO_UPDATE $HOMEBREW_NO_INSTALL_CLEANUP\" > '" + folder + "/env'\n"
                         "case \"$1\" in\n"
                         "  autoremove) echo '==> Would autoremove:'; echo libyaml; exit 0 ;;\n"
                         "esac\n"
                         "while :; do sleep 0.2; done");
    HomebrewPackageManagerEngine::Deadlines deadlines;
    // Long enough for a slow start on a busy machine to reach its pid file.
    deadlines.outdatedSeconds = 5;
    deadlines.upgradeAllSeconds = 5;
    const auto brew = engine(&runProcess, deadlines);

    const HomebrewAuditSnapshot snapshot = brew->scan().result();
    EXPECT_TRUE(snapshot.outdatedPackages.isEmpty());
    EXPECT_TRUE(snapshot.reportTimedOut) << "the outdated report was stopped: its empty list is not \"none\"";
    EXPECT_EQ(snapshot.orphanFormulae, QStringList{QStringLiteral("libyaml")});
    EXPECT_EQ(test::readFile(dir.filePath(QStringLiteral("env"))), "1 1\n");
    const pid_t reporter = test::readFile(dir.filePath(QStringLiteral("pid.outdated"))).trimmed().toInt();
    // No waiting here: by the time the scan result is available, the killed report must already
    // have been collected.
    EXPECT_TRUE(processReaped(reporter));

    EXPECT_EQ(brew->upgradeAll().result(), HomebrewActionOutcome::stillRunning);
    // Waits for a non-empty file, since the shell creates it before echo fills it and reading too
    // early would give pid 0.
    ASSERT_TRUE(test::waitUntil([this] { return QFileInfo(dir.filePath(QStringLiteral("pid.upgrade"))).size() > 0; }, 60000));
    const pid_t upgrader = test::readFile(dir.filePath(QStringLiteral("pid.upgrade"))).trimmed().toInt();
    EXPECT_TRUE(processExists(upgrader));
    // Must hold before the pid is negated below: kill with 0 would signal the test's own process
    // group.
    ASSERT_GT(upgrader, 0);
    ::kill(-upgrader, SIGKILL); // the tool leads its own process group
    // Reaped in the background once it ends.
    EXPECT_TRUE(test::waitUntil([upgrader] { return processReaped(upgrader); }, 60000));
}

TEST(ProcessRunner, EnvironmentAdditionsReplaceInheritedValues)
{
    QTemporaryDir dir;
    // The quotes make the bar plain text in the output, not a shell pipe.
    const QString tool = makeTool(dir.filePath(QStringLiteral("tool")), "echo \"$QUORVEL_TEST_A|$PATH\"");
    qputenv("QUORVEL_TEST_A", "inherited");
    ProcessRunOptions options;
    options.timeoutSeconds = 30;
    options.environmentAdditions = {{QStringLiteral("QUORVEL_TEST_A"), QStringLiteral("set")}};
    const CapturedProcessOutput output = runProcess(tool, {}, options);
    qunsetenv("QUORVEL_TEST_A");
    // PATH must come through unchanged, which shows that the additions are merged into the
    // inherited environment and do not replace it.
    EXPECT_EQ(output.output, "set|" + qgetenv("PATH") + '\n');
    // An environment entry is stored as NAME=value and the first equals sign ends the name, so
    // "A=B" set to "x" would be read as A with the value "B=x". The runner refuses it before
    // starting anything.
    options.environmentAdditions = {{QStringLiteral("A=B"), QStringLiteral("x")}};
    EXPECT_THROW(runProcess(tool, {}, options), ProcessLaunchError);
}
