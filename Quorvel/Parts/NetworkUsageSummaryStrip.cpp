/*
 * Paints four equal cells, each with a byte total above its caption, from one stored rollup.
 * valueTexts() formats the totals, and the painter pairs them with the captions purely by index,
 * so both lists must keep the same order and length. The size hint depends on fonts alone, which
 * is why new totals need only a repaint.
 */
#include "Quorvel/Parts/NetworkUsageSummaryStrip.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <cmath>

namespace quorvel {

namespace {

constexpr double cellLineGap = 2;

// The macro only marks the texts for extraction; the lookup happens at paint time, so a repaint
// picks up the current language.
constexpr std::array<const char*, 4> stripLabels{
    QT_TRANSLATE_NOOP("Quorvel", "Today"),
    QT_TRANSLATE_NOOP("Quorvel", "Yesterday"),
    QT_TRANSLATE_NOOP("Quorvel", "7 Days"),
    QT_TRANSLATE_NOOP("Quorvel", "30 Days"),
};

QString stripBytes(qint64 count)
{
    // A negative count shows as 0, because converting it to unsigned would wrap: -1 would become
    // 18446744073709551615.
    return Format::bytes(count > 0 ? quint64(count) : 0);
}

} // namespace

NetworkUsageSummaryStrip::NetworkUsageSummaryStrip(NetworkUsageRollup rollup, QWidget* parent)
    : QWidget(parent), m_rollup(rollup)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NetworkUsageSummaryStrip::setRollup(const NetworkUsageRollup& rollup)
{
    if (rollup == m_rollup)
        return;
    m_rollup = rollup;
    update();
}

QStringList NetworkUsageSummaryStrip::valueTexts() const
{
    return {stripBytes(m_rollup.today), stripBytes(m_rollup.yesterday), stripBytes(m_rollup.last7Days), stripBytes(m_rollup.last30Days)};
}

QSize NetworkUsageSummaryStrip::sizeHint() const
{
    // Line heights of 15 and 13 give 15 + 2 + 13 = 30.
    const double h = QFontMetricsF(CardStyle::caption(QFont::DemiBold)).height() + cellLineGap
        + QFontMetricsF(CardStyle::caption2()).height();
    return QSize(240, int(std::ceil(h)));
}

QSize NetworkUsageSummaryStrip::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void NetworkUsageSummaryStrip::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont valueFont = CardStyle::caption(QFont::DemiBold);
    const QFont labelFont = CardStyle::caption2();
    const double valueHeight = QFontMetricsF(valueFont).height();
    // Dividing by 4.0 keeps the fraction: a width of 250 gives cells of 62.5, where whole numbers
    // would leave 2 pixels over at the right.
    const double cell = width() / 4.0;
    const QStringList values = valueTexts();
    for (int i = 0; i < 4; ++i) {
        const QRectF valueBox(cell * i, 0, cell, valueHeight);
        p.setFont(valueFont);
        p.setPen(colors.primary);
        // Eliding to the cell's width keeps a long total out of its neighbour.
        p.drawText(valueBox, Qt::AlignCenter | Qt::TextSingleLine, QFontMetricsF(valueFont).elidedText(values[i], Qt::ElideRight, cell));
        p.setFont(labelFont);
        p.setPen(colors.secondary);
        // The caption sits at the top of the remaining height, so spare room in a taller strip
        // falls below it.
        p.drawText(QRectF(cell * i, valueHeight + cellLineGap, cell, height() - valueHeight - cellLineGap),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, kit::tr(stripLabels[size_t(i)]));
    }
}

} // namespace quorvel
