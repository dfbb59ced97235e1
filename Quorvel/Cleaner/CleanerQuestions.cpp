/*
 * Builds the texts the cleaner tab shows before it removes, ends or revokes something, and asks
 * them in a modal sheet. The builders turn their arguments into a CleanerQuestion and keep no
 * state between calls. A CleanerQuestion is filled by position: title, message, cancel text,
 * confirm text and details, the last left empty where the message already says everything. makeBox
 * turns one into a sheet and names its two buttons; askInMessageBox runs that sheet and reads the
 * answer from the name of the pressed button.
 */
#include "Quorvel/Cleaner/CleanerQuestions.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"

#include "Quorvel/Shell/JunkCleanConfirmation.h"

#include "QuorvelWidgets/Views/CardButton.h"
#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include "QuorvelWidgets/Views/PressLog.h"


namespace quorvel {
namespace {

} // namespace

// The message is two separately translated texts with a blank line between them. Nothing is passed
// in, so the wording is the same whichever remnants are ticked.
CleanerQuestion cleanerQuestions::browserDataWarning()
{
    return CleanerQuestion{
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "⚠️ Browser Session & Cache Warning")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cleaning Google or Web Browser remnants will terminate active browser sessions, "
                                       "close open tabs, and may sign you out of accounts (Google, YouTube, etc.)."))
            + QStringLiteral("\n\n") + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Do you wish to proceed?")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel (Recommended)")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Proceed with Cleanup")),
        {}};
}

// The two %n are different numbers: the title counts the targets, the body the overwrite passes of
// the pattern. With 4 targets and a pattern of 3 passes, the title speaks of 4 items and the body
// of 3 times. Each sentence needs its own trn call because each count picks its own plural form.
CleanerQuestion cleanerQuestions::shred(qsizetype targetCount, ShredPattern pattern)
{
    return CleanerQuestion{
        kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Permanently Destroy %n Items?"), targetCount),
        kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "This overwrites each file %n times using %@ and permanently deletes it. This "
                                          "bypasses Trash entirely and CANNOT be undone."),
          shredding::passCount(pattern), {displayName(pattern)}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Shred Permanently")),
        {}};
}

QString cleanerQuestions::categoryList(const QList<PrivacyDataCategory>& selected)
{
    QStringList names;
    // Walking the enum's cases instead of `selected` fixes the order of the names and drops
    // duplicates, so the same ticks give the same text in whatever order they were made.
    for (PrivacyDataCategory category : allCases<PrivacyDataCategory>())
        if (selected.contains(category))
            names.append(displayName(category));
    return names.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing Selected")) : names.join(QStringLiteral(" & "));
}

// The category list appears twice: in lower case inside the message, and unchanged on the confirm
// button, so that the button itself says what will be erased. Without a browser name the title
// falls back to "Browser" and the message to "this browser", since one stands in a heading and the
// other in mid-sentence.
CleanerQuestion cleanerQuestions::eraseBrowserData(const std::optional<QString>& browserName,
                                                   const QList<PrivacyDataCategory>& selected, PrivacyTimeRange range)
{
    const QString list = categoryList(selected);
    QString message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This permanently erases %@ for %@ (%@). This does not use Trash and cannot be undone."),
                        {list.toLower(), browserName.value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "this browser"))), displayName(range)});
    // Cookies hold the sites' sign-ins.
    if (selected.contains(PrivacyDataCategory::cookies))
        message += QLatin1Char(' ') + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Erasing cookies signs you out of the sites they are for."));
    return CleanerQuestion{
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Erase %@ Data?"), {browserName.value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Browser")))}),
        message,
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Erase %@"), {list}),
        {}};
}

// The pid tells apart processes that share a name. QString::number adds no group separators, so
// 12345 is not shown as "12,345".
CleanerQuestion cleanerQuestions::endProcess(const QString& name, qint32 pid)
{
    return CleanerQuestion{
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "End %@ (pid %@)?"), {name, QString::number(pid)}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is asked to quit and is forced to stop if it is still running a moment later. "
                                       "Work it has not saved is lost; a build it was running has to start again."),
          {name}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "End")),
        {}};
}

