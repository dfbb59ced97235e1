/*
 * Lists installed applications, finds the files that belong to them, asks their running instances
 * to quit, and uninstalls or resets them. Catalogue reads, leftover searches, uninstalls and
 * resets are queued on one executor and answer through futures, while the quit runs on Qt's thread
 * pool. Uninstall and reset build a safety policy from the profile current at that moment and pass
 * each chosen file through trashLeftover, whose byte counts add up to the total returned. The quit
 * should have finished before an uninstall is queued, because the uninstall sends its own quit
 * requests without waiting for them to take effect.
 */
#include "QuorvelKit/Cleaner/AppUninstallerEngine.h"

#include "QuorvelKit/Cleaner/LeftoverDiscovery.h"
#include "QuorvelKit/Cleaner/LeftoverMove.h"
#include "QuorvelKit/Cleaner/NaturalOrder.h"
#include "QuorvelKit/Platform/AppFileFacts.h"
#include "QuorvelKit/Platform/CleanerPaths.h"
#include "QuorvelKit/Platform/CleanerSafetyPolicy.h"

#include <QLoggingCategory>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <fcntl.h>
#include <sys/stat.h>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcUninstaller, "quorvel.cleaner.uninstaller")

QList<RunningApplication> matchingInstances(const QList<RunningApplication>& running, const InstalledAppEntry& application)
{
    QList<RunningApplication> matches;
    for (const RunningApplication& candidate : running) {
        if (AppUninstallerEngine::isInstance(candidate, application))
            matches.append(candidate);
    }
    return matches;
}

// The quit, with copies of what it uses, so it may outlive the engine.
bool quitInstances(const AppUninstallerEngine::Dependencies& dependencies, const InstalledAppEntry& application,
                   const std::function<bool()>& confirmForceQuit)
{
    // False means the program could not be shown to have quit; having nothing running counts as
    // success and returns true below.
    if (!dependencies.runningApplications || !dependencies.quitter)
        return false;
    const QList<RunningApplication> instances = matchingInstances(dependencies.runningApplications(), application);
    if (instances.isEmpty())
        return true;
    for (const RunningApplication& instance : instances)
        dependencies.quitter->requestQuit(instance);
    // Each pass sleeps first and then looks, so the wait ends early once no instance is left. With
    // 20 polls of 250 ms it sleeps for at most 5 seconds.
    for (int poll = 0; poll < dependencies.quitPolls; ++poll) {
        // A negative interval cast to unsigned long would become an enormous sleep, hence the
        // floor of 0.
        QThread::msleep(static_cast<unsigned long>(std::max(0, dependencies.quitPollIntervalMs)));
        if (matchingInstances(dependencies.runningApplications(), application).isEmpty())
            return true;
    }
    // Still running after the wait: ending a program loses what it has not
    // saved, so only the user may decide it.
    QList<RunningApplication> remaining = matchingInstances(dependencies.runningApplications(), application);
    // The list was read afresh, so a program that ended just after the last poll does not cause a
    // needless question.
    if (remaining.isEmpty())
        return true;
    // A missing callback counts as a no. The callback runs on this worker thread and blocks it
    // until answered, so one that shows a dialog must hand over to the GUI thread itself.
    if (!confirmForceQuit || !confirmForceQuit())
        return false;
    // Only instances seen before the question are killed. One started while the question was open
    // is spared, but makes the result false if it is still running at the end.
    for (const RunningApplication& instance : remaining)
        dependencies.quitter->forceQuit(instance);
    // A killed process is gone once the kernel has reaped its threads: look
    // again a few times rather than once at the very instant of the signal.
    for (int poll = 0; poll < 10; ++poll) {
        if (matchingInstances(dependencies.runningApplications(), application).isEmpty())
            return true;
        // At least 1 ms, so that an interval of 0 does not use up all ten looks at once.
        QThread::msleep(static_cast<unsigned long>(std::max(1, dependencies.quitPollIntervalMs)));
    }
    return matchingInstances(dependencies.runningApplications(), application).isEmpty();
}

} // namespace

AppUninstallerEngine::AppUninstallerEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.uninstaller"), "uninstaller"))
{
}

AppUninstallerEngine::~AppUninstallerEngine() = default;

// Either test is enough: identifiers equal apart from case ("org.Example.App" and
// "org.example.app"), or exactly equal executable paths. Differing identifiers do not rule out a
// match by path. Empty application fields are skipped, so two unknown values never count as equal.
bool AppUninstallerEngine::isInstance(const RunningApplication& running, const InstalledAppEntry& application)
{
    if (running.bundleIdentifier && !application.bundleIdentifier.isEmpty()
        && running.bundleIdentifier->compare(application.bundleIdentifier, Qt::CaseInsensitive) == 0)
        return true;
    return running.executablePath && !application.executablePath.isEmpty()
           && *running.executablePath == application.executablePath;
}

