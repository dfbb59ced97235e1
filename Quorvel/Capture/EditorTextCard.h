#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

class ScreenshotEditorState;
class SymbolLabel;

// The floating card in which a note's text is typed: a header ("Add Note at
// Location", or "Modify Note" while an existing note is edited), the field,
// Cancel and the primary button. Return commits, Esc and Cancel drop the
// entry. The field takes the keyboard as soon as the card shows.
class EditorTextCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardWidth = 290;

    explicit EditorTextCard(ScreenshotEditorState& state, QWidget* parent = nullptr);

    // Brings the header, the field's text and the buttons up to the state.
    void refresh();
    QLineEdit* field() const { return m_field; }
    QPushButton* primaryButton() const { return m_primary; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ScreenshotEditorState& m_state;
    SymbolLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_primary = nullptr;
    bool m_editing = false;
};

} // namespace quorvel
