#include "Quorvel/Power/PowerBar.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ReadableInk.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace quorvel {

PowerBar::PowerBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(18);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PowerBar::setValue(double percent, PowerBand band, const QString& label)
{
    if (percent == m_percent && band == m_band && label == m_label)
        return;
    m_percent = percent;
    m_band = band;
    m_label = label;
    setAccessibleName(label);
    update();
}

double PowerBar::fillWidth(double width, double percent)
{
    return std::max(minimumFill, width * clampedOrLow(percent, 0, 100) / 100.0);
}

QColor PowerBar::bandColor(PowerBand band, const QWidget* widget)
{
    // The screen's own green, the same in both schemes.
    static const QColor healthyGreen = QColor::fromRgbF(0.18f, 0.65f, 0.35f);
    const SystemColors c = ViewEnvironment::colors(widget);
    switch (band) {
    case PowerBand::green:
        return healthyGreen;
    case PowerBand::yellow:
        return c.yellow;
    case PowerBand::orange:
        return withOpacity(c.orange, 0.9);
    case PowerBand::red:
        return withOpacity(c.red, 0.85);
    }
    return c.primary;
}

void PowerBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, 0, width(), 18);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(ViewEnvironment::colors(this).primary, 0.1));
    p.drawRoundedRect(track, 4, 4);
    p.setBrush(bandColor(m_band, this));
    p.drawRoundedRect(QRectF(0, 0, std::min<double>(width(), fillWidth(width(), m_percent)), 18), 4, 4);
    const QFont font = QuorvelFont::system(11, QFont::Bold);
    p.setFont(font);
    // White on the fill, the scheme's text on the bare track; where the label
    // lies over the fill's end, or white does not read on the band's hue (a
    // green, a yellow), the ink that reads on all that lies under it.
    const double labelWidth = QFontMetricsF(font).horizontalAdvance(m_label);
    const double labelStart = (width() - labelWidth) / 2;
    const double filled = fillWidth(width(), m_percent);
    const QColor surface = ViewEnvironment::theme(this).surface;
    const QColor bare = laidOver(withOpacity(ViewEnvironment::colors(this).primary, 0.1), surface);
    QList<QColor> plates;
    if (filled > labelStart)
        plates.append(laidOver(bandColor(m_band, this), surface));
    const bool onFill = filled >= labelStart + labelWidth;
    if (!onFill)
        plates.append(bare);
    p.setPen(inkOverPlates(onFill ? QColor(Qt::white) : ViewEnvironment::colors(this).primary, plates));
    p.drawText(track, Qt::AlignCenter, m_label);
}

} // namespace quorvel
