#include "Quorvel/Shell/TrayIconPainter.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHash>
#include <QIconEngine>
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

// The figure in the tray comes back to values it showed (the processor's
// load moves within a few per cent): the last pictures drawn are kept, so
// such a value costs no new outline and halo. A few kilobytes each.
constexpr int keptTrayPictures = 48;

QImage renderedBefore(int pixels, const std::optional<QString>& value, const QString& symbolName)
{
    static QCache<QString, QImage> kept(keptTrayPictures);
    const QString key = QStringLiteral("%1/%2/%3").arg(pixels).arg(value ? QStringLiteral("v") + *value : QString(), symbolName);
    if (const QImage* found = kept.object(key))
        return *found;
    QImage drawn = TrayIconPainter::render(pixels, value, symbolName);
    kept.insert(key, new QImage(drawn));
    return drawn;
}

// Draws a size the first time a tray asks for it, then keeps it: a tray
// shows one size, and with a value in it a new icon comes each second.
class TrayIconEngine final : public QIconEngine {
public:
    TrayIconEngine(std::optional<QString> value, QString symbolName) : m_value(std::move(value)), m_symbolName(std::move(symbolName)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int pixels = std::max(1, std::min(size.width(), size.height()));
        auto drawn = m_drawn.find(pixels);
        if (drawn == m_drawn.end())
            drawn = m_drawn.insert(pixels, QPixmap::fromImage(renderedBefore(pixels, m_value, m_symbolName)));
        return *drawn;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const int pixels = std::min(rect.width(), rect.height());
        painter->drawPixmap(QRect(rect.center() - QPoint(pixels / 2, pixels / 2), QSize(pixels, pixels)),
                            pixmap(QSize(pixels, pixels), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int pixels = std::min(size.width(), size.height());
        return {pixels, pixels};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> all;
        for (int pixels : TrayIconPainter::sizes)
            all.append(QSize(pixels, pixels));
        return all;
    }
    QIconEngine* clone() const override { return new TrayIconEngine(*this); }
    QString key() const override { return QStringLiteral("quorvel-tray"); }

private:
    std::optional<QString> m_value;
    QString m_symbolName;
    QHash<int, QPixmap> m_drawn;
};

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
    return QIcon(new TrayIconEngine(value, symbolName));
}

} // namespace quorvel
