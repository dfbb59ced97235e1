/*
 * Paints the system snapshot and network activity widgets. Each entry point first checks the
 * entry's type; the snapshot one then picks a layout by size: one metric, one metric with a
 * timeline column, or a matrix of tiles. The layouts measure their fonts first, add up a block
 * height and place each row from it, so a changed gap must be changed in the sum and in the
 * placement. Figures and wording come from systemfigures, while the drawing primitives come from
 * widgetpaint.
 */
#include "QuorvelWidgets/Widgets/SystemSnapshotWidgetView.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/Sparkline.h"
#include "QuorvelWidgets/Views/SystemSnapshotFigures.h"
#include "QuorvelWidgets/Widgets/SystemWidgetProviders.h"
#include "QuorvelWidgets/Views/WidgetPainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTime>

#include <algorithm>

namespace quorvel {

namespace {

using namespace widgetpaint;
using Design = QuorvelFont::Design;
namespace sf = systemfigures;

// The strip is painted from the origin with only a size, so the painter is moved to the
// rectangle's corner and restored afterwards. A caller that gives no domain passes an empty one on
// to the Sparkline.
void drawTrend(QPainter& p, const QRectF& rect, const QList<HistoryPoint>& points, int barCount, const QColor& tint,
               std::optional<ValueRange> domain = std::nullopt)
{
    const Sparkline spark(points, barCount, domain, tint, SparkStyle::bars, {}, inks().hues.green);
    p.save();
    p.translate(rect.topLeft());
    spark.paintStrip(p, rect.size());
    p.restore();
}

// The symbol and the metric's name in capitals; answers its width.
double metricHeader(QPainter& p, const QRectF& row, MetricKind kind, double symbolSize)
{
    const QColor accent = sf::accent(kind, inks().hues);
    symbol(p, QRectF(row.left(), row.top(), symbolSize + 2, row.height()), sf::symbol(kind), symbolSize, accent);
    const QFont title = font(10, QFont::Bold, Design::standard, 0.6);
    // Capitals depend on the language, as with the Turkish dotted i, so the kit's locale makes
    // them.
    const QString name = kit::locale().toUpper(displayName(kind));
    const double x = row.left() + symbolSize + 2 + 5;
    text(p, QRectF(x, row.top(), std::max(0.0, row.right() - x), row.height()), name, title, inks().secondary);
    // Measured on the whole title, even if the row is narrower. A symbol size of 11 gives 11 + 2 +
    // 5 = 18 plus the text width.
    return x + textWidth(title, name) - row.left();
}

// The header is fixed to the top and the trend to the bottom; the value block takes what is left
// between them, so both must be placed first.
void paintSnapshotSmall(QPainter& p, const QRectF& bounds, const SystemSnapshotEntry& e)
{
    const QRectF content = bounds.adjusted(12, 12, -12, -12);
    const QColor accent = sf::accent(e.kind, inks().hues);
    const double fraction = sf::loadFraction(e.kind, e.snapshot);

    // Header: the metric, and its load as a ring at the trailing edge.
    const double ringSize = 22;
    const QRectF header(content.left(), content.top(), content.width(), ringSize);
    // The right inset keeps the title off the ring, with a gap of 8.
    metricHeader(p, header.adjusted(0, 0, -ringSize - 8, 0), e.kind, 11);
    ring(p, QRectF(header.right() - ringSize, header.top(), ringSize, ringSize), 3.5, withOpacity(accent, 0.15), accent,
         fraction);

    // The trend along the bottom: the history's bars, else the load bar.
    const bool history = !e.historyPoints.isEmpty();
    // The trend hangs from the bottom edge, so without history the thin bar leaves the value block
    // 14 more units of height.
    const double trendHeight = history ? 18 : 4;
    const QRectF trendRect(content.left(), content.bottom() - trendHeight, content.width(), trendHeight);
    if (history)
        drawTrend(p, trendRect, e.historyPoints, 12, accent, sf::historyDomain(e.kind));
    else
        capsuleBar(p, trendRect, withOpacity(inks().primary, 0.08), accent, fraction, 4);

    // The value block, centred between them.
    const QFont big = font(28, QFont::ExtraBold, Design::rounded);
    const QFont detail = font(9.5, QFont::Medium);
    const double blockHeight = lineHeight(big) + 2 + lineHeight(detail);
    const double free = trendRect.top() - 6 - (header.bottom() + 6);
    // The block is centred between margins of 6 on either side; when there is too little room it
    // starts at the upper margin and does not climb into the header.
    const double top = header.bottom() + 6 + std::max(0.0, (free - blockHeight) / 2);
    text(p, QRectF(content.left(), top, content.width(), lineHeight(big)), sf::valueText(e.kind, e.snapshot), big,
         inks().primary);
    text(p, QRectF(content.left(), top + lineHeight(big) + 2, content.width(), lineHeight(detail)),
         sf::detailText(e.kind, e.snapshot, sf::processorCount()), detail, inks().secondary);
}

// The title is an untranslated key that is looked up here, which is why callers mark it with
// QT_TRANSLATE_NOOP. Title and value share one rectangle and are set from opposite edges.
void statRow(QPainter& p, const QRectF& row, const char* title, const QString& value)
{
    text(p, row, kit::tr(title), font(9.5, QFont::Medium), inks().secondary);
    text(p, row, value, font(9.5, QFont::DemiBold), inks().primary, Qt::AlignRight | Qt::AlignVCenter);
}

void paintSnapshotMedium(QPainter& p, const QRectF& bounds, const SystemSnapshotEntry& e)
{
    const QRectF content = bounds.adjusted(14, 14, -14, -14);
    const QColor accent = sf::accent(e.kind, inks().hues);
    const double fraction = sf::loadFraction(e.kind, e.snapshot);

    // Left column: the metric, then its load and detail, centred below it.
    const double leftWidth = 125;
    const QFont headerFont = font(10, QFont::Bold, Design::standard, 0.6);
    // At least 14, the width of the symbol's box for a symbol size of 12.
    const double headerHeight = std::max(lineHeight(headerFont), 14.0);
    metricHeader(p, QRectF(content.left(), content.top(), leftWidth, headerHeight), e.kind, 12);
    const QFont big = font(32, QFont::ExtraBold, Design::rounded);
    const QFont detailFont = font(10.5, QFont::Medium);
    const QString detail = sf::detailText(e.kind, e.snapshot, sf::processorCount());
    // Measures the detail as wrapped in the column. The drawing below uses the same font, width
    // and wrap flag; if one differed, the lines could break elsewhere and the height would no
    // longer fit.
    const QRectF detailBox = QFontMetricsF(detailFont).boundingRect(QRectF(0, 0, leftWidth, 200),
                                                                    Qt::TextWordWrap, detail);
    // A taller detail raises the big value: one more line of 12 moves the block's top up by 6
    // while there is room.
    const double blockHeight = lineHeight(big) + 4 + detailBox.height();
    const double free = content.bottom() - (content.top() + headerHeight + 4);
    const double top = content.top() + headerHeight + 4 + std::max(0.0, (free - blockHeight) / 2);
    text(p, QRectF(content.left(), top, leftWidth, lineHeight(big)), sf::valueText(e.kind, e.snapshot), big, inks().primary);
    // Wrapped text is drawn with the painter directly, so its font and pen are saved and put back
    // for the right column.
    p.save();
    p.setFont(detailFont);
    p.setPen(inks().secondary);
    // One unit more than the measured height leaves slack for rounding.
    p.drawText(QRectF(content.left(), top + lineHeight(big) + 4, leftWidth, detailBox.height() + 1),
               Qt::AlignLeft | Qt::TextWordWrap, detail);
    p.restore();

    const double dividerX = content.left() + leftWidth + 14;
    divider(p, dividerX, content.top(), content.bottom(), 0.3);

    // Right column: title row, trend, status line, centred as one block.
    const double left = dividerX + 14;
    const double width = content.right() - left;
    const QFont small = font(8.5, QFont::Bold);
    const QFont smallSemi = font(8.5, QFont::DemiBold);
    const QFont rowFont = font(9.5, QFont::DemiBold);
    const double titleHeight = lineHeight(small);
    const bool history = !e.historyPoints.isEmpty();
    const double rowHeight = lineHeight(rowFont);
    // Without history the space holds three stat rows with two gaps of 6. A row height of 12 gives
    // 48, with rows at 0, 18 and 36, which must agree with the offsets used below.
    const double trendHeight = history ? 42 : 3 * rowHeight + 2 * 6;
    // Never less than 6, the diameter of the status dot.
    const double statusHeight = std::max(6.0, lineHeight(font(9.5, QFont::Medium)));
    const double columnHeight = titleHeight + 8 + trendHeight + 8 + statusHeight;
    // The running top edge of the right column. It moves on by the same heights and gaps that
    // columnHeight adds up, which is what keeps the column centred.
    double y = content.center().y() - columnHeight / 2;

    const QRectF titleRow(left, y, width, titleHeight);
    text(p, titleRow, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "ACTIVITY TIMELINE")), small, inks().tertiary);
    text(p, titleRow, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Live System")), smallSemi, inks().secondary,
         Qt::AlignRight | Qt::AlignVCenter);
    y += titleHeight + 8;