CleanerQuestion cleanerQuestions::trashExtension(const SystemExtensionEntry& entry, const QString& home)
{
    // A size of 0 is worded as unknown rather than shown as zero bytes.
    const QString size = entry.sizeBytes > 0 ? Format::bytes(entry.sizeBytes) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "size unknown"));
    // The body's four marks take kind, name, size and path in this order; a reworded sentence has
    // to stay in step with the argument list.
    return CleanerQuestion{
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move \u201c%@\u201d to the Trash?"), {entry.name}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The %@ \u201c%@\u201d (%@) in %@ goes to the Trash. Programs that use it will no longer "
                                       "find it; you can put it back from the Trash."),
          {localizedTitle(entry.type), entry.name, size, entry.displayPath(home)}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash")),
        {}};
}

CleanerQuestion cleanerQuestions::revoke(std::optional<PermissionService> service, const std::optional<QString>& appName)
{
    // "Access" is the title's fallback only. The body already has the word "access" after its
    // mark, so without a service it takes "this" and reads "request this access again".
    const QString serviceLabel = service ? label(*service) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Access"));
    // The desktop's permission store keeps the answer; no other tool is run.
    return CleanerQuestion{
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Revoke %@ for %@?"), {serviceLabel, appName.value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "this app")))}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This forgets the answer your desktop's permission store keeps — the same thing "
                                       "its privacy settings do. The app will be asked to request %@ access again the "
                                       "next time it needs it."),
          {service ? serviceLabel.toLower() : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "this"))}),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Revoke")),
        {}};
}

// Mind the crossed names: JunkCleanConfirmation::details() becomes the question's message, while
// its allFolders() becomes the question's details.
CleanerQuestion cleanerQuestions::junkClean(const QList<JunkCategory>& ticked)
{
    return CleanerQuestion{JunkCleanConfirmation::title(), JunkCleanConfirmation::details(ticked), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean")), JunkCleanConfirmation::allFolders(ticked)};
}

// One pass over the groups fills two texts: `lines` for the message, with a size per group, and
// `items` for the details, with the paths. A group "Foo" with three items, two of them selected,
// gives one bullet in the message, "Foo:" and two paths in the details, and adds 2 to `count`.
CleanerQuestion cleanerQuestions::orphanClean(const QList<OrphanLeftoverGroup>& ticked, const QString& home)
{
    QStringList lines;
    QStringList items;
    quint64 total = 0;
    qsizetype count = 0;
    for (const OrphanLeftoverGroup& group : ticked) {
        // Both strings go into a single arg() call, which replaces the markers in one pass: a
        // title that itself contains "%2" stays as it is. Two chained calls would expand it.
        lines.append(QStringLiteral("• %1: %2").arg(group.title, Format::bytes(group.totalSizeBytes)));
        items.append(group.title + QLatin1Char(':'));
        for (const OrphanItemEntry& item : group.items) {
            if (!item.isSelected)
                continue;
            items.append(item.displayPath(home));
            ++count;
        }
        // A plain + on quint64 would wrap round past its maximum and announce a tiny total.
        total = saturatingAdd(total, group.totalSizeBytes);
    }
    // The empty entry becomes a blank line between the bullets and the closing sentence once the
    // lines are joined.
    lines.append(QString());
    lines.append(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%@ in %n items will be moved to the Trash, where you can put them back."),
                          count, {Format::bytes(total)}));
    return CleanerQuestion{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move Leftovers to the Trash?")), lines.join(QLatin1Char('\n')),
                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash")),
                           items.join(QLatin1Char('\n'))};
}

