/*
 * Runs maintenance tasks on a private thread pool and turns the way they end into a result with a
 * message. A request is queued on the pool, where a switch on its kind picks the command-line
 * tools to run or asks the resolver to flush its cache. Tasks built from tools share one runner,
 * which looks up the tools, runs them in order and gathers their failures. Two tasks may overlap,
 * so the dependencies are used from several pool threads at once. A kind with no means of running
 * here is answered as unavailable.
 */
#include "QuorvelKit/Cleaner/SystemMaintenanceEngine.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/ProcessLaunchError.h"
#include "QuorvelKit/Foundation/ProcessTimedOutError.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Platform/ResolverCache.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {

SystemMaintenanceEngine::SystemMaintenanceEngine(Dependencies dependencies) : m_dependencies(std::move(dependencies))
{
    m_pool.setObjectName(QStringLiteral("com.quorvel.cleaner.maintenance"));
    // Up to five tasks run at the same time, and a further one waits in the pool's queue. Nothing
    // here keeps two runs of the same kind apart.
    m_pool.setMaxThreadCount(5);
}

SystemMaintenanceEngine::~SystemMaintenanceEngine()
{
    // Queued and running tasks hold a bare pointer to this engine, so they must end before its
    // members go. This blocks for as long as the slowest of them takes.
    m_pool.waitForDone();
}

QFuture<MaintenanceTaskOutcome> SystemMaintenanceEngine::run(MaintenanceTaskKind kind)
{
    return QtConcurrent::run(&m_pool, [this, kind] { return runNow(kind); });
}

MaintenanceTaskOutcome SystemMaintenanceEngine::outcome(MaintenanceTaskKind kind, bool succeeded, QString message,
                                                         bool unavailable) const
{
    // The time is read when the result is built, so it marks the end of the task, not the moment
    // it was requested.
    return MaintenanceTaskOutcome::make(kind, succeeded, std::move(message), m_dependencies.now(), unavailable);
}

MaintenanceTaskOutcome SystemMaintenanceEngine::runNow(MaintenanceTaskKind kind)
{
    switch (kind) {
    case MaintenanceTaskKind::rebuildLaunchServices: {
        // Only the user's own databases: the system's are rebuilt by the
        // package manager, as root.
        QList<Step> steps;
        const QString applications = QDir(m_dependencies.dataHome).filePath(QStringLiteral("applications"));
        const QString mime = QDir(m_dependencies.dataHome).filePath(QStringLiteral("mime"));
        // A missing folder drops its step, so a user with application entries but no MIME packages
        // gets one step, not two.
        if (QFileInfo(applications).isDir())
            steps.append({QStringLiteral("update-desktop-database"), {applications}});
        // The MIME database is built from the definitions in its packages folder.
        if (QFileInfo(mime + QStringLiteral("/packages")).isDir())
            steps.append({QStringLiteral("update-mime-database"), {mime}});
        // Having nothing to rebuild counts as success. This is answered before any tool is looked
        // up, so it holds on a machine without these tools too.
        if (steps.isEmpty())
            return outcome(kind, true,
                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing to rebuild: you have no application entries or file "
                                                                "types of your own.")));
        return runSteps(kind, steps,
                        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Application databases rebuilt. \"Open With\" lists and file "
                                                             "icons now follow your installed applications.")));
    }
    case MaintenanceTaskKind::resetSpotlightIndex: {
        const QString success = kit::tr(QT_TRANSLATE_NOOP(
            "Quorvel", "Search index erase requested. The indexer rebuilds it in the background \u2014 this can take from minutes "
                       "to hours."));
        // The first indexer tool found wins: tracker3, then balooctl6, then balooctl. The others
        // are left alone even when installed.
        if (m_dependencies.findTool(QStringLiteral("tracker3")))
            return runSteps(kind, {{QStringLiteral("tracker3"), {QStringLiteral("reset"), QStringLiteral("--filesystem")}}}, success);
        for (const QString& baloo : {QStringLiteral("balooctl6"), QStringLiteral("balooctl")})
            if (m_dependencies.findTool(baloo))
                return runSteps(kind, {{baloo, {QStringLiteral("purge")}}}, success);
        return outcome(kind, false, maintenanceTask::unavailableMessage(), true);
    }
    case MaintenanceTaskKind::purgeFontCaches:
        return runSteps(kind, {{QStringLiteral("fc-cache"), {QStringLiteral("-r")}}},
                        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Font caches erased and rebuilt.")));
    case MaintenanceTaskKind::flushDNSCache:
        return flushResolver();
    case MaintenanceTaskKind::thinTimeMachineSnapshots:
        break;
    }
    // Reached by the snapshot task, which has no counterpart here and runs nothing.
    return outcome(kind, false, maintenanceTask::unavailableMessage(), true);
}

