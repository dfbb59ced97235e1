#pragma once

#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QScreen;

namespace quorvel {

class KeyboardLockController;

// What keyboard cleaning mode shows on one screen: an opaque backdrop over
// the whole screen (above every window, the window manager bypassed, never
// taking the focus) with a card that says the keyboard is locked, that the
// media and volume keys are held too, how to end it, how many seconds are
// left before it ends by itself, the Escape hold as a filling ring, and the
// button that unlocks. The pointer stays live, so the button works.
class KeyboardLockOverlay final : public QWidget {
    Q_OBJECT
public:
    KeyboardLockOverlay(KeyboardLockController& controller, QScreen* screen, QWidget* parent = nullptr);

    QAbstractButton* unlockButton() const { return m_unlock; }
    // The countdown line as shown now ("Unlocks by itself in 42 s").
    QString countdownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF cardRect() const;
    QRectF ringRect() const;

    KeyboardLockController& m_controller;
    QAbstractButton* m_unlock = nullptr;
    QTimer m_countdown;
};

} // namespace quorvel
