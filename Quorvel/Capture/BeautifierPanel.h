#pragma once

#include "QuorvelKit/Capture/CanvasGradientPreset.h"

#include <QFrame>
#include <QHash>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QSlider;

namespace quorvel {

class ScreenshotEditorState;
class SwitchToggle;
class TextChipButton;

// The beautifier's settings: the eight gradient presets, the padding (0 to
// 64 in steps of 8), the corner radius (0 to 24 in steps of 4) and the drop
// shadow. Every change goes to the editor's state at once, so the preview
// follows; the shadow's radius has no control and keeps its value.
class BeautifierPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int paddingStep = 8;
    static constexpr int paddingSteps = 8;
    static constexpr int cornerStep = 4;
    static constexpr int cornerSteps = 6;

    explicit BeautifierPanel(ScreenshotEditorState& state, QWidget* parent = nullptr);

    QAbstractButton* presetCell(CanvasGradientPreset preset) const { return m_cells.value(int(preset)); }
    QSlider* paddingSlider() const { return m_padding; }
    QSlider* cornerSlider() const { return m_corner; }
    SwitchToggle* shadowBox() const { return m_shadow; }
    QLabel* paddingReadout() const { return m_paddingValue; }

private:
    void refresh();

    ScreenshotEditorState& m_state;
    QHash<int, QAbstractButton*> m_cells;
    QSlider* m_padding = nullptr;
    QSlider* m_corner = nullptr;
    QLabel* m_paddingValue = nullptr;
    QLabel* m_cornerValue = nullptr;
    SwitchToggle* m_shadow = nullptr;
};

// The panel in a popover under the beautifier button; a click outside
// closes it (without reaching what was clicked).
class BeautifierPopover : public QFrame {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 260;

    BeautifierPopover(ScreenshotEditorState& state, QWidget* anchorParent);

    BeautifierPanel* panel() const { return m_panel; }
    // Shows the popover centred under `anchor`, kept on its screen.
    void showBelow(QWidget* anchor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BeautifierPanel* m_panel;
};

} // namespace quorvel
