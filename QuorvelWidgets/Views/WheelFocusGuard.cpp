#include "QuorvelWidgets/Views/WheelFocusGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace quorvel {

WheelFocusGuard::WheelFocusGuard(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

WheelFocusGuard::~WheelFocusGuard()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool WheelFocusGuard::isWheelDriven(const QWidget* widget)
{
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
        return true;
    return qobject_cast<const QAbstractSlider*>(widget) && !qobject_cast<const QScrollBar*>(widget);
}

bool WheelFocusGuard::isInsideScrollArea(const QWidget* widget)
{
    for (const QWidget* above = widget ? widget->parentWidget() : nullptr; above; above = above->parentWidget()) {
        // A scroll area's scroll bars live in containers of their own: only
        // what is inside its view scrolls with it.
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(above))
            return widget == area->viewport() || area->viewport()->isAncestorOf(widget);
        if (above->isWindow())
            return false;
    }
    return false;
}

bool WheelFocusGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool placed = type == QEvent::Polish || type == QEvent::Show || type == QEvent::ParentChange;
    if (type != QEvent::Wheel && !placed)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* control = static_cast<QWidget*>(watched);
    if (!isWheelDriven(control) || !isInsideScrollArea(control))
        return false;
    if (placed) {
        // The application hands a wheel-focus control the focus before any
        // filter sees the wheel: such a control takes clicks and Tab only.
        // (Checked whenever it is polished, shown or moved: it may be
        // polished before it is put in its screen.)
        if (control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (control->hasFocus())
        return false;
    // Ignored and not delivered: the application hands a wheel nobody
    // accepted on to the parents, up to the scroll area.
    event->ignore();
    return true;
}

} // namespace quorvel
