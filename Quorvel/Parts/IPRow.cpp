/*
 * Paints two one-line widgets by hand, without child labels. The address row is filled from the
 * right: the value first, then the copied mark if set, and the label gets whatever width is left.
 * The setters skip equal values and otherwise schedule a repaint. Fonts and colours are fetched at
 * each paint, and the size hints measure with the same fonts, so a font change has to be made in
 * both places.
 */
#include "Quorvel/Parts/IPRow.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {
constexpr double ipRowSpacing = 6;
constexpr double arrowSize = 10;
} // namespace

IPRow::IPRow(QString label, QString value, bool isCopied, QWidget* parent)
    : QAbstractButton(parent), m_label(std::move(label)), m_value(std::move(value)), m_copied(isCopied)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // The row can be reached with the Tab key, but a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Click to copy")));
}

void IPRow::setValue(const QString& value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void IPRow::setCopied(bool copied)
{
    if (copied == m_copied)
        return;
    m_copied = copied;
    update();
}

QSize IPRow::sizeHint() const
{
    const QFontMetricsF m(CardStyle::caption());
    // The label is not measured; the value's width plus 80 stands for the row. A value 95.3 wide
    // asks for 176.
    return QSize(int(std::ceil(m.horizontalAdvance(m_value) + 80)), int(std::ceil(m.height())));
}

QSize IPRow::minimumSizeHint() const
{
    // A width of zero lets a narrow layout squeeze the row, and painting then shortens the texts.
    return QSize(0, sizeHint().height());
}

void IPRow::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(rect());
    const QFont font = CardStyle::caption();
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.setPen(colors.primary);
    const double valueWidth = std::min(metrics.horizontalAdvance(m_value) + 1, area.width());
    // The value may use the full width, ahead of the label. If it is still too long it loses its
    // beginning, so the end of the address stays readable.
    p.drawText(area, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, metrics.elidedText(m_value, Qt::ElideLeft, area.width()));
    // From here on, right is the edge still free. In a row 300 wide, a value of 119 takes 120 and
    // leaves 174; a mark of 34 takes 35 and ends at 174, which leaves 133 for the label.
    double right = area.right() - valueWidth - ipRowSpacing;
    if (m_copied) {
        const QFont small = CardStyle::caption2();
        const QString copied = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied"));
        const double w = QFontMetricsF(small).horizontalAdvance(copied) + 1;
        p.setFont(small);
        p.setPen(colors.secondary);
        p.drawText(QRectF(right - w, 0, w, area.height()), Qt::AlignRight | Qt::AlignVCenter, copied);
        right -= w + ipRowSpacing;
    }
    p.setFont(font);
    p.setPen(colors.secondary);
    // A value as wide as the row pushes the edge below zero: 100 - 100 - 6 is -6. The clamp keeps
    // the rectangle from getting a negative width.
    const double labelWidth = std::max(right, 0.0);
    p.drawText(QRectF(0, 0, labelWidth, area.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               metrics.elidedText(kit::tr(m_label.toUtf8().constData()), Qt::ElideRight, labelWidth));
}

ThroughputLabel::ThroughputLabel(QString systemImage, QString value, CardTint tint, QWidget* parent)
    : QWidget(parent), m_systemImage(std::move(systemImage)), m_value(std::move(value)), m_tint(tint)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ThroughputLabel::setValue(const QString& value)
{
    if (value == m_value)
        return;
    m_value = value;
    // The hint depends on the value's width, so the layout has to ask again; a repaint alone would
    // keep the old width.
    updateGeometry();
    update();
}

QSize ThroughputLabel::sizeHint() const
{
    const QFontMetricsF m(CardStyle::callout(QFont::Medium));
    // Arrow, gap of 4, value and 1 to spare: a value 61.4 wide gives 76.4, rounded up to 77. The
    // paint code uses the same arrow size and gap.
    return QSize(int(std::ceil(arrowSize + 4 + m.horizontalAdvance(m_value) + 1)), int(std::ceil(m.height())));
}

void ThroughputLabel::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The arrow is centred vertically: in a height of 16 it starts at 3. The tint is resolved at
    // paint time, and the device pixel ratio keeps the symbol sharp on scaled screens.
    p.drawPixmap(QPointF(0, (height() - arrowSize) / 2), SymbolIcons::pixmap(m_systemImage, arrowSize, m_tint.resolve(ViewEnvironment::colorScheme(this)), devicePixelRatioF()));
    p.setFont(CardStyle::callout(QFont::Medium));
    p.setPen(colors.primary);
    p.drawText(QRectF(arrowSize + 4, 0, width() - arrowSize - 4, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               m_value);
}

} // namespace quorvel
