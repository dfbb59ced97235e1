/*
 * Paints one elided line whose text is translated afresh for each measurement and paint, so no
 * translated copy has to be dropped when the language changes.
 */
#include "Quorvel/Parts/MetricUnavailable.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {

MetricUnavailable::MetricUnavailable(QString message, QWidget* parent)
    : QWidget(parent), m_message(std::move(message))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString MetricUnavailable::shownMessage() const
{
    return kit::tr(m_message.toUtf8().constData());
}

void MetricUnavailable::setMessage(const QString& message)
{
    if (message == m_message)
        return;
    m_message = message;
    // The hinted width follows the message, so the layout has to ask again, besides the repaint.
    updateGeometry();
    update();
}

QSize MetricUnavailable::sizeHint() const
{
    const QFontMetricsF m(CardStyle::caption());
    // The extra pixel leaves slack beyond the rounding: a text 100.2 wide asks for 102, so it is
    // not elided at its own hinted width.
    return QSize(int(std::ceil(m.horizontalAdvance(shownMessage()))) + 1, int(std::ceil(m.height())));
}

QSize MetricUnavailable::minimumSizeHint() const
{
    // A width of 0 lets layouts squeeze the line, and painting then elides it.
    return QSize(0, sizeHint().height());
}

void MetricUnavailable::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = CardStyle::caption();
    p.setFont(font);
    p.setPen(CardStyle::tertiary(ViewEnvironment::colors(this)));
    p.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetricsF(font).elidedText(shownMessage(), Qt::ElideRight, width()));
}

} // namespace quorvel
