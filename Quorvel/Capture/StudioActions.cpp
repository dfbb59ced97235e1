/*
 * Carries out what the screenshot editor's controls ask for: saving, copying, pinning, redacting,
 * and reading text or codes. Each picture action starts on the main thread, checks that there are
 * pixels, and hands a copy of the picture to a worker or a future; the result comes back to the
 * main thread, which alone touches the editor state, the clipboard and the toasts. Save, copy, pin
 * and apply flatten picture, notes and frame into one image, while the smart actions work on the
 * base picture alone. Saving and the three smart actions each hold a busy flag in the state from
 * start to result, so a second request of the same kind is ignored meanwhile. A result that
 * arrives after the editor is gone is dropped.
 */
#include "Quorvel/Capture/StudioActions.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "QuorvelKit/Capture/AnnotationUndoManager.h"
#include "QuorvelKit/Capture/OCREngine.h"
#include "QuorvelKit/Capture/ScreenshotCanvasRenderer.h"
#include "QuorvelKit/Capture/SensitiveDataRedactor.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MediaCompressionPaths.h"
#include "QuorvelKit/Platform/ClipboardSource.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSaveFile>
#include <QThreadPool>
#include <QtConcurrent>

#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcStudio)

namespace quorvel {
namespace {

// Shared by the redaction, the text reading and the code scan. The macro only marks the literal
// for translation; kit::tr() looks it up at each use.
const char* const readingText = QT_TRANSLATE_NOOP("Quorvel", "Reading text…");

// Encodes in memory, so an encoding failure is known before a target file is opened. An empty
// result counts as a failure too.
std::optional<QByteArray> flatPng(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "png").write(picture) || png.isEmpty())
        return std::nullopt;
    return png;
}

// A folder as a person reads it: the home folder as "~".
QString shownSaveFolder(const QString& folder)
{
    const QString home = QDir::homePath();
    if (folder == home)
        return QStringLiteral("~");
    // The slash keeps a sibling folder from matching: with home "/home/me", "/home/me/Pictures"
    // becomes "~/Pictures", while "/home/me2" stays whole. Cutting at home.size() leaves the slash
    // in place.
    if (folder.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + folder.mid(home.size());
    return folder;
}

// The default for confirmReplace. True only when Replace was the button clicked; leaving the
// question in another way keeps the file.
bool askToReplaceScreenshot(QWidget* window, const QString& fileName)
{
    ConfirmationSheet box(window);
    box.setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Replace the Screenshot?")));
    box.setQuestion(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Replace “%@” with the edited picture?"), {fileName}));
    box.setObjectName(QStringLiteral("replaceScreenshotQuestion"));
    box.setDetail(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The picture as it was cannot be brought back. Later saves "
                                                                 "of this editing replace it without asking.")));
    QPushButton* keep = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), ConfirmationSheet::Role::cancel);
    QPushButton* replace = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Replace")), ConfirmationSheet::Role::destructive);
    // Cancel answers both Return and Escape, so a stray key does not destroy the original.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

// What one save left behind: the file written, or the toast that says why not.
struct SaveOutcome {
    // finishSave() judges success by this field alone and looks at the failure only when it is
    // empty.
    std::optional<QString> written;
    std::optional<QString> failure;
};

