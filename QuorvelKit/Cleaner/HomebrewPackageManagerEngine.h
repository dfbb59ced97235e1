#pragma once

#include "QuorvelKit/Cleaner/HomebrewPackages.h"
#include "QuorvelKit/Foundation/CapturedProcessOutput.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/ProcessHelpers.h"

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <optional>

namespace quorvel {

// Looks after Homebrew: lists outdated packages and orphan formulae, upgrades
// one package or all, and removes the orphans, always through the brew tool
// itself (argument lists, no shell), never by editing Homebrew's files.
//
// Every run gets HOMEBREW_NO_AUTO_UPDATE=1 and HOMEBREW_NO_INSTALL_CLEANUP=1
// in its environment. A report run (outdated, dry run) is stopped at its
// deadline and counts as failed; an upgrade or removal is never cut off
// half-way: at its deadline it is left to finish on its own and reported as
// still running. The orphans are removed only while a fresh dry run still
// names exactly the list the user saw.
//
// Operations may overlap (a scan while an upgrade runs); the engine keeps no
// state, and the tool is looked for afresh by each operation.
class HomebrewPackageManagerEngine {
public:
    using Runner = std::function<CapturedProcessOutput(const QString& executable, const QStringList& arguments,
                                                       const ProcessRunOptions& options)>;

    struct Deadlines {
        double outdatedSeconds = 25;
        double orphansSeconds = 20;
        double upgradePackageSeconds = 180;
        double upgradeAllSeconds = 300;
        double autoremoveSeconds = 120;
    };

    struct Dependencies {
        // Runs a tool (runProcess in the program); throws as runProcess does.
        Runner run;
        // Where the brew tool may be, in order of preference (standardBrewPaths()).
        QStringList brewCandidates;
        std::function<Date()> now;
        Deadlines deadlines;
    };

    explicit HomebrewPackageManagerEngine(Dependencies dependencies);
    ~HomebrewPackageManagerEngine();
    HomebrewPackageManagerEngine(const HomebrewPackageManagerEngine&) = delete;
    HomebrewPackageManagerEngine& operator=(const HomebrewPackageManagerEngine&) = delete;

    // The shared Homebrew on Linux, the user's own one in `home`, then the
    // usual places on other systems.
    static QStringList standardBrewPaths(const QString& home);
    // The first candidate that is an executable file (links followed).
    static std::optional<QString> resolveBrewExecutable(const QStringList& candidates);

    QFuture<HomebrewAuditSnapshot> scan();
    QFuture<HomebrewActionOutcome> upgradePackage(const HomebrewOutdatedPackage& package);
    QFuture<HomebrewActionOutcome> upgradeAll();
    // Removes the orphan formulae, provided `orphansShown` (the list the user
    // saw) is still what Homebrew would remove.
    QFuture<HomebrewActionOutcome> autoremoveOrphans(const QStringList& orphansShown);

    // Homebrew's outdated report (`brew outdated --json=v2`): formulae, then
    // casks, sorted by name; malformed parts are skipped.
    static QList<HomebrewOutdatedPackage> parseOutdatedJSON(const QByteArray& bytes);
    // The formula names of `brew autoremove --dry-run`, each once, sorted.
    static QStringList parseAutoremoveDryRun(const QString& text);

private:
    struct BrewRun {
        CapturedProcessOutput output{-1, {}, TerminationReason::exit};
        bool stillRunning = false;
        bool timedOut = false;
    };
    BrewRun runBrew(const QString& brew, const QStringList& arguments, double deadlineSeconds,
                    bool leaveRunningAtDeadline) const;
    HomebrewAuditSnapshot scanNow();
    HomebrewActionOutcome changeNow(const QStringList& arguments, double deadlineSeconds);
    HomebrewActionOutcome autoremoveNow(const QStringList& orphansShown);

    Dependencies m_dependencies;
    QThreadPool m_pool;
};

} // namespace quorvel
