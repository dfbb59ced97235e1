#pragma once

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <initializer_list>

class QPainter;

// Drawing helpers the widgets share. Widgets sit on dark container
// backgrounds, so their inks are the dark scheme's.
namespace quorvel::widgetpaint {

struct Inks {
    QColor primary, secondary, tertiary;
    SystemColors hues;
};
const Inks& inks();

// The desktop font of `size` points; `tracking` adds space between letters.
QFont font(double size, QFont::Weight weight, QuorvelFont::Design design = QuorvelFont::Design::standard,
           double tracking = 0);
double textWidth(const QFont& font, const QString& text);
double lineHeight(const QFont& font);

// One line of text in `rect`, aligned by `flags`, elided at the right when too long.
void text(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
          int flags = Qt::AlignLeft | Qt::AlignVCenter);

// The symbol in one colour, `size` points square, centred in `rect`.
void symbol(QPainter& painter, const QRectF& rect, const QString& name, double size, const QColor& color);

// A ring in the square `rect`: the full track, then the progress from the
// top, clockwise, for `fraction` of the circle, with round line ends.
void ring(QPainter& painter, const QRectF& rect, double lineWidth, const QBrush& track, const QBrush& progress,
          double fraction);

// A capsule track across `rect` and, from its leading edge, a capsule of
// `fraction` of its width, never narrower than `minimumWidth`.
void capsuleBar(QPainter& painter, const QRectF& rect, const QBrush& track, const QBrush& fill, double fraction,
                double minimumWidth);

// A vertical hairline at `x` from `top` to `bottom`.
void divider(QPainter& painter, double x, double top, double bottom, double opacity);

// A row of labelled figures (a small label over its value) from the left of
// `area`, `spacing` apart. Where the row is wider than the area, the spacing
// shrinks first, then both fonts (down to four fifths), and what still does
// not fit is elided.
struct Stat {
    QString label;
    QString value;
    QColor valueColor;
};
void stats(QPainter& painter, const QRectF& area, const QList<Stat>& stats, const QFont& labelFont,
           const QFont& valueFont, double spacing, double labelGap, const QColor& labelColor);

// A text of the widget catalogue with its "%lld" places filled in order.
QString localized(const char* key, std::initializer_list<qint64> numbers = {});

} // namespace quorvel::widgetpaint
