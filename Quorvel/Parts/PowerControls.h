#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QHBoxLayout;

namespace quorvel {

class CardLabel;
class SwitchToggle;

// The small controls of the power screen, drawn with the card colours so they
// look the same on every desktop theme.

// A button on a capsule (or a rounded plate): an optional symbol and a text in
// a tint (the primary colour when none is set) over the tint at a faint opacity.
class CapsuleButton : public QAbstractButton {
    Q_OBJECT
public:
    CapsuleButton(const QString& text, std::optional<QString> symbol = std::nullopt, QWidget* parent = nullptr);

    void setSymbol(std::optional<QString> symbol);
    const std::optional<QString>& symbol() const { return m_symbol; }
    // The text and symbol colour; none: the primary colour.
    void setTint(std::optional<QColor> tint);
    const std::optional<QColor>& tint() const { return m_tint; }
    void setFillOpacity(double opacity);
    // A plate with corners of this radius instead of a capsule, stretched to the row.
    void setCornerRadius(std::optional<double> radius);
    void setTextFont(const QFont& font);
    void setPadding(int horizontal, int vertical);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor foreground() const;

    std::optional<QString> m_symbol;
    std::optional<QColor> m_tint;
    std::optional<double> m_radius;
    double m_fillOpacity = 0.08;
    QFont m_font;
    int m_padX = 8;
    int m_padY = 3;
};

// A labelled switch: the text at the leading edge, the switch at the trailing one.
class ToggleRow : public QWidget {
    Q_OBJECT
public:
    explicit ToggleRow(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    bool isOn() const;
    // Shows the state without emitting.
    void setOn(bool on);
    SwitchToggle* toggle() const { return m_toggle; }
    // A place for a control between the text and the switch (a stepper).
    void addAccessory(QWidget* accessory);

signals:
    void switched(bool on);

private:
    CardLabel* m_label = nullptr;
    SwitchToggle* m_toggle = nullptr;
    QHBoxLayout* m_row = nullptr;
};

// A stepper without a label: a minus and a plus on one small plate.
class MiniStepper : public QWidget {
    Q_OBJECT
public:
    explicit MiniStepper(QWidget* parent = nullptr);

    QAbstractButton* minusButton() const { return m_minus; }
    QAbstractButton* plusButton() const { return m_plus; }

signals:
    // -1 for minus, +1 for plus.
    void stepped(int direction);

private:
    QAbstractButton* m_minus = nullptr;
    QAbstractButton* m_plus = nullptr;
};

// A disclosure title: a chevron that points right while collapsed and down
// while expanded, then the title. Checkable; checked means expanded.
class DisclosureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit DisclosureButton(const QString& title, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Makes a platform input (a text field, a time picker, a pop-up menu) take the
// card colours of the scheme in force, now and whenever the scheme changes.
void followCardScheme(QWidget* input);

} // namespace quorvel
