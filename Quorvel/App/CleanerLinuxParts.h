#pragma once

#include "QuorvelKit/Platform/ApplicationCatalogueSource.h"
#include "QuorvelKit/Platform/RunningApplication.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class BrowserWorkspace;
class FsOps;

// The Linux pieces more than one of the cleaner's engines is made over, so
// each is written once: the Trash, the running applications, the installed
// applications' catalogue, the browsers' workspace and the media cleaners'
// folders.
namespace cleanerLinuxParts {

// Moves one item to the user's Trash (the engines' moveItemToTrash).
void moveToTrash(const QString& item, double timeout);
// The applications running now, read below `procRoot` at each call.
std::function<QList<RunningApplication>()> runningApplications(const QString& procRoot);
// What is installed, read afresh at each call.
std::function<std::optional<ApplicationCatalogue>()> installedApplications(std::shared_ptr<FsOps> fs);
// The desktop's browsers: where they are installed, which one is the default, how to start one.
std::shared_ptr<BrowserWorkspace> browserWorkspace();
// The program's private data of the media cleaners, under the data home.
QString cleanerDataFolder(const QString& name);
// The user's Pictures and Videos folders, each once.
QStringList photoFolders();

} // namespace cleanerLinuxParts
} // namespace quorvel
