#include "QuorvelWidgets/Views/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace quorvel {

namespace {
QColor rgb(int r, int g, int b) { return QColor(r, g, b); }
} // namespace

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
