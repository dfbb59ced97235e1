#pragma once

#include <QPushButton>

namespace quorvel {

// The push button of the cards, sheets and windows: a rounded plate that
// follows the colour scheme in force, in place of the desktop style's grey
// bevel. Plain buttons are a faint plate with the main text colour; accent
// and destructive buttons, as the cards' tinted buttons, the accent's or
// red's text on a faint plate of that hue. A plain default button (the one
// Return presses in a dialog) carries an accent rim. It stays a QPushButton, so mnemonics, default buttons and
// auto-repeat keep working as everywhere else.
class CardButton : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { plain, accent, destructive };

    explicit CardButton(const QString& text, Kind kind = Kind::plain, QWidget* parent = nullptr);
    CardButton(const QString& text, QWidget* parent);
    explicit CardButton(QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Kind m_kind = Kind::plain;
};

} // namespace quorvel
