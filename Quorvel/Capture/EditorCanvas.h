#pragma once

#include "Quorvel/Capture/CanvasGeometry.h"

#include <QPointF>
#include <QWidget>

namespace quorvel {

class EditorPreviewRenderer;
class EditorSelectionBar;
class EditorTextCard;
class ScreenshotEditorState;

// The Studio's canvas: the preview (the picture with its notes and frame, as
// the preview renderer last drew it) fitted into the space the window gives
// it, and over it what only the screen shows: the selected note's dashed
// outline and its action bar, the shape being drawn, the ruler, and the text
// card while a note is typed. Drags go to the editor's state, which turns
// them into notes or moves; the canvas itself never draws a committed note.
//
// Until the preview of the current picture is ready (just after opening or
// a turn), the plain picture is shown in its place, never a blank canvas.
class EditorCanvas : public QWidget {
    Q_OBJECT
public:
    EditorCanvas(ScreenshotEditorState& state, EditorPreviewRenderer& preview, QWidget* parent = nullptr);

    CanvasGeometry canvasGeometry() const;
    // How large the preview is drawn, compared with the picture and its frame:
    // the size it shows at on this screen.
    double previewScale() const;
    EditorSelectionBar* selectionBar() const { return m_bar; }
    EditorTextCard* textCard() const { return m_card; }

    QSize sizeHint() const override { return QSize(640, 420); }

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stateChanged();
    void placeFloatingParts();

    ScreenshotEditorState& m_state;
    EditorPreviewRenderer& m_preview;
    EditorSelectionBar* m_bar;
    EditorTextCard* m_card;
    std::optional<QPointF> m_pressedAt;
    bool m_wasEnteringText = false;
};

} // namespace quorvel