QFuture<QList<InstalledAppEntry>> AppUninstallerEngine::scanInstalledApps()
{
    return m_executor->submit([this] { return scanNow(); });
}

QFuture<std::optional<ApplicationCatalogue>> AppUninstallerEngine::readCatalogue()
{
    return m_executor->submit([this]() -> std::optional<ApplicationCatalogue> {
        if (!m_dependencies.catalogue)
            return std::nullopt;
        return m_dependencies.catalogue->read();
    });
}

// The callback is moved into the queued task, so it stays alive until the listing has run.
QFuture<std::optional<QList<InstalledAppEntry>>> AppUninstallerEngine::listInstalledApps(ApplicationCatalogueSource::ListingProgress listed)
{
    return m_executor->submit([this, listed = std::move(listed)] { return listNow(listed); });
}

// Turns a catalogue that could not be read into an empty list; callers who must tell the two apart
// use listNow.
QList<InstalledAppEntry> AppUninstallerEngine::scanNow()
{
    return listNow().value_or(QList<InstalledAppEntry>());
}

std::optional<QList<InstalledAppEntry>> AppUninstallerEngine::listNow(const ApplicationCatalogueSource::ListingProgress& listed)
{
    if (!m_dependencies.catalogue)
        return std::nullopt;
    std::optional<ApplicationCatalogue> catalogue = m_dependencies.catalogue->readCounting(listed);
    if (!catalogue)
        return std::nullopt;
    // Taken once for the whole list, so every entry is judged against the same snapshot. Without a
    // source of running programs, each entry is marked as not running.
    const QList<RunningApplication> running =
        m_dependencies.runningApplications ? m_dependencies.runningApplications() : QList<RunningApplication>();
    QList<InstalledAppEntry> applications = std::move(catalogue->applications);
    for (InstalledAppEntry& application : applications) {
        application.isRunning = std::any_of(running.cbegin(), running.cend(), [&](const RunningApplication& candidate) {
            return isInstance(candidate, application);
        });
    }
    cleaner::sortByNameNaturally(applications);
    return applications;
}

QFuture<QList<AssociatedFileEntry>> AppUninstallerEngine::findAssociatedFiles(const InstalledAppEntry& application)
{
    // The application is copied because the caller's reference may be gone by the time the task
    // runs.
    return m_executor->submit([this, application] {
        const CleanerSafetyPolicy policy(m_dependencies.profile(), *m_dependencies.fs);
        return LeftoverDiscovery(policy, *m_dependencies.fs).find(application);
    });
}

QFuture<bool> AppUninstallerEngine::gracefulQuitRunningApp(const InstalledAppEntry& application,
                                                            std::function<bool()> confirmForceQuit)
{
    // Kept off the executor, so that waiting for a program or for the user's answer does not hold
    // up queued scans and uninstalls.
    return QtConcurrent::run([dependencies = m_dependencies, application, confirm = std::move(confirmForceQuit)] {
        return quitInstances(dependencies, application, confirm);
    });
}

QFuture<quint64> AppUninstallerEngine::uninstallApp(const InstalledAppEntry& application,
                                                    const QList<AssociatedFileEntry>& selectedFiles)
{
    return m_executor->submit([this, application, selectedFiles] { return uninstallNow(application, selectedFiles); });
}

QFuture<quint64> AppUninstallerEngine::resetApp(const InstalledAppEntry& application)
{
    return m_executor->submit([this, application] { return resetNow(application); });
}

QList<RunningApplication> AppUninstallerEngine::instancesOf(const InstalledAppEntry& application) const
{
    if (!m_dependencies.runningApplications)
        return {};
    return matchingInstances(m_dependencies.runningApplications(), application);
}

// Returns the bytes reported by the move. The flag is set only for a failed move and is never
// cleared here, so the caller must start it at false; a refused move is merely logged.
quint64 AppUninstallerEngine::trashLeftover(const CleanerSafetyPolicy& policy, const AssociatedFileEntry& entry, bool* failed)
{
    const LeftoverMove mover(policy, *m_dependencies.fs, m_dependencies.moveItemToTrash, trashTimeoutSeconds);
    const LeftoverMoveResult result = mover.move(entry.path(), entry.sizeBytes);
    if (result.outcome == LeftoverMoveResult::Outcome::failed) {
        qCWarning(lcUninstaller) << "could not move to the Trash:" << entry.path() << result.reason;
        if (failed)
            *failed = true;
    } else if (result.outcome == LeftoverMoveResult::Outcome::refused) {
        qCInfo(lcUninstaller) << "left in place:" << entry.path() << result.reason;
    }
    return result.bytes;
}

