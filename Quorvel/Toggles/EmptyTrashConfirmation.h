#pragma once

#include <QtGlobal>

#include <memory>

class QWidget;

namespace quorvel {

class ConfirmationSheet;

// The question the quick toggles ask before they empty the Trash: how many
// items and how much, and that they go for good. "Empty Trash" is its
// destructive button, Cancel the default (and what Escape answers).
class EmptyTrashConfirmation {
public:
    EmptyTrashConfirmation() = delete;

    // The question's window over `parent`, not shown yet.
    static std::unique_ptr<ConfirmationSheet> makeBox(QWidget* parent, quint64 items, quint64 bytes);
    // Asks modally; true only when the user chose "Empty Trash". Main thread, with a display.
    static bool ask(QWidget* parent, quint64 items, quint64 bytes);
    // Whether the box was answered with "Empty Trash".
    static bool chosen(const ConfirmationSheet& box);
};

} // namespace quorvel
