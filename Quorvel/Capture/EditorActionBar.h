#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace quorvel {

class ScreenshotEditorState;

// The Studio's bottom row: the picture's size at the left end; the actions
// that hand the edited picture on (save, copy, pin) add their buttons at the
// right end through actionsLayout().
class EditorActionBar : public QWidget {
    Q_OBJECT
public:
    explicit EditorActionBar(ScreenshotEditorState& state, QWidget* parent = nullptr);

    QLabel* sizeReadout() const { return m_size; }
    // The row after the flexible space, for the action buttons.
    QHBoxLayout* actionsLayout() const { return m_actions; }

private:
    void refresh();

    ScreenshotEditorState& m_state;
    QLabel* m_size = nullptr;
    QHBoxLayout* m_actions = nullptr;
};

} // namespace quorvel