MaintenanceTaskOutcome SystemMaintenanceEngine::runSteps(MaintenanceTaskKind kind, const QList<Step>& steps,
                                                         const QString& success)
{
    // Every tool is looked up first: a task that cannot run whole runs nothing.
    QStringList executables;
    for (const Step& step : steps) {
        const std::optional<QString> found = m_dependencies.findTool(step.tool);
        if (!found)
            return outcome(kind, false, maintenanceTask::unavailableMessage(), true);
        // Kept in the order of the steps, since the loop below pairs the two lists by index.
        executables.append(*found);
    }
    // A failed step does not stop the next: each rebuilds a database of its own.
    QStringList failures;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const Step& step = steps.at(i);
        QString failure;
        try {
            const ProcessTermination end = m_dependencies.tools->run(executables.at(i), step.arguments, toolTimeoutSeconds);
            // The reason is tested before the status, because the status then holds a signal
            // number. A status of 9 reads as "ended by signal 9" here, but as "exit status 9"
            // after a normal exit.
            if (end.reason == TerminationReason::uncaughtSignal)
                failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ was ended by signal %@."), {step.tool, QString::number(end.status)});
            else if (end.status != 0)
                failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ failed with exit status %@."),
                                  {step.tool, QString::number(end.status)});
        } catch (const ProcessTimedOutError&) {
            failure = kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%@ did not finish within %n seconds."), toolTimeoutSeconds,
                               {step.tool});
        } catch (...) {
            // Catching everything else keeps an exception from skipping the remaining steps.
            failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ could not be started."), {step.tool});
        }
        if (!failure.isEmpty())
            failures.append(failure);
    }
    // One failure makes the whole task fail, though the other steps may have done their work. With
    // two failures both sentences appear, joined by a space.
    if (!failures.isEmpty())
        return outcome(kind, false, failures.join(QLatin1Char(' ')));
    return outcome(kind, true, success);
}

MaintenanceTaskOutcome SystemMaintenanceEngine::flushResolver()
{
    const MaintenanceTaskKind kind = MaintenanceTaskKind::flushDNSCache;
    if (!m_dependencies.resolver)
        return outcome(kind, false, maintenanceTask::unavailableMessage(), true);
    // Blocks this pool thread until the flush answers.
    const ResolverCacheFlush result = m_dependencies.resolver->flush(authorizationTimeoutMs);
    switch (result.outcome) {
    case ResolverCacheFlush::Outcome::flushed:
        return outcome(kind, true, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "DNS resolver cache flushed.")));
    case ResolverCacheFlush::Outcome::missing:
        // Without systemd-resolved there is no resolver cache to flush.
        return outcome(kind, false, maintenanceTask::unavailableMessage(), true);
    case ResolverCacheFlush::Outcome::refused:
        // A refusal is an ordinary failure, not marked unavailable: the resolver is there, but the
        // permission was not given.
        return outcome(kind, false, maintenanceTask::notAuthorizedMessage());
    case ResolverCacheFlush::Outcome::noAnswer:
    case ResolverCacheFlush::Outcome::failed:
        break;
    }
    // The reason is a fixed text when no answer came, else the error's message, or its name when
    // the message is empty.
    const QString why = result.outcome == ResolverCacheFlush::Outcome::noAnswer
                            ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the resolver did not answer"))
                        : result.errorMessage.isEmpty() ? result.errorName
                                                        : result.errorMessage;
    return outcome(kind, false, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not flush the DNS cache: %@"), {why}));
}

} // namespace quorvel
