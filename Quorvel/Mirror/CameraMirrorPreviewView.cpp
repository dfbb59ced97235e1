#include "Quorvel/Mirror/CameraMirrorPreviewView.h"

#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QPainter>

namespace quorvel {

CameraMirrorPreviewView::CameraMirrorPreviewView(CameraMirrorStore& store, QWidget* parent)
    : QWidget(parent), m_store(store)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(220);
    connect(&m_store, &CameraMirrorStore::frameChanged, this, qOverload<>(&QWidget::update));
    connect(&m_store, &CameraMirrorStore::changed, this, qOverload<>(&QWidget::update));
}

QSizeF CameraMirrorPreviewView::maskSize(CameraMaskShape shape)
{
    switch (shape) {
    case CameraMaskShape::rectangle:
        return {288, 216};
    case CameraMaskShape::squircle:
        return {220, 220};
    case CameraMaskShape::circle:
        return {216, 216};
    }
    return {220, 220};
}

QPainterPath CameraMirrorPreviewView::maskPath(CameraMaskShape shape)
{
    const QSizeF size = maskSize(shape);
    const QRectF box(QPointF(-size.width() / 2, -size.height() / 2), size);
    QPainterPath path;
    switch (shape) {
    case CameraMaskShape::rectangle:
        path.addRoundedRect(box, 14, 14);
        break;
    case CameraMaskShape::squircle:
        path.addRoundedRect(box, 32, 32);
        break;
    case CameraMaskShape::circle:
        path.addEllipse(box);
        break;
    }
    return path;
}

void CameraMirrorPreviewView::paintFrame(QPainter& p, const QRectF& box, const QImage& frame, CameraMaskShape shape,
                                         double zoom, double rotationDegrees, bool mirrored, const QColor& outline)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(box.center());
    p.rotate(rotationDegrees); // clockwise on screen
    const QPainterPath mask = maskPath(shape);
    p.save();
    p.setClipPath(mask);
    p.fillPath(mask, QColor(0, 0, 0, 200));
    if (!frame.isNull()) {
        // Aspect-fill the mask, then zoom about the centre.
        const QSizeF area = maskSize(shape) * zoom;
        const QSizeF filled = QSizeF(frame.size()).scaled(area, Qt::KeepAspectRatioByExpanding);
        if (mirrored)
            p.scale(-1, 1);
        p.drawImage(QRectF(QPointF(-filled.width() / 2, -filled.height() / 2), filled), frame);
    }
    p.restore();
    p.strokePath(mask, QPen(outline, 1));
    p.restore();
}

void CameraMirrorPreviewView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const SystemColors colors = ViewEnvironment::colors(this);
    p.setOpacity(m_store.isRunning() ? 1.0 : 0.3);
    paintFrame(p, QRectF(rect()), m_store.frame(), m_store.maskShape(), m_store.zoomFactor(), m_store.rotationDegrees(),
               m_store.isMirrored(), withOpacity(colors.secondary, 0.25));
}

} // namespace quorvel
