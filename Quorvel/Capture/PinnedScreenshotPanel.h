#pragma once

#include <QPointF>
#include <QWidget>

#include <optional>

namespace quorvel {

class PinnedScreenshotView;
class PinnedScreenshotWindowController;

// The floating window of one pin: frameless, above other windows, shown
// without taking the focus (a click gives it the keys), on every workspace
// where the window manager allows, and left out of our own screenshots. It
// turns keys, presses, drags, scrolling and pinches into the controller's
// operations; the view inside draws the pin and handles its controls. Its
// closing, by any route, ends the pin. Main thread only.
class PinnedScreenshotPanel : public QWidget {
    Q_OBJECT
public:
    // The smallest frame any of the pin's operations gives (the resize handle's width, the bar's height).
    static constexpr QSize smallestFrame{100, 36};

    explicit PinnedScreenshotPanel(PinnedScreenshotWindowController& controller, QWidget* parent = nullptr);
    ~PinnedScreenshotPanel() override;

    PinnedScreenshotView* view() const { return m_view; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PinnedScreenshotWindowController& m_controller;
    PinnedScreenshotView* m_view = nullptr;
    // A press that may become a move: where it was, and the offset of a move
    // made by hand (where the window manager cannot move the window).
    std::optional<QPointF> m_pressAt;
    std::optional<QPointF> m_manualMoveOffset;
    bool m_moving = false;
    bool m_pressMoved = false;
    bool m_askOnExpose = false;
};

} // namespace quorvel
