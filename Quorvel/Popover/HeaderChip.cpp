/*
 * Draws a capsule holding an optional symbol and one line of text, and sizes it to fit them.
 * sizeHint and paintEvent build on the same padding and symbol constants, so a change to the
 * layout in one has to be matched in the other. New text asks for a new size as well as a repaint.
 */
#include "Quorvel/Popover/HeaderChip.h"

#include "QuorvelWidgets/Views/ElidedText.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {
namespace {

constexpr double chipPaddingX = 5;
constexpr double chipPaddingY = 2;
constexpr double chipSymbolSize = 8;
constexpr double chipSymbolGap = 3;

} // namespace

HeaderChip::HeaderChip(const QString& text, const QFont& font, const QString& symbol, QWidget* parent)
    : QWidget(parent), m_text(text), m_font(font), m_symbol(symbol)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void HeaderChip::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // The size policy is fixed, so the layout has to ask sizeHint again for the chip to change
    // width.
    updateGeometry();
    update();
}

QSize HeaderChip::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    double width = metrics.horizontalAdvance(m_text) + 2 * chipPaddingX;
    if (!m_symbol.isEmpty())
        width += chipSymbolSize + chipSymbolGap;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(metrics.height() + 2 * chipPaddingY)));
}

void HeaderChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QRectF plate = rect();
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(colors.primary, 0.06));
    p.drawRoundedRect(plate, plate.height() / 2, plate.height() / 2);
    double x = chipPaddingX;
    if (!m_symbol.isEmpty()) {
        p.drawPixmap(QPointF(x, (height() - chipSymbolSize) / 2),
                     SymbolIcons::pixmap(m_symbol, chipSymbolSize, colors.secondary, devicePixelRatioF()));
        x += chipSymbolSize + chipSymbolGap;
    }
    p.setFont(m_font);
    p.setPen(colors.secondary);
    // Half the right padding is lent to the text so that small rounding differences do not elide
    // it: text 20 wide after a symbol gives a width of 41, x is 16 and the room is 22.5.
    const double room = width() - x - chipPaddingX / 2;
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft,
               ElidedText::fitInto(this, m_text, m_font, room).shown);
}

} // namespace quorvel
