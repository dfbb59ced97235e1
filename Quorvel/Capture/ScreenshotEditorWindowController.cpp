/*
 * Keeps one Studio window and puts a fresh editor into it for each opening. Both show() overloads
 * lead to open(), which first settles unsaved edits, then builds the state, its actions and the
 * view, and swaps the view in. However the window is hidden, its hide event leads to putAway(),
 * which deletes the editor and the pinned picture's temporary copy. A close by the window's frame
 * asks mayClose() first, while close() hides without a question. The window itself is reused, so
 * it keeps its place between openings.
 */
#include "Quorvel/Capture/ScreenshotEditorWindowController.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "Quorvel/Parts/LanguageFollower.h"

#include "Quorvel/Capture/ScreenshotEditorView.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/PrivateFolder.h"
#include "QuorvelKit/Platform/ClipboardSource.h"
#include "QuorvelKit/Platform/ColorSampler.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHideEvent>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include <stdexcept>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcStudio)
Q_LOGGING_CATEGORY(lcStudioFiles, "quorvel.app.studio.files")

namespace quorvel {

// The Studio's window: closing it hides it, and it says when it has been
// put away (a minimised window is still shown). It holds no popover guard:
// it takes the focus, and an open popover closes instead of covering it.
class StudioWindow final : public QWidget {
public:
    StudioWindow() : QWidget(nullptr, Qt::Window)
    {
        setObjectName(QStringLiteral("ScreenshotStudioWindow"));
        // The controller's unique_ptr owns the window and shows it again later, so a close must
        // not delete it.
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    std::function<void()> putAway;
    // Whether a close by the window's frame may go on.
    std::function<bool()> mayClose;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // An ignored close event leaves the window shown. hide() sends no close event, so the
        // controller's own close() does not come through here.
        if (mayClose && !mayClose()) {
            event->ignore();
            return;
        }
        QWidget::closeEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        // A spontaneous hide comes from the window system, as when minimising, and must keep the
        // editor; just a hide by the program puts it away.
        if (!event->spontaneous() && putAway)
            putAway();
    }
};

namespace {

// writePinCopy() builds its names from this and pinSuffix, and sweepPinFolder() knows the copies
// by them: change either and copies under the old names are no longer swept.
constexpr const char* pinPrefix = "pin_";
// The window's title over a picture file; a pinned picture's comes with it.
constexpr const char* studioTitle = QT_TRANSLATE_NOOP("Quorvel", "Quorvel — Screenshot Studio");
constexpr const char* pinSuffix = ".png";

// True just for a click on the discard button. Return and Escape both lead to keeping the edits,
// so a hasty key loses nothing.
bool askToDiscard(QWidget* window, const QString& fileName)
{
    ConfirmationSheet box(window);
    box.setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Discard Your Edits?")));
    box.setQuestion(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The edits to “%@” are not saved."), {fileName}));
    box.setObjectName(QStringLiteral("discardEditsQuestion"));
    box.setDetail(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Opening the new picture discards them.")));
    QPushButton* discard = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Discard Edits")), ConfirmationSheet::Role::destructive);
    QPushButton* keep = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Editing")), ConfirmationSheet::Role::cancel);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == discard;
}

} // namespace

// Builds the question without running it. The object names of the buttons are what answerOf()
// reads, since their texts change with the language; the two must be kept in step.
std::unique_ptr<ConfirmationSheet> ScreenshotEditorWindowController::makeCloseQuestion(QWidget* window, const QString& fileName)
{
    auto box = std::make_unique<ConfirmationSheet>(window);
    box->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save Your Edits?")));
    box->setQuestion(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The edits to “%@” are not saved."), {fileName}));
    box->setObjectName(QStringLiteral("closeStudioQuestion"));
    box->setDetail(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Closing the Studio discards them.")));
    box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Discard Edits")), ConfirmationSheet::Role::destructive)
        ->setObjectName(QStringLiteral("discard"));
    QPushButton* cancel = box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), ConfirmationSheet::Role::cancel);
    cancel->setObjectName(QStringLiteral("cancel"));
    box->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save")), ConfirmationSheet::Role::accept)->setObjectName(QStringLiteral("save"));
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    return box;
}

ScreenshotEditorWindowController::CloseAnswer ScreenshotEditorWindowController::answerOf(const ConfirmationSheet& question)
{
    const QAbstractButton* clicked = question.clickedButton();
    // A question that ended without a button counts as cancel, as does an unknown button below, so
    // just a clear choice can lose edits.
    if (!clicked)
        return CloseAnswer::cancel;
    if (clicked->objectName() == QLatin1String("save"))
        return CloseAnswer::save;
    if (clicked->objectName() == QLatin1String("discard"))
        return CloseAnswer::discard;
    return CloseAnswer::cancel;
}

ScreenshotEditorWindowController::ScreenshotEditorWindowController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // The actions are the one dependency checked here; the questions and the picture reader get
    // defaults below when left empty.
    if (!m_deps.makeActions)
        throw std::logic_error("ScreenshotEditorWindowController: the editor's actions are required");
    if (!m_deps.confirmDiscard)
        m_deps.confirmDiscard = askToDiscard;
    if (!m_deps.confirmClose)
        m_deps.confirmClose = [](QWidget* window, const QString& fileName) {
            const std::unique_ptr<ConfirmationSheet> question = makeCloseQuestion(window, fileName);
            question->exec();
            return answerOf(*question);
        };
    // A file that cannot be read gives a null image, which show() turns into notAPicture.
    if (!m_deps.readPicture)
        m_deps.readPicture = [](const QString& path) { return QImageReader(path).read(); };
    // Sweeping belongs here, before this controller has written a copy: done later, it would
    // remove the copy of the picture being edited. An empty folder name skips it.
    if (!m_deps.pinFolder.isEmpty()) {
        if (const int swept = sweepPinFolder(m_deps.pinFolder))
            qCDebug(lcStudioFiles) << swept << "pinned picture copies of an earlier run removed";
    }
}

ScreenshotEditorWindowController::~ScreenshotEditorWindowController()
{
    // Covers a controller that ends while a pinned picture is still open.
    dropTemporaryCopy();
}

QString ScreenshotEditorWindowController::defaultPinFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR at /run/user/1000 the result is /run/user/1000/quorvel-studio. An unset
    // or relative value falls back to the temporary folder, which users share, so the user's
    // number goes into the name: /tmp/quorvel-studio-1000.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        return QDir(runtime).filePath(QStringLiteral("quorvel-studio"));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("quorvel-studio-%1").arg(::getuid()));
}

int ScreenshotEditorWindowController::sweepPinFolder(const QString& folder)
{
    files::PrivateFolder pins = files::PrivateFolder::open(folder, files::PrivateFolder::Use::reading, lcStudioFiles());
    if (!pins)
        return 0;
    int removed = 0;
    // The removal stands last in the condition, so it is tried on matching files alone and counted
    // when it succeeds: pin_A.png goes, pin_A.txt and a folder named pin_B.png stay.
    for (const files::PrivateFolder::Entry& entry : pins.entries())
        if (entry.kind == files::PrivateFolder::EntryKind::file && entry.name.startsWith(QLatin1String(pinPrefix))
            && entry.name.endsWith(QLatin1String(pinSuffix)) && pins.remove(entry.name))
            ++removed;
    return removed;
}

QWidget* ScreenshotEditorWindowController::window() const
{
    return m_window.get();
}

bool ScreenshotEditorWindowController::isVisible() const
{
    return m_window && m_window->isVisible();
}

ScreenshotEditorState* ScreenshotEditorWindowController::state() const
{
    // Null before the first opening and again once dropEditor() has run, so callers must check.
    return m_editor ? &m_editor->state() : nullptr;
}

ScreenshotEditorWindowController::OpenResult ScreenshotEditorWindowController::show(const QString& imagePath)
{
    // The file is read before open() is called, so one that is no picture leaves the present
    // editing and its window untouched.
    QImage picture = m_deps.readPicture(imagePath);
    if (picture.isNull()) {
        qCDebug(lcStudio) << "studio refused a file that is no picture";
        return OpenResult::notAPicture;
    }
    const OpenResult opened = open(std::move(picture), imagePath, kit::tr(studioTitle), {});
    // Set after success alone: when the user keeps the earlier editing, its title stays and must
    // go on following its own rule.
    if (opened == OpenResult::opened)
        m_titleFollowsLanguage = true;
    return opened;
}

ScreenshotEditorWindowController::OpenResult ScreenshotEditorWindowController::show(const QImage& pinnedImage, const QString& title,
                                            std::function<void(const QImage&)> onUpdate)
{
    // The empty file name is filled in by open() with the path of the temporary copy.
    const OpenResult opened = open(pinnedImage, {}, title, std::move(onUpdate));
    if (opened == OpenResult::opened)
        m_titleFollowsLanguage = false;
    return opened;
}

void ScreenshotEditorWindowController::makeWindow()
{
    if (m_window)
        return;
    m_window = std::make_unique<StudioWindow>();
    m_window->putAway = [this] { putAway(); };
    m_window->mayClose = [this] { return mayClose(); };
    m_window->setMinimumSize(minimumWindowSize);
    m_window->resize(windowSize);
    // The editor makes its own rows again; the title is the window's.
    new LanguageFollower(*m_window, [this] {
        if (m_titleFollowsLanguage)
            m_window->setWindowTitle(kit::tr(studioTitle));
    });
    // Centred once; later openings leave it where the user put it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out panels and docks, so the window is centred in the space
        // that is free.
        QRect frame(QPoint(), windowSize);
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
}

std::optional<QString> ScreenshotEditorWindowController::writePinCopy(const QImage& picture)
{
    // A new random name for each opening keeps one copy from landing on another.
    const QString name = QLatin1String(pinPrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
        + QLatin1String(pinSuffix);
    const QString path = QDir(m_deps.pinFolder).filePath(name);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    files::PrivateFolder folder = files::PrivateFolder::open(m_deps.pinFolder, files::PrivateFolder::Use::writing,
                                                             lcStudioFiles());
    // The PNG is encoded in memory first, so a failed encoding writes no file. Mode 0600 lets the
    // owner alone read and write the copy.
    if (!QImageWriter(&buffer, "png").write(picture) || !folder || !folder.write(name, png, 0600)) {
        // The editor opens all the same; its file then does not exist.
        qCDebug(lcStudioFiles) << "the pinned picture's copy could not be written:" << folder.error();
        return path;
    }
    // Remembered just when the file was written, so dropTemporaryCopy() does not go after a file
    // that was never made.
    m_temporaryCopy = path;
    return path;
}

ScreenshotEditorWindowController::OpenResult ScreenshotEditorWindowController::open(QImage picture, const QString& file, const QString& title,
                                            std::function<void(const QImage&)> onUpdate)
{
    // Edits are settled before anything changes, so keepEarlierEditing leaves the old editor and
    // its temporary copy as they were.
    if (ScreenshotEditorState* current = state(); current && current->hasUnsavedEdits()) {
        const QString name = editingName(*current);
        // The window may be minimised or behind others; it comes forward so the question appears
        // over the editing it is about.
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        qCDebug(lcStudio) << "studio asks to discard the edits of" << name;
        const bool discard = m_deps.dismissGuard.whileModal([&] { return m_deps.confirmDiscard(m_window.get(), name); });
        qCDebug(lcStudio) << (discard ? "studio edits discarded" : "studio edits kept");
        if (!discard)
            return OpenResult::keptEarlierEditing;
    }
    // Must come before writePinCopy(): m_temporaryCopy holds one path, and dropping afterwards
    // would delete the new copy and forget the old one.
    dropTemporaryCopy();
    QString originalURL = file;
    if (onUpdate)
        originalURL = writePinCopy(picture).value_or(QString());

    ScreenshotEditorState::Opening opening;
    opening.originalURL = originalURL;
    opening.baseImage = std::move(picture);
    // The guarded pointer makes a late call harmless once the controller is gone.
    opening.onClose = [self = QPointer<ScreenshotEditorWindowController>(this)] {
        if (self)
            self->close();
    };
    opening.onUpdatePinnedImage = std::move(onUpdate);
    ScreenshotEditorState::Services services;
    // Without a sampler pickColor stays empty, and canSampleColors() then answers false.
    if (ColorSampler* sampler = m_deps.colorSampler)
        services.pickColor = [sampler](std::function<void(ColorPick)> done) { sampler->pick(std::move(done)); };
    // The clipboard is held by its address, so it must outlive the editor.
    services.copyText = [clipboard = &m_deps.clipboard](const QString& text) {
        ClipboardWrite write;
        write.plainText = text;
        clipboard->write(write);
    };
    services.openURL = m_deps.openURL;
    auto state = std::make_unique<ScreenshotEditorState>(std::move(opening), std::move(services));
    // setActions() throws when an action is missing; at this point the old editor is still in the
    // window. The actions may keep the reference to the state, as moving the unique_ptr into the
    // view does not move the state.
    state->setActions(m_deps.makeActions(*state));

    makeWindow();
    // dropEditor() uses m_window, so makeWindow() goes first. The empty callback means editorGone
    // is not reported when one editor merely replaces another.
    dropEditor({});
    auto* editor = new ScreenshotEditorView(std::move(state));
    m_editor = editor;
    m_window->layout()->addWidget(new QuorvelThemedRoot(m_deps.colorScheme, editor, m_window.get()));
    m_window->setWindowTitle(title);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
    qCDebug(lcStudio).nospace() << "studio shown: " << editor->state().baseImage().width() << "x"
                                << editor->state().baseImage().height();
    return OpenResult::opened;
}

void ScreenshotEditorWindowController::close()
{
    // Hiding a shown window sends the hide event that runs putAway(); on a hidden one this does
    // nothing.
    if (m_window)
        m_window->hide();
}

QString ScreenshotEditorWindowController::editingName(const ScreenshotEditorState& state)
{
    // The copy of a pinned picture has a random file name that would tell the user nothing, so a
    // phrase stands in; /tmp/shot.png gives shot.png.
    return state.isPinnedPicture() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the pinned picture"))
                                   : QFileInfo(state.originalURL()).fileName();
}

bool ScreenshotEditorWindowController::mayClose()
{
    ScreenshotEditorState* current = state();
    if (!current || !current->hasUnsavedEdits())
        return true;
    const QString name = editingName(*current);
    qCDebug(lcStudio) << "studio asks what becomes of the edits of" << name;
    // The answer decides whether the close event goes on: discard lets it, cancel stops it.
    const CloseAnswer answer = m_deps.dismissGuard.whileModal([&] { return m_deps.confirmClose(m_window.get(), name); });
    switch (answer) {
    case CloseAnswer::discard:
        qCDebug(lcStudio) << "studio closes: edits discarded";
        return true;
    case CloseAnswer::cancel:
        qCDebug(lcStudio) << "studio stays open";
        return false;
    case CloseAnswer::save:
        saveThenClose(*current);
        // Saving stops this close too, because the save may still be running; saveThenClose()
        // hides the window later.
        return false;
    }
    return false;
}

void ScreenshotEditorWindowController::saveThenClose(ScreenshotEditorState& state)
{
    if (!state.actions().save)
        return;
    qCDebug(lcStudio) << "studio saves before closing";
    state.actions().save();
    if (!state.isSaving())
        return; // the save did not begin (the user kept the file as it was): the editing stays open
    // The user may open another picture while the save runs, which deletes this state, so it is
    // watched through a guarded pointer.
    QPointer<ScreenshotEditorState> saving(&state);
    // The handler must disconnect itself, but its handle exists only after connect() returns; the
    // shared holder lets it read the handle later.
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting = connect(&state, &ScreenshotEditorState::changed, this, [this, saving, waiting] {
        // changed() also comes for other reasons, so the handler waits until saving is over.
        // markSaved() must have run by then, or the edits still look unsaved and the window stays.
        // An edit made during the save keeps it open as well.
        if (!saving || saving->isSaving())
            return;
        // One outcome is enough: left connected, a later save in a window that stayed open would
        // close it unasked.
        disconnect(*waiting);
        // A failed save says why in its toast and keeps the window.
        if (saving.data() == this->state() && !saving->hasUnsavedEdits()) {
            qCDebug(lcStudio) << "studio closes: edits saved";
            close();
        }
    });
}

void ScreenshotEditorWindowController::dropEditor(std::function<void()> gone)
{
    // Cleared first, so state() answers null from here on although the old view is deleted later.
    m_editor = nullptr;
    // takeAt() hands over the layout item but not its widget, so the two are deleted separately
    // below.
    QLayoutItem* old = m_window->layout()->takeAt(0);
    if (!old)
        return;
    if (QWidget* before = old->widget()) {
        before->hide();
        // destroyed() is sent while the widget is still being taken apart; the zero timer runs the
        // callback from the event loop, after that has finished. With the controller as context,
        // it does not run once the controller is gone.
        if (gone)
            connect(before, &QObject::destroyed, this, [this, gone = std::move(gone)] { QTimer::singleShot(0, this, gone); });
        // The call can come from inside the old editor, as when its own button closes the window,
        // so it must not be deleted on the spot.
        before->deleteLater();
    }
    delete old;
}

void ScreenshotEditorWindowController::putAway()
{
    dropTemporaryCopy();
    // The window and its place stay; just the editor goes, and editorGone is told once it is
    // really deleted.
    dropEditor(m_deps.editorGone);
    qCDebug(lcStudio) << "studio put away";
}

void ScreenshotEditorWindowController::dropTemporaryCopy()
{
    // Empty for a picture file, whose original is never removed here, and after an earlier call,
    // so calling twice does no harm.
    if (m_temporaryCopy.isEmpty())
        return;
    const QFileInfo copy(m_temporaryCopy);
    files::PrivateFolder folder =
        files::PrivateFolder::open(copy.path(), files::PrivateFolder::Use::reading, lcStudioFiles());
    if (folder)
        folder.remove(copy.fileName());
    // Forgotten even when the folder would not open; a copy left behind still has the name that
    // sweepPinFolder() looks for at a later start.
    m_temporaryCopy.clear();
}

} // namespace quorvel