// The message is built in two steps, the reason with its folder and then the whole: "Disk full" in
// "/home/me/Pictures" gives "Save failed: Disk full (folder ~/Pictures)".
SaveOutcome saveFailedIn(const QString& folder, const QString& why)
{
    return {std::nullopt, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save failed: %@"),
                                  {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ (folder %@)"), {why, shownSaveFolder(folder)})})};
}

} // namespace

// Decides from its arguments alone and never looks at the disk; the caller passes in whether the
// original exists. Without compression "/p/shot.PNG" is overwritten, and "/p/shot.jpg" leads to a
// new PNG with base name "shot" in "/p". Only an overwrite fills in `file` and can ask first; the
// other kinds carry a folder and a base name.
StudioActions::SavePlan StudioActions::planSave(const QString& originalURL, bool pinned, const SaveChoice& choice,
                                                const std::pair<QString, QString>& pinnedTarget, bool replaceConfirmed,
                                                bool fileExists)
{
    SavePlan plan;
    const QFileInfo original(originalURL);
    if (pinned) {
        // A pinned picture's copy is private and goes with the editor: its
        // save is a new file where screenshots go.
        plan.kind = choice.compress ? SavePlan::Kind::compressedCopy : SavePlan::Kind::newPng;
        plan.folder = pinnedTarget.first;
        plan.baseName = pinnedTarget.second;
        return plan;
    }
    plan.folder = original.path();
    // Only the last suffix is cut off: "shot.2.jpg" gives "shot.2".
    plan.baseName = original.completeBaseName();
    if (choice.compress) {
        // Compression is tested before the suffix, so even a PNG original gets a compressed copy
        // and is not planned for overwriting.
        plan.kind = SavePlan::Kind::compressedCopy;
    } else if (original.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) {
        plan.kind = SavePlan::Kind::overwrite;
        plan.file = originalURL;
        // Nothing is lost when the original no longer exists, so there is no question then, nor
        // once the user has agreed in this editing.
        plan.asks = fileExists && !replaceConfirmed;
    } else {
        // PNG bytes never go under another format's name: a new "name.png" beside it.
        plan.kind = SavePlan::Kind::newPng;
    }
    return plan;
}

// The state becomes the QObject parent and deletes this object with itself. m_state is a plain
// reference, so this object must not be used after the state has gone.
StudioActions::StudioActions(Dependencies dependencies, ScreenshotEditorState& state)
    : QObject(&state), m_deps(std::move(dependencies)), m_state(state)
{
    // These are called later without a check, so a missing one stops construction. The window, the
    // pinned save target and the compressed writer may be absent and are tested where they are
    // used.
    if (!m_deps.clipboard || !m_deps.ocr || !m_deps.redactor || !m_deps.pin || !m_deps.saveChoice || !m_deps.reveal)
        throw std::logic_error("StudioActions: a required dependency was not given");
    // A runner given instead may run the work anywhere, even at once: results are always posted
    // back through the event loop, so they never arrive inside the call that started them.
    if (!m_deps.runInBackground)
        m_deps.runInBackground = [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); };
    if (!m_deps.confirmReplace)
        m_deps.confirmReplace = askToReplaceScreenshot;
}

StudioActions::~StudioActions() = default;

EditorActions StudioActions::actions()
{
    // The returned functions may be copied and kept longer than this object. Each holds a guarded
    // pointer and does nothing once the object is gone.
    const auto weak = [self = QPointer<StudioActions>(this)](void (StudioActions::*action)()) {
        return std::function<void()>([self, action] {
            if (self)
                (self->*action)();
        });
    };
    EditorActions a;
    a.redact = weak(&StudioActions::startRedaction);
    a.recognizeText = weak(&StudioActions::startTextRecognition);
    a.scanCodes = weak(&StudioActions::startBarcodeScan);
    a.pinToScreen = weak(&StudioActions::pinToScreen);
    a.save = weak(&StudioActions::saveImage);
    a.copyImage = weak(&StudioActions::copyImageToClipboard);
    // For a picture that is not pinned this stays an empty function, so it must be tested before
    // it is called.
    if (m_state.isPinnedPicture())
        a.applyToPin = weak(&StudioActions::applyToPinnedImage);
    a.revealSaved = weak(&StudioActions::revealSaved);
    return a;
}

// Copies all that rendering needs, so a worker never reads m_state while the user goes on editing.
// QImage shares its pixels until one side changes them, which keeps the copy cheap.
StudioActions::Snapshot StudioActions::snapshot() const
{
    return {m_state.baseImage(), m_state.notes(), m_state.beautifierConfig()};
}

// Asked before an action sets its busy flag, so an empty picture cannot leave a flag set.
bool StudioActions::hasPixels()
{
    return !m_state.baseImage().isNull() && m_state.baseImage().width() > 0 && m_state.baseImage().height() > 0;
}

// Renders on a worker and calls `done` on the main thread, with no image when rendering fails.
// `done` is not called at all once this object is gone, so callers may capture `this` bare in it.
void StudioActions::flatten(std::function<void(std::optional<QImage>)> done)
{
    QPointer<StudioActions> self(this);
    // The capture runs snapshot() here, on the calling thread, and not in the worker.
    m_deps.runInBackground([shot = snapshot(), self, done = std::move(done)] {
        std::optional<QImage> flat = ScreenshotCanvasRenderer::render(shot.base, shot.notes, shot.frame);
        if (flat)
            flat->setDevicePixelRatio(1); // a pixel of the picture is a point wherever it goes
        // Posted to the application object because `self` may die at any moment while the worker
        // runs. The pointer is tested only on the main thread, where the object is also destroyed,
        // so it cannot vanish between the test and the call.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, done, flat] {
                if (self)
                    done(flat);
            },
            Qt::QueuedConnection);
    });
}