    if (history) {
        drawTrend(p, QRectF(left, y, width, trendHeight), e.historyPoints, 20, accent, sf::historyDomain(e.kind));
    } else {
        statRow(p, QRectF(left, y, width, rowHeight), QT_TRANSLATE_NOOP("Quorvel", "Peak"), sf::peakText());
        statRow(p, QRectF(left, y + rowHeight + 6, width, rowHeight), QT_TRANSLATE_NOOP("Quorvel", "Average"),
                // The disk's only figure is its use as df rounds it.
                e.kind == MetricKind::disk ? sf::valueText(e.kind, e.snapshot) : sf::averageText(fraction));
        statRow(p, QRectF(left, y + 2 * (rowHeight + 6), width, rowHeight), QT_TRANSLATE_NOOP("Quorvel", "Status"),
                sf::loadStatusText(fraction));
    }
    y += trendHeight + 8;

    const QRectF status(left, y, width, statusHeight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The centre lies one radius in from the left, so the dot is flush with the texts above it.
    p.drawEllipse(QPointF(left + 3, status.center().y()), 3, 3);
    p.restore();
    // The text starts after the dot's 6 and a gap of 8.
    text(p, status.adjusted(6 + 8, 0, 0, 0), sf::statusText(e.kind, e.snapshot), font(9.5, QFont::Medium),
         inks().secondary);
}

// The header is laid from the top, the sub text and value from the bottom upwards, so spare height
// falls between header and value.
void paintMatrixTile(QPainter& p, const QRectF& rect, const sf::MatrixTile& tile)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A faint wash of the text colour, which lets the container's background show through.
    p.setBrush(withOpacity(inks().primary, 0.04));
    p.drawPath(paint::roundedRect(rect, 10));
    p.restore();

