/*
 * Draws a caption line, label on the left and value on the right, above a rounded progress track.
 * The values are clamped and stored when set, and the paint handler reads them back. Caption
 * height, track and fill are worked out anew on each call from the widget's width and the
 * presentation in force, so there is no cached geometry to reset.
 */
#include "Quorvel/Parts/MetricBar.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace quorvel {

MetricBar::MetricBar(QString label, QString value, double fraction, CardTint tint, QWidget* parent)
    : QWidget(parent)
    , m_label(std::move(label))
    , m_value(std::move(value))
    , m_fraction(clampedOrLow(fraction, 0.0, 1.0))
    , m_tint(tint)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MetricBar::setValues(const QString& label, const QString& value, double fraction, CardTint tint)
{
    // Clamped before the comparison, so going from 1.2 to 1.5 stays at 1.0 and repaints nothing; a
    // NaN, which never equals itself, is compared as 0.
    const double f = clampedOrLow(fraction, 0.0, 1.0);
    if (label == m_label && value == m_value && f == m_fraction && tint == m_tint)
        return;
    m_label = label;
    m_value = value;
    m_fraction = f;
    m_tint = tint;
    update();
}

bool MetricBar::isInstrument() const
{
    return ViewEnvironment::cardPresentation(this) == CardPresentation::instrument;
}

double MetricBar::captionHeight() const
{
    const bool instrument = isInstrument();
    const QFontMetricsF label(instrument ? QuorvelFont::unit() : CardStyle::caption());
    const QFontMetricsF value(instrument ? QuorvelFont::mono() : CardStyle::caption());
    // The taller font decides, so the track stays clear of both texts; rounding up keeps its top
    // on a whole coordinate.
    return std::ceil(std::max(label.height(), value.height()));
}

QRectF MetricBar::trackRect() const
{
    const double h = isInstrument() ? instrumentBarHeight : compactBarHeight;
    return QRectF(0, captionHeight() + spacing, width(), h);
}

QRectF MetricBar::fillRect() const
{
    const QRectF track = trackRect();
    double w = track.width() * m_fraction;
    // In a 200-point instrument bar a fraction of 0.01 gives 2 points, raised to 4; the inner
    // minimum keeps the stub inside a track narrower than that.
    if (isInstrument())
        w = std::max(w, std::min(minimumFillWidth, track.width()));
    return QRectF(track.topLeft(), QSizeF(w, track.height()));
}

QSize MetricBar::sizeHint() const
{
    const double h = captionHeight() + spacing + (isInstrument() ? instrumentBarHeight : compactBarHeight);
    return QSize(160, int(std::ceil(h)));
}

QSize MetricBar::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void MetricBar::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const ColorScheme scheme = ViewEnvironment::colorScheme(this);
    const bool instrument = isInstrument();
    const QColor tint = m_tint.resolve(scheme);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF caption(0, 0, width(), captionHeight());
    const QFont vFont = instrument ? QuorvelFont::mono() : CardStyle::caption();
    const QFont lFont = instrument ? QuorvelFont::unit() : CardStyle::caption();
    // The value is measured first and the label gets the rest less a 6-point gap: in 160 points a
    // value 50 wide reserves 51, and the label is elided to 103.
    const double valueWidth = std::min(QFontMetricsF(vFont).horizontalAdvance(m_value) + 1, caption.width());
    p.setFont(vFont);
    p.setPen(colors.primary);
    p.drawText(caption, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_value);
    const double labelWidth = std::max(caption.width() - valueWidth - 6, 0.0);
    p.setFont(lFont);
    p.setPen(colors.secondary);
    p.drawText(QRectF(0, 0, labelWidth, caption.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetricsF(lFont).elidedText(kit::tr(m_label.toUtf8().constData()), Qt::ElideRight, labelWidth));

    const QRectF track = trackRect();
    const QRectF fill = fillRect();
    const double radius = track.height() / 2;
    if (instrument) {
        p.fillPath(paint::roundedRect(track, radius), ViewEnvironment::theme(this).wellFill);
        if (fill.width() > 0) {
            QLinearGradient shade(fill.topLeft(), fill.topRight());
            shade.setColorAt(0, withOpacity(tint, 0.7));
            shade.setColorAt(1, tint);
            p.fillPath(paint::roundedRect(fill, radius), shade);
        }
    } else {
        p.fillPath(paint::roundedRect(track, radius), withOpacity(colors.secondary, 0.25));
        if (fill.width() > 0)
            p.fillPath(paint::roundedRect(fill, radius), tint);
    }
}

bool MetricBar::event(QEvent* event)
{
    // Fonts and bar height differ between presentations, so the parent layout has to ask for the
    // size hint again.
    if (event->type() == ViewEnvironment::changeEventType())
        updateGeometry();
    return QWidget::event(event);
}

} // namespace quorvel
