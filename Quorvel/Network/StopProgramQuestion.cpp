/*
 * Shows the caller's question in a modal warning box, waits in the box's own event loop until it
 * closes, and returns whether the stop button was the one clicked.
 */
#include "Quorvel/Network/StopProgramQuestion.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QMessageBox>
#include <QPushButton>

namespace quorvel {

bool askToStopProgram(QWidget* from, const QString& question)
{
    QMessageBox box(from);
    box.setObjectName(QStringLiteral("stopProgramQuestion"));
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText); // the program's name comes from the machine
    box.setText(question);
    box.setInformativeText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unsaved work in that program may be lost.")));
    QPushButton* stop = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Kill")), QMessageBox::DestructiveRole);
    stop->setObjectName(QStringLiteral("confirmKill"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelKill"));
    box.setDefaultButton(cancel);
    // Escape and closing the window count as Cancel, so both make the function return false.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == stop;
}

} // namespace quorvel
