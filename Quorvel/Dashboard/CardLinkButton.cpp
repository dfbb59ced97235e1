/*
 * Sizes and paints a flat button as one row, a symbol of fixed size followed by the text.
 * sizeHint() and paintEvent() use the same offsets and have to be changed together.
 */
#include "Quorvel/Dashboard/CardLinkButton.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {
constexpr double linkSymbolSize = 10;
} // namespace

CardLinkButton::CardLinkButton(QString systemImage, const QString& text, QWidget* parent)
    : QAbstractButton(parent), m_systemImage(std::move(systemImage))
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CardLinkButton::sizeHint() const
{
    const QFontMetricsF m(CardStyle::caption());
    // Symbol, a gap of 4, the text and 2 to spare: a text 50.3 wide gives 66.3, rounded up to 67.
    // The Fixed policy makes layouts keep to this size.
    return QSize(int(std::ceil(linkSymbolSize + 4 + m.horizontalAdvance(text()) + 2)), int(std::ceil(m.height() + 2)));
}

void CardLinkButton::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QColor tint = colors.accent;
    if (isDown())
        tint = withOpacity(tint, 0.6);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(QPointF(0, (height() - linkSymbolSize) / 2), SymbolIcons::pixmap(m_systemImage, linkSymbolSize, tint, devicePixelRatioF()));
    QFont font = CardStyle::caption();
    font.setUnderline(underMouse());
    p.setFont(font);
    p.setPen(tint);
    p.drawText(QRectF(linkSymbolSize + 4, 0, width() - linkSymbolSize - 4, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (CardStyle::showsFocusRing(this))
        p.strokePath(paint::innerBorder(QRectF(rect()), 3, 1), QPen(withOpacity(colors.accent, 0.6), 1));
}

bool CardLinkButton::event(QEvent* event)
{
    // The underline depends on underMouse(), so entering and leaving both need a repaint. update()
    // only schedules it, and the event still goes on to the base class.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        update();
    return QAbstractButton::event(event);
}

} // namespace quorvel
