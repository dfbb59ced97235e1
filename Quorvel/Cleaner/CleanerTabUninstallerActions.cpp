// The cleaner tab's uninstaller actions: the application list, the files
// of the application picked, its reset and its uninstall.
#include "Quorvel/Cleaner/CleanerAnswer.h"
#include "Quorvel/Cleaner/CleanerTabState.h"

#include "QuorvelKit/Foundation/WhenFinished.h"

#include <memory>

namespace quorvel {

using cleanerAnswer::Answer;
using cleanerAnswer::take;

namespace {

// What a reset or uninstall that ended says beside its byte count: nothing
// when it freed something; "Nothing was removed" when it freed nothing though
// something was asked for; the engine's own error when it threw.
std::optional<QString> removalWarning(const Answer<quint64>& freed, bool somethingAsked)
{
    // Tested first, because the count may not be read when the engine gave none.
    if (!freed.value)
        return freed.failure;
    if (*freed.value == 0 && somethingAsked)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing was removed"));
    return std::nullopt;
}

} // namespace

void CleanerTabState::setUninstaller(const CleanerUninstallerData& value)
{
    if (m_apps == value)
        return;
    m_apps = value;
    emit uninstallerChanged();
}

// One number filed twice: m_appList guards the list, m_appScan the busy flag. A failed scan is
// logged and keeps the applications already listed.
void CleanerTabState::scanInstalledApps()
{
    if (!m_services.scanInstalledApps)
        return;
    const quint64 request = ++m_serial;
    m_appList = request;
    m_appScan = request;
    CleanerUninstallerData apps = m_apps;
    apps.isScanningApps = true;
    setUninstaller(apps);
    whenFinished(m_services.scanInstalledApps(), this, [this, request](const QFuture<QList<InstalledAppEntry>>& future) {
        const Answer<QList<InstalledAppEntry>> answer = take(future);
        qCDebug(lcCleanerTab).noquote() << "app scan finished:"
                                        << (answer.value ? QString::number(answer.value->size()) + QStringLiteral(" applications") : answer.failure);
        CleanerUninstallerData apps = m_apps;
        // If scan 2 starts before scan 1 has ended, the end of 1 leaves both the flag and the list
        // to 2.
        if (request == m_appScan)
            apps.isScanningApps = false;
        if (answer.value && request == m_appList)
            apps.installedApps = *answer.value;
        setUninstaller(apps);
    });
}

// Opens the inspector at once and fills it when the file search ends. Each pick takes a new
// number, so picking A as 8 and then B as 9 makes the answer of 8 return without a trace, while
// the busy flag waits for 9.
void CleanerTabState::selectUninstallerApp(const InstalledAppEntry& application)
{
    if (!m_services.findAssociatedFiles)
        return;
    const quint64 request = ++m_serial;
    m_fileSearch = request;
    CleanerUninstallerData apps = m_apps;
    apps.selectedApp = application;
    apps.showsAppInspector = true;
    apps.isScanningAssociatedFiles = true;
    // Another application's files are never shown (or removed) as this one's.
    if (apps.associatedFilesAppID != application.id) {
        // The files and the id they belong to go together. Picking the same application again
        // keeps its files on show until the new search ends.
        apps.appAssociatedFiles.clear();
        apps.associatedFilesAppID.reset();
    }
    setUninstaller(apps);
    whenFinished(m_services.findAssociatedFiles(application), this,
                 [this, request, id = application.id](const QFuture<QList<AssociatedFileEntry>>& future) {
                     const Answer<QList<AssociatedFileEntry>> answer = take(future);
                     // A search for an application no longer picked, or not the newest, is dropped.
                     if (request != m_fileSearch)
                         return;
                     CleanerUninstallerData apps = m_apps;
                     apps.isScanningAssociatedFiles = false;
                     // The selection may have been cleared meanwhile by a reset or uninstall that
                     // ended; the files are then not stored, but the busy flag still goes off.
                     // After a failed search for a newly picked application the id stays empty, so
                     // selectionIsReady keeps answering false.
                     if (answer.value && apps.selectedApp && apps.selectedApp->id == id) {
                         apps.appAssociatedFiles = *answer.value;
                         apps.associatedFilesAppID = id;
                     }
                     setUninstaller(apps);
                 });
}

// An id that matches no file leaves the copy equal, so nothing is signalled.
void CleanerTabState::toggleAssociatedFile(const QString& id)
{
    CleanerUninstallerData apps = m_apps;
    for (AssociatedFileEntry& file : apps.appAssociatedFiles)
        if (file.id == id)
            file.isSelected = !file.isSelected;
    setUninstaller(apps);
}

// The gate for reset and uninstall: an application is picked, no search is running, and the files
// held were found for that very application. An empty associatedFilesAppID does not equal an id,
// so files not yet found count as not ready.
bool CleanerTabState::selectionIsReady() const
{
    return m_apps.selectedApp && !m_apps.isScanningAssociatedFiles && m_apps.associatedFilesAppID == m_apps.selectedApp->id;
}

void CleanerTabState::resetSelectedApp()
{
    // The later steps call these engines without testing them, so they are tested before the busy
    // flag goes on.
    if (!selectionIsReady() || !m_services.resetApp || !m_services.quitApp || !m_services.scanInstalledApps)
        return;
    // A copy, because the selection can change while the application is quitting; the reset must
    // still reach the one it was asked for.
    const InstalledAppEntry application = *m_apps.selectedApp;
    CleanerUninstallerData apps = m_apps;
    apps.isResettingApp = true;
    apps.uninstallWarning.reset();
    setUninstaller(apps);
    // Asked to quit first, whatever it answers; then reset, then the list again.
    whenFinished(m_services.quitApp(application), this, [this, application](const QFuture<bool>&) {
        whenFinished(m_services.resetApp(application), this, [this](const QFuture<quint64>& reset) {
            const Answer<quint64> freed = take(reset);
            qCDebug(lcCleanerTab).noquote() << "app reset:"
                                            << (freed.value ? QString::number(*freed.value) + QStringLiteral(" bytes") : freed.failure);
            const std::optional<QString> warning = removalWarning(freed, true);
            // The rescan runs after a failed reset too, as its end is what clears the busy flag
            // and closes the inspector.
            whenFinished(m_services.scanInstalledApps(), this,
                         [this, bytes = freed.value.value_or(0), warning](const QFuture<QList<InstalledAppEntry>>& rescan) {
                             const Answer<QList<InstalledAppEntry>> list = take(rescan);
                             CleanerUninstallerData apps = m_apps;
                             // A reset that threw is stored as 0 bytes through value_or(0); the
                             // warning beside it holds the engine's reason.
                             apps.resetBytesFeedback = bytes;
                             apps.uninstallWarning = warning;
                             if (list.value)
                                 apps.installedApps = *list.value;
                             apps.isResettingApp = false;
                             apps.showsAppInspector = false;
                             // Without a selection selectionIsReady is false, so a second reset
                             // needs a new pick.
                             apps.selectedApp.reset();
                             setUninstaller(apps);
                         });
        });
    });
}

// Goes the same way as the reset: quit, remove, rescan, then publish in one change. The answer to
// the quit request is not read, so a refusal does not stop the uninstall.
void CleanerTabState::uninstallSelectedApp()
{
    if (!selectionIsReady() || !m_services.uninstallApp || !m_services.quitApp || !m_services.scanInstalledApps)
        return;
    // The application and its files are copied together while selectionIsReady holds, so a later
    // pick or tick cannot mix one application with another's files.
    const InstalledAppEntry application = *m_apps.selectedApp;
    // The whole list goes, ticked and not: the engine removes the ticked ones only.
    const QList<AssociatedFileEntry> files = m_apps.appAssociatedFiles;
    CleanerUninstallerData apps = m_apps;
    apps.isUninstalling = true;
    apps.uninstallWarning.reset();
    setUninstaller(apps);
    whenFinished(m_services.quitApp(application), this, [this, application, files](const QFuture<bool>&) {
        whenFinished(m_services.uninstallApp(application, files), this, [this](const QFuture<quint64>& uninstalled) {
            const Answer<quint64> freed = take(uninstalled);
            qCDebug(lcCleanerTab).noquote() << "app uninstalled:"
                                            << (freed.value ? QString::number(*freed.value) + QStringLiteral(" bytes") : freed.failure);
            // The application itself is always asked for.
            const std::optional<QString> warning = removalWarning(freed, true);
            whenFinished(m_services.scanInstalledApps(), this,
                         [this, bytes = freed.value.value_or(0), warning](const QFuture<QList<InstalledAppEntry>>& rescan) {
                             const Answer<QList<InstalledAppEntry>> list = take(rescan);
                             CleanerUninstallerData apps = m_apps;
                             apps.uninstalledBytes = bytes;
                             apps.uninstallWarning = warning;
                             // If the rescan fails, the earlier list stays, while the byte count
                             // and the warning are still published.
                             if (list.value)
                                 apps.installedApps = *list.value;
                             // Cleared in the same change that closes the inspector and drops the
                             // selection, so listeners do not see an idle inspector for an
                             // application already dealt with.
                             apps.isUninstalling = false;
                             apps.showsAppInspector = false;
                             apps.selectedApp.reset();
                             setUninstaller(apps);
                         });
        });
    });
}

} // namespace quorvel
