#include "QuorvelWidgets/Views/PaintHelpers.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace quorvel::paint {

QPointF polar(QPointF center, double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return {center.x() + radius * std::cos(a), center.y() + radius * std::sin(a)};
}

QPainterPath arc(QPointF center, double radius, double startDegrees, double endDegrees)
{
    QPainterPath path;
    const QRectF box(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    const double sweep = std::min(endDegrees - startDegrees, 360.0);
    // QPainter's angles grow counter-clockwise on screen: negate both.
    path.arcMoveTo(box, -startDegrees);
    path.arcTo(box, -startDegrees, -sweep);
    return path;
}

QPainterPath roundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    const double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, r, r);
    return path;
}

QPainterPath innerBorder(const QRectF& rect, double radius, double lineWidth)
{
    const double h = lineWidth / 2;
    return roundedRect(rect.adjusted(h, h, -h, -h), std::max(radius - h, 0.0));
}

QGradientStops evenStops(const QList<QColor>& colors)
{
    QGradientStops stops;
    if (colors.isEmpty())
        return stops;
    if (colors.size() == 1)
        return {{0.0, colors.front()}, {1.0, colors.front()}};
    for (qsizetype i = 0; i < colors.size(); ++i)
        stops.append({double(i) / double(colors.size() - 1), colors[i]});
    return stops;
}

namespace {

// One box pass of radius r along `count` lines of `length` pixels each (on
// all four channels of premultiplied pixels, which keeps colour and alpha
// consistent). Pixel i of line k is at first + k * lineStep + i * pixelStep:
// rows and columns are blurred in place, the image is never turned.
void boxPass(QRgb* first, int count, int length, qsizetype lineStep, qsizetype pixelStep, int r, std::vector<quint32>& line)
{
    const int window = 2 * r + 1;
    line.resize(size_t(length) * 4);
    for (int k = 0; k < count; ++k) {
        QRgb* pixels = first + k * lineStep;
        for (int x = 0; x < length; ++x) {
            const QRgb px = pixels[x * pixelStep];
            line[size_t(x) * 4 + 0] = qAlpha(px);
            line[size_t(x) * 4 + 1] = qRed(px);
            line[size_t(x) * 4 + 2] = qGreen(px);
            line[size_t(x) * 4 + 3] = qBlue(px);
        }
        quint32 sum[4] = {0, 0, 0, 0};
        for (int x = -r; x <= r; ++x)
            if (x >= 0 && x < length)
                for (int c = 0; c < 4; ++c)
                    sum[c] += line[size_t(x) * 4 + c];
        for (int x = 0; x < length; ++x) {
            pixels[x * pixelStep] = qRgba(int(sum[1] / window), int(sum[2] / window), int(sum[3] / window), int(sum[0] / window));
            const int out = x - r;
            const int in = x + r + 1;
            for (int c = 0; c < 4; ++c) {
                if (out >= 0)
                    sum[c] -= line[size_t(out) * 4 + c];
                if (in < length)
                    sum[c] += line[size_t(in) * 4 + c];
            }
        }
    }
}

// The same box pass over one 8-bit channel: a shadow is one colour, so only
// its coverage needs blurring, a quarter of the work of four channels.
void coveragePass(uchar* first, int count, int length, qsizetype lineStep, qsizetype pixelStep, int r, std::vector<quint32>& line)
{
    const quint32 window = quint32(2 * r + 1);
    line.resize(size_t(length));
    for (int k = 0; k < count; ++k) {
        uchar* pixels = first + k * lineStep;
        for (int x = 0; x < length; ++x)
            line[size_t(x)] = pixels[x * pixelStep];
        quint32 sum = 0;
        for (int x = 0; x <= r && x < length; ++x)
            sum += line[size_t(x)];
        for (int x = 0; x < length; ++x) {
            pixels[x * pixelStep] = uchar(sum / window);
            const int out = x - r;
            const int in = x + r + 1;
            if (out >= 0)
                sum -= line[size_t(out)];
            if (in < length)
                sum += line[size_t(in)];
        }
    }
}

// Three passes of a box of width w approximate a Gaussian with 12σ² = 3(w² − 1).
int boxRadius(double sigma)
{
    return std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
}

} // namespace

