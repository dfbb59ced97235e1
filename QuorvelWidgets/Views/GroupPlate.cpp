/*
 * Paints one of two looks, chosen by the constructor. The grouped one comes wholly from the static
 * paintGrouped(), which needs no plate widget; the other is built at each paint from the stored
 * fill, radius and optional outline. The inks are called with the widget at paint time, and the
 * setters just store their values and request a repaint.
 */
#include "QuorvelWidgets/Views/GroupPlate.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QPainter>
#include <QPen>

namespace quorvel {

GroupPlate::GroupPlate(ViewInk fill, double opacity, double radius, QWidget* parent)
    : QWidget(parent), m_fill(std::move(fill)), m_opacity(opacity), m_radius(radius)
{
}

GroupPlate::GroupPlate(QWidget* parent) : QWidget(parent), m_fill(ink::primary()), m_opacity(0.05), m_radius(8), m_grouped(true)
{
}

void GroupPlate::setFill(ViewInk fill, double opacity)
{
    m_fill = std::move(fill);
    m_opacity = opacity;
    update();
}

void GroupPlate::setOutline(ViewInk ink, double opacity, double width)
{
    m_outline = Outline{std::move(ink), opacity, width};
    update();
}

void GroupPlate::paintGrouped(QPainter& painter, const QRectF& rect, const SystemColors& colors)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(paint::roundedRect(rect, 8), withOpacity(colors.primary, 0.05));
    painter.strokePath(paint::innerBorder(rect, 8, 1.0), QPen(withOpacity(colors.primary, 0.07), 1.0));
}

void GroupPlate::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_grouped) {
        paintGrouped(p, QRectF(rect()), ViewEnvironment::colors(this));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    // A pen lies half on each side of its path; moving in by half its width keeps the outline
    // inside the widget.
    const double inset = m_outline ? m_outline->width / 2 : 0;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // At height 20 with an outline of 2, the capsule's radius is 9.
    const double radius = m_radius < 0 ? r.height() / 2 : m_radius;
    p.setBrush(withOpacity(m_fill(this), m_opacity));
    if (m_outline)
        p.setPen(QPen(withOpacity(m_outline->ink(this), m_outline->opacity), m_outline->width));
    else
        p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, radius, radius);
}

} // namespace quorvel
