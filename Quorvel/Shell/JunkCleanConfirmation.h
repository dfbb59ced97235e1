#pragma once

#include "QuorvelKit/Cleaner/JunkCategory.h"

#include <QList>
#include <QString>

#include <memory>

namespace quorvel {

class ConfirmationSheet;

// The question the junk-clean action asks in the application before it
// deletes anything: what would go, from which folders, how much, and that it
// goes for good.
class JunkCleanConfirmation {
public:
    JunkCleanConfirmation() = delete;

    // Folders named under each category in the question itself; the rest of
    // a longer list is named in the details.
    static constexpr qsizetype maxFoldersShown = 8;

    static QString title();
    // One line per category with its size, each followed by the folders it
    // takes files from (at most maxFoldersShown, then how many more), then
    // the total; when the Trash is among them, that it is emptied.
    static QString details(const QList<JunkCategory>& toClean);
    // Every folder of the categories whose lists details() cut short, under
    // their titles; empty when none was cut.
    static QString allFolders(const QList<JunkCategory>& toClean);
    // Asks in a modal window; true only when the user chose "Clean".
    // Cancel is the default button. Main thread, with a display.
    static bool ask(const QList<JunkCategory>& toClean);
    // The question's window, not shown yet; "Clean" is its destructive button.
    static std::unique_ptr<ConfirmationSheet> makeBox(const QList<JunkCategory>& toClean);
};

} // namespace quorvel
