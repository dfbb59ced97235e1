/*
 * Paints one line with an optional symbol, a label on the left and a value on the right. The
 * setters store new text and ask for a repaint, while sizeHint() and paintEvent() work from the
 * same fonts and spacings. When space runs short the row elides its text instead of demanding more
 * width.
 */
#include "Quorvel/Dashboard/MetricRow.h"

#include "Quorvel/Dashboard/CardStyle.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {
constexpr double rowSymbolSize = 11;
constexpr double rowSpacing = 6;
} // namespace

MetricRow::MetricRow(QString label, QString value, std::optional<QString> systemImage, QWidget* parent)
    : QWidget(parent), m_label(std::move(label)), m_value(std::move(value)), m_systemImage(std::move(systemImage))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString MetricRow::shownLabel() const
{
    // The stored label is a translation key, looked up at each use; the temporary UTF-8 buffer
    // lives until the call returns.
    return kit::tr(m_label.toUtf8().constData());
}

void MetricRow::setValue(const QString& value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void MetricRow::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    update();
}

QFont MetricRow::valueFont() const
{
    // The font depends on the card presentation found in the view environment, so text widths can
    // change without a new value.
    return ViewEnvironment::cardPresentation(this) == CardPresentation::instrument ? QuorvelFont::mono() : CardStyle::caption();
}

QSize MetricRow::sizeHint() const
{
    const QFontMetricsF label(CardStyle::caption());
    const QFontMetricsF value(valueFont());
    const double h = std::max({label.height(), value.height(), m_systemImage ? rowSymbolSize : 0.0});
    // With a symbol the label starts at 11 + 6 = 17; without one it starts at 0.
    const double w = (m_systemImage ? rowSymbolSize + rowSpacing : 0) + label.horizontalAdvance(shownLabel()) + rowSpacing
        + value.horizontalAdvance(m_value);
    return QSize(int(std::ceil(w)), int(std::ceil(h)));
}

QSize MetricRow::minimumSizeHint() const
{
    // A minimum width of 0 lets a layout squeeze the row, and paintEvent() then shortens the
    // texts.
    return QSize(0, sizeHint().height());
}

void MetricRow::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QRectF area(rect());
    if (m_systemImage) {
        const double top = (height() - rowSymbolSize) / 2;
        p.drawPixmap(QPointF(0, top), SymbolIcons::pixmap(*m_systemImage, rowSymbolSize, colors.secondary, devicePixelRatioF()));
        area.setLeft(rowSymbolSize + rowSpacing);
    }
    // The value keeps its full width; the label gives way first.
    const QFont vFont = valueFont();
    // In an area 100 wide, a value 40 wide takes 41 and leaves the label 100 - 41 - 6 = 53.
    const double valueWidth = std::min(QFontMetricsF(vFont).horizontalAdvance(m_value) + 1, area.width());
    p.setFont(vFont);
    p.setPen(colors.primary);
    // A value wider than the whole area loses its beginning and keeps its end.
    p.drawText(area, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetricsF(vFont).elidedText(m_value, Qt::ElideLeft, area.width()));
    const QFont lFont = CardStyle::caption();
    // Stops at 0 when the value fills the row, as the difference would be negative.
    const double labelWidth = std::max(area.width() - valueWidth - rowSpacing, 0.0);
    p.setFont(lFont);
    p.setPen(colors.secondary);
    p.drawText(QRectF(area.left(), area.top(), labelWidth, area.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetricsF(lFont).elidedText(shownLabel(), Qt::ElideRight, labelWidth));
}

bool MetricRow::event(QEvent* event)
{
    // An environment change can switch valueFont(), so the layout must ask for the size again.
    if (event->type() == ViewEnvironment::changeEventType())
        updateGeometry();
    return QWidget::event(event);
}

} // namespace quorvel
