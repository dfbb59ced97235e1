#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace quorvel::test {

// Notches of the mouse wheel (negative: towards the user, down the page) over the middle of
// `widget`, delivered as the window system delivers it: the application hands
// an event nobody accepts on to the parents. (An event sent by hand stops at
// its receiver.)
inline void turnWheelOver(QWidget* widget, int notches = -1)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(widget, &wheel);
}

} // namespace quorvel::test
