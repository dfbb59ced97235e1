/*
 * Builds and asks the question shown before junk is deleted. ask() runs the box from makeBox()
 * modally, and makeBox() takes its wording from title() and details(); the two ends agree on the
 * object name of the "Clean" button.
 */
#include "Quorvel/App/JunkCleanConfirmation.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QMessageBox>
#include <QPushButton>

namespace quorvel {

QString JunkCleanConfirmation::title()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean Junk Files?"));
}

QString JunkCleanConfirmation::details(const QList<JunkCategory>& toClean)
{
    QStringList lines;
    quint64 total = 0;
    for (const JunkCategory& category : toClean) {
        // Both values go into one arg() call, which fills them in a single pass, so a "%2" inside
        // a title would not be replaced.
        lines.append(QStringLiteral("• %1: %2").arg(category.title, Format::bytes(category.sizeBytes)));
        // The sum stops at the largest quint64 instead of wrapping round to a small figure.
        total = saturatingAdd(total, category.sizeBytes);
    }
    lines.append(QString());
    lines.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ will be deleted for good."), {Format::bytes(total)}));
    return lines.join(QLatin1Char('\n'));
}

std::unique_ptr<QMessageBox> JunkCleanConfirmation::makeBox(const QList<JunkCategory>& toClean)
{
    auto box = std::make_unique<QMessageBox>();
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(QStringLiteral("Quorvel"));
    box->setText(title());
    // Category titles are the program's own, but stay plain text all the same.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(details(toClean));
    QPushButton* clean = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean")), QMessageBox::DestructiveRole);
    // ask() knows the button by this name, which stays the same in every language, unlike its
    // label.
    clean->setObjectName(QStringLiteral("clean"));
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(cancel);
    // Enter and Escape both lead to Cancel, so deleting takes a deliberate press of "Clean".
    box->setEscapeButton(cancel);
    return box;
}

bool JunkCleanConfirmation::ask(const QList<JunkCategory>& toClean)
{
    const std::unique_ptr<QMessageBox> box = makeBox(toClean);
    box->exec();
    // exec()'s return value is opaque for custom buttons, so the clicked button is looked at
    // instead; it is tested for null before its name is read.
    return box->clickedButton() && box->clickedButton()->objectName() == QLatin1String("clean");
}

} // namespace quorvel