// ---- saving ---------------------------------------------------------------

void StudioActions::saveImage()
{
    // One save at a time: the flag set below is cleared only in finishSave().
    if (m_state.isSaving())
        return;
    if (!hasPixels()) {
        m_state.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not render image for saving")));
        return;
    }
    const SaveChoice choice = m_deps.saveChoice();
    const bool pinned = m_state.isPinnedPicture();
    const std::pair<QString, QString> pinnedTarget =
        pinned && m_deps.pinnedSaveTarget ? m_deps.pinnedSaveTarget() : std::pair<QString, QString>();
    // The confirmation given earlier in this editing is passed in, so planSave() asks for an
    // overwrite only until the first yes.
    const SavePlan plan = planSave(m_state.originalURL(), pinned, choice, pinnedTarget, m_replaceConfirmed,
                                   QFileInfo::exists(m_state.originalURL()));
    if (plan.asks) {
        const QString name = QFileInfo(plan.file).fileName();
        qCDebug(lcStudio) << "studio asks to replace" << name;
        // Asked before the saving flag and the progress toast are set, so declining leaves nothing
        // to undo.
        if (!m_deps.confirmReplace(m_deps.window ? m_deps.window() : nullptr, name)) {
            qCDebug(lcStudio) << "studio save declined";
            return;
        }
        // Kept as long as this object, which belongs to one editor state; a new editing asks
        // again.
        m_replaceConfirmed = true;
    }
    m_state.setSaving(true);
    m_state.showProgress(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saving…")));
    // What is written is the history as it stands now; edits made while it
    // is written stay unsaved.
    const int position = m_state.historyPosition();

    QPointer<StudioActions> self(this);
    // Copied out because the worker must not reach into m_deps, which goes with this object.
    const auto writeCompressed = m_deps.writeCompressed;
    // Works only on its own copies, so the file is still written when the editor closes meanwhile;
    // just the report to finishSave() is dropped then. Each branch fills in the outcome instead of
    // letting an Error escape, because finishSave() must run to end the saving state.
    m_deps.runInBackground([shot = snapshot(), plan, choice, writeCompressed, self, position] {
        SaveOutcome outcome;
        const std::optional<QImage> flat = ScreenshotCanvasRenderer::render(shot.base, shot.notes, shot.frame);
        if (!flat) {
            outcome.failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not render image for saving"));
        } else if (plan.kind == SavePlan::Kind::compressedCopy) {
            try {
                // Thrown into the handler below, so a missing writer is reported like a failed
                // write, folder included.
                if (!writeCompressed)
                    throw Error(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compressed saving is not available here.")));
                outcome.written = writeCompressed(*flat, plan.folder, plan.baseName, choice.format, choice.quality);
            } catch (const Error& error) {
                outcome = saveFailedIn(plan.folder, error.description());
            }
        } else if (const std::optional<QByteArray> png = flatPng(*flat); !png) {
            outcome.failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not encode PNG"));
        } else if (plan.kind == SavePlan::Kind::newPng) {
            try {
                // `png` was declared in the condition above and is still in scope here. The path
                // that comes back, not the planned base name, is what the user is shown.
                outcome.written = MediaCompressionPaths::writeNewFile(*png, plan.folder, plan.baseName, QStringLiteral("png"));
            } catch (const Error& error) {
                outcome = saveFailedIn(plan.folder, error.description());
            }
        } else {
            // Written whole beside it and renamed over it: a failed write leaves the file as it was.
            QSaveFile file(plan.file);
            // The checks stop at the first failure, so commit() runs only when every byte was
            // taken. Without a commit QSaveFile throws its temporary file away, and a short write
            // never replaces the original.
            if (!file.open(QIODevice::WriteOnly) || file.write(*png) != png->size() || !file.commit())
                outcome = saveFailedIn(QFileInfo(plan.file).path(), file.errorString());
            else
                outcome.written = plan.file;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, plan, outcome, position] {
                if (self)
                    self->finishSave(plan, outcome.written, outcome.failure, position);
            },
            Qt::QueuedConnection);
    });
}

// Runs on the main thread after every save, written or not. `position` is the history position
// when the save began: if it began at 3 and the user has since reached 5, 3 is marked as saved and
// the later edits still count as unsaved.
void StudioActions::finishSave(const SavePlan& plan, const std::optional<QString>& written,
                               const std::optional<QString>& failure, int position)
{
    if (written)
        m_state.markSaved(position);
    // Cleared after markSaved(), so whatever reacts to the end of saving already finds the saved
    // position recorded.
    m_state.setSaving(false);
    if (!written) {
        // The last saved file stays named.
        qCDebug(lcStudio) << "studio save failed";
        // The fallback covers an outcome that names neither a file nor a reason.
        m_state.showToast(failure.value_or(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not render image for saving"))));
        return;
    }
    // From here on revealSaved() leads to this file.
    m_state.setSavedURL(*written);
    const QString name = QFileInfo(*written).fileName();
    qCDebug(lcStudio) << "studio saved:" << name;
    m_state.showToast(plan.kind == SavePlan::Kind::overwrite
                          ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved to %@"), {name})
                          : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved as %@"), {name}));
}

void StudioActions::revealSaved()
{
    const std::optional<QString>& saved = m_state.savedURL();
    if (!saved)
        return;
    // The callback may come after this object has gone, so it holds a guarded pointer to the state
    // it reports to and not `this`.
    QPointer<ScreenshotEditorState> state(&m_state);
    m_deps.reveal(*saved, [state](const QString& failure) {
        if (state)
            state->showToast(failure);
    });
}

// ---- copy, pin, apply ------------------------------------------------------

void StudioActions::copyImageToClipboard()
{
    if (!hasPixels())
        return;
    QPointer<StudioActions> self(this);
    // Does not go through flatten() because the PNG encoding, too, is kept off the main thread.
    m_deps.runInBackground([shot = snapshot(), self] {
        std::optional<QByteArray> png;
        // A failed rendering and a failed encoding both leave `png` empty, and the clipboard then
        // keeps what it had.
        if (const std::optional<QImage> flat = ScreenshotCanvasRenderer::render(shot.base, shot.notes, shot.frame))
            png = flatPng(*flat);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, png] {
                if (!self || !png)
                    return;
                ClipboardWrite write;
                write.pngImage = *png;
                self->m_deps.clipboard->write(write);
                qCDebug(lcStudio) << "studio copied the picture";
                self->m_state.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied image to clipboard!")));
            },
            Qt::QueuedConnection);
    });
}

void StudioActions::pinToScreen()
{
    if (!hasPixels())
        return;
    // Capturing `this` bare relies on flatten() running the callback only while this object lives.
    flatten([this](std::optional<QImage> flat) {
        if (!flat)
            return;
        m_deps.pin(*flat);
        m_state.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pinned to screen!")));
    });
}

void StudioActions::applyToPinnedImage()
{
    // Without a receiver for the edited picture there is no point in rendering it.
    if (!hasPixels() || !m_state.opening().onUpdatePinnedImage)
        return;
    flatten([this](std::optional<QImage> flat) {
        if (!flat)
            return;
        // The pin gets its picture before onClose runs, since closing gives up the editing that
        // holds these callbacks.
        m_state.opening().onUpdatePinnedImage(*flat);
        m_state.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pinned image updated!")));
        if (m_state.opening().onClose)
            m_state.opening().onClose();
    });
}

// ---- the smart actions -----------------------------------------------------

void StudioActions::startRedaction()
{
    if (m_state.isRedacting())
        return;
    if (!hasPixels()) {
        m_state.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not read image pixels")));
        return;
    }
    // Both are noted before the reading starts and compared when it ends. A quarter turn makes 800
    // × 600 into 600 × 800, which the size shows; a half turn keeps the size, so the generation is
    // needed as well.
    const quint64 generation = m_state.pictureGeneration();
    const QSize size = m_state.baseImage().size();
    m_state.setRedacting(true);
    m_state.showProgress(kit::tr(readingText));
    qCDebug(lcStudio) << "studio redaction started";
    // With `this` as context the continuation runs on this object's thread, and not at all once
    // the object is destroyed.
    m_deps.redactor->redact(m_state.baseImage())
        .then(this, [this, generation, size](const SensitiveDataRedactor::Outcome<SensitiveDataRedactor::Redaction>& outcome) {
            // Cleared before the outcome is looked at, so each early return below leaves redaction
            // available again.
            m_state.setRedacting(false);
            if (outcome.failure) {
                qCDebug(lcStudio) << "studio redaction found nothing or failed";
                m_state.showToast(outcome.failure->description());
                return;
            }
            if (!outcome.value)
                return;
            // A picture turned meanwhile is not the one that was read: its
            // places would land on the wrong pixels.
            if (m_state.pictureGeneration() != generation || m_state.baseImage().size() != size) {
                qCDebug(lcStudio) << "studio redaction dropped: the picture changed";
                m_state.showToast(kit::tr(QT_TRANSLATE_NOOP(
                    "Quorvel", "The picture changed while it was read, so nothing was covered. Redact it again.")));
                return;
            }
            QImage redacted = outcome.value->image;
            // Carries over the scale of the picture being replaced: 800 pixels at ratio 2 are laid
            // out 400 wide, and at ratio 1 the redacted picture would come out twice as large.
            redacted.setDevicePixelRatio(m_state.baseImage().devicePixelRatio());
            // Replaces the base picture itself, so later saves, copies and text readings start
            // from the redacted pixels.
            m_state.replacePicture(redacted);
            qCDebug(lcStudio) << "studio redacted:" << outcome.value->matchCount;
            QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Redacted %lld sensitive regions. The file and the clipboard "
                                                                "keep the original until you save or copy."));
            // The count is put in after translation, so every translation must keep "%lld"
            // literally.
            text.replace(QLatin1String("%lld"), QString::number(outcome.value->matchCount));
            m_state.showToast(text);
        });
}

