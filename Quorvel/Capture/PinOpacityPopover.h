#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QSlider;
class QAbstractButton;

namespace quorvel {

class PinViewState;
class PinnedScreenshotWindowController;

// The pin's opacity popover, under its toolbar button: "Opacity" with the
// whole percent, a slider from 10 % to 100 % in steps of 5 %, and chips for
// 20 % to 100 %. Every value goes through the controller (which shows its
// toast); closing it clears the state's flag. 190 points wide.
class PinOpacityPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 190;

    PinOpacityPopover(PinnedScreenshotWindowController& controller, PinViewState& state, QWidget* parent);

    // Shows it below `anchor` (global coordinates), kept on that screen.
    void showBelow(const QRect& anchor);
    QSlider* slider() const { return m_slider; }
    const QList<QAbstractButton*>& chips() const { return m_chips; }
    QLabel* percentLabel() const { return m_percent; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();

    PinnedScreenshotWindowController& m_controller;
    PinViewState& m_state;
    QLabel* m_percent = nullptr;
    QSlider* m_slider = nullptr;
    QList<QAbstractButton*> m_chips;
};

} // namespace quorvel
