#include "Quorvel/Toggles/EmptyTrashConfirmation.h"

#include "Quorvel/Toggles/QuickTogglesFigures.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QMessageBox>
#include <QPushButton>

namespace quorvel {

std::unique_ptr<QMessageBox> EmptyTrashConfirmation::makeBox(QWidget* parent, quint64 items, quint64 bytes)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setObjectName(QStringLiteral("emptyTrashQuestion"));
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QStringLiteral("Quorvel"));
    box->setTextFormat(Qt::PlainText);
    box->setText(toggles::emptyTrashQuestionTitle());
    box->setInformativeText(toggles::emptyTrashQuestion(items, bytes));
    QPushButton* empty = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Empty Trash")), QMessageBox::DestructiveRole);
    empty->setObjectName(QStringLiteral("emptyTrash"));
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    return box;
}

bool EmptyTrashConfirmation::chosen(const QMessageBox& box)
{
    return box.clickedButton() && box.clickedButton()->objectName() == QLatin1String("emptyTrash");
}

bool EmptyTrashConfirmation::ask(QWidget* parent, quint64 items, quint64 bytes)
{
    const std::unique_ptr<QMessageBox> box = makeBox(parent, items, bytes);
    box->exec();
    return chosen(*box);
}

} // namespace quorvel
