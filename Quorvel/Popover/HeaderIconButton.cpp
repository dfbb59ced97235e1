/*
 * Paints a round symbol button from a Look and from its own state: pressed, hovered, focused,
 * disabled or spinning. Setters and event handlers store that state and ask for a repaint, and
 * paintEvent reads it all afresh. While the spin animation runs, each of its steps feeds m_angle,
 * which turns the symbol and leaves the disc still. Clicks and the Space key are left to
 * QAbstractButton.
 */
#include "Quorvel/Popover/HeaderIconButton.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QKeyEvent>
#include <QPainter>

namespace quorvel {
namespace {

constexpr double headerSymbolSize = 12;
constexpr double glowRadius = 4;

} // namespace

HeaderIconButton::HeaderIconButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // One full turn a second, linearly, for as long as it spins.
    m_spin.setStartValue(0.0);
    m_spin.setEndValue(360.0);
    m_spin.setDuration(1000);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toDouble();
        update();
    });
}

void HeaderIconButton::setLook(const Look& look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void HeaderIconButton::setSpinning(bool spinning)
{
    // Asking for the state it is already in changes nothing, so repeated calls do not restart the
    // turn.
    if (spinning == isSpinning())
        return;
    if (spinning) {
        m_spin.start();
    } else {
        m_spin.stop();
        // Stopping leaves the last angle in place; without this reset the symbol would rest
        // tilted.
        m_angle = 0;
        update();
    }
}

QSize HeaderIconButton::sizeHint() const
{
    // The glow needs room on all four sides: 26 points without it, 26 + 2 * 4 = 34 with it.
    const int margin = m_look.glow ? static_cast<int>(glowRadius) : 0;
    return QSize(diameter + 2 * margin, diameter + 2 * margin);
}

bool HeaderIconButton::event(QEvent* event)
{
    // A symbol says nothing to a screen reader: the tooltip names the button.
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QAbstractButton::event(event);
}

void HeaderIconButton::keyPressEvent(QKeyEvent* event)
{
    // animateClick shows the button pressed for a moment and then clicks it. Return with a
    // modifier goes on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void HeaderIconButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HeaderIconButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void HeaderIconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(QPointF((width() - diameter) / 2.0, (height() - diameter) / 2.0), QSizeF(diameter, diameter));
    QPainterPath circle;
    circle.addEllipse(disc);
    if (m_look.glow) {
        const paint::ShadowImage glow = paint::renderShadow(circle, *m_look.glow, glowRadius, devicePixelRatioF());
        p.drawImage(glow.origin, glow.image);
    }
    QColor fill = m_look.fill;
    // Pressed wins over hovered. The hover factor is capped because alpha may not pass 1: 0.5
    // gives 0.9, but 0.6 would give 1.08.
    if (isDown())
        fill.setAlphaF(fill.alphaF() * 0.6f);
    else if (m_hovered && isEnabled())
        fill.setAlphaF(std::min(1.0f, fill.alphaF() * 1.8f));
    p.fillPath(circle, fill);
    p.setPen(QPen(m_look.outline, 1));
    // Insetting by half the pen's width keeps the whole outline inside the disc; the 2-point focus
    // ring below is inset by 1 for the same reason.
    p.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    if (CardStyle::showsFocusRing(this)) {
        p.setPen(QPen(ViewEnvironment::colors(this).accent, 2));
        p.drawEllipse(disc.adjusted(1, 1, -1, -1));
    }

    QColor ink = m_look.foreground;
    if (!isEnabled())
        ink.setAlphaF(ink.alphaF() * 0.6f);
    const double symbolSize = m_look.weight >= QFont::Bold ? headerSymbolSize + 0.5 : headerSymbolSize;
    const QPixmap symbol = SymbolIcons::pixmap(m_look.symbol, symbolSize, ink, devicePixelRatioF());
    // With the origin at the disc's centre the symbol turns about its own middle. This comes last
    // because it would move and turn everything drawn after it.
    p.translate(disc.center());
    p.rotate(m_angle);
    p.drawPixmap(QPointF(-symbolSize / 2, -symbolSize / 2), symbol);
}

} // namespace quorvel
