#include "QuorvelWidgets/Views/ScrollIntoView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>

namespace quorvel {

void scrollIntoView(QWidget* widget)
{
    QScrollArea* area = nullptr;
    for (QWidget* above = widget ? widget->parentWidget() : nullptr; above && !area; above = above->parentWidget())
        area = qobject_cast<QScrollArea*>(above);
    if (!area || !area->widget())
        return;
    // The layouts between the widget and the area, innermost first, then the
    // area itself (which sizes its content on a layout request): the widget's
    // place is known now, not after the event loop has run a few times.
    for (QWidget* w = widget->parentWidget(); w && w != area->viewport(); w = w->parentWidget())
        if (QLayout* layout = w->layout())
            layout->activate();
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area, &request);
    area->ensureWidgetVisible(widget, 0, 0);
}

} // namespace quorvel