    const QRectF inner = rect.adjusted(10, 10, -10, -10);
    const double ringSize = 18;
    const QRectF header(inner.left(), inner.top(), inner.width(), ringSize);
    symbol(p, QRectF(header.left(), header.top(), 13, ringSize), tile.symbol, 11, tile.tint);
    // The title gets what the symbol, the ring and two gaps of 6 leave: an inner width of 130
    // gives 130 - 13 - 6 - 18 - 6 = 87.
    text(p, QRectF(header.left() + 13 + 6, header.top(), header.width() - 13 - 6 - ringSize - 6, ringSize),
         tile.title, font(10, QFont::DemiBold), inks().secondary);
    ring(p, QRectF(header.right() - ringSize, header.top(), ringSize, ringSize), 3, withOpacity(tile.tint, 0.15),
         tile.tint, tile.ringFraction);

    const QFont value = font(18, QFont::ExtraBold, Design::rounded);
    const QFont sub = font(8.5, QFont::Medium);
    // An empty sub text takes no height, so the value moves down to 4 above the inner edge.
    const double subHeight = tile.subText.isEmpty() ? 0 : lineHeight(sub);
    const QRectF subRect(inner.left(), inner.bottom() - subHeight, inner.width(), subHeight);
    const QRectF valueRect(inner.left(), subRect.top() - 4 - lineHeight(value), inner.width(), lineHeight(value));
    text(p, valueRect, tile.value, value, inks().primary);
    if (!tile.subText.isEmpty())
        text(p, subRect, tile.subText, sub, inks().secondary);
}

void paintSystemMatrix(QPainter& p, const QRectF& bounds, const SystemSnapshotEntry& e)
{
    const QRectF content = bounds.adjusted(14, 14, -14, -14);
    const QFont title = font(10.5, QFont::Bold, Design::standard, 0.8);
    const QFont time = font(9.5, QFont::Medium);
    const double headerHeight = std::max(lineHeight(title), lineHeight(time));
    const QRectF header(content.left(), content.top(), content.width(), headerHeight);
    symbol(p, QRectF(header.left(), header.top(), 14, headerHeight), QStringLiteral("desktopcomputer"), 12,
           inks().secondary);
    // The left inset of 19 is the symbol's 14 and a gap of 5; the right inset of 60 is kept for
    // the time, which is drawn over the same header.
    text(p, header.adjusted(19, 0, -60, 0), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "QUORVEL SYSTEM MATRIX")), title,
         inks().secondary);
    // Read from the clock while painting, so it tells when this picture was drawn and not when the
    // entry was made.
    text(p, header, kit::locale().toString(QTime::currentTime(), QLocale::ShortFormat), time, inks().tertiary,
         Qt::AlignRight | Qt::AlignVCenter);

    const QList<sf::MatrixTile> tiles = sf::matrixTiles(e.snapshot, sf::processorCount(), inks().hues);
    const double top = header.bottom() + 12;
    // The gap between the rows comes off before halving. With 212 below the header each row is 100
    // high, the second starts at 112 and ends at 212.
    const double rowHeight = (content.bottom() - top - 12) / 2;
    const double tileWidth = (content.width() - 10) / 2;
    // The grid has four places, filled row by row: index 2 goes to the first column of the second
    // row. Tiles past the fourth are not drawn, and fewer leave places empty.
    for (int i = 0; i < tiles.size() && i < 4; ++i) {
        const QRectF rect(content.left() + (i % 2) * (tileWidth + 10), top + (i / 2) * (rowHeight + 12), tileWidth,
                          rowHeight);
        paintMatrixTile(p, rect, tiles[i]);
    }
}

} // namespace

