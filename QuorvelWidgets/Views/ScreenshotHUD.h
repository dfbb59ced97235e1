#pragma once

#include "QuorvelKit/Capture/HeadsUpPresenter.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QTimer;

namespace quorvel {

// The card's content: a tinted symbol, a title, a subtitle cut in the middle
// when too long, and a small "open" arrow that brightens under the pointer.
// 260 to 420 points wide. A click runs the card's tap action.
class ScreenshotHUDCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int minimumWidth = 260;
    static constexpr int maximumWidth = 420;

    explicit ScreenshotHUDCard(const HeadsUpCard& card, std::function<void()> tapped, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    bool isHovering() const { return m_hovering; }
    // The subtitle as drawn (elided to fit).
    QString shownSubtitle() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int textWidth() const;
    HeadsUpCard m_card;
    std::function<void()> m_tapped;
    bool m_hovering = false;
};

// The heads-up display: at most one card at a time, near the bottom of the
// screen under the pointer, above other windows, never focused, on every
// workspace (the window manager is bypassed) and left out of our own
// screenshots. It fades in, stays `durationSeconds`, and fades out (fades need
// a compositor; without one the card simply appears and goes). A new card
// replaces the visible one at once. Main thread.
class ScreenshotHUD final : public QObject, public HeadsUpPresenter {
    Q_OBJECT
public:
    static constexpr int fadeInMs = 180;
    static constexpr int fadeOutMs = 250;

    // `pointer`: where the pointer is, in global coordinates.
    explicit ScreenshotHUD(std::function<QPoint()> pointer, QObject* parent = nullptr);
    ~ScreenshotHUD() override;

    void show(const HeadsUpCard& card) override;
    void dismiss(bool animated) override;

    // The visible card, or null.
    ScreenshotHUDCard* visibleCard() const { return m_panel; }

private:
    std::function<QPoint()> m_pointer;
    QPointer<ScreenshotHUDCard> m_panel;
    QPointer<QTimer> m_dismissTimer;
};

} // namespace quorvel
