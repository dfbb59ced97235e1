/*
 * Draws an annotated screenshot into a new bitmap: gradient background, shadow, picture with
 * rounded corners, then the annotations on top. Blur and pixelation come first and are baked into
 * a copy of the picture, so whatever is drawn later, the magnifier included, works from the
 * filtered pixels. After that, a single painter carries one transform from canvas units to bitmap
 * pixels, and annotations keep the coordinates of the unpadded picture. Quarter turns are separate
 * helpers, one for the picture and one for an annotation, and must be given the same direction to
 * stay aligned.
 */
#include "QuorvelKit/Capture/ScreenshotCanvasRenderer.h"

#include "QuorvelKit/Capture/ImageKernels.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace quorvel {
namespace {

constexpr double roundedRectangleRadius = 8;
constexpr double textBoxRadius = 6;
constexpr double textBoxInset = 8;
constexpr double stepBadgeDiameter = 28;
constexpr double loupeSide = 110;
constexpr double highlighterMinimumWidth = 14;
constexpr double highlighterOpacity = 0.35;
constexpr double shadowOpacity = 0.35;
constexpr double shadowLift = 4; // pixels toward the top edge

// The winding rule keeps the inside solid. A radius that fits to zero gives a plain rectangle.
QPainterPath roundedRectPath(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double r = ScreenshotCanvasRenderer::fittedCornerRadius(radius, rect.size());
    if (r > 0)
        path.addRoundedRect(rect, r, r);
    else
        path.addRect(rect);
    return path;
}

QFont systemFont(double size, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Pixel size, not point size, keeps text in picture units whatever the screen's resolution; Qt
    // accepts only sizes above zero, hence the floor of 1.
    font.setPixelSize(std::max(1, saturatingRound<int>(size)));
    font.setWeight(weight);
    return font;
}

// Needs at least one point, since first() on an empty list is invalid; the callers check for two.
QPainterPath polylinePath(const QList<QPointF>& points)
{
    QPainterPath path(points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

// Relies on the pen and brush that drawAnnotation has set. A filled shape gets no outline, so its
// stroke width has no effect.
void drawShape(QPainter& painter, const QPainterPath& path, const AnnotationItem& item)
{
    if (item.isFilled)
        painter.fillPath(path, painter.brush());
    else
        painter.strokePath(path, painter.pen());
}

// The box grows to hold the text plus 8 on each side but never shrinks below the item's rectangle.
// Text of 100 by 20 in a rectangle of 60 by 50 gives a box of 116 by 50, with the text kept at its
// top left.
void drawTextBox(QPainter& painter, const AnnotationItem& item)
{
    if (item.text.isEmpty())
        return;
    const QFont font = systemFont(std::max(12.0, item.fontSize), QFont::DemiBold);
    const QSizeF textSize = QFontMetricsF(font).size(0, item.text);
    const QRectF rect = item.rect.normalized();
    const QRectF box(rect.topLeft(), QSizeF(std::max(textSize.width() + 2 * textBoxInset, rect.width()),
                                            std::max(textSize.height() + 2 * textBoxInset, rect.height())));
    painter.fillPath(roundedRectPath(box, textBoxRadius), item.color.toQColor());
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(box.topLeft() + QPointF(textBoxInset, textBoxInset), textSize), Qt::AlignLeft | Qt::AlignTop,
                     item.text);
}

// The start point is the badge's centre, not its corner.
void drawStepBadge(QPainter& painter, const AnnotationItem& item)
{
    const QRectF square(item.startPoint - QPointF(stepBadgeDiameter / 2, stepBadgeDiameter / 2),
                        QSizeF(stepBadgeDiameter, stepBadgeDiameter));
    QPainterPath circle;
    circle.addEllipse(square);
    painter.fillPath(circle, item.color.toQColor());
    painter.setFont(systemFont(14, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(square, Qt::AlignCenter, QString::number(item.stepNumber));
}

void drawLoupe(QPainter& painter, const AnnotationItem& item, const QImage& picture)
{
    const double k = item.magnification;
    // Written as a negation so that NaN is refused too; infinity would shrink the source to
    // nothing.
    if (!(k > 0) || !std::isfinite(k))
        return;
    // Half the side of the square to enlarge, 55 being half the loupe's 110. At a magnification of
    // 2 this is 27.5, so 55 picture pixels fill 110 units.
    const double half = 55 / k;
    const QRectF source = QRectF(item.startPoint - QPointF(half, half), QSizeF(2 * half, 2 * half))
                              .intersected(QRectF(picture.rect()));
    const QRect pixels = source.toAlignedRect().intersected(picture.rect());
    if (source.isEmpty() || pixels.isEmpty())
        return;
    const QImage cutOut = picture.copy(pixels);
    const QRectF loupe(item.startPoint - QPointF(loupeSide / 2, loupeSide / 2), QSizeF(loupeSide, loupeSide));
    QPainterPath circle;
    circle.addEllipse(loupe);
    // The clip must end before the ring is drawn: the ring's stroke straddles the circle, and the
    // clip would cut off its outer half.
    painter.save();
    painter.setClipPath(circle);
    painter.drawImage(loupe, cutOut);
    painter.restore();
    QColor ring(Qt::white);
    ring.setAlphaF(0.9f);
    painter.strokePath(circle, QPen(ring, 3));
}

// Leaves pen, brush, font and opacity changed, so the caller has to save and restore the painter
// around each item. Blur and pixelate draw nothing here because applyRegionEffects has already put
// them into the picture.
void drawAnnotation(QPainter& painter, const AnnotationItem& item, const QImage& picture)
{
    const QColor color = item.color.toQColor();
    QPen pen(color, item.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(color);
    switch (item.tool) {
    case AnnotationTool::select:
    case AnnotationTool::blur:
    case AnnotationTool::pixelate:
    case AnnotationTool::ruler:
        return;
    case AnnotationTool::rectangle: {
        QPainterPath path;
        path.addRect(item.rect.normalized());
        drawShape(painter, path, item);
        return;
    }
    case AnnotationTool::roundedRectangle:
        drawShape(painter, roundedRectPath(item.rect.normalized(), roundedRectangleRadius), item);
        return;
    case AnnotationTool::ellipse: {
        QPainterPath path;
        path.addEllipse(item.rect.normalized());
        drawShape(painter, path, item);
        return;
    }
    case AnnotationTool::arrow: {
        QPainterPath shaft(item.startPoint);
        shaft.lineTo(item.endPoint);
        painter.strokePath(shaft, pen);
        // A very short arrow has no head and shows only its shaft.
        if (const auto head = ScreenshotCanvasRenderer::arrowHead(item)) {
            QPainterPath triangle;
            triangle.setFillRule(Qt::WindingFill);
            triangle.addPolygon(*head);
            triangle.closeSubpath();
            painter.fillPath(triangle, color);
        }
        return;
    }
    case AnnotationTool::line: {
        QPainterPath path(item.startPoint);
        path.lineTo(item.endPoint);
        painter.strokePath(path, pen);
        return;
    }
    case AnnotationTool::pen:
        if (item.points.size() >= 2)
            painter.strokePath(polylinePath(item.points), pen);
        return;
    case AnnotationTool::highlighter:
        if (item.points.size() >= 2) {
            // The whole stroke is one path painted once, so the translucent colour does not darken
            // where the line crosses itself; two separate highlighter items do add up where they
            // overlap.
            pen.setWidthF(std::max(highlighterMinimumWidth, item.strokeWidth));
            painter.setOpacity(highlighterOpacity);
            painter.strokePath(polylinePath(item.points), pen);
        }
        return;
    case AnnotationTool::stepBadge:
        drawStepBadge(painter, item);
        return;
    case AnnotationTool::text:
        drawTextBox(painter, item);
        return;
    case AnnotationTool::magnifier:
        drawLoupe(painter, item, picture);
        return;
    }
}

// The frame's shadow: the outline filled black, blurred, lifted toward the top.
void drawShadow(QPainter& painter, QSize canvas, const QPainterPath& outline, double radius)
{
    QImage layer(canvas, kernels::workingFormat);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    {
        // This painter lives in its own block so that it has finished with the layer before the
        // layer is blurred and replaced.
        QPainter shape(&layer);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.setTransform(painter.transform());
        // Applied on top of the copied transform, so the lift shrinks with the render scale: at
        // 0.5 it is 2 bitmap pixels.
        shape.translate(0, -shadowLift);
        QColor black(Qt::black);
        black.setAlphaF(static_cast<float>(shadowOpacity));
        shape.fillPath(outline, black);
    }
    // A drop shadow's blur value reads as twice the Gaussian's deviation.
    layer = kernels::gaussianBlur(layer, std::max(0.0, radius) / 2);
    painter.save();
    // The layer is already in bitmap pixels; drawing it under the canvas transform would shift and
    // scale it a second time.
    painter.resetTransform();
    painter.drawImage(0, 0, layer);
    painter.restore();
}

// Here w and h are the picture's size before the turn. In a picture of 100 by 50, the top left
// corner (0, 0) goes to (50, 0) clockwise, the new top right, and to (0, 100) the other way, the
// new bottom left.
QPointF turned(QPointF p, double w, double h, bool clockwise)
{
    return clockwise ? QPointF(h - p.y(), p.x()) : QPointF(p.y(), w - p.x());
}

} // namespace

// Limits the radius to half the shorter side, so 40 on a 100 by 60 frame becomes 30. Zero,
// negative and NaN radii give 0.
double ScreenshotCanvasRenderer::fittedCornerRadius(double radius, QSizeF size)
{
    if (!(radius > 0))
        return 0;
    return std::min(radius, std::max(0.0, std::min(size.width(), size.height()) / 2));
}

// Cells are 8 percent of the longer side: 200 by 50 gives 16, and tiny regions stop at 1. The
// caller passes the whole region, even where it hangs over the picture's edge, so the cell size
// does not depend on how much is visible.
int ScreenshotCanvasRenderer::pixellationCellSize(const QRectF& region)
{
    const QRectF rect = region.normalized();
    return std::max(1, saturatingRound<int>(0.08 * std::max(rect.width(), rect.height())));
}

std::optional<QPolygonF> ScreenshotCanvasRenderer::arrowHead(const AnnotationItem& arrow)
{
    const QPointF delta = arrow.endPoint - arrow.startPoint;
    if (std::hypot(delta.x(), delta.y()) <= 4)
        return std::nullopt;
    // The head grows with the stroke within limits: widths 2, 6 and 10 give lengths 14, 21 and 32.
    const double length = std::clamp(3.5 * arrow.strokeWidth, 14.0, 32.0);
    const double angle = std::atan2(delta.y(), delta.x());
    const double spread = qDegreesToRadians(30.0);
    const QPointF tip = arrow.endPoint;
    // The two rear corners lie 30 degrees either side of the shaft. For a head of length 21
    // pointing right, they sit about 18.2 behind the tip and 10.5 above and below it.
    return QPolygonF{tip, tip - length * QPointF(std::cos(angle - spread), std::sin(angle - spread)),
                     tip - length * QPointF(std::cos(angle + spread), std::sin(angle + spread))};
}

// Absent when there is no blur or pixelate item, which lets the caller use the plain picture.
// Effects run in list order on the running result, so an overlapping later one filters what the
// earlier one left.
std::optional<QImage> ScreenshotCanvasRenderer::applyRegionEffects(const QImage& baseImage,
                                                                    const QList<AnnotationItem>& annotations)
{
    const bool any = std::any_of(annotations.begin(), annotations.end(), [](const AnnotationItem& item) {
        return item.tool == AnnotationTool::blur || item.tool == AnnotationTool::pixelate;
    });
    if (!any)
        return std::nullopt;
    QImage current = kernels::toWorkingFormat(baseImage);
    if (current.isNull())
        return std::nullopt;
    for (const AnnotationItem& item : annotations) {
        if (item.tool != AnnotationTool::blur && item.tool != AnnotationTool::pixelate)
            continue;
        const QRectF rect = item.rect.normalized();
        if (rect.isEmpty())
            continue;
        // Only the covered pixels change, so only they are filtered.
        const QRect area = rect.toAlignedRect().intersected(current.rect());
        if (area.isEmpty())
            continue;
        const QImage filtered = item.tool == AnnotationTool::blur
            ? kernels::gaussianBlur(current, item.blurRadius, area)
            : kernels::pixellate(current, pixellationCellSize(rect), area);
        QImage mask(current.size(), QImage::Format_Grayscale8);
        if (mask.isNull())
            continue;
        // A new QImage holds undefined pixels, so the mask has to be cleared before the region is
        // painted white.
        mask.fill(0);
        {
            QPainter painter(&mask);
            // Smooth edges matter for fractional rectangles: with a left edge at 10.5, pixel
            // column 10 is half covered and gets a grey mask value, a partial mix. The filtered
            // area is rounded outward, so that column is filtered too.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillRect(rect, Qt::white);
        }
        kernels::blendWithMask(current, filtered, mask);
    }
    return current;
}

std::optional<QImage> ScreenshotCanvasRenderer::render(const QImage& baseImage, const QList<AnnotationItem>& annotations,
                                                       const CanvasBeautifierConfig& config, double scale)
{
    if (baseImage.isNull() || baseImage.width() < 1 || baseImage.height() < 1)
        return std::nullopt;
    const double width = baseImage.width();
    const double height = baseImage.height();
    const double p = config.padding > 0 ? config.padding : 0;
    const double canvasWidth = width + 2 * p;
    const double canvasHeight = height + 2 * p;
    // The scale can only shrink; zero, negative, NaN, or anything from 1 up means full size.
    const double s = scale > 0 && scale < 1 ? scale : 1;
    // Rounding can differ from the exact size: a canvas 120 high at 0.33 is 39.6 and becomes 40
    // rows, which the shift below makes up for with 0.4.
    const QSize size(std::max(1, saturatingRound<int>(canvasWidth * s)), std::max(1, saturatingRound<int>(canvasHeight * s)));
    QImage out(size, kernels::workingFormat);
    if (out.isNull())
        return std::nullopt;
    out.fill(Qt::transparent);

    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The canvas hangs from the bitmap's bottom edge: a rounded-up height adds
    // its sliver at the top.
    painter.translate(0, size.height() - canvasHeight * s);
    // Comes after the shift so that the shift stays in bitmap pixels. From here on, coordinates
    // are full-size canvas units.
    painter.scale(s, s);

    if (config.preset != CanvasGradientPreset::transparent) {
        const QList<AnnotationColor> stops = colors(config.preset);
        // Only the first and last colours are used, running from the top left corner to the bottom
        // right; with fewer than two the background stays transparent.
        if (stops.size() >= 2) {
            QLinearGradient gradient(0, 0, canvasWidth, canvasHeight);
            gradient.setSpread(QGradient::PadSpread);
            gradient.setColorAt(0, stops.first().toQColor());
            gradient.setColorAt(1, stops.last().toQColor());
            painter.fillRect(QRectF(0, 0, canvasWidth, canvasHeight), gradient);
        }
    }

    // Filtering happens at the picture's full resolution, before any scaling, so blur radii and
    // cell sizes count source pixels whatever the output scale.
    const QImage picture = applyRegionEffects(baseImage, annotations).value_or(kernels::toWorkingFormat(baseImage));
    const QRectF frame(p, p, width, height);
    const QPainterPath outline = roundedRectPath(frame, config.cornerRadius);
    // Without padding the frame fills the canvas and leaves no margin for a shadow. The radius is
    // scaled here because the blur works on bitmap pixels: 20 at a scale of 0.5 is passed as 10, a
    // deviation of 5.
    if (config.hasShadow && p > 0)
        drawShadow(painter, size, outline, config.shadowRadius * s);
    // The rounded clip covers the picture alone; restoring afterwards lets annotations reach over
    // the corners and into the padding.
    painter.save();
    if (config.cornerRadius > 0)
        painter.setClipPath(outline);
    painter.drawImage(frame, picture);
    painter.restore();

    // Moves the origin to the picture's top left corner, which annotation coordinates count from.
    painter.translate(p, p);
    drawAnnotations(painter, annotations, picture);
    painter.end();
    return out;
}

void ScreenshotCanvasRenderer::drawAnnotations(QPainter& painter, const QList<AnnotationItem>& annotations,
                                               const QImage& picture)
{
    for (const AnnotationItem& item : annotations) {
        // Keeps one item's state, such as the highlighter's opacity, from reaching the next. Later
        // items in the list cover earlier ones.
        painter.save();
        drawAnnotation(painter, item, picture);
        painter.restore();
    }
}

std::optional<QImage> ScreenshotCanvasRenderer::rotate90Degrees(const QImage& image, bool clockwise)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return std::nullopt;
    // In a downward-growing space a positive quarter turn is clockwise; quarter
    // turns move whole pixels, nothing is resampled.
    QImage turnedImage = kernels::toWorkingFormat(image).transformed(QTransform().rotate(clockwise ? 90 : -90));
    if (turnedImage.isNull())
        return std::nullopt;
    return turnedImage;
}

// Takes the picture's size from before the turn. Only positions and the rectangle change; stroke
// width, font size and the rest are copied, so text is still drawn upright in its turned box.
AnnotationItem ScreenshotCanvasRenderer::rotateAnnotation90Degrees(const AnnotationItem& item, double imageWidth,
                                                                    double imageHeight, bool clockwise)
{
    AnnotationItem copy = item;
    copy.startPoint = turned(item.startPoint, imageWidth, imageHeight, clockwise);
    copy.endPoint = turned(item.endPoint, imageWidth, imageHeight, clockwise);
    for (QPointF& point : copy.points)
        point = turned(point, imageWidth, imageHeight, clockwise);
    const QRectF r = item.rect.normalized();
    // The new origin is the old corner that lands at the top left: the bottom left one clockwise,
    // the top right one otherwise. In a 100 by 50 picture, a rectangle at (10, 5) sized 30 by 20
    // moves clockwise to (25, 10), sized 20 by 30.
    const QPointF origin = clockwise ? QPointF(imageHeight - (r.y() + r.height()), r.x())
                                     : QPointF(r.y(), imageWidth - (r.x() + r.width()));
    copy.rect = QRectF(origin, QSizeF(r.height(), r.width()));
    return copy;
}

} // namespace quorvel