void blur(QImage& image, double sigma)
{
    if (sigma <= 0.0 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int r = boxRadius(sigma);
    auto* first = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / qsizetype(sizeof(QRgb));
    std::vector<quint32> line;
    for (int pass = 0; pass < 3; ++pass)
        boxPass(first, image.height(), image.width(), stride, 1, r, line);
    for (int pass = 0; pass < 3; ++pass)
        boxPass(first, image.width(), image.height(), 1, stride, r, line);
}

ShadowImage renderShadow(const QPainterPath& shape, const QColor& color, double radius, double scale)
{
    if (shape.isEmpty() || color.alpha() == 0)
        return {};
    const double sigma = std::max(radius, 0.0) / 2.0;
    const double pad = std::ceil(3 * sigma) + 1;
    const QRectF bounds = shape.boundingRect().adjusted(-pad, -pad, pad, pad);
    const QSize pixels(std::max(1, int(std::ceil(bounds.width() * scale))), std::max(1, int(std::ceil(bounds.height() * scale))));
    // The shape's coverage alone is blurred, then takes the colour.
    QImage coverage(pixels, QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(-bounds.topLeft());
        p.fillPath(shape, Qt::black);
    }
    if (sigma > 0.0) {
        const int r = boxRadius(sigma * scale);
        uchar* first = coverage.bits();
        const qsizetype stride = coverage.bytesPerLine();
        std::vector<quint32> line;
        for (int pass = 0; pass < 3; ++pass)
            coveragePass(first, coverage.height(), coverage.width(), stride, 1, r, line);
        for (int pass = 0; pass < 3; ++pass)
            coveragePass(first, coverage.width(), coverage.height(), 1, stride, r, line);
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    const QRgb rgba = color.rgba();
    QRgb tinted[256];
    for (int level = 0; level < 256; ++level)
        tinted[level] = qPremultiply(qRgba(qRed(rgba), qGreen(rgba), qBlue(rgba), (qAlpha(rgba) * level + 127) / 255));
    for (int y = 0; y < image.height(); ++y) {
        const uchar* in = coverage.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = tinted[in[x]];
    }
    image.setDevicePixelRatio(scale);
    return {image, bounds.topLeft()};
}

void drawImageInBands(QPainter& painter, QPointF at, const QImage& image, const QRectF& source)
{
    // QPainter splits a blend of 96 spans or more among its threads; a band
    // of 32 rows stays under that even where the clip cuts each row in two.
    constexpr double bandRows = 32;
    const QRectF pixels = source.isEmpty() ? QRectF(image.rect()) : source;
    const double dpr = image.devicePixelRatio();
    for (double top = pixels.top(); top < pixels.bottom(); top += bandRows) {
        const QRectF band(pixels.left(), top, pixels.width(), std::min(bandRows, pixels.bottom() - top));
        painter.drawImage(QPointF(at.x(), at.y() + (top - pixels.top()) / dpr), image, band);
    }
}

ShadowImage renderRoundedRectShadow(QSizeF size, double cornerRadius, const QColor& color, double radius, double scale)
{
    if (size.isEmpty() || color.alpha() == 0 || scale <= 0.0)
        return {};
    const double sigma = std::max(radius, 0.0) / 2.0;
    const double pad = std::ceil(3 * sigma) + 1;
    const double corner = std::clamp(cornerRadius, 0.0, std::min(size.width(), size.height()) / 2.0);
    // A column (or row) farther than `reach` from both ends of the blurred
    // image sees only the straight edge through the blur.
    const double reach = pad + corner + pad;
    const auto direct = [&] { return renderShadow(roundedRect(QRectF(QPointF(0, 0), size), corner), color, radius, scale); };
    // The smaller rectangle keeps the full one's pixel grid at its far edges:
    // it is shorter by a whole number of device pixels along each axis.
    const auto shorter = [&](double length, double& small, int& cut) {
        const double minimum = 2 * (corner + pad) + 2.0 / scale;
        cut = int(std::floor((length - minimum) * scale));
        small = length - cut / scale;
        return cut > 0;
    };
    double smallWidth = size.width();
    double smallHeight = size.height();
    int cutX = 0;
    int cutY = 0;
    const bool cutsX = shorter(size.width(), smallWidth, cutX);
    const bool cutsY = shorter(size.height(), smallHeight, cutY);
    if (!cutsX && !cutsY)
        return direct();
    if (!cutsX)
        cutX = 0, smallWidth = size.width();
    if (!cutsY)
        cutY = 0, smallHeight = size.height();
    const ShadowImage tile = renderShadow(roundedRect(QRectF(0, 0, smallWidth, smallHeight), corner), color, radius, scale);
    QImage t = tile.image;
    t.setDevicePixelRatio(1.0);
    // Along each axis the tile's pixels [0, split) are copied, its one pixel
    // at `split` is stretched over cut + 1 pixels, and the rest follow it.
    struct Span {
        int source, sourceSize, target, targetSize;
    };
    const auto spans = [&](bool cuts, int cut, int length) {
        if (!cuts)
            return QList<Span>{{0, length, 0, length}};
        const int split = std::clamp(int(std::floor(reach * scale)), 0, length - 1);
        return QList<Span>{{0, split, 0, split}, {split, 1, split, cut + 1}, {split + 1, length - split - 1, split + 1 + cut, length - split - 1}};
    };
    QImage image(t.width() + cutX, t.height() + cutY, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const Span& x : spans(cutsX, cutX, t.width())) {
            for (const Span& y : spans(cutsY, cutY, t.height())) {
                if (x.sourceSize > 0 && y.sourceSize > 0)
                    p.drawImage(QRect(x.target, y.target, x.targetSize, y.targetSize), t,
                                QRect(x.source, y.source, x.sourceSize, y.sourceSize));
            }
        }
    }
    image.setDevicePixelRatio(scale);
    return {image, tile.origin};
}

void drawTextWithShadow(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QColor& color,
                        const QColor& shadowColor, double shadowRadius, QPointF offset)
{
    if (shadowColor.alpha() > 0 && !text.isEmpty()) {
        // Only the text's own box is rendered and blurred, and the result is kept:
        // views repaint the same label many times (the wave gauge 24 times a second).
        const QRectF box = QFontMetricsF(painter.font()).boundingRect(rect, flags, text);
        const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        const double pad = std::ceil(1.5 * shadowRadius) + 1;
        const QRectF area = box.adjusted(-pad, -pad, pad, pad);
        static QCache<QString, QImage> cache(64);
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6x%7|%8")
                                .arg(text, painter.font().key())
                                .arg(shadowColor.rgba())
                                .arg(shadowRadius)
                                .arg(scale)
                                .arg(box.width())
                                .arg(box.height())
                                .arg(flags);
        QImage* image = cache.object(key);
        if (!image) {
            auto made = std::make_unique<QImage>(QSize(int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale))),
                                                 QImage::Format_ARGB32_Premultiplied);
            if (!made->isNull()) {
                made->fill(Qt::transparent);
                {
                    QPainter p(made.get());
                    p.setRenderHint(QPainter::TextAntialiasing);
                    p.scale(scale, scale);
                    p.translate(-area.topLeft());
                    p.setFont(painter.font());
                    p.setPen(shadowColor);
                    p.drawText(box, flags, text);
                }
                blur(*made, shadowRadius / 2.0 * scale);
                made->setDevicePixelRatio(scale);
            }
            image = made.get();
            cache.insert(key, made.release());
        }
        if (!image->isNull())
            painter.drawImage(area.topLeft() + offset, *image);
    }
    painter.setPen(color);
    painter.drawText(rect, flags, text);
}

} // namespace quorvel::paint
