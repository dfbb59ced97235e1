/*
 * Drains a layout from the front, recursing into nested layouts.
 */
#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QLayout>
#include <QWidget>

namespace quorvel {

void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        if (QLayout* inner = item->layout())
            clearLayout(inner);
        // The caller owns what takeAt returns, nested layouts included, hence the delete.
        delete item;
    }
}

} // namespace quorvel