// Unlike orphanClean, this has no per-item selection: a ticked category brings in its whole item
// list. Items appear by name and size, indented under their category in the message, and by folder
// in the details.
CleanerQuestion cleanerQuestions::devClean(const QList<DeveloperCleanCategory>& ticked, const QString& home)
{
    QStringList lines;
    QStringList folders;
    quint64 total = 0;
    for (const DeveloperCleanCategory& category : ticked) {
        lines.append(QStringLiteral("• %1: %2").arg(category.title, Format::bytes(category.sizeBytes)));
        for (const DeveloperCleanItem& item : category.items) {
            lines.append(QStringLiteral("    %1: %2").arg(item.name, Format::bytes(item.sizeBytes)));
            folders.append(item.displayPath(home));
        }
        // Only category sizes are summed. The item sizes are shown for information; adding them as
        // well would count the same caches twice.
        total = saturatingAdd(total, category.sizeBytes);
    }
    lines.append(QString());
    lines.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ will be deleted for good, not moved to the Trash. The tools download "
                                                "what they need again."),
                   {Format::bytes(total)}));
    return CleanerQuestion{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean Dev Caches?")), lines.join(QLatin1Char('\n')),
                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clean")),
                           folders.join(QLatin1Char('\n'))};
}

// The formulae are listed in the message itself, so the details stay empty.
CleanerQuestion cleanerQuestions::autoremoveOrphans(const QStringList& formulae)
{
    QStringList lines{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Homebrew uninstalls these formulae, which nothing you installed needs "
                                                     "any more:"))};
    for (const QString& formula : formulae)
        lines.append(QStringLiteral("• ") + formula);
    return CleanerQuestion{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remove Orphan Formulae?")),
                           lines.join(QLatin1Char('\n')), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remove")), {}};
}

// The sheet has no parent, so the returned pointer is its owner. The object names given to the
// buttons here are what askInMessageBox compares and what the log prints; they have to be set
// before the loop below, which copies each name when it connects.
std::unique_ptr<ConfirmationSheet> cleanerQuestions::makeBox(const CleanerQuestion& question)
{
    auto box = std::make_unique<ConfirmationSheet>();
    box->setObjectName(QStringLiteral("cleanerQuestion"));
    box->setTone(ConfirmationSheet::Tone::warning);
    box->setWindowTitle(QStringLiteral("Quorvel"));
    // The popover it comes from stays above other windows: the question has
    // to as well, or the popover covers part of it.
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Names of folders, groups and applications come from the disk: the sheet
    // shows them as plain text.
    box->setQuestion(question.title);
    box->setDetail(question.message);
    box->setMoreText(question.details);
    QPushButton* cancel = box->addButton(question.cancelText, ConfirmationSheet::Role::cancel);
    cancel->setObjectName(QStringLiteral("cancel"));
    QPushButton* confirm = box->addButton(question.confirmText, ConfirmationSheet::Role::destructive);
    confirm->setObjectName(QStringLiteral("confirm"));
    // Which button a press landed on, and what it reads, for a reader of the log.
    for (QPushButton* button : {cancel, confirm})
        QObject::connect(button, &QPushButton::pressed, button, [name = button->objectName(), button] {
            // The text is copied before the '&' is removed, since Qt uses that character in button
            // texts to mark the shortcut letter; the button keeps its own text.
            qCDebug(lcCleanerTab).noquote()
                << QStringLiteral("pressed the question's %1 button: %2").arg(name, QString(button->text()).remove(QLatin1Char('&')));
        });
    PressLog::watch(box.get(), lcCleanerTab(), QStringLiteral("question"));
    // Both Enter and Escape lead to the harmless answer, so a stray key press cannot start the
    // removal.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    return box;
}

bool cleanerQuestions::askInMessageBox(const CleanerQuestion& question)
{
    const std::unique_ptr<ConfirmationSheet> box = makeBox(question);
    box->exec();
    // A null clickedButton counts as a no. The name is compared rather than the text, because the
    // text is translated and differs from question to question. The sheet has to outlive this
    // check, as the button is read from it.
    return box->clickedButton() && box->clickedButton()->objectName() == QLatin1String("confirm");
}

} // namespace quorvel
