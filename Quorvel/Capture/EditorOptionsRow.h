#pragma once

#include <QList>
#include <QWidget>

class QLabel;

namespace quorvel {

class ColorSwatchButton;
class ScreenshotEditorState;
class StudioButton;
class StudioDivider;
class SwitchToggle;
class TextChipButton;
class ToggleRow;

// The Studio's second row: the style of the next note (the nine palette
// colours, the four stroke widths, the fill switch for closed shapes) and two
// readouts, the next step number (with the step tool) and the colour last
// picked with the sampler, which a press copies as hexadecimal text.
class EditorOptionsRow : public QWidget {
    Q_OBJECT
public:
    explicit EditorOptionsRow(ScreenshotEditorState& state, QWidget* parent = nullptr);

    const QList<ColorSwatchButton*>& swatches() const { return m_swatches; }
    const QList<TextChipButton*>& widthButtons() const { return m_widths; }
    SwitchToggle* fillSwitch() const { return m_fill; }
    QLabel* stepReadout() const { return m_step; }
    StudioButton* sampledColorReadout() const { return m_sampled; }

private:
    void refresh();

    ScreenshotEditorState& m_state;
    QString m_shown; // what the row showed when it was last brought up to date
    QList<ColorSwatchButton*> m_swatches;
    QList<TextChipButton*> m_widths;
    StudioDivider* m_fillDivider = nullptr;
    ToggleRow* m_fillRow = nullptr;
    SwitchToggle* m_fill = nullptr;
    StudioDivider* m_stepDivider = nullptr;
    QLabel* m_step = nullptr;
    StudioDivider* m_sampledDivider = nullptr;
    StudioButton* m_sampled = nullptr;
};

} // namespace quorvel
