#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace quorvel {

class ScreenshotEditorState;
class StudioButton;

// The Studio's bottom row: the picture's size and, once saved, the file it
// was saved as (a click shows it in the file manager) at the left; at the
// right "Apply to Pin" (for a pinned picture), "Pin to Screen", "Copy" and
// "Save". The state's actions are given before the bar is made (it throws
// std::logic_error otherwise); Save is disabled while a save runs.
class EditorActionBar : public QWidget {
    Q_OBJECT
public:
    explicit EditorActionBar(ScreenshotEditorState& state, QWidget* parent = nullptr);

    QLabel* sizeReadout() const { return m_size; }
    StudioButton* savedLabel() const { return m_saved; }
    StudioButton* applyButton() const { return m_apply; }
    StudioButton* pinButton() const { return m_pin; }
    StudioButton* copyButton() const { return m_copy; }
    StudioButton* saveButton() const { return m_save; }
    // The row after the flexible space, where the action buttons are.
    QHBoxLayout* actionsLayout() const { return m_actions; }

private:
    void refresh();

    ScreenshotEditorState& m_state;
    QLabel* m_size = nullptr;
    StudioButton* m_saved = nullptr;
    StudioButton* m_apply = nullptr;
    StudioButton* m_pin = nullptr;
    StudioButton* m_copy = nullptr;
    StudioButton* m_save = nullptr;
    QHBoxLayout* m_actions = nullptr;
    QList<int> m_shown;
};

} // namespace quorvel
