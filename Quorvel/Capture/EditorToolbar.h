#pragma once

#include "QuorvelKit/Capture/AnnotationTool.h"

#include <QHash>
#include <QList>
#include <QWidget>

namespace quorvel {

class BeautifierPopover;
class ScreenshotEditorState;
class StudioButton;

// The Studio's first row: the fourteen tools in four groups with the colour
// sampler beside the ruler, the smart actions (redaction, text, codes) and
// the beautifier's popover, the quarter turn, and at the right end undo,
// redo and clear all. Every control only reads the editor's state and calls
// its operations; the row is brought up to date whenever the state changes.
class EditorToolbar : public QWidget {
    Q_OBJECT
public:
    explicit EditorToolbar(ScreenshotEditorState& state, QWidget* parent = nullptr);
    ~EditorToolbar() override;

    StudioButton* toolButton(AnnotationTool tool) const { return m_tools.value(int(tool)); }
    StudioButton* samplerButton() const { return m_sampler; }
    StudioButton* redactButton() const { return m_redact; }
    StudioButton* textButton() const { return m_text; }
    StudioButton* scanButton() const { return m_scan; }
    StudioButton* beautifierButton() const { return m_beautifier; }
    StudioButton* rotateButton() const { return m_rotate; }
    StudioButton* undoButton() const { return m_undo; }
    StudioButton* redoButton() const { return m_redo; }
    StudioButton* clearButton() const { return m_clear; }
    BeautifierPopover* beautifierPopover() const { return m_popover; }
    // Opens the beautifier's popover, or closes it when it is open.
    void toggleBeautifier();

private:
    void refresh();

    ScreenshotEditorState& m_state;
    // What the row showed when it was last brought up to date.
    QList<int> m_shown;
    QHash<int, StudioButton*> m_tools;
    StudioButton* m_sampler = nullptr;
    StudioButton* m_redact = nullptr;
    StudioButton* m_text = nullptr;
    StudioButton* m_scan = nullptr;
    StudioButton* m_beautifier = nullptr;
    StudioButton* m_rotate = nullptr;
    StudioButton* m_undo = nullptr;
    StudioButton* m_redo = nullptr;
    StudioButton* m_clear = nullptr;
    BeautifierPopover* m_popover = nullptr;
};

} // namespace quorvel
