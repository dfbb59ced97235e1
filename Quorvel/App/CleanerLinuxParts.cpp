/*
 * Makes the Linux building blocks that several cleaner engines take as dependencies. Some come
 * back as functions, which do their reading when the engine calls them, and others as finished
 * values or objects. No state is kept between calls here; what must last is captured in the
 * returned function or object.
 */
#include "Quorvel/App/CleanerLinuxParts.h"

#include "QuorvelKit/Foundation/TrashHelper.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/XdgDefaultApplication.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxApplicationCatalogue.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxBrowserWorkspace.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxCleanerProfile.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationMonitor.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowOwnerSource.h"

#include <QStandardPaths>

#include <unistd.h>

namespace quorvel::cleanerLinuxParts {

// Its address is handed to the engines, so the signature must fit their moveItemToTrash. It
// catches nothing, so an exception from trashItemSafely would reach the engine.
void moveToTrash(const QString& item, double timeout)
{
    trashItemSafely(item, timeout);
}

std::function<QList<RunningApplication>()> runningApplications(const QString& procRoot)
{
    // The source for this user's id is made once, here, and shared by copies of the returned
    // function. The process walk happens inside, so two calls give two fresh readings through one
    // source.
    return [procRoot, source = std::make_shared<LinuxRunningApplicationSource>(
                          procRoot, ::getuid(), std::make_shared<XcbWindowOwnerSource>(),
                          [] { return DesktopApplicationIndex::shared(); })] {
        return source->runningApplications(LinuxRunningApplicationMonitor::walkProcesses(procRoot));
    };
}

std::function<std::optional<ApplicationCatalogue>()> installedApplications(std::shared_ptr<FsOps> fs)
{
    // The home folder is read inside the lambda too, so the catalogue's roots follow the profile
    // at each call. The captured pointer keeps the file operations alive.
    return [fs] {
        return LinuxApplicationCatalogue(LinuxApplicationCatalogue::standardRoots(LinuxCleanerProfile::read().home), fs).read();
    };
}

std::shared_ptr<BrowserWorkspace> browserWorkspace()
{
    LinuxBrowserWorkspace::Dependencies workspace;
    workspace.user = ::getuid();
    workspace.applicationIndex = [] { return DesktopApplicationIndex::shared(); };
    workspace.defaultHandler = [](const QString& type) { return XdgDefaultApplication::idFor(type); };
    workspace.launch = &LinuxBrowserWorkspace::startDetached;
    return std::make_shared<LinuxBrowserWorkspace>(std::move(workspace));
}

QString cleanerDataFolder(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quorvel/") + name;
}

QStringList photoFolders()
{
    const CleanerProfile profile = LinuxCleanerProfile::read();
    QStringList folders;
    // Pictures come before Videos. If both keys name ~/Media the list holds it once, and a key
    // without a folder is skipped, so the list may be empty.
    for (const char* key : {"PICTURES", "VIDEOS"}) {
        const std::optional<QString> folder = profile.userDir(QLatin1String(key));
        if (folder && !folders.contains(*folder))
            folders.append(*folder);
    }
    return folders;
}

} // namespace quorvel::cleanerLinuxParts
