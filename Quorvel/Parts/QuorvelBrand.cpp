/*
 * Supplies the fixed brand colours and the gradient between the two accents, and paints a dark
 * backdrop with two blurred glows. Blurring is costly, so the backdrop renders each glow once into
 * an image and afterwards just places those images around the centre of the window.
 */
#include "Quorvel/Parts/QuorvelBrand.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {

QColor srgb(double r, double g, double b)
{
    return QColor::fromRgbF(float(r), float(g), float(b), 1.0f);
}

} // namespace

const QColor& QuorvelBrand::accentLight()
{
    // Built on the first call and kept, so the returned reference stays valid for callers; the
    // other colours work the same way.
    static const QColor color = srgb(0.369, 0.918, 0.831);
    return color;
}

const QColor& QuorvelBrand::accent()
{
    static const QColor color = srgb(0.078, 0.722, 0.651);
    return color;
}

const QColor& QuorvelBrand::backdropTop()
{
    static const QColor color = srgb(0.071, 0.188, 0.286);
    return color;
}

const QColor& QuorvelBrand::backdropBottom()
{
    static const QColor color = srgb(0.031, 0.078, 0.122);
    return color;
}

const QColor& QuorvelBrand::onAccent()
{
    static const QColor color = srgb(0.031, 0.078, 0.122);
    return color;
}

QLinearGradient QuorvelBrand::accentGradient(const QRectF& rect)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0, accentLight());
    gradient.setColorAt(1, accent());
    return gradient;
}

QuorvelBrand::Backdrop::Backdrop(QWidget* parent)
    : QWidget(parent)
{
    // paintEvent covers the whole rectangle with the gradient first, so Qt need not clear the
    // background before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QList<QuorvelBrand::Backdrop::Glow> QuorvelBrand::Backdrop::glows(QSizeF size)
{
    const QPointF mid(size.width() / 2, size.height() / 2);
    // The desktop's standard blue of the dark scheme: the backdrop is always dark.
    const QColor blue = SystemColors::forScheme(ColorScheme::dark).blue;
    // Offsets count from the centre: in an 800 by 600 window the accent glow is centred at (230,
    // 40), so part of it is cut off by the window's edge.
    return {
        Glow{mid + QPointF(-170, -260), 420, withOpacity(accent(), 0.28)},
        Glow{mid + QPointF(190, 300), 380, withOpacity(blue, 0.22)},
    };
}

void QuorvelBrand::Backdrop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fill(QPointF(0, 0), QPointF(0, height()));
    fill.setColorAt(0, backdropTop());
    fill.setColorAt(1, backdropBottom());
    p.fillRect(rect(), fill);

    const double scale = devicePixelRatioF();
    const QList<Glow> list = glows(size());
    // A blur radius reads as twice the Gaussian deviation; the disc's image
    // keeps three deviations of room on every side.
    const double sigma = glowBlurRadius / 2;
    // The images depend on the pixel ratio but not on the window size, so a resize reuses them and
    // a move to a screen with another ratio renders them again.
    if (m_discScale != scale || m_discs.size() != list.size()) {
        m_discs.clear();
        for (const Glow& g : list) {
            // With a blur radius of 120 sigma is 60, so the 420 disc needs 420 + 360 = 780 units,
            // or 1560 pixels at a ratio of 2.
            const double side = g.diameter + 6 * sigma;
            QImage image(QSize(int(std::ceil(side * scale)), int(std::ceil(side * scale))), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                // The inner scope ends the painter before the blur works on the image.
                QPainter ip(&image);
                ip.setRenderHint(QPainter::Antialiasing);
                ip.scale(scale, scale);
                ip.setPen(Qt::NoPen);
                ip.setBrush(g.color);
                ip.drawEllipse(QRectF(3 * sigma, 3 * sigma, g.diameter, g.diameter));
            }
            // The image still counts in raw pixels here, so sigma is scaled too. The ratio is set
            // afterwards; set earlier, it would add to the painter's own scaling and draw the disc
            // too large.
            paint::blur(image, sigma * scale);
            image.setDevicePixelRatio(scale);
            m_discs.append(image);
        }
        m_discScale = scale;
    }
    for (qsizetype i = 0; i < list.size(); ++i) {
        const double side = list[i].diameter + 6 * sigma;
        p.drawImage(list[i].center - QPointF(side / 2, side / 2), m_discs[i]);
    }
}

} // namespace quorvel
