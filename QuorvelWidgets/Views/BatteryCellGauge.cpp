/*
 * Paints a battery cell with its charge bar, terminal cap, percentage and optional bolt. setValue
 * stores the new state and asks for a repaint; paintEvent then takes the rectangles and thresholds
 * from BatteryCellGeometry and resolves the colours for the current scheme. It paints from the
 * back forward: track, fill, border, cap, bolt, text. The colours chosen for the fill also decide
 * the ink of the text over it, so they must be final before the text is drawn. Only the bolt's
 * shadow image is kept from one paint to the next by the code here.
 */
#include "QuorvelWidgets/Views/BatteryCellGauge.h"

#include "QuorvelWidgets/Views/BatteryCellGeometry.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ReadableInk.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Numeric.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {
constexpr double boltSize = 11;
constexpr double labelSpacing = 5;
// The bolt's shadow: black at 0.3, blur radius 1, no offset; drawn with room for the blur.
constexpr double boltShadowRadius = 1;
constexpr double boltShadowPad = 2;
} // namespace

BatteryCellGauge::BatteryCellGauge(double fraction, QList<QColor> gradient, QString percentageText, bool isCharging, QWidget* parent)
    : QWidget(parent)
    , m_fraction(clampedOrLow(fraction, 0.0, 1.0))
    , m_gradient(std::move(gradient), {&SystemColors::green, &SystemColors::mint})
    , m_percentageText(std::move(percentageText))
    , m_isCharging(isCharging)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The width stretches with the row, while the height stays at the size hint's 34.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BatteryCellGauge::setValue(double fraction, QString percentageText, bool isCharging)
{
    m_fraction = clampedOrLow(fraction, 0.0, 1.0);
    m_percentageText = std::move(percentageText);
    m_isCharging = isCharging;
    update();
}

// Returns the cached image while the pixel ratio is unchanged and renders it again when the ratio
// differs, as after a move to another screen. The reference is to the member, so a later call with
// another scale changes what it shows.
const QImage& BatteryCellGauge::boltShadow(double scale)
{
    if (!m_boltShadow.isNull() && m_boltShadow.devicePixelRatio() == scale)
        return m_boltShadow;
    // Counted in device pixels and rounded up: 11 + 2 × 2 = 15 points give 15 pixels at scale 1,
    // and 23 (from 22.5) at scale 1.5.
    const int side = int(std::ceil((boltSize + 2 * boltShadowPad) * scale));
    m_boltShadow = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    m_boltShadow.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the blur works on the image's pixels.
        QPainter p(&m_boltShadow);
        const QPixmap bolt = SymbolIcons::pixmap(u"bolt.fill", boltSize, QColor::fromRgbF(0, 0, 0, 0.3f), scale);
        // The image has no pixel ratio of its own yet, so target and source are both given in
        // device pixels and the bolt is copied one to one.
        p.drawPixmap(QRectF(QPointF(boltShadowPad * scale, boltShadowPad * scale), QSizeF(bolt.size())), bolt, QRectF(bolt.rect()));
    }
    paint::blur(m_boltShadow, boltShadowRadius / 2.0 * scale);
    // Set only after the drawing and blurring in device pixels; from here on the image is drawn at
    // its size in points.
    m_boltShadow.setDevicePixelRatio(scale);
    return m_boltShadow;
}

