#include "QuorvelWidgets/Views/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {
QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

double luminance(const QColor& c)
{
    const auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& ink, const QColor& background, double ratio)
{
    if (contrastRatio(ink, background) >= ratio)
        return ink;
    // Towards black on a light background, towards white on a dark one, in small steps
    // of the HSL lightness so the hue stays.
    const bool darker = luminance(background) > 0.18;
    float h = 0, s = 0, l = 0, a = 0;
    ink.getHslF(&h, &s, &l, &a);
    QColor out = ink;
    for (int step = 0; step < 100 && contrastRatio(out, background) < ratio; ++step) {
        l = std::clamp(l + (darker ? -0.01f : 0.01f), 0.0f, 1.0f);
        out = QColor::fromHslF(h, s, l, a);
    }
    return out;
}

QColor textHue(const QColor& hue, ColorScheme scheme)
{
    // The surface nearest the text's own shade in each scheme: a card tinted
    // with a hue (light) and a button's plate of a hue over a dark card (dark,
    // the accent's faint plate the lightest), with a margin over 4.5:1.
    const QColor lightest = scheme == ColorScheme::dark ? QColor(42, 80, 98) : QColor(187, 206, 232);
    return readableOn(hue, lightest, 4.6);
}

QColor fillUnderWhite(const QColor& fill) { return readableOn(fill, QColor(255, 255, 255), 4.6); }

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

SystemColors SystemColors::forScheme(ColorScheme scheme)
{
    const QColor accent = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    // Secondary text keeps a contrast of at least 4.5:1 on every surface of
    // its scheme's theme, plates included.
    if (scheme == ColorScheme::dark) {
        return SystemColors{
            QColor(255, 255, 255, 242),
            QColor(235, 235, 245, 179),
            accent,
            rgb(255, 69, 58), rgb(255, 159, 10), rgb(255, 214, 10), rgb(48, 209, 88),
            rgb(99, 230, 226), rgb(64, 200, 224), rgb(100, 210, 255), rgb(10, 132, 255),
            rgb(94, 92, 230), rgb(191, 90, 242), rgb(255, 55, 95),
        };
    }
    return SystemColors{
        QColor(0, 0, 0, 217),
        QColor(60, 60, 67, 204),
        accent,
        rgb(255, 59, 48), rgb(255, 149, 0), rgb(255, 204, 0), rgb(52, 199, 89),
        rgb(0, 199, 190), rgb(48, 176, 199), rgb(50, 173, 230), rgb(0, 122, 255),
        rgb(88, 86, 214), rgb(175, 82, 222), rgb(255, 45, 85),
    };
}

} // namespace quorvel
