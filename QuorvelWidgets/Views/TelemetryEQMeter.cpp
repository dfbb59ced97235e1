/*
 * Draws a label and a value above a strip of equaliser bars. The constructor and setValue store
 * the fraction and text, and paintEvent works out the rest afresh: colours from the view
 * environment, text widths from the fonts, bars from EqualizerGeometry. captionHeight is the
 * shared measure that places the strip and sets the widget's height, so text, bars and size hint
 * stay in step.
 */
#include "QuorvelWidgets/Views/TelemetryEQMeter.h"

#include "QuorvelWidgets/Views/EqualizerGeometry.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QPainter>

namespace quorvel {

namespace {
// The caption text style (10 points): medium for the label, bold for the value.
QFont captionFont(QFont::Weight weight) { return QuorvelFont::system(10, weight); }
} // namespace

// The fallback gradient is given as SystemColors members rather than colours, so it is resolved
// against the scheme in force at each paint.
TelemetryEQMeter::TelemetryEQMeter(double fraction, QList<QColor> gradient, QString label, QString valueText, QWidget* parent)
    : QWidget(parent)
    , m_fraction(clampedOrLow(fraction, 0.0, 1.0))
    , m_gradient(std::move(gradient), {&SystemColors::green, &SystemColors::orange})
    , m_label(std::move(label))
    , m_valueText(std::move(valueText))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TelemetryEQMeter::setValue(double fraction, QString valueText)
{
    m_fraction = clampedOrLow(fraction, 0.0, 1.0);
    m_valueText = std::move(valueText);
    // A repaint is enough, with no new layout: the size hint depends on the fonts and constants,
    // not on the value.
    update();
}

double TelemetryEQMeter::captionHeight() const
{
    // The row must hold both weights, so the taller one counts; rounding up puts the strip's top
    // on a whole coordinate.
    return std::ceil(std::max(QFontMetricsF(captionFont(QFont::Medium)).height(), QFontMetricsF(captionFont(QFont::Bold)).height()));
}

QRectF TelemetryEQMeter::stripRect() const
{
    return QRectF(0, captionHeight() + rowSpacing, width(), stripHeight);
}

QSize TelemetryEQMeter::sizeHint() const
{
    return QSize(200, int(std::ceil(captionHeight() + rowSpacing + stripHeight)));
}

QSize TelemetryEQMeter::minimumSizeHint() const
{
    // The width may shrink to nothing because paintEvent caps the value's width and elides the
    // label.
    return QSize(0, sizeHint().height());
}

void TelemetryEQMeter::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const QList<QColor> gradient = m_gradient.resolve(colors);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double ch = captionHeight();
    const QFont valueFont = captionFont(QFont::Bold);
    // The value is measured first and the label gets what is left less a gap of 8: at width 200 a
    // value 40 wide starts at 160 and leaves the label 152. At width 30 the value takes it all and
    // the label gets 0.
    const double valueWidth = std::min(QFontMetricsF(valueFont).horizontalAdvance(m_valueText), double(width()));
    p.setFont(valueFont);
    p.setPen(colors.primary);
    p.drawText(QRectF(width() - valueWidth, 0, valueWidth, ch), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_valueText);
    const QFont labelFont = captionFont(QFont::Medium);
    const double labelWidth = std::max(width() - valueWidth - 8, 0.0);
    p.setFont(labelFont);
    p.setPen(colors.secondary);
    p.drawText(QRectF(0, 0, labelWidth, ch), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QFontMetricsF(labelFont).elidedText(kit::tr(m_label.toUtf8().constData()), Qt::ElideRight, labelWidth));

    const QRectF strip = stripRect();
    const EqualizerGeometry g = EqualizerGeometry::make(m_fraction, strip.size());
    // The opacity multiplies the alpha the colour already has: in the light scheme 0.8 becomes
    // about 0.128.
    const QColor unlit = withOpacity(colors.secondary, 0.16);
    for (const auto& bar : g.bars) {
        QColor fill = unlit;
        // Only the two ends of the gradient are used, so colours between them do not show and a
        // single colour serves as both. constFirst and constLast need a list that is not empty,
        // which the constructor's fallback provides.
        switch (bar.tone) {
        case EqualizerGeometry::Tone::unlit: break;
        case EqualizerGeometry::Tone::first: fill = gradient.constFirst(); break;
        case EqualizerGeometry::Tone::last: fill = gradient.constLast(); break;
        case EqualizerGeometry::Tone::red: fill = colors.red; break;
        }
        // The bars are laid out from the strip's own origin, so they are moved to its place in the
        // widget; a radius of half the width rounds their ends fully.
        p.fillPath(paint::roundedRect(bar.rect.translated(strip.topLeft()), g.barWidth / 2), fill);
    }
}

} // namespace quorvel
