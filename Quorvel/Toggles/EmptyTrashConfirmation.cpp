/*
 * Builds the question asked before the Trash is emptied, shows it modally and reads the answer
 * from the clicked button. ask() runs makeBox(), exec() and chosen() in that order, and the box
 * lives until the answer has been read.
 */
#include "Quorvel/Toggles/EmptyTrashConfirmation.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "Quorvel/Toggles/QuickTogglesFigures.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QPushButton>

namespace quorvel {

std::unique_ptr<ConfirmationSheet> EmptyTrashConfirmation::makeBox(QWidget* parent, quint64 items, quint64 bytes)
{
    auto box = std::make_unique<ConfirmationSheet>(parent);
    box->setObjectName(QStringLiteral("emptyTrashQuestion"));
    box->setTone(ConfirmationSheet::Tone::warning);
    box->setWindowTitle(QStringLiteral("Quorvel"));
    box->setQuestion(toggles::emptyTrashQuestionTitle());
    box->setDetail(toggles::emptyTrashQuestion(items, bytes));
    QPushButton* cancel = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), ConfirmationSheet::Role::cancel);
    QPushButton* empty = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Empty Trash")), ConfirmationSheet::Role::destructive);
    // The button's caption is translated, so the answer is recognised by this object name instead;
    // chosen() compares the same string, and the two must change together.
    empty->setObjectName(QStringLiteral("emptyTrash"));
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    return box;
}

bool EmptyTrashConfirmation::chosen(const ConfirmationSheet& box)
{
    // With no clicked button the answer is no, and the check also keeps objectName() from being
    // called on null.
    return box.clickedButton() && box.clickedButton()->objectName() == QLatin1String("emptyTrash");
}

bool EmptyTrashConfirmation::ask(QWidget* parent, quint64 items, quint64 bytes)
{
    const std::unique_ptr<ConfirmationSheet> box = makeBox(parent, items, bytes);
    box->exec();
    return chosen(*box);
}

} // namespace quorvel
