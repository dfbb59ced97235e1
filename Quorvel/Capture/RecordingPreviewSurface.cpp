/*
 * Paints the last picture set, scaled to fit and centred on black, or black alone when there is
 * none.
 */
#include "Quorvel/Capture/RecordingPreviewSurface.h"

#include <QPainter>

namespace quorvel {

RecordingPreviewSurface::RecordingPreviewSurface(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("recordingPreviewSurface"));
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 90);
}

void RecordingPreviewSurface::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

QRectF RecordingPreviewSurface::fittedRect(const QSizeF& picture, const QRectF& area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const QSizeF fitted = picture.scaled(area.size(), Qt::KeepAspectRatio);
    // A 1920 × 1080 picture in a 400 × 400 area becomes 400 × 225 at (0, 87.5).
    return {area.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted};
}

void RecordingPreviewSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedRect(m_picture.size(), rect()), m_picture);
}

} // namespace quorvel
