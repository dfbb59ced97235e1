#pragma once

#include "Quorvel/Onboarding/OnboardingWizardView.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

namespace quorvel {

class NotificationCenter;

// The first-run window: made on demand around a new wizard, 560 × 620 and
// fixed (it can be closed, neither resized nor minimized), above other
// windows and on every workspace, gone once closed. While it is shown it
// holds the popover's dismissal guard. show() brings the one window there is
// to the front (made anew, at the welcome step, once the last one closed).
// When the wizard opens the desktop's settings ("Quorvel.OnboardingOpensSystemSettings")
// the window moves to the top-right corner of its screen, 16 points in,
// without taking the focus, and stays above the settings that open.
//
// Closing the window before the wizard's end writes nothing: onboarding is
// offered again. Main thread.
class OnboardingWindowController : public QObject {
    Q_OBJECT
public:
    static constexpr int cornerInset = 16;

    struct Dependencies {
        // The wizard's parts; its onFinish is the controller's (it closes the window).
        std::function<OnboardingWizardView::Dependencies()> wizard;
        NotificationCenter* notifications = nullptr;
        // Puts the window on every workspace; none where the window system has no such thing.
        std::function<void(QWidget*)> keepOnAllWorkspaces;
    };

    explicit OnboardingWindowController(Dependencies dependencies, QObject* parent = nullptr);
    ~OnboardingWindowController() override;

    // Shows the window (a new one when there is none), titles it in the
    // current language, raises and activates it.
    void show();
    // Moves the window, when there is one, to the top-right corner of its
    // screen's available area and raises it without activating it.
    void moveToTopRightCorner();

    // Where a window of frame `frame` goes in `available` for the corner.
    static QPoint topRightCorner(const QRect& available, const QSize& frame);

    // The window while it exists.
    QWidget* window() const;
    OnboardingWizardView* wizard() const { return m_wizard; }
    // Windows made since this object was.
    int windowsMade() const { return m_windowsMade; }

signals:
    // The window was closed, by the wizard's end or the user.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();

    Dependencies m_deps;
    // The window while it is open; the last one made, until it is deleted.
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_made;
    QPointer<OnboardingWizardView> m_wizard;
    bool m_askOnExpose = false;
    int m_windowsMade = 0;
};

} // namespace quorvel
