#pragma once

#include "QuorvelWidgets/Views/CardButton.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QAbstractButton;
class QHBoxLayout;

namespace quorvel {

class SymbolView;

// The program's one confirmation dialog: a symbol, the question in bold, an
// explanation below it, optionally a longer text behind "Show Details", and a
// row of card buttons, drawn by our views in the colour scheme in force
// (inherited from the window it is raised over, or the desktop's).
//
// All texts are plain text: names of folders, files and applications come from
// the disk and are never read as markup. Return presses the default button,
// Escape and the window's close button the escape button; each button is named
// for assistive technology by its text. After exec(), clickedButton() is the
// button that answered (the escape button when the window was closed).
class ConfirmationSheet : public QDialog {
    Q_OBJECT
public:
    enum class Tone { question, warning, information };
    // How a button is drawn: a plain plate, the accent or red.
    enum class Role { cancel, accept, destructive, other };

    explicit ConfirmationSheet(QWidget* parent = nullptr);

    void setTone(Tone tone);
    Tone tone() const { return m_tone; }

    // The question, in bold; also the window's title unless one is set.
    void setQuestion(const QString& question);
    QString question() const;
    // The explanation under the question (hidden when empty).
    void setDetail(const QString& detail);
    QString detail() const;
    // A longer text shown behind a "Show Details" button (none when empty).
    void setMoreText(const QString& text);
    QString moreText() const;

    CardButton* addButton(const QString& text, Role role);
    QList<CardButton*> buttons() const { return m_buttons; }

    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return m_default; }
    void setEscapeButton(QPushButton* button);
    QPushButton* escapeButton() const { return m_escape; }
    QAbstractButton* clickedButton() const { return m_clicked; }

    QLabel* questionLabel() const { return m_questionLabel; }
    QLabel* detailLabel() const { return m_detailLabel; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

public slots:
    // Escape and the window's close button: the escape button answers.
    void reject() override;

private:
    void answer(QAbstractButton* button);
    void applyScheme();
    void toggleMore();

    Tone m_tone = Tone::question;
    SymbolView* m_symbol = nullptr;
    QLabel* m_questionLabel = nullptr;
    QLabel* m_detailLabel = nullptr;
    CardButton* m_moreButton = nullptr;
    QPlainTextEdit* m_more = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    QList<CardButton*> m_buttons;
    QPointer<QPushButton> m_default;
    QPointer<QPushButton> m_escape;
    QPointer<QAbstractButton> m_clicked;
};

} // namespace quorvel
