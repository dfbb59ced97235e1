#pragma once

#include "QuorvelWidgets/Host/WidgetCatalog.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPaintEngine>
#include <QStringList>
#include <QTextItem>

namespace quorvel::test {

// A paint device that keeps the texts drawn on it, in order.
class TextRecorder final : public QPaintDevice {
public:
    TextRecorder() : m_engine(this) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 400;
        case PdmHeight:
            return 400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(TextRecorder*) : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Shapes leave no text: drawn as nothing.
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts.append(item.text()); }
        Type type() const override { return QPaintEngine::User; }
        QStringList texts;
    };
    mutable Engine m_engine;
};

// The texts a widget's painter draws for `entry` at the size of `family`, in order.
inline QStringList textsOf(const WidgetContentPainter& paint, WidgetFamily family, const WidgetEntry& entry)
{
    TextRecorder recorder;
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
