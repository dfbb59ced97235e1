#include "QuorvelWidgets/Views/LiquidWaveGauge.h"

#include "QuorvelWidgets/Views/BentoCardLook.h"
#include "QuorvelWidgets/Views/LiquidWaveGeometry.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ReadableInk.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <QLinearGradient>
#include <QPainter>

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
    // it: its ink reads on the tank and on each colour of the liquid.
    const QColor tankPlate = laidOver(withOpacity(colors.primary, 0.05), ViewEnvironment::theme(this).surface);
    // The liquid's colours: its stops and the shades halfway between them, the
    // front alone and over any shade of the back (the two waves are offset).
    QList<QColor> shades = gradient;
    for (qsizetype i = 0; i + 1 < gradient.size(); ++i)
        shades.append(mixColors(gradient[i], gradient[i + 1], 0.5));
    QList<QColor> plates{tankPlate};
    for (const QColor& front : shades) {
        plates.append(laidOver(withOpacity(front, 0.85), tankPlate));
        for (const QColor& back : shades)
            plates.append(laidOver(withOpacity(front, 0.85), laidOver(withOpacity(back, 0.38), tankPlate)));
    }
    p.setFont(QuorvelFont::system(16, QFont::Bold, QuorvelFont::Design::rounded));
    paint::drawTextWithShadow(p, QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, m_centerLabel, inkOverPlates(colors.primary, plates),
                              QColor::fromRgbF(0, 0, 0, 0.22f), 2.0, QPointF(0, 1));
}

} // namespace quorvel
