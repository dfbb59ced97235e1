#pragma once

#include "QuorvelWidgets/Host/WidgetCatalog.h"
#include "tests/support/DrawnTexts.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPaintEngine>
#include <QStringList>
#include <QTextItem>

namespace quorvel::test {

// The texts a widget's painter draws for `entry` at the size of `family`, in order.
inline QStringList textsOf(const WidgetContentPainter& paint, WidgetFamily family, const WidgetEntry& entry)
{
    DrawnTexts recorder(QSize(400, 400));
    QPainter painter(&recorder);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(widgetSize(family))), family, entry);
    painter.end();
    return recorder.texts();
}

// The whole widget (container background and content) at twice its size.
inline QImage render(const WidgetSupport& widget, WidgetFamily family, const WidgetEntry& entry)
{
    const QSize size = widgetSize(family);
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintWidget(painter, QRectF(QPointF(0, 0), QSizeF(size)), widget, family, entry);
    painter.end();
    return image;
}

} // namespace quorvel::test