void BatteryCellGauge::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const QList<QColor> gradient = m_gradient.resolve(colors);
    const BatteryCellGeometry g = BatteryCellGeometry::make(m_fraction, size());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    const QPainterPath cell = paint::roundedRect(g.cell, 9);
    m_fill.fill(p, cell, withOpacity(colors.secondary, 0.14), size());
    QList<QColor> fills = g.lowCharge ? QList<QColor>{colors.red, colors.orange} : gradient;
    // Under a white figure the charge's colours are deepened until white reads
    // on each of them (a light blue or cyan stop read 4.5:1 at best).
    if (g.lightText && !g.lowCharge)
        for (QColor& fill : fills)
            fill = fillUnderWhite(fill);
    // A cell with no inside has a zero-width fill, and no bar is drawn. Otherwise even an empty
    // battery shows a short bar, as the geometry sets a minimum width.
    if (g.fill.width() > 0) {
        QLinearGradient shade(g.fill.topLeft(), g.fill.topRight());
        shade.setStops(paint::evenStops(fills));
        m_fill.fill(p, paint::roundedRect(g.fill, 6.5), shade, size());
    }
    m_fill.stroke(p, paint::innerBorder(g.cell, 9, 1.5), QPen(Qt::black, 1.5), withOpacity(colors.primary, 0.22), size());
    p.fillPath(paint::roundedRect(g.cap, 2), withOpacity(colors.primary, 0.28));

    // The bolt (while charging) and the percentage, centred together across the cell.
    const QFont font = QuorvelFont::system(13, QFont::Bold, QuorvelFont::Design::rounded);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(m_percentageText);
    // Bolt, gap and text are centred as one group: a text 30 wide with the bolt makes 30 + 11 + 5
    // = 46, so the group starts 23 left of the cell's centre.
    const double total = textWidth + (m_isCharging ? boltSize + labelSpacing : 0);
    double x = g.cell.center().x() - total / 2;
    if (m_isCharging) {
        const QRectF bolt(x, g.cell.center().y() - boltSize / 2, boltSize, boltSize);
        // Moved back by the padding inside the image, so that the shadow's bolt lies exactly under
        // the white one.
        p.drawImage(bolt.topLeft() - QPointF(boltShadowPad, boltShadowPad), boltShadow(devicePixelRatioF()));
        p.drawPixmap(bolt.topLeft(), SymbolIcons::pixmap(u"bolt.fill", boltSize, Qt::white, devicePixelRatioF()));
        x += boltSize + labelSpacing;
    }
    p.setFont(font);
    const QRectF textRect(x, g.cell.top(), textWidth + 1, g.cell.height());
    // White on the fill (or black where white does not read on its colours),
    // the scheme's text on the track; a figure over the fill's end is drawn in
    // both, each where its plate lies.
    const QColor surface = ViewEnvironment::theme(this).surface;
    // The fill colours as laid over the theme's surface, so that the ink is chosen against these
    // plates and not against the bare fill colours.
    QList<QColor> fillPlates;
    for (const QColor& fill : fills)
        fillPlates.append(laidOver(fill, surface));
    // Without a fill the boundary is the cell's left edge, which gives the whole cell to the track
    // part.
    const double fillEnd = g.fill.width() > 0 ? g.fill.right() : g.cell.left();
    // Draws the whole text each time and lets the clip keep one side of the boundary, so a digit
    // lying across it changes ink in place without shifting. Save and restore confine the clip to
    // this pass.
    const auto draw = [&](const QRectF& within, const QColor& ink, bool shadow) {
        p.save();
        p.setClipRect(within);
        paint::drawTextWithShadow(p, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_percentageText, ink,
                                  shadow ? QColor::fromRgbF(0, 0, 0, 0.25f) : QColor(0, 0, 0, 0), shadow ? 1.0 : 0);
        p.restore();
    };
    const QRectF overFill(g.cell.left(), g.cell.top(), fillEnd - g.cell.left(), g.cell.height());
    const QRectF overTrack(fillEnd, g.cell.top(), g.cell.right() - fillEnd, g.cell.height());
    // True when the text ends before the fill does, so one pass is enough. At 160 wide and 0.5 the
    // fill ends at 3 + 73 = 76, the centre of the 152-wide cell, so the text is split there and
    // both passes run.
    const bool onFill = g.lightText && fillEnd >= textRect.right();
    if (onFill || fillEnd > textRect.left()) {
        const QColor ink = inkOverPlates(onFill || g.lightText ? QColor(Qt::white) : colors.primary, fillPlates);
        // The dark shadow goes only under a light ink.
        draw(overFill, ink, ink.lightnessF() > 0.5);
    }
    if (!onFill)
        draw(overTrack, inkOverPlates(colors.primary, {surface}), false);
}

} // namespace quorvel
