#include "QuorvelWidgets/Views/LiquidWaveGauge.h"

#include "QuorvelWidgets/Views/BentoCardLook.h"
#include "QuorvelWidgets/Views/LiquidWaveGeometry.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ReadableInk.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace quorvel {

LiquidWaveGauge::LiquidWaveGauge(double fraction, QList<QColor> gradient, QString centerLabel, QWidget* parent,
                                 std::function<Date()> clock)
    : QWidget(parent)
    , m_fraction(clampedOrLow(fraction, 0.0, 1.0))
    , m_gradient(std::move(gradient), {&SystemColors::blue, &SystemColors::cyan})
    , m_centerLabel(std::move(centerLabel))
    , m_clock(std::move(clock))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_timer.setInterval(frameIntervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void LiquidWaveGauge::setValue(double fraction, QString centerLabel)
{
    m_fraction = clampedOrLow(fraction, 0.0, 1.0);
    m_centerLabel = std::move(centerLabel);
    update();
}

double LiquidWaveGauge::phaseAt(Date time)
{
    return time.secondsSinceReferenceDate() * 2.4;
}

void LiquidWaveGauge::showEvent(QShowEvent* event)
{
    m_timer.start();
    QWidget::showEvent(event);
}

void LiquidWaveGauge::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void LiquidWaveGauge::paintEvent(QPaintEvent*)
{
    ++m_paints;
    const SystemColors colors = ViewEnvironment::colors(this);
    const QList<QColor> gradient = m_gradient.resolve(colors);
    const double W = width();
    const double H = height();
    const double d = std::min(W, H);
    const QRectF circle((W - d) / 2, (H - d) / 2, d, d);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath tank;
    tank.addEllipse(circle);
    m_rimFill.fill(p, tank, withOpacity(colors.primary, 0.05), size());

    const LiquidWaveGeometry g = LiquidWaveGeometry::make(m_fraction, size(), phaseAt(m_clock()));
    // The liquid shows only inside the tank, inset 3.
    QPainterPath inside;
    inside.addEllipse(circle.adjusted(3, 3, -3, -3));
    m_backFill.setClip(inside);
    m_frontFill.setClip(inside);
    auto liquid = [&](double opacity) {
        QList<QColor> faded;
        for (const QColor& c : gradient)
            faded.append(withOpacity(c, opacity));
        QLinearGradient shade(QPointF(W / 2, g.surfaceY), QPointF(W / 2, H));
        shade.setStops(paint::evenStops(faded));
        return shade;
    };
    QPainterPath back;
    back.addPolygon(g.back);
    back.closeSubpath();
    m_backFill.fill(p, back, liquid(0.38), size());
    QPainterPath front;
    front.addPolygon(g.front);
    front.closeSubpath();
    m_frontFill.fill(p, front, liquid(0.85), size());

    QLinearGradient rim(circle.topLeft(), circle.bottomRight());
    rim.setColorAt(0.0, QColor::fromRgbF(1, 1, 1, 0.45f));
    rim.setColorAt(1.0, withOpacity(gradient.constFirst(), 0.4));
    QPainterPath border;
    border.addEllipse(circle.adjusted(1, 1, -1, -1));
    m_rimFill.stroke(p, border, QPen(Qt::black, 2.0, Qt::SolidLine, Qt::FlatCap), rim, size());

    // The label lies over the tank and the liquid, which rises and falls under
    // it. Where one ink reads on all of it, the label is drawn once in that
    // ink; else its part above the front wave takes the ink that reads best on
    // the tank (or the back wave over it), and its part below the one that
    // reads best on the front wave (the dark "ocean" tank, light blue liquid).
    const QColor tankPlate = laidOver(withOpacity(colors.primary, 0.05), ViewEnvironment::theme(this).surface);
    // The liquid's colours behind the label: its shade runs from the surface
    // to the bottom, so the label meets only the shades of the heights it
    // covers (read at five of them), the front alone and over any of them of
    // the back (the two waves are offset).
    const QFont font = QuorvelFont::system(16, QFont::Bold, QuorvelFont::Design::rounded);
    const QRectF labelBox = QFontMetricsF(font).boundingRect(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, m_centerLabel);
    const auto shadeAt = [&](double y) {
        const double depth = H - g.surfaceY;
        const double t = depth > 0 ? std::clamp((y - g.surfaceY) / depth, 0.0, 1.0) : 0.0;
        if (gradient.size() < 2)
            return gradient.constFirst();
        const double at = t * double(gradient.size() - 1);
        const auto i = std::min<qsizetype>(qsizetype(at), gradient.size() - 2);
        return mixColors(gradient[i], gradient[i + 1], at - double(i));
    };
    QList<QColor> shades;
    for (int k = 0; k <= 4; ++k)
        shades.append(shadeAt(labelBox.top() + labelBox.height() * k / 4));
    QList<QColor> abovePlates{tankPlate};
    QList<QColor> belowPlates;
    for (const QColor& shade : shades) {
        abovePlates.append(laidOver(withOpacity(shade, 0.38), tankPlate));
        belowPlates.append(laidOver(withOpacity(shade, 0.85), tankPlate));
        for (const QColor& under : shades)
            belowPlates.append(laidOver(withOpacity(shade, 0.85), laidOver(withOpacity(under, 0.38), tankPlate)));
    }
    const QColor ink = inkOverPlates(colors.primary, abovePlates + belowPlates);
    const QColor aboveInk = inkOverPlates(colors.primary, abovePlates);
    const QColor belowInk = inkOverPlates(colors.primary, belowPlates);
    p.setFont(font);
    // Each ink over a soft halo of its opposite, which only adds to the
    // contrast the ink was chosen for.
    const auto label = [&](const QColor& drawn) {
        paint::drawTextWithShadow(p, QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, m_centerLabel, drawn,
                                  withOpacity(haloBehind(drawn), 0.22), 2.0, QPointF(0, 1));
    };
    if (aboveInk == belowInk || readsOnPlates(ink, abovePlates + belowPlates)) {
        label(ink);
        return;
    }
    const QPainterPath liquidSide = front.intersected(inside);
    QPainterPath everything;
    everything.addRect(QRectF(rect()));
    p.setClipPath(everything.subtracted(liquidSide));
    label(aboveInk);
    p.setClipPath(liquidSide);
    label(belowInk);
    p.setClipping(false);
}

} // namespace quorvel
