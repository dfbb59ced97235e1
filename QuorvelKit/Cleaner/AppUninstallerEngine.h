#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/ApplicationCatalogueSource.h"
#include "QuorvelKit/Platform/ApplicationQuitter.h"
#include "QuorvelKit/Platform/AssociatedFileEntry.h"
#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"
#include "QuorvelKit/Platform/InstalledAppEntry.h"
#include "QuorvelKit/Platform/PackageRemover.h"
#include "QuorvelKit/Platform/RunningApplication.h"

#include <QFuture>
#include <QList>

#include <functional>
#include <memory>

namespace quorvel {

class CleanerSafetyPolicy;

// The application uninstaller: the catalogue of installed applications, the
// files that belong to one, and quitting, uninstalling and resetting it.
//
// Leftovers go to the Trash, one by one, each within 8 seconds; the program
// itself goes by the manager that installed it (PackageKit, flatpak, snapd,
// which ask for authorization themselves), or to the Trash for an AppImage or
// a program folder of the user's. Nothing is ever deleted as root. Freed bytes
// count only what is really gone afterwards: an item still in its place, or
// a package the manager did not remove, counts nothing. Nothing is removed
// while the program runs as root.
//
// A serialized engine: the scan, the discovery, the uninstall and the reset
// run one at a time on its executor. The quit runs on a pool thread, since it
// waits on other programs and touches nothing of the engine's.
class AppUninstallerEngine {
public:
    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        // The functions are called off the main thread.
        std::function<CleanerProfile()> profile;
        std::shared_ptr<ApplicationCatalogueSource> catalogue;
        // The running applications as they are now (read afresh).
        std::function<QList<RunningApplication>()> runningApplications;
        std::shared_ptr<ApplicationQuitter> quitter;
        std::shared_ptr<PackageRemover> packages;
        // Moves an item to the user's Trash within a deadline (trashItemSafely).
        std::function<void(const QString& path, double timeoutSeconds)> moveItemToTrash;
        // The quit's checks after asking: every `quitPollIntervalMs`, at most
        // `quitPolls` times (10 seconds in all by default).
        int quitPollIntervalMs = 100;
        int quitPolls = 100;
    };

    static constexpr double trashTimeoutSeconds = 8.0;

    explicit AppUninstallerEngine(Dependencies dependencies);
    ~AppUninstallerEngine();
    AppUninstallerEngine(const AppUninstallerEngine&) = delete;
    AppUninstallerEngine& operator=(const AppUninstallerEngine&) = delete;

    // Every installed application, marked when running, sorted by name the
    // way a file manager sorts names. Empty when the catalogue cannot be read.
    QFuture<QList<InstalledAppEntry>> scanInstalledApps();
    // The same, absent when the catalogue cannot be read (rather than empty);
    // `listed` hears the count so far, from the engine's thread.
    QFuture<std::optional<QList<InstalledAppEntry>>> listInstalledApps(ApplicationCatalogueSource::ListingProgress listed = {});
    // The catalogue with the package managers' lists; absent when it cannot
    // be read.
    QFuture<std::optional<ApplicationCatalogue>> readCatalogue();
    // Moves the application's selected leftovers (never the application) to
    // the Trash and answers the bytes gone. A system application, or one
    // whose own files are protected, is left alone (0).
    QFuture<quint64> resetApp(const InstalledAppEntry& application);
    // Asks every running instance to quit and waits up to 10 seconds. When
    // some still run, `confirmForceQuit` (called once, off the main thread) is
    // asked whether to end them; without it, or when it declines, nothing is
    // forced. Answers whether no instance runs any more.
    QFuture<bool> gracefulQuitRunningApp(const InstalledAppEntry& application,
                                         std::function<bool()> confirmForceQuit = {});
    QFuture<QList<AssociatedFileEntry>> findAssociatedFiles(const InstalledAppEntry& application);
    // Asks running instances to quit (no waiting), moves the selected files to
    // the Trash and has the manager remove a managed program when its entry
    // is selected. Answers the bytes gone.
    QFuture<quint64> uninstallApp(const InstalledAppEntry& application, const QList<AssociatedFileEntry>& selectedFiles);

    // A running application is an instance when its desktop id is the
    // application's identifier (ignoring case) or it runs the application's
    // program. A name alone never makes an instance.
    static bool isInstance(const RunningApplication& running, const InstalledAppEntry& application);

private:
    QList<InstalledAppEntry> scanNow();
    std::optional<QList<InstalledAppEntry>> listNow(const ApplicationCatalogueSource::ListingProgress& listed = {});
    quint64 resetNow(const InstalledAppEntry& application);
    quint64 uninstallNow(const InstalledAppEntry& application, const QList<AssociatedFileEntry>& selectedFiles);
    bool quitNow(const InstalledAppEntry& application, const std::function<bool()>& confirmForceQuit);
    QList<RunningApplication> instancesOf(const InstalledAppEntry& application) const;
    // Moves one leftover to the Trash when it is still there and not
    // protected; answers the bytes that are gone.
    quint64 trashLeftover(const CleanerSafetyPolicy& policy, const AssociatedFileEntry& entry, bool* failed);
    quint64 removeProgram(const InstalledAppEntry& application);

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
