#include "Quorvel/Power/PowerBar.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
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
    // White on the fill; where the fill stops short of the label, the label
    // stands on the bare track, which is light in the light scheme.
    const double labelStart = (width() - QFontMetricsF(font).horizontalAdvance(m_label)) / 2;
    const bool onFill = fillWidth(width(), m_percent) >= labelStart;
    p.setPen(onFill || ViewEnvironment::colorScheme(this) == ColorScheme::dark ? QColor(Qt::white)
                                                                                : ViewEnvironment::colors(this).primary);
    p.drawText(track, Qt::AlignCenter, m_label);
}

} // namespace quorvel
