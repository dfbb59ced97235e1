#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include "QuorvelKit/Cleaner/BrowserPrivacyTypes.h"
#include "QuorvelKit/Cleaner/ShredPattern.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

class ConfirmationSheet;

// The questions the cleaner tab asks before it removes or takes away
// something, as texts in the current language (names from the disk and the
// engines are kept verbatim), and the message box that asks them.
namespace cleanerQuestions {

// Before leftovers of a browser or password manager are touched.
CleanerQuestion browserDataWarning();
// Before files are shredded.
CleanerQuestion shred(qsizetype targetCount, ShredPattern pattern);
// Before a browser's data is erased; `browserName` absent: none chosen.
CleanerQuestion eraseBrowserData(const std::optional<QString>& browserName, const QList<PrivacyDataCategory>& selected,
                                 PrivacyTimeRange range);
// "History & Cookies", or "Nothing Selected".
QString categoryList(const QList<PrivacyDataCategory>& selected);
// Before a compiler or language-server process is ended: its name, its pid,
// and that what it has not saved is lost.
CleanerQuestion endProcess(const QString& name, qint32 pid);
// Before a plug-in goes to the Trash: its name, kind, size and folder.
CleanerQuestion trashExtension(const SystemExtensionEntry& entry, const QString& home);
// Before a permission is taken away; absent parts read "Access" and "this app".
CleanerQuestion revoke(std::optional<PermissionService> service, const std::optional<QString>& appName);
// Before the ticked junk categories are deleted for good: each with its size
// and folders, the total, and that the Trash is emptied when it is ticked.
CleanerQuestion junkClean(const QList<JunkCategory>& ticked);
// Before leftovers go to the Trash: each ticked group with its size, and
// every item's path behind "Show Details".
CleanerQuestion orphanClean(const QList<OrphanLeftoverGroup>& ticked, const QString& home);

// Before the ticked developer cache categories are deleted for good: each
// with its size and the caches it holds, and every folder behind "Show Details".
CleanerQuestion devClean(const QList<DeveloperCleanCategory>& ticked, const QString& home);

// Before Homebrew uninstalls the orphan formulae: each by name.
CleanerQuestion autoremoveOrphans(const QStringList& formulae);

// The question as a modal confirmation sheet, not shown yet: plain text,
// Cancel the default and the Escape button, the destructive button named
// "confirm".
std::unique_ptr<ConfirmationSheet> makeBox(const CleanerQuestion& question);
// Asks in a confirmation sheet; true only for the destructive button.
bool askInMessageBox(const CleanerQuestion& question);

} // namespace cleanerQuestions

} // namespace quorvel
