/*
 * Fills its full rectangle in the ink, which it asks for again at each paint, so a change of
 * scheme shows at the next repaint.
 */
#include "QuorvelWidgets/Views/Divider.h"

#include <QPainter>

namespace quorvel {

Divider::Divider(ViewInk ink, double opacity, QSizePolicy::Policy width, QWidget* parent)
    : QWidget(parent), m_ink(std::move(ink)), m_opacity(opacity)
{
    setFixedHeight(1);
    if (width != QSizePolicy::Preferred)
        setSizePolicy(width, QSizePolicy::Fixed);
}

void Divider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), withOpacity(m_ink(this), m_opacity));
}

} // namespace quorvel
