/*
 * Sets the point sizes of the card text styles, from 9 to 13, derives two faint colours from the
 * primary one and decides when a focus ring is drawn.
 */
#include "Quorvel/Dashboard/CardStyle.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QWidget>

namespace quorvel {

QFont CardStyle::caption(QFont::Weight weight)
{
    return QuorvelFont::system(10, weight);
}

QFont CardStyle::caption2(QFont::Weight weight)
{
    return QuorvelFont::system(9, weight);
}

QFont CardStyle::subheadline(QFont::Weight weight)
{
    return QuorvelFont::system(11, weight);
}

QFont CardStyle::callout(QFont::Weight weight)
{
    return QuorvelFont::system(12, weight);
}

QFont CardStyle::body(QFont::Weight weight)
{
    return QuorvelFont::system(13, weight);
}

QColor CardStyle::tertiary(const SystemColors& colors)
{
    QColor c = colors.primary;
    // This replaces the alpha of the primary colour; the two are not multiplied.
    c.setAlphaF(0.3f);
    return c;
}

QColor CardStyle::quaternary(const SystemColors& colors)
{
    QColor c = colors.primary;
    c.setAlphaF(0.18f);
    return c;
}

bool CardStyle::showsFocusRing(const QWidget* widget)
{
    // Qt sets this attribute on the window, not on the focused widget, when focus moves by
    // keyboard.
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace quorvel
