/*
 * Draws a folder's entries as coloured, labelled rectangles and answers clicks and tooltips by
 * looking the point up in the same list that is drawn. setChildren stores the entries and marks
 * the layout stale; the work waits until tiles() is next called, by painting, a click, a tooltip
 * or an outside caller. Tiles carry an index into m_children and not a copy of the entry, so the
 * two lists belong together: tiles() has to run before m_tiles is read.
 */
#include "Quorvel/Storage/DiskMapTreemap.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ReadableInk.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace quorvel {
namespace {

// Below this in either direction a tile's rounded corners cannot be told from square ones.
constexpr double smallTileSide = 8.0;

bool isSmall(const DiskMapTile& tile)
{
    return tile.inset.width() < smallTileSide || tile.inset.height() < smallTileSide;
}

} // namespace

DiskMapTreemap::DiskMapTreemap(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("treemap"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(40, 40);
    setCursor(Qt::PointingHandCursor);
}

void DiskMapTreemap::setChildren(const QList<DiskMapNode>& children)
{
    if (children == m_children)
        return;
    m_children = children;
    m_stale = true;
    update();
}

// Lays out on demand. There is no resize handler: a new size is noticed here, against the size
// last laid out for. m_stale covers new entries at an unchanged size.
const QList<DiskMapTile>& DiskMapTreemap::tiles()
{
    if (m_stale || m_laidOutFor != size()) {
        m_tiles = diskmap::tiles(m_children, QSizeF(size()));
        m_laidOutFor = size();
        m_stale = false;
        ++m_layouts;
    }
    return m_tiles;
}

void DiskMapTreemap::paintEvent(QPaintEvent*)
{
    const QList<DiskMapTile>& all = tiles();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QPen outline(QColor(0, 0, 0, 64), 1);
    QFont font = QuorvelFont::system(9, QFont::DemiBold);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    // Distance from the middle of a text line down to its baseline. With an ascent of 9 and a
    // descent of 3 it is 3, so a label's baseline falls 11 below the inset's top and its middle 8
    // below.
    const double centreToBaseline = (metrics.ascent() - metrics.descent()) / 2;
    p.setPen(outline);
    // The many small tiles of a large folder go first, as plain rectangles
    // without smoothing (their corners are too small to see), then the ones
    // large enough for rounded corners.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const DiskMapTile& tile : all) {
        if (!tile.drawn || !isSmall(tile))
            continue;
        p.setBrush(diskmap::tileColor(tile.category, tile.isFolder, colors));
        p.drawRect(tile.inset);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const DiskMapTile& tile : all) {
        if (!tile.drawn || isSmall(tile))
            continue;
        p.setBrush(diskmap::tileColor(tile.category, tile.isFolder, colors));
        p.drawRoundedRect(tile.inset, diskmap::tileRadius, diskmap::tileRadius);
    }
    // Labels after the fills, each kept inside its own tile: white with a
    // faint shadow, or black on a tile too pale for white to read on.
    const QColor shadow(0, 0, 0, 110);
    for (const DiskMapTile& tile : all) {
        if (!tile.labelled)
            continue;
        const QPointF at(tile.inset.left() + 4, tile.inset.top() + 8 + centreToBaseline);
        const QString& name = m_children[tile.node].name;
        // Tile fills are translucent, so the ink is chosen for the fill laid over the theme's
        // surface, which is the colour the eye meets.
        const QColor ink = inkOverPlates(
            QColor(Qt::white), {laidOver(diskmap::tileColor(tile.category, tile.isFolder, colors), ViewEnvironment::theme(this).surface)});
        p.save();
        p.setClipRect(tile.inset);
        if (ink == QColor(Qt::white)) {
            p.setPen(shadow);
            p.drawText(at + QPointF(0, 1), name);
        }
        p.setPen(ink);
        p.drawText(at, name);
        p.restore();
    }
}

void DiskMapTreemap::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A widget that took the press also gets the release when the pointer has left it; the rect
    // test drops such a release, so dragging off cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    const std::optional<qsizetype> hit = diskmap::tileAt(tiles(), event->position());
    if (hit)
        emit tileClicked(m_children[m_tiles[*hit].node]);
}

bool DiskMapTreemap::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<qsizetype> hit = diskmap::tileAt(tiles(), QPointF(help->pos()));
        if (hit) {
            const DiskMapTile& tile = m_tiles[*hit];
            // The tile's rectangle is handed over so that the tip goes away once the pointer
            // leaves that tile.
            QToolTip::showText(help->globalPos(), diskmap::tooltip(m_children[tile.node]), this, tile.rect.toAlignedRect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace quorvel
