/*
 * Draws a plate behind one content widget, from a style picked once by elevation. The style's
 * shadow margins serve both as the layout's margins and as what plateRect() takes off, which keeps
 * plate and content aligned; change them in one place alone and they drift apart. Each paint goes
 * from back to front: shadow, fill, rim highlight, hairline. The rendered shadow image is kept
 * between paints, while the theme is read anew.
 */
#include "QuorvelWidgets/Views/InstrumentSurface.h"

#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

InstrumentSurfaceStyle InstrumentSurfaceStyle::forElevation(InstrumentElevation elevation)
{
    switch (elevation) {
    case InstrumentElevation::flat:
        return {10, false, QColor(0, 0, 0, 0), 0, {0, 0}};
    case InstrumentElevation::card:
        return {16, true, QColor::fromRgbF(0, 0, 0, 0.28f), 14, {0, 5}};
    case InstrumentElevation::floating:
        return {26, true, QColor::fromRgbF(0, 0, 0, 0.28f), 20, {0, 8}};
    }
    // Reached only by a value outside the enumeration; it gives a square plate without shadow.
    return {};
}

QMargins InstrumentSurfaceStyle::shadowMargins() const
{
    if (shadowColor.alpha() == 0 || shadowRadius <= 0)
        return {};
    const int r = int(std::ceil(shadowRadius));
    const int dy = int(std::ceil(shadowOffset.y()));
    const int dx = int(std::ceil(std::abs(shadowOffset.x())));
    // A card, with radius 14 and offset 5 down, gets 14 at the sides, 9 above and 19 below.
    return QMargins(r + dx, std::max(r - dy, 0), r + dx, r + dy);
}

InstrumentSurface::InstrumentSurface(QWidget* content, InstrumentElevation elevation, QWidget* parent)
    : QWidget(parent)
    , m_elevation(elevation)
    , m_style(InstrumentSurfaceStyle::forElevation(elevation))
    , m_content(content)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(m_style.shadowMargins());
    layout->setSpacing(0);
    // The layout makes the content a child of this surface, which then owns it; a null content
    // leaves a bare plate.
    if (content)
        layout->addWidget(content);
}

QRectF InstrumentSurface::plateRect() const
{
    return QRectF(rect()).marginsRemoved(m_style.shadowMargins().toMarginsF());
}

void InstrumentSurface::paintEvent(QPaintEvent*)
{
    const QuorvelTheme theme = ViewEnvironment::theme(this);
    const QRectF plate = plateRect();
    if (plate.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = m_style.cornerRadius;
    const QPainterPath shape = paint::roundedRect(plate, radius);

    if (m_style.shadowColor.alpha() > 0) {
        const double scale = devicePixelRatioF();
        // Corner radius, shadow colour and blur never change after construction, so size and pixel
        // ratio are enough to tell whether the image still fits.
        if (m_shadowSize != plate.size() || m_shadowScale != scale) {
            m_shadow = paint::renderRoundedRectShadow(plate.size(), radius, m_style.shadowColor, m_style.shadowRadius, scale);
            m_shadowSize = plate.size();
            m_shadowScale = scale;
        }
        p.drawImage(plate.topLeft() + m_shadow.origin + m_style.shadowOffset, m_shadow.image);
    }

    p.fillPath(shape, m_style.fill(theme));

    const QPainterPath border = paint::innerBorder(plate, radius, 1.0);
    // The gradient ends at mid-height and Qt extends its last colour, here transparent, so the
    // lower half of the border gets no highlight.
    QLinearGradient rim(plate.topLeft(), QPointF(plate.left(), plate.center().y()));
    rim.setColorAt(0.0, QColor::fromRgbF(1, 1, 1, 0.1f));
    rim.setColorAt(1.0, QColor::fromRgbF(1, 1, 1, 0.0f));
    p.strokePath(border, QPen(QBrush(rim), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.strokePath(border, QPen(theme.hairline, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

InstrumentSurface* instrumentSurface(QWidget* content, InstrumentElevation elevation)
{
    // The surface has no parent yet: the caller must give it one or delete it.
    return new InstrumentSurface(content, elevation);
}

} // namespace quorvel
