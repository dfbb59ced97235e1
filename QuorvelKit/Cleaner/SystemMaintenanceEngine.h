#pragma once

#include "QuorvelKit/Cleaner/MaintenanceTask.h"

#include <QFuture>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class ResolverCache;
class ToolRunner;

// Runs the maintenance tasks, each to its end, and says how it went.
//
// - Application databases: update-desktop-database on the user's
//   applications folder, then update-mime-database on the user's MIME
//   folder; a folder the user does not have is skipped (nothing of theirs to
//   rebuild).
// - Search index: "tracker3 reset --filesystem", else "balooctl6 purge" or
//   "balooctl purge", whichever indexer's tool is installed.
// - Font caches: "fc-cache -r" (the user's own caches; no administrator).
// - DNS cache: FlushCaches of systemd-resolved on the system bus, which asks
//   polkit; a refusal reads "Not authorized".
// - Backup snapshots: never run.
//
// Each step is one tool started with an argument list, never a shell. The
// steps of a task run one after the other, each on its own (a failed step
// does not stop the next); the task succeeds only when every step did. When a step's tool (or the resolver)
// is missing the task runs nothing and reads "Not available on this system",
// never a success. A failure names the tool and how it ended.
//
// Runs of different tasks may overlap: each runs on a worker of the engine's
// own pool, which the destructor waits for.
class SystemMaintenanceEngine {
public:
    static constexpr double toolTimeoutSeconds = 60;
    // The resolver waits while polkit asks the user.
    static constexpr int authorizationTimeoutMs = 600000;

    struct Dependencies {
        std::shared_ptr<ToolRunner> tools;
        // The DNS resolver's cache; none when the program has no system bus.
        // Outlives the engine.
        ResolverCache* resolver = nullptr;
        // The absolute path of a tool by name ("fc-cache"); absent when it is
        // not installed. Called off the main thread.
        std::function<std::optional<QString>(const QString& name)> findTool;
        // The user's data folder ($XDG_DATA_HOME, else ~/.local/share).
        QString dataHome;
        std::function<Date()> now;
    };

    explicit SystemMaintenanceEngine(Dependencies dependencies);
    ~SystemMaintenanceEngine();
    SystemMaintenanceEngine(const SystemMaintenanceEngine&) = delete;
    SystemMaintenanceEngine& operator=(const SystemMaintenanceEngine&) = delete;

    // Never fails: every failure is an outcome.
    QFuture<MaintenanceTaskOutcome> run(MaintenanceTaskKind kind);
    MaintenanceTaskOutcome runNow(MaintenanceTaskKind kind);

private:
    struct Step {
        QString tool;
        QStringList arguments;
    };
    MaintenanceTaskOutcome runSteps(MaintenanceTaskKind kind, const QList<Step>& steps, const QString& success);
    MaintenanceTaskOutcome flushResolver();
    MaintenanceTaskOutcome outcome(MaintenanceTaskKind kind, bool succeeded, QString message, bool unavailable = false) const;

    Dependencies m_dependencies;
    // Declared last: waited for first, while the rest lives.
    QThreadPool m_pool;
};

} // namespace quorvel
