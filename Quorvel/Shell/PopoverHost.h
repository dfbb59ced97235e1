#pragma once

#include <QObject>
#include <QRect>

namespace quorvel {

// The window the dashboard popover lives in, as the status item controller
// drives it: shown against an anchor, hidden, and telling when the user went
// elsewhere (the application lost activation) or pressed Esc. It never hides
// itself: closing is the controller's decision, so the dismissal guard can
// refuse it. Main thread only.
class PopoverHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isShown() const = 0;
    // Places the popover against `anchor` (screen coordinates), shows it and
    // brings it to the front with the keyboard focus.
    virtual void showAt(const QRect& anchor) = 0;
    virtual void hidePopover() = 0;
    // Takes the keyboard focus back while shown (it stays where it is).
    virtual void reactivate() {}

signals:
    // The user activated another window or application while it was shown.
    void deactivated();
    // Esc reached the popover itself (no sheet or screen inside took it).
    void dismissRequested();
};

} // namespace quorvel
