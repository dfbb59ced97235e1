#pragma once

#include <QBrush>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quorvel::test {

// A paint device that keeps each run of text drawn on it: the text, where
// its baseline starts, how wide it is and in which font (in the painter's
// coordinates), and where on the device it lands and in which ink.
class DrawnTexts final : public QPaintDevice {
public:
    struct Run {
        QString text;
        QPointF origin;
        double width = 0;
        QFont font;
        // The run's line (ascent to descent) on the device, through the
        // painter's transform, and the brush of its pen at the painter's opacity.
        QRectF box;
        // Where its glyphs' ink lies on the device (tighter than the line).
        QRectF glyphs;
        QBrush ink;
        double opacity = 1;
        // The clip it was drawn under, on the device: its bounding box (null
        // without one) and, for a clip set as a path, its shape (a figure drawn
        // twice, split along a wave); empty for a clip of rectangles.
        QRectF clip;
        QPainterPath clipArea;
    };

    explicit DrawnTexts(QSize size) : m_size(size), m_engine(this) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<Run>& runs() const { return m_engine.runs; }
    // The texts alone, in the order they were drawn.
    QStringList texts() const
    {
        QStringList all;
        for (const Run& run : m_engine.runs)
            all.append(run.text);
        return all;
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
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
        explicit Engine(DrawnTexts*) : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override
        {
            clip.reset();  // each painter starts unclipped
            clipShaped = false;
            clipEnabled = true;
            return true;
        }
        bool end() override { return true; }
        // The clip in force, on the device: a text drawn twice under two clips
        // (white over a bar's fill, dark beyond it) shows only where each lets it.
        void updateState(const QPaintEngineState& changed) override
        {
            const QPaintEngine::DirtyFlags flags = changed.state();
            if (flags & QPaintEngine::DirtyClipEnabled)
                clipEnabled = changed.isClipEnabled();
            if (!(flags & (QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipPath)))
                return;
            const bool path = !(flags & QPaintEngine::DirtyClipRegion);
            QPainterPath area;
            if (path)
                area = changed.clipPath();
            else
                area.addRect(QRectF(changed.clipRegion().boundingRect()));
            area = changed.transform().map(area);
            switch (changed.clipOperation()) {
            case Qt::NoClip:
                clip.reset();
                clipShaped = false;
                break;
            case Qt::ReplaceClip:
                clip = area;
                clipShaped = path;
                break;
            case Qt::IntersectClip:
                clip = clip ? clip->intersected(area) : area;
                clipShaped = clipShaped || path;
                break;
            }
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            // A run of a fallback font (a Japanese word amid Latin ones) can come
            // without its heights: the font's own stand in.
            const QFontMetricsF metrics(item.font());
            const double ascent = std::max<double>(item.ascent(), metrics.ascent());
            const double descent = std::max<double>(item.descent(), metrics.descent());
            const QRectF line(at.x(), at.y() - ascent, item.width(), ascent + descent);
            // The glyphs' box from the requested font's metrics, widened to wherever
            // the glyphs drawn (by the font that draws them) lay ink beyond it.
            const QRectF glyphs = metrics.tightBoundingRect(item.text()).translated(at).united(inkOf(at, item, ascent, descent));
            runs.append({item.text(), at, item.width(), item.font(), state->transform().mapRect(line),
                         state->transform().mapRect(glyphs), state->pen().brush(), state->opacity(),
                         clip && clipEnabled ? clip->boundingRect() : QRectF(), clip && clipEnabled && clipShaped ? *clip : QPainterPath()});
        }
        // The device pixels the item's glyphs lay ink on, found by drawing the
        // item alone at the same place within a pixel: the item carries the
        // font that draws its glyphs (a fallback font for kana amid Latin
        // text), whose glyphs reach past what the requested font's metrics
        // give, so a box from those metrics cuts through the glyphs and reads
        // their ink as the plate. In the painter's coordinates.
        QRectF inkOf(const QPointF& at, const QTextItem& item, double ascent, double descent) const
        {
            const QTransform& transform = state->transform();
            if (transform.type() > QTransform::TxTranslate)
                return QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at);
            const QPointF device = transform.map(at);
            const QPoint whole(int(std::floor(device.x())), int(std::floor(device.y())));
            const int pad = std::max(4, QFontInfo(item.font()).pixelSize());
            const int above = int(std::ceil(ascent)) + pad;
            const QSize size(int(std::ceil(item.width())) + 2 * pad, above + int(std::ceil(descent)) + pad);
            QImage alone(size, QImage::Format_ARGB32_Premultiplied);
            alone.fill(Qt::transparent);
            {
                QPainter painter(&alone);
                painter.setPen(Qt::black);
                painter.drawTextItem(QPointF(pad, above) + (device - QPointF(whole)), item);
            }
            int left = size.width(), right = -1, top = size.height(), bottom = -1;
            for (int y = 0; y < size.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
                for (int x = 0; x < size.width(); ++x)
                    if (qAlpha(line[x]) > 0) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            }
            if (right < 0)
                return {};
            const QRectF pixels(whole.x() + left - pad, whole.y() + top - above, right - left + 1, bottom - top + 1);
            return transform.inverted().mapRect(pixels);
        }
        Type type() const override { return QPaintEngine::User; }
        QList<Run> runs;
        std::optional<QPainterPath> clip;
        bool clipShaped = false;
        bool clipEnabled = true;
    };
    QSize m_size;
    mutable Engine m_engine;
};

} // namespace quorvel::test
