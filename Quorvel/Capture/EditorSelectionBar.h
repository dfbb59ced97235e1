#pragma once

#include "QuorvelKit/Capture/AnnotationItem.h"

#include <QList>
#include <QWidget>

class QLabel;
class QHBoxLayout;

namespace quorvel {

class ColorSwatchButton;
class ScreenshotEditorState;
class StudioButton;
class TextChipButton;
struct CanvasGeometry;

// The bar that floats by the selected note: a hint that the note itself is
// dragged to move it; for a text note the Edit button and the font-size
// steps; seven colours that recolour it; Duplicate and Delete. It is shown
// for one note at a time and rebuilt whenever that note or the state
// changes, so it always shows the note's current values.
class EditorSelectionBar : public QWidget {
    Q_OBJECT
public:
    EditorSelectionBar(ScreenshotEditorState& state, std::function<CanvasGeometry()> geometry, QWidget* parent = nullptr);

    // Shows the controls for `note` (a copy of the selected note).
    void setNote(const AnnotationItem& note);
    const AnnotationItem& note() const { return m_note; }

    StudioButton* editButton() const { return m_edit; }
    TextChipButton* smallerButton() const { return m_smaller; }
    TextChipButton* largerButton() const { return m_larger; }
    QLabel* fontSizeLabel() const { return m_size; }
    const QList<ColorSwatchButton*>& swatches() const { return m_swatches; }
    StudioButton* duplicateButton() const { return m_duplicate; }
    StudioButton* deleteButton() const { return m_delete; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScreenshotEditorState& m_state;
    std::function<CanvasGeometry()> m_geometry;
    AnnotationItem m_note;
    bool m_shown = false; // the controls show some note
    QList<QWidget*> m_textOnly;
    StudioButton* m_edit = nullptr;
    TextChipButton* m_smaller = nullptr;
    TextChipButton* m_larger = nullptr;
    QLabel* m_size = nullptr;
    QList<ColorSwatchButton*> m_swatches;
    StudioButton* m_duplicate = nullptr;
    StudioButton* m_delete = nullptr;
};

} // namespace quorvel