quint64 AppUninstallerEngine::removeProgram(const InstalledAppEntry& application)
{
    if (!m_dependencies.packages)
        return 0;
    const PackageRemovalResult result = m_dependencies.packages->remove(application);
    if (result != PackageRemovalResult::removed) {
        qCInfo(lcUninstaller) << "the package manager did not remove" << application.packageName
                              << "result" << int(result);
        return 0;
    }
    // Count the program only when the catalogue no longer lists it.
    if (!m_dependencies.catalogue)
        return 0;
    // Read again after the removal; if that read fails, the removal cannot be confirmed and counts
    // as 0 bytes.
    const std::optional<ApplicationCatalogue> after = m_dependencies.catalogue->read();
    if (!after)
        return 0;
    // Source and package name must both match, since two sources may each list a package of the
    // same name.
    const bool stillThere = std::any_of(after->applications.cbegin(), after->applications.cend(),
                                        [&](const InstalledAppEntry& other) {
                                            return other.source == application.source
                                                   && other.packageName == application.packageName;
                                        });
    // The size comes from the entry passed in, as the program is no longer there to be measured.
    return stillThere ? 0 : application.binarySizeBytes;
}

// A result of 0 can mean a refusal as well as nothing freed; the reasons go to the log in part
// only.
quint64 AppUninstallerEngine::uninstallNow(const InstalledAppEntry& application, const QList<AssociatedFileEntry>& selectedFiles)
{
    const CleanerProfile profile = m_dependencies.profile();
    if (profile.privileged) {
        qCWarning(lcUninstaller) << "refusing to uninstall as root";
        return 0;
    }
    if (application.isSystemApp)
        return 0;
    // Ask running instances to quit; the caller ran the quit already.
    if (m_dependencies.quitter) {
        for (const RunningApplication& instance : instancesOf(application))
            m_dependencies.quitter->requestQuit(instance);
    }
    const CleanerSafetyPolicy policy(profile, *m_dependencies.fs);
    quint64 freed = 0;
    bool removeManagedProgram = false;
    for (const AssociatedFileEntry& entry : selectedFiles) {
        if (!entry.isSelected)
            continue;
        // For a managed application, only the entry bearing the application's own id asks for the
        // package's removal; its other binary entries are skipped. An unmanaged application's
        // binary goes on to the Trash like any other file.
        if (entry.type == AssociatedFileType::appBinary && application.isManaged()) {
            // The package's own files belong to its manager.
            removeManagedProgram = removeManagedProgram || entry.id == application.id;
            continue;
        }
        bool failed = false;
        freed += trashLeftover(policy, entry, &failed);
        if (failed)
            qCWarning(lcUninstaller) << "still in place after its move to the Trash:" << entry.id;
    }
    // Done once, after the loop, however many entries asked for it.
    if (removeManagedProgram)
        freed += removeProgram(application);
    return freed;
}

// Moves the application's selected files to the Trash but keeps the program itself. With a
// selected 100-byte file, an unselected 50-byte file and a 900-byte binary, only the first is
// moved.
quint64 AppUninstallerEngine::resetNow(const InstalledAppEntry& application)
{
    const CleanerProfile profile = m_dependencies.profile();
    if (profile.privileged || application.isSystemApp)
        return 0;
    const CleanerSafetyPolicy policy(profile, *m_dependencies.fs);
    if (!application.isManaged() && policy.isProtected(application.bundlePath()))
        return 0;
    // A list already carried by the application is used as it stands, keeping its selections; a
    // new search is made only when that list is empty.
    const QList<AssociatedFileEntry> candidates = application.associatedFiles.isEmpty()
        ? LeftoverDiscovery(policy, *m_dependencies.fs).find(application)
        : application.associatedFiles;
    quint64 freed = 0;
    for (const AssociatedFileEntry& entry : candidates) {
        if (entry.type == AssociatedFileType::appBinary || !entry.isSelected)
            continue;
        bool failed = false;
        freed += trashLeftover(policy, entry, &failed);
        if (failed)
            qCWarning(lcUninstaller).noquote() << "Reset trash failed for:" << entry.id;
    }
    return freed;
}

} // namespace quorvel
