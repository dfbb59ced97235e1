/*
 * Paints one symbol pixmap centred in a fixed-size widget. The ink is called in paintEvent with
 * this widget, so the setters just store their value and schedule a repaint.
 */
#include "QuorvelWidgets/Views/SymbolView.h"

#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QPainter>

#include <cmath>

namespace quorvel {

SymbolView::SymbolView(QString symbol, double size, ViewInk ink, QSize frame, QWidget* parent)
    : QWidget(parent), m_symbol(std::move(symbol)), m_size(size), m_ink(std::move(ink))
{
    // Each frame dimension falls back by itself: size 12.5 with an empty frame gives 13 by 13,
    // with a 20-wide frame of height 0 it gives 20 by 13.
    const int side = int(std::ceil(size));
    setFixedSize(frame.width() > 0 ? frame.width() : side, frame.height() > 0 ? frame.height() : side);
}

void SymbolView::setSymbol(const QString& symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void SymbolView::setInk(ViewInk ink)
{
    m_ink = std::move(ink);
    update();
}

void SymbolView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(QPointF((width() - m_size) / 2, (height() - m_size) / 2),
                 SymbolIcons::pixmap(m_symbol, m_size, m_ink(this), devicePixelRatioF()));
}

} // namespace quorvel
