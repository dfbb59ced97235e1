#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <optional>

class QPainter;

namespace quorvel {

// The one table from the symbol names the views and screens use ("cpu",
// "battery.100", "chevron.right"...) to artwork: a freedesktop icon-theme name
// where the desktop's theme has a fitting one, and a small monochrome SVG of our
// own, bundled as a resource, for every name (the only artwork when the theme
// lacks the icon, as offscreen and on bare desktops).
class SymbolIcons {
public:
    struct Entry {
        const char* symbol;
        const char* themeName;  // nullptr when no freedesktop name fits
        const char* artwork = nullptr;  // another symbol whose SVG it shares; nullptr: its own
        QString resource() const;  // ":/quorvel/symbols/<artwork or symbol>.svg"
    };

    SymbolIcons() = delete;

    static QList<Entry> entries();
    static std::optional<Entry> entry(QStringView symbol);

    // The symbol drawn in one colour, `size` layout points square, at device
    // pixel ratio `scale`. A null pixmap for an unknown name (logged once).
    static QPixmap pixmap(QStringView symbol, double size, const QColor& color, double scale = 1.0);
    // Draws the symbol `size` points square, centred in `rect`, at the
    // painter's device pixel ratio; nothing for an unknown name.
    static void draw(QPainter& painter, const QRectF& rect, QStringView symbol, double size, const QColor& color);
};

} // namespace quorvel
