#include "QuorvelWidgets/Views/RadialSegmentsGauge.h"

#include "QuorvelWidgets/Views/FitText.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QPainter>

namespace quorvel {

RadialSegmentsGauge::RadialSegmentsGauge(double fraction, QList<QColor> gradient, QString centerLabel,
                                         std::optional<QString> unitLabel, QWidget* parent)
    : QWidget(parent)
    , m_fraction(clampedOrLow(fraction, 0.0, 1.0))
    , m_gradient(std::move(gradient), {&SystemColors::cyan, &SystemColors::blue})
    , m_centerLabel(std::move(centerLabel))
    , m_unitLabel(std::move(unitLabel))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void RadialSegmentsGauge::setValue(double fraction, QString centerLabel)
{
    m_fraction = clampedOrLow(fraction, 0.0, 1.0);
    m_centerLabel = std::move(centerLabel);
    update();
}

void RadialSegmentsGauge::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const QList<QColor> gradient = m_gradient.resolve(colors);
    const RadialSegmentsGeometry g = RadialSegmentsGeometry::make(m_fraction, size(), gradient.size() == 1);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    const QPen unlit(withOpacity(colors.secondary, 0.18), RadialSegmentsGeometry::coreWidth, Qt::SolidLine, Qt::RoundCap);
    for (const auto& s : g.segments) {
        if (s.tone == RadialSegmentsGeometry::Tone::unlit) {
            p.setPen(unlit);
            p.drawLine(s.line);
            continue;
        }
        const QColor c = s.tone == RadialSegmentsGeometry::Tone::last ? gradient.constLast() : gradient.constFirst();
        p.setPen(QPen(withOpacity(c, 0.32), RadialSegmentsGeometry::glowWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s.line);
        p.setPen(QPen(c, RadialSegmentsGeometry::coreWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s.line);
    }

    // Value over unit, the pair centred in the view below 4 points of top padding.
    p.setRenderHint(QPainter::TextAntialiasing);
    const double width = g.labelBlock.width();
    const FitText value = FitText::fit(m_centerLabel, QuorvelFont::metric(), width, 0.4);
    const double valueHeight = QFontMetricsF(value.font).height();
    std::optional<FitText> unit;
    double unitHeight = 0;
    if (m_unitLabel) {
        const QString text = kit::locale().toUpper(kit::tr(m_unitLabel->toUtf8().constData()));
        unit = FitText::fit(text, QuorvelFont::system(9, QFont::DemiBold), width, 1.0);
        unitHeight = QFontMetricsF(unit->font).height();
    }
    const double blockHeight = 4 + valueHeight + (unit ? 1 + unitHeight : 0);
    double y = (height() - blockHeight) / 2 + 4;
    p.setFont(value.font);
    p.setPen(colors.primary);
    p.drawText(QRectF(g.labelBlock.left(), y, width, valueHeight), Qt::AlignCenter | Qt::TextSingleLine, value.text);
    if (unit) {
        y += valueHeight + 1;
        p.setFont(unit->font);
        p.setPen(colors.secondary);
        p.drawText(QRectF(g.labelBlock.left(), y, width, unitHeight), Qt::AlignCenter | Qt::TextSingleLine, unit->text);
    }
}

} // namespace quorvel
