#include "Quorvel/Shell/JunkCleanConfirmation.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QPushButton>

namespace quorvel {
namespace {

// A folder's path on one line of its own: a control character in a name
// (a line break, say) is shown as a replacement mark, so a name cannot pass
// for another line of the question.
QString shownPath(const QString& path)
{
    QString shown = path;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

const QString folderIndent = QStringLiteral("      ");

} // namespace

QString JunkCleanConfirmation::title()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean Junk Files?"));
}

QString JunkCleanConfirmation::details(const QList<JunkCategory>& toClean)
{
    QStringList lines;
    quint64 total = 0;
    for (const JunkCategory& category : toClean) {
        lines.append(QStringLiteral("• %1: %2").arg(category.title, Format::bytes(category.sizeBytes)));
        for (qsizetype i = 0; i < category.folders.size() && i < maxFoldersShown; ++i)
            lines.append(folderIndent + shownPath(category.folders.at(i)));
        if (category.folders.size() > maxFoldersShown) {
            const qsizetype more = category.folders.size() - maxFoldersShown;
            lines.append(folderIndent + kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "and %n more folders (see Show Details)"), more));
        }
        total = saturatingAdd(total, category.sizeBytes);
    }
    lines.append(QString());
    lines.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ will be deleted for good from the folders listed."), {Format::bytes(total)}));
    // Emptying the Trash takes away what the user could still have put back.
    for (const JunkCategory& category : toClean) {
        if (category.id == QLatin1String(JunkCategory::trashId)) {
            lines.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The Trash is emptied: what it holds cannot be put back.")));
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString JunkCleanConfirmation::allFolders(const QList<JunkCategory>& toClean)
{
    QStringList lines;
    for (const JunkCategory& category : toClean) {
        if (category.folders.size() <= maxFoldersShown)
            continue;
        lines.append(category.title + QLatin1Char(':'));
        for (const QString& folder : category.folders)
            lines.append(shownPath(folder));
    }
    return lines.join(QLatin1Char('\n'));
}

std::unique_ptr<ConfirmationSheet> JunkCleanConfirmation::makeBox(const QList<JunkCategory>& toClean)
{
    auto box = std::make_unique<ConfirmationSheet>();
    box->setWindowTitle(QStringLiteral("Quorvel"));
    // Category titles are the program's own and folder names come from the
    // disk: the sheet shows both as plain text.
    box->setQuestion(title());
    box->setDetail(details(toClean));
    // Long lists of folders are named in full behind "Show Details".
    box->setMoreText(allFolders(toClean));
    QPushButton* cancel = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), ConfirmationSheet::Role::cancel);
    QPushButton* clean = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean")), ConfirmationSheet::Role::destructive);
    clean->setObjectName(QStringLiteral("clean"));
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    return box;
}

bool JunkCleanConfirmation::ask(const QList<JunkCategory>& toClean)
{
    const std::unique_ptr<ConfirmationSheet> box = makeBox(toClean);
    box->exec();
    return box->clickedButton() && box->clickedButton()->objectName() == QLatin1String("clean");
}

} // namespace quorvel
