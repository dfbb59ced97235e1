/*
 * Supplies defaults for the functions the settings window calls out to, and checks that its
 * sections have the engines they edit. completed() works on a copy and fills only what is empty,
 * so functions handed in by the application or a test win. serves() ties a section to the pointers
 * it needs, unservedSections() asks it about each section of each tab, and requireEverySection()
 * turns the first gap into an exception. Copies share the same engines, since only the pointers
 * are copied.
 */
#include "Quorvel/Settings/PreferencesServices.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/LanguageBundle.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace quorvel {

// Some functions get no default and stay empty, such as probePermissions, showSetupWizard and
// openNotificationSettings. Their absence has a meaning of its own, so callers have to test them
// before the call.
PreferencesServices PreferencesServices::completed() const
{
    PreferencesServices out = *this;
    if (!out.openUrl)
        out.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    if (!out.hasMailProgram)
        out.hasMailProgram = [] { return true; };
    if (!out.copyText)
        out.copyText = [](const QString& text) {
            if (QClipboard* clipboard = QGuiApplication::clipboard())
                clipboard->setText(text);
        };
    if (!out.copySecretText)
        out.copySecretText = [](const QString& text) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (!clipboard)
                return;
            auto* data = new QMimeData;
            data->setText(text);
            // The concealed marker password managers set on this desktop.
            data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
            // The clipboard takes ownership of the data object, so it is not deleted here. A plain
            // setText() could not carry the marker beside the text.
            clipboard->setMimeData(data);
        };
    if (!out.clipboardText)
        out.clipboardText = [] {
            const QClipboard* clipboard = QGuiApplication::clipboard();
            return clipboard ? clipboard->text() : QString();
        };
    if (!out.after)
        out.after = [](QObject* context, int ms, std::function<void()> run) {
            QTimer::singleShot(ms, context, std::move(run));
        };
    if (!out.translate)
        out.translate = [](const char* key) { return kit::tr(key); };
    if (!out.translatedLanguages)
        out.translatedLanguages = [] { return LanguageBundle::availableLanguages(); };
    if (!out.chooseFolder)
        out.chooseFolder = [](QWidget* parent, const QString& start) -> std::optional<QString> {
            QFileDialog dialog(parent, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose where Quorvel saves screenshots.")),
                               start);
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
            dialog.setLabelText(QFileDialog::Accept, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose")));
            // A cancelled dialog and one accepted without a selection give the same answer, so the
            // caller has a single case to handle.
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return std::nullopt;
            return dialog.selectedFiles().first();
        };
    if (!out.applicationName)
        out.applicationName = [](const QString&) { return QString(); };
    if (!out.confirm)
        out.confirm = [](QWidget* parent, const QString& question, const QString& detail, const QString& yes) {
            ConfirmationSheet box(parent);
            box.setTone(ConfirmationSheet::Tone::warning);
            box.setWindowTitle(question);
            box.setQuestion(question);
            box.setObjectName(QStringLiteral("confirmation"));
            box.setDetail(detail);
            // Alt and the first letter answers yes from the keyboard; Escape and Return say no.
            QPushButton* cancel = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), ConfirmationSheet::Role::cancel);
            cancel->setObjectName(QStringLiteral("cancel"));
            // The ampersand makes the next letter the button's shortcut: "Join" becomes "&Join"
            // and answers to Alt+J.
            QPushButton* accept = box.addButton(QLatin1Char('&') + yes, ConfirmationSheet::Role::destructive);
            accept->setObjectName(QStringLiteral("confirm"));
            box.setDefaultButton(cancel);
            box.setEscapeButton(cancel);
            qCDebug(lcSettings).noquote() << "settings confirmation shown:" << question;
            box.exec();
            // Comparing with the accept button makes every other way of closing the sheet count as
            // no.
            return box.clickedButton() == accept;
        };
    if (!out.chooseSyncFolder)
        out.chooseSyncFolder = [](QWidget* parent, const QString& start) -> std::optional<QString> {
            QFileDialog dialog(parent, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose the sync folder.")), start);
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
            dialog.setLabelText(QFileDialog::Accept, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose")));
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return std::nullopt;
            return dialog.selectedFiles().first();
        };
    if (!out.enterText)
        out.enterText = [](QWidget* parent, const QString& title, const QString& label) -> std::optional<QString> {
            bool ok = false;
            const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, {}, &ok);
            // Cancel gives no value, while OK on an empty field gives an empty string; callers
            // that need text must check for both, as CloudAccountSection::join() does.
            if (!ok)
                return std::nullopt;
            return text;
        };
    return out;
}

bool PreferencesServices::serves(PreferencesSectionID id) const
{
    using S = PreferencesSectionID;
    // The pointers are read as yes or no. Sections dereference the engines named here without a
    // further check, so a section that starts to use another engine needs it added to its case.
    switch (id) {
    case S::launchAtLogin:
        return launchAtLogin && language;
    case S::menuBar:
        return menuBar;
    case S::modules:
        return visibility;
    case S::cardVisualization:
    case S::iCloudSync:
        return cards;
    case S::screenshots:
        return screenshots;
    case S::presentationPrivacy:
        return presentation;
    case S::shortcuts:
        return shortcuts;
    case S::imageCompression:
    case S::videoCompression:
        return compression;
    case S::notifications:
        // One missing engine is enough to drop the section: with the first three given and no
        // Trash sentinel, the result is false.
        return diskAlert && chargeLimit && alertRules && trashSentinel;
    case S::crossEcosystem:
        return milestoneRelay;
    case S::remoteHost:
        return screenPreview;
    case S::cloudAccount:
        // CloudAccountSection builds its state line from *syncStatus, so the account alone is not
        // enough.
        return cloudAccount && syncStatus;
    // A new section without a case lands here and counts as served, even if it needs an engine.
    default:
        // The permissions, the two sync switches and the About tab's
        // sections read and write the settings store alone.
        return true;
    }
}

QList<PreferencesSectionID> PreferencesServices::unservedSections() const
{
    QList<PreferencesSectionID> unserved;
    // Walks tabs, then the sections within each, so the first entry is the first gap in window
    // order; requireEverySection() names that one.
    for (PreferencesTab tab : allCases<PreferencesTab>())
        for (PreferencesSectionID id : preferencesSections(tab))
            if (!serves(id))
                unserved.append(id);
    return unserved;
}

void PreferencesServices::requireEverySection() const
{
    const QList<PreferencesSectionID> unserved = unservedSections();
    if (unserved.isEmpty())
        return;
    const PreferencesSectionID first = unserved.first();
    // Gives both the title and the raw value, so the message can be matched to the window as well
    // as to the enum.
    throw Error(QStringLiteral("The settings section \"%1\" (%2) was given no engine to edit.")
                    .arg(QString::fromUtf8(preferencesSectionTitle(first)), rawValue(first)));
}

} // namespace quorvel
