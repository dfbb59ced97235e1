/*
 * Shows one library picture and fetches it through painting: each paint asks the thumbnail source
 * for the picture, keeps it once it is ready, and draws what it has. When the source signals that
 * this picture has arrived, the view repaints, and that paint collects it. The drawing itself is a
 * static function that needs no view instance.
 */
#include "Quorvel/Cleaner/AssetThumbnailView.h"

#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QPainter>
#include <QPainterPath>

namespace quorvel {

AssetThumbnailView::AssetThumbnailView(PhotoThumbnails& thumbnails, QString id, int side, QString symbol, double radius,
                                       QWidget* parent)
    : QWidget(parent), m_thumbnails(&thumbnails), m_id(std::move(id)), m_side(side), m_symbol(std::move(symbol)), m_radius(radius)
{
    setObjectName(QStringLiteral("assetThumbnail"));
    // The signal reports arrivals by id, also those meant for other views, so only a match
    // repaints.
    connect(&thumbnails, &PhotoThumbnails::arrived, this, [this](const QString& arrived) {
        if (arrived == m_id)
            update();
    });
}

void AssetThumbnailView::paintPicture(QPainter& painter, const QRectF& rect, const QImage& picture, bool failed,
                                      const QString& symbol, double radius, const QWidget* themed)
{
    const SystemColors colors = ViewEnvironment::colors(themed);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(rect, radius, radius);
    painter.setClipPath(clip);
    if (!picture.isNull()) {
        // Aspect fill: the picture's middle, as much of it as the rectangle's shape holds.
        const QSizeF fitted = QSizeF(picture.size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        // One scale serves both directions, so nothing is stretched. A 400 by 300 picture in a 100
        // by 100 rectangle is fitted to 133.3 by 100, a scale of 1/3; the source is then 300 by
        // 300, starting at x = 50.
        const double scale = fitted.width() / picture.width();
        const QSizeF sourceSize(rect.width() / scale, rect.height() / scale);
        const QRectF source(QPointF((picture.width() - sourceSize.width()) / 2, (picture.height() - sourceSize.height()) / 2),
                            sourceSize);
        painter.drawImage(rect, picture, source);
    } else {
        painter.fillRect(rect, withOpacity(colors.primary, 0.10));
        if (failed) {
            const double size = std::min(rect.width(), rect.height()) * 0.4;
            SymbolIcons::draw(painter, rect, symbol, size, colors.secondary);
        }
    }
    painter.restore();
}

void AssetThumbnailView::paintEvent(QPaintEvent*)
{
    bool failed = false;
    // The pointer turns null when the source is destroyed; the view then goes on drawing its last
    // picture or the plate.
    if (m_thumbnails) {
        const PhotoThumbnails::Availability availability = m_thumbnails->request(m_id, m_side);
        failed = availability == PhotoThumbnails::Availability::failed;
        if (availability == PhotoThumbnails::Availability::ready)
            m_shown = m_thumbnails->image(m_id, m_side);
    }
    QPainter painter(this);
    // A failure counts only while there is no picture: one fetched earlier stays on show.
    paintPicture(painter, QRectF(rect()), m_shown, failed && m_shown.isNull(), m_symbol, m_radius, this);
}

} // namespace quorvel
