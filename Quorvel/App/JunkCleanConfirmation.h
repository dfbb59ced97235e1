#pragma once

#include "QuorvelKit/Cleaner/JunkCategory.h"

#include <QList>
#include <QString>

#include <memory>

class QMessageBox;

namespace quorvel {

// The question the junk-clean action asks in the application before it
// deletes anything: what would go, how much, and that it goes for good.
class JunkCleanConfirmation {
public:
    JunkCleanConfirmation() = delete;

    static QString title();
    // One line per category with its size, then the total.
    static QString details(const QList<JunkCategory>& toClean);
    // Asks in a modal window; true only when the user chose "Clean".
    // Cancel is the default button. Main thread, with a display.
    static bool ask(const QList<JunkCategory>& toClean);
    // The question's window, not shown yet; "Clean" is its destructive button.
    static std::unique_ptr<QMessageBox> makeBox(const QList<JunkCategory>& toClean);
};

} // namespace quorvel
