/*
 * Paints a progress ring in three layers: a cached track, the gradient arc, and the label.
 * RingGaugeGeometry supplies the shapes on each paint from the current fraction and size. The
 * setters store their values and schedule a repaint; they leave the track image alone because the
 * track depends on neither the fraction nor the gradient.
 */
#include "QuorvelWidgets/Views/RingGauge.h"

#include "QuorvelWidgets/Views/ElidedText.h"
#include "QuorvelWidgets/Views/FitText.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/RingGaugeGeometry.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <QLinearGradient>
#include <QtMath>
#include <QPainter>

namespace quorvel {

RingGauge::RingGauge(double fraction, GraphStyle style, QList<QColor> gradient, std::optional<QString> centerLabel, QWidget* parent)
    : QWidget(parent)
    , m_fraction(clampedOrLow(fraction, 0.0, 1.0))
    , m_style(style)
    , m_gradient(std::move(gradient), {&SystemColors::accent})
    , m_centerLabel(std::move(centerLabel))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void RingGauge::setValue(double fraction, std::optional<QString> centerLabel)
{
    // The label is replaced along with the fraction, so passing no label removes the one on
    // screen.
    m_fraction = clampedOrLow(fraction, 0.0, 1.0);
    m_centerLabel = std::move(centerLabel);
    update();
}

void RingGauge::setGradient(QList<QColor> gradient)
{
    m_gradient = GaugeGradient(std::move(gradient), {&SystemColors::accent});
    update();
}

void RingGauge::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const RingGaugeGeometry g = RingGaugeGeometry::make(m_fraction, size());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // The track only changes with the size, the colour and the pixel ratio:
    // it is drawn once into an image and blitted on every frame after.
    const QColor trackColor = withOpacity(colors.secondary, 0.2);
    const double scale = devicePixelRatioF();
    // Any input that shapes the track must be part of this test and be stored again below, or a
    // stale image would stay on screen.
    if (m_trackImage.isNull() || m_trackSize != size() || m_trackColor != trackColor || m_trackScale != scale) {
        // Rounded up so that a fractional scale does not cut off the edge: 33 points at 1.25 are
        // 41.25 pixels and get 42.
        m_trackImage = QImage(QSize(qCeil(width() * scale), qCeil(height() * scale)), QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is opened, so that the drawing below uses the same layout
        // coordinates as the widget.
        m_trackImage.setDevicePixelRatio(scale);
        m_trackImage.fill(Qt::transparent);
        QPainter tp(&m_trackImage);
        tp.setRenderHint(QPainter::Antialiasing);
        QPainterPath track;
        track.addEllipse(g.track);
        m_fill.stroke(tp, track, QPen(Qt::black, RingGaugeGeometry::lineWidth), trackColor, size());
        m_trackSize = size();
        m_trackColor = trackColor;
        m_trackScale = scale;
    }
    p.drawImage(QPointF(0, 0), m_trackImage);

    // A fraction of 0 has no end angle and is skipped entirely; a zero-length arc with round caps
    // could still leave a dot at the top.
    if (g.endDegrees) {
        QLinearGradient shade(g.gradientLine.p1(), g.gradientLine.p2());
        shade.setStops(paint::evenStops(m_gradient.resolve(colors)));
        QPen pen(Qt::black, RingGaugeGeometry::lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        // Qt measures dash patterns in pen widths, hence the division: 1/6 of a 6-point pen is 1
        // point.
        if (m_style == GraphStyle::dottedRing)
            pen.setDashPattern({1.0 / RingGaugeGeometry::lineWidth, 5.0 / RingGaugeGeometry::lineWidth});  // 1 on, 5 off in points
        // The arc starts at -90°, the top of the circle; a fraction of 0.25 ends at 0°, on the
        // right.
        m_fill.stroke(p, paint::arc(g.center, g.radius, -90, *g.endDegrees), pen, shade, size());
    }

    if (m_centerLabel) {
        // The smallest caption style (10 points) at semibold, inside the ring's circle, shrinking to 0.6.
        const QRectF box = g.labelBox;
        // The fit supplies only the font. The text drawn comes from the elision below, which
        // measures the full label in that fitted font.
        const FitText label = FitText::fit(*m_centerLabel, QuorvelFont::system(10, QFont::DemiBold), box.width(), 0.6);
        p.setFont(label.font);
        p.setPen(colors.primary);
        p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, ElidedText::fitInto(this, *m_centerLabel, label.font, box.width()).shown);
    }
}

} // namespace quorvel
