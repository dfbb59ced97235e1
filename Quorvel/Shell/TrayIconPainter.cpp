#include "Quorvel/Shell/TrayIconPainter.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

const QColor trayInk(255, 255, 255);
const QColor trayHalo(0, 0, 0, 200);

// The value as an outline path sized to fill `pixels` square, centred.
QPainterPath valuePath(const QString& value, int pixels)
{
    QFont font = QuorvelFont::system(10, QFont::Bold);
    font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, value);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return {};
    const double margin = std::max(1.0, pixels / 16.0);
    const double scale = std::min((pixels - 2 * margin) / bounds.width(), (pixels * 0.72) / bounds.height());
    QTransform transform;
    transform.translate(pixels / 2.0, pixels / 2.0);
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

} // namespace

QImage TrayIconPainter::render(int pixels, const std::optional<QString>& value, const QString& symbolName)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double halo = std::max(1.5, pixels / 9.0);
    if (value && !value->isEmpty()) {
        const QPainterPath path = valuePath(*value, pixels);
        p.strokePath(path, QPen(trayHalo, halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(path, trayInk);
        return image;
    }
    // The symbol, inset so its halo fits, drawn dark around and light on top.
    const int inset = static_cast<int>(std::ceil(halo / 2));
    const int inner = pixels - 2 * inset;
    const QPixmap dark = SymbolIcons::pixmap(symbolName, inner, trayHalo);
    const QPixmap light = SymbolIcons::pixmap(symbolName, inner, trayInk);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0)
                p.drawPixmap(inset + dx, inset + dy, dark);
    p.drawPixmap(inset, inset, light);
    return image;
}

QIcon TrayIconPainter::icon(const std::optional<QString>& value, const QString& symbolName)
{
    QIcon icon;
    for (int pixels : sizes)
        icon.addPixmap(QPixmap::fromImage(render(pixels, value, symbolName)));
    return icon;
}

} // namespace quorvel