void paintSystemSnapshotWidget(QPainter& painter, const QRectF& bounds, WidgetFamily family, const WidgetEntry& entry)
{
    // The pointer form of the cast gives null for another widget's entry, which then paints
    // nothing.
    const auto* e = dynamic_cast<const SystemSnapshotEntry*>(&entry);
    if (!e)
        return;
    // The small size leaves the switch for the call at the end, so a value outside the listed
    // sizes gets the small layout too.
    switch (family) {
    case WidgetFamily::systemLarge:
        paintSystemMatrix(painter, bounds, *e);
        return;
    case WidgetFamily::systemMedium:
        paintSnapshotMedium(painter, bounds, *e);
        return;
    case WidgetFamily::systemSmall:
        break;
    }
    paintSnapshotSmall(painter, bounds, *e);
}

// The size is ignored, as there is a single layout that centres itself in the bounds.
void paintNetworkActivityWidget(QPainter& p, const QRectF& bounds, WidgetFamily, const WidgetEntry& entry)
{
    const auto* e = dynamic_cast<const NetworkActivityEntry*>(&entry);
    if (!e)
        return;
    // The container's own margins; the stack is centred in what is left.
    const QRectF content = bounds.adjusted(16, 16, -16, -16);
    const QFont title = font(11, QFont::DemiBold);
    const QFont rates = font(10, QFont::Medium);
    const double titleHeight = lineHeight(title);
    const double ratesHeight = e->snapshot.network ? lineHeight(rates) : 0;
    const double trendHeight = 24;
    // The rates row and its gap count only when there is a network reading. With a title of 14 and
    // rates of 12 the stack is 62 high, and 44 without the reading.
    const double height = titleHeight + 6 + (e->snapshot.network ? ratesHeight + 6 : 0) + trendHeight;
    double y = content.center().y() - height / 2;

    symbol(p, QRectF(content.left(), y, 14, titleHeight), QStringLiteral("network"), 12, inks().secondary);
    text(p, QRectF(content.left() + 19, y, content.width() - 19, titleHeight),
         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network")), title, inks().secondary);
    y += titleHeight + 6;

    // The network reading may be absent and is dereferenced only inside this check. The branch
    // moves y past its own row, so the trend closes up under the title when it is skipped.
    if (e->snapshot.network) {
        const QColor blue = inks().hues.blue;
        const QColor green = inks().hues.green;
        const QString down = Format::rate(e->snapshot.network->downloadBytesPerSecond);
        const QString up = Format::rate(e->snapshot.network->uploadBytesPerSecond);
        double x = content.left();
        symbol(p, QRectF(x, y, 12, ratesHeight), QStringLiteral("arrow.down"), 10, blue);
        x += 15;
        // The box is one unit wider than the measured text as slack for rounding; the step to the
        // next symbol uses the measured width and a gap of 12.
        text(p, QRectF(x, y, textWidth(rates, down) + 1, ratesHeight), down, rates, blue);
        x += textWidth(rates, down) + 12;
        symbol(p, QRectF(x, y, 12, ratesHeight), QStringLiteral("arrow.up"), 10, green);
        x += 15;
        // The upload rate takes what is left of the row; the clamp avoids a negative width when
        // the download text is long.
        text(p, QRectF(x, y, std::max(0.0, content.right() - x), ratesHeight), up, rates, green);
        y += ratesHeight + 6;
    }
    // No domain is given, unlike in the snapshot layouts, and the trend keeps its place even when
    // the history is empty.
    drawTrend(p, QRectF(content.left(), y, content.width(), trendHeight), e->historyPoints, 12, inks().hues.blue);
}

} // namespace quorvel
