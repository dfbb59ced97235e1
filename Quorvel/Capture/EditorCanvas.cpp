/*
 * Paints the picture with its overlays, passes left-button drags to the editor state and places
 * the floating selection bar and text card. The mouse handlers change nothing on screen
 * themselves: they hand positions and the current geometry to the state, whose changed signal
 * moves the floating parts and asks for a repaint, and paintEvent then reads everything back from
 * the state. The geometry is worked out afresh from the widget's size, the picture and the padding
 * at each use, so there is no stored copy to keep up to date.
 */
#include "Quorvel/Capture/EditorCanvas.h"

#include "Quorvel/Capture/CanvasOverlays.h"
#include "Quorvel/Capture/CanvasTool.h"
#include "Quorvel/Capture/EditorPreviewRenderer.h"
#include "Quorvel/Capture/EditorSelectionBar.h"
#include "Quorvel/Capture/EditorTextCard.h"
#include "Quorvel/Capture/ScreenshotEditorState.h"

#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorvel {

// The bar gets a callback and not a geometry, so it can ask for the layout that holds at that
// moment, even after a resize.
EditorCanvas::EditorCanvas(ScreenshotEditorState& state, EditorPreviewRenderer& preview, QWidget* parent)
    : QWidget(parent), m_state(state), m_preview(preview),
      m_bar(new EditorSelectionBar(state, [this] { return canvasGeometry(); }, this)), m_card(new EditorTextCard(state, this))
{
    setObjectName(QStringLiteral("studioCanvas"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(false);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::CrossCursor);
    m_bar->hide();
    m_card->hide();
    connect(&m_state, &ScreenshotEditorState::changed, this, &EditorCanvas::stateChanged);
    connect(&m_preview, &EditorPreviewRenderer::previewChanged, this, qOverload<>(&QWidget::update));
}

CanvasGeometry EditorCanvas::canvasGeometry() const
{
    return CanvasGeometry::make(QSizeF(size()), QSizeF(m_state.baseCGImage().size()), m_state.beautifierConfig().padding);
}

void EditorCanvas::stateChanged()
{
    placeFloatingParts();
    update();
}

void EditorCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize is no state change, so the parts are moved here directly, before resized tells
    // others.
    placeFloatingParts();
    emit resized();
}

double EditorCanvas::previewScale() const
{
    const CanvasGeometry g = canvasGeometry();
    const double total = g.totalSize().width();
    // Guards the division when there is no frame or picture yet. Otherwise a frame shown 800
    // points wide at a device ratio of 2, with a total width of 3200, gives 800 × 2 / 3200 = 0.5.
    if (!(total > 0) || !(g.displayRect.width() > 0))
        return 1;
    // Drawn as large as it shows, in device pixels, never larger than the picture.
    return std::min(1.0, g.displayRect.width() * devicePixelRatioF() / total);
}

void EditorCanvas::placeFloatingParts()
{
    const CanvasGeometry g = canvasGeometry();
    const bool entering = m_state.isEnteringText();
    const std::optional<AnnotationItem> selected = m_state.selectedNote();
    // The bar and the card exclude each other: during text entry the bar stays hidden even if a
    // note is selected.
    if (selected && !entering) {
        m_bar->setNote(*selected);
        const SelectionFigure figure = SelectionFigure::make(*selected, g, QSizeF(size()));
        const QSize barSize = m_bar->sizeHint();
        m_bar->resize(barSize);
        // Centred with the bar's real size, while the figure's distance from the side edges rests
        // on an assumed half-width.
        m_bar->move((figure.barCentre - QPointF(barSize.width() / 2.0, barSize.height() / 2.0)).toPoint());
        m_bar->show();
        m_bar->raise();
    } else {
        m_bar->hide();
    }
    if (entering) {
        // This method runs at every state change and resize, so showing and raising are kept to
        // the start of an entry or a card that is not visible.
        if (!m_wasEnteringText || !m_card->isVisible()) {
            m_card->show();
            m_card->raise();
        }
        m_card->refresh();
        const QPointF centre = textCardCentre(m_state.textPlacementScreenPoint(), QSizeF(size()));
        // The height of 0 leaves the hint's height as it is; only the width has a floor.
        const QSize cardSize = m_card->sizeHint().expandedTo(QSize(EditorTextCard::cardWidth, 0));
        m_card->resize(cardSize);
        m_card->move((centre - QPointF(cardSize.width() / 2.0, cardSize.height() / 2.0)).toPoint());
    } else if (m_card->isVisible()) {
        m_card->hide();
        // Takes the keyboard focus for the canvas, since the card that was in use is now hidden.
        setFocus(Qt::OtherFocusReason);
    }
    // Has to come last, as the test above needs the value from the previous call.
    m_wasEnteringText = entering;
}

void EditorCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ViewEnvironment::theme(this).canvas);
    const CanvasGeometry g = canvasGeometry();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The preview of this very picture in this very frame when it is ready
    // (during a move, the one before it); else the plain picture where it
    // lies in the frame.
    const QImage& shown = m_preview.preview();
    const QSizeF total = g.totalSize();
    const QSize full = m_preview.previewFullSize();
    const bool current = !shown.isNull() && m_preview.previewPictureKey() == m_state.baseImage().cacheKey();
    // The preview's full size is in whole pixels while the frame's can be fractional, so a small
    // difference is let through: a frame 1000.4 wide accepts 1000 or 1001.
    if (current && std::abs(full.width() - total.width()) < 1.5 && std::abs(full.height() - total.height()) < 1.5)
        p.drawImage(g.displayRect, shown);
    else if (current && full == m_state.baseImage().size())
        p.drawImage(g.pictureRect(), shown); // the plain picture of a drawing that failed
    else if (!m_state.baseImage().isNull())
        p.drawImage(g.pictureRect(), m_state.baseImage());

    p.setRenderHint(QPainter::Antialiasing);
    if (const std::optional<AnnotationItem> selected = m_state.selectedNote(); selected && !m_state.isEnteringText())
        paintSelectionOutline(p, SelectionFigure::make(*selected, g, QSizeF(size())),
                              ViewEnvironment::colors(this).accent);
    // Moving an existing annotation is left out, as the active tool is drawing nothing new then.
    if (m_state.dragStart() && m_state.dragCurrent() && !m_state.isDraggingAnnotation()) {
        ToolPreview preview;
        preview.start = *m_state.dragStart();
        preview.current = *m_state.dragCurrent();
        preview.points = m_state.activePoints();
        preview.color = m_state.activeColor().toQColor();
        preview.strokeWidth = rawValue(m_state.strokeWidth());
        preview.stepNumber = m_state.nextStepNumber();
        // Tools may leave their pen, brush and font behind, as StampTool does.
        p.save();
        CanvasTool::of(m_state.activeTool()).paintPreview(p, preview);
        p.restore();
    }
    if (m_state.activeTool() == AnnotationTool::ruler && m_state.rulerStart() && m_state.rulerEnd())
        paintRuler(p, RulerFigure::make(*m_state.rulerStart(), *m_state.rulerEnd(), g));
}

void EditorCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // A drag with no least distance: the press is its first event.
    m_pressedAt = event->position();
    m_state.handleDragChanged(*m_pressedAt, *m_pressedAt, canvasGeometry());
}

void EditorCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // m_pressedAt is set only by a left press on this canvas, so moves that belong to no drag of
    // its own stop here.
    if (!m_pressedAt || !(event->buttons() & Qt::LeftButton))
        return;
    m_state.handleDragChanged(event->position(), *m_pressedAt, canvasGeometry());
}

void EditorCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressedAt)
        return;
    const QPointF start = *m_pressedAt;
    // Cleared before the state is told, so the drag already counts as over if that call leads back
    // into the canvas.
    m_pressedAt.reset();
    m_state.handleDragEnded(event->position(), start, canvasGeometry());
}

} // namespace quorvel