namespace {

// What a recognition on a worker gives back: its result or the engine's failure.
template <typename T>
struct Recognized {
    // Exactly one of the two is set, which is why the continuations read the failure without a
    // check when there is no value.
    std::optional<T> value;
    std::optional<OCRFailure> failure;
};

// Runs `work` on Qt's global thread pool and turns exceptions into values. An exception left in
// the future would skip the continuation, and the busy flag it clears would stay set. T is named
// by the caller; Work is deduced.
template <typename T, typename Work>
QFuture<Recognized<T>> recognizeOffMainThread(Work work)
{
    return QtConcurrent::run([work = std::move(work)]() -> Recognized<T> {
        try {
            return {work(), std::nullopt};
        } catch (const OCRFailure& failure) {
            // Caught ahead of the general handler so that the engine's failure keeps its own kind
            // and description; other standard exceptions become recognitionFailed with their
            // message.
            return {std::nullopt, failure};
        } catch (const std::exception& error) {
            return {std::nullopt, OCRFailure(OCRFailure::Kind::recognitionFailed, QString::fromUtf8(error.what()))};
        }
    });
}

} // namespace

void StudioActions::startTextRecognition()
{
    if (m_state.isScanningOCR())
        return;
    if (!hasPixels()) {
        m_state.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not read image pixels")));
        return;
    }
    m_state.setScanningOCR(true);
    m_state.showProgress(kit::tr(readingText));
    // Only the picture is read: notes and the frame are not part of it, a redaction already made is.
    const OCREngine* ocr = m_deps.ocr;
    // The picture is captured by value, so edits made during the reading do not reach the worker.
    recognizeOffMainThread<QString>([ocr, picture = m_state.baseImage()] { return ocr->recognizeText(picture); })
        .then(this, [this](const Recognized<QString>& read) {
            m_state.setScanningOCR(false);
            if (!read.value) {
                m_state.showToast(read.failure->description());
                return;
            }
            ClipboardWrite write;
            write.plainText = *read.value;
            m_deps.clipboard->write(write);
            // Only the length is logged, not the text, which may be private.
            qCDebug(lcStudio) << "studio read text:" << read.value->size() << "characters";
            m_state.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Extracted and copied text to clipboard!")));
        });
}

void StudioActions::startBarcodeScan()
{
    // Has its own flag, so a code scan and a text reading may run side by side.
    if (m_state.isScanningCodes())
        return;
    if (!hasPixels()) {
        m_state.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not read image pixels")));
        return;
    }
    m_state.setScanningCodes(true);
    m_state.showProgress(kit::tr(readingText));
    const OCREngine* ocr = m_deps.ocr;
    recognizeOffMainThread<QList<BarcodeResult>>([ocr, picture = m_state.baseImage()] { return ocr->detectBarcodes(picture); })
        .then(this, [this](const Recognized<QList<BarcodeResult>>& found) {
            // As with the text reading, the flag goes first, so a failure does not block the next
            // scan.
            m_state.setScanningCodes(false);
            if (!found.value) {
                m_state.showToast(found.failure->description());
                return;
            }
            if (found.value->isEmpty())
                return;
            qCDebug(lcStudio) << "studio found codes:" << found.value->size();
            // The engine's first; the alert takes over from the progress toast.
            m_state.showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "QR Code / Barcode Detected")));
            m_state.presentBarcode(found.value->first());
        });
}

} // namespace quorvel
