/*
 * Holds the state behind one screenshot editor: the picture, the notes on it, the selection, the
 * tool settings, the drag in progress, the text being typed and the passing message. Recorded
 * edits to notes and picture go through m_history, which works on m_notes and hands pictures back
 * through setPicture; both then report through signals. Drag calls arrive in view coordinates and
 * are turned into image coordinates with the geometry given. A drag ends as a moved note, a new
 * note or an open text entry. The selection is only an id, looked up again at each use, because
 * undo can remove its note.
 */
#include "Quorvel/Capture/ScreenshotEditorState.h"

#include "Quorvel/Capture/CanvasTool.h"
#include "Quorvel/Capture/EditorHistory.h"

#include "QuorvelKit/Capture/AnnotationUndoManager.h"
#include "QuorvelKit/Capture/ScreenshotCanvasRenderer.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QLineF>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcStudio, "quorvel.app.studio")

namespace quorvel {
namespace {

// Limits a colour channel to 0..1: 1.2 becomes 1 and -0.1 becomes 0. NaN fails the comparison and
// also gives 0.
double unit(double value)
{
    return value > 0 ? std::min(value, 1.0) : 0.0;
}

} // namespace

// m_baseImage is initialised from m_opening, so m_opening has to stay declared before it.
ScreenshotEditorState::ScreenshotEditorState(Opening opening, Services services, QObject* parent)
    : QObject(parent), m_opening(std::move(opening)), m_services(std::move(services)),
      m_baseImage(m_opening.baseImage), m_notes(std::make_unique<AnnotationUndoManager>())
{
    m_opening.baseImage = QImage(); // kept once, in m_baseImage
    // The object passed as context cancels the timer when it is destroyed. A scheduler supplied by
    // the caller has to do the same, since showToast hands it work that captures a bare this.
    if (!m_services.schedule)
        m_services.schedule = [](int ms, QObject* context, std::function<void()> work) {
            QTimer::singleShot(ms, context, std::move(work));
        };
    // The history keeps working on *m_notes, so the notes are created first. It reads the current
    // picture through the first callback and puts another one in place through the second.
    m_history = std::make_unique<EditorHistory>(
        *m_notes, [this] { return m_baseImage; }, [this](const QImage& picture) { setPicture(picture); });
    connect(m_notes.get(), &AnnotationUndoManager::itemsChanged, this, [this] {
        qCDebug(lcStudio) << "studio notes:" << m_notes->items().size();
        emit notesChanged();
        emit changed();
    });
    // Undo and redo can become available without the notes changing, so this is passed on as a
    // general change.
    connect(m_history.get(), &EditorHistory::availabilityChanged, this, &ScreenshotEditorState::changed);
}

// Defined here, where the types held by the unique_ptr members are complete and can be deleted.
ScreenshotEditorState::~ScreenshotEditorState() = default;

// Gives a single transparent pixel when there is no picture, so that callers need no null check.
// The fill is needed because a new QImage starts with uninitialised pixels.
QImage ScreenshotEditorState::baseCGImage() const
{
    if (!m_baseImage.isNull())
        return m_baseImage;
    QImage blank(1, 1, QImage::Format_RGBA8888_Premultiplied);
    blank.fill(Qt::transparent);
    return blank;
}

// Runs as the history's callback and is not itself an undo step. The generation rises on every
// call, even for an identical picture, so a holder of an older number can tell that the picture
// was set again.
void ScreenshotEditorState::setPicture(const QImage& picture)
{
    m_baseImage = picture;
    ++m_pictureGeneration;
    qCDebug(lcStudio).nospace() << "studio picture: " << picture.width() << "x" << picture.height();
    emit pictureChanged();
    emit changed();
}

// Goes to the history instead of assigning m_baseImage, which is written by the callback set up in
// the constructor.
void ScreenshotEditorState::replacePicture(const QImage& picture)
{
    m_history->replacePicture(picture);
}

bool ScreenshotEditorState::hasUnsavedEdits() const
{
    return !m_history->isClean();
}

int ScreenshotEditorState::historyPosition() const
{
    return m_history->position();
}

// Takes a position instead of assuming the present one, so a caller can note historyPosition()
// when a save starts and mark that point even if edits followed.
void ScreenshotEditorState::markSaved(int position)
{
    m_history->markSaved(position);
}

// This is the live list. Copy it before changing notes if the earlier contents are still needed,
// as the drag code does for its snapshot.
const QList<AnnotationItem>& ScreenshotEditorState::notes() const
{
    return m_notes->items();
}

bool ScreenshotEditorState::canUndo() const
{
    return m_history->canUndo();
}

bool ScreenshotEditorState::canRedo() const
{
    return m_history->canRedo();
}

// Leaves m_selected alone, so it may name a note that the undo removed; selectedNote() then
// returns none.
void ScreenshotEditorState::undo()
{
    if (!canUndo())
        return;
    qCDebug(lcStudio) << "studio undo";
    m_history->undo();
}

void ScreenshotEditorState::redo()
{
    if (!canRedo())
        return;
    qCDebug(lcStudio) << "studio redo";
    m_history->redo();
}

// Returns a copy. Changing it has no effect until it is passed to m_history->update, which is how
// recolouring, font size and text edits work.
std::optional<AnnotationItem> ScreenshotEditorState::note(const QUuid& id) const
{
    for (const AnnotationItem& item : notes())
        if (item.id == id)
            return item;
    return std::nullopt;
}

// Like the other setters here, it is silent when the value is unchanged, so a control may write
// back what it was just told without starting a signal loop.
void ScreenshotEditorState::chooseTool(AnnotationTool tool)
{
    if (tool == m_activeTool)
        return;
    m_activeTool = tool;
    qCDebug(lcStudio) << "studio tool:" << rawValue(tool);
    emit changed();
}

void ScreenshotEditorState::setActiveColor(const AnnotationColor& color)
{
    if (color == m_activeColor)
        return;
    m_activeColor = color;
    emit changed();
}

void ScreenshotEditorState::setStrokeWidth(AnnotationStrokeWidth width)
{
    if (width == m_strokeWidth)
        return;
    m_strokeWidth = width;
    emit changed();
}

void ScreenshotEditorState::setShapeFilled(bool filled)
{
    if (filled == m_shapeFilled)
        return;
    m_shapeFilled = filled;
    emit changed();
}

// Does not pass through the history, so a change here adds no undo step.
void ScreenshotEditorState::setBeautifierConfig(const CanvasBeautifierConfig& config)
{
    if (config == m_beautifier)
        return;
    m_beautifier = config;
    emit beautifierChanged();
    emit changed();
}

// Also restarts the step numbers, so the next numbered note is 1 again.
void ScreenshotEditorState::clearAllAnnotations()
{
    m_history->clear();
    m_nextStepNumber = 1;
    m_rulerStart.reset();
    m_rulerEnd.reset();
    emit changed();
}

void ScreenshotEditorState::rotateClockwise()
{
    if (m_baseImage.isNull()) {
        showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not read image pixels")));
        return;
    }
    const std::optional<QImage> turned = ScreenshotCanvasRenderer::rotate90Degrees(m_baseImage, true);
    if (!turned) {
        showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rotation failed")));
        return;
    }
    // The size before the turn is what the notes' coordinates refer to, so it is read before the
    // history swaps the picture. For an 800x600 picture the notes are turned with 800 and 600,
    // although the result is 600x800.
    const double width = m_baseImage.width();
    const double height = m_baseImage.height();
    QList<AnnotationItem> turnedNotes;
    turnedNotes.reserve(notes().size());
    for (const AnnotationItem& item : notes())
        turnedNotes.append(ScreenshotCanvasRenderer::rotateAnnotation90Degrees(item, width, height, true));
    // Picture and notes are handed over together, so that they belong to one step and cannot be
    // undone apart. The ruler is held in view coordinates and is not turned with them, so it is
    // dropped.
    m_history->turn(*turned, turnedNotes);
    m_rulerStart.reset();
    m_rulerEnd.reset();
    showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rotated 90° Clockwise")));
    emit changed();
}

void ScreenshotEditorState::openColorSampler()
{
    if (!m_services.pickColor)
        return;
    // The pick may finish after the editor has been destroyed; the QPointer is then null and the
    // result is ignored.
    QPointer<ScreenshotEditorState> self(this);
    m_services.pickColor([self](ColorPick pick) {
        if (self)
            self->applySampledColor(pick);
    });
}

// A failure is shown as a message. No colour and no failure, or an invalid colour, changes
// nothing. A good colour becomes both the sampled and the active one.
void ScreenshotEditorState::applySampledColor(const ColorPick& pick)
{
    if (pick.failure) {
        showToast(*pick.failure);
        return;
    }
    if (!pick.color || !pick.color->isValid())
        return;
    // The picked colour may be in another model, such as HSV, so it is converted before its
    // channels are read.
    const QColor rgb = pick.color->toRgb();
    const AnnotationColor color(unit(rgb.redF()), unit(rgb.greenF()), unit(rgb.blueF()), unit(rgb.alphaF()));
    m_sampledColor = color;
    m_activeColor = color;
    const QString hex = color.hexString();
    if (m_services.copyText)
        m_services.copyText(hex);
    showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sampled & Copied %@"), {hex}));
    emit changed();
}

void ScreenshotEditorState::copySampledColorHex(const AnnotationColor& color)
{
    const QString hex = color.hexString();
    if (m_services.copyText)
        m_services.copyText(hex);
    showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied %@!"), {hex}));
}

// Searches from the end of the list, so where notes overlap the one added last wins. The box is
// widened by hitSlop on each side, in image pixels, which also lets a perfectly flat line with a
// box of no height be hit.
std::optional<AnnotationItem> ScreenshotEditorState::hitTestAnnotation(QPointF imagePoint) const
{
    const QList<AnnotationItem>& items = notes();
    for (auto it = items.crbegin(); it != items.crend(); ++it)
        if (it->boundingBox().adjusted(-hitSlop, -hitSlop, hitSlop, hitSlop).contains(imagePoint))
            return *it;
    return std::nullopt;
}

void ScreenshotEditorState::handleDragChanged(QPointF location, QPointF startLocation, const CanvasGeometry& geometry)
{
    // Positions outside the picture are ignored, so the drag keeps the last position that was
    // inside.
    if (m_enteringText || !geometry.displayRect.contains(location))
        return;
    const QPointF startImage = geometry.imagePoint(startLocation);
    const QPointF currentImage = geometry.imagePoint(location);
    // The ruler keeps its own two points in view coordinates and returns before any drag state is
    // set, so measuring never picks up a note.
    if (m_activeTool == AnnotationTool::ruler) {
        if (!m_rulerStart)
            m_rulerStart = location;
        m_rulerEnd = location;
        emit changed();
        return;
    }
    // An empty m_dragStart marks the first accepted move of a drag. The hit test runs only then
    // and uses the press position, so passing over other notes later does not switch to them.
    if (!m_dragStart) {
        m_dragStart = location;
        m_activePoints = {location};
        if (const std::optional<AnnotationItem> hit = hitTestAnnotation(startImage)) {
            // Whatever the tool, a press on a note picks it up.
            m_selected = hit->id;
            m_draggingAnnotation = true;
            m_dragAnnotationStartImage = startImage;
            m_dragAnnotationOriginal = hit;
            m_dragPreSnapshot = notes();
        } else if (m_activeTool == AnnotationTool::select) {
            m_selected.reset();
        }
    }
    m_dragCurrent = location;
    // With a note at x = 10 and the pointer first 3 and then 7 away from the press, the note goes
    // to 13 and then 17; adding each offset to the current place would give 20. The silent updates
    // are why the list was saved at the press: commitMove needs it to record the whole drag as one
    // step.
    if (m_draggingAnnotation && m_dragAnnotationOriginal) {
        // Always from where the note was, so nothing accumulates; no step yet.
        m_notes->updateSilently(m_dragAnnotationOriginal->shifted(currentImage - m_dragAnnotationStartImage));
        emit changed();
        return;
    }
    // Other tools keep just the first point in m_activePoints and rely on the start and end of the
    // drag.
    if (CanvasTool::of(m_activeTool).recordsPoints())
        m_activePoints.append(location);
    emit changed();
}

void ScreenshotEditorState::handleDragEnded(QPointF location, QPointF startLocation, const CanvasGeometry& geometry)
{
    if (m_enteringText)
        return;
    // Written as a negation so that a NaN size is treated like an empty one. Without an area, view
    // positions have no meaningful place in the image.
    if (!(geometry.displayRect.width() > 0 && geometry.displayRect.height() > 0)) {
        resetDragState();
        return;
    }
    const QPointF startImage = geometry.imagePoint(startLocation);
    const QPointF endImage = geometry.imagePoint(location);
    if (m_draggingAnnotation) {
        // The distance is in image pixels. A press that hardly moves is a plain selection and must
        // not leave an undo step.
        if (QLineF(endImage, m_dragAnnotationStartImage).length() > smallestMove)
            m_history->commitMove(m_dragPreSnapshot);
        m_dragPreSnapshot.clear();
        resetDragState();
        return;
    }
    const CanvasTool& tool = CanvasTool::of(m_activeTool);
    // The drag state goes first, so that no unfinished drag remains behind the text entry, which
    // opens where the pointer was released.
    if (tool.opensTextEntry()) {
        resetDragState();
        openTextEntryAt(location, endImage);
        return;
    }
    ToolDrag drag;
    drag.start = startImage;
    drag.end = endImage;
    // The points were collected in view coordinates and are converted here, with the geometry at
    // release.
    for (const QPointF& point : std::as_const(m_activePoints))
        drag.points.append(geometry.imagePoint(point));
    drag.color = m_activeColor;
    drag.strokeWidth = rawValue(m_strokeWidth);
    drag.filled = m_shapeFilled;
    drag.stepNumber = m_nextStepNumber;
    // A tool may decline the drag, and then nothing is added. The step number advances only for a
    // note that was made: with 3 next, a declined drag leaves 3, while a finished one is numbered
    // 3 and leaves 4.
    if (std::optional<AnnotationItem> item = tool.finish(drag)) {
        item->id = QUuid::createUuid();
        m_history->add(*item);
        m_selected = item->id;
        if (tool.usesStepNumber())
            ++m_nextStepNumber;
    }
    resetDragState();
}

// Keeps m_selected, so a note stays selected after it was moved or drawn.
void ScreenshotEditorState::resetDragState()
{
    m_dragStart.reset();
    m_dragCurrent.reset();
    m_activePoints.clear();
    m_draggingAnnotation = false;
    m_dragAnnotationOriginal.reset();
    emit changed();
}

std::optional<AnnotationItem> ScreenshotEditorState::selectedNote() const
{
    return m_selected ? note(*m_selected) : std::nullopt;
}

void ScreenshotEditorState::deleteSelectedAnnotation()
{
    if (m_selected)
        deleteAnnotation(*m_selected);
}

void ScreenshotEditorState::deleteAnnotation(const QUuid& id)
{
    // A selection whose note is gone (undone) only clears: nothing was deleted.
    const bool present = note(id).has_value();
    // Whether the note exists has to be looked up before this call, as afterwards it would always
    // seem missing.
    m_history->remove(id);
    m_selected.reset();
    if (present)
        showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Note deleted")));
    emit changed();
}

// Copies the note as it is now, since the caller's item may be out of date, and falls back to that
// item if the note is gone. The copy needs an id of its own because notes are found by id.
void ScreenshotEditorState::duplicateAnnotation(const AnnotationItem& item)
{
    AnnotationItem copy = note(item.id).value_or(item).shifted(duplicateOffset);
    copy.id = QUuid::createUuid();
    m_history->add(copy);
    m_selected = copy.id;
    emit changed();
}

// Starts from the current note, so that only the colour changes and an outdated item cannot bring
// back old text or position. If the note is gone, the colour still becomes active.
void ScreenshotEditorState::recolor(const AnnotationItem& item, const AnnotationColor& color)
{
    if (std::optional<AnnotationItem> current = note(item.id)) {
        current->color = color;
        m_history->update(*current);
    }
    m_activeColor = color;
    emit changed();
}

void ScreenshotEditorState::stepFontSize(const AnnotationItem& item, double delta)
{
    std::optional<AnnotationItem> current = note(item.id);
    if (!current)
        return;
    current->fontSize = std::clamp(current->fontSize + delta, smallestFontSize, largestFontSize);
    m_history->update(*current); // a step at a bound still counts, with the value unchanged
}

void ScreenshotEditorState::decreaseFontSize(const AnnotationItem& item)
{
    stepFontSize(item, -fontSizeStep);
}

void ScreenshotEditorState::increaseFontSize(const AnnotationItem& item)
{
    stepFontSize(item, fontSizeStep);
}

void ScreenshotEditorState::setTextInputBuffer(const QString& text)
{
    if (text == m_textBuffer)
        return;
    m_textBuffer = text;
    emit changed();
}

// Clearing m_editing is what makes the commit create a new note. The view point places the input
// on screen and the image point places the note. The font size is left as it was, so it can carry
// over from the last note edited.
void ScreenshotEditorState::openTextEntryAt(QPointF screenPoint, QPointF imagePoint)
{
    m_textPlacementScreen = screenPoint;
    m_textPlacementImage = imagePoint;
    m_textBuffer.clear();
    m_editing.reset();
    m_enteringText = true;
    qCDebug(lcStudio) << "studio text entry opened";
    emit changed();
}

// Loads the note's text, colour and size into the shared entry state, so the active colour changes
// too. Only the id is kept, and the note is looked up again at commit.
void ScreenshotEditorState::beginEditingText(const AnnotationItem& note, const CanvasGeometry& geometry)
{
    m_editing = note.id;
    m_selected = note.id;
    m_textBuffer = note.text;
    m_activeColor = note.color;
    m_textFontSize = note.fontSize;
    m_textPlacementImage = note.rect.topLeft();
    m_textPlacementScreen = geometry.viewPoint(m_textPlacementImage);
    m_enteringText = true;
    qCDebug(lcStudio) << "studio text entry opened";
    emit changed();
}

// Leaves the buffer as it is; both ways of opening an entry overwrite it.
void ScreenshotEditorState::closeTextEntry()
{
    if (m_enteringText)
        qCDebug(lcStudio) << "studio text entry closed";
    m_enteringText = false;
    m_editing.reset();
    emit changed();
}

void ScreenshotEditorState::commitTextEntry()
{
    const QString text = m_textBuffer.trimmed();
    // Blank text closes the entry without a step, so emptying an existing note leaves it unchanged
    // instead of deleting it.
    if (text.isEmpty()) {
        closeTextEntry();
        return;
    }
    // Has to come before closeTextEntry, which clears m_editing.
    std::optional<AnnotationItem> edited = m_editing ? note(*m_editing) : std::nullopt;
    if (edited) {
        edited->text = text;
        edited->color = m_activeColor;
        edited->fontSize = m_textFontSize;
        m_history->update(*edited);
        m_selected = edited->id;
        showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Note updated")));
    } else {
        // A new note, also when the one being edited was removed meanwhile.
        AnnotationItem item = CanvasTool::blankItem(AnnotationTool::text);
        item.rect = QRectF(m_textPlacementImage, newNoteSize);
        item.color = m_activeColor;
        item.strokeWidth = 4;
        item.text = text;
        item.fontSize = m_textFontSize;
        m_history->add(item);
        m_selected = item.id;
        // Back to the select tool, so that the next press on an empty spot does not open another
        // text entry.
        m_activeTool = AnnotationTool::select;
    }
    m_textBuffer.clear();
    closeTextEntry();
}

void ScreenshotEditorState::cancelTextEntry()
{
    closeTextEntry();
}

void ScreenshotEditorState::showToast(const QString& text)
{
    m_toast = text;
    m_toastIsProgress = false;
    qCDebug(lcStudio) << "studio toast:" << text;
    emit toastChanged();
    // Each toast has its own clear, which removes whatever shows by then
    // (unless that is work in progress, which its outcome replaces).
    m_services.schedule(toastMs, this, [this] {
        if (!m_toast || m_toastIsProgress)
            return;
        m_toast.reset();
        emit toastChanged();
    });
}

// Sets no timer, and timers of earlier toasts skip it, so it stays until showToast or another
// progress text replaces it.
void ScreenshotEditorState::showProgress(const QString& text)
{
    m_toast = text;
    m_toastIsProgress = true;
    qCDebug(lcStudio) << "studio toast:" << text;
    emit toastChanged();
}

void ScreenshotEditorState::setRedacting(bool busy)
{
    if (busy == m_redacting)
        return;
    m_redacting = busy;
    emit changed();
}

void ScreenshotEditorState::setScanningOCR(bool busy)
{
    if (busy == m_scanningOCR)
        return;
    m_scanningOCR = busy;
    emit changed();
}

void ScreenshotEditorState::setScanningCodes(bool busy)
{
    if (busy == m_scanningCodes)
        return;
    m_scanningCodes = busy;
    emit changed();
}

void ScreenshotEditorState::setSaving(bool busy)
{
    if (busy == m_saving)
        return;
    m_saving = busy;
    emit changed();
}

// Reports a change even for the same path, as saving again to one file is news too.
void ScreenshotEditorState::setSavedURL(const QString& file)
{
    m_savedURL = file;
    emit changed();
}

// The code is stored before the signal, so that a receiver can read it at once.
void ScreenshotEditorState::presentBarcode(const BarcodeResult& code)
{
    m_barcode = code;
    emit barcodeDetected();
}

void ScreenshotEditorState::copyBarcodePayload(const QString& payload)
{
    if (m_services.copyText)
        m_services.copyText(payload);
    showToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied to clipboard!")));
}

void ScreenshotEditorState::openBarcodeURL(const QUrl& url)
{
    if (m_services.openURL)
        m_services.openURL(url);
}

// Checks everything before moving, so a throw leaves the actions set earlier in place. applyToPin
// may be left out unless the picture is a pinned one.
void ScreenshotEditorState::setActions(EditorActions actions)
{
    const bool complete = actions.redact && actions.recognizeText && actions.scanCodes && actions.pinToScreen && actions.save
        && actions.copyImage && actions.revealSaved && (actions.applyToPin || !isPinnedPicture());
    if (!complete)
        throw std::logic_error("ScreenshotEditorState: an editor action was not given");
    m_actions = std::move(actions);
    m_hasActions = true;
    emit changed();
}

// Turns a wrong setup order into an immediate exception, instead of a failure when an empty action
// is first used.
void ScreenshotEditorState::requireActions() const
{
    if (!m_hasActions)
        throw std::logic_error("ScreenshotEditorState: the editor's actions are given before its views are made");
}

} // namespace quorvel
