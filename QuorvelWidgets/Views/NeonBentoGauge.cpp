#include "QuorvelWidgets/Views/NeonBentoGauge.h"

#include "QuorvelWidgets/Views/ElidedText.h"
#include "QuorvelWidgets/Views/FitText.h"
#include "QuorvelWidgets/Views/NeonGaugeGeometry.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QConicalGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel {

namespace {
QFont subtitleFont() { return QuorvelFont::system(9.5, QFont::Medium); }
// How far the arc's end moves before its glow is blurred again.
constexpr double glowStepDegrees = 4;
// How many glows of recent steps a gauge keeps while it is shown.
constexpr qsizetype keptGlows = 8;

// The glow blurred at half the screen's resolution, then enlarged smoothly to
// it: a blur holds no detail a finer grid would keep, and a quarter of the
// pixels makes it a quarter of the work.
paint::ShadowImage blurredGlow(const QPainterPath& stroke, const QColor& color, double scale)
{
    paint::ShadowImage glow = paint::renderShadow(stroke, color, NeonGaugeGeometry::glowRadius, scale / 2);
    if (glow.image.isNull())
        return glow;
    const QSize pixels = glow.image.size() * 2;
    glow.image = glow.image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    glow.image.setDevicePixelRatio(scale);
    return glow;
}
// How far a caption shrinks before it is cut.
constexpr double smallestCaptionScale = 0.75;

QFont captionFont(double size)
{
    QFont font = QuorvelFont::system(size, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return font;
}

// The height of the value's line and the caption's under it, a point apart,
// in the fonts of `g`'s sizes.
double textBlockHeight(const NeonGaugeGeometry& g)
{
    const QFont valueFont = QuorvelFont::system(g.valueFontSize, QFont::Bold, QuorvelFont::Design::rounded);
    return QFontMetricsF(valueFont).height() + 1 + QFontMetricsF(captionFont(g.titleFontSize)).height();
}

// How far, in device pixels along the ring, the arc's end must move to be drawn again.
constexpr double arcEndStepPixels = 0.25;

// `value` on the steps the arc's end is drawn at: a quarter of a device pixel
// along a ring `ringSize` across. A share that moves less (memory in use
// changing by a few pages) draws the same arc.
double drawnValue(double value, double ringSize, double scale)
{
    const double circumference = std::numbers::pi * ringSize * scale;
    if (!(circumference > 0) || value <= 0 || value >= 1)
        return value;
    const double step = arcEndStepPixels / circumference;
    // The least share above none still draws its round end.
    return std::clamp(std::round(value / step) * step, step, 1.0);
}
} // namespace

NeonBentoGauge::NeonBentoGauge(double value, QString title, QString valueFormatted, std::optional<QString> subtitle, QColor tint,
                               double size, double strokeWidth, QWidget* parent)
    : QWidget(parent)
    , m_value(clampedOrLow(value, 0.0, 1.0))
    , m_title(std::move(title))
    , m_valueFormatted(std::move(valueFormatted))
    , m_subtitle(std::move(subtitle))
    , m_tint(tint)
    , m_size(std::isfinite(size) ? std::max(size, 0.0) : 0.0)
    , m_strokeWidth(std::isfinite(strokeWidth) ? std::max(strokeWidth, 0.0) : 0.0)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void NeonBentoGauge::setValue(double value, QString valueFormatted)
{
    value = clampedOrLow(value, 0.0, 1.0);
    if (value == m_value && valueFormatted == m_valueFormatted)
        return;
    const double ring = NeonGaugeGeometry::make(value, m_size, m_strokeWidth, subtitleHeight(), size()).ringSize;
    const double scale = devicePixelRatioF();
    // Only a change that shows is drawn.
    const bool shows = valueFormatted != m_valueFormatted || drawnValue(value, ring, scale) != drawnValue(m_value, ring, scale);
    m_value = value;
    m_valueFormatted = std::move(valueFormatted);
    if (shows)
        update();
}

void NeonBentoGauge::hideEvent(QHideEvent* event)
{
    // A hidden gauge keeps no pictures: they are made again when it shows.
    m_picture = QImage();
    m_pictureKey.clear();
    m_glows.clear();
    m_track = QImage();
    m_trackKey.clear();
    QWidget::hideEvent(event);
}

double NeonBentoGauge::subtitleHeight() const
{
    return m_subtitle ? std::ceil(QFontMetricsF(subtitleFont()).height()) : 0.0;
}

QString NeonBentoGauge::caption() const
{
    return kit::locale().toUpper(kit::tr(m_title.toUtf8().constData()));
}

double NeonBentoGauge::captionWidth() const
{
    const QString text = caption();
    if (text == m_measuredCaption && !text.isEmpty())
        return m_captionWidth;
    // As narrow as the caption gets before it is cut: shrunk, without its letter spacing.
    const QFont font = captionFont(NeonGaugeGeometry::make(m_value, m_size, m_strokeWidth, 0, {m_size * 2, m_size * 2}).titleFontSize);
    QFont narrowest = QuorvelFont::resized(font, QuorvelFont::sizeOf(font) * smallestCaptionScale);
    narrowest.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    m_captionWidth = QFontMetricsF(narrowest).horizontalAdvance(text);
    m_measuredCaption = text;
    return m_captionWidth;
}

double NeonBentoGauge::captionBelow() const
{
    if (!m_captionBelow) {
        const NeonGaugeGeometry g = NeonGaugeGeometry::make(m_value, m_size, m_strokeWidth, 0, {m_size * 2, m_size * 2});
        m_captionBelow = textBlockHeight(g) / 2;
    }
    return *m_captionBelow;
}

QSize NeonBentoGauge::sizeHint() const
{
    return NeonGaugeGeometry::preferredSize(m_size, m_strokeWidth, subtitleHeight(), captionWidth(), captionBelow()).toSize();
}

void NeonBentoGauge::changeEvent(QEvent* event)
{
    // The caption of another language may want a wider ring.
    if (event->type() == QEvent::LanguageChange)
        updateGeometry();
    if (event->type() == QEvent::FontChange) {
        m_measuredCaption.clear();
        m_captionBelow.reset();
    }
    QWidget::changeEvent(event);
}

QSize NeonBentoGauge::minimumSizeHint() const
{
    return QSize(0, 0);
}

void NeonBentoGauge::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const double ring = NeonGaugeGeometry::make(m_value, m_size, m_strokeWidth, subtitleHeight(), size(), captionWidth(), captionBelow()).ringSize;
    const NeonGaugeGeometry g = NeonGaugeGeometry::make(drawnValue(m_value, ring, devicePixelRatioF()), m_size, m_strokeWidth,
                                                        subtitleHeight(), size(), captionWidth(), captionBelow());
    QPainter p(this);
    // A painter onto another kind of device (a picture, a printer, a record
    // of what is drawn) gets the gauge as its shapes and texts.
    if (!p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster) {
        paintGauge(p, g, colors);
        return;
    }
    const double scale = devicePixelRatioF();
    // The whole gauge is kept as one picture and drawn again only when
    // something it shows changed: the detail rows beside the ring lie inside
    // its glow's margin, so their figures repaint the gauge each second while
    // its own stay the same.
    const QString key = QStringLiteral("%1x%2/%3/%4/%5/%6/%7/%8/%9/")
                            .arg(width()).arg(height()).arg(g.ringSize).arg(m_strokeWidth).arg(scale)
                            .arg(colors.primary.rgba()).arg(colors.secondary.rgba()).arg(m_tint.rgba())
                            .arg(g.endDegrees ? *g.endDegrees : -1.0)
        + kit::locale().name() + QLatin1Char('/') + caption() + QLatin1Char('/') + m_valueFormatted;
    if (key != m_pictureKey || m_picture.isNull()) {
        m_picture = QImage((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(scale);
        m_picture.fill(Qt::transparent);
        QPainter picture(&m_picture);
        paintGauge(picture, g, colors);
        m_pictureKey = key;
    }
    paint::drawImageInBands(p, QPointF(0, 0), m_picture);
}

void NeonBentoGauge::paintGauge(QPainter& p, const NeonGaugeGeometry& g, const SystemColors& colors)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double r = g.ringSize / 2;

    if (g.ringSize > 0) {
        // Drawn once into an image: the ring under a moving figure stays the same.
        const QColor trackColor = withOpacity(colors.primary, 0.08);
        const double scale = devicePixelRatioF();
        const QString key = QStringLiteral("%1x%2/%3/%4/%5/%6")
                                .arg(width()).arg(height()).arg(g.ringSize).arg(m_strokeWidth).arg(trackColor.rgba()).arg(scale);
        if (key != m_trackKey) {
            m_track = QImage((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            m_track.setDevicePixelRatio(scale);
            m_track.fill(Qt::transparent);
            QPainter tp(&m_track);
            tp.setRenderHint(QPainter::Antialiasing);
            QPen track(Qt::black, m_strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            track.setMiterLimit(10);
            QPainterPath circle;
            circle.addEllipse(g.center, r, r);
            ShapeFill fill;
            fill.stroke(tp, circle, track, trackColor, size());
            m_trackKey = key;
        }
        paint::drawImageInBands(p, QPointF(0, 0), m_track);
    }

    if (g.endDegrees && g.ringSize > 0 && m_strokeWidth > 0) {
        const QPainterPath arc = paint::arc(g.center, r, -90, *g.endDegrees);
        // The glow: the stroked arc blurred, in the tint at 0.45, under the arc.
        const double scale = devicePixelRatioF();
        // The blur is the costly part of a repaint: the glow is made again
        // only when the arc's end has moved by a step, so a figure that moves
        // a little each second does not blur each second; under the exact arc
        // the difference does not show.
        const double glowDegrees = *g.endDegrees >= glowStepDegrees
            ? std::round(*g.endDegrees / glowStepDegrees) * glowStepDegrees
            : *g.endDegrees;
        // A figure that goes back and forth (the processor's load) finds the
        // glows of the last few steps it stood at kept.
        const QString key = QStringLiteral("%1/%2/%3/%4/%5").arg(glowDegrees).arg(g.ringSize).arg(m_strokeWidth).arg(m_tint.rgba()).arg(scale);
        auto kept = std::find_if(m_glows.begin(), m_glows.end(), [&](const Glow& glow) { return glow.key == key; });
        if (kept == m_glows.end()) {
            QPainterPathStroker stroker;
            stroker.setWidth(m_strokeWidth);
            stroker.setCapStyle(Qt::RoundCap);
            const QPainterPath local = paint::arc(QPointF(r, r), r, -90, glowDegrees);
            if (m_glows.size() >= keptGlows)
                m_glows.removeLast();
            m_glows.prepend({key, blurredGlow(stroker.createStroke(local), withOpacity(m_tint, 0.45), scale)});
        } else if (kept != m_glows.begin()) {
            m_glows.move(kept - m_glows.begin(), 0);
        }
        const paint::ShadowImage& glow = m_glows.front().shadow;
        paint::drawImageInBands(p, g.frame.topLeft() + glow.origin, glow.image);

        // The colour sweep starts at 9 o'clock and runs clockwise (QPainter's conical
        // gradient runs counter-clockwise, hence the reversed stops).
        QConicalGradient sweep(g.center, 180);
        sweep.setColorAt(0.0, withOpacity(m_tint, 0.9));
        sweep.setColorAt(0.5, m_tint);
        sweep.setColorAt(1.0, withOpacity(m_tint, 0.4));
        QPen pen(Qt::black, m_strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        m_fill.stroke(p, arc, pen, sweep, size());
    }

    if (g.ringSize > 0) {
        QFont valueFont = QuorvelFont::system(g.valueFontSize, QFont::Bold, QuorvelFont::Design::rounded);
        QFont titleFont = captionFont(g.titleFontSize);
        const QString title = caption();
        const double vh = QFontMetricsF(valueFont).height();
        const double th = QFontMetricsF(titleFont).height();
        const double top = g.center.y() - textBlockHeight(g) / 2;
        const double width = std::max(g.ringSize - m_strokeWidth, 0.0);
        const double left = g.center.x() - width / 2;
        p.setFont(valueFont);
        p.setPen(colors.primary);
        p.drawText(QRectF(left, top, width, vh), Qt::AlignCenter | Qt::TextSingleLine, m_valueFormatted);
        // The caption stays inside the ring's hole: a long word of another language
        // loses its letter spacing and shrinks a little (the ring widened for
        // it), and what still does not fit is cut with the whole caption as tooltip.
        // The caption's line lies below the centre, where the clear disc is
        // narrower: fitted to the disc's middle, a long word's ends reached
        // the ring and lay on the arc's colour.
        const double hole = NeonGaugeGeometry::captionRoom(g.ringSize, m_strokeWidth, textBlockHeight(g) / 2);
        // The caption's letter spacing goes first, before the font shrinks.
        if (QFontMetricsF(titleFont).horizontalAdvance(title) > hole)
            titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const FitText fitted = FitText::fit(title, titleFont, hole, smallestCaptionScale);
        p.setFont(fitted.font);
        p.setPen(colors.secondary);
        p.drawText(QRectF(left, top + vh + 1, width, th), Qt::AlignCenter | Qt::TextSingleLine,
                   ElidedText::fitInto(this, title, fitted.font, hole).shown);
    }

    if (m_subtitle && !g.subtitleRect.isEmpty()) {
        const QFont font = subtitleFont();
        p.setFont(font);
        // Secondary text is as faint as text may be and still read on the card.
        p.setPen(colors.secondary);
        const QString text = QFontMetricsF(font).elidedText(kit::tr(m_subtitle->toUtf8().constData()), Qt::ElideRight, g.subtitleRect.width());
        p.drawText(g.subtitleRect, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}

} // namespace quorvel
