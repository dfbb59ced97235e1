#pragma once

#include <QObject>

class QWidget;

namespace quorvel {

// Keeps the controls that change their value under the mouse wheel (combo
// boxes, sliders, spin boxes, time pickers) from taking the wheel inside a
// screen that scrolls while they do not have the keyboard focus. The wheel
// turned over such a control then scrolls the screen, as the user meant,
// instead of changing a setting on its way; a click or Tab gives the control
// the focus, and from then on the wheel changes it. The wheel itself no
// longer hands such a control the focus.
//
// One guard watches the whole application (an application event filter), so
// every scrolling screen, and every control added to one later, is covered
// without each screen having to ask. Controls outside scroll areas are left
// alone. Main thread; at most one per application.
class WheelFocusGuard final : public QObject {
    Q_OBJECT
public:
    // Watches the application from now until the guard goes.
    explicit WheelFocusGuard(QObject* parent = nullptr);
    ~WheelFocusGuard() override;

    // A control whose value the wheel changes (scroll bars are not: they
    // scroll).
    static bool isWheelDriven(const QWidget* widget);
    // Whether `widget` lies inside a scroll area's view.
    static bool isInsideScrollArea(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quorvel
